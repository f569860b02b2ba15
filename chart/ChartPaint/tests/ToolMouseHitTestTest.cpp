// Finding the tool under the mouse, tying tool points to their bars, snapping a line's
// angle and the trade marks the hover text reads.
#include "ToolBlockFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Gives a tool its two pixel points and a fixed 100 by 200 region by hand, because these hit tests
// run no drawing pass that would place it. The same pointer comes back, so the call can wrap
// AddTool or a tool made with new.
CANALDraw* Placed(CANALDraw* tool, CPoint a, CPoint b)
{
    tool->SetDataPoint(0, a);
    tool->SetDataPoint(1, b);
    tool->m_rcANALRegion = CRect(0, 0, 100, 200);
    return tool;
}

// Serves both sides of the angle test: it feeds std::sin for the input and turns the expected
// degrees into the expected return value.
double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

// CheckSelectANALIndex is asked twice per point, with 0 for a hover and 1 for a press. Both must
// name the same tool, but only the press may write the selected part.
TEST(ToolMouseHitTest, TheNewestToolUnderThePointWins)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    // Tool 0 is the horizontal line at y = 50 and tool 1 the vertical one at x = 50. They cross at
    // (50, 50), where the higher index has to win.
    Placed(f.AddTool(0, ANAL_TOOL_TREND_LINE), {10, 50}, {90, 50});
    Placed(f.AddTool(0, ANAL_TOOL_TREND_LINE), {50, 10}, {50, 90});
    const struct {
        CPoint pt;
        int tool;
        int part;
        int cursor;
    } rows[] = {
        {{50, 50}, 1, ANAL_SELECT_BODY, 16},   // both lines: the one drawn last
        {{10, 51}, 0, ANAL_SELECT_START, 15},  // the older line's anchor
        {{50, 89}, 1, ANAL_SELECT_END, 15},
        {{80, 150}, -1, -1, -1},
    };
    for (const auto& row : rows) {
        // 7 is a marker that no row expects as a part. It is set again for each row because the
        // press of the row before has overwritten it.
        block.m_nSelToolPart = 7;
        EXPECT_EQ(block.CheckSelectANALIndex(row.pt, 0), row.tool) << row.pt.x << "," << row.pt.y;
        EXPECT_EQ(block.m_nSelToolPart, 7) << "a hover selects nothing";
        // The row that hits nothing carries -1, so the cursor is checked only after a hit.
        if (row.cursor >= 0)
            EXPECT_EQ(f.pane.GetRBlockCursor(), row.cursor);
        EXPECT_EQ(block.CheckSelectANALIndex(row.pt, 1), row.tool);
        // A press on empty space is checked too: it sets the part to -1 rather than leaving the
        // marker.
        EXPECT_EQ(block.m_nSelToolPart, row.part);
    }

    // The press keeps the tool as it was, for undo.
    block.CheckSelectANALIndex(CPoint(10, 50), 1);
    // An ASSERT, since the next line dereferences the copy. Pressing tool 0 must store that tool,
    // whose far end is (90, 50).
    ASSERT_NE(block.m_pMovingTool, nullptr);
    EXPECT_EQ(block.m_pMovingTool->GetDataPoint(1), CPoint(90, 50));
    block.CheckSelectANALIndex(CPoint(50, 10), 1);
    EXPECT_EQ(block.m_pMovingTool->GetDataPoint(1), CPoint(50, 90)) << "one copy, overwritten";

    // The compare base line is the tool one past the end.
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_CompareBase[1] = 2;
    // A vertical line at x = 95, pressed one pixel beside it at 96. The block holds tools 0 and 1,
    // so the base line answers as 2.
    Placed(block.m_pCompareBaseLine, {95, 0}, {95, 200});
    EXPECT_EQ(block.CheckSelectANALIndex(CPoint(96, 120), 1), 2);

    PaneFixture empty(1);
    empty.Block(0).AddANALTool(Placed(new CANALDraw(), {10, 50}, {90, 50}));
    // The tool is built without a kind, so its point class is set by hand. The pressed point is
    // the middle of its line, which leaves the missing bars as the reason for -1.
    empty.Block(0).m_arrTool.at(0)->m_eANALPointType = ANAL_NPOINT_TWO;
    EXPECT_EQ(empty.Block(0).CheckSelectANALIndex(CPoint(50, 50), 1), -1) << "no bars, nothing found";
}

// Order lines are searched before the other tools whatever their index, and the lookup also
// maintains m_bANALSelectable on them, on a hover as well as on a press.
TEST(ToolMouseHitTest, OrderLinesComeFirstAndOnlyOneStaysSelectable)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    // Builds an order line at y = 60 whose label rectangle is given directly. Placed fills points
    // 0 and 1 only, so the third point is set here.
    auto orderLine = [&](const CRect& label) {
        CANALDraw* order = Placed(f.AddTool(0, ANAL_TOOL_ORDER_LINE), {0, 60}, {0, 60});
        order->SetDataPoint(2, CPoint(40, 60));
        order->m_nOrderChegyulKind = 1;
        order->m_rcText_Sym_Rect = label;
        return order;
    };
    CANALDraw* older = orderLine(CRect(40, 40, 70, 55));
    CANALDraw* newer = orderLine(CRect(40, 100, 70, 115));
    Placed(f.AddTool(0, ANAL_TOOL_TREND_LINE), {10, 48}, {90, 48});

    EXPECT_EQ(block.CheckSelectANALIndex(CPoint(50, 48), 1), 0) << "the label lies over the newer trend line";
    EXPECT_EQ(block.m_nSelToolPart, ANAL_SELECT_BOX);
    EXPECT_EQ(older->m_bANALSelectable, 1);

    // Hovering the other label moves the flag; leaving both clears it.
    newer->m_bOrderHideSelected = 1;
    EXPECT_EQ(block.CheckSelectANALIndex(CPoint(50, 105), 0), 1);
    EXPECT_EQ(newer->m_bANALSelectable, 1);
    EXPECT_EQ(older->m_bANALSelectable, 0);
    EXPECT_EQ(block.CheckSelectANALIndex(CPoint(50, 160), 0), -1);
    EXPECT_EQ(newer->m_bANALSelectable, 0);
    // The flag was set before the hover and is read after the miss, so the test fixes its state
    // once the mouse has left, not which of the two calls cleared it.
    EXPECT_EQ(newer->m_bOrderHideSelected, 0);
    EXPECT_EQ(block.CheckSelectANALIndex(CPoint(50, 48), 0), 0);
}

// SetANALSnapYValue takes the tool, its point, a bar and a fallback value. It returns the snapped
// value and moves that point's y pixel, or returns the fallback and leaves the pixel.
TEST(ToolMouseHitTestSnap, APointTakesTheValueOfItsBar)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    block.CalcBlockMaxMin();
    block.m_dUserYMax = 60;
    block.m_dUserYMin = 0;
    CANALDraw* trend = f.AddTool(0, ANAL_TOOL_TREND_LINE);
    // The two axis rows search bars 1 to 3, not just the bar passed in: they expect 45 and 15,
    // while bar 2 alone has a high of 35 and a low of 25.
    trend->SetDataXIndex(0, 1);
    trend->SetDataXIndex(1, 3);
    CANALDraw* cross = f.AddTool(0, ANAL_TOOL_CROSS_LINE);
    CANALDraw* vertical = f.AddTool(0, ANAL_TOOL_VERT_LINE);
    const struct {
        const char* name;
        CANALDraw* tool;
        int snap;
        int index;
        double expected;
    } rows[] = {
        {"the close", trend, ANAL_SNAP_CLOSE, 2, 32},
        {"past the last bar: the last", trend, ANAL_SNAP_OPEN, 9, 51},
        {"a negative index is left alone", trend, ANAL_SNAP_CLOSE, -1, 7},
        {"a free point", trend, ANAL_SNAP_NONE, 2, 7},
        {"the highest between the two points", trend, ANAL_SNAP_AXIS_MAX, 2, 45},
        {"the lowest between them", trend, ANAL_SNAP_AXIS_MIN, 2, 15},
        {"one point: the scale's top", cross, ANAL_SNAP_AXIS_MAX, 2, 60},
        {"a vertical line never snaps", vertical, ANAL_SNAP_CLOSE, 2, 7},
    };
    for (const auto& row : rows) {
        row.tool->SetDataSnapType(0, ENANALSnapType(row.snap));
        // -77 marks an untouched pixel and 7 is the fallback. A result of 7 therefore means no
        // snap and must leave -77; other results must have moved the pixel to their own height.
        row.tool->SetDataPoint_Y(0, -77);
        const double value = block.SetANALSnapYValue(row.tool, 0, row.index, 7);
        EXPECT_EQ(value, row.expected) << row.name;
        EXPECT_EQ(row.tool->GetDataPoint_Y(0), value == 7 ? -77 : block.CalcYPos(value, nullptr)) << row.name;
    }

    // A two-price chart closes on the side it shows.
    block.m_bFX1Tick = 1;
    f.pane.Set1TickBSImpType(FXBS_SELL);
    // The loop left this point on ANAL_SNAP_AXIS_MIN, so the close has to be chosen again.
    trend->SetDataSnapType(0, ANAL_SNAP_CLOSE);
    EXPECT_EQ(block.SetANALSnapYValue(trend, 0, 2, 7), 25) << "the sell side: the low column";
    f.pane.Set1TickBSImpType(FXBS_BUY);
    EXPECT_EQ(block.SetANALSnapYValue(trend, 0, 2, 7), 35);

    // In percent of the compare base.
    block.m_bFX1Tick = 0;
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    // With base 20, bar 2's close of 32 becomes (32 - 20) / 20 * 100 = 60.
    block.m_dCompareBaseValue = 20;
    EXPECT_EQ(block.SetANALSnapYValue(trend, 0, 2, 7), 60) << "32 is 60 % above 20";
    // (25 - 20) / 20 * 100 = 25.
    EXPECT_EQ(block.ReCalcPercentValue(25), 25);
    block.m_CompareBase[0] = 1;
    EXPECT_EQ(block.ReCalcPercentValue(25), 25) << "not on the percent scale";
}

TEST(ToolMouseHitTestSnap, WithoutAPriceTheFirstObjectsValue)
{
    ToolBlockFixture f;
    f.pane.CreateDrawBlock(1, 0);
    f.Add(1, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"))->AddObjEmptyElement();
    CANALDraw* trend = f.AddTool(1, ANAL_TOOL_TREND_LINE);
    // The loop runs over the enum's numeric range, so it relies on the price snaps lying between
    // ANAL_SNAP_OPEN and ANAL_SNAP_CLOSE.
    for (int snap = ANAL_SNAP_OPEN; snap <= ANAL_SNAP_CLOSE; ++snap) {
        trend->SetDataSnapType(0, ENANALSnapType(snap));
        EXPECT_EQ(f.Block(1).SetANALSnapYValue(trend, 0, 2, 7), 100) << "the volume, snap " << snap;
    }
}

// SetANALSnapValues works on stored anchors: it reads each point's bar and snap type and rewrites
// the value, leaving pixels and bar indices as they are.
TEST(ToolMouseHitTestSnap, ToolsTakeTheirSnappedValuesAgain)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    // Makes bar 3 the last one in view. The horizontal line below must take that bar's close, 42,
    // although its own index is 1.
    f.pane.SetEndIndex(3);
    CANALDraw* trend = f.AddTool(0, ANAL_TOOL_TREND_LINE);
    trend->SetDataSnapType(0, ANAL_SNAP_CLOSE);
    // Bar 0 closes at 12, which is the value expected for -3. SetANALSnapYValue on its own returns
    // the fallback for a negative index.
    trend->SetDataXIndex(0, -3);
    trend->SetDataSnapType(1, ANAL_SNAP_HIGH);
    trend->SetDataXIndex(1, 2);
    trend->SetDataPoint(0, CPoint(1, 2));
    block.SetANALSnapValues(trend);
    EXPECT_EQ(trend->GetDataYValue(0), 12) << "a negative index at the first bar";
    EXPECT_EQ(trend->GetDataYValue(1), 35);
    EXPECT_EQ(trend->GetDataPoint(0), CPoint(1, 2)) << "pixels stay";
    EXPECT_EQ(trend->GetDataXIndex(0), -3);

    CANALDraw* horizontal = f.AddTool(0, ANAL_TOOL_HORZ_LINE);
    horizontal->SetDataSnapType(0, ANAL_SNAP_CLOSE);
    horizontal->SetDataXIndex(0, 1);
    block.SetANALSnapValues(horizontal);
    EXPECT_EQ(horizontal->GetDataYValue(0), 42) << "a horizontal line at the last bar in view";

    CANALDraw* memo = f.AddTool(0, ANAL_TOOL_TEXT);
    memo->m_nTextMemo = 1;
    // All three points get a snap type and a bar, so point 1 staying empty is due to the memo flag
    // and not to a missing anchor.
    for (int k : {0, 1, 2}) {
        memo->SetDataSnapType(k, ANAL_SNAP_LOW);
        memo->SetDataXIndex(k, k);
    }
    block.SetANALSnapValues(memo);
    EXPECT_EQ(memo->GetDataYValue(0), 5);
    EXPECT_EQ(memo->GetDataYValue(1), CHART_EMPTY_VALUE) << "a memo's second point is point 2";
    EXPECT_EQ(memo->GetDataYValue(2), 25);
}

// GetAngleSnap takes the quarter and the sine, returns radians and writes degrees. Multiples of
// 3.75 switch at the sine of their midpoint: between 37.5 and 41.25 that is 39.375, so 39 goes
// down and 40 goes up.
TEST(ToolMouseHitTestAngles, SnappedToStepsOfThreeAndThreeQuarterDegrees)
{
    ToolBlockFixture f;
    // The ends do not round to the nearest multiple: 0 and 3 degrees give 7.5, 12 gives 15
    // although 11.25 is nearer, and 80 gives 82.5 although 78.75 is nearer. From the sine of 82.5
    // there is no snap, nor with the wrong sign for the quarter.
    const struct {
        int quarter;
        double sine;
        double expected; // degrees; DBL_MAX none
    } rows[] = {
        {1, std::sin(Radians(40)), 41.25},   // above the sine of 39.375
        {1, std::sin(Radians(39)), 37.5},
        {0, -std::sin(Radians(40)), 41.25}, // quarters 0 and 3 are measured the other way
        {3, std::sin(Radians(40)), CHART_EMPTY_VALUE},
        {1, std::sin(Radians(3)), 7.5},
        {1, 0.0, 7.5},
        {1, std::sin(Radians(12)), 15},
        {2, std::sin(Radians(80)), 82.5},
        {1, std::sin(Radians(82.5)), CHART_EMPTY_VALUE},
        {1, -0.01, CHART_EMPTY_VALUE},
    };
    for (const auto& row : rows) {
        // -1 is no possible snap result, so it shows whether the output was written when no angle
        // is found.
        double degrees = -1;
        const double radians = f.Block(0).GetAngleSnap(row.quarter, row.sine, &degrees);
        if (row.expected == CHART_EMPTY_VALUE) {
            EXPECT_EQ(radians, CHART_EMPTY_VALUE) << row.quarter << " " << row.sine;
            EXPECT_EQ(degrees, -1) << "left alone";
        } else {
            EXPECT_NEAR(degrees, row.expected, 1e-9) << row.quarter << " " << row.sine;
            EXPECT_NEAR(radians, Radians(row.expected), 1e-12);
        }
    }
}

TEST(ToolMouseHitTest, TradeMarkRecordsAreLookedUpWithoutAddingAny)
{
    ToolBlockFixture f;
    CDrawBlock& block = f.Block(0);
    block.SetReplySignal(0, 3, 2, CRect(10, 10, 14, 14));
    const CReplySignal stored = block.GetTradeMarkInfo(0);
    EXPECT_EQ(stored.m_signalIndex, 3);
    EXPECT_EQ(stored.m_signalList, 2);
    EXPECT_EQ(stored.m_markRect, CRect(10, 10, 14, 14));

    // An unknown id yields a default record, recognised by signal index -1.
    const CReplySignal missing = block.GetTradeMarkInfo(1);
    EXPECT_EQ(missing.m_signalIndex, -1);
    EXPECT_EQ(missing.m_signalList, 0);
    // A lookup that inserted a default record, as std::map's operator[] does, would make this 2.
    EXPECT_EQ(block.GetReplySignalCount(), 1) << "an unknown id is no drawn mark";
    // An empty record under key 1 would be found at the pane's corner.
    EXPECT_EQ(block.FindReplySignal(0, 0, 0), -1);
}
