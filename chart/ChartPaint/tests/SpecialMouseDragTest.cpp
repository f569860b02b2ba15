/*
 * Drags drawing tools over a special-chart block by calling its mouse-move handler and compares
 * where the tool's points end up. A fixture fills the block with ten simple bars, so a pixel, a
 * bar, a date and a value convert into each other by easy arithmetic. A test adds a tool, writes
 * the state a press would leave straight into the block, sends a move and reads the points back as
 * text. That order matters, because the move works from the selected tool, the held handle and the
 * press position stored in the block. Two further groups send the mouse through the pane and
 * record the adjustment dialog's requests through a substitute factory.
 */
#include "SpecialBoxesFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// DBL_MAX is what a point's date or value reads when it has none. DragPointText turns it into the
// word "none", so the expected strings stay readable.
constexpr double kDragNoValue = DBL_MAX;

// The boxes block (100 x 100 pixels from (10, 10), value v on row 110 - v) over ten Renko
// records of closes 10, 20, ..., 100 in columns 10 pixels wide (bar i centred on
// x = 15 + 10 i), both packets dated 20240122 to 20240131 on a daily pane, and the drawing
// tools the test adds, their points placed on bars and values.
struct SpecialDragBlock : SpecialBoxesBlock {
    // The same bars go into the special series and into the pane's packet 0. A test that must know
    // which of the two the block reads changes one and leaves the other alone, as the test of the
    // bar without a close does.
    SpecialDragBlock()
    {
        CPacketMemory* prices = pane.GetPacket(0);
        for (int i = 0; i < 10; ++i) {
            tagPacketCoreData bar;
            // This is plain integer addition on a yyyymmdd number. It gives real dates because ten
            // bars end at 20240131; an eleventh bar would read 20240132.
            bar.dDateTime = 20240122 + i;
            bar.dClose = 10.0 * (i + 1);
            // The open lies 5 under the close, so a bar has a middle distinct from both ends. Bar
            // 6 runs from 65 to 70, and its middle 67.5 is what the candle line case expects.
            bar.dOpen = bar.dClose - 5;
            bar.dHigh = bar.dClose;
            bar.dLow = bar.dOpen;
            // Volumes run from 100 to 1000, ten times the closes. The last volume, 1000, therefore
            // can't be mistaken for the last close, 100, when a horizontal line picks up one or
            // the other.
            bar.dVolume = 100.0 * (i + 1);
            series->AddBasic(bar);
            prices->AddBasic(bar);
        }
        // Full size, view size and the start and end indexes together put the ten bars in view
        // from index 0, so a bar's position on screen equals its index in the data.
        pane.SetPacketFullSize(10);
        pane.SetPacketViewSize(10);
        pane.SetStartIndex(0);
        pane.SetEndIndex(9);
        pane.SetPacketPeriodType(4);
        // The width has to agree with X() below; with another width the block would map the same
        // pixel to a different bar than the tests do.
        block->m_dColumnWidth = 10;
    }

    // Bar 9 is centred on 105, inside the block's right edge at 110. X(10) is 115 and X(11) is
    // 125, so indexes above 9 give positions in the empty area past the data.
    static int X(int bar) { return 15 + 10 * bar; }
    // The cast cuts off the fraction: 67.5 gives 42.5 and so row 42. Value 30 lies on row 80, and
    // a higher value lies on a smaller row.
    static int Y(double value) { return int(110 - value); }

    // Appends a tool to the block's list and returns the pointer stored there, so a test can
    // inspect the tool after the block has moved it. The first tool added gets index 0, the number
    // Grab expects. With an empty list the points stay unplaced and read "-1 none none (-1,-1)".
    CANALDraw* Add(int kind, std::initializer_list<std::pair<int, double>> points)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, ENANALToolType(kind), 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        int k = 0;
        for (const auto& [bar, value] : points)
            Place(tool, k++, bar, value);
        // With snapping off, a dragged point takes the value under the mouse. A snap to a bar's
        // price would replace the 45 that the first trend line case expects.
        for (int i = 0; i < 4; ++i)
            tool->SetDataSnapType(i, ANAL_SNAP_NONE);
        block->m_arrTool.append(tool);
        return tool;
    }
    // Writes the four forms of one point together: pixel, bar index, date and value. They must
    // agree at the start, since a move may change some of them and leave others. Bar 4 with value
    // 50 becomes (55,60), 4, 20240126 and 50.
    void Place(CANALDraw* tool, int k, int bar, double value)
    {
        tool->SetDataPoint(k, CPoint(X(bar), Y(value)));
        tool->SetDataXIndex(k, bar);
        tool->SetDataXValue(k, 20240122 + bar);
        tool->SetDataYValue(k, value);
    }
    // The press state a grab leaves: the tool selected, the handle held, the button down.
    void Grab(int tool, int handle, CPoint press)
    {
        // Setting the fields directly skips the hit test of a real press, so a test can hold a
        // handle wherever the mouse is, including handles that move nothing.
        block->m_nSelANAL = tool;
        block->m_nANALHitPoint = handle;
        block->m_bLButtonDown = 1;
        block->m_nANALSelState[1] = 1;
        // The press position is stored twice, as two points of two numbers, so the drag starts
        // with no distance covered.
        block->m_nANALDrag = {press.x, press.y, press.x, press.y};
        // An index past the end of the list stands for the compare chart's base line, which the
        // block keeps outside the list. The null check covers a block that has no such line.
        if (CANALDraw* t = tool < block->m_arrTool.size() ? block->m_arrTool.at(tool) : block->m_pBaseLineTool)
            t->m_ptMousePoint = press;
    }
    // Returns the block's own answer. A 1 doesn't prove that a point changed, and a 0 doesn't
    // prove that nothing did: the table below and the free line test have an example of each.
    int Move(CPoint to, UINT flags = MK_LBUTTON) { return block->OnMouseMove(flags, to); }
};

// A point as "bar date value (x,y)".
std::string DragPointText(const CANALDraw* tool, int k)
{
    // Ten significant digits keep an eight-digit date whole. With six, 20240126 would print as
    // 2.02401e+07 and neighbouring days would look alike. The 'g' format also drops trailing
    // zeros, so 45.0 prints as 45.
    auto number = [](double v) { return v == kDragNoValue ? std::string("none") : QString::number(v, 'g', 10).toStdString(); };
    return std::to_string(tool->GetDataXIndex(k)) + " " + number(tool->GetDataXValue(k)) + " "
         + number(tool->GetDataYValue(k)) + " (" + std::to_string(tool->GetDataPoint_X(k)) + ","
         + std::to_string(tool->GetDataPoint_Y(k)) + ")";
}

} // namespace

// Runs one grab and one move per row and compares three points, including those that must stay
// put. A handle that moves too many points fails just like one that moves too few.
TEST(SpecialMouseDrag, TheHeldHandleMovesItsPointsByTheTable)
{
    using F = SpecialDragBlock;
    struct Case {
        const char* what;
        int kind;
        std::vector<std::pair<int, double>> points;
        // 0 to 2 hold a single point and 4 holds the whole tool. In the triangle rows 5 and 7 hold
        // a side, and 10 moves the three points of a three-point line. 12 and 13 are the cross's
        // horizontal and vertical lines, and 16 is the text box.
        int handle;
        CPoint press, to;
        std::vector<std::string> expected; // points 0, 1, 2
        // When set, dragging a triangle's side takes the opposite corner along. The two rows for
        // side 3-1 differ in nothing else: point 1 stays at bar 3, value 40 without it and goes to
        // bar 4, value 30 with it.
        int fullMoving = 0;
    };
    // Whole moves add the mouse's distance to the points. From bar 4, value 50 to bar 6, value 60
    // is 20 pixels right and 10 up, hence two bars and +10: (2, 30) becomes (4, 40) and (6, 70)
    // becomes (8, 80). The trend line's third point stays, since that tool has two. Parallel lines
    // keep one coordinate at the block's centre, (60,60), whatever the mouse does.
    const Case cases[] = {
        {"trend line, point 0 to the mouse", ANAL_TOOL_TREND_LINE, {{2, 30}, {6, 70}, {6, 70}}, 0,
         {F::X(2), F::Y(30)}, {F::X(4), F::Y(45)},
         {"4 20240126 45 (55,65)", "6 20240128 70 (75,40)", "6 20240128 70 (75,40)"}},
        {"trend line, point 1 to the mouse", ANAL_TOOL_TREND_LINE, {{2, 30}, {6, 70}, {6, 70}}, 1,
         {F::X(6), F::Y(70)}, {F::X(8), F::Y(20)},
         {"2 20240124 30 (35,80)", "8 20240130 20 (95,90)", "6 20240128 70 (75,40)"}},
        {"trend line, the whole tool by (+20, -10)", ANAL_TOOL_TREND_LINE, {{2, 30}, {6, 70}, {6, 70}}, 4,
         {F::X(4), F::Y(50)}, {F::X(6), F::Y(60)},
         {"4 20240126 40 (55,70)", "8 20240130 80 (95,30)", "6 20240128 70 (75,40)"}},
        {"pitchfork, the whole tool moves its third point too", ANAL_TOOL_ANDREW_PITCHFORK,
         {{1, 20}, {3, 40}, {5, 30}}, 4, {F::X(3), F::Y(30)}, {F::X(4), F::Y(40)},
         {"2 20240124 30 (35,80)", "4 20240126 50 (55,60)", "6 20240128 40 (75,70)"}},
        {"triangle side 3-1 leaves point 1", ANAL_TOOL_SHAPE_TRIANGLE, {{1, 20}, {3, 40}, {5, 30}}, 5,
         {F::X(3), F::Y(30)}, {F::X(4), F::Y(20)},
         {"2 20240124 10 (35,100)", "3 20240125 40 (45,70)", "6 20240128 20 (75,90)"}},
        {"triangle side 3-1 moved in full", ANAL_TOOL_SHAPE_TRIANGLE, {{1, 20}, {3, 40}, {5, 30}}, 5,
         {F::X(3), F::Y(30)}, {F::X(4), F::Y(20)},
         {"2 20240124 10 (35,100)", "4 20240126 30 (55,80)", "6 20240128 20 (75,90)"}, 1},
        {"triangle side 2-3 leaves point 0", ANAL_TOOL_SHAPE_TRIANGLE, {{1, 20}, {3, 40}, {5, 30}}, 7,
         {F::X(3), F::Y(30)}, {F::X(4), F::Y(20)},
         {"1 20240123 20 (25,90)", "4 20240126 30 (55,80)", "6 20240128 20 (75,90)"}},
        {"three-point line moves 1, 2 and 0", ANAL_TOOL_FIBO_TARGET, {{1, 20}, {3, 40}, {5, 30}}, 10,
         {F::X(3), F::Y(30)}, {F::X(2), F::Y(30)},
         {"0 20240122 20 (15,90)", "2 20240124 40 (35,70)", "4 20240126 30 (55,80)"}},
        // Its third value is the last close.
        {"parallel horizontal, point 0 stays at the centre, the interval follows", ANAL_TOOL_HORZ_BAND,
         {{2, 30}, {6, 70}}, 0, {F::X(2), F::Y(30)}, {F::X(3), F::Y(50)},
         {"3 20240125 50 (60,60)", "6 20240128 70 (75,40)", "-1 none 100 (-1,-1)"}},
        {"parallel vertical, point 1 stays at the centre", ANAL_TOOL_VERT_BAND, {{2, 30}, {6, 70}}, 1,
         {F::X(6), F::Y(70)}, {F::X(8), F::Y(20)},
         {"2 20240124 30 (35,80)", "8 20240130 20 (95,60)", "-1 none none (-1,-1)"}},
        {"candle drawn by hand keeps its two points one bar apart", ANAL_TOOL_CANDLE_DRAW, {{4, 30}, {5, 60}}, 0,
         {F::X(4), F::Y(30)}, {F::X(2), F::Y(40)},
         {"4 20240126 40 (55,70)", "5 20240127 60 (65,50)", "-1 none none (-1,-1)"}},
        {"cross, its horizontal line takes the height", ANAL_TOOL_CROSS_LINE, {{4, 30}, {4, 30}}, 12,
         {F::X(4), F::Y(30)}, {F::X(7), F::Y(55)},
         {"4 20240126 55 (55,55)", "4 20240126 55 (55,80)", "-1 none none (-1,-1)"}},
        {"cross, its vertical line takes the bar", ANAL_TOOL_CROSS_LINE, {{4, 30}, {4, 30}}, 13,
         {F::X(4), F::Y(30)}, {F::X(7), F::Y(55)},
         {"7 20240129 30 (85,80)", "7 20240129 30 (55,80)", "-1 none none (-1,-1)"}},
        {"double trend, point 2 sets the intervals from the centre", ANAL_TOOL_DOUBLE_TREND,
         {{2, 20}, {6, 60}, {4, 40}}, 2, {F::X(4), F::Y(40)}, {F::X(7), F::Y(70)},
         {"2 20240124 20 (35,90)", "6 20240128 60 (75,50)", "7 20240129 70 (85,40)"}},
        {"position box anchor, on a bar of the data at its close", ANAL_TOOL_POSITION_INFO,
         {{4, 50}, {4, 50}, {4, 50}}, 2, {F::X(4), F::Y(50)}, {F::X(7), F::Y(10)},
         {"4 20240126 50 (55,60)", "4 20240126 50 (55,60)", "7 20240129 80 (85,30)"}},
        {"position box anchor, past the last bar it stays", ANAL_TOOL_POSITION_INFO,
         {{4, 50}, {4, 50}, {4, 50}}, 2, {F::X(4), F::Y(50)}, {F::X(11), F::Y(10)},
         {"4 20240126 50 (55,60)", "4 20240126 50 (55,60)", "4 20240126 50 (55,60)"}},
        // The candle line's points stay level at the middle of the bar's open and close.
        {"candle line, on the mouse's bar", ANAL_TOOL_CANDLE_LINE, {{2, 30}, {9, 30}}, 0, {F::X(2), F::Y(30)},
         {F::X(6), F::Y(10)}, {"6 20240128 67.5 (75,42)", "9 20240131 67.5 (110,42)", "-1 none none (-1,-1)"}},
        {"text box, its box moves its anchor point", ANAL_TOOL_TEXT, {{2, 30}, {2, 30}}, 16, {F::X(2), F::Y(30)},
         {F::X(3), F::Y(50)}, {"3 20240125 50 (45,60)", "2 20240124 30 (35,80)", "-1 none none (-1,-1)"}},
        {"handle 3 moves nothing", ANAL_TOOL_TREND_LINE, {{2, 30}, {6, 70}}, 3, {F::X(4), F::Y(50)},
         {F::X(6), F::Y(60)}, {"2 20240124 30 (35,80)", "6 20240128 70 (75,40)", "-1 none none (-1,-1)"}},
    };
    // A fresh block per row keeps one drag's state and moved points out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpecialDragBlock f;
        // The tool is added without points so that the full-moving flag is set before they are
        // placed in the loop below.
        CANALDraw* tool = f.Add(c.kind, {});
        tool->m_nFullMoving = c.fullMoving;
        for (size_t k = 0; k < c.points.size(); ++k)
            f.Place(tool, int(k), c.points[k].first, c.points[k].second);
        // The rectangle starts at (30, 60), away from the anchor. The text case drags by (+10,
        // -20), which would shift the corner to (40, 40); the expected (45, 60) shows that the box
        // is put on the moved anchor instead.
        tool->m_rcText_Sym_Rect = CRect(30, 60, 70, 75);
        f.Grab(0, c.handle, c.press);
        // The answer is 1 in these rows even where no point moves, as with handle 3 or a position
        // box dragged past the last bar.
        EXPECT_EQ(f.Move(c.to), 1);
        EXPECT_EQ((std::vector<std::string>{DragPointText(tool, 0), DragPointText(tool, 1), DragPointText(tool, 2)}), c.expected);
        // The text box stands at its moved anchor (the paint lays it out from its point).
        if (c.kind == ANAL_TOOL_TEXT)
            EXPECT_EQ(tool->m_rcText_Sym_Rect.TopLeft(), CPoint(45, 60));
        // Point 0 goes to value 50 while point 1 stays at 70, so the distance between the two
        // lines becomes 20.
        if (c.kind == ANAL_TOOL_HORZ_BAND)
            EXPECT_EQ(tool->m_dValueInterval, 20.0);
        // Point 1 goes to bar 8 and point 0 stays on bar 2, which leaves six bars between the
        // lines.
        if (c.kind == ANAL_TOOL_VERT_BAND)
            EXPECT_EQ(tool->m_nIndexInterval, 6);
        // The centre of points 0 and 1, (2, 20) and (6, 60), is bar 4 at value 40. Point 2 dragged
        // to bar 7 at 70 is three bars and 30 away from it.
        if (c.kind == ANAL_TOOL_DOUBLE_TREND) {
            EXPECT_EQ(tool->m_nIndexInterval, 3);
            EXPECT_EQ(tool->m_dValueInterval, 30.0);
        }
        // The moves of whole tools and lines carry the mouse point on.
        const bool carries = c.handle == 4 || c.handle == 5 || c.handle == 7 || c.handle == 10 || c.handle == 16;
        // A move that adds a distance needs the last mouse position as its new base, or the next
        // move would count the same distance again. The other handles leave the press position as
        // it was.
        EXPECT_EQ(tool->m_ptMousePoint, carries ? c.to : c.press);
    }
}

// The position box's anchor snaps to the close of the special series at the mouse's bar; a
// bar of the series without a close leaves the anchor where it was.
TEST(SpecialMouseDrag, ThePositionBoxAnchorSkipsABarWithoutAClose)
{
    using F = SpecialDragBlock;
    SpecialDragBlock f;
    CANALDraw* box = f.Add(ANAL_TOOL_POSITION_INFO, {{4, 50}, {4, 50}, {4, 50}});
    // The close is removed from the special series alone; packet 0 still has 70 for bar 6. An
    // anchor that read the pane's prices would therefore move, and the test would fail.
    f.series->SetValue(PDT_CLOSE, 6, DBL_MAX);
    f.Grab(0, 2, {F::X(4), F::Y(50)});
    EXPECT_EQ(f.Move({F::X(6), F::Y(10)}), 1);
    EXPECT_EQ(DragPointText(box, 2), "4 20240126 50 (55,60)") << "no close at bar 6";
    // The same drag goes on without a new grab, so a bar that was skipped must not end it. The
    // mouse is at value 10, yet the anchor takes bar 8's close, 90, on row 20.
    EXPECT_EQ(f.Move({F::X(8), F::Y(10)}), 1);
    EXPECT_EQ(DragPointText(box, 2), "8 20240130 90 (95,20)") << "bar 8's close";
}

TEST(SpecialMouseDrag, PastTheLastBarPointsTakeTheEmptyAreasDates)
{
    // A whole tool moved past the last bar takes the dates the empty area will have
    // (20240131 + 1, + 2 ... over the month end); a single point dragged there has none.
    SpecialDragBlock f;
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE, {{6, 30}, {8, 50}});
    // Both points start inside the data and the drag is three bars long: 6 becomes 9, the last
    // bar, and 8 becomes 11, two past it. Adding 2 to the date as a number would give 20240133
    // instead of 20240202.
    f.Grab(0, 4, {f.X(6), f.Y(30)});
    ASSERT_EQ(f.Move({f.X(9), f.Y(30)}), 1);
    EXPECT_EQ(DragPointText(trend, 0), "9 20240131 30 (105,80)");
    EXPECT_EQ(DragPointText(trend, 1), "11 20240202 50 (125,60)");

    CANALDraw* single = f.Add(ANAL_TOOL_TREND_LINE, {{2, 30}, {4, 50}});
    // Index 1 is the second tool in the list. Its point 1 goes to bar 10, one past the end, where
    // it gets an index, a value and a pixel but no date.
    f.Grab(1, 1, {f.X(4), f.Y(50)});
    ASSERT_EQ(f.Move({f.X(10), f.Y(50)}), 1);
    EXPECT_EQ(DragPointText(single, 1), "10 none 50 (115,60)");

    // Line regressions move along the time axis only.
    CANALDraw* regression = f.Add(ANAL_TOOL_REGRESSION_LINE, {{2, 30}, {5, 60}});
    // The mouse goes two bars right and 40 pixels up. The bars follow, 2 to 4 and 5 to 7, while
    // the upward part must not carry the line along.
    f.Grab(2, 4, {f.X(3), f.Y(40)});
    ASSERT_EQ(f.Move({f.X(5), f.Y(80)}), 1);
    EXPECT_EQ(regression->GetDataXIndex(0), 4);
    EXPECT_EQ(regression->GetDataXIndex(1), 7);
    EXPECT_EQ(regression->GetDataXValue(1), 20240129);
    // The values aren't fixed here. What must hold is that the pixel rows match them, so that a
    // move can't leave the drawn line apart from its data.
    for (int k : {0, 1})
        EXPECT_EQ(regression->GetDataPoint_Y(k), f.block->CalcYPos(regression->GetDataYValue(k))) << k;
}

TEST(SpecialMouseDrag, PointAndFigurePointsLandOnColumnCentresAndBoxMiddles)
{
    // Columns 10 pixels wide with a pixel between them from x = 10; boxes of 10 on the
    // range 0..100.
    SpecialDragBlock f;
    f.block->m_nPriceKind = 11;
    // The box size of 10 splits the range into 0 to 10, 10 to 20 and so on; a point's value
    // becomes the middle of its box.
    f.price->SetCalcObjD_Info(10);
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE, {{1, 20}, {2, 30}});
    // Place used the plain 10-pixel columns. Here column 1 is centred on 15 + 11 = 26, and the
    // middle of the box from 20 to 30 is 25, on row 85.
    trend->SetDataPoint(0, CPoint(26, 85));
    struct Case {
        CPoint to;
        std::string point;
    };
    // Column i starts at 10 + 11 i. For x = 52, 42 / 11 gives column 3, centred on 48; for x = 55,
    // 45 / 11 gives column 4, centred on 59. Row 67 is value 43, in the box from 40 to 50, so the
    // point takes 45 on row 65.
    const Case cases[] = {{{52, 67}, "3 20240125 45 (48,65)"}, {{55, 52}, "4 20240126 55 (59,55)"},
                          {{98, 12}, "8 20240130 95 (103,15)"}};
    for (const Case& c : cases) {
        f.Grab(0, 0, {26, 85});
        ASSERT_EQ(f.Move(c.to), 1);
        EXPECT_EQ(DragPointText(trend, 0), c.point) << c.to.x << "," << c.to.y;
    }
}

// The line's two points have different roles: the first carries the line's value, the second the
// last value of the block's first object. The bars under the mouse don't matter, since the ends
// sit on the block's edges.
TEST(SpecialMouseDrag, HorizontalLineSpansTheBlockWithTheLastValueOfItsScale)
{
    struct Case {
        bool volumeFirst;
        int handle;
        double second;
    };
    for (const Case c : {Case{false, 0, 100.0}, Case{false, 4, 100.0}, Case{true, 0, 1000.0}}) {
        SCOPED_TRACE(testing::Message() << c.volumeFirst << " " << c.handle);
        SpecialDragBlock f;
        // Swapping the first two objects puts the volume in front, so the second point reads 1000
        // instead of 100. The line's own value must still be 65.
        if (c.volumeFirst)
            f.block->m_arrObject.swapItemsAt(0, 1);
        CANALDraw* line = f.Add(ANAL_TOOL_HORZ_LINE, {{0, 40}, {9, 40}});
        f.Grab(0, c.handle, {f.X(3), f.Y(40)});
        // The mouse also goes two bars to the right, which mustn't shift the ends away from 10 and
        // 110. Value 65 lies on row 45.
        ASSERT_EQ(f.Move({f.X(5), f.Y(65)}), 1);
        EXPECT_EQ(line->GetDataPoint(0), CPoint(10, 45));
        EXPECT_EQ(line->GetDataPoint(1), CPoint(110, 45));
        EXPECT_EQ(line->GetDataYValue(0), 65.0);
        EXPECT_EQ(line->GetDataYValue(1), c.second);
    }
    // A vertical line spans it from top to bottom.
    SpecialDragBlock f;
    CANALDraw* line = f.Add(ANAL_TOOL_VERT_LINE, {{3, 40}, {3, 40}});
    f.Grab(0, 0, {f.X(3), f.Y(40)});
    ASSERT_EQ(f.Move({f.X(6), f.Y(65)}), 1);
    EXPECT_EQ(line->GetDataPoint(0), CPoint(f.X(6), 10));
    EXPECT_EQ(line->GetDataPoint(1), CPoint(f.X(6), 110));
    EXPECT_EQ(line->GetDataXIndex(0), 6);
}

TEST(SpecialMouseDrag, FreeLineKeepsOneTurningPointPerBar)
{
    SpecialDragBlock f;
    CANALDraw* free = f.Add(ANAL_TOOL_FREE_LINE, {{1, 20}, {1, 20}});
    // Supplies the turning point that the press would have made, so that the moves have a line to
    // extend.
    free->GetANALElement()->AddTurnElement(f.X(1), f.Y(20), -1, 1, 20, 20240123, ANAL_TURN_MODE_FREE_LINE);
    f.Grab(0, 1, {f.X(1), f.Y(20)});
    struct Step {
        CPoint to;
        int result;
    };
    // Over bars 2, 2 again (replaces, and the step ends without drawing), 3 and 5.
    const Step steps[] = {{{f.X(2), f.Y(30)}, 1}, {{f.X(2) + 3, f.Y(35)}, 0}, {{f.X(3), f.Y(40)}, 1},
                          {{f.X(5), f.Y(60)}, 1}};
    for (const Step& s : steps)
        EXPECT_EQ(f.Move(s.to), s.result);
    QStringList turns;
    for (int i = 0; i < free->GetANALElement()->GetTurnElementCount(); ++i) {
        const CANALTurnElement* t = free->GetANALElement()->GetTurnElement(i);
        turns << QStringLiteral("%1@%2,%3 %4 %5").arg(t->m_nPointNumber).arg(t->m_nX).arg(t->m_nY).arg(t->m_dYValue).arg(t->m_dXValue, 0, 'f', 0);
    }
    // Five positions leave four turning points: bar 2 keeps the later value 35, at its centre 35
    // and not at the mouse's 38. Bar 4, which the mouse jumped over, gets no point in between.
    EXPECT_EQ(turns, (QStringList{"1@25,90 20 20240123", "2@35,75 35 20240124", "3@45,70 40 20240125",
                                  "5@65,50 60 20240127"}));
}

TEST(SpecialMouseDrag, CompareBaseLineMovesTheBaseIndexNeverPastTheEnd)
{
    SpecialDragBlock f;
    f.block->m_nPriceKind = 17;
    f.block->m_nCompareBaseType = 0;
    f.block->m_nCompareBasePos = 2;
    // The block holds this line by a raw pointer, so the old one is deleted before the pointer is
    // overwritten.
    delete f.block->m_pBaseLineTool; // the block's own line, replaced by one the test places
    f.block->m_pBaseLineTool = new CANALDraw(f.pane.GetToolLink(), &f.memDC, ANAL_TOOL_VERT_LINE, 1);
    f.Place(f.block->m_pBaseLineTool, 0, 4, 50);
    // With one tool in the list, index 1 is the first index past it, which makes Grab take the
    // base line below.
    f.Add(ANAL_TOOL_TREND_LINE, {{1, 20}, {2, 30}});
    struct Case {
        int bar;
        int base;
    };
    // The three moves share one block, so a base clamped to the last bar, 9 for bar 12, must also
    // be able to come back to 2. The press is given at bar 4 again, yet the base lands on the
    // mouse's bar, not at a distance from where the line stood.
    for (const Case c : {Case{6, 6}, Case{12, 9}, Case{2, 2}}) {
        f.Grab(1, 0, {f.X(4), f.Y(50)});
        ASSERT_EQ(f.Move({f.X(c.bar), f.Y(50)}), 1) << c.bar;
        EXPECT_EQ(f.block->m_nCompareBaseIdx, c.base) << c.bar;
        EXPECT_EQ(f.block->m_pBaseLineTool->GetDataXIndex(0), c.base) << c.bar;
    }
    // The listed tool was left alone.
    EXPECT_EQ(f.block->m_arrTool.at(0)->GetDataXIndex(0), 1);
}

TEST(SpecialMouseDrag, MovesThatDragNothingAnswerZeroAndChangeNothing)
{
    struct Case {
        const char* what;
        // Runs after the grab and spoils one condition of a drag that would otherwise work. The
        // first two rows change nothing and prove that the drag does work.
        std::function<void(SpecialDragBlock&)> setUp;
        UINT flags;
        CPoint to;
        int result;
    };
    using F = SpecialDragBlock;
    const CPoint press(F::X(2), F::Y(30));
    const CPoint away(F::X(5), F::Y(60));
    const Case cases[] = {
        {"a move", [](F&) {}, MK_LBUTTON, away, 1},
        {"a move with Ctrl held", [](F&) {}, MK_LBUTTON | MK_CONTROL, away, 1},
        {"to the press position", [](F&) {}, MK_LBUTTON, press, 0},
        {"without the button", [](F&) {}, 0, away, 0},
        {"with the right button too", [](F&) {}, MK_LBUTTON | MK_RBUTTON, away, 0},
        {"before any press", [](F& f) { f.block->m_bLButtonDown = 0; }, MK_LBUTTON, away, 0},
        {"without a held handle", [](F& f) { f.block->m_nANALHitPoint = -1; }, MK_LBUTTON, away, 0},
        {"on a segment", [](F& f) { f.block->m_nANALHitPoint = 14; }, MK_LBUTTON, away, 0},
        {"without a selected tool", [](F& f) { f.block->m_nSelANAL = -1; }, MK_LBUTTON, away, 0},
        {"with a selection past the list", [](F& f) { f.block->m_nSelANAL = 5; }, MK_LBUTTON, away, 0},
        {"on an empty pane", [](F& f) { f.pane.SetPacketFullSize(0); }, MK_LBUTTON, away, 0},
        {"on a market profile without its price line",
         [](F& f) {
             f.block->m_nPriceKind = 18;
             f.pane.SetMKProfie_PriceLine(0);
         },
         MK_LBUTTON, away, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F f;
        CANALDraw* tool = f.Add(ANAL_TOOL_TREND_LINE, {{2, 30}, {6, 70}});
        f.Grab(0, 0, press);
        c.setUp(f);
        EXPECT_EQ(f.Move(c.to, c.flags), c.result);
        // The result also picks the expected point, so a refused move must leave the point at its
        // old place as well as answer 0.
        EXPECT_EQ(DragPointText(tool, 0), c.result ? "5 20240127 60 (65,50)" : "2 20240124 30 (35,80)");
    }

    // An open line through points follows the mouse with no button at all.
    F f;
    CANALDraw* chain = f.Add(ANAL_TOOL_POINTS_INFO, {{1, 20}, {1, 20}});
    // Two turning points on one spot are the state after the first click: the fixed start and the
    // end that follows the mouse.
    chain->GetANALElement()->AddTurnElement(f.X(1), f.Y(20), -1, 1, 20, 20240123, 55);
    chain->GetANALElement()->AddTurnElement(f.X(1), f.Y(20), -1, 1, 20, 20240123, 55);
    f.Grab(0, 1, {f.X(1), f.Y(20)});
    f.block->m_bLButtonDown = 0;
    ASSERT_EQ(f.Move({f.X(4), f.Y(70)}, 0), 1);
    const CANALTurnElement* end = chain->GetANALElement()->GetLastTurnElement();
    EXPECT_EQ(QStringLiteral("%1@%2,%3 %4").arg(end->m_nPointNumber).arg(end->m_nX).arg(end->m_nY).arg(end->m_dYValue),
              QStringLiteral("4@55,40 70"));
    // The count stays at 2, because the move shifts the open end rather than adding a point.
    EXPECT_EQ(chain->GetANALElement()->GetTurnElementCount(), 2);
}

TEST(SpecialMouseDrag, ThePanesMouseMoveDragsTheSpecialBlocksTool)
{
    SpecialDragBlock f;
    CANALDraw* tool = f.Add(ANAL_TOOL_TREND_LINE, {{2, 30}, {6, 70}});
    const CPoint press(SpecialDragBlock::X(2), 80);
    // The pane must see the press first so that it knows which block the drag belongs to. Grab
    // comes after it and sets the handle the test wants, whatever the press selected.
    f.pane.OnLButtonDown(MK_LBUTTON, press);
    f.Grab(0, 0, press);
    f.pane.OnMouseMove(MK_LBUTTON, CPoint(SpecialDragBlock::X(5), SpecialDragBlock::Y(60)));
    EXPECT_EQ(DragPointText(tool, 0), "5 20240127 60 (65,50)");
    // The drag follows the block of the press also outside it.
    f.pane.OnMouseMove(MK_LBUTTON, CPoint(SpecialDragBlock::X(5), 150));
    // Row 150 is 40 pixels below the block's bottom edge at 110, and the point goes there without
    // being held at the edge.
    EXPECT_EQ(tool->GetDataPoint_Y(0), 150);
}

namespace {

// The dialog factory of a test: the adjustment requests it was given.
struct AdjustRequests : IChartDialogFactory {
    AdjustRequests() { SetChartDialogFactory(this); }
    ~AdjustRequests() override { SetChartDialogFactory(nullptr); }
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    void RunObjectDialog(const ChartObjectDialogRequest&) override {}
    int RunAdjustRatioDialog(const ChartAdjustDialogRequest& request) override
    {
        // Stores a copy, since the request is passed by reference and the test looks at it after
        // the call has returned.
        requests.push_back(request);
        return 1;
    }
    std::vector<ChartAdjustDialogRequest> requests;
};

} // namespace

TEST(SpecialMouseAdjustDialog, OpensThroughTheFactoryWithTheValuesAndLeavesTheDrawingModeOutsideContinuousDrawing)
{
    struct Case {
        int continuous;
        int toolAfter;
    };
    for (const Case c : {Case{0, -1}, Case{1, ANAL_TOOL_RETRACE_PERCENT}}) {
        SCOPED_TRACE(c.continuous);
        // Lives for one pass of the loop. Its destructor clears the registration, which the last
        // part of this test needs in order to run without a factory.
        AdjustRequests factory;
        SpecialDragBlock f;
        f.pane.SetPathChtUser(QStringLiteral("C:\\User\\Chart"));
        f.pane.SetChtTRNumber(QStringLiteral("0502"));
        // The decimals are set on the price object, the folder and screen number on the pane. The
        // request must gather both along with the three values.
        f.price->SetObjFloatPoint(2);
        f.pane.SetANALContinue(c.continuous);
        f.pane.SetANALToolType(ANAL_TOOL_RETRACE_PERCENT);
        f.block->OpenAnalysisAdjustDlg(30, 70, 50);
        ASSERT_EQ(factory.requests.size(), 1u);
        const ChartAdjustDialogRequest& r = factory.requests.front();
        EXPECT_EQ((std::vector<double>{r.values[0], r.values[1], r.values[2]}), (std::vector<double>{30, 70, 50}));
        EXPECT_EQ(r.floatPoint, 2);
        EXPECT_EQ(r.userFolder, QStringLiteral("C:\\User\\Chart"));
        EXPECT_EQ(r.trNumber, QStringLiteral("0502"));
        EXPECT_EQ(f.pane.GetANALToolType(), c.toolAfter);
    }
    // Without a factory nothing opens and the drawing mode stays.
    SpecialDragBlock f;
    f.pane.SetANALToolType(ANAL_TOOL_RETRACE_PERCENT);
    f.block->OpenAnalysisAdjustDlg(1, 2, 3);
    EXPECT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_RETRACE_PERCENT);
}
