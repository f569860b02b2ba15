// The pane's selection and tool state: the armed kind and its modes, the tool queries,
// the cursors and what the screen refresh takes off.
#include "ChartAreaHost.h"
#include "PaneFixture.h"
#include "RecordingWindow.h"
#include "pane/PaneToolLink.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Two stacked blocks over three candles, with the price object in block 1 and not in block 0. A
// query about "the price block" therefore gives a different answer from one about the first block.
struct ToolStatePane : PaneFixture {
    ToolStatePane() : PaneFixture(2)
    {
        Candles({{11, 15, 5, 12}, {21, 25, 15, 22}, {31, 35, 25, 32}});
        Add(1, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"))->AddObjElement(QStringLiteral("가격"), PST_OHLCV_EXTRA);
        // With these rectangles the y of a point picks its block: 50 lies in block 0, 200 in block
        // 1, and (500, 500) in neither.
        Block(0).m_rcBlock = CRect(0, 0, 200, 100);
        Block(1).m_rcBlock = CRect(0, 100, 200, 300);
    }

    // Appends a tool of the given kind to the block's list and returns it for inspection. It
    // selects nothing: a test that needs a selection sets m_nSelTool to the tool's index in that
    // list. The tests never delete the pointer.
    CANALDraw* Tool(int block, int kind)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, ENANALToolType(kind), 1);
        tool->m_eANALPointType = GetANALPointClass(kind);
        Block(block).AddANALTool(tool);
        return tool;
    }
};

// A shown chart window with ten daily bars in its price block, drawn once.
struct TracedChart {
    // The order matters: the window gets its size and is shown first, then blocks, price object
    // and bars are put in, then the view and the layout are set. Only after one whole drawing is
    // tracing switched on, so the tests start from a surface without a cross-hair.
    TracedChart()
    {
        host.resize(600, 400);
        host.show();
        // Lets Qt deliver the pending show and resize events before the pane is filled.
        QApplication::processEvents();
        while (pane.GetBlockCount() < 1)
            pane.CreateDrawBlock(0, 0);
        // Adds a price object only if block 0 came without one, so there is never a second.
        if (!pane.GetPriceChtBlock(0)) {
            auto* price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
            price->AddObjElement(QStringLiteral("가격"), PST_OHLCV_EXTRA);
            pane.GetDrawBlock(0)->AddChartObject(price);
        }
        // The four prices of a bar are equal and cycle through 100, 104 and 108. Bar 7 closes at
        // 104 (7 % 3 = 1) and bar 9 at 100 (9 % 3 = 0), so the two closes lie at different
        // heights.
        for (int i = 0; i < 10; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20261201 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + (i % 3) * 4;
            bar.dVolume = 100.0;
            pane.AddTimerPacket(0, bar, 0);
        }
        // All ten bars are in view; the end index is inclusive, hence 9 and not 10.
        pane.SetPacketFullSize(10);
        pane.SetPacketViewSize(10);
        pane.SetStartIndex(0);
        pane.SetEndIndex(9);
        pane.ResizeBasicBlock(CRect(), 1);
        host.Chain().DrawBlockChain(DPT_WHOLE);
        pane.SetMouseStartTracing(1);
    }
    // QImage::copy() makes a deep copy, so a picture kept by a test does not change when the chart
    // draws again.
    QImage Surface() { return host.Chain().GetWindowSurface().Image().copy(); }
    // The pixel row of a bar's close on the current price scale. Read it before the close is
    // emptied or the scale changes.
    int RowOfClose(int bar)
    {
        const CDrawBlock* price = pane.GetPriceChtBlock(0);
        return price->CalcYPos(pane.GetPacket(0)->GetValue(PDT_CLOSE, bar), price->GetPriceObject());
    }

    // Must stay declared before the reference below: members are initialised in declaration order,
    // and pane is bound to a part of host.
    ChartAreaHost host;
    CBasicBlock& pane = host.Pane();
};

} // namespace

// Arming the percent adjustment reads YSnapPos from the file in the user folder. The snap is first
// set to 2, a value that neither the file (4) nor the default (0) gives, so each outcome can be
// told apart.
TEST(PaneSelection, PercentAdjustmentReadsItsSnapFromTheUserToolFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ToolStatePane f;
    f.pane.SetPathChtUser(folder.path());
    f.pane.SetANALAjustYSnap(2);

    // Without the file the snap stays.
    f.pane.SetANALToolType(ANAL_TOOL_RETRACE_PERCENT);
    // The kind is armed even though there is no file to read.
    EXPECT_EQ(f.pane.GetANALToolType(), ANAL_TOOL_RETRACE_PERCENT);
    EXPECT_EQ(f.pane.GetANALAjustYSnap(), 2);

    const QString file = folder.path() + QStringLiteral("\\ANALToolProperty.atp");
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("조정백분율"), QStringLiteral("YSnapPos"), QStringLiteral("4"),
                                          file));
    // The file already says 4 here, yet arming a trend line leaves the snap at 2.
    f.pane.SetANALToolType(ANAL_TOOL_TREND_LINE);
    EXPECT_EQ(f.pane.GetANALAjustYSnap(), 2) << "only the percent adjustment reads it";
    f.pane.SetANALToolType(ANAL_TOOL_RETRACE_PERCENT);
    EXPECT_EQ(f.pane.GetANALAjustYSnap(), 4);

    // The file without the key: the default 0.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("조정백분율"), QStringLiteral("YSnapPos"), QString(), file));
    // The percent adjustment is already the armed kind, so this also shows that arming the same
    // kind again reads the file anew. The null value in the write above removed the key.
    f.pane.SetANALToolType(ANAL_TOOL_RETRACE_PERCENT);
    EXPECT_EQ(f.pane.GetANALAjustYSnap(), 0);
}

// Switching continuous drawing off removes one turn from the selected connected-lines tool, and
// only on the change from 1 to 0.
TEST(PaneSelection, ContinuousDrawingOffDropsTheLastTurnOfTheConnectedLines)
{
    ToolStatePane f;
    CANALDraw* lines = f.Tool(1, ANAL_TOOL_POINTS_INFO);
    for (int i = 0; i < 3; ++i)
        lines->GetANALElement()->AddTurnElement(10 * i, 20, 0, i, 30.0, i, 0);
    // The tool must be selected by hand: index 0 is the only tool in block 1's list.
    f.Block(1).m_nSelTool = 0;
    f.Block(1).m_nSelToolPart = 0;

    // The pane starts with the value 1, so this call is no change and all three turns remain.
    f.pane.SetANALContinue(1);
    EXPECT_EQ(lines->GetANALElement()->GetTurnElementCount(), 3) << "the same value changes nothing";
    // The change from 1 to 0 clears the tool's own continue flag as well and takes the last turn
    // off: 3 becomes 2.
    f.pane.SetANALContinue(0);
    EXPECT_EQ(f.pane.IsANALContinue(), 0);
    EXPECT_EQ(lines->m_bContinueInfoPoints, 0);
    EXPECT_EQ(lines->GetANALElement()->GetTurnElementCount(), 2);
    // A second 0 is again no change; without that check each call would eat another turn.
    f.pane.SetANALContinue(0);
    EXPECT_EQ(lines->GetANALElement()->GetTurnElementCount(), 2);

    // Another selected kind keeps its points.
    ToolStatePane other;
    CANALDraw* trend = other.Tool(0, ANAL_TOOL_TREND_LINE);
    trend->GetANALElement()->AddTurnElement(1, 2, 0, 0, 3.0, 0, 0);
    other.Block(0).m_nSelTool = 0;
    other.Block(0).m_nSelToolPart = 0;
    // The same change from 1 to 0, but the selected tool is a trend line, so its single turn
    // survives.
    other.pane.SetANALContinue(0);
    EXPECT_EQ(trend->GetANALElement()->GetTurnElementCount(), 1);
}

// The queries look at different things: the selected index of a block, a flag on a tool, or the
// tools of the price block. The steps build on each other, so their order counts.
TEST(PaneSelection, ToolSelectionQueries)
{
    ToolStatePane f;
    f.Tool(0, ANAL_TOOL_TREND_LINE);
    f.Tool(1, ANAL_TOOL_ORDER_LINE);
    EXPECT_EQ(f.pane.IsANALSelected(), 0);
    // Setting the selected state marks a tool as moving only if a block has a valid selection;
    // here there is none, so the flag stays 0.
    f.pane.SetANALSelected(1);
    EXPECT_EQ(f.Block(0).m_bMovingTool, 0) << "no selected tool: nothing";

    f.Block(0).m_nSelTool = 0;
    f.Block(0).m_nSelToolPart = 1;
    EXPECT_EQ(f.pane.IsANALSelected(), 1);
    f.pane.SetANALSelected(1);
    EXPECT_EQ(f.Block(0).m_bMovingTool, 1);

    // A tool still being drawn stands one past the list.
    f.Block(0).m_nSelTool = 1;
    // Block 0 holds one tool, so only index 0 is valid. Index 1 equals the count and does not
    // count as a selection.
    EXPECT_EQ(f.pane.IsANALSelected(), 0);

    EXPECT_EQ(f.pane.IsOrderSignalHideSelected(), 0);
    // The hide flag belongs to the order line in block 1, and the pane finds it without that tool
    // being selected.
    f.Block(1).m_arrTool.at(0)->m_bOrderHideSelected = 1;
    EXPECT_EQ(f.pane.IsOrderSignalHideSelected(), 1);

    EXPECT_EQ(f.pane.IsANALObsExist(), 0);
    // A non-zero value interval is what makes a tool count here.
    f.Tool(1, ANAL_TOOL_TREND_LINE)->m_dValueInterval = 5.0;
    EXPECT_EQ(f.pane.IsANALObsExist(), 1);
    // The interval now moves from the price block's last tool to a tool in block 0, and the answer
    // falls back to 0.
    f.Tool(0, ANAL_TOOL_TREND_LINE)->m_dValueInterval = 5.0;
    f.Block(1).m_arrTool.last()->m_dValueInterval = 0.0;
    EXPECT_EQ(f.pane.IsANALObsExist(), 0) << "only the price block's tools count";

    // The order line's hide flag is still 1 from above, so its 0 comes from the analysis mode. The
    // selection query already answered 0 because of index 1.
    f.pane.SetAnalysisChart(1);
    EXPECT_EQ(f.pane.IsANALSelected(), 0);
    EXPECT_EQ(f.pane.IsOrderSignalHideSelected(), 0);
}

TEST(PaneSelection, CursorsByTypeShowOnTheChartWindow)
{
    RecordingWindow window;
    ToolStatePane f;
    f.pane.SetParentWnd(window.hwnd);
    struct Case {
        int type;
        Qt::CursorShape shape; // Qt::BitmapCursor: one of the chart's own
    };
    const Case cases[] = {{1, Qt::ForbiddenCursor}, {14, Qt::BitmapCursor}, {15, Qt::BitmapCursor},
                          {16, Qt::BitmapCursor},   {17, Qt::BitmapCursor}, {20, Qt::BitmapCursor}};
    for (const Case& c : cases) {
        // Reset before each case, so that a cursor left by the previous one cannot satisfy the
        // check.
        window.setCursor(Qt::PointingHandCursor);
        f.pane.SetRBlockCursor(c.type);
        EXPECT_EQ(f.pane.GetRBlockCursor(), c.type);
        EXPECT_EQ(window.cursor().shape(), c.shape) << c.type;
    }
    // Other types are only stored.
    for (int type : {0, 3, 5, 10, 21, -1}) {
        // None of these types may touch the window, so the pointing hand set here must still be
        // there after the call.
        window.setCursor(Qt::PointingHandCursor);
        f.pane.SetRBlockCursor(type);
        EXPECT_EQ(f.pane.GetRBlockCursor(), type);
        EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor) << type;
    }

    // Pairs of a cursor id and the shape it yields. The last one, 4242, is an id without a cursor
    // of its own and gives the arrow, while -1 gives a blank cursor.
    const std::pair<int, Qt::CursorShape> resources[] = {{30980, Qt::SplitHCursor}, {30981, Qt::SplitVCursor},
                                                         {30982, Qt::ForbiddenCursor}, {30988, Qt::SizeAllCursor},
                                                         {-1, Qt::BlankCursor},        {3002, Qt::BitmapCursor},
                                                         {18011, Qt::BitmapCursor},    {4242, Qt::ArrowCursor}};
    for (const auto& [id, shape] : resources)
        EXPECT_EQ(CBasicBlock::ChartCursor(id).shape(), shape) << id;
    EXPECT_FALSE(CBasicBlock::ChartCursor(11000).pixmap().isNull());
    EXPECT_EQ(CBasicBlock::ChartCursor(11000).hotSpot(), QPoint(16, 16)) << "the armed tool's cross-hair";
}

// A hit on the high/low label needs three things at once: the hover flag, a label that is shown,
// and a point inside the label's rectangle widened by one pixel to the left and right.
TEST(PaneSelection, HighLowLabelAndPriceRegion)
{
    ToolStatePane f;
    CDrawBlock& price = f.Block(1);
    // The right edge is exclusive, so the label covers x 50 to 89. The widened test then accepts
    // 49 to 90, while the rows stay 150 to 164.
    price.m_rcHighLow = CRect(50, 150, 90, 165);
    price.m_bShowHighLow = 1;
    struct Case {
        CPoint point;
        int hover;
        int expected;
    };
    const Case cases[] = {
        {{49, 150}, 1, 1},  // one pixel left of the label
        {{90, 164}, 1, 1},  // one pixel right of it
        {{48, 150}, 1, 0},  // two pixels left
        {{60, 149}, 1, 0},  // one pixel above
        {{60, 155}, 0, 0},  // not hovering
    };
    for (const Case& c : cases) {
        f.pane.SetHighLowLabelHover(c.hover);
        EXPECT_EQ(f.pane.IsHighLowestDrawing(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    f.pane.SetHighLowLabelHover(1);
    price.m_bShowHighLow = 0;
    EXPECT_EQ(f.pane.IsHighLowestDrawing(CPoint(60, 155)), 0) << "no label shown";

    // The block under the point decides: y 200 is in block 1 with the price, y 50 in block 0
    // without it. A point under no block counts as price region too.
    EXPECT_EQ(f.pane.IsExistPriceRegion(CPoint(10, 200)), 1);
    EXPECT_EQ(f.pane.IsExistPriceRegion(CPoint(10, 50)), 0);
    EXPECT_EQ(f.pane.IsExistPriceRegion(CPoint(500, 500)), 1) << "under no block";
}

TEST(PaneSelection, LeavingTheWindowTakesTheTraceOffAndTheZoomHistoryEmpties)
{
    ToolStatePane f;
    // Gives the trace an old position and a started state, so that there is something for the
    // refresh to take off.
    f.pane.AddOldMouseTracePos(50);
    f.pane.SetMouseTraceDrawStart(1);

    // Neither hover nor trace: nothing changes.
    f.pane.ReDrawScreenDC(0);
    EXPECT_EQ(f.pane.IsMouseTraceDrawStart(), 1);

    // With tracing and label hover on, the same call does its work: it ends the started state,
    // clears the hover and sets the old position to (-1, -1), which stands for none.
    f.pane.SetMouseStartTracing(1);
    f.pane.SetHighLowLabelHover(1);
    f.pane.ReDrawScreenDC(0);
    EXPECT_EQ(f.pane.IsMouseTraceDrawStart(), 0);
    EXPECT_EQ(f.pane.IsHighLowLabelHover(), 0);
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), CPoint(-1, -1));

    // Bar indexes past 16 bits stay whole until the history is emptied.
    f.pane.m_MouseRegionStart = {70000, 65536};
    f.pane.m_MouseRegionEnd = {70100, 65636};
    // In 16 bits 70000 would come back as 4464 (70000 - 65536).
    EXPECT_EQ(f.pane.m_MouseRegionStart.first(), 70000);
    f.pane.InitMouseRegionPos();
    EXPECT_TRUE(f.pane.m_MouseRegionStart.isEmpty());
    EXPECT_TRUE(f.pane.m_MouseRegionEnd.isEmpty());
}

// When the text edit closes, its record names the tool by block and by index in that block's list.
// The tool takes over the text, and the top left corner of the edit's rectangle becomes its first
// data point.
TEST(PaneSelection, TextEditEndsInTheNamedBlock)
{
    ToolStatePane f;
    f.Tool(1, ANAL_TOOL_TEXT);
    tagANALTextKillFocus record;
    record.nFirst = 1;
    record.nSecond = 0;
    record.strText = QStringLiteral("메모");
    record.rect = CRect(10, 120, 70, 140);
    f.pane.SetANALTextKillFocus(&record);
    EXPECT_EQ(f.Block(1).m_arrTool.at(0)->m_strTextString, QStringLiteral("메모"));
    EXPECT_EQ(f.Block(1).m_arrTool.at(0)->GetDataPoint(0), CPoint(10, 120));

    // The pane has blocks 0 and 1, so 2 is the first index past the end. It is refused with an
    // exception and not silently ignored.
    record.nFirst = 2;
    EXPECT_THROW(f.pane.SetANALTextKillFocus(&record), std::invalid_argument);
}

TEST(PaneSelection, TraceOnAChosenBarAndBackAfterAFullRedraw)
{
    TracedChart f;
    EXPECT_EQ(f.pane.IsMouseTraceActive(), 0);
    // The argument counts bars back from the last one in view: 0 is bar 9, 2 is bar 7.
    f.pane.ReposMouseTrace(0);
    // Worked out while every bar still has its close; the later checks compare with this point.
    const CPoint last(f.pane.CalcXCenter_EquiItem(9), f.RowOfClose(9));
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), last) << "the last bar's close";
    EXPECT_EQ(f.pane.IsMouseTraceActive(), 1);
    // Type -1 makes the trace inactive; type 2 is set again afterwards because the following steps
    // need it active.
    f.pane.SetMouseTraceType(-1);
    EXPECT_EQ(f.pane.IsMouseTraceActive(), 0);
    f.pane.SetMouseTraceType(2);

    // A bar without a close keeps the height; a bar before the first changes nothing.
    f.pane.GetPacket(0)->SetValue(PDT_CLOSE, 7, CHART_EMPTY_VALUE);
    // Bar 7 has just lost its close, so only x moves to that bar and y stays on the row of bar 9's
    // close.
    f.pane.ReposMouseTrace(2);
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), CPoint(f.pane.CalcXCenter_EquiItem(7), last.y));
    // Ten bars back from bar 9 would be index -1, so the cross-hair stays on bar 7.
    f.pane.ReposMouseTrace(10);
    EXPECT_EQ(f.pane.GetOldMouseTracePos().x, f.pane.CalcXCenter_EquiItem(7));

    // A full redraw puts the cross-hair back while the mouse is over the window.
    f.host.Chain().DrawBlockChain(DPT_WHOLE);
    // The redraw before this line gives a fresh picture, and the cross-hair then goes to the last
    // bar. That picture is the reference for the next comparison.
    f.pane.ReposMouseTrace(0);
    const QImage traced = f.Surface();
    // The redraw looks at the real mouse position. Placing it exactly on the old trace point lets
    // the cross-hair return to the same pixels, so whole images can be compared.
    QCursor::setPos(f.host.Window().mapToGlobal(QPoint(last.x, last.y)));
    f.host.Chain().DrawBlockChain(DPT_WHOLE);
    EXPECT_EQ(f.Surface(), traced);
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), last);

    // The mouse left: the picture without the cross-hair, also after a redraw.
    f.pane.ReDrawScreenDC(0);
    EXPECT_NE(f.Surface(), traced);
    EXPECT_EQ(f.pane.IsMouseTraceActive(), 0);
    // The reference without a cross-hair, taken after the refresh has removed it.
    const QImage clean = f.Surface();
    // Puts the cross-hair back first, so the next redraw has something to leave out once the mouse
    // is outside.
    f.pane.ReposMouseTrace(0);
    QCursor::setPos(f.host.Window().mapToGlobal(QPoint(-50, -50)));
    f.host.Chain().DrawBlockChain(DPT_WHOLE);
    EXPECT_EQ(f.Surface(), clean) << "the mouse is outside the window";
}

namespace {

// The chart control's host: keeps the compare-item record of each host event while it is
// valid.
class HostWindow : public RecordingWindow {
public:
    // The low 16 bits of wParam carry the event code and lParam points to the sender's record. The
    // record is copied here because it cannot be relied on after the message returns. The base
    // class still sees every message.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_EVENT && (wParam & 0xFFFF) == CBasicBlock::CHART_HOST_COMPARE_ITEM)
            items.append(*reinterpret_cast<const CBasicBlock::tagCompareItemChange*>(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<CBasicBlock::tagCompareItemChange> items;
};

} // namespace

// A press returns 1 when it changes the selection and 0 when it does not. Block 0 holds MACD as
// object 0; block 1 holds the price as object 0 and RSI as object 1.
TEST(PaneSelection, PressSelectsTheObjectUnderThePointInEveryBlock)
{
    ToolStatePane f;
    CObjectIndex* indicator = f.Add(0, OBJECT_KIND_INDICATOR, 0, QStringLiteral("MACD"));
    indicator->SetObjTitleRect(CRect(10, 5, 60, 15));
    f.Add(1, OBJECT_KIND_INDICATOR, 0, QStringLiteral("RSI"));
    // Both blocks start with a selection, so it shows that a press in block 0 also clears block 1.
    f.Block(0).SetSelectedObject(0);
    f.Block(1).SetSelectedObject(1);

    // Empty chart space of a block with a selection: the selection goes.
    EXPECT_EQ(f.pane.IsObjSelectChanging(CPoint(150, 80)), 1);
    EXPECT_EQ(f.Block(0).m_nSelObject, -1);
    EXPECT_EQ(f.Block(1).m_nSelObject, -1);
    EXPECT_EQ(f.pane.IsObjSelectChanging(CPoint(150, 80)), 0) << "nothing was selected";

    // A title selects its object and names its block; a block without a rectangle loses
    // its selection unvisited.
    f.Block(1).m_rcBlock = CRect();
    f.Block(1).SetSelectedObject(0);
    // The point lies in MACD's title, x 10 to 60 and y 5 to 15.
    EXPECT_EQ(f.pane.IsObjSelectChanging(CPoint(20, 10)), 1);
    EXPECT_EQ(f.Block(0).m_nSelObject, 0);
    EXPECT_EQ(f.Block(1).m_nSelObject, -1);
    EXPECT_EQ(f.pane.GetSelObjBlockIndex(), 0);
    EXPECT_EQ(f.pane.GetRBlockCursor(), 10) << "an indicator may leave its block";
    EXPECT_EQ(f.pane.IsObjSelectChanging(CPoint(20, 10)), 0) << "the same object again";

    // The issue marks' title ends the press at once: the later block keeps its selection.
    f.Block(1).m_rcBlock = CRect(0, 100, 200, 300);
    // Block 1 gets its rectangle back and a selection of its own; otherwise its untouched
    // selection would prove nothing.
    f.Block(1).SetSelectedObject(1);
    f.Block(0).m_bShowIssue = 1;
    f.Block(0).m_IssueObject.SetObjTitleRect(CRect(70, 5, 120, 15));
    // x 80 is inside the issue title (70 to 120) and outside MACD's title (10 to 60).
    EXPECT_EQ(f.pane.IsObjSelectChanging(CPoint(80, 10)), 1);
    EXPECT_EQ(f.Block(0).m_bIssueSelected, 1);
    EXPECT_EQ(f.Block(1).m_nSelObject, 1) << "the later block was not looked at";
}

// Selecting a compare object or the price object in the compare chart sends the host one event
// with the code, name and market of the new current item. The event arrives at the parent of the
// control window, not at the manager.
TEST(PaneSelection, CompareChartTellsTheHostOfTheNewCurrentItem)
{
    HostWindow host;
    RecordingWindow control(&host);
    RecordingWindow manager;
    ToolStatePane f;
    f.pane.SetParentCtrl(control.hwnd);
    f.pane.SetParentMger(manager.hwnd);
    f.pane.ChangePriceKindType(3);
    // The pane's own item; it is what the price object stands for when it is selected.
    f.pane.SetBaseCode(QStringLiteral("005930"));
    f.pane.SetBaseCodeName(QStringLiteral("기준"));
    f.pane.SetBaseCodeMarket(QStringLiteral("1"));
    CObjectIndex* price = f.Block(1).GetPriceObject();
    price->SetObjTitleRect(CRect(10, 105, 50, 115));
    CObjectIndex* compare = f.Add(1, OBJECT_KIND_COMPARE, 0, QStringLiteral("비교"));
    compare->SetObjCompCode(QStringLiteral("000660"));
    compare->SetObjLogicName(QStringLiteral("비교종목"));
    // The market is stored as text and reaches the host as a number: "2" becomes 2.
    compare->SetObjCompMarket(QStringLiteral("2"));
    compare->SetObjTitleRect(CRect(60, 105, 100, 115));

    // An assertion and not an expectation, because the lines below read the first recorded item.
    ASSERT_EQ(f.pane.IsObjSelectChanging(CPoint(70, 110)), 1);
    ASSERT_EQ(host.items.size(), 1);
    EXPECT_EQ(host.items.at(0).strCode, QStringLiteral("000660"));
    EXPECT_EQ(host.items.at(0).strName, QStringLiteral("비교종목"));
    EXPECT_EQ(host.items.at(0).nMarket, 2);
    EXPECT_EQ(f.pane.IsObjSelectChanging(CPoint(70, 110)), 0);
    EXPECT_EQ(host.items.size(), 1) << "the same object again sends nothing";

    // Going back to the price object is a change of selection again, so a second event follows.
    ASSERT_EQ(f.pane.IsObjSelectChanging(CPoint(20, 110)), 1);
    ASSERT_EQ(host.items.size(), 2);
    EXPECT_EQ(host.items.at(1).strCode, QStringLiteral("005930")) << "the price object: the pane's item";
    EXPECT_EQ(host.items.at(1).nMarket, 1);
    EXPECT_EQ(f.pane.GetRBlockCursor(), 1) << "the price stays in its block";
}
