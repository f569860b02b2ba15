// The price object in its chart style: which renderer draws each style, what lies beneath
// and over the bars, and the sides a tick or two-price line draws.
#include "DrawPassSupport.h"

#include <gtest/gtest.h>

namespace {

// A price block 500 pixels wide whose price dispatch is called alone; its frame type (1)
// draws no base lines after the bars.
struct StyledPriceBlock : PassFixture {
    // The price is the first object added, so the traces name it #0 throughout these tests.
    StyledPriceBlock()
    {
        price = Add(0, OBJECT_KIND_PRICE, 0, "price");
        pane.SetChartFrameType(1);
    }
    CDrawBlock& block() { return Block(0); }
    // Kept so that a test can give the price an element, or call DrawFMPrice with it where Price()
    // would overwrite the state under test.
    CObjectIndex* price = nullptr;
};

// Price() calls the dispatch without a drawing pass, so a trace holds what DrawFMPrice itself
// started. A new fixture for each style keeps one style's state out of the next.
TEST(DrawPassPriceStyle, EveryStyleFrom0To39ToItsRenderer)
{
    // The position in the table is the style number, and a null entry means that the dispatch must
    // draw nothing. Style 19 is the triangle bars, for example, while 10 to 18 are empty. Style 3
    // stands here as candles; the cases below turn it into lines through m_CompareBase[4].
    const char* renderers[40] = {
        "DrawCandleChart",        "DrawCloseLineChart",      "DrawOHLCBarChart",
        "DrawCandleChart",        "DrawCandleChart",         "DrawCandleChart",
        "DrawFlowChart",          "DrawMountainChart",       "DrawStepChart",
        "DrawDotChart",           nullptr,                   nullptr,
        nullptr,                  nullptr,                   nullptr,
        nullptr,                  nullptr,                   nullptr,
        nullptr,                  "DrawTriangleBarChart",    "DrawUpDownLineChart",
        nullptr,                  "DrawUpDownBarChart",      "DrawStickBarChart",
        nullptr,                  nullptr,                   "DrawTwoSideBarChart",
        "DrawGroupBarChart",      "DrawStackBarChart",       "DrawLineDotChart",
        "DrawStackMountainChart", "DrawHorzMountainChart",   "DrawHorzStickBarChart",
        "DrawHorzOSCBarChart",    "DrawHorzTwoSideBarChart", "DrawHorzStackBarChart",
        nullptr,                  "DrawWaterfallChart",      "DrawOpenCloseBarChart",
        nullptr,
    };
    for (int style = 0; style < 40; ++style) {
        StyledPriceBlock f;
        f.block().m_nPriceKind = style;
        // The second number in the trace is the selected flag handed to Price(1): style 6 expects
        // "DrawFlowChart(#0,1)".
        const QStringList expected = renderers[style] ? QStringList{QStringLiteral("%1(#0,1)").arg(renderers[style])}
                                                      : QStringList();
        EXPECT_EQ(f.Price(1), expected) << "style " << style;
    }
    // Styles 1 and 3 depend on more than their number. With X format 200 the close line goes to
    // DrawLineChart, with 100 it stays with DrawCloseLineChart. DrawLineChart reports one number
    // more than the other renderers here.
    struct Case {
        const char* name;
        int style, xFormat, compareCandles;
        const char* expected;
    };
    const Case cases[] = {
        {"close line on a value X axis", 1, 200, 1, "DrawLineChart(#0,0,0)"},
        {"close line on user labels", 1, 100, 1, "DrawCloseLineChart(#0,0)"},
        {"compare chart of lines", 3, 0, 0, "DrawLineChart(#0,0,0)"},
        {"compare chart of candles", 3, 0, 1, "DrawCandleChart(#0,0)"},
    };
    for (const Case& c : cases) {
        StyledPriceBlock f;
        f.block().m_nPriceKind = c.style;
        f.pane.SetXAxisDataFormat(c.xFormat);
        f.block().m_CompareBase[4] = c.compareCandles;
        EXPECT_EQ(f.Price(), QStringList{c.expected}) << c.name;
    }
    StyledPriceBlock f;
    f.block().m_nPriceKind = -1;
    EXPECT_EQ(f.Price(), QStringList()) << "no style";
}

// The switches are on together, so one trace fixes the order of the whole dispatch: the
// multi-period calculation first, base lines beneath the bars because the price is on top, then
// marks, tooltip, special chart, multi-period candle and trades.
TEST(DrawPassPriceStyle, EverythingAroundTheBarsInItsOrder)
{
    StyledPriceBlock f;
    CCalcBlock* special = f.pane.CreateCalcBlock(0, 0);
    special->AddChartObject(new CObjectIndex(OBJECT_KIND_PRICE, 0, "special"));
    f.pane.SetPriceTopMost(1);
    f.pane.SetMultiPeriodInfo(4, 2);
    f.pane.SetChartFrameType(5);
    f.pane.SetCurrentToolTipIdx(3);
    f.pane.SetCalcPriceKind(12);
    f.pane.AddTradeItem(1, CTradeItem());
    f.block().m_bShowSwing = 1;
    f.block().m_bShowIssue = 1;
    // The block starts at 10, so its width is 301, just over the 300 pixels up to which the swing
    // and issue marks are left out.
    f.block().m_rcBlock = CRect(10, 0, 311, 180);
    QStringList flags;
    // This replaces the fixture's trace function to read the pane's analysis flag in the middle of
    // the dispatch. It must still append to f.steps, because that is the list Price() returns.
    f.block().m_fnDrawTrace = [&](const QString& step) {
        f.steps.append(step);
        if (step.startsWith("DrawExCalcChart"))
            flags.append(QString::number(f.pane.IsAnalysisChart()));
    };
    const QStringList expected{
        "CalcMultiPeriodCandle(4,2)", "DrawBaseLines()",         "DrawCandleChart(#0,0)",
        "DrawSwingPoint()",            "DrawIssueInfo()",         "DrawToolTipPointer(#0)",
        "DrawExCalcChart(other)",      "DrawMultiPeriodCandle(#0)", "DrawTradePosition()",
    };
    EXPECT_EQ(f.Price(), expected);
    EXPECT_EQ(flags, QStringList{"1"}) << "the special chart is drawn as an analysis chart";
    // The flag was 1 while the special chart was drawn and has to be back at 0 afterwards, or
    // later drawing would take the pane for an analysis chart.
    EXPECT_EQ(f.pane.IsAnalysisChart(), 0);

    // Without the block's price flag the closing steps are left out.
    f.steps.clear();
    // DrawFMPrice is called directly because Price() would set m_bHasPrice again from the block's
    // price object. The steps are therefore cleared by hand above.
    f.block().m_bHasPrice = 0;
    f.block().DrawFMPrice(f.price, 0);
    EXPECT_FALSE(f.steps.contains("DrawTradePosition()"));
    EXPECT_FALSE(f.steps.contains("DrawMultiPeriodCandle(#0)"));
}

// Width and period decide the marks; price layering and frame type decide the base lines. At 301
// pixels, period 4 draws both marks, while period 2 drops DrawIssueInfo and keeps DrawSwingPoint.
TEST(DrawPassPriceStyle, TheMarksAndBaseLinesOfTheStylePath)
{
    struct Case {
        const char* name;
        int width, period, topMost, frame;
        QStringList expected;
    };
    const Case cases[] = {
        {"300 pixels: no marks, base lines over the bars", 300, 4, 0, 0, {"DrawCandleChart(#0,0)", "DrawBaseLines()"}},
        {"301 pixels by day", 301, 4, 0, 0,
         {"DrawCandleChart(#0,0)", "DrawSwingPoint()", "DrawIssueInfo()", "DrawBaseLines()"}},
        {"301 pixels by minute: no issues", 301, 2, 0, 0,
         {"DrawCandleChart(#0,0)", "DrawSwingPoint()", "DrawBaseLines()"}},
        {"price on top: base lines beneath", 100, 4, 1, 0, {"DrawBaseLines()", "DrawCandleChart(#0,0)"}},
        {"another frame: no base lines here", 100, 4, 0, 1, {"DrawCandleChart(#0,0)"}},
    };
    for (const Case& c : cases) {
        StyledPriceBlock f;
        f.block().m_bShowSwing = 1;
        f.block().m_bShowIssue = 1;
        // The left edge at 50 separates width from position: the 300-pixel case ends at 350 and
        // still gets no marks, so the right edge cannot be what is compared.
        f.block().m_rcBlock = CRect(50, 0, 50 + c.width, 180);
        f.pane.SetPacketPeriodType(c.period);
        f.pane.SetPriceTopMost(c.topMost);
        f.pane.SetChartFrameType(c.frame);
        EXPECT_EQ(f.Price(), c.expected) << c.name;
    }
}

// One unusable end is enough to stop the dispatch. Each case leaves the other end valid, and both
// DBL_MAX and CHART_UNSET_MAXIMUM count as an unset maximum.
TEST(DrawPassPriceStyle, AnUnsetPriceRangeDrawsNothing)
{
    struct Case {
        const char* name;
        double max, min;
    };
    for (const Case& c : {Case{"no maximum", DBL_MAX, 80}, Case{"unset maximum", CHART_UNSET_MAXIMUM, 80},
                          Case{"no minimum", 120, DBL_MAX}}) {
        StyledPriceBlock f;
        // With the price on top the base lines come before the bars, and a trade item adds a step
        // after them. The empty trace thus shows that the range is tested before the first step
        // and that nothing follows.
        f.pane.SetPriceTopMost(1);
        f.pane.AddTradeItem(0, CTradeItem());
        f.block().m_bHasPrice = 1;
        f.block().m_dPriceYMax = c.max;
        f.block().m_dPriceYMin = c.min;
        // Price() would write the range 80 to 120 over the case's values, so the dispatch is
        // called directly.
        f.block().DrawFMPrice(f.price, 0);
        EXPECT_EQ(f.steps, QStringList()) << c.name;
    }
}

TEST(DrawPassPriceStyle, TheStylePathResetsTheLastBarExtents)
{
    StyledPriceBlock f;
    CDrawBlock& block = f.block();
    // The four values differ from the reset values -1 and 10000, so a field left untouched shows
    // up.
    const auto mark = [&block] {
        block.m_nMarkFirst1 = 40, block.m_nMarkCount1 = 30, block.m_nMarkFirst2 = 60, block.m_nMarkCount2 = 50;
    };
    mark();
    f.Price();
    EXPECT_EQ((std::array<int, 4>{block.m_nMarkFirst1, block.m_nMarkCount1, block.m_nMarkFirst2, block.m_nMarkCount2}),
              (std::array<int, 4>{-1, 10000, -1, 10000}));
    // The line renderers write them as they draw.
    mark();
    // In line mode the dispatch must leave the extents alone: a reset would lose what the line
    // renderers recorded. They are marked again above because the first call has reset them.
    block.m_bLineMode = 1;
    f.Price();
    EXPECT_EQ(block.m_nMarkFirst1, 40);
    EXPECT_EQ(block.m_nMarkCount2, 50);
}

// The two renderers report their numbers in opposite order: DrawTickLineChart gives side then
// selected, DrawLineChart selected then side, with side 1 for sell and 0 for buy. A selected sell
// line is thus "DrawTickLineChart(#0,1,1)", and an unselected one on the ratio scale
// "DrawLineChart(#0,0,1)". With two prices the sell line comes first, and only the emphasised side
// is drawn as selected.
TEST(DrawPassPriceLine, TheSidesATickOrTwoPriceLineDraws)
{
    struct Case {
        const char* name;
        int style, ratioScale, effect;
        double barWidth;
        int weight;
        const char* market;
        int twoPrice, fxType, emphasised, selected;
        QStringList expected;
    };
    const Case cases[] = {
        {"a tick line", 0, -1, -1, 5, 1, "1001", 0, 1, 1, 1, {"DrawTickLineChart(#0,0,1)"}},
        {"a line effect with a thin pen", 0, -1, 2, 5, 1, "1001", 0, 1, 1, 0, {"DrawTickLineChart(#0,0,0)"}},
        {"a line effect with a heavy pen", 0, -1, 2, 5, 4, "1001", 0, 1, 1, 1, {"DrawLineChart(#0,1,0)"}},
        {"a line effect on bars of a tenth of a pixel", 0, -1, 2, 0.1, 4, "1001", 0, 1, 1, 0,
         {"DrawTickLineChart(#0,0,0)"}},
        {"foreign exchange, both sides, the sell side emphasised", 0, -1, -1, 5, 1, "1193", 1, 0, 2, 1,
         {"DrawTickLineChart(#0,1,1)", "DrawTickLineChart(#0,0,0)"}},
        {"foreign exchange, both sides, the buy side emphasised", 0, -1, -1, 5, 1, "1193", 1, 0, 1, 1,
         {"DrawTickLineChart(#0,1,0)", "DrawTickLineChart(#0,0,1)"}},
        {"foreign exchange, both sides, none emphasised", 0, -1, -1, 5, 1, "1193", 1, 0, -1, 1,
         {"DrawTickLineChart(#0,1,0)", "DrawTickLineChart(#0,0,0)"}},
        {"foreign exchange, the buy side", 0, -1, -1, 5, 1, "1193", 0, 1, -1, 1, {"DrawTickLineChart(#0,0,1)"}},
        {"foreign exchange, the sell side", 0, -1, -1, 5, 1, "1193", 0, 2, -1, 1, {"DrawTickLineChart(#0,1,1)"}},
        {"foreign exchange, no side", 0, -1, -1, 5, 1, "1193", 0, 0, -1, 1, {}},
        {"compare chart, both sides", 3, -1, -1, 5, 1, "1001", 1, 0, 2, 1,
         {"DrawLineChart(#0,1,1)", "DrawLineChart(#0,0,0)"}},
        {"ratio scale, the buy side", 0, 0, -1, 5, 1, "1001", 0, 1, 1, 1, {"DrawLineChart(#0,1,0)"}},
        {"ratio scale, none emphasised", 0, 0, -1, 5, 1, "1001", 0, 1, -1, 0, {"DrawLineChart(#0,0,0)"}},
        {"ratio scale, the sell side", 0, 0, -1, 5, 1, "1001", 0, 1, 2, 0, {"DrawLineChart(#0,0,1)"}},
    };
    for (const Case& c : cases) {
        StyledPriceBlock f;
        // The pen weight comes from the price's element. With line effect 2 and bars 5 wide,
        // weight 4 leads to DrawLineChart and weight 1 to the plain tick line.
        f.price->AddObjEmptyElement()->SetLineWeight(c.weight);
        CDrawBlock& block = f.block();
        block.m_nPriceKind = c.style;
        block.m_nRatioScaleType = c.ratioScale;
        // Set by hand, since Price() skips the drawing pass that works out the bar width.
        block.m_dBarWidth = c.barWidth;
        block.m_bLineMode = 1;
        f.pane.SetLineEffectType(c.effect);
        f.pane.SetBaseCodeMarket(c.market);
        // The pane's choice sets every block's two-price flag; the case's flag comes after it.
        f.pane.SetFXBuySellType(EnFXBuySellType(c.fxType));
        block.m_bFX1Tick = c.twoPrice;
        f.pane.Set1TickBSImpType(EnFXBuySellType(c.emphasised));
        EXPECT_EQ(f.Price(c.selected), c.expected) << c.name;
    }
}

// Both marks are switched on and the block keeps its 500 pixels, so neither flags nor width
// explain their absence: the line path has no such steps. It also traces the special chart as
// "DrawExCalcChart(#0)", where the style path reports "(other)".
TEST(DrawPassPriceLine, TheLinePathDrawsItsOwnOverlayAndNoMarks)
{
    StyledPriceBlock f;
    f.price->AddObjEmptyElement();
    CCalcBlock* special = f.pane.CreateCalcBlock(0, 0);
    special->AddChartObject(new CObjectIndex(OBJECT_KIND_PRICE, 0, "special"));
    f.block().m_bLineMode = 1;
    f.block().m_bShowSwing = 1;
    f.block().m_bShowIssue = 1;
    f.pane.SetChartFrameType(5);
    f.pane.SetCurrentToolTipIdx(2);
    f.pane.SetCalcPriceKind(12);
    const QStringList expected{"DrawTickLineChart(#0,0,0)", "DrawToolTipPointer(#0)", "DrawExCalcChart(#0)"};
    EXPECT_EQ(f.Price(), expected);
    EXPECT_EQ(f.pane.IsAnalysisChart(), 0);
}

// The line effect reads its pen weight from an element, so a price without one must be skipped
// before that read. Adding an element brings the line back, which shows that nothing else in the
// setup held it back.
TEST(DrawPassMends, APriceWithoutElementsDrawsNoEffectLine)
{
    StyledPriceBlock f;
    f.block().m_bLineMode = 1;
    f.block().m_dBarWidth = 5;
    f.pane.SetLineEffectType(2);
    EXPECT_EQ(Only(f.Price(), {"DrawLineChart", "DrawTickLineChart"}), QStringList());
    f.price->AddObjEmptyElement();
    EXPECT_EQ(Only(f.Price(), {"DrawLineChart", "DrawTickLineChart"}), QStringList{"DrawTickLineChart(#0,0,0)"});
}

} // namespace
