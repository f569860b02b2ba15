/*
 * Carries axis settings between the chart's records and the plain structs the page edits. Reading
 * copies the record's fields and clamps them, and writing clamps again, so values edited in
 * between cannot put a limited field out of range. The two writers judge changes differently: the
 * Y writer compares each field with what the layer held just before, while the X writer stores
 * everything first and then compares with a reference copy. The format functions translate between
 * stored date formats and list rows.
 */
#include "config/XYRegionValues.h"

#include "config/AxisFontControls.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace xy_region_values {

namespace {

constexpr int kXYGridStyleHigh = 5; // 5 is the hidden line
// The lower limit, 1, stands in the clamps themselves, so a stored weight of 0 is read as 1.
constexpr int kXYGridThickHigh = 11;

// Any nonzero value counts as set: 2 and -1 both become 1.
int asFlag(int value) { return value ? 1 : 0; }

// Needed ahead of std::clamp, because NaN compares false with both limits and would pass through.
// Infinity is replaced too, so an infinite display ratio becomes 90, not the upper limit 100.
double finiteOrValue(double value, double otherwise) { return std::isfinite(value) ? value : otherwise; }

// Writes value into field; a difference raises kind to changeKind when it counts.
struct CheckedWriter {
    // Starts at "nothing changed" and can only rise, so a later difference of kind 0 does not hide
    // an earlier 1.
    int kind = -1;

    template <class Field, class Value> void operator()(Field& field, Value value, int changeKind = 0)
    {
        // Converts to the field's own type before comparing, so the test is against what will
        // really be stored and not against a wider value the field cannot hold.
        const auto written = static_cast<std::remove_reference_t<Field>>(value);
        if (field != written)
            kind = std::max(kind, changeKind);
        field = written;
    }
    // Stores without touching kind. Being static, it also serves code that keeps no writer, such
    // as WriteXLayer.
    template <class Field, class Value> static void quietly(Field& field, Value value)
    {
        field = static_cast<std::remove_reference_t<Field>>(value);
    }
};

} // namespace

// The vertical text flag lives in the frame record and not in the X layer, hence the second
// parameter.
XValues XValuesOf(const CProperty_XLAYER& x, const CProperty_FRAME& frame)
{
    XValues v;
    v.dayFormat = x.m_dayDivision;
    v.timeFormat = x.m_intradayDivision;
    v.weekMark = x.m_weeklyMarks;
    v.vertFont = frame.m_verticalXAxisText;
    v.vertGrid = x.m_gridShown;
    v.yearDayLine = x.m_categoryLinesShown;
    v.gridStyle = x.m_gridStyle;
    v.gridThick = x.m_gridWeight;
    v.text = x.m_textColor;
    v.back = x.m_backgroundColor;
    v.grid = x.m_gridColor;
    v.separator = x.m_categoryColor;
    v.font = {x.m_fontName, x.m_fontSize, x.m_fontWeight, x.m_italic};
    return Clamped(v);
}

// Clamping here also drops a stored colour inversion when the axis is not inverted, so writing the
// values back clears it in the layer.
YValues YValuesOf(const CProperty_YLAYER& l)
{
    YValues v;
    v.minorTick = l.m_minorTicks;
    v.horzGrid = l.m_horizontalGrid;
    v.displayRatio = l.m_displayRatio;
    v.topMargin = l.m_topMargin;
    v.valuePos = l.m_valuePosition;
    v.comma = l.m_thousandsSeparator;
    v.autoUnit = l.m_autoUnitAbbreviation;
    v.unitStep = l.m_abbreviationValue;
    v.decimals = l.m_decimals;
    v.scaleMode = l.m_maxMinMode;
    v.userMax = l.m_userMaximum;
    v.userMin = l.m_userMinimum;
    v.autoLabelCount = l.m_autoLabelCount;
    v.labelCount = l.m_labelCount;
    v.invert = l.m_inverted;
    v.log = l.m_logarithmic;
    v.invertColour = l.m_colorInversion;
    v.gridStyle = l.m_gridStyle;
    v.gridThick = l.m_gridWeight;
    v.text = l.m_textColor;
    v.back = l.m_backColor;
    v.grid = l.m_gridColor;
    v.font = {l.m_fontName, l.m_fontSize, l.m_fontWeight, l.m_italic};
    return Clamped(v);
}

// Works on a copy. The date formats pass through unchanged: one the list does not hold survives,
// and the index functions report it as -1.
XValues Clamped(XValues v)
{
    for (int* value : {&v.weekMark, &v.vertFont, &v.vertGrid, &v.yearDayLine})
        *value = asFlag(*value);
    v.gridStyle = std::clamp(v.gridStyle, 0, kXYGridStyleHigh);
    v.gridThick = std::clamp(v.gridThick, 1, kXYGridThickHigh);
    v.font.size = std::clamp(v.font.size, chart_dialogs::kMinAxisFontSize, chart_dialogs::kMaxAxisFontSize);
    return v;
}

YValues Clamped(YValues v)
{
    for (int* value : {&v.minorTick, &v.horzGrid, &v.comma, &v.autoUnit, &v.autoLabelCount, &v.invert, &v.log,
                       &v.invertColour})
        *value = asFlag(*value);
    v.displayRatio = std::clamp(finiteOrValue(v.displayRatio, 90.0), kRatioLow, kRatioHigh);
    v.topMargin = std::clamp(v.topMargin, 0, kTopMarginHigh);
    v.valuePos = std::clamp(v.valuePos, -1, 2);
    v.unitStep = std::clamp(v.unitStep, kUnitStepLow, kUnitStepHigh);
    v.decimals = std::clamp(v.decimals, kDecimalsLow, kDecimalsHigh);
    v.scaleMode = std::clamp(v.scaleMode, 0, 3);
    // The user bounds have no range of their own; they only have to be finite.
    v.userMax = finiteOrValue(v.userMax, 0.0);
    v.userMin = finiteOrValue(v.userMin, 0.0);
    v.labelCount = std::clamp(v.labelCount, kLabelCountLow, kLabelCountHigh);
    // Colour inversion belongs to an inverted axis.
    if (!v.invert)
        v.invertColour = 0;
    v.gridStyle = std::clamp(v.gridStyle, 0, kXYGridStyleHigh);
    v.gridThick = std::clamp(v.gridThick, 1, kXYGridThickHigh);
    v.font.size = std::clamp(v.font.size, chart_dialogs::kMinAxisFontSize, chart_dialogs::kMaxAxisFontSize);
    return v;
}

// Row 9 has two stored forms, 18 by the first test and 9 by the range. Formats 0 to 8 are their
// own rows, while 10 or -1 gives -1.
int DayFormatIndex(int dayFormat)
{
    if (dayFormat == kAllFormat)
        return kAllItem;
    return dayFormat >= 0 && dayFormat <= kAllItem ? dayFormat : -1;
}

// Formats 9 to 18 become rows 0 to 9; 8 and 19 fall outside and give -1.
int TimeFormatIndex(int timeFormat)
{
    const int index = timeFormat - kFirstTimeFormat;
    return index >= 0 && index <= kAllItem ? index : -1;
}

// Only the last item is rewritten: a 9 on a daily chart becomes 18, and an 18 on an intraday chart
// becomes 9. Other formats, even unlisted ones, come back as they are.
int SavedDayFormat(int dayFormat, bool intraday)
{
    if (DayFormatIndex(dayFormat) != kAllItem)
        return dayFormat;
    return intraday ? kAllItem : kAllFormat;
}

// The reference must be a separate copy from before the edits. Setting a value and then setting it
// back gives -1 again, since the steps in between are not counted.
int WriteXLayer(CProperty_BASE& chart, const XValues& in, const CProperty_BASE& reference)
{
    const XValues v = Clamped(in);
    CProperty_XLAYER& x = chart.m_xLayer;
    CheckedWriter::quietly(x.m_gridStyle, v.gridStyle);
    CheckedWriter::quietly(x.m_gridWeight, v.gridThick);
    CheckedWriter::quietly(x.m_textColor, v.text);
    CheckedWriter::quietly(x.m_backgroundColor, v.back);
    CheckedWriter::quietly(x.m_gridColor, v.grid);
    CheckedWriter::quietly(x.m_categoryColor, v.separator);
    CheckedWriter::quietly(x.m_dayDivision, v.dayFormat);
    CheckedWriter::quietly(x.m_intradayDivision, v.timeFormat);
    CheckedWriter::quietly(x.m_gridShown, v.vertGrid);
    CheckedWriter::quietly(x.m_categoryLinesShown, v.yearDayLine);
    CheckedWriter::quietly(x.m_weeklyMarks, v.weekMark);
    CheckedWriter::quietly(x.m_fontWeight, v.font.weight);
    CheckedWriter::quietly(x.m_italic, v.font.italic);
    CheckedWriter::quietly(x.m_fontSize, v.font.size);
    CheckedWriter::quietly(chart.m_frame.m_verticalXAxisText, v.vertFont);

    // Against the chart as the page got it: the colours are not compared.
    const CProperty_XLAYER& r = reference.m_xLayer;
    // The font name is compared though it is not written here, so a new face must already be in
    // the record to count.
    const bool changed = x.m_gridStyle != r.m_gridStyle || x.m_gridWeight != r.m_gridWeight ||
                         x.m_dayDivision != r.m_dayDivision || x.m_intradayDivision != r.m_intradayDivision ||
                         x.m_gridShown != r.m_gridShown || x.m_categoryLinesShown != r.m_categoryLinesShown ||
                         x.m_weeklyMarks != r.m_weeklyMarks || x.m_fontName != r.m_fontName ||
                         x.m_fontWeight != r.m_fontWeight || x.m_italic != r.m_italic || x.m_fontSize != r.m_fontSize;
    // Vertical axis texts change the X axis' height.
    if (chart.m_frame.m_verticalXAxisText != reference.m_frame.m_verticalXAxisText)
        return 1;
    // Reached only when the vertical text flag is the same on both sides, so a layout change wins
    // over a plain setting change.
    return changed ? 0 : -1;
}

// Each counted write compares with the layer's present value, so a second call with the same
// arguments returns -1.
int WriteYLayer(CProperty_YLAYER& l, const YValues& in, bool withBounds, bool globalPrice)
{
    const YValues v = Clamped(in);
    CheckedWriter write;
    write(l.m_horizontalGrid, v.horzGrid);
    write(l.m_minorTicks, v.minorTick);
    write(l.m_displayRatio, v.displayRatio);
    // The top margin moves the pane's layout.
    write(l.m_topMargin, v.topMargin, 1);
    write(l.m_abbreviationValue, v.unitStep);
    // For such a layer the page's decimals and separator values are ignored, so editing them alone
    // raises no kind.
    if (globalPrice) {
        write(l.m_decimals, -1);
    } else {
        write(l.m_decimals, v.decimals);
        write(l.m_thousandsSeparator, v.comma);
    }
    write(l.m_autoUnitAbbreviation, v.autoUnit);
    write(l.m_valuePosition, v.valuePos);
    write(l.m_maxMinMode, v.scaleMode);
    // Quiet writes: a new maximum or minimum alone leaves the kind at -1.
    if (withBounds) {
        CheckedWriter::quietly(l.m_userMaximum, v.userMax);
        CheckedWriter::quietly(l.m_userMinimum, v.userMin);
    }
    write(l.m_autoLabelCount, v.autoLabelCount);
    write(l.m_labelCount, v.labelCount);
    write(l.m_logarithmic, v.log);
    write(l.m_inverted, v.invert);
    write(l.m_colorInversion, v.invertColour);
    write(l.m_gridStyle, v.gridStyle);
    write(l.m_gridWeight, v.gridThick);
    write(l.m_fontWeight, v.font.weight);
    write(l.m_italic, v.font.italic);
    write(l.m_fontSize, v.font.size);
    CheckedWriter::quietly(l.m_textColor, v.text);
    CheckedWriter::quietly(l.m_backColor, v.back);
    CheckedWriter::quietly(l.m_gridColor, v.grid);
    return write.kind;
}

} // namespace xy_region_values
