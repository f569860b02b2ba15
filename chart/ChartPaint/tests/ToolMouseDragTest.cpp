// Dragging a block's drawing tools: the parts each move and the shapes the kinds keep, the
// not-XOR rubber band that a second drawing takes off bit for bit, and a drawing made with
// real mouse events over the sample chart in a chart window.
#include "BuildPaths.h"
#include "ChartAreaHost.h"
#include "PixelCanvas.h"
#include "ToolBlockFixture.h"

#include "ChartPaint/BlockChain.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Mouse presses, moves and releases reach a block's handlers, and the tool's points, the block's
// drag state and the painted pixels are then read back. Most tests run on a fixture block 100
// pixels wide and 200 high with five bars of 20 pixels, so x 70 falls on bar 3. Two tests use a
// chart window with sample data: one sends Qt events through a filter, the other calls the
// handlers itself and counts redraw steps. A press must come before a drag, because the move
// handler works from the selected tool, the held part and the press point stored in the block.
constexpr UINT kLeftDrag = MK_LBUTTON;

// A tool of block 0 drawn once (so that its hit geometry exists) on a scratch canvas, the
// block on the scale 0..60.
struct DragBlock : ToolBlockFixture {
    DragBlock()
    {
        // A fixed scale keeps rows and values independent of the bars: 60 units over 200 pixels
        // make 0.3 a pixel.
        Block(0).m_dUserYMax = 60;
        Block(0).m_dUserYMin = 0;
    }
    // Puts a tool at two given points and draws it on the scratch canvas, not on the block's own
    // bitmap. The draw supplies the geometry that a later press is tested against, while Picture()
    // stays free of the line. The returned pointer belongs to the block's tool list.
    CANALDraw* Placed(int kind, CPoint a, CPoint b)
    {
        CANALDraw* tool = AddTool(0, kind);
        tool->SetDataPoint(0, a);
        tool->SetDataPoint(1, b);
        tool->m_rcANALRegion = Block(0).m_rcBlock;
        Block(0).DrawANALToolOne(&scratch.painter, int(Block(0).m_arrTool.size()) - 1, ANAL_DRAW_COPY, 0);
        return tool;
    }
    // The block's state after a press that hit the tool's part at the point.
    void Grab(int part, CPoint at)
    {
        // Selects the newest tool by hand and so skips hit testing, which lets a test hold a part
        // that a press at that point would not choose. Call it after Placed(), since it takes the
        // last entry of the tool list.
        CDrawBlock& block = Block(0);
        block.m_nSelTool = int(block.m_arrTool.size()) - 1;
        block.m_nSelToolPart = part;
        block.m_bLButtonDown = 1;
        block.m_ptDown = at;
        block.m_arrTool.last()->m_ptMousePoint = at;
    }
    // Returned by value, so a picture taken earlier keeps its pixels when the block goes on
    // drawing into its bitmap.
    QImage Picture() const { return *memDC.GetMemDCHBitmap(); }

    PixelCanvas scratch{100, 200};
};

} // namespace

// Start and end drags put the held point at the pointer, as far as the kind allows: a horizontal
// line keeps the pointer's row and stretches from x 0 to 100, a horizontal range takes the row but
// stays on column 50. The level line shows the reverse influence, since moving its first point to
// (30, 70) also pulls the second from row 160 to row 70 while its x stays 90.
TEST(ToolMouseDrag, EachPartMovesWhatItHoldsAndKindsKeepTheirShape)
{
    const struct {
        const char* name;
        int kind;
        int part;
        CPoint to;
        CPoint p0, p1;
        int point, index; // the bar the dragged point is anchored to (-1: none checked)
    } rows[] = {
        {"trend line's second point", ANAL_TOOL_TREND_LINE, ANAL_SELECT_END, {70, 30}, {10, 40}, {70, 30}, 1, 3},
        {"trend line's first point", ANAL_TOOL_TREND_LINE, ANAL_SELECT_START, {20, 60}, {20, 60}, {90, 160}, 0, 1},
        {"trend line as a whole", ANAL_TOOL_TREND_LINE, ANAL_SELECT_BODY, {60, 90}, {20, 30}, {100, 150}, 0, 1},
        // A horizontal line is anchored to the newest bar.
        {"horizontal line spans the block at the pointer", ANAL_TOOL_HORZ_LINE, ANAL_SELECT_START, {30, 70}, {0, 70}, {100, 70}, 0, 4},
        {"vertical line spans the block at the pointer", ANAL_TOOL_VERT_LINE, ANAL_SELECT_START, {30, 70}, {30, 0}, {30, 200}, 0, 1},
        {"horizontal range stays on the middle column", ANAL_TOOL_HORZ_BAND, ANAL_SELECT_END, {80, 120}, {10, 40}, {50, 120}, -1, -1},
        {"level line's second point keeps the first's row", ANAL_TOOL_LEVEL_LINE, ANAL_SELECT_START, {30, 70}, {30, 70}, {90, 70}, 0, 1},
    };
    for (const auto& row : rows) {
        DragBlock f;
        CANALDraw* tool = f.Placed(row.kind, {10, 40}, {90, 160});
        // The press point is the middle of the line from (10, 40) to (90, 160). A body drag shifts
        // both points by the pointer's distance from it: (60, 90) is (10, -10) away, which gives
        // (20, 30) and (100, 150).
        f.Grab(row.part, {50, 100});
        EXPECT_EQ(f.Block(0).OnMouseMove(kLeftDrag, row.to), 1) << row.name;
        EXPECT_EQ(tool->GetDataPoint(0), row.p0) << row.name;
        EXPECT_EQ(tool->GetDataPoint(1), row.p1) << row.name;
        if (row.point >= 0)
            EXPECT_EQ(tool->GetDataXIndex(row.point), row.index) << row.name << ": anchored to its bar";
        EXPECT_EQ(f.Block(0).m_ptLastMove, row.to);
    }
}

// Each row departs in a single condition from a drag that the move handler accepts, so a failing
// row names the condition that no longer holds. The handler must return 0 and leave the end point
// at (90, 160).
TEST(ToolMouseDrag, MovesThatAreNoDragChangeNothing)
{
    const struct {
        const char* name;
        UINT flags;
        int buttonDown;
        int part;
        int pending;
        CPoint to;
    } rows[] = {
        {"at the press point", kLeftDrag, 1, ANAL_SELECT_END, 0, {50, 100}},
        {"the right button", MK_RBUTTON, 1, ANAL_SELECT_END, 0, {70, 30}},
        {"with Shift", MK_LBUTTON | MK_SHIFT, 1, ANAL_SELECT_END, 0, {70, 30}},
        {"the button went down elsewhere", kLeftDrag, 0, ANAL_SELECT_END, 0, {70, 30}},
        {"a pencil's segment", kLeftDrag, 1, ANAL_SELECT_SEGMENT, 0, {70, 30}},
        {"an order action pending", kLeftDrag, 1, ANAL_SELECT_END, 1, {70, 30}},
    };
    for (const auto& row : rows) {
        DragBlock f;
        CANALDraw* tool = f.Placed(ANAL_TOOL_TREND_LINE, {10, 40}, {90, 160});
        f.Grab(row.part, {50, 100});
        // Has to follow Grab(), which sets the button state to 1 and would overwrite the row's
        // value.
        f.Block(0).m_bLButtonDown = row.buttonDown;
        f.Block(0).m_bDragStarted = row.pending;
        EXPECT_EQ(f.Block(0).OnMouseMove(row.flags, row.to), 0) << row.name;
        EXPECT_EQ(tool->GetDataPoint(1), CPoint(90, 160)) << row.name;
    }
    // Ctrl with the button is a drag (of the copy a Ctrl+click made).
    DragBlock f;
    CANALDraw* tool = f.Placed(ANAL_TOOL_TREND_LINE, {10, 40}, {90, 160});
    f.Grab(ANAL_SELECT_END, {50, 100});
    EXPECT_EQ(f.Block(0).OnMouseMove(MK_LBUTTON | MK_CONTROL, CPoint(70, 30)), 1);
    EXPECT_EQ(tool->GetDataPoint(1), CPoint(70, 30));
}

// A not-XOR stroke stores NOT (picture XOR pen), and the same stroke again restores the picture:
// F0 with pen 0F becomes 00, then F0 again. The band therefore comes off only if the second
// drawing covers exactly the same pixels with the same pen, which is why whole images are compared
// and not just the tool's points.
TEST(ToolMouseDrag, TheRubberBandDrawnTwiceLeavesThePictureBitForBit)
{
    DragBlock f;
    f.Placed(ANAL_TOOL_TREND_LINE, {10, 40}, {90, 160});
    CDrawBlock& block = f.Block(0);
    // The line is not in this picture yet, because Placed() drew it on the scratch canvas.
    const QImage before = f.Picture();
    ASSERT_EQ(block.OnLButtonDown(kLeftDrag, CPoint(50, 100)), 1) << "the press hits the line";
    EXPECT_EQ(block.m_bToolHitAtDown, 1);

    // The first real move leaves the tool out of a full redraw and draws it on its own.
    ASSERT_EQ(block.OnMouseMove(kLeftDrag, CPoint(60, 110)), 1);
    EXPECT_EQ(block.m_bMovingTool, 1);
    EXPECT_EQ(block.m_bToolHitAtDown, 0);
    const QImage atFirst = f.Picture();
    EXPECT_NE(atFirst, before) << "the moved line shows";

    // Later steps take the old image off by drawing it again.
    ASSERT_EQ(block.OnMouseMove(kLeftDrag, CPoint(75, 130)), 1);
    EXPECT_NE(f.Picture(), atFirst);
    // Returning to (60, 110) takes off the image left at (75, 130) and draws the one seen before.
    // A single leftover pixel from either step would make the pictures differ.
    ASSERT_EQ(block.OnMouseMove(kLeftDrag, CPoint(60, 110)), 1);
    EXPECT_EQ(f.Picture(), atFirst) << "back where it was, bit for bit";
    // This is the stroke that a next step would use to take the band off. With no painter given,
    // it lands in the block's own bitmap, which Picture() reads.
    block.DrawANALToolOne(nullptr, 0, ANAL_DRAW_NOT_XOR, 0);
    EXPECT_EQ(f.Picture(), before) << "drawn once more, the band is gone";

    EXPECT_EQ(block.OnLButtonUp(kLeftDrag, CPoint(60, 110)), 1);
    EXPECT_EQ(block.m_bMovingTool, 0) << "the next full redraw paints the tool again";
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 1) << "the move can be undone";
}

namespace {

// The chart window's mouse as the block's handlers take it (the pane's routing comes with
// the pane's mouse interaction): button and Ctrl as MK flags, the price block under it.
class BlockMouseRoute : public QObject {
public:
    // Keeps a reference, so the block has to live as long as the filter is installed.
    explicit BlockMouseRoute(CDrawBlock& block) : m_block(block) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type test must come before the cast below, because a filter sees every kind of event
        // the window gets and only these three are known here to be mouse events. The others go on
        // to the window.
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt's buttons() gives the state after the event, so a release of the left button no
        // longer contains it. The release branch below adds MK_LBUTTON back for the handler.
        UINT flags = (mouse->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0;
        if (mouse->modifiers() & Qt::ControlModifier)
            flags |= MK_CONTROL;
        // The position is relative to the window, the same coordinates in which m_rcBlock is used
        // by the test.
        const CPoint point(mouse->position().toPoint().x(), mouse->position().toPoint().y());
        if (type == QEvent::MouseButtonPress)
            m_block.OnLButtonDown(flags, point);
        else if (type == QEvent::MouseMove)
            m_block.OnMouseMove(flags, point);
        else
            m_block.OnLButtonUp(flags | MK_LBUTTON, point);
        // Consumes the event, so the window's own mouse handling does not act on it a second time.
        return true;
    }

private:
    CDrawBlock& m_block;
};

void SendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // Follows Qt's convention: a move is caused by no button and carries the held ones in the
    // buttons argument, while a press or release names the button that changed.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), window.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event may live on the stack and the caller can
    // check the result at once.
    QApplication::sendEvent(&window, &event);
}

} // namespace

TEST(ToolMouseDrag, RealMouseEventsDrawATrendLineOverTheSampleChart)
{
    ChartAreaHost host;
    host.resize(800, 500);
    host.show();
    QApplication::processEvents();
    ASSERT_TRUE(host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")), 120));
    CBasicBlock& pane = host.Pane();
    CDrawBlock* price = pane.GetDrawBlock(0);
    ASSERT_NE(price, nullptr);
    QWidget& window = host.Window();
    BlockMouseRoute route(*price);
    window.installEventFilter(&route);
    // A copy, not a reference: the surface is painted on during the drag, and this image is
    // compared with it afterwards.
    const QImage before = host.Chain().GetWindowSurface().Image();

    const CRect area = price->m_rcBlock;
    const QPoint from(area.left + area.Width() / 4, area.top + area.Height() / 4);
    const QPoint to(area.left + area.Width() / 2, area.top + area.Height() / 2);
    pane.SetANALToolType(ANAL_TOOL_TREND_LINE);
    pane.SetANALNewDraw(1);
    // Without continuous drawing the release must disarm the tool, which the check of the tool
    // type below relies on.
    pane.SetANALContinue(0);
    SendMouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The product is formed before the division, so the steps lie at a quarter, a half, three
    // quarters and the full way. Dividing the integer step by 4 first would leave the first three
    // at the start point.
    for (int step = 1; step <= 4; ++step)
        SendMouse(window, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, to, Qt::NoButton);
    window.removeEventFilter(&route);

    ASSERT_EQ(price->m_arrTool.size(), 1);
    const CANALDraw* line = price->m_arrTool.at(0);
    EXPECT_EQ(line->GetDataPoint(0), CPoint(from.x(), from.y()));
    EXPECT_EQ(line->GetDataPoint(1), CPoint(to.x(), to.y()));
    EXPECT_EQ(line->GetDataXIndex(1), price->CalcXDataIdx(to.x()));
    EXPECT_EQ(pane.GetANALToolType(), ANAL_TOOL_NONE) << "one drawing ends at the release";
    const QImage& after = host.Chain().GetWindowSurface().Image();
    // A 7 by 7 square around the middle of the line is enough to find it, even when the line
    // passes a pixel beside the rounded midpoint, and it leaves out changes elsewhere in the
    // window.
    const QPoint middle = (from + to) / 2;
    EXPECT_NE(after.copy(QRect(middle - QPoint(3, 3), QSize(7, 7))), before.copy(QRect(middle - QPoint(3, 3), QSize(7, 7))))
        << "the line shows on the chart window";
}

TEST(ToolMouseDrag, OutsideTheBlockEveryStepDrawsTheChartInFull)
{
    ChartAreaHost host;
    host.resize(800, 500);
    host.show();
    QApplication::processEvents();
    ASSERT_TRUE(host.LoadUserData(RootFile(QStringLiteral("sample/Data/ChartSamples/Sample_Daily.csv")), 120));
    CDrawBlock* price = host.Pane().GetDrawBlock(0);
    ASSERT_NE(price, nullptr);
    int passSteps = 0;
    // The trace callback serves as a redraw detector: the test cares only whether the counter grew
    // during a move, not by how much.
    price->m_fnDrawTrace = [&](const QString&) { ++passSteps; };
    const CRect area = price->m_rcBlock;
    const CPoint a(area.left + 40, area.top + 40);
    const CPoint b(area.left + 200, area.top + 120);
    host.Pane().SetANALToolType(ANAL_TOOL_TREND_LINE);
    host.Pane().SetANALNewDraw(1);
    host.Pane().SetANALContinue(0);
    price->OnLButtonDown(kLeftDrag, a);
    price->OnMouseMove(kLeftDrag, b);
    price->OnLButtonUp(kLeftDrag, b);
    ASSERT_EQ(price->m_arrTool.size(), 1);
    ASSERT_EQ(host.Pane().GetANALToolType(), ANAL_TOOL_NONE);
    // Draws the finished line with the chart, so that the press below has current geometry to hit.
    host.Chain().DrawBlockChain(ENDataParsingType(0));

    // The sums are even, so this is the exact midpoint, 120 pixels right of and 80 below the
    // block's corner.
    const CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    ASSERT_EQ(price->OnLButtonDown(kLeftDrag, middle), 1) << "the line is hit";
    const struct {
        const char* name;
        CPoint to;
        bool fullRedraw;
    } steps[] = {
        {"the first real move", {middle.x + 3, middle.y + 3}, true},
        {"a step inside: not-XOR only", {middle.x + 6, middle.y + 5}, false},
        {"outside the block", {area.right + 20, middle.y}, true},
        {"still outside", {area.right + 30, middle.y + 4}, true},
        {"back inside", {middle.x, middle.y + 8}, false},
    };
    // The order of the steps matters, since each starts from the state the previous one left. The
    // first must redraw fully to remove the line painted as part of the chart; after that a step
    // inside needs just the band, and coming back inside returns to that cheaper way.
    for (const auto& step : steps) {
        const int before = passSteps;
        EXPECT_EQ(price->OnMouseMove(kLeftDrag, step.to), 1) << step.name;
        EXPECT_EQ(passSteps > before, step.fullRedraw) << step.name;
        EXPECT_EQ(price->m_bMovingTool, 1) << step.name << ": the full redraws leave the dragged line out";
    }
    // The callback refers to a local counter that is destroyed before the host, so it is taken off
    // before the block can outlive it.
    price->m_fnDrawTrace = nullptr;
    price->OnLButtonUp(kLeftDrag, CPoint(middle.x, middle.y + 8));
}

// The line always has one point more than it had presses: the first press makes two, the fixed one
// and the one that follows the pointer, and the second press at (50, 60) fixes that one and adds a
// third.
TEST(ToolMouseDrag, AConnectedLineTakesAPointAtEveryPressAndFollowsThePointer)
{
    DragBlock f;
    CDrawBlock& block = f.Block(0);
    f.pane.SetANALToolType(ANAL_TOOL_POINTS_INFO);
    f.pane.SetANALNewDraw(1);
    f.pane.SetANALContinue(1);
    EXPECT_EQ(block.OnLButtonDown(kLeftDrag, CPoint(10, 150)), 0) << "the line goes on taking points";
    ASSERT_EQ(block.m_arrTool.size(), 1);
    CANALDraw* line = block.m_arrTool.at(0);
    EXPECT_EQ(line->GetANALElement()->GetTurnElementCount(), 2);
    block.OnLButtonUp(kLeftDrag, CPoint(10, 150));
    // Without a button the last segment follows the pointer.
    EXPECT_EQ(block.OnMouseMove(0, CPoint(50, 60)), 1);
    EXPECT_EQ(line->GetDataPoint(1), CPoint(50, 60));
    EXPECT_EQ(line->GetANALElement()->GetLastTurnElement()->m_nX, 50);
    // The moving point carries its bar as well as its pixel; x 50 is bar 2.
    EXPECT_EQ(line->GetANALElement()->GetLastTurnElement()->m_nPointNumber, block.CalcXDataIdx(50));
    EXPECT_EQ(block.OnLButtonDown(kLeftDrag, CPoint(50, 60)), 0);
    EXPECT_EQ(block.m_arrTool.size(), 1) << "the same line";
    EXPECT_EQ(line->GetANALElement()->GetTurnElementCount(), 3);
}

// A move enters the undo history when the release is off the press point in both directions. From
// (50, 100), a release at (70, 120) is 20 pixels away on each axis and is recorded, one at (51,
// 101) is too near, and one at (80, 100) has no vertical part. The release returns 1 in each case,
// so its result does not tell whether anything was recorded.
TEST(ToolMouseDrag, TheReleaseRecordsTheMoveForUndo)
{
    const struct {
        const char* name;
        CPoint release;
        int recorded;
    } rows[] = {
        {"moved both ways", {70, 120}, 1},
        {"moved a pixel only", {51, 101}, 0},
        {"moved only sideways", {80, 100}, 0},
    };
    for (const auto& row : rows) {
        DragBlock f;
        f.Placed(ANAL_TOOL_TREND_LINE, {10, 40}, {90, 160});
        CDrawBlock& block = f.Block(0);
        ASSERT_EQ(block.OnLButtonDown(kLeftDrag, CPoint(50, 100)), 1) << row.name;
        block.OnMouseMove(kLeftDrag, row.release);
        EXPECT_EQ(block.OnLButtonUp(kLeftDrag, row.release), 1) << row.name;
        EXPECT_EQ(f.pane.GetANALHistoryCount(0), row.recorded) << row.name;
        // The pane's event type tells the same story as the history count: 3 after a recorded
        // move, -1 when there was none.
        EXPECT_EQ(f.pane.GetANALEventType(), row.recorded ? 3 : -1) << row.name;
    }
}
