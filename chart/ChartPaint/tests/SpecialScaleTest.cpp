// The value scale of a special-chart block: decimals and steps, the fixed range and its
// setters, the value of a pixel and of a step, what the value axes enumerate, the last-value
// marker and the cycle chart's axis and base.

#include "ExternalTool.h"
#include "SpecialCoordsFixture.h"

#include "axes/YLayer.h"
#include "pane/CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <vector>

namespace {

struct ObjectSpec {
    ENObjectKindType kind;
    int yScale;
    int decimals;
};

} // namespace

// The unset maximum is the single-precision -1e30 widened, as Python's float32 round trip
// gives it; the block starts every range unset.
TEST(SpecialScale, SentinelsAreTheWidenedSinglePrecisionMaximum)
{
    const ToolRun run = runExternalTool(
        QStringLiteral(KAVRA_PYTHON3),
        {QStringLiteral("-c"), QStringLiteral("import struct; print(repr(struct.unpack('f', struct.pack('f', -1e30))[0]))")});
    ASSERT_TRUE(run.ok()) << run.err.constData();
    bool parsed = false;
    const double widened = run.out.trimmed().toDouble(&parsed);
    ASSERT_TRUE(parsed) << run.out.constData();
    EXPECT_EQ(CHART_UNSET_MAXIMUM, widened);
    EXPECT_EQ(CHART_UNSET_MAXIMUM, -1.0000000150474662e30);
    EXPECT_NE(CHART_UNSET_MAXIMUM, -1e30);
    SpecialCoordsBlock f;
    const CCalcBlock& b = *f.block;
    for (double max : {b.m_dYMax, b.m_dLeftYMax, b.m_dIndMax, b.m_dLeftViewMax})
        EXPECT_EQ(max, CHART_UNSET_MAXIMUM);
    for (double value : {b.m_dYMin, b.m_dLeftYMin, b.m_dIndMin, b.m_dLeftViewMin, b.m_dPrcMax, b.m_dPrcMin,
                         b.m_dUserYMax, b.m_dUserYMin, b.m_dValuePerPixel})
        EXPECT_EQ(value, DBL_MAX);
}

// The pane's default is 3 decimals; the objects carry their own (-1: the default).
TEST(SpecialScale, DecimalsAndStepsFollowForcedThenObjectThenPane)
{
    const struct {
        const char* what;
        int forced;
        std::vector<ObjectSpec> objects;
        int selected;
        int firstPoint;
        double firstStep;
        int selPoint;
        double selStep;
    } cases[] = {
        {"an empty block", 0, {}, -1, 0, 1.0, 0, 1.0},
        {"an empty block with forced decimals", 2, {}, -1, 2, 0.01, 2, 0.01},
        {"forced 2 overrides an object's 4", 2, {{OBJECT_KIND_PRICE, 0, 4}}, -1, 2, 0.01, 2, 0.01},
        {"no forcing: the object's 4", 0, {{OBJECT_KIND_PRICE, 0, 4}}, -1, 4, 0.0001, 4, 0.0001},
        {"negative forcing is none", -1, {{OBJECT_KIND_PRICE, 0, 1}}, -1, 1, 0.1, 1, 0.1},
        {"0 decimals stay 0", 0, {{OBJECT_KIND_PRICE, 0, 0}}, -1, 0, 1.0, 0, 1.0},
        {"-1 is the pane's default", 0, {{OBJECT_KIND_PRICE, 0, -1}}, -1, 3, 0.001, 3, 0.001},
        {"-1 on the volume scale stays -1 for the data window", 0,
         {{OBJECT_KIND_PRICE, 0, 2}, {OBJECT_KIND_VOLUME, 1, -1}}, -1, 2, 0.01, -1, 1.0},
        {"the selected object before the last", 0,
         {{OBJECT_KIND_PRICE, 0, 2}, {OBJECT_KIND_INDICATOR, 2, 5}}, 0, 2, 0.01, 2, 0.01},
        {"a volume first object's -1 is the default for the first", 0, {{OBJECT_KIND_VOLUME, 1, -1}}, -1, 3,
         0.001, -1, 1.0},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.pane.SetPacketFloatingPoint(3);
        for (const ObjectSpec& o : c.objects)
            f.Add(o.kind, o.yScale)->SetObjFloatPoint(o.decimals);
        f.block->m_nFloatPoint = c.forced;
        f.block->m_nSelObject = c.selected;
        EXPECT_EQ(f.block->GetFirstFloatPoint(), c.firstPoint) << c.what;
        EXPECT_DOUBLE_EQ(f.block->GetFirstFloatingValue(), c.firstStep) << c.what;
        EXPECT_EQ(f.block->GetSelObjFloatPoint(), c.selPoint) << c.what;
        EXPECT_DOUBLE_EQ(f.block->GetSelObjFloatingValue(), c.selStep) << c.what;
    }
    for (int n : {-3, -1, 0})
        EXPECT_EQ(CCalcBlock::GetFloatingValue(n), 1.0) << n;
    EXPECT_DOUBLE_EQ(CCalcBlock::GetFloatingValue(9), 1e-9);
    EXPECT_EQ(CCalcBlock::GetFloatingValue(INT_MAX), 0.0) << "unbounded decimals end, at no step";
}

// A maximum or minimum set in any way fixes the scale (mode 3), on an empty block too, and
// lands in the range of the first object's scale type.
TEST(SpecialScale, RangeSettersFixTheScaleOfTheFirstObject)
{
    enum Slot { None, Price, Volume };
    const struct {
        const char* what;
        std::vector<ObjectSpec> objects;
        Slot slot;
    } cases[] = {
        {"an empty block stores nothing", {}, None},
        {"a price first object", {{OBJECT_KIND_PRICE, 0, 0}, {OBJECT_KIND_VOLUME, 1, 0}}, Price},
        {"an indicator on the volume scale", {{OBJECT_KIND_INDICATOR, 1, 0}, {OBJECT_KIND_PRICE, 0, 0}}, Volume},
        {"an indicator on its own scale stores nothing", {{OBJECT_KIND_INDICATOR, 2, 0}}, None},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        for (const ObjectSpec& o : c.objects)
            f.Add(o.kind, o.yScale);
        CCalcBlock& b = *f.block;
        b.SetYMaxValue(50);
        EXPECT_EQ(b.m_nYScaleMode, 3) << c.what;
        b.m_nYScaleMode = 0;
        b.SetYMinValue(5);
        EXPECT_EQ(b.m_nYScaleMode, 3) << c.what;
        EXPECT_EQ(b.m_dYMax, c.slot == Price ? 50.0 : CHART_UNSET_MAXIMUM) << c.what;
        EXPECT_EQ(b.m_dYMin, c.slot == Price ? 5.0 : DBL_MAX) << c.what;
        EXPECT_EQ(b.m_dLeftYMax, c.slot == Volume ? 50.0 : CHART_UNSET_MAXIMUM) << c.what;
        EXPECT_EQ(b.m_dLeftYMin, c.slot == Volume ? 5.0 : DBL_MAX) << c.what;
    }
}

TEST(SpecialScale, ScaleModeTwoFreezesTheCurrentRange)
{
    const struct {
        const char* what;
        int mode;
        int endMode;
    } cases[] = {
        {"automatic stays automatic", 0, 0},
        {"automatic over all data stays so", 1, 1},
        {"the current screen ends as the fixed range", 2, 3},
        {"the fixed range", 3, 3},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.Add(OBJECT_KIND_PRICE, 0);
        f.block->m_dYMax = 120, f.block->m_dYMin = 80;
        f.block->SetYScaleMode(c.mode);
        EXPECT_EQ(f.block->m_nYScaleMode, c.endMode) << c.what;
        EXPECT_EQ(f.block->m_dYMax, 120.0) << c.what;
        EXPECT_EQ(f.block->m_dYMin, 80.0) << c.what;
    }
    // An empty block freezes too: the mode is 3 though there is nothing to keep.
    SpecialCoordsBlock empty;
    empty.block->SetYScaleMode(2);
    EXPECT_EQ(empty.block->m_nYScaleMode, 3);
}

TEST(SpecialScale, UserRangeKeepsAnEndGivenAsNoValue)
{
    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    b.SetUserYMaxMin(90, 10);
    b.SetUserYMaxMin(DBL_MAX, 20);
    EXPECT_EQ(b.m_dUserYMax, 90.0);
    EXPECT_EQ(b.m_dUserYMin, 20.0);
    b.SetUserYMaxMin(95, DBL_MAX);
    EXPECT_EQ(b.m_dUserYMax, 95.0);
    EXPECT_EQ(b.m_dUserYMin, 20.0);
}

// The block is 200 pixels high; its value area starts below the top margin.
TEST(SpecialScale, ValuePerPixelNeedsHeightAndRange)
{
    const struct {
        const char* what;
        int bottom, topMargin;
        double max, min;
        double perPixel;
    } cases[] = {
        {"100 over 200 pixels", 210, 0, 100, 0, 0.5},
        {"the top margin is no value area", 210, 40, 100, 20, 0.5},
        {"zero height", 10, 0, 100, 0, DBL_MAX},
        {"a margin eating the whole height", 210, 200, 100, 0, DBL_MAX},
        {"an unset maximum", 210, 0, CHART_UNSET_MAXIMUM, 0, DBL_MAX},
        {"no minimum", 210, 0, 100, DBL_MAX, DBL_MAX},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.Add(OBJECT_KIND_PRICE, 0);
        CCalcBlock& b = *f.block;
        b.m_rcBlock.bottom = c.bottom;
        b.m_nTopMargin = c.topMargin;
        b.m_dYMax = c.max, b.m_dYMin = c.min;
        b.SetYPixelValue();
        EXPECT_EQ(b.m_dValuePerPixel, c.perPixel) << c.what;
    }
}

// 200 pixels high, 0.9 of it (in single precision) drawn.
TEST(SpecialScale, UnitPixelsAreAtLeastOneAndKept)
{
    const struct {
        const char* what;
        double max, min, step;
        int pixels;
    } cases[] = {
        {"ten steps: 17 pixels each, truncated", 20, 10, 1, 17},
        {"the range upside down", 10, 20, 1, 17},
        {"a range larger than the height", 1000, 0, 1, 1},
        {"a flat range is one pixel, not a division by zero", 15, 15, 1, 1},
        {"a flat range at zero", 0, 0, 0.5, 1},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        EXPECT_EQ(f.block->CalcUnitPixelSize(c.max, c.min, c.step), c.pixels) << c.what;
        EXPECT_EQ(f.block->m_nPNFBoxPixels, c.pixels) << c.what;
        EXPECT_EQ(f.block->CalcPNFBoxPixels(c.max, c.min, c.step), c.pixels) << c.what;
    }
}

// A flat price range used to make the box endless, and the fitting then widened the range
// by boxes until they were lower than the column: the chart lost its range.
TEST(SpecialScale, FlatRangeBoxesKeepTheirRange)
{
    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    b.m_nPriceKind = 11;
    b.m_dColumnWidth = 8;
    b.m_dYMax = b.m_dYMin = 15;
    f.Add(OBJECT_KIND_PRICE, 0)->SetCalcObjD_Info(1);
    b.FitPNFBoxes();
    EXPECT_EQ(b.m_nPNFBoxPixels, 1);
    EXPECT_EQ(b.m_dYMax, 15.0);
    EXPECT_EQ(b.m_dYMin, 15.0);
}

namespace {

// An indicator whose elements hold the values (bars 0, 1, 2, ...) and show their last value
// as given.
CObjectIndex* AddLines(SpecialCoordsBlock& f, const std::vector<std::pair<std::vector<double>, int>>& lines)
{
    CObjectIndex* object = f.Add(OBJECT_KIND_INDICATOR, 2);
    for (int e = 0; e < int(lines.size()); ++e) {
        object->AddObjElement(QStringLiteral("e%1").arg(e), PST_CLOSE)->SetShowLastValue(lines[e].second);
        for (double v : lines[e].first)
            object->AddObjLogicData(e, v);
    }
    return object;
}

} // namespace

// Marks (kinds 7 and up) carry no value label but take the place of the scale object after
// them: in [price, signal, indicator] object number 1 is the signal.
TEST(SpecialScale, AxesEnumerateValueCarryingObjects)
{
    SpecialCoordsBlock f;
    EXPECT_EQ(f.block->GetYScaleObjCount(), 0);
    EXPECT_EQ(f.block->GetYScaleObjKind(0), -1);
    EXPECT_EQ(f.block->GetFirstObjKind(), -1);
    EXPECT_EQ(f.block->GetYLastDataCount(0), -1);
    EXPECT_EQ(f.block->GetYLastDataValue(0, 0, -1), DBL_MAX);

    f.Add(OBJECT_KIND_PRICE, 0);
    f.Add(OBJECT_KIND_SIGNAL, 0);
    AddLines(f, {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1}, {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0},
                 {{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 1}});
    CObjectIndex* single = AddLines(f, {{{31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, 1}});
    single->AddObjSigElement(0x00FF00);
    for (int i = 0; i < 10; ++i)
        single->AddObjSigLogicData(41 + i);
    CCalcBlock& b = *f.block;
    EXPECT_EQ(b.GetYScaleObjCount(), 3);
    EXPECT_EQ(b.GetFirstObjKind(), OBJECT_KIND_PRICE);

    // The signal takes number 1, so the indicator after it is never asked for: number 2 is
    // the one-element indicator, whose signal line is its second label.
    const struct {
        int n;
        int kind;
        int labels;
    } objects[] = {{0, OBJECT_KIND_PRICE, 1}, {1, OBJECT_KIND_SIGNAL, 0}, {2, OBJECT_KIND_INDICATOR, 2},
                   {3, -1, -1}};
    for (const auto& s : objects) {
        EXPECT_EQ(b.GetYScaleObjKind(s.n), s.kind) << s.n;
        EXPECT_EQ(b.GetYLastDataCount(s.n), s.labels) << s.n;
    }
    // Bar 9 is the last in view.
    const struct {
        int n, label, index;
        double value;
    } values[] = {
        {2, 0, -1, 40}, {2, 1, -1, 50}, {2, 1, -2, 49}, {2, 0, 4, 35}, {2, 2, -1, DBL_MAX}, {2, -1, -1, DBL_MAX},
        {1, 0, -1, DBL_MAX}, {3, 0, -1, DBL_MAX},
    };
    for (const auto& v : values)
        EXPECT_EQ(b.GetYLastDataValue(v.n, v.label, v.index), v.value) << v.n << "/" << v.label << "/" << v.index;
    // Without the mark the three-line indicator is number 1: its first and third lines show
    // their last values.
    b.DeleteChartObj(1, 1);
    EXPECT_EQ(b.GetYScaleObjKind(1), OBJECT_KIND_INDICATOR);
    EXPECT_EQ(b.GetYLastDataCount(1), 2);
    EXPECT_EQ(b.GetYLastDataValue(1, 0, -1), 10.0);
    EXPECT_EQ(b.GetYLastDataValue(1, 1, -1), 30.0);
    EXPECT_EQ(b.GetYLastDataValue(1, 1, -2), 29.0);
    EXPECT_EQ(b.GetYLastDataValue(1, 2, -1), DBL_MAX) << "no signal on a three-line object";
    // A signal hidden from the axis adds no label.
    single->GetObjSigElement()->SetShowLastValue(0);
    EXPECT_EQ(b.GetYLastDataCount(2), 1);
    EXPECT_EQ(b.GetYLastDataValue(2, 1, -1), DBL_MAX);
}

// The value axis marks the scale objects the block names and, of each, the lines that show
// their last value: of a three-line indicator whose middle line hides its last value the
// first and the third, not the middle one.
TEST(SpecialScale, TheAxisMarksOnlyTheLinesThatShowTheirLastValue)
{
    SpecialCoordsBlock f;
    AddLines(f, {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1}, {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0},
                 {{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 1}});
    CCalcBlock& b = *f.block;
    b.m_dYMax = 40;
    b.m_dYMin = 0;
    ASSERT_TRUE(b.m_pRightYLayer);
    CYLayer& right = *b.m_pRightYLayer;
    right.SetLayerRect(240, 10, 300, 210);
    right.DrawYLayer(0, 0);
    std::vector<int> shown;
    for (const LastValueMark& mark : right.DrawnMarks())
        shown.push_back(mark.valueY);
    std::vector<int> wanted{b.CalcYPosInRange(10, 40, 0, 0), b.CalcYPosInRange(30, 40, 0, 0)};
    std::sort(shown.begin(), shown.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(shown, wanted) << "the last values 10 and 30; 20 hides its mark";
}

// The forecast close's mark on a special chart's axis takes the price element's body
// colour of its direction against the previous close.
TEST(SpecialScale, TheForecastMarkTakesThePriceBodyColourOfItsDirection)
{
    SpecialCoordsBlock f;
    CObjectElement* element = f.Add(OBJECT_KIND_PRICE, 0)->AddObjElement(QStringLiteral("가격"), PST_CLOSE);
    element->SetUpInSideColor(0x0000AA);
    element->SetUpOutSideColor(0x000011);
    element->SetDnInSideColor(0xAA0000);
    element->SetDnOutSideColor(0x110000);
    CCalcBlock& b = *f.block;
    b.m_dYMax = 200;
    b.m_dYMin = 0;
    b.m_dLastRealValue = 110;
    f.pane.SetPrevClose(100);
    f.pane.SetDspForecastClose(1);
    CYLayer& right = *b.m_pRightYLayer;
    right.SetLayerRect(240, 10, 300, 210);
    const struct {
        double forecast;
        COLORREF fill;
    } cases[] = {{150, 0x0000AA}, {50, 0xAA0000}};
    for (const auto& c : cases) {
        f.pane.SetForecastClose(c.forecast);
        right.DrawYLayer(0, 0);
        const auto forecast = std::find_if(right.DrawnMarks().begin(), right.DrawnMarks().end(),
                                           [](const LastValueMark& m) { return m.outline == 1; });
        ASSERT_NE(forecast, right.DrawnMarks().end()) << c.forecast;
        EXPECT_EQ(forecast->fill, c.fill) << c.forecast;
    }
}

TEST(SpecialScale, PriceColoursComeFromThePriceElement)
{
    SpecialCoordsBlock f;
    EXPECT_EQ(f.block->GetPriceUpDnColor(1), COLORREF(0)) << "no price object";
    f.Add(OBJECT_KIND_INDICATOR, 2);
    CObjectIndex* price = f.Add(OBJECT_KIND_PRICE, 0);
    EXPECT_EQ(f.block->GetPriceUpDnColor(1), COLORREF(0)) << "a price object without an element";
    CObjectElement* element = price->AddObjElement(QStringLiteral("가격"), PST_CLOSE);
    element->SetUpInSideColor(0x0000AA);
    element->SetDnInSideColor(0xAA0000);
    element->SetSameLineColor(0x00AA00);
    EXPECT_EQ(f.block->GetPriceUpDnColor(3), COLORREF(0x0000AA));
    EXPECT_EQ(f.block->GetPriceUpDnColor(-1), COLORREF(0xAA0000));
    EXPECT_EQ(f.block->GetPriceUpDnColor(0), COLORREF(0x00AA00));
}

namespace {

void AppendCloses(CPacketMemory* packet, const std::vector<double>& closes)
{
    for (double close : closes) {
        tagPacketCoreData bar;
        bar.dDateTime = packet->GetPacketSize() + 1.0;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        bar.dVolume = 100;
        packet->AddBasic(bar);
    }
}

} // namespace

// Bar 2 is the last in view. The price data ends on 30, the special chart's series on 300;
// its bar 2 may have no close, its last available one is 200.
TEST(SpecialScale, LastValueMarkerByKind)
{
    const struct {
        const char* what;
        ENPriceKindType kind;
        double current;
        bool seriesCloseMissing;
        double value;
    } cases[] = {
        {"the counter-clockwise curve reads its series, not the tick", 12, 777, false, 300},
        {"the tick's price first", 11, 777, false, 777},
        {"point and figure: the series", 11, DBL_MAX, false, 300},
        {"scatter: the price data", 15, DBL_MAX, false, 30},
        {"the second value-axis kind: the price data", 36, DBL_MAX, false, 30},
        {"market profile: the price data", 18, DBL_MAX, false, 30},
        {"cycle chart: the last available close", 17, DBL_MAX, true, 200},
        {"another kind without a close: none", 10, DBL_MAX, true, DBL_MAX},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        f.pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        f.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        f.pane.SetEndIndex(2);
        AppendCloses(f.pane.GetPacket(0), {10, 20, 30});
        AppendCloses(f.pane.GetPacket(7), {100, 200, c.seriesCloseMissing ? DBL_MAX : 300});
        f.block->m_nPriceKind = c.kind;
        f.block->m_dLastRealValue = c.current;
        EXPECT_EQ(f.block->GetYLastValue(), c.value) << c.what;
    }
    // A pane without its stores has no marker.
    SpecialCoordsBlock bare;
    bare.block->m_nPriceKind = 17;
    EXPECT_EQ(bare.block->GetYLastValue(), DBL_MAX);
}

TEST(SpecialScale, CycleAxisRangeOfTheObjectTaken)
{
    const struct {
        const char* what;
        std::vector<int> yScales;
        int selected;
        int compareType;
        double max, min, base;
    } cases[] = {
        {"a price-scale object: the cycle price range and the base value", {0}, -1, 0, 150, 50, 99},
        {"two objects, none selected: the last, of scale 5 in percent", {0, 5}, -1, 0, 12, -8, 1.5},
        {"scale 5 in prices: the price-scale range", {0, 5}, -1, 2, 130, 70, 1.5},
        {"the selected object wins over the last", {0, 5}, 0, 0, 150, 50, 99},
        {"another scale type: no range", {2}, -1, 0, CHART_UNSET_MAXIMUM, DBL_MAX, DBL_MAX},
    };
    for (const auto& c : cases) {
        SpecialCoordsBlock f;
        for (int y : c.yScales) {
            CObjectIndex* o = f.Add(y == 5 ? OBJECT_KIND_CYCLE : OBJECT_KIND_PRICE, y);
            o->SetObjMaxValue(12), o->SetObjMinValue(-8), o->SetBaseRatioValue(1.5);
        }
        CCalcBlock& b = *f.block;
        b.m_nSelObject = c.selected;
        b.m_nCompareBaseType = c.compareType;
        b.m_dPrcMax = 150, b.m_dPrcMin = 50;
        b.m_dYMax = 130, b.m_dYMin = 70;
        b.m_dCompareBaseValue = 99;
        double max = 0, min = 0;
        EXPECT_EQ(b.GetCycleYScaleMaxMin(max, min), c.base) << c.what;
        EXPECT_EQ(max, c.max) << c.what;
        EXPECT_EQ(min, c.min) << c.what;
        EXPECT_EQ(b.m_dLeftViewMax, c.max) << c.what;
        EXPECT_EQ(b.m_dLeftViewMin, c.min) << c.what;
    }
    SpecialCoordsBlock empty;
    empty.block->m_dLeftViewMax = 5, empty.block->m_dLeftViewMin = 1;
    double max = 0, min = 0;
    EXPECT_EQ(empty.block->GetCycleYScaleMaxMin(max, min), DBL_MAX);
    EXPECT_EQ(max, CHART_UNSET_MAXIMUM);
    EXPECT_EQ(min, DBL_MAX);
    EXPECT_EQ(empty.block->m_dLeftViewMax, CHART_UNSET_MAXIMUM) << "the cached range is forgotten";
}

// Ten bars in view from bar 20: the middle is bar 25.
TEST(SpecialScale, CompareBaseRecentresOnlyOnAChange)
{
    SpecialCoordsBlock f;
    CCalcBlock& b = *f.block;
    f.pane.SetStartIndex(20);
    f.pane.SetEndIndex(29);
    ASSERT_NE(b.m_pBaseLineTool, nullptr);
    b.SetCompareBaseScale(0);
    EXPECT_EQ(b.m_nCompareBaseIdx, -1) << "already percent: nothing happens";
    b.SetCompareBaseScale(2);
    EXPECT_EQ(b.m_nCompareBaseType, 2);
    EXPECT_EQ(b.m_nCompareBaseIdx, -1) << "prices have no base bar";
    b.SetCompareBaseScale(0);
    EXPECT_EQ(b.m_nCompareBaseType, 0);
    EXPECT_EQ(b.m_nCompareBaseIdx, 25);
    EXPECT_EQ(b.m_pBaseLineTool->GetDataXIndex(0), 25);
    // The user moves the base; the same type again keeps it.
    b.m_nCompareBaseIdx = 22;
    b.m_pBaseLineTool->SetDataXIndex(0, 22);
    f.pane.SetStartIndex(40);
    b.SetCompareBaseScale(0);
    EXPECT_EQ(b.m_nCompareBaseIdx, 22);
    EXPECT_EQ(b.m_pBaseLineTool->GetDataXIndex(0), 22);
}
