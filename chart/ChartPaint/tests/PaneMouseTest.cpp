// The pane's own mouse gestures driven by scripted press, move and release calls with the
// window flags: block borders and axis edges, panning, zoom regions with their history, the
// region handed to the host, the release's date-time and the double-click resets; and one
// drag with real mouse events.
#include "PaneMouseFixture.h"
#include "axes/YLayer.h"
#include "ShownChartArea.h"
#include "ToolBlockFixture.h"

#include "RecordingWindow.h"
#include "TextRecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BlockChain.h"
#include "platform/DlgCtrlId.h"
#include "platform/WinStyles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives the pane's gestures as a window would, by press, move and release calls, and checks the
// state they leave and the messages they send. The press decides what is grabbed: a border, an
// axis edge, a caption button, a block, a tool or a zoom region; moves follow it, and the release
// completes and clears it. Table tests reuse one pane, so each case first restores what the case
// before may have changed. Messages the pane posts are seen only after the event queue has run.
// The later tests send real Qt events and go through a complete chart area.
TEST_F(PaneMouse, BlockBorderDragsWithinTheirLimits)
{
    struct Case {
        const char* name;
        int pressY;
        UINT flags;
        int dragY;
        int border; // the blocks' shared edge after the release
    };
    const Case cases[] = {
        {"3 pixels above the border grabs it", 147, MK_LBUTTON, 100, 100},
        {"3 pixels below grabs it", 153, MK_LBUTTON, 200, 200},
        {"4 pixels above does not", 146, MK_LBUTTON, 100, 150},
        {"4 pixels below does not", 154, MK_LBUTTON, 200, 150},
        {"15 pixels below the upper top is refused", 150, MK_LBUTTON, 15, 150},
        {"16 pixels below it is taken", 150, MK_LBUTTON, 16, 16},
        {"15 pixels above the lower bottom is refused", 150, MK_LBUTTON, 285, 150},
        {"16 pixels above it is taken", 150, MK_LBUTTON, 284, 284},
        {"with Ctrl nothing is resized", 150, MK_LCTRL, 100, 150},
    };
    for (const Case& c : cases) {
        f.Block(0).m_rcBlock = CRect(58, 0, 342, 150);
        f.Block(1).m_rcBlock = CRect(58, 150, 342, 300);
        // The edge's ratio is stored twice, as the end of one block and the start of the next;
        // both go back to 150 / 300 before each case.
        f.Block(0).m_dEndRatio = f.Block(1).m_dStartRatio = 0.5;
        Drag(CPoint(200, c.pressY), CPoint(200, c.dragY), c.flags);
        EXPECT_EQ(f.Block(0).m_rcBlock.bottom, c.border) << c.name;
        EXPECT_EQ(f.Block(1).m_rcBlock.top, c.border) << c.name;
        // The ratios follow the pixels: a border dropped at 100 gives 1/3 in both blocks, a
        // refused drag leaves 0.5.
        EXPECT_DOUBLE_EQ(f.Block(0).m_dEndRatio, c.border / 300.0) << c.name;
        EXPECT_DOUBLE_EQ(f.Block(1).m_dStartRatio, c.border / 300.0) << c.name;
        // Every gesture ends with the release.
        EXPECT_EQ(f.pane.GetBoundaryIndex(), -1) << c.name;
        EXPECT_EQ(f.pane.IsLButtonDownStatus(), 0) << c.name;
    }
}

// The press alone sets the cursor for what it grabs, unless a tool is armed: then cursor 14 stays
// even on a border.
TEST_F(PaneMouse, PressCursors)
{
    struct Case {
        const char* name;
        CPoint press;
        int armedTool, cursor;
    };
    const Case cases[] = {
        {"a block border", {200, 152}, -1, 2},
        {"a value axis edge", {57, 80}, -1, 5},
        {"the time axis edge", {200, 301}, -1, 2},
        {"an armed tool keeps its cursor", {200, 152}, 1, 14},
    };
    for (const Case& c : cases) {
        // Arming is imitated by setting the cursor and the tool type together; -1 means no tool.
        f.pane.SetRBlockCursor(c.armedTool == -1 ? 0 : 14);
        f.pane.SetANALToolType(c.armedTool);
        f.pane.OnLButtonDown(MK_LBUTTON, c.press);
        EXPECT_EQ(f.pane.GetRBlockCursor(), c.cursor) << c.name;
        // Ends the gesture, so that the next press starts with nothing grabbed.
        f.pane.OnLButtonUp(0, c.press);
    }
    // An armed tool's cursor also keeps the border where it is.
    f.Block(0).m_rcBlock = CRect(58, 0, 342, 150);
    f.Block(1).m_rcBlock = CRect(58, 150, 342, 300);
    // The tool armed by the last row is not disarmed by the test, so that row has to stay last for
    // this check.
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(200, 152));
    f.pane.OnMouseMove(MK_LBUTTON, CPoint(200, 100));
    EXPECT_EQ(f.Block(0).m_rcBlock.bottom, 150);
}

// No move is needed: press and release are enough to resize. The width changes by the distance
// dragged, not to the release point: grabbed at 55 and released at 40, the left axis goes from 58
// to 58 - 15 = 43. The right axis grows to the left: from 342 to 330 gives 58 + 12 = 70.
TEST_F(PaneMouse, AxisEdgesResizeOnRelease)
{
    struct Case {
        const char* name;
        CPoint press, release;
        int left, right, timeAxis;
    };
    const Case cases[] = {
        {"the left edge dragged right", {58, 80}, {70, 80}, 70, 58, 20},
        {"the left edge grabbed 3 pixels off", {55, 80}, {40, 80}, 43, 58, 20},
        {"the right edge dragged left", {342, 80}, {330, 80}, 58, 70, 20},
        {"the left edge released beyond the right side", {58, 80}, {342, 80}, 58, 58, 20},
        {"the right edge released beyond the left side", {342, 80}, {58, 80}, 58, 58, 20},
        {"the time axis raised", {200, 301}, {200, 290}, 58, 58, 31},
        {"the time axis raised by 100 pixels is refused", {200, 300}, {200, 200}, 58, 58, 20},
    };
    for (const Case& c : cases) {
        // A resize changes the widths and the chart's rectangle, so both are set back before every
        // case.
        f.pane.SetYLayerLeftWidth(58);
        f.pane.SetYLayerRightWidth(58);
        f.pane.SetXLayerSize(20);
        f.pane.SetBlockRegion(CRect(0, 0, 400, 320), CRect(58, 0, 342, 300));
        f.Block(0).m_rcBlock = CRect(58, 0, 342, 150);
        f.Block(1).m_rcBlock = CRect(58, 150, 342, 300);
        f.pane.OnLButtonDown(MK_LBUTTON, c.press);
        f.pane.OnLButtonUp(0, c.release);
        EXPECT_EQ(f.pane.GetYLayerWidth(0), c.left) << c.name;
        EXPECT_EQ(f.pane.GetYLayerWidth(1), c.right) << c.name;
        // Raised from 301 to 290 the time axis gains 11 pixels, 20 + 11 = 31; a change of 100
        // pixels is dropped entirely, not cut to a limit.
        EXPECT_EQ(f.pane.GetXLayerSize(), c.timeAxis) << c.name;
        EXPECT_EQ(f.pane.GetYLayerResizing(), 0) << c.name;
    }
}

// Only the axis under the point goes back to its default, 58 for a value axis and 20 for the time
// axis; the others keep their size. Where the axis already has its default, the same point outside
// the chart clears the forced space instead.
TEST_F(PaneMouse, RightDoubleClickRestoresTheAxes)
{
    struct Case {
        const char* name;
        int left, right, timeAxis, forcedSpace;
        CPoint point;
        int leftAfter, rightAfter, timeAxisAfter, forcedSpaceAfter;
    };
    const Case cases[] = {
        {"on the left axis", 70, 80, 31, 0, {10, 80}, 58, 80, 31, 0},
        {"on the right axis", 70, 80, 31, 0, {390, 80}, 70, 58, 31, 0},
        {"on the time axis", 70, 80, 31, 0, {200, 310}, 70, 80, 20, 0},
        {"on a left axis of 58 pixels", 58, 80, 20, 0, {10, 80}, 58, 80, 20, 0},
        {"outside the chart: the forced space goes", 58, 58, 20, 5, {10, 80}, 58, 58, 20, 0},
        {"inside the chart: it stays", 58, 58, 20, 5, {200, 80}, 58, 58, 20, 5},
    };
    for (const Case& c : cases) {
        f.pane.SetYLayerLeftWidth(c.left);
        f.pane.SetYLayerRightWidth(c.right);
        f.pane.SetXLayerSize(c.timeAxis);
        f.pane.SetForceSpaceSize(c.forcedSpace);
        // The chart's rectangle stays at 58-342 whatever widths a case sets, so a point such as x
        // 10 is on the left axis in every case.
        f.pane.SetBlockRegion(CRect(0, 0, 400, 320), CRect(58, 0, 342, 300));
        f.pane.OnRButtonDblClk(MK_RBUTTON, c.point);
        EXPECT_EQ(f.pane.GetYLayerWidth(0), c.leftAfter) << c.name;
        EXPECT_EQ(f.pane.GetYLayerWidth(1), c.rightAfter) << c.name;
        EXPECT_EQ(f.pane.GetXLayerSize(), c.timeAxisAfter) << c.name;
        EXPECT_EQ(f.pane.GetForceSpaceSize(), c.forcedSpaceAfter) << c.name;
    }
}

TEST_F(PaneMouse, ReleaseTellsTheControlTheFullDateTimeOfThePressedBar)
{
    Bars(20);
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(200, 80));
    // Read between press and release: the message has to name this bar, although the release is
    // 100 pixels further right.
    const int bar = f.pane.GetCurrentDataIndex();
    ASSERT_GE(bar, 0);
    f.pane.OnLButtonUp(0, CPoint(300, 80));
    // Outside the data the bar's date-time is 0.
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(20, 80));
    f.pane.OnLButtonUp(0, CPoint(20, 80));
    // The control's messages are posted, so nothing is recorded before the queue runs; both
    // releases are then delivered in order.
    Deliver();
    ASSERT_EQ(control.Count(WM_CHART_CTRL_EVENT), 2);
    EXPECT_EQ(control.messages[0].wParam, WPARAM(14));
    // The date-time has 14 digits and does not fit in 32 bits, so the whole of lParam has to carry
    // it. Bar i has 20261201090000 + i, which makes the sum exact.
    EXPECT_EQ(qint64(control.messages[0].lParam), qint64(20261201090000) + bar);
    EXPECT_EQ(control.messages[1].lParam, LPARAM(0));
}

// A region is cut to 200 bars, kept at the end where the press was. Dragging right from bar p
// gives p to p + 199, dragging left gives p - 199 to p.
TEST_F(PaneMouse, RegionForTheHostCountsFromThePressSide)
{
    Bars(600);
    View(100, 399); // 300 bars in view, under one pixel each
    f.pane.SetMouseRegionExpand(1);
    f.pane.SetSI_NeedDragRegion(1);
    struct Case {
        const char* name;
        int pressX, releaseX;
    };
    const Case cases[] = {
        {"to the right", 70, 330},
        {"to the left", 330, 70},
    };
    for (const Case& c : cases) {
        const int pressBar = BarAt(c.pressX);
        const int releaseBar = BarAt(c.releaseX);
        // The drag has to cover clearly more than 200 bars, or the cut would not show.
        ASSERT_GT(std::abs(releaseBar - pressBar) + 1, 250) << c.name;
        // The host keeps its messages across cases; without this the count of 1 would fail in the
        // second.
        host.messages.clear();
        Drag(CPoint(c.pressX, 80), CPoint(c.releaseX, 80));
        ASSERT_EQ(host.Count(WM_CHART_HOST_EVENT), 1) << c.name;
        // The high word is the control id that the fixture gave the manager, the low word the
        // event 45.
        EXPECT_EQ(host.messages[0].wParam, (WPARAM(0x0321) << 16) | 45) << c.name;
        // The press bar is the first of the region when dragging right and the last when dragging
        // left.
        const int lo = c.pressX < c.releaseX ? pressBar : pressBar - 199;
        EXPECT_DOUBLE_EQ(host.region.dStartX, 20261201090000.0 + lo) << c.name;
        EXPECT_DOUBLE_EQ(host.region.dEndX, 20261201090000.0 + lo + 199) << c.name;
        // The text holds one colon for each bar of the cut region, not for each bar dragged over.
        EXPECT_EQ(host.region.strTexts[1].count(u':'), 200) << c.name;
    }
    // A single bar is refused with a message; the host hears nothing.
    host.messages.clear();
    Drag(CPoint(200, 80), CPoint(200, 80));
    EXPECT_EQ(host.Count(WM_CHART_HOST_EVENT), 0);
    const RecordingWindow::Message* message = chartWindow.Last(WM_CHART_USER_MESSAGE);
    // Only the arrival of the message is checked, not its wording.
    ASSERT_NE(message, nullptr);
}

TEST_F(PaneMouse, ZoomHistoryKeepsIndexesBeyondSixteenBits)
{
    // Indexes here need more than 16 bits: cut to 16 bits, 66000 would come back as 66000 - 65536
    // = 464.
    Bars(70000);
    View(66000, 66299);
    f.pane.SetMouseRegionExpand(1);
    f.pane.SetMouseRegionReExpand(1);
    // A drag to the right zooms in on its bars.
    const int first = BarAt(100);
    // Both bars are worked out before the drag, because zooming changes the start index and the
    // bar width that BarAt uses.
    const int last = BarAt(300);
    Drag(CPoint(100, 80), CPoint(300, 80));
    EXPECT_EQ(f.pane.GetStartIndex(), first);
    EXPECT_EQ(f.pane.GetEndIndex(), last);
    EXPECT_EQ(f.pane.GetPacketViewSize(), last - first + 1);
    EXPECT_EQ(f.pane.GetZoomHistoryCount(), 1);
    ASSERT_EQ(chartWindow.Count(WM_CHART_ZOOM), 1);
    EXPECT_EQ(chartWindow.Last(WM_CHART_ZOOM)->wParam, WPARAM(4));
    // A click gives the view before back; a second click, with the history empty, changes
    // nothing.
    for (int click = 0; click < 2; ++click) {
        f.pane.OnLButtonDown(MK_LBUTTON, CPoint(200, 80));
        f.pane.OnLButtonUp(0, CPoint(200, 80));
        EXPECT_EQ(f.pane.GetStartIndex(), 66000) << click;
        EXPECT_EQ(f.pane.GetEndIndex(), 66299) << click;
        EXPECT_EQ(f.pane.GetPacketViewSize(), 300) << click;
    }
    // One notice for the zoom in and one for the first click; the second click, with nothing to go
    // back to, sends none.
    EXPECT_EQ(chartWindow.Count(WM_CHART_ZOOM), 2);
    // A drag to the left over a quarter of the chart shows all data.
    Drag(CPoint(300, 80), CPoint(200, 80));
    // The drag covers 100 of the chart's 284 pixels, more than the quarter of 71.
    EXPECT_EQ(f.pane.GetStartIndex(), 0);
    EXPECT_EQ(f.pane.GetEndIndex(), 69999);
    EXPECT_EQ(f.pane.IsFullSizeStatus(), 1);
}

// New data forget the zoom history: a click then gives back no view of the bars before.
TEST_F(PaneMouse, NewDataForgetTheZoomHistory)
{
    Bars(600);
    View(100, 399);
    f.pane.SetMouseRegionExpand(1);
    f.pane.SetMouseRegionReExpand(1);
    Drag(CPoint(100, 80), CPoint(300, 80));
    ASSERT_EQ(f.pane.GetZoomHistoryCount(), 1);
    Bars(50);
    // The count is checked after this call, with the shorter data already stored.
    f.pane.InitPacketSize(-1);
    EXPECT_EQ(f.pane.GetZoomHistoryCount(), 0);
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(200, 80));
    f.pane.OnLButtonUp(0, CPoint(200, 80));
    // Going back to the old view would put bars 100 to 399 on data that end at bar 49.
    EXPECT_EQ(f.pane.GetStartIndex(), 0);
    EXPECT_EQ(f.pane.GetEndIndex(), 49) << "not the old view's bars";
}

// A drag of two pixels inside one bar does not zoom in, yet its direction still counts: to the
// left it shows all data, to the right it leaves the view alone.
TEST_F(PaneMouse, SmallZoomRegions)
{
    Bars(40);
    f.pane.SetMouseRegionExpand(1);
    // The cases rely on both ends lying on one bar; with narrower bars they would test an ordinary
    // zoom.
    ASSERT_EQ(BarAt(200), BarAt(202)); // bars of several pixels
    struct Case {
        const char* name;
        int first, last, pressX, releaseX;
        int viewAfter;
    };
    const Case cases[] = {
        {"within one bar to the right: no zoom", 0, 39, 200, 202, 40},
        {"within one bar to the left over 40 bars: no zoom", 0, 39, 202, 200, 40},
        {"within one bar to the left over 20 bars: all data", 10, 29, 202, 200, 40},
        {"within one bar to the right over 20 bars: no zoom", 10, 29, 200, 202, 20},
    };
    for (const Case& c : cases) {
        View(c.first, c.last);
        Drag(CPoint(c.pressX, 80), CPoint(c.releaseX, 80));
        EXPECT_EQ(f.pane.GetPacketViewSize(), c.viewAfter) << c.name;
        // A view of 40 is all the data and starts at 0; otherwise the view has to stay where the
        // case put it.
        EXPECT_EQ(f.pane.GetStartIndex(), c.viewAfter == 40 ? 0 : c.first) << c.name;
    }
    // The release also resets the remembered press point to (-1, -1).
    EXPECT_EQ(f.pane.GetPressPoint(), CPoint(-1, -1));
}

// A grabbed block moves with the mouse both ways: rows shift its value scale, columns shift the
// bars in view. Small vertical moves are ignored, so that a sideways drag does not take the block
// off its automatic scale at once.
TEST_F(PaneMouse, PanningMovesTheViewAndTheScaleByThresholds)
{
    Bars(100);
    View(40, 59);
    CDrawBlock& block = f.Block(0);
    block.AddBasicChartObj(OBJECT_KIND_PRICE);
    block.m_nFirstYScale = block.GetFirstObjYScaleType(); // as a drawing pass leaves it
    block.SetYMaxValue(200);
    block.SetYMinValue(100);
    f.pane.SetCatchBlockMoving(1);
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(200, 80));
    ASSERT_EQ(f.pane.GetCatchBlockIndex(), 0);
    // Value per pixel row, read after the press and required above 0; with 0 the shifts below
    // would be nothing and prove nothing.
    const double pixel = block.m_dUnitPixelValue;
    ASSERT_GT(pixel, 0.0);
    struct Step {
        int dy;
        bool pans;
    };
    // Automatic scale pans from 10 rows on, a panned scale from 2.
    const Step steps[] = {{9, false}, {10, true}, {1, false}, {2, true}};
    int y = 80;
    double max = 200;
    for (const Step& s : steps) {
        y -= s.dy;
        // Read before the move, and used instead of dy, because the shift counts from the row the
        // pane holds as its start, not from the previous mouse position.
        const int startY = f.pane.GetCatchStartY();
        f.pane.OnMouseMove(MK_LBUTTON, CPoint(200, y));
        if (s.pans)
            max -= (startY - y) * pixel;
        // Dragging up lowers the maximum, since the content follows the mouse: the shift is the
        // rows moved times the value of a row.
        EXPECT_DOUBLE_EQ(block.GetYMaxValue(), max) << s.dy;
        // Mode 3 marks a panned scale. It stays on for the one-row step that does not pan, which
        // is why a changed maximum counts too.
        EXPECT_EQ(block.m_nYScaleMode, s.pans || max != 200 ? 3 : 0) << s.dy;
        EXPECT_EQ(f.pane.GetRBlockCursor(), 12);
    }
    // Sideways the grabbed bar stays under the mouse.
    const int grabbed = f.pane.GetCatchStartIndex();
    f.pane.OnMouseMove(MK_LBUTTON, CPoint(100, y));
    // The view's start has moved so that the bar taken at x 200 is now the one at x 100.
    EXPECT_EQ(BarAt(100), grabbed);
    // A double click gives the panned block its automatic scale back.
    f.pane.OnLButtonUp(0, CPoint(100, y));
    // 0 means the double click was used to reset the scale; the second one finds nothing to reset
    // and returns 1.
    EXPECT_EQ(f.pane.OnLButtonDblClk(MK_LBUTTON, CPoint(100, y)), 0);
    EXPECT_EQ(block.m_nYScaleMode, 0);
    EXPECT_EQ(f.pane.OnLButtonDblClk(MK_LBUTTON, CPoint(100, y)), 1);
}

// A press on a block's value axis picks the block up, and a release on another block's axis swaps
// the two. The swap does not happen on the same axis, off the axes, with event 13 disabled or with
// frame type 2; the press still picks the block up in those cases.
TEST_F(PaneMouse, BlocksSwapByTheirValueAxes)
{
    struct Case {
        const char* name;
        CPoint release;
        int disabledEvent, frame;
        bool swapped;
    };
    const Case cases[] = {
        {"onto the first block's axis", {20, 50}, -1, 0, true},
        {"onto its own axis", {20, 250}, -1, 0, false},
        {"onto no axis", {200, 50}, -1, 0, false},
        {"with the swap disabled by the host", {20, 50}, 13, 0, false},
        {"in a fixed frame", {20, 50}, -1, 2, false},
    };
    for (const Case& c : cases) {
        f.pane.InitDisableChartEvent();
        if (c.disabledEvent >= 0)
            f.pane.AddDisableChartEvent(c.disabledEvent);
        f.pane.SetChartFrameType(c.frame);
        // Blocks are compared by address: a swap exchanges the blocks themselves, not their
        // contents.
        CDrawBlock* upper = f.pane.GetDrawBlock(0);
        CDrawBlock* lower = f.pane.GetDrawBlock(1);
        ASSERT_TRUE(upper->m_pLeftYLayer && lower->m_pLeftYLayer);
        // The axis rectangles are set by hand, since the press and the release find a block by
        // them.
        upper->m_pLeftYLayer->m_rcLayer = CRect(0, 0, 57, 150);
        lower->m_pLeftYLayer->m_rcLayer = CRect(0, 150, 57, 300);
        chartWindow.messages.clear();
        f.pane.OnLButtonDown(MK_LBUTTON, CPoint(20, 200));
        EXPECT_EQ(f.pane.GetLBtnBlockIndex(), 1) << c.name;
        EXPECT_EQ(f.pane.GetRBlockCursor(), 7) << c.name;
        f.pane.OnLButtonUp(0, c.release);
        Deliver();
        EXPECT_EQ(f.pane.GetDrawBlock(0), c.swapped ? lower : upper) << c.name;
        EXPECT_EQ(f.pane.GetLBtnBlockIndex(), -1) << c.name;
        // Compared as a list, so a swap has to post each of the three once and in this order.
        const QList<UINT> updates = {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE};
        QList<UINT> posted;
        for (const RecordingWindow::Message& m : chartWindow.messages) {
            if (updates.contains(m.message)) {
                posted.append(m.message);
                EXPECT_EQ(m.wParam, WPARAM(1));
                EXPECT_EQ(m.lParam, LPARAM(1));
            }
        }
        EXPECT_EQ(posted, c.swapped ? updates : QList<UINT>()) << c.name;
        if (c.swapped)
            f.pane.SwapBlock(0, 1.0f);
    }
}

// A button acts on the release, and only there: after the press the block is marked as having a
// hot button but is not yet maximised. The rectangle hit decides the action, the one at 310
// toggling the maximised state and the one at 325 closing the block.
TEST_F(PaneMouse, CaptionButtonsActOnRelease)
{
    f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    CDrawBlock* lower = f.pane.GetDrawBlock(1);
    lower->m_rcButton1 = CRect(310, 152, 320, 162);
    lower->m_rcButton0 = CRect(325, 152, 335, 162);
    // The press shows the button pressed; the release toggles the maximised state.
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(315, 157));
    EXPECT_EQ(lower->m_nHotButton, 1);
    EXPECT_EQ(lower->m_bExpanded, 0);
    f.pane.OnLButtonUp(0, CPoint(315, 157));
    EXPECT_EQ(lower->m_bExpanded, 1);
    EXPECT_EQ(f.pane.IsExpandExButton(), 1);
    EXPECT_EQ(f.pane.GetCheckingExStatus(), 1);
    // The maximised state is undone by hand, so that closing starts from two ordinary blocks.
    lower->m_bExpanded = 0;
    f.pane.SetExpandExButton(0);
    // Close: the block goes and the data windows hear of it.
    lower->m_rcBlock = CRect(58, 150, 342, 300);
    // The rectangles are set again because the release above may have left them changed.
    lower->m_rcButton0 = CRect(325, 152, 335, 162);
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(330, 157));
    // This release removes the block, so the pointer to it is not used afterwards.
    f.pane.OnLButtonUp(0, CPoint(330, 157));
    Deliver();
    EXPECT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(chartWindow.Count(WM_CHART_DATAGRID_UPDATE), 1);
    EXPECT_EQ(chartWindow.Count(WM_CHART_DATATRACE_UPDATE), 1);
    EXPECT_EQ(chartWindow.Count(WM_CHART_DATAWATCH_UPDATE), 1);
}

// A compared item alone in its block, its data aligned with the main series: closing the
// block by its caption button names the item to the chart window.
TEST_F(PaneMouse, ClosingAnAlignedComparedItemsBlockNamesTheItem)
{
    TextRecordingWindow window;
    // Takes the place of the fixture's chart window, as the text has to be recorded while the
    // message is being handled.
    f.pane.SetParentWnd(window.hwnd);
    f.pane.ChangePriceKindType(3);
    f.pane.SetPacketPeriodType(4);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    // The volume gives the lower block to the compared item alone.
    while (!f.Block(1).m_arrObject.isEmpty())
        ASSERT_EQ(f.Block(1).DeleteChartObj(0, 1, 0, 0), 1);
    CObjectIndex* compared = f.Add(1, OBJECT_KIND_COMPARE, 4, QStringLiteral("SK"));
    // The code, not the title SK, is what the chart window has to receive.
    compared->SetObjCompCode(QStringLiteral("000660"));
    f.pane.AdjustDTList(1, 0, 1);
    CDrawBlock* lower = f.pane.GetDrawBlock(1);
    lower->m_rcBlock = CRect(58, 150, 342, 300);
    lower->m_rcButton0 = CRect(325, 152, 335, 162);
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(330, 157));
    f.pane.OnLButtonUp(0, CPoint(330, 157));
    EXPECT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(window.Texts(WM_CHART_DATATIP_EVENT), QStringList{QStringLiteral("000660")});
    // With the compared item gone the pane must also drop the aligned state, or it would go on
    // treating its data as aligned.
    EXPECT_EQ(f.pane.IsCompareAligned(), 0);
}

TEST_F(PaneMouse, DoubleClickOnACaptionButtonOutsideTheChartIsUsedUp)
{
    // The button lies right of the chart, which ends at x 342, so the click is caught by the
    // button and not by the chart area.
    f.Block(0).m_rcButton0 = CRect(345, 2, 355, 12);
    struct Case {
        CPoint point;
        int result;
    };
    // 0 means used up. The point (350, 80) has the button's x but not its y and returns 1 like any
    // other place.
    const Case cases[] = {{{350, 7}, 0}, {{350, 80}, 1}, {{200, 80}, 1}, {{390, 310}, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.OnLButtonDblClk(MK_LBUTTON, c.point), c.result) << c.point.x << "," << c.point.y;
}

TEST(PaneMouseTools, AnArmedToolTakesThePressInItsBlock)
{
    ToolBlockFixture f(2);
    f.pane.SetBlockRegion(CRect(0, 0, 100, 420), CRect(0, 0, 100, 400));
    // Both blocks get the same scale of 0 to 60, so only the position of the press decides which
    // one takes the tool.
    f.Block(0).m_dUserYMax = f.Block(1).m_dUserYMax = 60;
    f.Block(0).m_dUserYMin = f.Block(1).m_dUserYMin = 0;
    f.pane.SetANALToolType(ANAL_TOOL_TREND_LINE);
    f.pane.SetANALNewDraw(1);
    // With continued drawing off the tool is disarmed once drawn, which the last check reads as
    // type -1.
    f.pane.SetANALContinue(0);
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(30, 250));
    EXPECT_EQ(f.pane.GetToolBlockIndex(), 1);
    ASSERT_EQ(f.Block(1).m_arrTool.size(), 1);
    EXPECT_TRUE(f.Block(0).m_arrTool.isEmpty());
    // The drag and the release go to the block that took the press.
    f.pane.OnMouseMove(MK_LBUTTON, CPoint(70, 300));
    f.pane.OnLButtonUp(0, CPoint(70, 300));
    const CANALDraw* tool = f.Block(1).m_arrTool.at(0);
    // The points at x 30 and 70 have to lie on different bars; equal indexes would mean the drag
    // did not reach the tool.
    EXPECT_NE(tool->GetDataXIndex(0), tool->GetDataXIndex(1));
    EXPECT_EQ(f.pane.GetANALToolType(), -1);
}

// A small window hosting the pane: its Qt mouse events become the pane's calls with the
// window flags (Ctrl as MK_CONTROL).
class PaneMouseWidget : public QWidget {
public:
    // The size equals the pane's outer region of 400 by 320, so widget positions are pane
    // positions without conversion. The pane is only referred to and has to outlive the widget.
    explicit PaneMouseWidget(CBasicBlock& pane) : m_pane(pane) { resize(400, 320); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pane.OnLButtonDown(Flags(event), Point(event));
    }
    // Passed on with or without a button held; the flags tell the pane which it is.
    void mouseMoveEvent(QMouseEvent* event) override { m_pane.OnMouseMove(Flags(event), Point(event)); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pane.OnLButtonUp(Flags(event), Point(event));
    }

private:
    // Built from the buttons held after the event, so a release of the left button arrives without
    // MK_LBUTTON, as the scripted calls send it.
    static UINT Flags(const QMouseEvent* event)
    {
        UINT flags = 0;
        if (event->buttons() & Qt::LeftButton)
            flags |= MK_LBUTTON;
        if (event->buttons() & Qt::RightButton)
            flags |= MK_RBUTTON;
        if (event->modifiers() & Qt::ControlModifier)
            flags |= MK_CONTROL;
        if (event->modifiers() & Qt::ShiftModifier)
            flags |= MK_SHIFT;
        return flags;
    }
    static CPoint Point(const QMouseEvent* event)
    {
        // Qt gives fractional positions; they are rounded to whole pixels for the pane.
        const QPoint p = event->position().toPoint();
        return CPoint(p.x(), p.y());
    }
    CBasicBlock& m_pane;
};

TEST_F(PaneMouse, RealMouseEventsDragTheBorder)
{
    PaneMouseWidget widget(f.pane);
    // Events are sent, not posted, so each is handled before the call returns and the widget need
    // not be shown.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(&widget, &event);
    };
    // With Ctrl held the drag resizes nothing; without, the border follows.
    send(QEvent::MouseButtonPress, {200, 151}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    // A move names no button of its own; the held left button is in the second set, from which the
    // flags are made.
    send(QEvent::MouseMove, {200, 120}, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, {200, 120}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(f.Block(0).m_rcBlock.bottom, 150);
    send(QEvent::MouseButtonPress, {200, 151}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {200, 130}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, {200, 120}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 120}, Qt::LeftButton, Qt::NoButton);
    // The border lands on the mouse's row, 120, although it was grabbed one pixel below the edge
    // at 151.
    EXPECT_EQ(f.Block(0).m_rcBlock.bottom, 120);
    EXPECT_EQ(f.Block(1).m_rcBlock.top, 120);
    EXPECT_EQ(f.pane.GetBoundaryIndex(), -1);
}

TEST(PaneMouseChartArea, AZoomDragThroughTheChartAreaAndAClickBack)
{
    ShownChartArea shown;
    ChartAreaHost& host = shown.host;
    CBasicBlock& pane = host.Pane();
    // The window only records: its answer to zoom requests would move the view again.
    host.Window().SetChain(nullptr);
    // Drawn once first, so that the blocks have their rectangles and the objects can be hit.
    host.Chain().DrawBlockChain(ENDataParsingType(0));
    const int start = pane.GetStartIndex();
    const int view = pane.GetPacketViewSize();
    pane.SetMouseRegionExpand(1);
    pane.SetMouseRegionReExpand(1);
    const CRect chart = pane.GetNowBasicBlock();
    // A press on an object selects it; the region starts from a row of the price block where
    // no object lies under either end.
    CDrawBlock& priceBlock = *pane.GetDrawBlock(0);
    // Starts two rows below the block's top and goes down until both ends of the drag are free of
    // objects.
    int row = priceBlock.m_rcBlock.top + 2;
    for (; row < priceBlock.m_rcBlock.bottom; ++row) {
        int position = -1, part = -1;
        if (priceBlock.CheckSelectObject(chart.left + 100, row, &position, &part, 0) == 0
            && priceBlock.CheckSelectObject(chart.left + 300, row, &position, &part, 0) == 0)
            break;
    }
    // Reaching the bottom means no free row was found, and the press would select an object
    // instead of starting a region.
    ASSERT_LT(row, priceBlock.m_rcBlock.bottom);
    const CPoint from(chart.left + 100, row);
    const CPoint to(chart.left + 300, row);
    const int first = pane.CalcXIdx(from.x) + pane.GetStartIndex();
    // Worked out before the drag, while the old view still maps columns to bars.
    const int last = pane.CalcXIdx(to.x) + pane.GetStartIndex();
    host.Chain().OnLButtonDown(MK_LBUTTON, from);
    host.Chain().OnMouseMove(MK_LBUTTON, CPoint(from.x + 100, from.y));
    host.Chain().OnMouseMove(MK_LBUTTON, to);
    host.Chain().OnLButtonUp(0, to);
    EXPECT_EQ(pane.GetStartIndex(), first);
    EXPECT_EQ(pane.GetEndIndex(), last);
    // The scroll bar's page is the number of bars in view, so it has to follow the zoom and,
    // below, the way back.
    EXPECT_EQ(host.ScrollBar().pageStep(), last - first + 1);
    // A click on the chart gives the view before back.
    host.Chain().OnLButtonDown(MK_LBUTTON, from);
    host.Chain().OnLButtonUp(0, from);
    EXPECT_EQ(pane.GetStartIndex(), start);
    EXPECT_EQ(pane.GetPacketViewSize(), view);
    EXPECT_EQ(host.ScrollBar().pageStep(), view);
}

} // namespace

// The press alone has to draw the selection: the test neither releases nor draws again after it,
// so the notice counted at the end can only come from the press.
TEST(PaneMouseChartArea, APressOnAnObjectSelectsItAndRedrawsAtOnce)
{
    ShownChartArea shown;
    ChartAreaHost& host = shown.host;
    CBasicBlock& pane = host.Pane();
    host.Chain().DrawBlockChain(ENDataParsingType(0));
    CDrawBlock& priceBlock = *pane.GetDrawBlock(0);
    const int x = pane.GetNowBasicBlock().left + 200;
    int row = priceBlock.m_rcBlock.top;
    // Looks down one column for the first row where an object is hit, as its position depends on
    // the data drawn.
    for (; row < priceBlock.m_rcBlock.bottom; ++row) {
        int position = -1, part = -1;
        if (priceBlock.CheckSelectObject(x, row, &position, &part, 0) == 1)
            break;
    }
    ASSERT_LT(row, priceBlock.m_rcBlock.bottom);
    ASSERT_EQ(int(pane.GetObjectSelectedKind()), -1);
    // Cleared after the first drawing, so that the count below covers only what the press caused.
    host.Window().messages.clear();
    host.Chain().OnLButtonDown(MK_LBUTTON, CPoint(x, row));
    EXPECT_EQ(int(pane.GetObjectSelectedKind()), 0) << "the price object";
    EXPECT_EQ(pane.GetEventRedrawn(), 1);
    EXPECT_EQ(host.Window().Count(WM_CHART_DATATRACE_SHOW), 1) << "drawn again with the selection";
}
