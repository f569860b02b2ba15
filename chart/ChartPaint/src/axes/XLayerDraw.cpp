// The time axis's drawing: the entry, the frame, and the date-time routines of an
// ordinary pane (tick, second and minute, hour, day and longer).
#include "AxisPane.h"
#include "DateUnitSteps.h"
#include "XLayer.h"
#include "XLayerPrepared.h"
#include "XLayerRecord.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/TimeValues.h"
#include "ChartKernel/ValueRules.h"

#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Label units and their codes for the label text.
enum Unit { HalfHour = 2, HourUnit = 3, DayUnit = 4, MonthUnit = 7, YearUnit = 9 };

// The walk in DrawDateScale compares these numbers for equality with those of the last bar it
// handled; a difference makes the bar a candidate for a label.
int UnitValue(int unit, double dateTime)
{
    switch (unit) {
    case HalfHour: return GetHalfHour(dateTime);
    case HourUnit: return GetHour(dateTime);
    case DayUnit: return GetDate(dateTime);
    case MonthUnit: return GetMonth(dateTime);
    default: return GetYear(dateTime);
    }
}

} // namespace

void CXLayer::PartLine(int x1, int y1, int x2, int y2, int width)
{
    // Recorded before the test below, so that the record holds the lines outside this part too and
    // can serve a later redraw of another part.
    if (m_pRecording)
        m_pRecording->ops.push_back({DateScaleRecord::PartLine, x1, y1, x2, y2, width, {}});
    // A line wholly outside a partial redraw's part draws nothing there.
    const int reach = DateScaleLineReach(width);
    // The ends may come in either order, and a pen wider than one pixel inks beyond them, hence
    // the min, max and reach.
    if (OutsidePaintPart(m_pDC, std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                         std::max(y1, y2) + reach))
        return;
    Line(m_pDC, x1, y1, x2, y2);
}

void CXLayer::ScalePen(int style, int width, COLORREF color)
{
    // The pen is an operation of its own in the record because the lines after it hold no colour
    // or style.
    if (m_pRecording)
        m_pRecording->ops.push_back({DateScaleRecord::Pen, style, width, int(unsigned(color)), 0, 0, {}});
    Objects().Pen(style, width, color);
}

void CXLayer::ScaleLine(int x1, int y1, int x2, int y2)
{
    // Unlike PartLine, this draws without asking about the partial redraw's part, and it is
    // recorded as a different kind of operation.
    if (m_pRecording)
        m_pRecording->ops.push_back({DateScaleRecord::Line, x1, y1, x2, y2, 0, {}});
    Line(m_pDC, x1, y1, x2, y2);
}


void CXLayer::LabelFont(int weight)
{
    if (m_pRecording)
        m_pRecording->ops.push_back({DateScaleRecord::Font, weight, 0, 0, 0, 0, {}});
    // Only unstacked vertical labels are turned; stacked ones stay upright and go down one
    // character to a line. The font takes degrees here and the escapement tenths of a degree, so
    // 90 is passed on as 900.
    const int angle = m_bVertical && !m_bStacked ? 90 : 0;
    Objects().Font(m_strFontName, m_nFontSize, weight, m_bFontItalic, angle);
    SetTextEscapement(m_pDC, angle * 10);
}

// Finds the painter, draws the frame and hands the strip to one routine, chosen by data format,
// price type, analysis chart and period in that order. The frame comes before the view size test,
// so a pane without visible bars still gets its strip.
void CXLayer::DrawXLayer(CRect rect)
{
    m_bReserved = 0;
    m_drawnLabels.clear();
    m_pDC = AxisDC::DrawingDC(m_pMemDC, m_pDrawOverride);
    if (!m_pDC || !m_pPane)
        return;
    DrawLayerFrame(rect);
    const AxisPane& pane = *m_pPane;
    if (pane.GetPacketViewSize() <= 0)
        return;
    if (rect.IsRectEmpty())
        rect = m_rcLayer;
    if (rect.IsRectEmpty())
        return;
    if (m_nDataFormat == 100 || m_nDataFormat == 110) {
        DrawUserXLayer(rect);
        return;
    }
    // Label texts are made against the components of the label before. Clearing them to -1 keeps
    // the last drawing's final label from shaping the first label of this one.
    for (int& component : m_nLast)
        component = -1;
    const int priceType = pane.GetObjPriceType();
    if (priceType == 15 || priceType == 12 || m_nDataFormat == 200) {
        DrawValueXLayer();
        return;
    }
    const int period = pane.GetPacketPeriodType();
    // Of the analysis charts' periods, those above 3 and period 3 go through DrawDateScale with
    // special set; period 0 and the rest go to DrawCalcIntradayScale.
    if (pane.IsAnalysisChart() == 1 && priceType != 18) {
        if (period > 3)
            DrawCalcDailyScale(rect);
        else if (period == 3)
            DrawCalcHourScale(rect);
        else if (period == 0)
            DrawCalcTickScale(rect);
        else
            DrawCalcMinuteScale(rect);
        return;
    }
    if (period > 3)
        DrawDailyScale(rect);
    else if (period == 0)
        DrawTickScale(rect);
    else if (period == 3)
        DrawHourScale(rect);
    else
        DrawMinuteScale(rect);
}

void CXLayer::DrawDailyScale(CRect r)
{
    DrawDateScale(r, Daily);
}

void CXLayer::DrawHourScale(CRect r)
{
    DrawDateScale(r, Hour);
}

void CXLayer::DrawMinuteScale(CRect r)
{
    DrawDateScale(r, Minute);
}

void CXLayer::DrawTickScale(CRect r)
{
    DrawDateScale(r, Tick);
}

void CXLayer::DrawCalcDailyScale(CRect r)
{
    DrawDateScale(r, Daily, true);
}

void CXLayer::DrawCalcHourScale(CRect r)
{
    DrawDateScale(r, Hour, true);
}

void CXLayer::DrawCalcMinuteScale(CRect r)
{
    DrawCalcIntradayScale(r, Minute);
}

void CXLayer::DrawCalcTickScale(CRect r)
{
    DrawCalcIntradayScale(r, Tick);
}

// Draws on the m_pDC already set, so SetMemDC or DrawXLayer must have run before; an empty rect
// stands for m_rcLayer.
void CXLayer::DrawLayerFrame(CRect rect)
{
    if (!m_pDC || !m_pPane)
        return;
    if (rect.IsRectEmpty())
        rect = m_rcLayer;
    const int background = m_pPane->GetBackGroundType();
    // These two backgrounds get just a light line over a dark one; the strip is not filled and no
    // 3-D edge is drawn.
    if (background == 2 || background == 7) {
        Objects().Pen(PS_SOLID, 1, 0xD3D3D3);
        Line(m_pDC, rect.left, rect.top, rect.right, rect.top);
        Objects().Pen(PS_SOLID, 1, 0x7F7F7F);
        Line(m_pDC, rect.left, rect.top + 1, rect.right, rect.top + 1);
        return;
    }
    Objects().Brush(m_clrBack);
    Objects().Pen(PS_SOLID, 1, InvertColor(m_clrBack));
    // One pixel wider on each side, which puts the left border outside the strip.
    Rectangle(m_pDC, CRect(rect.left - 1, rect.top, rect.right + 1, rect.bottom + 1));
    const int d = Depth3D();
    if (d <= 0)
        return;
    // The 3-D edge starts at the graph's left, rises d pixels over d pixels to the right and then
    // runs level; the second pass repeats it one pixel lower in the darker colour.
    const int left = m_pPane->GetGraphRect().left;
    const COLORREF colors[] = {0xD3D3D3, 0x7F7F7F};
    for (int shift = 0; shift < 2; ++shift) {
        Objects().Pen(PS_SOLID, 1, colors[shift]);
        const int top = rect.top + shift;
        Line(m_pDC, left, top, left + d, top - d);
        Line(m_pDC, left + d, top - d, rect.right + d, top - d);
    }
    // Filled after the edge lines, so the fill covers them where they meet.
    if (m_pPane->Is3DXAxisBkFill() == 1) {
        Objects().Pen(PS_SOLID, 1, m_pPane->Get3DXAxisBkColor());
        Objects().Brush(m_pPane->Get3DXAxisBkColor());
        POINT side[] = {{left, rect.top}, {left + d, rect.top - d}, {rect.right, rect.top - d}, {rect.right, rect.top}};
        Polygon(m_pDC, side, 4, 0);
    }
}

// The depth is either a pixel count, where less than 1 means flat, or a share of the graph's
// height: 200 pixels at a ratio of 0.1 give 20. The callers must have checked m_pPane.
int CXLayer::Depth3D() const
{
    const AxisPane& pane = *m_pPane;
    if (pane.Is3DGraphDraw() != 1)
        return 0;
    if (pane.Is3DDepthRatio_Pixel() == 0)
        return pane.Get3DDepthXAxisPixel() >= 1 ? pane.Get3DDepthXAxisPixel() : 0;
    // Written as a negated comparison so that a NaN ratio also counts as flat.
    if (!(pane.Get3DDepthRatio() > 0))
        return 0;
    const CRect graph = pane.GetGraphRect();
    return TruncateToInt32((graph.bottom - graph.top) * pane.Get3DDepthRatio());
}

// Sets the painter's colours, pen and font, and fills p with what the walk needs. The order
// matters: the sample text is measured last, with the label font already selected, and
// PrepareSpecial relies on p.left and p.w from here.
void CXLayer::Prepare(CRect r, Routine routine, Prepared& p)
{
    const AxisPane& pane = *m_pPane;
    const int background = pane.GetBackGroundType();
    SetBkColor(m_pDC, m_clrBack);
    // Text in the colour of the background could not be read, so on background type 0 it is
    // inverted.
    SetTextColor(m_pDC, (m_clrText == m_clrBack && background == 0) ? InvertColor(m_clrText) : m_clrText);
    SetBkMode(m_pDC, TRANSPARENT);
    p.emphasis = m_bCateShow;
    p.grid = m_bGridShow;
    if (background == 11)
        p.emphasis = p.grid = false;
    // For period 6 the scale's units are years, and emphasis marks a change of year, so a mark
    // would single out nothing.
    if (routine == Daily && pane.GetPacketPeriodType() == 6)
        p.emphasis = false;
    Objects().Pen(int(m_nGridStyle), int(m_nGridWeight), m_clrText);
    p.weight = m_nFontWeight;
    LabelFont(p.weight);

    p.left = r.left;
    const CRect graph = pane.GetGraphRect();
    // The block is found by a point: the middle of the strip across and the middle of the graph
    // down.
    p.region = pane.GetBasicBlockRegion(CPoint((r.left + r.right) / 2, (graph.top + graph.bottom) / 2));
    p.start = pane.GetStartIndex();
    p.end = pane.GetEndIndex();
    p.w = pane.CalcXWidth(0);
    // Volume candles differ in width, so the hour and minute scales use the average: a region of
    // 600 pixels with 120 bars gives 5.0.
    if ((routine == Hour || routine == Minute) && pane.IsVolumeCandle() && pane.GetPacketViewSize() > 0)
        p.w = double(p.region.Width()) / pane.GetPacketViewSize();
    m_dBarWidth = p.w;
    const int equiType = pane.GetEquiItemWidthType();
    p.equal = (equiType == 0 || equiType == 1) && p.w > 1.0 && !pane.IsVolumeCandle() && !pane.IsFullSizeStatus();
    if (routine == Daily && p.equal && !m_bCentred)
        p.x0 = pane.CalcXCenter_EquiItem(p.start) + r.left;
    else
        p.x0 = pane.CalcXPos(0) + r.left;
    p.textTop = r.top + (m_bVertical ? 6 : 2);
    p.bands = background == 9 || background == 10;
    if (p.bands)
        Objects().Brush(pane.GetBlockVBandColor());
    p.n = 0;
    // p.n counts the date changes within the visible bars, both ends included. DrawDateScale picks
    // its units by it: the more changes in view, the coarser the units.
    for (int j = 0; j < pane.GetDateChangeSize(); ++j) {
        const int index = pane.GetDateChangeIndex(j);
        p.n += index >= p.start && index <= p.end;
    }
    // The daily scale leaves the count of the last intraday drawing in place.
    if (routine != Daily)
        m_nDayChangesInView = p.n;
    p.sample = GetTextWidth(m_pDC, GetSampleScaleText(pane.GetPacketPeriodType()));
}

// Must follow Prepare, as it overrides the emphasis, the even spacing and the x origin set there.
void CXLayer::PrepareSpecial(Prepared& p)
{
    const AxisPane& pane = *m_pPane;
    p.memoryType = 7;
    p.priceKind = pane.GetObjPriceType();
    // A cycle chart's columns are not years apart.
    if (p.priceKind == 17)
        p.emphasis = false;
    // Point-and-figure columns of 2 pixels or more are always spaced evenly.
    if (p.priceKind == 11 && p.w >= 2.0)
        p.equal = true;
    p.x0 = pane.CalcXPos(0) + p.left;
    // Walks back from the newest row over empty values; with no dated row at all, m_nLastDataDate
    // becomes -1.
    int lastRow = pane.GetPacketTotSize() - 1;
    double last = DBL_MAX;
    for (; lastRow >= 0 && last == DBL_MAX; --lastRow)
        last = pane.GetPacketValue(7, 0, lastRow);
    m_nLastDataDate = last == DBL_MAX ? -1 : DateOf(last);
}

void CXLayer::DrawLabel(const Prepared& p, CRect r, int x, QString text, int width, bool first, bool inkKnown)
{
    if (m_bVertical) {
        // Right of the strip's left edge the label is moved back by half its width. DrawDateScale
        // works out the same position for its overlap test, so the two must change together.
        const int at = x > r.left ? x - width / 2 + 1 : x;
        // The cut keeps the end of the text: "2012/03" with a limit of 5 becomes "12/03".
        if (m_nMaxLength > 0 && text.size() > m_nMaxLength)
            text = text.right(m_nMaxLength);
        if (m_bStacked) {
            MakeVerticalText(text);
            CRect box(at, p.textTop, r.right, r.bottom);
            DrawTextW(m_pDC, text, box, 0);
        } else {
            // This alignment stays on the painter after the call; DrawDateScale puts it back when
            // its drawing ends.
            SetTextAlign(m_pDC, TA_RIGHT);
            TextOutW(m_pDC, at, p.textTop, text);
        }
        return;
    }
    // The first label starts at the strip's left edge whatever its bar's x, which is why the
    // caller works out its end from r.left.
    CRect box(first ? r.left + 1 : x, p.textTop, r.right, r.bottom);
    // A label of known width wholly outside a partial redraw's part is not drawn; its text
    // and width were still made, as the labels after it depend on them.
    if (m_pRecording)
        m_pRecording->ops.push_back({inkKnown ? DateScaleRecord::LabelOfKnownWidth : DateScaleRecord::Label,
                                     int(box.left), int(box.top), int(box.right), int(box.bottom), width, text});
    const int reach = DateScaleLabelReach(m_nFontSize);
    if (!inkKnown || !OutsidePaintPart(m_pDC, box.left - reach, box.top - reach, box.left + width + reach,
                                       box.bottom + reach))
        DrawTextW(m_pDC, text, box, DT_SINGLELINE | DT_VCENTER);
    // Listed even when the drawing was left out above, so the list does not depend on the part
    // being redrawn. Vertical labels return earlier and are not listed.
    m_drawnLabels.append(QRect(box.left, box.top, width, box.Height()));
}

// Prepares the painter, tries to replay a record, chooses a minor and a major unit, walks the
// visible bars for unit changes and last writes the newest bar's label at the right end. Each bar
// that gets through the walk becomes the reference for the next, so skipping one changes what
// follows.
void CXLayer::DrawDateScale(CRect r, Routine routine, bool special)
{
    const AxisPane& pane = *m_pPane;
    Prepared p;
    Prepare(r, routine, p);
    const int period = pane.GetPacketPeriodType();
    if (special) {
        PrepareSpecial(p);
        if (routine == Hour && period == 6)
            p.emphasis = false;
    }
    // A partial redraw over the inputs of a kept record draws the record within its part; a
    // drawing of the ordinary scale is recorded.
    if (!special && !m_bVertical && !p.bands) {
        // Vertical labels and bands are drawn by calls that add nothing to the record, so a replay
        // would lose them; they are walked each time.
        std::vector<double> key = DateScaleKey(r, routine, p);
        if (HasPaintPart(m_pDC) && ReplayDateScale(key))
            return;
        BeginDateScaleRecord(std::move(key));
    }
    const double f = pane.GetPacketFreqValue();
    const double w = p.w;
    const int n = p.n;
    const bool vc = pane.IsVolumeCandle();
    auto dateTimeAt = [&](int i) { return pane.GetPacketValue(p.memoryType, 0, i); };

    // Scale choice: the minor and the major unit.
    int minor = DayUnit, major = MonthUnit;
    auto set = [&](int a, int b) {
        minor = a;
        major = b;
    };
    // The daily routine serves periods above 3. Period 4 marks days and months, period 6 years,
    // and the rest months and years, unless period 5 has bars narrower than a pixel, which leaves
    // room for years only.
    if (routine == Daily) {
        if (period == 4)
            pane.GetChartFrameType() == 6 ? set(MonthUnit, YearUnit) : set(DayUnit, MonthUnit);
        else if (period == 5 && w < 1.0) {
            set(YearUnit, YearUnit);
            p.emphasis = false;
        } else if (period == 6)
            set(YearUnit, YearUnit);
        else
            set(MonthUnit, YearUnit);
    } else if (routine == Hour && special) {
        set(DayUnit, MonthUnit);
    } else if (routine == Hour) {
        // Longer bars allow finer units for the same number of date changes: with f = 4, n = 10
        // gives days only, n = 20 days and months, n = 40 months and years.
        if (f >= 3)
            n < 15 ? set(DayUnit, DayUnit) : (n < 30 ? set(DayUnit, MonthUnit) : set(MonthUnit, YearUnit));
        else if (f >= 2)
            (n < 30 || (w >= 1.0 && vc)) ? set(DayUnit, MonthUnit) : set(MonthUnit, YearUnit);
        else if (f >= 1)
            n >= 30 ? set(MonthUnit, YearUnit) : set(DayUnit, MonthUnit);
        else
            set(DayUnit, MonthUnit);
    } else if (routine == Minute) {
        // The pixels one hour takes, with 120 bars to the hour for period 1 and 60 / f otherwise.
        // With f = 5 and w = 3 that is 36; a sample 30 wide needs 32.4, so it is not narrow, and q
        // = 12 leads to hours and days unless the pane shows volume candles.
        const double hourWidth = period == 1 ? w * 120 : (f > 0 ? w * 60 / f : w * 60);
        const bool narrow = hourWidth < p.sample + 2.4;
        const double q = f > 0 ? 60 / f : 60;
        if (period == 1) {
            (narrow || n > 0) ? set(HourUnit, DayUnit) : set(HalfHour, DayUnit);
        } else if (q >= 30) {
            if (narrow)
                n < 15 ? set(DayUnit, DayUnit) : (n < 30 ? set(DayUnit, MonthUnit) : set(MonthUnit, YearUnit));
            else
                w < 4.0 ? set(HourUnit, DayUnit) : set(HalfHour, DayUnit);
        } else if (q >= 10) {
            if ((vc && w <= 1.8) || narrow)
                (n < 30 || (w >= 1.0 && vc)) ? set(DayUnit, MonthUnit) : set(MonthUnit, YearUnit);
            else
                set(HourUnit, DayUnit);
        } else if (q >= 1) {
            if ((vc && w <= 1.8) || narrow) {
                if ((n < 30 && w >= 1.2) || (n < 10 && w <= 1.0))
                    set(DayUnit, MonthUnit);
                else
                    (w < 2.0 || f >= 60 || vc) ? set(MonthUnit, YearUnit) : set(DayUnit, MonthUnit);
            } else {
                // At f = 60 a bar is a whole hour, so hour marks would fall on every bar and days
                // are taken instead.
                f < 60 ? set(HourUnit, DayUnit) : set(DayUnit, DayUnit);
            }
        } else if (q >= 0.5) {
            (w < 8.0 || vc) ? set(MonthUnit, YearUnit) : set(DayUnit, MonthUnit);
        } else {
            (w < 30.0 || f <= 120 || vc) ? set(MonthUnit, YearUnit) : set(DayUnit, MonthUnit);
        }
    } else {
        set(HourUnit, DayUnit);
        // More than two date changes on bars under 2 pixels leave no room for hours.
        if (n > 2 && w < 2.0)
            set(DayUnit, MonthUnit);
        // A member that outlives the drawing, so it is cleared before the test; the walk reads it
        // to decide whether to jump to the last bars.
        m_bShortRange = 0;
        const double first = dateTimeAt(p.start), last = dateTimeAt(p.end);
        // Both ends on one date and at most 3 hours apart: half hours then replace hours. An empty
        // value at either end rules this out.
        if (first != DBL_MAX && last != DBL_MAX && DateOf(first) == DateOf(last) &&
            std::abs(GetHour(first) - GetHour(last)) <= 3) {
            if (minor == HourUnit)
                minor = HalfHour;
            m_bShortRange = 1;
        }
    }
    // The unit whose change is emphasised.
    auto emphasisChanged = [&](double a, double b) {
        if (special)
            return GetYear(a) != GetYear(b);
        switch (routine) {
        case Daily: return GetYear(a) != GetYear(b);
        case Tick: return DateOf(a) != DateOf(b);
        default:
            if (minor == MonthUnit && major == YearUnit)
                return GetYear(a) != GetYear(b);
            // Day changes are emphasised too when days are the major unit, but only up to 10 of
            // them in view; beyond that only months stand out.
            return GetMonth(a) != GetMonth(b) || (major == DayUnit && n <= 10 && DateOf(a) != DateOf(b));
        }
    };
    const int dailyUnit = period == 6 || (period == 5 && w < 1.0) ? YearUnit : MonthUnit;
    const int format = period < 4 ? m_nIntraFormat : m_nDailyFormat;
    const bool fast = pane.GetFastModeViewSize() <= pane.GetPacketViewSize();

    // overlap is the x where the last drawn label ends, and -1 lets a label start at 0. drawn
    // counts horizontal labels and decides which intervals the bands fill.
    int overlap = -1, width = -1, drawn = 0, bandLeft = -1;
    double previousLabel = DBL_MAX;
    int previousLabelX = 0;
    int fifteens = 0, halfPast = 0;
    // previous is the last bar that got through the whole loop body, while previousBar is the last
    // dated bar looked at, candidate or not. The week rule needs the second, emphasis the first.
    double previous = DBL_MAX, previousBar = DBL_MAX;
    int previousMinor = -1, previousMajor = -1;
    bool firstLabelDone = false;
    const double initial = dateTimeAt(p.start);
    // Starting from the first bar's own units means it does not count as a change and is labelled
    // in the minor unit. If it is empty, the -1 values make the next dated bar a change.
    if (initial != DBL_MAX) {
        previousMinor = UnitValue(minor, initial);
        previousMajor = UnitValue(major, initial);
    }
    // Where every bar whose units equal those of the last label's bar is passed over (the
    // hour and minute axes without the week rule), the bars between unit changes are not
    // looked at one by one.
    int readable = 0;
    const double* dates = pane.PacketColumn(p.memoryType, 0, readable);
    // The minute axis's week rule compares each bar with its neighbour, so those bars cannot be
    // passed over.
    const bool byUnits = s_unitSteps && !special && (routine == Hour || (routine == Minute && !(n > 20 && minor == DayUnit)));
    const DateUnitSteps steps(byUnits ? dates : nullptr, readable, p.start, p.end, minor, major);
    for (int i = p.start; i <= p.end; ++i) {
        if (steps.Used() && i > p.start) {
            // Bar i - 1 has the units of the last label's bar; the next bar with other
            // units is the next candidate.
            int from = i - 1;
            // NextStep goes by numbers counted from year 0, the walk by UnitValue. A bar can
            // differ in the first and still equal the last label's bar in the second, so the
            // search goes on from there until UnitValue differs too.
            for (;;) {
                i = steps.NextStep(from);
                if (i > p.end || UnitValue(minor, dates[i]) != previousMinor || UnitValue(major, dates[i]) != previousMajor)
                    break;
                from = i;
            }
            if (i > p.end)
                break;
            previousBar = dates[i - 1];
        }
        const int k = i - p.start;
        const double dt = dateTimeAt(i);
        // An empty bar changes none of the references, so the next dated bar is compared with the
        // one before the gap.
        if (dt == DBL_MAX)
            continue;
        const auto xOf = [&](int index, int offset) {
            // Even spacing steps by whole pixels: w = 6.4 puts the bar at offset 10 at x0 + 70.
            if (p.equal)
                return p.x0 + offset * (TruncateToInt32(w) + 1);
            if (m_bCentred && (routine == Daily || routine == Tick))
                return pane.CalcXCenter_EquiItem(index) + int(r.left);
            return pane.CalcXPos(offset) + int(r.left);
        };
        bool weekEnd = false;
        if (routine == Daily && period == 4 && !pane.IsAnalysisChart() && pane.GetChartFrameType() != 6 &&
            m_bWeekShow && TruncateToInt32(w) > 4 && i < p.end) {
            const double next = dateTimeAt(i + 1);
            if (next != DBL_MAX && GetWeekOfYear(dt) != GetWeekOfYear(next)) {
                // The week's tick stands at the next bar, where the new week begins, and is
                // shorter than a label's tick.
                const int tx = xOf(i + 1, k + 1);
                ScalePen(PS_SOLID, 1, m_clrText);
                PartLine(tx, r.top + 1, tx, r.top + 4, 1);
                weekEnd = pane.IsShowWeekDate() != 0;
            }
        }
        const int minorValue = UnitValue(minor, dt);
        // The last bar of a week shown with its date is a candidate, and so is the bar after.
        const int majorValue = weekEnd ? -1 : UnitValue(major, dt);
        const bool majorChanged = majorValue != previousMajor;
        const bool minorChanged = minorValue != previousMinor;
        if (i != p.start) {
            bool candidate;
            if (routine == Daily) {
                if (period == 4 || period == 6 || (period == 5 && w < 1.0))
                    candidate = majorChanged || weekEnd;
                else if (period == 5)
                    candidate = p.sample + 4 <= 4 * w ? minorChanged : majorChanged;
                else
                    candidate = true;
            } else if (special) {
                // Measured against the last bar that got through, not the neighbour; with none
                // yet, any dated column qualifies.
                candidate = GetMonth(dt) != GetMonth(previous == DBL_MAX ? initial : previous) || previous == DBL_MAX;
            } else {
                candidate = minorChanged || majorChanged;
                if (routine == Tick && minorValue == 88)
                    candidate = false;
                // With more than 20 date changes in view, day labels are thinned to the first bar
                // of each week; a change of the major unit still gets through.
                if (routine == Minute && n > 20 && minor == DayUnit && !majorChanged && previousBar != DBL_MAX &&
                    GetWeekOfYear(dt) == GetWeekOfYear(previousBar))
                    candidate = false;
            }
            previousBar = dt;
            if (!candidate)
                continue;
        } else {
            previousBar = dt;
        }
        const int x = xOf(i, k);

        // Emphasis and the grid pen.
        bool marked = false;
        int weight = m_nFontWeight == 700 ? 700 : 400;
        COLORREF linePen = m_clrGrid;
        int lineStyle = int(m_nGridStyle), lineWidth = int(m_nGridWeight);
        // The first bar has nothing before it and is never emphasised. A font already at 700 keeps
        // its weight, so there only the line shows the change.
        if (p.emphasis && previous != DBL_MAX && emphasisChanged(previous, dt)) {
            if (weight != 700)
                weight = 600;
            linePen = m_clrCate;
            lineStyle = PS_SOLID;
            lineWidth = 1;
            marked = true;
        }
        if (p.grid && !marked)
            marked = true;
        if (p.emphasis || p.grid || weight != p.weight) {
            // The font is changed only when the weight differs, which also brings back the normal
            // one after an emphasised label. It must happen before the text is measured below.
            if (weight != p.weight) {
                p.weight = weight;
                LabelFont(weight);
            }
        }

        // A special chart's daily columns: a label that would reach a new month under the
        // previous one's text moves on to that month instead.
        if (special && routine == Daily && pane.GetDateChangeSize() > 0 && previousLabel != DBL_MAX) {
            const double ahead = dateTimeAt(p.start + pane.CalcXIdx(previousLabelX - int(r.left) + width));
            if (ahead != DBL_MAX && TruncateToInt32(ahead / 10000) != TruncateToInt32(previousLabel / 10000)) {
                previousLabel = ahead;
                continue;
            }
        }
        // A bar where the major unit changed is labelled in that unit. The tick scale uses the day
        // code even when its major unit is the month.
        int unitCode = routine == Daily ? dailyUnit : (majorChanged ? major : minor);
        if (special && routine == Hour)
            unitCode = DayUnit;
        if (routine == Tick && majorChanged)
            unitCode = DayUnit;
        // The text is made before it is known whether it fits, and making it moves on the
        // components the next text is compared with, so this call cannot simply be put off until a
        // label is drawn.
        QString text = GetScaleString(dt, period, format, unitCode, i == p.start, 0,
                                      routine == Daily ? pane.IsShowWeekDate() : 0);
        if (!text.isEmpty()) {
            // For a vertical axis width stays -1 through the whole walk, so overlap ends up at the
            // label's x and the next label only has to start beyond it.
            if (!m_bVertical)
                width = GetTextWidth(m_pDC, text);
            // The first label that would reach the layer's right edge ends the walk, before its
            // grid line and tick are drawn.
            if (routine == Minute && x + 1 + width >= m_rcLayer.right)
                break;
            // A label that would run into the next major unit gives way to that unit's own label.
            // The continue keeps the previous units, so the following bars still count as changed.
            if (routine == Tick && i != p.start && !majorChanged && previousMinor < minorValue) {
                const double ahead = dateTimeAt(p.start + pane.CalcXIdx(x - int(r.left) + width));
                if (ahead != DBL_MAX && UnitValue(major, ahead) != majorValue)
                    continue;
            }
            if (marked && i != p.start) {
                ScalePen(lineStyle, lineWidth, linePen);
                PartLine(x, p.region.top + 1, x, p.region.bottom, lineWidth);
            }
            ScalePen(PS_SOLID, 1, m_clrText);
            if (i != p.start) {
                // A tick on the strip's left edge is moved one pixel in.
                const int tx = x <= r.left ? x + 1 : x;
                PartLine(tx, r.top + 1, tx, r.top + 6, 1);
            }
            bool suppressed = false;
            // Only the text is held back; the grid line and tick are already drawn. With n = 2 the
            // minute scale drops its first three 1530 labels, and the tick scale below drops its
            // first two starting with 15.
            if (routine == Minute && n > 0 && (minor == HourUnit || minor == HalfHour) && GetHalfHour(dt) == 1530)
                suppressed = halfPast++ <= n;
            if (routine == Tick && n > 0 && unitCode == HourUnit && text.startsWith(QStringLiteral("15")))
                suppressed = fifteens++ < n;
            // With overlap at 40, a label at 41 is drawn and one at 40 is not.
            if (x >= overlap + 1 && !suppressed) {
                DrawLabel(p, r, x, text, width, i == p.start, true);
                if (!m_bVertical)
                    ++drawn;
                previousLabel = dt;
                previousLabelX = x;
                const int at = m_bVertical ? (x > r.left ? x - width / 2 + 1 : x) : x;
                // A horizontal first label is drawn from the layer's left edge, which is not
                // always at 0: its end is where the next label may start.
                if (i != p.start)
                    overlap = at + width;
                else
                    overlap = m_bVertical ? width : int(r.left) + 1 + width;
            }
            // When the block starts right of the strip's edge and the first label ends before it,
            // the bar is labelled again at the block's left. width is still that of the first
            // text, so the label is not passed as of known width and is always drawn.
            if (routine == Minute && i == p.start && !firstLabelDone && p.region.left > r.left &&
                overlap < p.region.left) {
                const QString again = GetScaleString(dt, period, format, minor, 0, 0, 0);
                if (!again.isEmpty()) {
                    ScaleLine(p.region.left, r.top + 1, p.region.left, r.top + 6);
                    DrawLabel(p, r, p.region.left, again, width, false);
                    overlap = p.region.left + width;
                }
            }
            firstLabelDone = true;
        }
        if (p.bands) {
            // Bands fill every other interval between labels: the second label stores its x in
            // bandLeft, and the third fills from there to its own x + 2. On the last bar the fill
            // ends at the region's right edge.
            const int bandX = i == p.end ? p.region.right - 2 : x;
            if (drawn % 2 == 1 || drawn == 0) {
                Objects().NullPen();
                Rectangle(m_pDC, bandLeft, p.region.top, bandX + 2, p.region.bottom);
            } else {
                bandLeft = bandX;
            }
        }
        // Only bars that came this far become the reference; those left by a continue above do
        // not.
        previous = dt;
        previousMinor = minorValue;
        previousMajor = majorValue;
        // In a short tick range with many bars only the ends are looked at: with bars 0 to 500 the
        // walk goes on at 499. The last condition keeps it from going back to a bar already done.
        if (routine == Tick && fast && m_bShortRange && i == p.start && p.end - 1 > i)
            i = p.end - 2;
    }

    // The date-time of the last bar at the right end.
    const int exist = pane.GetYLayerExist();
    if (exist == 0 || exist == 2 || exist == 3) {
        // The walk may have ended on an emphasised label, so the normal weight comes back before
        // the text is measured.
        if (p.weight != (m_nFontWeight == 700 ? 700 : 400)) {
            p.weight = m_nFontWeight == 700 ? 700 : 400;
            LabelFont(p.weight);
        }
        int last = p.end;
        double dt = dateTimeAt(last);
        if (routine != Daily)
            for (int step = 0; step < 5 && dt != DBL_MAX && GetHour(dt) == 88 && last > 1; ++step)
                dt = dateTimeAt(--last);
        if (dt != DBL_MAX) {
            QString text = routine == Daily ? GetLastScaleString(dt, p.end == 0, 1, 1)
                                            : GetScaleString(dt, period, format, minor, 0, 1, 0);
            // Drops the last three characters, so a text such as "12:12:12" becomes "12:12".
            if (routine == Tick && fast)
                text.chop(3);
            if (!text.isEmpty()) {
                if (!m_bVertical)
                    width = GetTextWidth(m_pDC, text);
                const int x = r.right - width - 3;
                // The newest bar's label gives way to the walk's last one: with r.right at 600 and
                // a width of 50 it starts at 547 and is drawn only if overlap is below that.
                if (x > overlap) {
                    if (m_bVertical)
                        DrawLabel(p, r, x, text, width, false);
                    else {
                        CRect box(x, p.textTop, r.right, r.bottom);
                        // Recorded without a known width, as it is drawn here without asking about
                        // the part.
                        if (m_pRecording)
                            m_pRecording->ops.push_back({DateScaleRecord::Label, int(box.left), int(box.top),
                                                         int(box.right), int(box.bottom), width, text});
                        DrawTextW(m_pDC, text, box, DT_SINGLELINE | DT_VCENTER);
                        m_drawnLabels.append(QRect(box.left, box.top, width, box.Height()));
                    }
                }
            }
        }
    }
    // Every path after BeginDateScaleRecord must come here, so the walk above leaves its loop by
    // break and never returns.
    KeepDateScaleRecord();
    // The turned font, its escapement and the right alignment would otherwise apply to whatever
    // text is drawn next on this painter.
    if (m_bVertical) {
        SetTextAlign(m_pDC, 0);
        Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
        SetTextEscapement(m_pDC, 0);
    }
}
