// Scripted presses and releases over a block's drawing tools: what each armed kind leaves
// after its clicks, the end of the drawing mode, Ctrl+click copies, the same-point two-point
// line, the compare base release and the order lines' press and release.
#include "OrderLineFixture.h"
#include "TextRecordingWindow.h"
#include "ToolBlockFixture.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "platform/WinStyles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The block's press, move and release handlers are called directly, and the outcome is read from
// the tool list, the pane's arming state and undo count, and the recording windows that stand in
// for chart, control and host. A kind is armed on the pane first; the press then creates the tool
// or collects a click, moves shape it, and the release settles it and may disarm the pane. Order
// lines take another path: their move waits for the release, which asks a dialog before a request
// goes to the host. Notices that are posted need the event loop to run before they can be counted.
constexpr UINT kDrag = MK_LBUTTON;
constexpr UINT kCtrlDrag = MK_LBUTTON | MK_CONTROL;

// Block 0 of the tool fixture on the scale 0..60 (200 pixels), a kind armed as the tool
// bar arms it.
struct ArmedBlock : ToolBlockFixture {
    ArmedBlock()
    {
        Block(0).m_dUserYMax = 60;
        Block(0).m_dUserYMin = 0;
        pane.SetParentWnd(chartWindow.hwnd);
        pane.SetParentCtrl(control.hwnd);
    }
    // The three settings belong together: the kind, the flag that the next press draws a new tool,
    // and whether the pane stays armed after it. They are pane state, so a tool that disarms
    // itself needs another Arm() before the next drawing.
    void Arm(int kind, int continuous = 0)
    {
        pane.SetANALToolType(kind);
        pane.SetANALNewDraw(1);
        pane.SetANALContinue(continuous);
    }
    CDrawBlock& block() { return Block(0); }
    QList<CANALDraw*>& tools() { return Block(0).m_arrTool; }

    TextRecordingWindow chartWindow;
    RecordingWindow control;
};

// Runs the event loop until the window has received the given number of messages, or for 30
// seconds at most. A timeout is not reported, so the caller has to check the count itself. With a
// count of 0 the loop is skipped and one round of events is processed.
void WaitForPosted(const RecordingWindow& window, UINT message, int count)
{
    const QDeadlineTimer deadline(30000);
    while (window.Count(message) < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more round lets surplus messages arrive, so that a test expecting an exact number can
    // see one too many.
    QCoreApplication::processEvents();
}

} // namespace

// Two-point kinds exist after a single press, with the drag supplying the rest. The press at (30,
// 50) is on bar 1, and every kind here is anchored to that bar, even the horizontal line that
// covers the whole width.
TEST(ToolMouseEdit, EachKindIsPlacedByItsOwnClicks)
{
    const struct {
        const char* name;
        int kind;
        CPoint p0, p1;
        int part; // the part the drag after the press moves
    } rows[] = {
        {"trend line: both points at the press, the drag moves point 1", ANAL_TOOL_TREND_LINE, {30, 50}, {30, 50}, 1},
        {"horizontal line spans the block", ANAL_TOOL_HORZ_LINE, {0, 50}, {100, 50}, 0},
        {"vertical line spans the block", ANAL_TOOL_VERT_LINE, {30, 0}, {30, 200}, 0},
        {"horizontal range on the middle column", ANAL_TOOL_HORZ_BAND, {50, 50}, {50, 50}, 1},
        {"vertical range on the middle row", ANAL_TOOL_VERT_BAND, {30, 100}, {30, 100}, 1},
    };
    for (const auto& row : rows) {
        ArmedBlock f;
        f.Arm(row.kind);
        EXPECT_EQ(f.block().OnLButtonDown(kDrag, CPoint(30, 50)), 1) << row.name;
        ASSERT_EQ(f.tools().size(), 1) << row.name;
        const CANALDraw* tool = f.tools().at(0);
        EXPECT_EQ(tool->GetDataPoint(0), row.p0) << row.name;
        EXPECT_EQ(tool->GetDataPoint(1), row.p1) << row.name;
        EXPECT_EQ(tool->GetDataXIndex(0), f.block().CalcXDataIdx(30)) << row.name;
        // The fixture's dates are the bar numbers counted from 1, so bar 1 has the date 2.
        EXPECT_EQ(tool->GetDataXValue(0), double(f.block().CalcXDataIdx(30) + 1)) << "the bar's date";
        EXPECT_EQ(f.block().m_nSelTool, 0) << row.name;
        EXPECT_EQ(f.block().m_nSelToolPart, row.part) << row.name;
        EXPECT_EQ(f.pane.GetANALHistoryCount(0), 1) << row.name << ": the creation can be undone";
    }

    // A three-click kind collects two clicks, then makes the tool of all three.
    ArmedBlock f;
    f.Arm(ANAL_TOOL_FIBO_TARGET);
    // The x values 10, 50 and 90 fall on bars 0, 2 and 4, so each point has an index of its own
    // and a mix-up of the points would show.
    const CPoint clicks[] = {{10, 150}, {50, 40}, {90, 100}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.block().OnLButtonDown(kDrag, clicks[i]), 1);
        EXPECT_EQ(f.tools().size(), i < 2 ? 0 : 1) << "click " << i + 1;
        // The counter of collected clicks runs 1, 2 and then back to 0, since a leftover count
        // would make the next drawing start in the middle.
        EXPECT_EQ(f.block().m_nEnteredPoints, i < 2 ? i + 1 : 0);
    }
    const CANALDraw* target = f.tools().at(0);
    for (int k = 0; k < 3; ++k) {
        const int index = f.block().CalcXDataIdx(clicks[k].x);
        EXPECT_EQ(target->GetDataXIndex(k), index);
        EXPECT_EQ(target->GetDataPoint_X(k), f.block().CalcXCenter(index)) << "at its bar's centre";
    }
    // No release was sent: a kind built from three clicks is finished, and the pane disarmed, at
    // the last press.
    EXPECT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_NONE) << "one drawing: disarmed";
}

// This kind collects its clicks like the other three-click kinds, but the third press ends without
// a tool or an undo entry. It still returns 1 and disarms the pane, so an empty tool list is the
// expected end and not a press that was ignored.
TEST(ToolMouseEdit, ThePercentAdjustmentLeavesNoTool)
{
    ArmedBlock f;
    f.Arm(ANAL_TOOL_RETRACE_PERCENT);
    f.pane.SetANALAjustYSnap(2); // the high of the clicked bar
    for (CPoint p : {CPoint(10, 150), CPoint(50, 40)})
        f.block().OnLButtonDown(kDrag, p);
    EXPECT_EQ(f.block().m_arrEnteredY[0], 15.0) << "bar 0's high";
    // The snap replaces the clicked value: row 40 lies at about 48 on the scale, yet the high of
    // its bar, 35, is what is kept.
    EXPECT_EQ(f.block().m_arrEnteredY[1], 35.0) << "bar 2's high";
    EXPECT_EQ(f.block().OnLButtonDown(kDrag, CPoint(90, 100)), 1);
    EXPECT_TRUE(f.tools().isEmpty());
    EXPECT_EQ(f.block().m_nEnteredPoints, 0);
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 0);
    EXPECT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_NONE);
    EXPECT_EQ(f.pane.GetANALAjustYSnap(), 2) << "the snap choice stays";
}

// Both conditions must hold for the release to disarm: the pane does not draw continuously and the
// kind is not a symbol, which stays armed even for one drawing.
TEST(ToolMouseEdit, TheReleaseEndsOneDrawingAndTellsTheControl)
{
    const struct {
        const char* name;
        int continuous;
        int kind;
        int posted;
        int armedAfter;
    } rows[] = {
        {"one drawing", 0, ANAL_TOOL_TREND_LINE, 1, ANAL_TOOL_NONE},
        {"continuous drawing stays armed", 1, ANAL_TOOL_TREND_LINE, 0, ANAL_TOOL_TREND_LINE},
        {"a symbol stays armed", 0, ANAL_TOOL_SYMBOL, 0, ANAL_TOOL_SYMBOL},
    };
    for (const auto& row : rows) {
        ArmedBlock f;
        f.Arm(row.kind, row.continuous);
        f.block().OnLButtonDown(kDrag, CPoint(20, 60));
        EXPECT_EQ(f.block().OnMouseMove(kDrag, CPoint(60, 120)), 1) << row.name;
        EXPECT_EQ(f.block().OnLButtonUp(kDrag, CPoint(60, 120)), 1) << row.name;
        // The pane's undo history tells the control of the added tool too (code 9): the
        // end of the drawing is the code-10 notice.
        WaitForPosted(f.control, WM_CHART_CTRL_EVENT, row.posted);
        // The wait above counts every control event, so the undo notice alone can satisfy it; this
        // round gives a notice still in the queue its turn.
        QCoreApplication::processEvents();
        int drawn = 0;
        // Both notices come as the same message and differ in wParam, so the loop has to look at
        // the code and not just count messages.
        for (const RecordingWindow::Message& m : f.control.messages)
            if (m.message == WM_CHART_CTRL_EVENT && m.wParam == CHART_CTRL_TOOL_DRAWN) {
                ++drawn;
                EXPECT_EQ(m.lParam, LPARAM(0));
            }
        EXPECT_EQ(drawn, row.posted) << row.name;
        if (row.posted) {
            EXPECT_EQ(f.pane.IsANALNewDraw(), 0);
        }
        EXPECT_EQ(f.pane.GetANALToolType(), row.armedAfter) << row.name;
        EXPECT_EQ(f.tools().size(), 1) << row.name;
    }
}

// In continuous drawing a release within one pixel of the press on both axes counts as the same
// point: (41, 81) against (40, 80) is refused, while (42, 80) passes because one axis is two
// pixels off. The release returns 1 either way, so the refusal is recognised by the text shown on
// the chart window.
TEST(ToolMouseEdit, ATwoPointLineReleasedOnItsPressPoint)
{
    const struct {
        const char* name;
        int continuous;
        CPoint release;
        bool refused;
    } rows[] = {
        {"continuous, same point", 1, {40, 80}, true},
        {"continuous, a pixel off", 1, {41, 81}, true},
        {"continuous, two pixels off", 1, {42, 80}, false},
        {"one drawing: no check", 0, {40, 80}, false},
    };
    for (const auto& row : rows) {
        ArmedBlock f;
        f.Arm(ANAL_TOOL_TREND_LINE, row.continuous);
        f.block().OnLButtonDown(kDrag, CPoint(40, 80));
        EXPECT_EQ(f.block().OnLButtonUp(kDrag, row.release), 1) << row.name;
        const QStringList shown = f.chartWindow.texts;
        // The list's contains() compares whole entries, so the message has to match completely.
        EXPECT_EQ(shown.contains(QStringLiteral("두점을 그리는 추세선에서 같은 위치를 허용하지 않습니다")), row.refused)
            << row.name;
    }
}

TEST(ToolMouseEdit, CtrlClickCopiesTheToolInPlace)
{
    ArmedBlock f;
    f.Arm(ANAL_TOOL_TREND_LINE);
    // A full press, move and release draws the source line and disarms the pane; otherwise the
    // Ctrl press below would start another new line.
    f.block().OnLButtonDown(kDrag, CPoint(10, 40));
    f.block().OnMouseMove(kDrag, CPoint(90, 160));
    f.block().OnLButtonUp(kDrag, CPoint(90, 160));
    ASSERT_EQ(f.tools().size(), 1);
    CANALDraw* source = f.tools().at(0);
    source->m_rcANALRegion = f.block().m_rcBlock;
    // Drawing the tool again at its final points gives the next press something to hit. The region
    // must be set before it.
    f.block().DrawANALToolOne(nullptr, 0, ANAL_DRAW_COPY, 0);
    // Creating the source is already in the history, so the copy is measured against this count.
    const int history = f.pane.GetANALHistoryCount(0);

    // The press on the line's middle copies it; the drag moves the copy only.
    EXPECT_EQ(f.block().OnLButtonDown(kCtrlDrag, CPoint(50, 100)), 1);
    ASSERT_EQ(f.tools().size(), 2);
    // The copy is appended and becomes the selected tool, so the following moves act on index 1.
    EXPECT_EQ(f.block().m_nSelTool, 1);
    EXPECT_EQ(f.block().m_ptDown, CPoint(55, 105)) << "the reference lies 5 pixels off";
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), history + 1) << "the copy can be undone";
    EXPECT_EQ(f.block().OnMouseMove(kCtrlDrag, CPoint(60, 100)), 1);
    // The shift is taken from the real press at (50, 100), which gives (10, 0). Measured from the
    // stored reference at (55, 105) it would have been (5, -5).
    EXPECT_EQ(f.tools().at(1)->GetDataPoint(0), CPoint(20, 40));
    EXPECT_EQ(f.tools().at(1)->GetDataPoint(1), CPoint(100, 160));
    EXPECT_EQ(source->GetDataPoint(0), CPoint(10, 40)) << "the source stays";
    EXPECT_EQ(source->GetDataPoint(1), CPoint(90, 160));
    EXPECT_EQ(f.block().OnLButtonUp(kCtrlDrag, CPoint(60, 100)), 1);
}

// An order line stands for a live order, so a copy would give two lines for one order. The press
// is still reported as handled, but it must leave nothing selected; otherwise the move and release
// that follow would drag the original and change the order's price.
TEST(ToolMouseEdit, CtrlClickOnAnOrderLineIsRefusedWithABeep)
{
    OrderLineFixture f;
    f.Price().m_dUserYMax = 120;
    f.Price().m_dUserYMin = 90;
    ASSERT_EQ(f.pane.DoOrderAddEvent(f.HostOrder(QStringLiteral("K1"), 1, 0, 10, 105.0)), 0);
    ASSERT_EQ(f.Tools().size(), 1);
    CANALDraw* line = f.Tool(0);
    // The three points share the row of the order's price, so the line is hit at a known height:
    // 105 is the middle of the scale from 90 to 120.
    const int row = f.Price().CalcYPos(105.0, nullptr);
    line->SetDataPoint(0, CPoint(50, row));
    line->SetDataPoint(1, CPoint(150, row));
    line->SetDataPoint(2, CPoint(60, row));
    line->m_rcANALRegion = f.Price().m_rcBlock;
    f.Price().DrawANALToolOne(&f.canvas.painter, 0, ANAL_DRAW_COPY, 0);
    // Adding the order may already have caused requests, so the later checks compare with this
    // number instead of with zero.
    const int requests = f.host.requests.size();

    EXPECT_EQ(f.Price().OnLButtonDown(kCtrlDrag, CPoint(146, row)), 1);
    EXPECT_EQ(f.Tools().size(), 1) << "no second line carries the order";
    EXPECT_EQ(f.sounds.BeepCount(), 1) << "refused with a beep";
    EXPECT_EQ(f.host.requests.size(), requests) << "no order request";
    EXPECT_EQ(f.Price().m_nSelTool, -1);
    EXPECT_EQ(f.Price().OnMouseMove(kCtrlDrag, CPoint(146, row + 30)), 0) << "nothing to drag";
    EXPECT_EQ(f.Price().OnLButtonUp(kCtrlDrag, CPoint(146, row + 30)), 1);
    EXPECT_EQ(f.host.requests.size(), requests) << "the live order is not modified";
    EXPECT_EQ(line->GetDataYValue(0), 105.0);
}

// The line stays put while the mouse moves; the release turns the pointer's row into a price and
// opens the dialog with it. What counts afterwards is the price the dialog leaves: cancelling, or
// going back to 105, restores the line and sends nothing, and a different confirmed price sends
// one modification.
TEST(ToolMouseEdit, APendingOrderLineSendsItsNewPriceAtTheRelease)
{
    const struct {
        const char* name;
        int dialogAnswer;
        int result;
        int modifyRequests;
        bool movedBack;
        double dialogPrice = 0; // the price the user leaves in the dialog (0: the released one)
    } rows[] = {
        {"confirmed: the modification goes to the host", 1, 1, 1, false},
        {"cancelled: the line returns", 0, 0, 0, true},
        {"the order's own price again: nothing to modify", 1, 1, 0, true, 105.0},
    };
    for (const auto& row : rows) {
        OrderLineFixture f;
        f.Price().m_dUserYMax = 120;
        f.Price().m_dUserYMin = 90;
        f.pane.DoOrderAddEvent(f.HostOrder(QStringLiteral("K1"), 1, 0, 10, 105.0));
        CANALDraw* line = f.Tool(0);
        line->m_nFullMoving = 1;
        const int row105 = f.Price().CalcYPos(105.0, nullptr);
        line->SetDataPoint(0, CPoint(50, row105));
        line->SetDataPoint(1, CPoint(150, row105));
        line->SetDataPoint(2, CPoint(60, row105));
        line->m_rcANALRegion = f.Price().m_rcBlock;
        f.Price().DrawANALToolOne(&f.canvas.painter, 0, ANAL_DRAW_COPY, 0);
        f.dialogs.orderAnswer = row.dialogAnswer;
        // Plays the user's part in the dialog. A dialogPrice of 0 leaves the released price in the
        // record.
        f.dialogs.editOrder = [&row](tagANALOrderInfo& record) {
            record.bEvent = 1;
            if (row.dialogPrice > 0)
                record.dPrice = row.dialogPrice;
        };

        ASSERT_EQ(f.Price().OnLButtonDown(kDrag, CPoint(146, row105)), 1) << row.name;
        EXPECT_EQ(f.Price().m_nSelToolPart, ANAL_SELECT_BODY) << "the line itself, right of its label";
        EXPECT_EQ(f.Price().m_bDragStarted, 1) << "a pending line waits for the release";
        // A set m_bDragStarted makes the move handler return 0 at once, so the line remains at 105
        // until the release decides.
        EXPECT_EQ(f.Price().OnMouseMove(kDrag, CPoint(146, row105 + 40)), 0) << "the line does not follow";
        EXPECT_EQ(f.Price().OnLButtonUp(kDrag, CPoint(146, row105 + 40)), row.result) << row.name;
        ASSERT_EQ(f.dialogs.orderRecords.size(), 1) << row.name;
        // CalcYPos gives a row in the window, but CalcYVal expects one counted from the block's
        // top, so the top has to be subtracted. Rows grow downwards: 40 pixels lower is a price
        // below 105.
        const double released = f.Price().CalcYVal(row105 + 40 - f.Price().m_rcBlock.top, 0);
        // Holds for the third row too, although the user then types 105: the record is kept as it
        // was when the dialog opened.
        EXPECT_DOUBLE_EQ(f.dialogs.orderRecords.at(0).dPrice, released) << "the dialog shows the new price";
        EXPECT_TRUE(f.dialogs.orderRecords.at(0).strPassword.isEmpty()) << "never shown";
        int modifies = 0;
        for (const tagOrderLinkInfo& request : std::as_const(f.host.requests))
            modifies += request.nRequest == ORDER_REQUEST_MODIFY;
        EXPECT_EQ(modifies, row.modifyRequests) << row.name;
        EXPECT_EQ(line->GetDataYValue(0) == 105.0, row.movedBack) << row.name;
    }
}

// The bar under the compare base line and its close are reported to the host in one message. The
// bar index is in the upper 16 bits of wParam and the event code 47 in the lower ones, so bar 6
// gives 6 * 65536 + 47 = 393263.
TEST(ToolMouseEdit, TheCompareBaseReleaseTellsTheHost)
{
    OrderLineFixture f;
    f.pane.SetChartFrameType(2);
    CDrawBlock& block = f.Price();
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_CompareBase[1] = 2;
    ASSERT_NE(block.m_pCompareBaseLine, nullptr);
    block.m_pCompareBaseLine->SetDataXIndex(0, 6);
    // The compare base line is not in the tool list; an index one past the last tool stands for
    // it.
    block.m_nSelTool = int(block.m_arrTool.size());
    block.m_nSelToolPart = ANAL_SELECT_START;
    // Setting up the fixture may have sent host events already, so just the difference is checked.
    const int before = f.host.Count(WM_CHART_HOST_EVENT);
    EXPECT_EQ(block.OnLButtonUp(kDrag, CPoint(100, 100)), 1);
    ASSERT_EQ(f.host.Count(WM_CHART_HOST_EVENT), before + 1);
    const RecordingWindow::Message* sent = f.host.Last(WM_CHART_HOST_EVENT);
    EXPECT_EQ(sent->wParam, WPARAM((6 << 16) | 47));
    EXPECT_EQ(sent->lParam, LPARAM(106)) << "the close of the compare base bar";
    EXPECT_EQ(block.m_nCompareBaseIndex, 6);

    f.pane.SetChartFrameType(0);
    EXPECT_EQ(block.OnLButtonUp(kDrag, CPoint(100, 100)), 1);
    EXPECT_EQ(f.host.Count(WM_CHART_HOST_EVENT), before + 1) << "only in frame type 2";
}

// A double click acts on the tool that is selected, and the handler returns 0 when there is none
// or when the point is outside the block, which ends at x 100.
TEST(ToolMouseEdit, ADoubleClickOpensTheSelectedToolsDialog)
{
    ArmedBlock f;
    CDrawBlock& block = f.block();
    EXPECT_EQ(block.OnLButtonDblClk(kDrag, CPoint(50, 50)), 0) << "nothing selected";
    EXPECT_EQ(block.OnLButtonDblClk(kDrag, CPoint(150, 50)), 0) << "outside the block";
    RecordingWindow toolWindow;
    block.m_pParentWnd = toolWindow.hwnd;
    f.AddTool(0, ANAL_TOOL_TREND_LINE);
    // The selection is set directly, without a press before it.
    block.m_nSelTool = 0;
    block.m_nSelToolPart = ANAL_SELECT_BODY;
    EXPECT_EQ(block.OnLButtonDblClk(kDrag, CPoint(50, 50)), 1);
    // No events are processed in between, so the message must have reached the window by the time
    // the handler returns.
    EXPECT_EQ(toolWindow.Count(WM_CHART_ANAL_PROPERTY), 1) << "the chart window shows the tool's settings";
}

// The release may correct the dropped point. From (20, 150) to (97, 86) is 77 across and 64 up,
// which is 39.7 degrees and 100.1 long; turned to 41.25 degrees at the same length it ends 75
// across and 66 up, at (95, 84). The fan goes by direction alone: up and to the right becomes 150
// pixels on both axes, so (170, 0), even though that lies beyond the block's right edge.
TEST(ToolMouseEdit, GannToolsSettleAtTheRelease)
{
    const struct {
        const char* name;
        int kind;
        CPoint release;
        int result;
        CPoint p1;
        double degrees;
    } rows[] = {
        {"a Gann line of 39.7 degrees takes 41.25", ANAL_TOOL_GANN_LINE, {97, 86}, 1, {95, 84}, 41.25},
        {"a Gann line steeper than the table is left as dropped", ANAL_TOOL_GANN_LINE, {22, 50}, 0, {22, 50}, DBL_MAX},
        {"a Gann fan's second point 150 pixels along its quarter", ANAL_TOOL_GANN_FAN, {60, 100}, 1, {170, 0}, -1},
    };
    for (const auto& row : rows) {
        ArmedBlock f;
        f.Arm(row.kind);
        f.block().OnLButtonDown(kDrag, CPoint(20, 150));
        f.block().OnMouseMove(kDrag, row.release);
        EXPECT_EQ(f.block().OnLButtonUp(kDrag, row.release), row.result) << row.name;
        const CANALDraw* tool = f.tools().at(0);
        EXPECT_EQ(tool->GetDataPoint(1), row.p1) << row.name;
        // The bar index has to follow the corrected x, not the one where the mouse was released.
        EXPECT_EQ(tool->GetDataXIndex(1), f.block().CalcXDataIdx(row.p1.x)) << row.name;
        // The exact angle is stored: the rounded point (95, 84) would give about 41.35 degrees
        // instead of 41.25. The fan's -1 skips the check.
        if (row.degrees >= 0)
            EXPECT_NEAR(tool->GetDataYValue(2), row.degrees, 1e-9) << row.name << ": the angle kept in point 2";
    }
}

TEST(ToolMouseEdit, ATextBoxOpensItsEditorWhereItWasPressed)
{
    // Locals are destroyed in reverse order, so declaring the window first keeps the editor's
    // parent alive until the block is gone.
    RecordingWindow chart; // outlives the block, which deletes the editor
    ArmedBlock f;
    f.block().m_pParentWnd = chart.hwnd;
    // Continuous drawing keeps the kind armed, so the second press below places another box
    // without arming again.
    f.Arm(ANAL_TOOL_TEXT, 1);
    EXPECT_EQ(f.block().OnLButtonDown(kDrag, CPoint(45, 60)), 1);
    ASSERT_EQ(f.tools().size(), 1);
    auto* editor = dynamic_cast<CANALTextEdit*>(f.block().m_pTextEdit.data());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), &chart);
    EXPECT_EQ(editor->pos(), QPoint(45, 60));
    EXPECT_TRUE(editor->WindowText().isEmpty());
    EXPECT_EQ(f.block().m_nSelToolPart, ANAL_SELECT_NONE) << "a text box is not dragged at its creation";
    const CANALDraw* box = f.tools().at(0);
    EXPECT_EQ(box->GetDataYValue(2), 32.0) << "its anchor on the close of its bar (bar 2)";
    // Point 2 is tied to the data and not to the click: x 45 is on bar 2, and the point moves to
    // that bar's centre and to the row of its close.
    EXPECT_EQ(box->GetDataPoint(2), CPoint(f.block().CalcXCenter(2), f.block().CalcYPos(32.0, nullptr)));

    // The next text box takes the place of the first one's editor.
    QPointer<QWidget> first(editor);
    f.block().OnLButtonDown(kDrag, CPoint(70, 120));
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(f.block().m_pTextEdit, nullptr);
}

// Placing a text box holds no part, yet its release still ends the drawing mode (unless the
// pane draws continuously): a later press selects the box instead of placing another.
TEST(ToolMouseEdit, TheReleaseAfterATextBoxPutsTheToolBack)
{
    for (const int continuous : {0, 1}) {
        RecordingWindow chart;
        ArmedBlock f;
        f.block().m_pParentWnd = chart.hwnd;
        f.Arm(ANAL_TOOL_TEXT, continuous);
        ASSERT_EQ(f.block().OnLButtonDown(kDrag, CPoint(45, 60)), 1);
        // The flags are 0, as for a release where no button is held any more, and the drawing mode
        // has to end all the same.
        f.block().OnLButtonUp(0, CPoint(45, 60));
        EXPECT_EQ(f.pane.GetANALToolType(), continuous ? ANAL_TOOL_TEXT : ANAL_TOOL_NONE) << continuous;
        EXPECT_EQ(f.pane.IsANALNewDraw(), continuous) << continuous;
        f.block().DeleteAllANAL(0);
    }
}

// The chart window holding a text box's editor may go before the block: the block then holds
// no editor and deletes nothing twice when it empties its tools or goes itself.
TEST(ToolMouseEdit, AnEditorWhoseWindowWentFirstIsNotDeletedAgain)
{
    ArmedBlock f;
    {
        RecordingWindow chart;
        // The editor becomes a child of this window, and Qt deletes the children with their parent
        // at the end of the inner scope.
        f.block().m_pParentWnd = chart.hwnd;
        f.Arm(ANAL_TOOL_TEXT, 1);
        ASSERT_EQ(f.block().OnLButtonDown(kDrag, CPoint(45, 60)), 1);
        ASSERT_NE(f.block().m_pTextEdit, nullptr);
    }
    // The block's pointer is cleared by the editor's destruction; a plain pointer would still hold
    // the old address here and lead to a second delete.
    EXPECT_EQ(f.block().m_pTextEdit, nullptr) << "the window took its editor along";
    // The handle belongs to a window that is gone, so it is cleared before the block is used
    // again.
    f.block().m_pParentWnd = 0;
    f.block().DeleteAllANAL(0);
    EXPECT_TRUE(f.tools().isEmpty());
}
