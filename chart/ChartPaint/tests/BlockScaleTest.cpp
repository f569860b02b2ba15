// The Y scale of a chart-object block: the stored scales and their sentinels, the range
// each object is drawn against by scale mode, the axis range, the widening by shared scales
// and base lines, and the small geometry of the value area.
#include "BlockRangeFixture.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

namespace {

// These tests follow a block's Y scale from its stored ends to the range an object or the value
// axis is drawn against. Objects are added to a fixture pane and the stored price, volume,
// indicator and left-axis ends are filled by hand or measured; then the block is asked which pair
// applies. The answer depends on shared state: scale mode, first object's scale, selection,
// compare base and pane switches. Unset ends are sentinels that must survive unchanged, so those
// checks compare bit patterns. The remaining tests cover freezing a range, pixel sizes and the
// rectangles of the block and its axes.
TEST(BlockScale, UnsetEndsAreTheExactSentinels)
{
    EXPECT_EQ(Bits(CHART_NO_MAXIMUM), Bits(kUnsetMaximum));
    EXPECT_EQ(Bits(CHART_EMPTY_VALUE), Bits(DBL_MAX));
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    for (double max : {block.m_dUserYMax, block.m_dPriceYMax, block.m_dVolYMax, block.m_dEtcYMax, block.m_dLeftYMax,
                       block.m_dAxisYMax, block.m_dPriceVolMax})
        EXPECT_EQ(Bits(max), Bits(kUnsetMaximum));
    for (double min : {block.m_dUserYMin, block.m_dPriceYMin, block.m_dVolYMin, block.m_dEtcYMin, block.m_dLeftYMin,
                       block.m_dAxisYMin, block.m_dPriceVolMin})
        EXPECT_EQ(Bits(min), Bits(DBL_MAX));
    EXPECT_EQ(Bits(block.m_dFillRatio), Bits(0.8999999761581421));

    // An empty block answers the unset pair everywhere.
    EXPECT_EQ(Bits(block.GetYMaxValue()), Bits(kUnsetMaximum));
    EXPECT_EQ(Bits(block.GetYMinValue()), Bits(DBL_MAX));
    EXPECT_EQ(Bits(block.Get1StepYValue()), Bits(0.0));
    // The starting values 1 and 2 show that both outputs are overwritten, not merely left alone.
    double max = 1.0, min = 2.0;
    EXPECT_EQ(Bits(block.GetYLayerMaxMin(max, min)), Bits(DBL_MAX));
    EXPECT_EQ(Bits(max), Bits(kUnsetMaximum));
    EXPECT_EQ(Bits(min), Bits(DBL_MAX));
    block.SetYMaxValue(5.0);
    EXPECT_EQ(Bits(block.m_dUserYMax), Bits(kUnsetMaximum)) << "an empty block stores nothing";
    block.CalcYValuePerPixel();
    EXPECT_EQ(Bits(block.m_dUnitPixelValue), Bits(DBL_MAX));
}

// The first object's scale decides which stored pair the getters read and which pair a set value
// reaches. The price, volume and compare cases turn an end holding the opposite sentinel into the
// proper unset value, while the logic scale hands back what is stored. Setting an end also fills
// the user pair in each of these cases, even where no other scale takes it.
TEST(BlockScale, TheEndsFollowTheFirstObjectsScale)
{
    struct Case {
        const char* name;
        int scale;
        int priceKind;
        double storedMax, storedMin;
        double readMax, readMin;
        // Where a set value lands beside the current scale: 0 price, 1 volume, 4 indicator, -1 nowhere.
        int stores;
    };
    const Case cases[] = {
        {"price scale", 0, 0, 120.0, 80.0, 120.0, 80.0, 0},
        {"price scale holding the other side's sentinel", 0, 0, DBL_MAX, kUnsetMaximum, kUnsetMaximum, DBL_MAX, 0},
        {"volume scale", 1, 0, 5000.0, 0.0, 5000.0, 0.0, 1},
        {"volume scale holding sentinels", 1, 0, DBL_MAX, kUnsetMaximum, kUnsetMaximum, DBL_MAX, 1},
        {"a compare chart's price scale stays apart", 0, 3, 120.0, 80.0, 120.0, 80.0, -1},
        {"compare scale reads and writes the indicator scale", 4, 0, 70.0, 30.0, 70.0, 30.0, 4},
        {"logic scale reads the indicator scale as stored", 2, 0, DBL_MAX, kUnsetMaximum, DBL_MAX, kUnsetMaximum, -1},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        CDrawBlock& block = f.Block(0);
        f.Add(0, c.scale == 0 ? OBJECT_KIND_PRICE : OBJECT_KIND_INDICATOR, c.scale, QStringLiteral("첫째"));
        block.ChangePriceKindType(c.priceKind);
        // Scales 2 and 4 share the indicator pair, so these pointers pick one of three storage
        // places.
        double* max = c.scale == 0 ? &block.m_dPriceYMax : c.scale == 1 ? &block.m_dVolYMax : &block.m_dEtcYMax;
        double* min = c.scale == 0 ? &block.m_dPriceYMin : c.scale == 1 ? &block.m_dVolYMin : &block.m_dEtcYMin;
        *max = c.storedMax;
        *min = c.storedMin;
        EXPECT_EQ(Bits(block.GetYMaxValue()), Bits(c.readMax)) << c.name;
        EXPECT_EQ(Bits(block.GetYMinValue()), Bits(c.readMin)) << c.name;

        block.SetYMaxValue(100.0);
        block.SetYMinValue(10.0);
        EXPECT_EQ(block.m_dUserYMax, 100.0) << c.name;
        EXPECT_EQ(block.m_dUserYMin, 10.0) << c.name;
        // The stored numbers differ from the 100 and 10 being set, so equality here means the
        // setter wrote to that scale. A compare chart matches none of them: its own price range
        // must not be overwritten.
        EXPECT_EQ(block.m_dPriceYMax == 100.0, c.stores == 0) << c.name;
        EXPECT_EQ(block.m_dVolYMin == 10.0, c.stores == 1) << c.name;
        EXPECT_EQ(block.m_dEtcYMax == 100.0, c.stores == 4) << c.name;
    }
}

// In mode 0 the object decides its range; in modes 2 and 3 the scale of the block's first object
// decides for whichever object is asked about. The return value is the percent flag.
TEST(BlockScale, ModesAndKindsPickTheRangeOfAnObject)
{
    RangeFixture f;
    CDrawBlock& block = f.Block(0);
    CObjectIndex* price = f.AddPrice();
    CObjectIndex* volume = f.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    CObjectIndex* logic = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    CObjectIndex* signal = f.Add(0, OBJECT_KIND_SIGNAL, 2, QStringLiteral("신호"));
    logic->SetObjMaxValue(70.0);
    logic->SetObjMinValue(30.0);
    // Each pair has its own numbers, so the returned ends tell which storage was read.
    block.m_dPriceYMax = 130.0;
    block.m_dPriceYMin = 90.0;
    block.m_dVolYMax = 1500.0;
    block.m_dVolYMin = 0.0;
    block.m_dEtcYMax = 60.0;
    block.m_dEtcYMin = 40.0;
    block.m_dLeftYMax = 12.0;
    block.m_dLeftYMin = -4.0;
    struct Case {
        const char* name;
        int mode;
        int firstScale;
        const CObjectIndex* object;
        double max, min;
        int percent;
    };
    const Case cases[] = {
        {"price object on the price scale", 0, 0, price, 130.0, 90.0, 0},
        {"volume object on the volume scale", 0, 0, volume, 1500.0, 0.0, 0},
        {"indicator on its own range", 0, 0, logic, 70.0, 30.0, 0},
        {"a signal takes the price scale", 0, 0, signal, 130.0, 90.0, 0},
        {"user mode, price first", 2, 0, logic, 130.0, 90.0, 0},
        {"dragged mode, volume first", 3, 1, price, 1500.0, 0.0, 0},
        {"user mode, compare scale first", 2, 4, price, 60.0, 40.0, 0},
        {"user mode, logic scale first: the caller's range", 2, 2, price, -7.0, -8.0, 0},
    };
    for (const Case& c : cases) {
        block.m_nYScaleMode = c.mode;
        block.m_nFirstYScale = c.firstScale;
        // Values that no stored pair holds: with the logic scale first, they must come back
        // untouched.
        double max = -7.0, min = -8.0;
        EXPECT_EQ(block.GetObjYScaleMaxMin(c.object, max, min), c.percent) << c.name;
        EXPECT_EQ(max, c.max) << c.name;
        EXPECT_EQ(min, c.min) << c.name;
    }

    // A ratio-scale pane draws the price block in percent of the compare base.
    block.m_nYScaleMode = 0;
    // The ratio scale needs a usable base as well: with base 100 the left pair 12 and -4 is
    // returned with flag 1, and with base 0 the price pair returns with flag 0.
    f.pane.SetRatioScaleType(1);
    block.m_dCompareBaseValue = 100.0;
    double max = 0, min = 0;
    EXPECT_EQ(block.GetObjYScaleMaxMin(price, max, min), 1);
    EXPECT_EQ(max, 12.0);
    EXPECT_EQ(min, -4.0);
    // Without a usable base the price scale holds.
    block.m_dCompareBaseValue = 0.0;
    EXPECT_EQ(block.GetObjYScaleMaxMin(price, max, min), 0);
    EXPECT_EQ(max, 130.0);
}

// An indicator's range starts from the bars in view and can then grow, either by a series that
// shares its scale or by its base lines. The closes rise evenly from 20 to 80 over 20 bars, so the
// view's ends differ from the whole range's and the tests can tell which one was used.
TEST(BlockScale, SharedScalesAndBaseLinesWidenAnIndicator)
{
    RangeFixture f(20);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* macd = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    std::vector<double> closes;
    for (int i = 0; i < 20; ++i)
        closes.push_back(20.0 + 60.0 * i / 19.0); // 20 .. 80 over all data
    RangeFixture::AddSeries(macd, closes);
    CObjectIndex* linked = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("Signal"));
    // The link is made by name: this object joins the scale of the object called MACD.
    linked->SetMergyYScaleName(QStringLiteral("MACD"));
    RangeFixture::AddSeries(linked, std::vector<double>(20, 95.0));
    // The view has to be set before measuring, since the measured ends come from bars 5 to 9.
    f.View(5, 9);
    block.CalcBlockMaxMin();
    // The view's closes 35.8 .. 48.4 widened by the linked series' cached 95.
    double max = macd->GetObjMaxValue(), min = macd->GetObjMinValue();
    EXPECT_NEAR(min, 20.0 + 60.0 * 5 / 19.0, 1e-12);
    // The ends passed in are widened in place: the maximum rises from about 48.4 to 95.
    block.GetMergyYScaleMaxMin(macd, max, min);
    EXPECT_EQ(max, 95.0);

    struct Case {
        const char* name;
        int calc;
        double value;
        int visibleRangeOn;
        int switchOn;
        int changed;
        double max, min;
    };
    // A percent line is placed on the whole 20..80 range: 50 percent is 20 + 0.5 * 60 = 50, just
    // above the view's 48.4, so it lifts the maximum. A value line at 10 is below the view's 35.8
    // and lowers the minimum instead.
    const double lowInView = 20.0 + 60.0 * 5 / 19.0;
    const double highInView = 20.0 + 60.0 * 9 / 19.0;
    const Case cases[] = {
        {"a value line", 1, 10.0, 0, 1, 1, highInView, 10.0},
        {"half of the whole range", 2, 50.0, 0, 1, 1, 50.0, lowInView},
        {"0 percent is skipped", 2, 0.0, 0, 1, 0, highInView, lowInView},
        {"100 percent is skipped", 2, 100.0, 0, 1, 0, highInView, lowInView},
        {"percent lines wait for the visible-range switch", 2, 50.0, 1, 1, 0, highInView, lowInView},
        {"the switch off", 1, 10.0, 0, 0, 0, highInView, lowInView},
        {"another kind", 3, 10.0, 0, 1, 0, highInView, lowInView},
    };
    for (const Case& c : cases) {
        tagBaseParam line;
        line.nCalc = c.calc;
        line.dValue = c.value;
        macd->SetLogicBaseParam(0, line);
        macd->SetLogicBaseCount(1);
        f.pane.SetFullSizeStatus(c.visibleRangeOn);
        f.pane.SetIndicaBaseScale(c.switchOn);
        // The call changes its arguments, so each case starts again from the view's ends.
        double lineMax = highInView, lineMin = lowInView;
        EXPECT_EQ(block.GetBaseLineMaxMin(macd, lineMax, lineMin), c.changed) << c.name;
        EXPECT_NEAR(lineMax, c.max, 1e-12) << c.name;
        EXPECT_NEAR(lineMin, c.min, 1e-12) << c.name;
    }
    double unsetMax = CHART_NO_MAXIMUM, unsetMin = 3.0;
    EXPECT_EQ(block.GetBaseLineMaxMin(macd, unsetMax, unsetMin), 0) << "an unset side";
}

// Entering mode 2 copies the ends now in force, 130 and 90, into the user pair, so later measuring
// has a fixed range to respect.
TEST(BlockScale, ModeTwoFreezesAndRatiosKeepTheirUnsetSide)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    block.m_dPriceYMax = 130.0;
    block.m_dPriceYMin = 90.0;
    block.SetYScaleMode(2);
    EXPECT_EQ(block.m_nYScaleMode, 2);
    EXPECT_EQ(block.m_dUserYMax, 130.0);
    EXPECT_EQ(block.m_dUserYMin, 90.0);

    block.m_dStartRatio = 0.25;
    block.m_dEndRatio = 0.75;
    // DBL_MAX means "leave this side", which lets a caller move one edge of the block without
    // knowing the other.
    block.SetBlockRatio(DBL_MAX, 0.5);
    EXPECT_EQ(block.m_dStartRatio, 0.25);
    EXPECT_EQ(block.m_dEndRatio, 0.5);
    block.SetBlockRatio(0.1, DBL_MAX);
    EXPECT_EQ(block.m_dStartRatio, 0.1);
    EXPECT_EQ(block.m_dEndRatio, 0.5);

    EXPECT_EQ(block.GetObjYScaleMax(0), 130.0);
    EXPECT_EQ(block.GetObjYScaleMin(0), 90.0);
    // An index past the list or below zero answers the unset pair, not the range of a neighbouring
    // object.
    EXPECT_EQ(Bits(block.GetObjYScaleMax(1)), Bits(kUnsetMaximum));
    EXPECT_EQ(Bits(block.GetObjYScaleMin(-1)), Bits(DBL_MAX));
}

TEST(BlockScale, PixelsOfTheValueArea)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    block.m_bHasPrice = 1;
    block.m_rcBlock = CRect(0, 0, 600, 300);
    block.m_nTitleHeight = 20;
    block.m_dPriceYMax = 180.0;
    block.m_dPriceYMin = 40.0;
    // The title takes 20 of the 300 pixels, so 140 units over 280 pixels give 0.5 per pixel.
    block.CalcYValuePerPixel();
    EXPECT_EQ(block.m_dUnitPixelValue, 140.0 / 280);
    // The step also divides by the fill ratio, a single-precision 0.9 widened to double; a plain
    // 0.9 would miss this exact comparison.
    EXPECT_EQ(block.Get1StepYValue(), 140.0 / (280 * static_cast<double>(0.9f)));
    // Equal ends give a step of 0.
    block.m_dPriceYMin = 180.0;
    EXPECT_EQ(Bits(block.Get1StepYValue()), Bits(0.0)) << "a flat range";

    // The axes are created before the margins are set, because the calls below place them too.
    block.CreateYLayer(0);
    // The first argument picks the rectangle: 2 the block itself, 0 the left axis, 1 the right
    // axis.
    block.SetBlockMargins(2, 60, 0, 540, 300);
    block.SetBlockMargins(0, 0, 0, 60, 300);
    block.SetBlockMargins(1, 540, -1, 600, -1);
    EXPECT_EQ(block.m_rcBlock.left, 60);
    EXPECT_EQ(block.m_rcBlock.right, 540);
    EXPECT_EQ(block.m_pRightYLayer->m_rcLayer.right, 600);
    EXPECT_EQ(block.m_pRightYLayer->m_rcLayer.bottom, 300) << "a negative side is kept";
    // An unknown selector changes nothing; the block's left edge stays at 60.
    block.SetBlockMargins(7, 1, 1, 1, 1);
    EXPECT_EQ(block.m_rcBlock.left, 60);
    struct Case {
        int mode;
        int leftAuto;
        int left, right;
    };
    // The chart rectangle is the block plus the axis strips its mode shows. Mode 0 adds both,
    // giving 0..600; mode 1 adds the left one, 0..540; mode 2 adds the right one, 60..600. Mode 3
    // adds the right one too, and the left one when the pane's automatic left axis is on.
    for (const Case& c : {Case{0, 0, 0, 600}, Case{1, 0, 0, 540}, Case{2, 0, 60, 600}, Case{3, 0, 60, 600},
                          Case{3, 1, 0, 600}}) {
        block.m_nYLayerExist = c.mode;
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        CRect rect;
        block.GetChartRect(rect);
        EXPECT_EQ(rect.left, c.left) << c.mode << c.leftAuto;
        EXPECT_EQ(rect.right, c.right) << c.mode << c.leftAuto;
    }
}

// The axis range is both returned through the arguments and stored in the block's axis pair. The
// return value is the base the axis is built around, or DBL_MAX when there is none.
TEST(BlockScale, TheAxisShowsTheSelectedOrLastObject)
{
    RangeFixture f;
    CDrawBlock& block = f.Block(0);
    f.AddPrice();
    f.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    block.m_dPriceYMax = 130.0;
    block.m_dPriceYMin = 90.0;
    block.m_dVolYMax = 1500.0;
    block.m_dVolYMin = 0.0;
    double max = 0, min = 0;
    EXPECT_EQ(block.GetYLayerMaxMin(max, min), DBL_MAX);
    EXPECT_EQ(max, 1500.0) << "no selection: the last object";
    EXPECT_EQ(block.m_dAxisYMax, 1500.0);
    // A selection overrides the last-object rule, so the compare object added below does not take
    // the axis.
    block.m_nSelObject = 0;
    block.ChangePriceKindType(3);
    block.m_dCompareBaseValue = 101.5;
    f.Add(0, OBJECT_KIND_COMPARE, 5, QStringLiteral("비교"));
    EXPECT_EQ(block.GetYLayerMaxMin(max, min), 101.5) << "a compare chart's price axis is around its base";
    EXPECT_EQ(min, 90.0);
    // A selection past the list must also clear the stored axis pair, or the previous object's
    // range would stay on the axis.
    block.m_nSelObject = 9;
    EXPECT_EQ(block.GetYLayerMaxMin(max, min), DBL_MAX);
    EXPECT_EQ(Bits(max), Bits(kUnsetMaximum));
    EXPECT_EQ(Bits(block.m_dAxisYMin), Bits(DBL_MAX));
}

TEST(BlockScale, AMarkOrAHiddenIndicatorHandsTheAxisOn)
{
    RangeFixture f;
    CDrawBlock& block = f.Block(0);
    // Each indicator gets its own range and a single line, whose style alone decides whether the
    // indicator counts as hidden.
    auto indicator = [&](const char* name, double max, double min, int style) {
        CObjectIndex* object = f.Add(0, OBJECT_KIND_INDICATOR, 4, QString::fromUtf8(name));
        object->AddObjElement(QString::fromUtf8(name), PST_CLOSE)->SetLineStyle(style);
        object->SetObjMaxValue(max);
        object->SetObjMinValue(min);
        return object;
    };
    indicator("RSI", 80.0, 20.0, 0);
    CObjectIndex* hidden = indicator("CCI", 150.0, -150.0, LINE_STYLE_HIDDEN);
    CObjectIndex* signal = f.Add(0, OBJECT_KIND_SIGNAL, 4, QStringLiteral("신호"));
    signal->SetObjMaxValue(1.0);
    signal->SetObjMinValue(0.0);
    double max = 0, min = 0;

    // The last object is a signal mark: the axis shows the last object owning a scale.
    block.GetYLayerMaxMin(max, min);
    EXPECT_EQ(max, 150.0);
    EXPECT_EQ(min, -150.0);
    // Index 2 is the signal, which owns no scale to show, so the axis stays with the indicator
    // before it.
    block.m_nSelObject = 2;
    block.GetYLayerMaxMin(max, min);
    EXPECT_EQ(max, 150.0) << "a selected mark as well";

    // On a multi-frame pane an indicator whose lines are all hidden hands the axis to the
    // last visible one; a selected indicator keeps it, and other frames do not look.
    block.m_nSelObject = -1;
    // The signal leaves the list before it is deleted, so the block keeps no pointer to freed
    // memory and the hidden indicator becomes the last object.
    block.m_arrObject.removeOne(signal);
    delete signal;
    ASSERT_EQ(block.m_arrObject.last(), hidden);
    for (const int frame : {7, 8, 0}) {
        f.pane.SetChartFrameType(frame);
        block.GetYLayerMaxMin(max, min);
        // Frames 7 and 8 pass over the hidden CCI and show the RSI's 80 and 20; frame 0 keeps the
        // CCI's 150 and -150.
        EXPECT_EQ(max, frame == 0 ? 150.0 : 80.0) << frame;
        EXPECT_EQ(min, frame == 0 ? -150.0 : 20.0) << frame;
    }
    f.pane.SetChartFrameType(7);
    // Index 1 is the hidden CCI: selecting it keeps its range on the axis even in frame 7.
    block.m_nSelObject = 1;
    block.GetYLayerMaxMin(max, min);
    EXPECT_EQ(max, 150.0);
}

} // namespace
