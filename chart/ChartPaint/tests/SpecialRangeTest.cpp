// The visible range of a special-chart block: what every object and scale spans over the
// bars in view (or all bars in scale mode 1), and the block's count, range and rectangle
// queries. The bars and their extremes come from special_range_bars.py.

#include "SpecialRangeBars.h"
#include "SpecialSeriesPane.h"

#include "axes/YLayer.h"

#include <cmath>
#include <vector>

using namespace specialrange;

namespace {

// The row's columns are open, high, low, close and volume in that order. The date is the bar
// number counted from 1, so it rises with the index and a bar keeps the same position in both
// stores that RangePane fills.
tagPacketCoreData Bar(int i)
{
    tagPacketCoreData bar;
    bar.dDateTime = i + 1.0;
    bar.dOpen = kBars[i][0];
    bar.dHigh = kBars[i][1];
    bar.dLow = kBars[i][2];
    bar.dClose = kBars[i][3];
    bar.dVolume = kBars[i][4];
    return bar;
}

// The special chart's 40 bars in packet 7 and the price data in packet 0, bars start..end
// in view.
struct RangePane : SpecialSeriesPane {
    // Order matters for callers: the bars go in before the view is set, while the scale mode,
    // compare type and further objects are left to the test, which must set them before it calls
    // CalcVisibleMaxMin.
    explicit RangePane(ENPriceKindType kind, int start = kStart, int end = kEnd) : SpecialSeriesPane(kind)
    {
        for (int i = 0; i < kBarCount; ++i) {
            Series()->AddBasic(Bar(i));
            Prices()->AddBasic(Bar(i));
        }
        pane.SetPacketFullSize(kBarCount);
        View(start, end);
        block->m_bTitleBtnSet2 = 1;
    }
    // The end bar is part of the view, hence the + 1: bars 10..29 give a view size of 20. Nothing
    // is checked here, so callers must keep start <= end < kBarCount.
    void View(int start, int end)
    {
        pane.SetStartIndex(start);
        pane.SetEndIndex(end);
        pane.SetPacketViewSize(end - start + 1);
    }
    // An object of the kind and scale with one element per entry of `series`; only the
    // element numbered `drawn` is shown unless drawn is -1.
    CObjectIndex* Object(ENObjectKindType kind, int yScale, const QString& name,
                         const std::vector<std::vector<double>>& series, int drawn = -1)
    {
        // An empty series list gives an object without elements. The merge and count tests use
        // that where only the name, kind, scale or hand-set extremes matter.
        auto* object = new CObjectIndex(kind, yScale, name);
        for (size_t e = 0; e < series.size(); ++e) {
            CObjectElement* element = object->AddObjElement(QStringLiteral("e%1").arg(e), PST_CLOSE);
            // Unwanted elements are hidden, not left out, so the drawn one keeps its number. The
            // rules for element 4 depend on that number.
            if (drawn >= 0 && int(e) != drawn)
                element->SetLineStyle(LINE_STYLE_HIDDEN);
            for (double v : series[e])
                object->AddObjLogicData(int(e), v);
        }
        block->AddChartObject(object);
        return object;
    }
    // The price object stands first in the block. Once it is gone, the next object takes position
    // 0, and block ranges come from the remaining objects alone.
    void DropPriceObject() { block->DeleteChartObj(0, 1); }
};

std::vector<double> Line()
{
    return std::vector<double>(std::begin(kLine), std::end(kLine));
}

// Entry i is first + step * i, so expected extremes can be written from the view's edges:
// Values(10, 1) over bars 10..29 spans 20..39.
std::vector<double> Values(double first, double step, int count = kBarCount)
{
    std::vector<double> out;
    for (int i = 0; i < count; ++i)
        out.push_back(first + step * i);
    return out;
}

} // namespace

// One CalcVisibleMaxMin call fills three pairs that can differ: the block range, the price scale
// and the price object's own range. The first two share their expected values here; the third has
// its own columns because scale mode 1 leaves it on the bars in view.
TEST(SpecialRange, PriceObjectByChartKindAndScaleMode)
{
    struct Case {
        const char* what;
        ENPriceKindType kind;
        int mode;
        int barStyle;
        double box;
        double max, min;         // block range and price scale
        double viewMax, viewMin; // the price object's range in view
    };
    // The cycle rows (kind 17) show that barStyle picks the source: 1 reads highs and lows, 0
    // reads closes. The box of 0.5 lowers the minimum and leaves the maximum where the opens and
    // closes put it.
    const Case cases[] = {
        {"line break: opens and closes in view", 10, 0, 0, 0.0, kOpenCloseMax, kOpenCloseMin, kOpenCloseMax, kOpenCloseMin},
        {"point and figure: one box below the lowest column", 11, 0, 0, 0.5, kOpenCloseMax, kOpenCloseMin - 0.5,
         kOpenCloseMax, kOpenCloseMin - 0.5},
        {"line break in mode 1: highs and lows of all bars", 10, 1, 0, 0.0, kWholeHighMax, kWholeLowMin, kOpenCloseMax,
         kOpenCloseMin},
        {"Kagi: closes only", 14, 0, 0, 0.0, kCloseMax, kCloseMin, kCloseMax, kCloseMin},
        {"cycle chart of candles: highs and lows in view", 17, 0, 1, 0.0, kHighMax, kLowMin, kHighMax, kLowMin},
        {"cycle chart of candles in mode 1: of all bars", 17, 1, 1, 0.0, kWholeHighMax, kWholeLowMin, kHighMax, kLowMin},
        {"cycle chart of lines: closes", 17, 0, 0, 0.0, kCloseMax, kCloseMin, kCloseMax, kCloseMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangePane p(c.kind);
        p.block->m_nYScaleMode = c.mode;
        p.block->m_nCompareBaseOpt[0] = c.barStyle;
        // Type 2 is the common price scale, the setting under which other objects may widen it
        // too. The cycle rows need it here because with type 0 a cycle chart is measured in
        // percent of a base.
        p.block->m_nCompareBaseType = 2;
        p.price->SetCalcObjD_Info(c.box);
        p.block->CalcVisibleMaxMin();
        EXPECT_DOUBLE_EQ(p.block->m_dBlockMax, c.max);
        EXPECT_DOUBLE_EQ(p.block->m_dBlockMin, c.min);
        EXPECT_DOUBLE_EQ(p.block->m_dYMax, c.max);
        EXPECT_DOUBLE_EQ(p.block->m_dYMin, c.min);
        EXPECT_DOUBLE_EQ(p.block->m_dPrcMax, c.viewMax);
        EXPECT_DOUBLE_EQ(p.block->m_dPrcMin, c.viewMin);
    }
}

TEST(SpecialRange, PriceExtremesKeepTheirBarsAndScatterMeasuresVolume)
{
    RangePane kagi(14);
    kagi.block->CalcVisibleMaxMin();
    EXPECT_EQ(kagi.block->m_nPrcMaxIdx, kCloseMaxIdx);
    EXPECT_EQ(kagi.block->m_nPrcMinIdx, kCloseMinIdx);

    RangePane scatter(special_series::kScatter);
    scatter.block->CalcVisibleMaxMin();
    EXPECT_DOUBLE_EQ(scatter.block->m_dVolMax, kVolumeMax);
    EXPECT_DOUBLE_EQ(scatter.block->m_dVolMin, kVolumeMin);
    EXPECT_DOUBLE_EQ(scatter.block->m_dYMax, kCloseMax);

    // The bubble chart sums its bubble sizes (packet 5's closes 1, 2, ...) over the bars in view.
    RangePane bubbles(36);
    // Packet 5 gets one size for each of the 40 bars, more than are in view, so a sum over the
    // whole store would not match.
    CPacketMemory* sizes = bubbles.pane.CreatePacketType(5, PST_CLOSE);
    for (double v : Values(1.0, 1.0))
        sizes->Add(PDT_CLOSE, v, 1);
    bubbles.block->CalcVisibleMaxMin();
    // Bar i holds size i + 1, so this is the sum of an arithmetic series: for bars 10..29 the
    // sizes run 11..30, giving (11 + 30) * 20 / 2 = 410.
    EXPECT_DOUBLE_EQ(bubbles.block->m_dVolSum, (kStart + 1 + kEnd + 1) * (kEnd - kStart + 1) / 2.0);
}

TEST(SpecialRange, VolumeScaleKeepsAFixedRangeOnceSet)
{
    struct Case {
        const char* what;
        int mode;
        double presetMax, presetMin;
        double max, min;
    };
    // CHART_UNSET_MAXIMUM with DBL_MAX is the pair for "no range yet". In the second row the
    // preset 5000 survives because no volume in view exceeds it, while 1200 gives way to the lower
    // kVolumeMin. Mode 3 holds both ends, but not when they are the unset pair.
    const Case cases[] = {
        {"automatic: the volumes in view", 0, CHART_UNSET_MAXIMUM, DBL_MAX, kVolumeMax, kVolumeMin},
        {"automatic: widens what is there", 0, 5000.0, 1200.0, 5000.0, kVolumeMin},
        {"fixed: the user's range stays", 3, 5000.0, 1200.0, 5000.0, 1200.0},
        {"fixed but unset: the volumes in view", 3, CHART_UNSET_MAXIMUM, DBL_MAX, kVolumeMax, kVolumeMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangePane p(14);
        // With the price object still present, its prices would enter the block range and the
        // check of m_dBlockMin against the lowest volume would no longer isolate the volume
        // object.
        p.DropPriceObject();
        p.block->AddChartObject(new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량")));
        p.block->m_nYScaleMode = c.mode;
        p.block->m_dLeftYMax = c.presetMax;
        p.block->m_dLeftYMin = c.presetMin;
        p.block->CalcVisibleMaxMin();
        EXPECT_EQ(p.block->m_dLeftYMax, c.max);
        EXPECT_EQ(p.block->m_dLeftYMin, c.min);
        // The volume object's own extremes and the block range are those in view.
        EXPECT_EQ(p.block->m_dVolMaxVal, kVolumeMax);
        // A fixed scale limits the scale alone: with 1200..5000 held in mode 3, the block minimum
        // still goes down to kVolumeMin.
        EXPECT_EQ(p.block->m_dBlockMin, kVolumeMin);
    }
}

TEST(SpecialRange, PriceScaleOfTypeZeroIsThePriceObjectAlone)
{
    RangePane p(14);
    // The values 500..539 reach above the closes, so the scale's maximum shows whether the
    // indicator was counted.
    p.Object(OBJECT_KIND_INDICATOR, 0, QStringLiteral("MA"), {Values(500.0, 1.0)});
    p.block->CalcVisibleMaxMin();
    EXPECT_DOUBLE_EQ(p.block->m_dYMax, kCloseMax);
    EXPECT_DOUBLE_EQ(p.block->m_dYMin, kCloseMin);
    // On a common price scale the indicator widens it.
    p.block->m_dYMax = CHART_UNSET_MAXIMUM;
    // Both ends go back to the unset pair so that the second pass does not start from the range
    // the first one left.
    p.block->m_dYMin = DBL_MAX;
    p.block->m_nCompareBaseType = 2;
    p.block->CalcVisibleMaxMin();
    // The last bar in view decides: with kEnd 29 the maximum is 529, not the 539 of the last bar
    // in the series.
    EXPECT_DOUBLE_EQ(p.block->m_dYMax, 500.0 + kEnd);
}

TEST(SpecialRange, BoxIndicatorTakesThePriceRangeOnlyOnBoxBoundaries)
{
    struct Case {
        const char* what;
        int start;
        double period;
        bool priceRange;
        double max, min;
    };
    // The view runs to the last bar in each row. With boxes of 20, bar 19 is the twentieth bar and
    // falls on a boundary, while bar 18 is the nineteenth and does not. A period of zero or less
    // must end in the ordinary high-low range.
    const Case cases[] = {
        {"boxes of 20 from bar 19", 19, 20.0, true, kBoxCloseOpenMax, kBoxCloseOpenMin},
        {"boxes of 20 from bar 18", 18, 20.0, false, kBoxHighMax, kBoxLowMin},
        {"a period of 0 has no boundaries", 19, 0.0, false, kBox19HighMax, kBox19LowMin},
        {"nor has a negative period", 19, -4.0, false, kBox19HighMax, kBox19LowMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangePane p(10, c.start, kBarCount - 1);
        p.block->m_nCompareBaseType = 2;
        auto* box = new CObjectIndex(OBJECT_KIND_INDICATOR, 0, QStringLiteral("Box지표"));
        box->AddObjElement(QStringLiteral("box"), PST_OHLCV);
        // The box holds the same bars as the price data. Line break prices measure opens and
        // closes, the box measures highs and lows, so the scale's ends tell which of the two was
        // used.
        for (int i = 0; i < kBarCount; ++i)
            box->AddObjLogicBasicData(0, Bar(i));
        tagFuctionParam param;
        param.dValue = c.period;
        box->SetLogicFuncParam(0, param);
        box->SetLogicVarCount(1);
        p.block->AddChartObject(box);
        p.block->CalcVisibleMaxMin();
        EXPECT_DOUBLE_EQ(p.block->m_dYMax, c.max);
        EXPECT_DOUBLE_EQ(p.block->m_dYMin, c.min);
        // When the price range is taken, the box is not measured at all and keeps the unset
        // maximum. Otherwise its own highs set the scale's maximum.
        EXPECT_EQ(box->GetObjMaxValue(), c.priceRange ? CHART_UNSET_MAXIMUM : c.max);
    }
}

TEST(SpecialRange, IndicatorLinesOnThePriceScaleEndWhereTheyAreDrawn)
{
    struct Case {
        const char* what;
        const char* name;
        int drawn;         // the one element shown
        int shift;         // bars its series is drawn ahead
        int lastParameter; // -1: no parameter
        int special;
        const char* elementName;
        double max, min;
    };
    // All five elements carry the same line, so a different result comes from the name, element
    // number, shift, parameter or special setting. The two Cloud rows differ in the special
    // setting alone, 2 against 0, and just the first of them loses its last bars.
    const Case cases[] = {
        {"a line in view", "MA", 0, 0, -1, 0, "e0", kLineMax, kLineMin},
        {"a leading line reaches its shift ahead", "일목균형지표", 1, kShift, kShift, 0, "e1", kLeadMax, kLeadMin},
        {"the lagging line stops its last parameter short", "일목균형지표", 4, 0, kShift, 0, "e4", kLagMax, kLagMin},
        {"so does element 4 of a special indicator", "Cloud", 4, 0, kShift, 2, "e4", kLagMax, kLagMin},
        {"element 4 of an ordinary one does not", "Cloud", 4, 0, kShift, 0, "e4", kLineMax, kLineMin},
        {"the SAR's position never counts", "PSar", 2, 0, -1, 0, "Position", CHART_UNSET_MAXIMUM, DBL_MAX},
        {"another SAR series does", "PSar", 2, 0, -1, 0, "SAR", kLineMax, kLineMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangePane p(14);
        CObjectIndex* line =
            p.Object(OBJECT_KIND_INDICATOR, 0, QString::fromUtf8(c.name), {Line(), Line(), Line(), Line(), Line()}, c.drawn);
        line->GetObjElement(c.drawn)->SetElmLogicName(QString::fromUtf8(c.elementName));
        line->GetObjElement(c.drawn)->GetElementPacket()->SetShiftXSize(c.shift);
        line->SetSPIndicaObject(c.special);
        // A value of -1 leaves the object without a parameter, while 0 would count as a real one.
        if (c.lastParameter >= 0) {
            tagFuctionParam param;
            param.dValue = c.lastParameter;
            line->SetLogicFuncParam(0, param);
            line->SetLogicVarCount(1);
        }
        p.block->CalcVisibleMaxMin();
        // The object's own extremes are compared, not the price scale, because the price object
        // shares that scale and would blur the result. For the SAR's position both must still be
        // the unset pair.
        EXPECT_EQ(line->GetObjMaxValue(), c.max);
        EXPECT_EQ(line->GetObjMinValue(), c.min);
    }
}

TEST(SpecialRange, SameNamedIndicatorsShareTheirScale)
{
    struct Case {
        const char* secondName;
        double max, min;
    };
    // In view (bars 0..9) the first indicator spans 10..19, the second 5..32.
    const Case cases[] = {
        {"A", 32.0, 5.0},
        {"B", 19.0, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondName);
        RangePane p(14, 0, 9);
        p.DropPriceObject();
        p.Object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("A"), {Values(10.0, 1.0)});
        p.Object(OBJECT_KIND_INDICATOR, 2, QString::fromUtf8(c.secondName), {Values(5.0, 3.0)});
        p.block->CalcVisibleMaxMin();
        EXPECT_DOUBLE_EQ(p.block->m_dCalcMax, c.max);
        EXPECT_DOUBLE_EQ(p.block->m_dCalcMin, c.min);
        EXPECT_DOUBLE_EQ(p.block->m_dBlockMax, c.max);
        // With different names even the block range stays at the first indicator's 10..19; the
        // second's 5..32 does not widen it.
        EXPECT_DOUBLE_EQ(p.block->m_dBlockMin, c.min);
    }
}

TEST(SpecialRange, OwnScaleSpansAllBarsInModeOneOutsideFullSizeView)
{
    struct Case {
        const char* what;
        int mode;
        int fullSize;
        double max, min;
    };
    // The indicator's values are 10, 11, ... over 40 bars; bars 10..29 are in view.
    const Case cases[] = {
        {"automatic: the bars in view", 0, 0, 10.0 + kEnd, 10.0 + kStart},
        {"mode 1: every bar", 1, 0, 10.0 + kBarCount - 1, 10.0},
        {"mode 1 in full-size view: the bars in view", 1, 1, 10.0 + kEnd, 10.0 + kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RangePane p(14);
        p.DropPriceObject();
        p.pane.SetFullSizeStatus(c.fullSize);
        p.block->m_nYScaleMode = c.mode;
        CObjectIndex* line = p.Object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("A"), {Values(10.0, 1.0)});
        p.block->CalcVisibleMaxMin();
        EXPECT_DOUBLE_EQ(p.block->m_dCalcMax, c.max);
        EXPECT_DOUBLE_EQ(p.block->m_dCalcMin, c.min);
        // The object's own extremes are always those in view.
        EXPECT_DOUBLE_EQ(line->GetObjMaxValue(), 10.0 + kEnd);
    }
}

TEST(SpecialRange, OpenInterestAndTradingValueReadThePanesStores)
{
    struct Case {
        const char* name;
        double max, min;
    };
    const Case cases[] = {
        {"미결제약정", 2000.0 + kEnd, 2000.0 + kStart},
        {"거래대금", 1000.0 + kEnd, 1000.0 + kStart},
        {"Other", 7.0 + kEnd, 7.0 + kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RangePane p(14);
        // Store 1 holds 1000, 1001, ... and store 2 holds 2000, 2001, ..., while the object's own
        // series starts at 7. The size of the result therefore names its source: 2010..2029 can
        // come from store 2 alone.
        for (int store : {1, 2}) {
            CPacketMemory* packet = p.pane.CreatePacketType(store, PST_CLOSE);
            for (double v : Values(store * 1000.0, 1.0))
                packet->Add(PDT_CLOSE, v, 1);
        }
        CObjectIndex* object = p.Object(OBJECT_KIND_INDICATOR, 3, QString::fromUtf8(c.name), {Values(7.0, 1.0)});
        p.block->CalcVisibleMaxMin();
        EXPECT_DOUBLE_EQ(object->GetObjMaxValue(), c.max);
        EXPECT_DOUBLE_EQ(object->GetObjMinValue(), c.min);
        EXPECT_DOUBLE_EQ(p.block->m_dCalcMax, c.max);
    }
}

TEST(SpecialRange, CycleItemMeasuresFromItsFirstBarWhenTheBaseLiesOutside)
{
    RangePane p(17);
    p.block->m_nCompareBaseType = 0;
    p.block->m_nCompareBasePos = 2; // keeps the stored base bar
    // Bar 100 lies beyond the 40 bars, so the stored base cannot be read and the item's own first
    // bar takes its place.
    p.block->m_nCompareBaseIdx = 100;
    CObjectIndex* item = p.Object(OBJECT_KIND_CYCLE, 5, QStringLiteral("item"), {Values(50.0, 1.0)});
    p.block->CalcVisibleMaxMin();
    EXPECT_DOUBLE_EQ(item->GetBaseRatioValue(), 50.0);
    // The base is bar 0 of the series (50), not the first bar in view (60). Bar 29 holds 79, so
    // the maximum is 29 / 50 = 58 %, and bar 10 holds 60, so the minimum is 20 %.
    EXPECT_DOUBLE_EQ(p.block->m_dIndMax, (50.0 + kEnd - 50.0) / 50.0 * 100.0);
    EXPECT_DOUBLE_EQ(p.block->m_dIndMin, (50.0 + kStart - 50.0) / 50.0 * 100.0);
}

TEST(SpecialRange, SameNamedObjectsOfAScaleMergeTheirExtremes)
{
    RangePane p(14);
    auto add = [&p](int yScale, const char* name, double max, double min) {
        CObjectIndex* object = p.Object(OBJECT_KIND_INDICATOR, yScale, QString::fromUtf8(name), {});
        object->SetObjMaxValue(max);
        object->SetObjMinValue(min);
        return object;
    };
    CObjectIndex* a = add(4, "A", 10.0, 5.0);
    add(4, "A", 12.0, 6.0);
    add(4, "B", 99.0, -99.0);
    add(2, "A", 50.0, -50.0);
    add(4, "A", CHART_UNSET_MAXIMUM, DBL_MAX); // unmeasured: widens nothing
    // The two variables go in with the object's own extremes and come out widened. From 10 and 5,
    // the second A on scale 4 raises the maximum to 12, and its 6 leaves the minimum alone. B is
    // skipped by name, and the A on scale 2 by scale.
    double max = a->GetObjMaxValue(), min = a->GetObjMinValue();
    EXPECT_EQ(p.block->GetMergyObjMaxMin(a, max, min, 4), 1);
    EXPECT_DOUBLE_EQ(max, 12.0);
    EXPECT_DOUBLE_EQ(min, 5.0);
    // Position 3 is B: the price object is at 0 and the two A's before it at 1 and 2. No other
    // object shares its name on scale 4, so the call returns 0.
    CObjectIndex* b = p.block->m_arrObject.at(3);
    max = 99.0, min = -99.0;
    EXPECT_EQ(p.block->GetMergyObjMaxMin(b, max, min, 4), 0);
}

TEST(SpecialRange, BlockCountsAndScaleRange)
{
    RangePane p(14);
    p.Object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("A"), {});
    p.Object(OBJECT_KIND_INDICATOR, 3, QStringLiteral("B"), {});
    struct Count {
        int kind;
        int yScale;
        int expected;
    };
    // Kind -1 counts everything and ignores the scale too, as {-1, 3} gives 3 and not 1. With a
    // real kind, scale -1 means any scale, and another value narrows the count: {2, 3} finds B
    // alone.
    for (const Count& c : {Count{-1, 3, 3}, Count{-1, -1, 3}, Count{2, -1, 2}, Count{2, 3, 1}, Count{1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kind << ", " << c.yScale);
        EXPECT_EQ(p.block->GetKindObjCount(c.kind, ENObjectYScaleType(c.yScale)), c.expected);
    }

    // A price scale never measured reads the closes of all price data, not the bars in view.
    EXPECT_DOUBLE_EQ(p.block->GetYMaxValue(), kWholeCloseMax);
    EXPECT_DOUBLE_EQ(p.block->GetYMinValue(), kWholeCloseMin);
    // Once the scale holds a range, that range is returned as it stands and the price data is no
    // longer consulted.
    p.block->m_dYMax = 150.0;
    p.block->m_dYMin = 50.0;
    EXPECT_DOUBLE_EQ(p.block->GetYMaxValue(), 150.0);
    EXPECT_DOUBLE_EQ(p.block->GetYMinValue(), 50.0);

    // An indicator on its own scale first: no range.
    p.DropPriceObject();
    // The first object in the block decides: now that it is not on the price scale, the 150 and 50
    // set above are not returned.
    EXPECT_EQ(p.block->GetYMaxValue(), CHART_UNSET_MAXIMUM);
    EXPECT_EQ(p.block->GetYMinValue(), DBL_MAX);
    // Two more removals at the front empty the block, which must give the same unset pair as a
    // block without a price scale.
    p.block->DeleteChartObj(0, 1);
    p.block->DeleteChartObj(0, 1);
    EXPECT_EQ(p.block->GetYMaxValue(), CHART_UNSET_MAXIMUM);
    EXPECT_EQ(p.block->GetYMinValue(), DBL_MAX);
}

TEST(SpecialRange, ChartRectReachesTheAxesItsModeShows)
{
    struct Case {
        int mode;
        int leftAuto;
        int left, right;
    };
    // The block spans 40..300, and an axis shown adds its 30 pixels on its side. Mode 0 takes both
    // sides, 1 the left, 2 the right. Mode 3 takes the right and adds the left when the automatic
    // left layer is on.
    const Case cases[] = {
        {0, 0, 10, 330}, {1, 0, 10, 300}, {2, 0, 40, 330}, {3, 0, 40, 330}, {3, 1, 10, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", automatic left " << c.leftAuto);
        RangePane p(14);
        // CreateYLayer comes first because the layer rectangles set below are reached through the
        // block's layer pointers.
        p.block->CreateYLayer(c.mode);
        p.pane.SetYLayerLeft_Auto(c.leftAuto);
        p.block->m_rcBlock = CRect(40, 20, 300, 220);
        p.block->m_pLeftYLayer->m_rcLayer = CRect(10, 20, 40, 220);
        p.block->m_pRightYLayer->m_rcLayer = CRect(300, 20, 330, 220);
        const CRect rect = p.block->GetChartRect();
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.right, c.right);
        EXPECT_EQ(rect.top, 20);
        EXPECT_EQ(rect.bottom, 220);
    }
}

TEST(SpecialRange, ForcedDecimalsGiveTheirStep)
{
    RangePane p(14);
    struct Case {
        int decimals;
        double step;
    };
    // Positive decimals n give 10 to the power -n, while 0 and the negative value both give 1. The
    // comparison is exact, so the step must be the same double as the literal, not one that
    // carries rounding from repeated division.
    for (const Case& c : {Case{3, 0.001}, Case{1, 0.1}, Case{0, 1.0}, Case{-1, 1.0}}) {
        SCOPED_TRACE(c.decimals);
        p.block->m_nFloatPoint = c.decimals;
        EXPECT_EQ(p.block->GetForcedFloatingValue(), c.step);
    }
}
