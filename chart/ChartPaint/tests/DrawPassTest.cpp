// What a block's drawing pass draws, in which order, clipped or not: the objects in their
// layers, the axes, the title row, the caption buttons and the pane's base lines.
#include "DrawPassSupport.h"

#include <limits>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The pass itself reports these dispatch steps; a direct call of DrawFMPrice leaves none.
// Filtering by them therefore checks the layering even where the dispatch finds no usable range
// and draws nothing.
const QStringList OBJECT_RENDERERS{"DrawFMPrice", "DrawFMVolume", "DrawFMCompare", "DrawFMIndica"};

// A price block with a compare item, an indicator and the volume, in that list order.
struct FourObjects : PassFixture {
    // The order of these calls fixes the numbers in the expected traces: #0 price, #1 compare, #2
    // indicator, #3 volume. Inserting an object would shift them.
    FourObjects()
    {
        Add(0, OBJECT_KIND_PRICE, 0, "price");
        Add(0, OBJECT_KIND_COMPARE, 0, "compare");
        Add(0, OBJECT_KIND_INDICATOR, 0, "MA");
        Add(0, OBJECT_KIND_VOLUME, 1, "volume");
    }
};

// Without a price on top the pass follows the object list, between the axes and the title row. A
// step ends in " clip" when the DC was clipped as it was reported.
TEST(DrawPassOrder, EveryKindInListOrderWithItsClipAndOrdinal)
{
    PassFixture f;
    // Kinds 8 and 9 appear twice to show the last number of their steps, which counts objects of
    // the same kind: #6 and #8 are optimize 0 and 1, with signal #7 between them. The last three
    // kinds, 7, 5 and 14, become #13 to #15 and must leave no step.
    for (ENObjectKindType kind : {0, 1, 3, 2, 4, 6, 8, 9, 8, 10, 9, 11, 12, 7, 5, 14})
        f.Add(0, kind, kind == 1 ? 1 : 0, QStringLiteral("kind %1").arg(kind));
    // A region or fill without elements is left out of the pass, so #11 and #12 need one to appear
    // in the trace.
    f.Block(0).m_arrObject.at(11)->AddObjEmptyElement()->SetSubInfo1(1); // a region of lines
    f.Block(0).m_arrObject.at(12)->AddObjEmptyElement();
    // The selection is an index into the object list and reaches the renderer as its second
    // number: #3 is traced as "DrawFMIndica(#3,1)", its neighbours with 0.
    f.Block(0).m_nSelObject = 3;

    const QStringList expected{
        "DrawYLayer(left,0)",
        "DrawYLayer(right,0)",
        "DrawFMPrice(#0,0)",
        "DrawCandleChart(#0,0)",
        "DrawBaseLines()",
        "DrawHighLowRatio(#0)",
        "DrawFMVolume(#1,0) clip",
        "DrawVolumeBarChart(#1,0) clip",
        "DrawFMCompare(#2,0)",
        "DrawFMIndica(#3,1)",
        "DrawFMIndica(#4,0)",
        "DrawFMIndica(#5,0) clip",
        "DrawFMOptimize(#6,0,0) clip",
        "DrawFMSignal(#7,0,0) clip",
        "DrawFMOptimize(#8,0,1) clip",
        "DrawFMPattern(#9,0,0) clip",
        "DrawFMSignal(#10,0,1) clip",
        "DrawFMRegion(#11,0) clip",
        "DrawFMFill(#12,0) clip",
        "DrawBlockTitle(9)",
        "DrawBlockBtnScale()",
    };
    EXPECT_EQ(f.Pass(), expected);
    EXPECT_FALSE(f.Block(0).m_pDC->hasClipping()) << "the pass leaves the DC unclipped";
    EXPECT_EQ(QString::fromUtf16(f.memDC.GetMemDCLogFont().lfFaceName), f.pane.GetBlockFontName());
}

// Moving the price to the top also changes the order and clipping of what lies beneath. On a user
// or dragged scale the list 0, 1, 2, 3 is drawn as 1, 3, 2, 0, with the compare item clipped as
// well. Indicators tied to the price scale move ahead only when the price is on top; otherwise the
// list order stands.
TEST(DrawPassLayering, ThePriceOnTopLiesAboveTheObjectsItCovers)
{
    struct Case {
        const char* name;
        int topMost, scaleMode, priceDepend;
        QStringList expected;
    };
    const Case cases[] = {
        {"price in the list, automatic scale", 0, 0, 0,
         {"DrawFMPrice(#0,0)", "DrawFMCompare(#1,0)", "DrawFMIndica(#2,0)", "DrawFMVolume(#3,0) clip"}},
        {"price on top, automatic scale", 1, 0, 0,
         {"DrawFMCompare(#1,0)", "DrawFMIndica(#2,0)", "DrawFMVolume(#3,0) clip", "DrawFMPrice(#0,0) clip"}},
        {"price on top, user scale: compare and volume clipped first, indicators next", 1, 2, 0,
         {"DrawFMCompare(#1,0) clip", "DrawFMVolume(#3,0) clip", "DrawFMIndica(#2,0)", "DrawFMPrice(#0,0) clip"}},
        {"price on top, dragged scale", 1, 3, 0,
         {"DrawFMCompare(#1,0) clip", "DrawFMVolume(#3,0) clip", "DrawFMIndica(#2,0)", "DrawFMPrice(#0,0) clip"}},
        {"price on top, indicators on the price scale go first, clipped", 1, 0, 1,
         {"DrawFMIndica(#2,0) clip", "DrawFMCompare(#1,0)", "DrawFMVolume(#3,0) clip", "DrawFMPrice(#0,0) clip"}},
        {"price in the list, indicators on the price scale in their place", 0, 0, 1,
         {"DrawFMPrice(#0,0)", "DrawFMCompare(#1,0)", "DrawFMIndica(#2,0)", "DrawFMVolume(#3,0) clip"}},
    };
    for (const Case& c : cases) {
        FourObjects f;
        f.pane.SetPriceTopMost(c.topMost);
        f.pane.SetPriceDependYScale(c.priceDepend);
        f.Block(0).m_nYScaleMode = c.scaleMode;
        EXPECT_EQ(Only(f.Pass(), OBJECT_RENDERERS), c.expected) << c.name;
    }
}

// The limits come just before the price's dispatch and outside its clip, while base lines, candles
// and ratios follow inside it. The volume's clip has to be taken off in between, as the unclipped
// DrawUpperLowerLimit step shows.
TEST(DrawPassLayering, ThePriceOnTopKeepsItsExtrasInsideTheClip)
{
    FourObjects f;
    f.pane.SetPriceTopMost(1);
    f.Block(0).m_bShowUpperLower = 1;
    const QStringList steps = ObjectSteps(f.Pass());
    const QStringList expected{"DrawFMCompare(#1,0)",         "DrawFMIndica(#2,0)",
                               "DrawFMVolume(#3,0) clip",     "DrawVolumeBarChart(#3,0) clip",
                               "DrawUpperLowerLimit()",       "DrawFMPrice(#0,0) clip",
                               "DrawBaseLines() clip",        "DrawCandleChart(#0,0) clip",
                               "DrawHighLowRatio(#0) clip"};
    EXPECT_EQ(steps, expected);

    // The limits flag is still set from above, so it is the frame type that suppresses them here,
    // together with the ratios.
    f.pane.SetChartFrameType(6); // the optimizer's preview: the price alone
    EXPECT_EQ(Only(ObjectSteps(f.Pass()), {"DrawUpperLowerLimit", "DrawHighLowRatio"}), QStringList());
}

// A kept range must change neither which objects are drawn nor their order; it changes only the
// numbers they are drawn against.
TEST(DrawPassModes, KeptRangesDrawEveryObjectWithThePriceInTheList)
{
    struct Case {
        const char* name;
        int scaleMode;
        bool kept;
    };
    for (const Case& c : {Case{"visible bars", 0, false}, Case{"all data", 1, false}, Case{"user range", 2, true},
                          Case{"dragged range", 3, true}}) {
        FourObjects f;
        CDrawBlock& block = f.Block(0);
        block.m_nYScaleMode = c.scaleMode;
        // The same ranges are written in all four modes, so the automatic ones have to replace
        // them: the price maximum goes from 120 to 109, the highest measured close, but stays 120
        // in modes 2 and 3.
        block.m_dPriceYMax = 120;
        block.m_dPriceYMin = 80;
        block.m_dVolYMax = 500;
        block.m_dVolYMin = 0;
        const QStringList steps = f.Pass();
        const QStringList expected{"DrawFMPrice(#0,0)", "DrawFMCompare(#1,0)", "DrawFMIndica(#2,0)",
                                   "DrawFMVolume(#3,0) clip"};
        EXPECT_EQ(Only(steps, OBJECT_RENDERERS), expected) << c.name;
        // The user's range stays (the automatic modes measure the bars, 100 to 109), and the
        // price is drawn against it.
        EXPECT_EQ(block.m_dPriceYMax, c.kept ? 120 : 109) << c.name;
        EXPECT_EQ(block.m_dVolYMin, 0) << c.name;
        EXPECT_TRUE(steps.contains("DrawCandleChart(#0,0)")) << c.name;
    }
}

// Two levels of nothing to draw: without height the pass stops before the axes, whereas a block
// with a proper rectangle but no data, bars or objects still gets its axes, base lines and window
// buttons.
TEST(DrawPassEmpty, AnEmptyRectangleDrawsNothingAndAnEmptyBlockOnlyItsFrame)
{
    {
        FourObjects f;
        // Top and bottom are both 100, so the height is zero although the width is 500.
        f.Block(0).m_rcBlock = CRect(0, 100, 500, 100);
        EXPECT_EQ(f.Pass(), QStringList()) << "empty rectangle";
        // The pane's bar rectangles of the volume-candle layout are still rebuilt.
        f.Block(0).m_bVolumeCandle = 1;
        EXPECT_EQ(f.Pass(), QStringList{"CalcVolumeCandle()"});
    }
    struct Case {
        const char* name;
        void (*empty)(PassFixture&);
    };
    const Case cases[] = {
        {"no data", [](PassFixture& f) { f.pane.SetPacketFullSize(0); }},
        {"no visible bars", [](PassFixture& f) { f.pane.SetPacketViewSize(0); }},
        {"no objects",
         [](PassFixture& f) {
             // qDeleteAll frees the objects but leaves their pointers in the list, so the list has
             // to be cleared before anything walks it again.
             qDeleteAll(f.Block(0).m_arrObject);
             f.Block(0).m_arrObject.clear();
         }},
    };
    for (const Case& c : cases) {
        // Two blocks are needed for the window buttons to appear; a single block has none.
        PassFixture f(2);
        f.Add(0, OBJECT_KIND_PRICE, 0, "price");
        f.Add(0, OBJECT_KIND_VOLUME, 1, "volume");
        // Price on top and frame type 1 together would draw the price late and the base lines
        // early. The trace keeps the base lines and drops the price, so the late price step must
        // be skipped for an empty block too.
        f.pane.SetPriceTopMost(1);
        f.pane.SetChartFrameType(1);
        c.empty(f);
        const QStringList expected{"DrawYLayer(left,0)", "DrawYLayer(right,0)", "DrawBaseHVLines()",
                                   "DrawBlockBtnWindow()"};
        EXPECT_EQ(f.Pass(), expected) << c.name;
    }
}

// The number after the side is 1 where an axis is called for its grid alone and 0 where the axis
// itself is drawn. Mode 1 still calls the right axis first for that grid. A side without an axis
// gets a DrawLayerFrame step only if there is a frame margin; in mode 3 the automatic left axis
// decides between axis and frame.
TEST(DrawPassAxes, TheAxesByTheirPositionMode)
{
    struct Case {
        const char* name;
        int mode, leftAuto, margin;
        QStringList expected;
    };
    const Case cases[] = {
        {"none: the right one's grid, then the frames", -1, 0, 0, {"DrawYLayer(right,1)", "DrawYLayerFrames()"}},
        {"both", 0, 0, 0, {"DrawYLayer(left,0)", "DrawYLayer(right,0)"}},
        {"left: the right one's grid", 1, 0, 0, {"DrawYLayer(right,1)", "DrawYLayer(left,0)"}},
        {"left, with a frame margin", 1, 0, 4,
         {"DrawYLayer(right,1)", "DrawYLayer(left,0)", "DrawLayerFrame(right)"}},
        {"right", 2, 0, 0, {"DrawYLayer(right,0)"}},
        {"right, with a frame margin", 2, 0, 4, {"DrawLayerFrame(left)", "DrawYLayer(right,0)"}},
        {"right and an automatic left that is on", 3, 1, 4, {"DrawYLayer(left,0)", "DrawYLayer(right,0)"}},
        {"right and an automatic left that is off", 3, 0, 4, {"DrawLayerFrame(left)", "DrawYLayer(right,0)"}},
    };
    const QStringList axes{"DrawYLayer", "DrawLayerFrame", "DrawYLayerFrames"};
    for (const Case& c : cases) {
        FourObjects f;
        f.Block(0).m_nYLayerExist = c.mode;
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        f.pane.SetFrameMargin(c.margin);
        EXPECT_EQ(Only(f.Pass(), axes), c.expected) << c.name;
    }
}

// Window buttons need more than one block and work in other frame types, whereas the scale buttons
// are tied to frame type 0. Outside that type the pass draws the pane's base lines, followed by
// the user lines if there are some, beneath a price on top and otherwise above the objects.
TEST(DrawPassButtons, CaptionButtonsAndBaseLinesByFrameAndLayering)
{
    struct Case {
        const char* name;
        int blocks, showButtons, frame, topMost, userLines;
        QStringList expected;
    };
    const Case cases[] = {
        {"one block: the scale buttons only", 1, 1, 0, 0, 0, {"DrawFMPrice(#0,0)", "DrawBlockBtnScale()"}},
        {"two blocks: maximise and close too", 2, 1, 0, 0, 0,
         {"DrawFMPrice(#0,0)", "DrawBlockBtnWindow()", "DrawBlockBtnScale()"}},
        {"no buttons", 2, 0, 0, 0, 0, {"DrawFMPrice(#0,0)"}},
        {"another frame: no scale buttons, base lines above", 2, 1, 1, 0, 1,
         {"DrawFMPrice(#0,0)", "DrawBlockBtnWindow()", "DrawBaseHVLines()", "DrawUserLines()"}},
        {"another frame with the price on top: base lines beneath", 1, 1, 1, 1, 1,
         {"DrawBaseHVLines()", "DrawUserLines()", "DrawFMPrice(#0,0) clip"}},
        {"another frame, no user lines", 1, 0, 2, 0, 0, {"DrawFMPrice(#0,0)", "DrawBaseHVLines()"}},
    };
    const QStringList shown{"DrawFMPrice",       "DrawBlockBtnWindow", "DrawBlockBtnScale",
                            "DrawBaseHVLines",   "DrawUserLines"};
    for (const Case& c : cases) {
        PassFixture f(c.blocks);
        f.Add(0, OBJECT_KIND_PRICE, 0, "price");
        f.pane.SetShowBlockExBtn(c.showButtons);
        f.pane.SetChartFrameType(c.frame);
        f.pane.SetPriceTopMost(c.topMost);
        if (c.userLines)
            f.pane.AddUserSubLine(1, "line", 100.0, 0, 0, 1, 1);
        // The rectangles start out filled, so finding them empty after the pass proves that the
        // pass emptied them. Otherwise a button no longer drawn would keep its old place.
        f.Block(0).m_rcButton0 = CRect(480, 2, 490, 12);
        f.Block(0).m_rcButton1 = CRect(466, 2, 476, 12);
        EXPECT_EQ(Only(f.Pass(), shown), c.expected) << c.name;
        // Emptied by every pass, laid out again by the buttons drawn.
        const bool windowButtons = c.expected.contains(QStringLiteral("DrawBlockBtnWindow()"));
        EXPECT_EQ(f.Block(0).m_rcButton0.IsRectEmpty(), !windowButtons) << c.name;
        EXPECT_EQ(f.Block(0).m_rcButton1.IsRectEmpty(), !windowButtons) << c.name;
    }
}

// The bar is chosen in steps: a tooltip in frame type 5 wins, even over change type 2 (bar 6, not
// 8). Then type 1 takes the current bar and type 2 the last one; types 0 and 3 take the last bar
// while following real time, and type 0 falls back to the current bar when not.
TEST(DrawPassTitle, TheTitleRowShowsTheBarItsSettingsName)
{
    struct Case {
        const char* name;
        int change, real, emptyData, frame, toolTip, expected;
    };
    // Bar 4 is current, the last bar (9) has no close.
    const Case cases[] = {
        {"the last filled bar", 2, 0, 1, 0, -1, 8},
        {"the last bar of the data", 2, 0, 0, 0, -1, 9},
        {"the current bar", 1, 1, 1, 0, -1, 4},
        {"the current bar while not following real time", 0, 0, 1, 0, -1, 4},
        {"the last bar while following real time", 0, 1, 1, 0, -1, 8},
        {"type 3 while following real time", 3, 1, 1, 0, -1, 8},
        {"the tooltip's bar in frame type 5", 2, 0, 1, 5, 6, 6},
        {"frame type 5 without a tooltip", 1, 0, 1, 5, -1, 4},
        {"a tooltip outside frame type 5", 1, 0, 1, 0, 6, 4},
    };
    for (const Case& c : cases) {
        PassFixture f;
        // The missing close of bar 9 separates the two meanings of "last": with
        // SetDrawEmptyData(1) the search goes back to bar 8, with 0 it stays at 9.
        f.Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, DBL_MAX});
        f.Add(0, OBJECT_KIND_PRICE, 0, "price");
        f.pane.SetCurrentDataIndex(4);
        f.pane.SetTitleChgType(c.change);
        f.pane.SetRealPacketTitleChg(c.real);
        f.pane.SetDrawEmptyData(c.emptyData);
        f.pane.SetChartFrameType(c.frame);
        f.pane.SetCurrentToolTipIdx(c.toolTip);
        EXPECT_EQ(Only(f.Pass(), {"DrawBlockTitle"}), QStringList{QStringLiteral("DrawBlockTitle(%1)").arg(c.expected)})
            << c.name;
    }
}

// The rate needs a stock market code, a period other than tick and its switch, and the cases take
// these away one at a time. "1002@" still counts as a stock, so the trailing sign must not defeat
// the comparison.
TEST(DrawPassTitle, WithoutTitlesAStockVolumeBlockShowsItsSameTimeRate)
{
    struct Case {
        const char* name;
        const char* market;
        int period, showRate;
        bool shown;
    };
    const Case cases[] = {
        {"a stock by day", "1001", 4, 1, true},
        {"a stock by minute", "1002@", 2, 1, true},
        {"by tick", "1001", 0, 1, false},
        {"a futures market", "14", 4, 1, false},
        {"switched off", "1001", 4, 0, false},
    };
    for (const Case& c : cases) {
        // The volume goes into the second block, whose top is 200. The expected 201 is one pixel
        // below that top and could not come from the first block.
        PassFixture f(2);
        f.Add(1, OBJECT_KIND_VOLUME, 1, "volume");
        // Type -1 removes the titles; DrawBlockTitle is in the filter below to show that no title
        // row is drawn beside the rate.
        f.pane.SetTitleDspType(-1);
        f.pane.SetBaseCodeMarket(c.market);
        f.pane.SetPacketPeriodType(c.period);
        f.pane.SetShowSTVolume(c.showRate);
        const QStringList expected = c.shown ? QStringList{"DrawSameTimeVolumeRate(201)"} : QStringList();
        EXPECT_EQ(Only(f.Pass(1), {"DrawSameTimeVolumeRate", "DrawBlockTitle"}), expected) << c.name;
    }
}

TEST(DrawPassTitle, TheSameTimeRateStandsOnTheTitleRowOrUnderTheVolumeBlocksLastTitle)
{
    // Titles side by side (0) and one a line (1). In a wide block the rate stands on the title
    // row after the first line's titles; in a narrow one it goes one pixel below the last
    // title, inside the volume block, never under the block where the next block's titles
    // are. Either way the block's bars begin below it.
    for (const int width : {600, 120})
        for (const int direction : {0, 1}) {
            PassFixture f(2);
            f.Add(1, OBJECT_KIND_VOLUME, 1, "volume");
            f.Add(1, OBJECT_KIND_INDICATOR, 1, "volume average");
            f.pane.SetTitleDspType(2);
            f.pane.SetTitleDirectType(direction);
            f.pane.SetBaseCodeMarket("1001");
            f.pane.SetPacketPeriodType(4);
            f.pane.SetShowSTVolume(1);
            f.pane.SetSTVolumeRatio(12.5);
            f.pane.SetShowBlockExBtn(0); // the row runs to the block's right edge
            CDrawBlock& volume = f.Block(1);
            volume.m_rcBlock.right = volume.m_rcBlock.left + width;
            const QStringList drawn = Only(f.Pass(1), {"DrawSameTimeVolumeRate"});
            // An ASSERT rather than an EXPECT, because first() on an empty list below would be
            // invalid.
            ASSERT_EQ(drawn.size(), 1) << "direction " << direction << " width " << width;
            // The trace carries the rate's y in brackets: "DrawSameTimeVolumeRate(201)" is cut to
            // "201)" and then to 201.
            const int y = drawn.first().section(u'(', 1).chopped(1).toInt();
            // Read after the pass, since the pass lays out the titles that the rate is placed
            // against.
            const CRect first = volume.m_arrObject.first()->GetObjTitleRect();
            if (width == 600)
                EXPECT_EQ(y, first.top) << "direction " << direction;
            else
                EXPECT_EQ(y, volume.m_arrObject.last()->GetObjTitleRect().bottom + 1) << "direction " << direction;
            EXPECT_LT(y, volume.m_rcBlock.bottom) << "direction " << direction << " width " << width;
            EXPECT_GT(volume.m_rcBlock.top + volume.m_nTitleHeight, y) << "the bars begin below the rate";
        }
}

TEST(DrawPassTitle, TheTitleHeightComesFromTheBlockFontAndTheTopSpace)
{
    PassFixture f(2);
    f.Add(0, OBJECT_KIND_PRICE, 0, "price");
    f.Add(1, OBJECT_KIND_VOLUME, 1, "volume");
    f.pane.SetBlockFontSize(20);
    CDrawBlock& price = f.Block(0);
    CDrawBlock& volume = f.Block(1);
    price.m_nTitleExtra = 3;
    volume.m_nTitleExtra = 3;

    f.pane.SetTitlePriceLines(1);
    f.Pass(0);
    // The line height depends on the font the system supplies, so it is derived from the one-line
    // case and reused instead of being written as a fixed number.
    const int line = price.m_nTitleHeight - 3 - 2; // one line of a price block gets 2 more
    EXPECT_GT(line, 14) << "a line of a 20-point font";
    f.pane.SetTitlePriceLines(2);
    f.Pass(0);
    EXPECT_EQ(price.m_nTitleHeight, 2 * line + 3);
    f.pane.SetTitlePriceLines(0);
    f.Pass(0);
    EXPECT_EQ(price.m_nTitleHeight, 3);
    // A chart file's count of lines may be anything: the titles take no more than the block.
    for (const int lines : {11119017, std::numeric_limits<int>::max()}) {
        // The cap is the block's height, 180, plus the extra 3, hence 183. The largest int times a
        // line height does not fit an int, so the count has to be limited before such a product is
        // formed.
        f.pane.SetTitlePriceLines(lines);
        f.Pass(0);
        EXPECT_EQ(price.m_nTitleHeight, price.m_rcBlock.Height() + 3) << lines << " lines";
    }
    // A negative count behaves like zero and leaves just the extra; unchecked, it would give a
    // negative title height and push the bars above the block.
    f.pane.SetTitlePriceLines(-5);
    f.Pass(0);
    EXPECT_EQ(price.m_nTitleHeight, 3);

    // The price's count is still -5 here and must not reach the volume block, which reads its own
    // count and gets no 2 extra pixels.
    f.pane.SetTitleBlockLines(1);
    f.Pass(1);
    EXPECT_EQ(volume.m_nTitleHeight, line + 3) << "other blocks: their own line count, nothing more";
    // The new size takes effect on the next pass, so the line height must be measured anew in the
    // pass and not kept from the 20-point font.
    f.pane.SetBlockFontSize(9);
    f.Pass(1);
    EXPECT_LT(volume.m_nTitleHeight, line + 3);
}

} // namespace
