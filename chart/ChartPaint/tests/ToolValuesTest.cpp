// The values a block derives for its analysis tools from the bars between their placed
// points: difference marks, regression lines with channel widths, automatic trend turns.
#include "PaneFixture.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartPaint/AnalysisElement.h"

#include <gtest/gtest.h>

namespace {

// A tool of the kind placed at two bars (pixel columns in bar order unless given).
CANALDraw* PlaceTool(CDrawBlock& block, ENANALToolType kind, int index0, int index1, int x0 = -1, int x1 = -1)
{
    auto* tool = new CANALDraw();
    tool->m_eANALToolType = kind;
    tool->SetDataXIndex(CANALDraw::START, index0);
    tool->SetDataXIndex(CANALDraw::END, index1);
    // A negative x means "derive it from the bar", ten pixels for each: bar 3 stands at x = 30.
    // Given columns let a test place the points against the order of their bars. The heights 50
    // and 80 are told apart again in DifferenceOfValueFindsTheCrossingBars.
    tool->SetDataPoint(CANALDraw::START, CPoint(x0 < 0 ? index0 * 10 : x0, 50));
    tool->SetDataPoint(CANALDraw::END, CPoint(x1 < 0 ? index1 * 10 : x1, 80));
    // The block numbers its tools in the order they are added, and the Calc calls take that
    // number. A test that wants tool 0 again must first empty the list.
    block.AddANALTool(tool);
    return tool;
}

// A price block over bars with these closes (open, high and low alike).
struct PriceBlock {
    explicit PriceBlock(std::initializer_list<double> closes)
    {
        std::vector<PaneFixture::Ohlc> bars;
        for (double c : closes)
            bars.push_back({c, c, c, c});
        f.Candles(bars);
        f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
        // What the drawing pass keeps of the block's objects.
        f.Block(0).m_nFirstYScale = YSCALE_PRICE;
        f.Block(0).m_bHasPrice = 1;
    }
    CDrawBlock& Block() { return f.Block(0); }
    PaneFixture f{1};
};

// The points are placed right to left, at bars 3 and 1, and the mean still covers 10, 11 and 12.
// The 9 and the 50 lie just outside, so a range one bar too wide would move the result away from
// 11.
TEST(ToolValues, DifferenceCrossIsTheMeanOfItsRange)
{
    PriceBlock price({9, 10, 11, 12, 50});
    CANALDraw* tool = PlaceTool(price.Block(), ANAL_TOOL_PRICE_RANGE, 3, 1);
    EXPECT_EQ(price.Block().CalcANALDiffCross(0), 1);
    EXPECT_DOUBLE_EQ(tool->GetDataYValue(CANALDraw::THIRD), 11.0);
    EXPECT_EQ(price.Block().CalcANALDiffCross(1), 0) << "a tool the block does not hold";

    // A compare object: the mean of its lines, a hidden line counted but adding nothing.
    PaneFixture f(1);
    f.Bars({1, 2, 3});
    CObjectIndex* compare = f.Add(0, OBJECT_KIND_COMPARE, YSCALE_COMPARE, QStringLiteral("비교"));
    // The hidden third line still counts in the divisor: (40 + 60 + 80) / 3 lines / 3 bars = 20.
    // Leaving it out entirely would give 30, and adding its values would give about 353.
    const double lines[3][3] = {{10, 20, 30}, {30, 40, 50}, {1000, 1000, 1000}};
    for (int e = 0; e < 3; ++e) {
        CObjectElement* element = compare->AddObjElement(QStringLiteral("line%1").arg(e), PST_CLOSE);
        for (double v : lines[e])
            element->GetElementPacket()->Add(PDT_CLOSE, v, 1);
        if (e == 2)
            element->SetLineStyle(LINE_STYLE_HIDDEN);
    }
    f.Block(0).m_nFirstYScale = YSCALE_COMPARE;
    CANALDraw* cross = PlaceTool(f.Block(0), ANAL_TOOL_PRICE_RANGE, 0, 2);
    f.Block(0).CalcANALDiffCross(0);
    EXPECT_DOUBLE_EQ(cross->GetDataYValue(CANALDraw::THIRD), (40.0 + 60.0 + 80.0) / 3.0 / 3.0);

    // Another scale has no bar values: no mean.
    f.Block(0).m_nFirstYScale = YSCALE_LOGIC;
    f.Block(0).CalcANALDiffCross(0);
    // The mean of the earlier call is overwritten with the sign for no value, so an old result
    // does not stay behind.
    EXPECT_EQ(cross->GetDataYValue(CANALDraw::THIRD), DBL_MAX);
}

// The fit over closes 5, 7, 6, 9, 8, 11 starts at 5.0952 and rises by 1.0286 a bar, which makes
// 5.0952 + 5 x 1.0286 = 10.238 at bar 15. The ones around the range would pull the line down if a
// bar too many were read.
TEST(ToolValues, StatisticsFitTheLineAndTheChannelWidths)
{
    // Against Python's statistics.linear_regression and pstdev over bars 10-15.
    PriceBlock price({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 7, 6, 9, 8, 11, 1});
    struct Case {
        ENANALToolType kind;
        int fullExtend;
        // How the width is measured depends on the kind. The regression channel takes the largest
        // distance from the line, 9.2095 - 8 = 1.2095 at bar 14. The standard deviation is that of
        // the closes about their own mean. The standard error is 1.0976 here, times 1.96, or times
        // 2.58 with fullExtend at 1.
        double width;
    };
    const Case cases[] = {
        {ANAL_TOOL_REGRESSION_LINE, 0, 0.0},
        {ANAL_TOOL_REGRESSION_CHANNEL, 0, 1.2095238095238088},
        {ANAL_TOOL_STD_DEVIATION, 0, 1.9720265943665387},
        {ANAL_TOOL_STD_ERROR, 0, 2.1513282718667863},
        {ANAL_TOOL_STD_ERROR, 1, 2.8318504803144435},
    };
    for (const Case& c : cases) {
        // Empties the list so that the new tool is number 0 again.
        price.Block().DeleteAllANAL(1);
        // Point 0 placed to the right: it takes the line's value at the right end.
        CANALDraw* tool = PlaceTool(price.Block(), c.kind, 15, 10);
        tool->m_nFullRegExtend = c.fullExtend;
        EXPECT_EQ(price.Block().CalcANALStatistics(0), 1.0) << c.kind;
        EXPECT_EQ(tool->GetDataXIndex(CANALDraw::START), 15) << c.kind;
        EXPECT_NEAR(tool->GetDataYValue(CANALDraw::START), 10.238095238095237, 1e-9) << c.kind;
        EXPECT_EQ(tool->GetDataXIndex(CANALDraw::END), 10) << c.kind;
        EXPECT_NEAR(tool->GetDataYValue(CANALDraw::END), 5.095238095238096, 1e-9) << c.kind;
        // Point 2 is no place on the chart here: its y value carries the channel width and its
        // index is set to 0.
        EXPECT_EQ(tool->GetDataXIndex(CANALDraw::THIRD), 0) << c.kind;
        EXPECT_NEAR(tool->GetDataYValue(CANALDraw::THIRD), c.width, 1e-9) << c.kind;
    }

    // On the percent scale of a compare chart: the line and the largest distance in percent
    // of the compare base.
    price.Block().DeleteAllANAL(1);
    price.Block().m_nPriceKind = 3;
    price.f.pane.SetCompareScale(0);
    price.Block().m_dCompareBaseValue = 4.0;
    // The percent scale depends on the settings above together. Without this check a wrong setup
    // would show up just as confusing numbers below.
    ASSERT_TRUE(price.Block().IsPercentPriceScale());
    CANALDraw* percent = PlaceTool(price.Block(), ANAL_TOOL_REGRESSION_CHANNEL, 10, 15);
    EXPECT_EQ(price.Block().CalcANALStatistics(0), 1.0);
    EXPECT_NEAR(percent->GetDataYValue(CANALDraw::START), (5.095238095238096 - 4.0) / 4.0 * 100.0, 1e-9);
    EXPECT_NEAR(percent->GetDataYValue(CANALDraw::END), (10.238095238095237 - 4.0) / 4.0 * 100.0, 1e-9);
    // The line's values are taken relative to the base, (5.0952 - 4) / 4 = 27.4%, but the width is
    // a distance, so the base is only divided by, not subtracted: 1.2095 / 4 = 30.2%.
    EXPECT_NEAR(percent->GetDataYValue(CANALDraw::THIRD), 1.2095238095238088 / 4.0 * 100.0, 1e-9);

    PriceBlock straight({0, 1, 2, 3});
    CANALDraw* line = PlaceTool(straight.Block(), ANAL_TOOL_REGRESSION_CHANNEL, 1, 3);
    EXPECT_EQ(straight.Block().CalcANALStatistics(0), 1.0);
    EXPECT_DOUBLE_EQ(line->GetDataYValue(CANALDraw::START), 1.0);
    EXPECT_DOUBLE_EQ(line->GetDataYValue(CANALDraw::END), 3.0);
    // Closes on a straight line leave no distance, but the sums may leave a tiny rounding rest,
    // hence a tolerance instead of an exact zero.
    EXPECT_NEAR(line->GetDataYValue(CANALDraw::THIRD), 0.0, 1e-12);

    // One bar apart: only point 2 is reset.
    CANALDraw* close = PlaceTool(straight.Block(), ANAL_TOOL_REGRESSION_LINE, 1, 2);
    // Values the calculation would not produce, so that it can be seen which fields it resets and
    // which it leaves.
    close->SetDataXIndex(CANALDraw::THIRD, 7);
    close->SetDataYValue(CANALDraw::THIRD, 7.0);
    close->SetDataYValue(CANALDraw::START, 42.0);
    // This is tool 1, because the channel above is still in the list as tool 0. The result 0.0
    // tells that no line was fitted.
    EXPECT_EQ(straight.Block().CalcANALStatistics(1), 0.0);
    EXPECT_EQ(close->GetDataXIndex(CANALDraw::THIRD), 0);
    EXPECT_EQ(close->GetDataYValue(CANALDraw::THIRD), 0.0);
    EXPECT_EQ(close->GetDataYValue(CANALDraw::START), 42.0);
}

struct TurnRow {
    // 0 for the starting point, 1 for a peak and -1 for a trough.
    int type;
    int index;
    double value;
};

// Copies the turns out of the tool, so the rows stay as they were when the tool is worked out
// again or deleted.
std::vector<TurnRow> TurnRows(const CANALDraw& tool)
{
    std::vector<TurnRow> rows;
    const CAnalysisElement& turns = *tool.GetANALElement();
    for (int k = 0; k < turns.GetTurnElementCount(); ++k) {
        const CANALTurnElement* t = turns.GetTurnElement(k);
        rows.push_back({t->m_nFlag, t->m_nPointNumber, t->m_dYValue});
    }
    return rows;
}

TEST(ToolValues, AutomaticTrendTurnsByItsThreshold)
{
    PriceBlock price({100, 106, 100, 106, 120, 90});
    // Bar 3, at 106, is no turn, because the rise goes on to 120 at bar 4. The last bar closes the
    // list as a trough, since the price has fallen from 120 to 90.
    const std::vector<TurnRow> expected = {{0, 0, 100}, {1, 1, 106}, {-1, 2, 100}, {1, 4, 120}, {-1, 5, 90}};
    // The smallest reversal is 106 to 100, which is 6 points or about 5.7%, so both thresholds
    // must find the same turns.
    for (double threshold : {5.0, 0.05}) {
        price.Block().DeleteAllANAL(1);
        CANALDraw* tool = PlaceTool(price.Block(), ANAL_TOOL_AUTO_TREND, 0, 5);
        tool->m_dValueInterval = threshold;
        EXPECT_EQ(price.Block().CalcANALAutoTrend(0), 1) << threshold;
        const std::vector<TurnRow> rows = TurnRows(*tool);
        // Stops on a different count, because the loop below indexes both lists by k.
        ASSERT_EQ(rows.size(), expected.size()) << threshold;
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].type, expected[k].type) << threshold << " turn " << k;
            EXPECT_EQ(rows[k].index, expected[k].index) << threshold << " turn " << k;
            EXPECT_DOUBLE_EQ(rows[k].value, expected[k].value) << threshold << " turn " << k;
        }
    }
    // Two bars apart: the turns stay as they were.
    CANALDraw* near = PlaceTool(price.Block(), ANAL_TOOL_TURN_LINE, 1, 3);
    // A turn at bar 9, which this chart of six bars does not have. A rebuild could not produce it,
    // so finding it afterwards proves that the list was left alone.
    near->GetANALElement()->AddTurnElement(1, 2, 1, 9, 99.0, 0.0, 58);
    EXPECT_EQ(price.Block().CalcANALAutoTrend(1), 0);
    ASSERT_EQ(TurnRows(*near).size(), 1u);
    EXPECT_EQ(TurnRows(*near)[0].index, 9);
}

// Point 2 marks where the price meets the START value and point 3 where it meets the given value.
// From bar 0 the close reaches 12 at bar 2 and 13 at bar 3, and the bars before them, 1 and 2, are
// stored. A value of 100 is not reached, so point 3 goes to the last bar, 4, and the call still
// returns 1. From bar 2 the value 10 lies behind, at bar 0, so the bar after it, 1, is taken.
TEST(ToolValues, DifferenceOfValueFindsTheCrossingBars)
{
    PriceBlock price({10, 11, 12, 13, 14});
    CDrawBlock& block = price.Block();
    struct Case {
        const char* what;
        int index;
        double point0, value;
        int x2, x3;
    };
    const Case cases[] = {
        {"reached ahead: the bar before", 0, 12, 13, 1, 2},
        {"never reached: the last visible bar", 0, 12, 100, 1, 4},
        {"reached only behind: the bar after", 2, 10, 12, 1, 2},
    };
    for (const Case& c : cases) {
        block.DeleteAllANAL(1);
        CANALDraw* tool = PlaceTool(block, ANAL_TOOL_PRICE_DIFF, c.index, 4);
        tool->SetDataYValue(CANALDraw::START, c.point0);
        EXPECT_EQ(block.CalcANALDiffValue(0, c.index, c.value), 1) << c.what;
        EXPECT_EQ(tool->GetDataXIndex(CANALDraw::THIRD), c.x2) << c.what;
        EXPECT_EQ(tool->GetDataXIndex(CANALDraw::FOURTH), c.x3) << c.what;
        // The x comes from the bar found, while the y is copied from the placed points: point 2
        // takes the height of START, 50, and point 3 that of END, 80.
        EXPECT_EQ(tool->GetDataPoint(CANALDraw::THIRD), CPoint(block.CalcXCenter(c.x2), 50)) << c.what;
        EXPECT_EQ(tool->GetDataPoint(CANALDraw::FOURTH), CPoint(block.CalcXCenter(c.x3), 80)) << c.what;
    }
}

TEST(ToolValues, DifferenceOfTimeMarksBeyondTheBars)
{
    PaneFixture f(1);
    f.Candles({{10, 15, 5, 12}, {10, 15, 5, 12}, {8, 14, 4, 9}});
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
    CDrawBlock& block = f.Block(0);
    block.m_nFirstYScale = YSCALE_PRICE;
    // A scale of 0 to 20 over 200 rows: five pixels are 0.5.
    block.m_rcBlock = CRect(0, 0, 600, 200 + block.m_nTitleHeight);
    block.m_dPriceYMax = 20.0;
    block.m_dPriceYMin = 0.0;
    // The columns run against the bars on purpose: bar 1 stands at x = 200 and bar 2 at x = 100.
    // This separates what follows the bars from what follows the pixels.
    CANALDraw* tool = PlaceTool(block, ANAL_TOOL_PRICE_CHANGE, 1, 2, 200, 100);
    // START lies above bar 1's high of 15, and the 2.0 passed below lies under bar 2's low of 4,
    // so one mark goes above its bar and the other under its bar.
    tool->SetDataYValue(CANALDraw::START, 20.0);
    EXPECT_EQ(block.CalcANALDiffTime(0, 2, 2.0), 1);
    const double u = 0.5;
    // Above bar 1 (high 15) and below bar 2 (low 4); point 2 in the left column.
    EXPECT_DOUBLE_EQ(tool->GetDataYValue(CANALDraw::THIRD), 15.0 + u);
    // The gap of five pixels is turned into a value and kept outside the bar: 4 - 0.5 = 3.5 below
    // the low, as 15 + 0.5 = 15.5 above the high.
    EXPECT_DOUBLE_EQ(tool->GetDataYValue(CANALDraw::FOURTH), 4.0 - u);
    // The marks take their values from the bars but their columns from left to right: point 2
    // belongs to bar 1, yet it gets the smaller x, 100, and not the 200 of START.
    EXPECT_EQ(tool->GetDataPoint_X(CANALDraw::THIRD), 100);
    EXPECT_EQ(tool->GetDataPoint_X(CANALDraw::FOURTH), 200);
    EXPECT_EQ(tool->GetDataPoint_Y(CANALDraw::THIRD), block.CalcYPos(15.0 + u, block.m_arrObject.value(0)));
}

} // namespace
