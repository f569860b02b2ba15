// The tool drawing pass: every redraw places each tool's pixels again from its anchors (bar
// and value), by kind; a tool being dragged is left to the drag; the percent display moves
// no stored value; the clicked points of a tool being made are marked.
#include "ToolPassBlock.h"

#include "ChartPaint/AnalysisElement.h"

#include <gtest/gtest.h>

namespace {

// Ten candles closing 100 to 109, each 4 above and below its close; a bar is 10 pixels wide
// from x = 50, so bar i is centred at 55 + 10 i.
struct PassBlock : ToolBlock {
    // Fields go in as open, high, low, close. Bar 4, for example, is 104, 108, 100, 104, and bar 9
    // supplies the newest close, 109.
    PassBlock()
    {
        std::vector<Ohlc> candles;
        for (int i = 0; i < 10; ++i)
            candles.push_back({100.0 + i, 104.0 + i, 96.0 + i, 100.0 + i});
        Candles(candles);
    }

    // Fills points 0, 1, 2 in the order of the pairs, each a bar and a value. Pixels are not set,
    // so whatever the tests read from GetDataPoint comes from the drawing pass. The counter moves
    // on in the second call, so index and value must stay in this order.
    CANALDraw* Tool(ENANALToolType kind, std::initializer_list<std::pair<int, double>> anchors)
    {
        CANALDraw* tool = AddTool(kind);
        int n = 0;
        for (const auto& [index, value] : anchors) {
            tool->SetDataXIndex(n, index);
            tool->SetDataYValue(n++, value);
        }
        return tool;
    }

    // Written out as plain numbers instead of asking the block, so a change in bar layout shows
    // up. It holds only while bar 0 is the first in view; the scrolled tests use CalcXCenter.
    int X(int bar) const { return 55 + 10 * bar; }
    // Uses the block's current scale, so it has to be called after the draw it is compared with.
    int Y(double value) { return B().CalcYPos(value, nullptr); }
};

} // namespace

// One tool of each kind goes through the same pass. The expected pixels show the block's frame: x
// from 50 to 150 and y from 20 to 220, with the middle at (100, 120).
TEST(ToolMousePass, PixelsFromTheAnchorsByKind)
{
    PassBlock f;
    CANALDraw* trend = f.Tool(ANAL_TOOL_TREND_LINE, {{2, 100}, {5, 150}});
    CANALDraw* horizontal = f.Tool(ANAL_TOOL_HORZ_LINE, {{1, 50}});
    CANALDraw* following = f.Tool(ANAL_TOOL_HORZ_LINE, {{1, 50}});
    following->SetDataSnapType(0, ANAL_SNAP_CLOSE);
    // A vertical line needs a bar only; DBL_MAX stands for no value, and its points go to the
    // block's top and bottom.
    CANALDraw* vertical = f.Tool(ANAL_TOOL_VERT_LINE, {{3, DBL_MAX}});
    CANALDraw* candle = f.Tool(ANAL_TOOL_CANDLE_LINE, {{4, 10}});
    CANALDraw* doubleTrend = f.Tool(ANAL_TOOL_DOUBLE_TREND, {{1, 100}, {3, 110}, {6, 120}});
    CANALDraw* target = f.Tool(ANAL_TOOL_FIBO_TARGET, {{1, 100}, {3, 110}, {6, 120}});
    CANALDraw* horzBand = f.Tool(ANAL_TOOL_HORZ_BAND, {{1, 100}, {3, 110}});
    CANALDraw* vertBand = f.Tool(ANAL_TOOL_VERT_BAND, {{1, 100}, {3, 110}});
    CANALDraw* body = f.Tool(ANAL_TOOL_CANDLE_DRAW, {{2, 100}, {2, 90}});
    CANALDraw* free = f.AddTool(ANAL_TOOL_FREE_LINE);
    // A free line keeps its points as turn elements and not as data points. The pass must resolve
    // bar 7 and value 120 into the element's own pixel fields.
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 7, 120, 7, 0);

    // The second pass must repeat the first exactly. The pass writes some values back, such as the
    // newest close, and these must not shift the next placement.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        f.B().DrawANALTools(0);
        EXPECT_EQ(trend->GetDataPoint(0), CPoint(f.X(2), f.Y(100)));
        EXPECT_EQ(trend->GetDataPoint(1), CPoint(f.X(5), f.Y(150)));
        EXPECT_EQ(horizontal->GetDataPoint(0), CPoint(50, f.Y(50)));
        EXPECT_EQ(horizontal->GetDataPoint(1), CPoint(150, f.Y(50)));
        EXPECT_EQ(horizontal->GetDataYValue(0), 50) << "unsnapped: stays at its value";
        EXPECT_EQ(horizontal->GetDataYValue(1), 109) << "the newest close for its label";
        EXPECT_EQ(following->GetDataYValue(0), 109) << "snapped: follows the newest close";
        EXPECT_EQ(following->GetDataPoint(0), CPoint(50, f.Y(109)));
        EXPECT_EQ(vertical->GetDataPoint(0), CPoint(f.X(3), 20));
        EXPECT_EQ(vertical->GetDataPoint(1), CPoint(f.X(3), 220));
        // Bar 4 has high 108 and low 100, so (108 + 100) / 2 = 104 replaces the 10 given as
        // anchor.
        EXPECT_EQ(candle->GetDataYValue(0), 104) << "the middle of the bar's high and low";
        EXPECT_EQ(candle->GetDataPoint(0), CPoint(f.X(4), f.Y(104)));
        EXPECT_EQ(candle->GetDataPoint(1), CPoint(150, f.Y(104)));
        EXPECT_EQ(doubleTrend->GetDataPoint(2), CPoint(f.X(6), f.Y(120)));
        EXPECT_EQ(target->GetDataPoint(2), CPoint(f.X(6), f.Y(120)));
        // Both points sit at the middle of the block's width, (50 + 150) / 2, because only the
        // values matter for this band. The vertical band below does the same with the height, (20
        // + 220) / 2 = 120.
        EXPECT_EQ(horzBand->GetDataPoint(0), CPoint(100, f.Y(100)));
        EXPECT_EQ(horzBand->GetDataPoint(1), CPoint(100, f.Y(110)));
        EXPECT_EQ(horzBand->GetDataYValue(2), 109) << "the first series' last value";
        EXPECT_EQ(vertBand->GetDataPoint(0), CPoint(f.X(1), 120));
        EXPECT_EQ(vertBand->GetDataPoint(1), CPoint(f.X(3), 120));
        EXPECT_EQ(body->GetDataPoint(0), CPoint(70, f.Y(100))) << "the bar's left edge";
        // Bar 2 starts at 50 + 2 * 10 = 70. The second point lies one bar width further, with the
        // width cut to whole pixels.
        EXPECT_EQ(body->GetDataPoint(1), CPoint(70 + int(f.B().CalcXWidth(2)), f.Y(90)));
        const CANALTurnElement* turn = free->GetANALElement()->GetTurnElement(0);
        EXPECT_EQ(CPoint(turn->m_nX, turn->m_nY), CPoint(f.X(7), f.Y(120)));
    }

    // A new last price moves the snapped line only.
    std::vector<ToolBlock::Ohlc> candles;
    // Only bar 9 closes at 130 and the rest at 100, so a 130 on the snapped line can have come
    // from the last bar alone.
    for (int i = 0; i < 10; ++i)
        candles.push_back({100.0, 104.0, 96.0, i == 9 ? 130.0 : 100.0});
    f.Candles(candles);
    f.B().DrawANALTools(0);
    EXPECT_EQ(following->GetDataYValue(0), 130);
    EXPECT_EQ(following->GetDataPoint(0), CPoint(50, f.Y(130)));
    EXPECT_EQ(horizontal->GetDataPoint(0), CPoint(50, f.Y(50)));
}

TEST(ToolMousePass, DraggedToolAndClickedPoints)
{
    PassBlock f;
    CANALDraw* dragged = f.Tool(ANAL_TOOL_TREND_LINE, {{2, 100}, {5, 150}});
    CANALDraw* other = f.Tool(ANAL_TOOL_TREND_LINE, {{2, 100}, {5, 150}});
    // No anchor leads to (-5, -5), so finding it after the draw proves that the pass skipped this
    // tool.
    dragged->SetDataPoint(0, CPoint(-5, -5));
    f.B().m_nSelTool = 0;
    f.B().m_bMovingTool = 1;
    // One clicked point, on bar 2 at value 100. It is stored as bar and value like an anchor, and
    // the pass turns it into the pixel where the mark is checked.
    f.B().m_nEnteredPoints = 1;
    f.B().m_arrEnteredIndex[0] = 2;
    f.B().m_arrEnteredY[0] = 100;
    f.B().DrawANALTools(0);
    EXPECT_EQ(dragged->GetDataPoint(0), CPoint(-5, -5)) << "the drag draws it alone";
    EXPECT_EQ(other->GetDataPoint(0), CPoint(f.X(2), f.Y(100)));
    // An X mark in the background's inverse over the clicked point.
    EXPECT_EQ(f.canvas.At(f.X(2), f.Y(100)), kInkBlack);
    EXPECT_EQ(f.canvas.At(f.X(2) + 4, f.Y(100) + 4), kInkBlack);
    // Four pixels along the diagonal there is ink, but four pixels straight to the right there is
    // none, which tells an X from a plus or a filled box.
    EXPECT_EQ(f.canvas.At(f.X(2) + 4, f.Y(100)), COLORREF(0xFFFFFF));

    // Only the moving flag is cleared and tool 0 stays selected, so selection alone does not hold
    // back the placement.
    f.B().m_bMovingTool = 0;
    f.B().DrawANALTools(0);
    EXPECT_EQ(dragged->GetDataPoint(0), CPoint(f.X(2), f.Y(100))) << "placed again once the drag ends";
}

// Percentages are worked out for drawing only: with base 100, 110 is drawn at (110 - 100) / 100 =
// 10 % and 105 at 5 %. A base of 0 or DBL_MAX gives no percentage, and the value is drawn as it
// is.
TEST(ToolMousePass, PercentDisplayMovesNoStoredValue)
{
    const struct {
        const char* name;
        double base;
        double shownTrend, shownLevel;
    } rows[] = {
        {"base 100: drawn at the percentages", 100, 10, 5},
        {"base 0: the raw values", 0, 110, 105},
        {"no base: the raw values", DBL_MAX, 110, 105},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PassBlock f;
        f.pane.SetRatioScaleType(0);
        f.B().m_dCompareBaseValue = row.base;
        f.B().m_dLeftYMax = 17.9;
        f.B().m_dLeftYMin = 0;
        CANALDraw* trend = f.Tool(ANAL_TOOL_TREND_LINE, {{2, 110}, {5, 110}});
        CANALDraw* level = f.Tool(ANAL_TOOL_LEVEL_LINE, {{3, 105}});
        // Repeated because a percentage written back would be converted again: 110 would become 10
        // and then -90 on the next pass.
        for (int pass = 0; pass < 3; ++pass)
            f.B().DrawANALTools(0);
        EXPECT_EQ(trend->GetDataYValue(0), 110);
        EXPECT_EQ(level->GetDataYValue(0), 105);
        EXPECT_EQ(trend->GetDataPoint_Y(0), f.Y(row.shownTrend));
        EXPECT_EQ(level->GetDataPoint_Y(0), f.Y(row.shownLevel));
    }
}

TEST(ToolMousePass, TextBoxesAndTheCompareBaseLineStayInView)
{
    PassBlock f;
    // The view now starts at bar 3, so anchors on bar 1 lie outside it to the left. The box and
    // the base line below react to that in different ways.
    f.pane.SetStartIndex(3);
    // A box following its anchor on bar 1, two bars left of the first bar 3: mirrored about
    // the view's left edge, at the distance bar 5 lies to its right.
    CANALDraw* follows = f.Tool(ANAL_TOOL_POSITION_INFO, {{1, 100}, {0, DBL_MAX}, {4, 100}});
    // A fixed box dragged out of the block comes back to its anchor, its box laid out anew.
    CANALDraw* fixed = f.Tool(ANAL_TOOL_TEXT, {{6, 500}});
    fixed->m_nPositionFix = 1;
    // y = 400 is below the block's bottom at 220, so the fixed position is given up. The anchor's
    // value of 500 lies above the scale, which is why the box ends at the top, y = 20.
    fixed->SetDataPoint(0, CPoint(70, 400));
    fixed->m_rcText_Sym_Rect = CRect(70, 400, 90, 410);
    // A fixed box in the block keeps its place; its box follows it at its stored size.
    CANALDraw* kept = f.Tool(ANAL_TOOL_TEXT, {{6, 100}});
    kept->m_nPositionFix = 1;
    kept->SetDataPoint(0, CPoint(70, 60));
    // For a text box the second point holds a size, not a position: 30 by 12 from (70, 60) gives
    // the rectangle (70, 60) to (100, 72). The rectangle set next is wrong on purpose, to show
    // that it is rebuilt.
    kept->SetDataPoint(1, CPoint(30, 12));
    kept->m_rcText_Sym_Rect = CRect(1, 1, 2, 2);

    f.pane.SetShowDateTimeLine(1);
    CANALDraw* base = f.B().m_pCompareBaseLine;
    // An ASSERT, because the rest of the test works through this pointer.
    ASSERT_NE(base, nullptr);
    base->SetDataXIndex(0, 1);

    f.B().DrawANALTools(0);
    const int left = f.B().CalcXPos(0, 0);
    EXPECT_EQ(follows->GetDataPoint(0), CPoint(left - std::abs(left - f.B().CalcXCenter(5)), f.Y(100)));
    // Pins the side as well as the distance: the box must lie left of the view's edge.
    EXPECT_LT(follows->GetDataPoint_X(0), left);
    EXPECT_EQ(follows->GetDataPoint(2), CPoint(f.B().CalcXCenter(4), f.Y(100)));
    EXPECT_EQ(fixed->GetDataPoint(0), CPoint(f.B().CalcXCenter(6), 20)) << "clamped to the block's top";
    EXPECT_TRUE(fixed->m_rcText_Sym_Rect.IsRectEmpty());
    EXPECT_EQ(kept->GetDataPoint(0), CPoint(70, 60));
    EXPECT_EQ(kept->m_rcText_Sym_Rect, CRect(70, 60, 100, 72));
    // The pass writes the new bar back into the base line's index, unlike the tools' anchors,
    // because bar 1 is out of view.
    EXPECT_EQ(base->GetDataXIndex(0), 3) << "the first visible bar";
    EXPECT_EQ(base->GetDataPoint(0), CPoint(f.B().CalcXCenter(3), 20));
    EXPECT_EQ(base->m_textFont.nFontWeight, 700);

    base->SetDataXIndex(0, -1);
    f.B().DrawANALTools(0);
    EXPECT_EQ(base->GetDataXIndex(0), 9) << "an unset base goes to the last reachable bar";

    // Without the date-time line (and off the percent scale) the base line is not drawn.
    f.pane.SetShowDateTimeLine(0);
    // Bar 1 is again left of the view, so a pass that handled the base line would change it to 3.
    base->SetDataXIndex(0, 1);
    f.B().DrawANALTools(0);
    EXPECT_EQ(base->GetDataXIndex(0), 1);
}

// Goes through the pane's own DrawBasicBlock and not through DrawANALTools, which shows that a
// whole redraw reaches the tool pass.
TEST(ToolMousePass, EveryFullRedrawOfThePanePlacesTheTools)
{
    PaneFixture f;
    f.memDC.ResizeBitCount(32);
    f.pane.InitBasicBlock(0);
    f.Bars({20261201, 20261202, 20261203, 20261204, 20261207, 20261208, 20261209, 20261210, 20261211, 20261214},
           {100, 101, 102, 103, 104, 105, 106, 107, 108, 109});
    f.pane.ResizeBasicBlock(CRect(0, 0, 600, 400), 1);
    CDrawBlock& price = f.Block(0);
    auto* trend = new CANALDraw(f.pane.GetToolLink(), &f.memDC, ANAL_TOOL_TREND_LINE, 1);
    trend->m_eANALPointType = ANAL_NPOINT_TWO;
    trend->SetDataXIndex(0, 2);
    trend->SetDataYValue(0, 102);
    trend->SetDataXIndex(1, 8);
    trend->SetDataYValue(1, 108);
    // The test keeps its pointer after handing the tool to the block, to read the pixels after
    // each redraw, and does not delete it.
    price.AddANALTool(trend);

    f.pane.DrawBasicBlock(DPT_WHOLE);
    // Without a laid-out block the position checks below would mean nothing, so the test stops
    // here if the rectangle is empty.
    ASSERT_FALSE(price.m_rcBlock.IsRectEmpty());
    EXPECT_EQ(trend->GetDataPoint(0), CPoint(price.CalcXCenter(2), price.CalcYPos(102, nullptr)));
    EXPECT_EQ(trend->GetDataPoint(1), CPoint(price.CalcXCenter(8), price.CalcYPos(108, nullptr)));

    // Scrolled by two bars, the next redraw follows the anchors.
    const CPoint before = trend->GetDataPoint(0);
    f.pane.SetStartIndex(2);
    // Eight bars from bar 2 on cover bars 2 to 9, so both anchors, on bars 2 and 8, remain in
    // view.
    f.pane.SetPacketViewSize(8);
    f.pane.DrawBasicBlock(DPT_WHOLE);
    EXPECT_EQ(trend->GetDataPoint(0), CPoint(price.CalcXCenter(2), price.CalcYPos(102, nullptr)));
    // The check before this one takes its expected position from the block itself. This one makes
    // sure that the scroll really moved bar 2 to the left.
    EXPECT_LT(trend->GetDataPoint_X(0), before.x);
}
