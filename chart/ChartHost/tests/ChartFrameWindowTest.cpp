/*
 * Builds real chart frames with their chart window, chart area, title bar and scroll bar, and
 * checks how these parts lay themselves out and talk to each other. Most tests make a frame with
 * MakeFrame inside a recording control, which itself sits in a recording host; two go through the
 * control factories instead. Requests go in as direct calls or as sent messages, which are
 * answered before the next line runs, so states and geometry can be read at once. Tests that look
 * at notices empty the recorder after building the frame, so that they see just those of the
 * tested call.
 */
#include "ChartManager.h"
#include "ChartScrollBar.h"
#include "ChartTitleBar.h"
#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartHost/GraphCtrl.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/DlgCtrlId.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include "ResourceStore/MenuXP.h"

#include <memory>

namespace {

// A frame made directly inside a host window's control stand-in: the host records what the
// frame tells it, the stand-in is the frame's owning control.
class FrameHost : public ::testing::Test {
protected:
    FrameHost() : control(&host)
    {
        // The host and the control have the same size, so the frames' areas in the tests fit
        // inside both.
        host.resize(400, 300);
        control.resize(400, 300);
        // Shown (offscreen) so that sizes reach the windows when they are set.
        host.show();
    }
    // mode as the control gives it: 1 (a workspace's frame) applies no chart setting.
    std::unique_ptr<CChartManager> MakeFrame(UINT id, ChartFrameOwner owner, int scroll = 1, int title = 1,
                                             int mode = -1)
    {
        auto frame = std::make_unique<CChartManager>();
        // A failed ASSERT returns without a value, which this function can't do because it returns
        // the frame, so EXPECT is used.
        EXPECT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &control, id, owner));
        // The bar states go in before the bars are created, because a bar whose state is 0 or -1
        // can stay unmade: with 0 for both, the frame has two null bars.
        frame->SetShowBars(scroll, title);
        if (owner == ChartFrameOwner::Graph)
            frame->CreateGraphDlgBars(&control, 0);
        else
            frame->CreateDlgBars(&control, 0);
        // Initialisation comes after the bars and also registers the chart window as a drop
        // target, which the drop test relies on.
        frame->InitChartManager({}, {}, QStringLiteral("0501"), mode);
        return frame;
    }
    void TearDown() override
    {
        // The controls are children of the host, so they go here, before the host member is
        // destroyed. Tests that use MakeFrame leave both pointers null, so the delete functions
        // have to accept null.
        DeleteChartCtrl(m_chart);
        DeleteGraphCtrl(m_graph);
    }

    // The host has to be declared before the control. Members are destroyed in reverse order, so
    // the control leaves its parent first; the other way round the host would try to delete a
    // member as its child.
    RecordingWindow host;
    RecordingWindow control;
    IChartCtrl* m_chart = nullptr;
    IGraphCtrl* m_graph = nullptr;
};

// A missing widget gives an empty rectangle of height 0, so an expected height of 0 fits both a
// bar that was not made and one that is collapsed.
QRect Geometry(const QWidget* widget)
{
    return widget ? widget->geometry() : QRect();
}

} // namespace

// The suites' names hide the frame interfaces' inside this namespace.
namespace frame_window_tests {

using ChartFrameWindow = FrameHost;
using ChartManager = FrameHost;

TEST_F(ChartFrameWindow, ControlsInitialiseRealFramesWithAChartWindowAndItsChartArea)
{
    struct Case {
        bool graph;
        int id;
        ChartFrameOwner owner;
    };
    for (const Case& c : {Case{false, 100, ChartFrameOwner::Chart}, Case{true, 1000, ChartFrameOwner::Graph}}) {
        SCOPED_TRACE(c.id);
        ChartFrame* frame = nullptr;
        if (c.graph) {
            m_graph = MakeGraphCtrl(&host);
            auto* graph = static_cast<CGraphCtrl*>(m_graph);
            graph->InitGraphCtrl(0);
            frame = graph->GetChartManger(c.id);
        } else {
            m_chart = MakeChartCtrl(&host);
            auto* chart = static_cast<CChartCtrl*>(m_chart);
            chart->InitChartCtrl(0);
            frame = chart->GetChartManger(c.id);
        }
        // The cast succeeds only for the real frame class, and everything below works on that
        // class.
        auto* manager = dynamic_cast<CChartManager*>(frame);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetOwnerType(), c.owner);
        CChartWnd* window = manager->GetChartWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GetDlgCtrlID(window), 32772);
        EXPECT_EQ(window->GetParentMger(), manager);
        ASSERT_NE(window->GetBlockChain(), nullptr);
        CBasicBlock* pane = window->GetBasicBlock();
        ASSERT_EQ(pane, window->GetBlockChain()->GetBasicBlock());
        // The main pane holds its ten packet kinds, the main one with the price columns.
        for (int kind = 0; kind <= 9; ++kind)
            EXPECT_NE(pane->GetPacket(ENPacketMemoryType(kind)), nullptr) << kind;
        // The chart area hears its window, frame and control.
        EXPECT_EQ(window->GetBlockChain()->GetParentWnd(), window->GetSafeHwnd());
        EXPECT_EQ(window->GetBlockChain()->GetParentMger(), manager->GetSafeHwnd());
        // Each pass frees its control and clears the pointers, so TearDown does not delete it
        // again. If an assertion ends the test early, TearDown still frees it.
        DeleteChartCtrl(m_chart);
        DeleteGraphCtrl(m_graph);
        m_chart = nullptr;
        m_graph = nullptr;
    }
}

TEST_F(ChartFrameWindow, TheOwnerIsTheOneTheControlNamesWhateverTheFrameId)
{
    struct Case {
        UINT id;
        ChartFrameOwner owner;
    };
    // The ids are crossed on purpose: 1000 and 1001 with a chart owner, 101 with a graph owner. An
    // owner worked out from the id range would fail.
    for (const Case& c : {Case{1000, ChartFrameOwner::Chart}, Case{1001, ChartFrameOwner::Chart},
                          Case{101, ChartFrameOwner::Graph}, Case{1001, ChartFrameOwner::Graph}}) {
        SCOPED_TRACE(c.id);
        // Create alone has to settle the owner, so neither bars nor initialisation follow here.
        auto frame = std::make_unique<CChartManager>();
        ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &control, c.id, c.owner));
        EXPECT_EQ(frame->GetOwnerType(), c.owner);
        EXPECT_EQ(frame->GetDlgCtrlID(), int(c.id));
    }
}

TEST_F(ChartFrameWindow, ASecondChartAreaIsRefusedAndTheFirstStays)
{
    auto frame = MakeFrame(101, ChartFrameOwner::Chart);
    CChartWnd* window = frame->GetChartWindow();
    CBlockChain* first = window->GetBlockChain();
    // The second call answers 0 and keeps the same object, so pointers already taken to the chart
    // area stay valid.
    EXPECT_EQ(window->CreateBlockChain(), 0);
    EXPECT_EQ(window->GetBlockChain(), first);
    // The window's menus are made with it: the three context menus and an empty popup.
    for (int which = 0; which < 3; ++which)
        EXPECT_EQ(window->GetMenu(which)->objectName(), QString::number(QList<int>{23110, 23113, 23117}[which]));
    EXPECT_TRUE(window->GetMenu(3)->actions().isEmpty());
    // They and every popup opened from them are drawn in the chart's menu colours.
    EXPECT_TRUE(CMenuXP::HasXPLook(window));
    for (int which = 0; which < 4; ++which)
        EXPECT_FALSE(window->GetMenu(which)->styleSheet().isEmpty()) << which;
    QMenu popup;
    QMenu* sub = popup.addMenu(QStringLiteral("sub"));
    // The look is applied when a popup is about to open and goes down into its submenus, so a menu
    // made elsewhere, as here, gets the colours too.
    window->OnInitMenuPopup(&popup);
    EXPECT_FALSE(popup.styleSheet().isEmpty());
    EXPECT_FALSE(sub->styleSheet().isEmpty());
}

TEST_F(ChartFrameWindow, PaintIsHeldOnlyInAFullChartFrameWhileHeld)
{
    struct Case {
        int frameType;
        int hold;
        bool painted;
    };
    // Of the four combinations only frame type 0 with the hold set skips painting; a frame of type
    // 1 ignores the hold.
    for (const Case& c : {Case{0, 1, false}, Case{0, 0, true}, Case{1, 1, true}, Case{1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.frameType << " " << c.hold);
        auto frame = MakeFrame(101, ChartFrameOwner::Chart);
        frame->resize(300, 200);
        CChartWnd* window = frame->GetChartWindow();
        window->SetChartFrameType(c.frameType);
        window->HoldChartPaint(c.hold);
        // The count is taken just before the grab, since showing and resizing may have painted
        // already. The grab paints at once, without an event loop.
        const int before = window->PaintCount();
        window->grab();
        EXPECT_EQ(window->PaintCount() > before, c.painted);
    }
}

TEST_F(ChartFrameWindow, AResizeWithAnEmptySideLeavesTheChartAreaAsItWas)
{
    auto frame = MakeFrame(101, ChartFrameOwner::Chart);
    frame->resize(300, 200);
    CBlockChain* chain = frame->GetChartWindow()->GetBlockChain();
    // The copy keeps the area laid out at 300 by 200, which the resizes with an empty side are
    // compared with.
    const CRect laidOut = chain->GetBlockChain();
    EXPECT_EQ(laidOut.Width(), 300);
    for (const QSize& size : {QSize(0, 120), QSize(250, 0)}) {
        // The chart window is resized directly, past the frame's own layout. A width or height of
        // 0 leaves no room to divide among the panes, so the last good layout has to survive.
        frame->GetChartWindow()->resize(size);
        EXPECT_EQ(chain->GetBlockChain(), laidOut);
    }
    // A real size after the empty ones is taken again, so skipping a layout does not block later
    // ones.
    frame->GetChartWindow()->resize(250, 120);
    EXPECT_EQ(chain->GetBlockChain().Width(), 250);
}

TEST_F(ChartFrameWindow, WindowMessagesOfTheCoreAnswerAsTheirTable)
{
    auto frame = MakeFrame(101, ChartFrameOwner::Chart);
    const HWND window = frame->GetChartWindow()->GetSafeHwnd();
    struct Case {
        UINT message;
        WPARAM wParam;
        LRESULT result;
    };
    for (const Case& c : {Case{WM_ERASEBKGND, 0, 0}, Case{WM_USER + 1005, 0, 1}, Case{WM_USER + 1081, 0, 1},
                          Case{WM_USER + 1160, 0, 0},
                          Case{WM_USER + 1054, 0, 1}}) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(SendMessage(window, c.message, c.wParam, 0), c.result);
    }
    // The continuous-drawing option is the message's wParam.
    SendMessage(window, WM_USER + 1005, 0, 0);
    EXPECT_EQ(frame->GetChartWindow()->IsContinueDraw(), 0);
    // Sending 0 and then 1 shows that the stored option follows the message both ways, whatever it
    // was before.
    SendMessage(window, WM_USER + 1005, 1, 0);
    EXPECT_EQ(frame->GetChartWindow()->IsContinueDraw(), 1);
}

TEST_F(ChartManager, BarPlacesFollowTheFrameHeightAndTheSharedScrollBar)
{
    struct Case {
        int height;
        int title;
        int scroll;
        int oneScrollBar;
        int holder;
        int count;
        int titleHeight;
        int scrollHeight;
        QRect chart;
    };
    // The title bar is 19 high but starts at -1, so it covers 18 rows. At height 200 the chart
    // gets 200 - 18 - 19 = 163. At 37 nothing would remain for it, so the scroll bar gives way and
    // the chart gets 37 - 18 = 19; at 38 the bar fits and one row is left.
    const Case cases[] = {
        {200, 1, 1, 0, 1, 2, 19, 19, QRect(0, 18, 300, 163)},
        // 18 + 19 is not less than 37.
        {37, 1, 1, 0, 1, 2, 19, 0, QRect(0, 18, 300, 19)},
        {38, 1, 1, 0, 1, 2, 19, 19, QRect(0, 18, 300, 1)},
        {200, 0, 1, 0, 1, 2, 0, 19, QRect(0, 0, 300, 181)},
        {200, 1, 0, 0, 1, 2, 19, 0, QRect(0, 18, 300, 182)},
        // One scroll bar for all frames: only its holder shows it, even when hidden itself.
        {200, 1, 0, 1, 1, 2, 19, 19, QRect(0, 18, 300, 163)},
        {200, 1, 1, 1, 0, 2, 19, 0, QRect(0, 18, 300, 182)},
        // With a single frame the frame's own state decides.
        {200, 1, 1, 1, 0, 1, 19, 19, QRect(0, 18, 300, 163)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.title << c.scroll << c.oneScrollBar << c.holder << c.count);
        auto frame = MakeFrame(101, ChartFrameOwner::Chart);
        // The shared scroll bar needs three facts together: the one-bar setting, whether this
        // frame holds the bar, and how many frames there are. With a count of 1 the first two no
        // longer matter.
        frame->SetAutoScroll(c.oneScrollBar);
        frame->SetScrollBarHolder(c.holder);
        frame->SetFrameCount(c.count);
        frame->ReShowTitleBar(c.title, 0);
        frame->ReShowScrollBar(c.scroll, 0);
        // The resize comes last, so the geometry read below is laid out with the states set above.
        // The frame is created 1 by 1, so each case is a real change of size.
        frame->resize(300, c.height);
        EXPECT_EQ(Geometry(frame->GetTitleBar()).height(), c.titleHeight);
        if (c.titleHeight) {
            // Starting at -1 with a width of 302, the title bar reaches one pixel past both sides
            // of the 300 wide frame.
            EXPECT_EQ(Geometry(frame->GetTitleBar()), QRect(-1, -1, 302, 19));
        }
        EXPECT_EQ(Geometry(frame->GetScrollBar()).height(), c.scrollHeight);
        if (c.scrollHeight) {
            EXPECT_EQ(Geometry(frame->GetScrollBar()), QRect(0, c.height - 19, 300, 19));
        }
        EXPECT_EQ(Geometry(frame->GetChartWindow()), c.chart);
    }
}

TEST_F(ChartManager, BarRequestsRespectAMissingTitlePlaceAndMakeTheScrollBarOnce)
{
    // A workspace's frame: no setting of its own asks for the bars at the start.
    auto frame = MakeFrame(101, ChartFrameOwner::Chart, -1, -1, 1);
    frame->resize(300, 200);
    EXPECT_EQ(frame->GetScrollBar(), nullptr);
    EXPECT_EQ(frame->GetTitleBar(), nullptr);
    // In these requests wParam names the bar, 6 for the title and 3 for the scroll bar, and lParam
    // says whether to show it. The answer is 1 even when nothing changes, so the state is checked
    // separately.
    const HWND hwnd = frame->GetSafeHwnd();
    // No title place: the request changes nothing.
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 6, 1), 1);
    EXPECT_EQ(frame->GetShowTitleBar(), -1);
    // The first scroll-bar request makes the bar and lays the frame out again.
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 3, 1), 1);
    CChartScrollBar* made = frame->GetScrollBar();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(frame->GetShowScrollBar(), 1);
    // Without a title the chart starts at 0 and gets 200 - 19 = 181 rows, and the bar takes the
    // rest.
    EXPECT_EQ(Geometry(made), QRect(0, 181, 300, 19));
    EXPECT_EQ(Geometry(frame->GetChartWindow()), QRect(0, 0, 300, 181));
    // Hiding shrinks the bar to height 0 but keeps the object, so showing it again finds the same
    // pointer.
    SendMessage(hwnd, WM_CHART_BAR_RESIZE, 3, 0);
    EXPECT_EQ(Geometry(made).height(), 0);
    SendMessage(hwnd, WM_CHART_BAR_RESIZE, 3, 1);
    EXPECT_EQ(frame->GetScrollBar(), made);
    // Other bars are not the frame's.
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_BAR_RESIZE, 4, 0), 1);
    EXPECT_EQ(frame->GetShowScrollBar(), 1);
}

TEST_F(ChartManager, TheTitleShowsThePeriodAsValueAndUnit)
{
    struct Case {
        int type;
        int value;
        QString period;
        int windowValue;
    };
    // Types 0 to 8 each have their own unit. A value of -1 leaves out the number, so the title
    // shows the unit alone, and the window's period value still reads 1.
    const Case cases[] = {
        {4, 1, QStringLiteral("1일"), 1},   {4, -1, QStringLiteral("일"), 1},
        {0, 30, QStringLiteral("30틱"), 30}, {1, 15, QStringLiteral("15초"), 15},
        {2, 5, QStringLiteral("5분"), 5},    {3, 2, QStringLiteral("2시"), 2},
        {5, 1, QStringLiteral("1주"), 1},    {6, 3, QStringLiteral("3월"), 3},
        {7, 1, QStringLiteral("1분기"), 1},  {8, 2, QStringLiteral("2년"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period.toStdString());
        auto frame = MakeFrame(101, ChartFrameOwner::Chart);
        frame->SetCodePeriodValue(QStringLiteral("005930"), QStringLiteral("VIC"), c.type, c.value);
        EXPECT_EQ(frame->GetTitleBar()->GetPeriod(), c.period);
        EXPECT_EQ(frame->GetTitleBar()->GetCode(), QStringLiteral("005930"));
        EXPECT_EQ(frame->GetChartWindow()->GetPeriodValue(c.type), c.windowValue);
    }
    // A period type outside 0-8 is ignored.
    auto frame = MakeFrame(101, ChartFrameOwner::Chart);
    // The values 9 and -1 are the nearest ones outside the range, so an error of one at either end
    // would show in the title.
    frame->SetCodePeriodValue(QStringLiteral("005930"), QStringLiteral("VIC"), 9, 1);
    frame->SetCodePeriodValue(QStringLiteral("005930"), QStringLiteral("VIC"), -1, 1);
    // The title bar keeps the period it starts with.
    EXPECT_EQ(frame->GetTitleBar()->GetPeriod(), QStringLiteral("Daily"));
}

TEST_F(ChartManager, TheRangeReachesTheHostAsCode12WhenAskedOrTheViewIsUnknown)
{
    struct Case {
        int view;
        int notify;
        bool sent;
        int low;
    };
    // An unknown view of -1 is reported even with notify 0, and as 0 because the frame has no
    // records. The view travels in the low 16 bits, so 0x12345 arrives as 0x2345.
    for (const Case& c : {Case{40, 1, true, 40}, Case{40, 0, false, 0}, Case{-1, 0, true, 0}, Case{0x12345, 1, true, 0x2345}}) {
        SCOPED_TRACE(testing::Message() << c.view << " " << c.notify);
        auto frame = MakeFrame(102, ChartFrameOwner::Chart);
        host.messages.clear();
        frame->SetScrollBoundary(3, 120, c.view, 0, c.notify);
        // The scroll bar hears event type 4 whatever the frame was given.
        EXPECT_EQ(frame->GetScrollBar()->GetBoundaryType(), 4);
        EXPECT_EQ(frame->GetScrollBar()->GetTotal(), 120);
        const RecordingWindow::Message* notice = host.Last(WM_CHART_HOST_NOTIFY);
        // This has to be a fatal check: it stops the test when a notice is missing, before the
        // pointer is used below.
        ASSERT_EQ(notice != nullptr, c.sent);
        if (!notice)
            continue;
        // The upper word of wParam is the id of the sending frame, 102, and the lower word the
        // notice code 12.
        EXPECT_EQ(DWORD(notice->wParam), (102u << 16) | 12u);
        EXPECT_EQ(DWORD(notice->lParam), DWORD(c.low));
    }
    // Counts not given are the chart's own record count (a special chart's series), not the
    // price records, which go in the high word for price kinds 10 and above.
    auto frame = MakeFrame(103, ChartFrameOwner::Chart);
    CBasicBlock* pane = frame->GetChartWindow()->GetBasicBlock();
    // No price records, seven bars of the chart's own.
    pane->SetPacketFullSize(7);
    host.messages.clear();
    // Both total and view are -1 here, so the seven bars of the pane stand in for each: the scroll
    // bar gets 7 as its total and the notice carries 7 as the view.
    frame->SetScrollBoundary(4, -1, -1, 0, 0);
    EXPECT_EQ(frame->GetScrollBar()->GetTotal(), 7);
    const RecordingWindow::Message* notice = host.Last(WM_CHART_HOST_NOTIFY);
    ASSERT_TRUE(notice);
    // Only the low word is compared, since the high word can carry the number of price records.
    EXPECT_EQ(DWORD(notice->lParam) & 0xFFFF, 7u);
}

TEST_F(ChartManager, FrameSyncIsKeptOnlyWithATitleBarButTheSyncMessageStoresIt)
{
    auto bare = MakeFrame(101, ChartFrameOwner::Chart, 1, -1);
    // Without a title bar the direct call is dropped, while the message below writes the state
    // without asking for a bar.
    bare->SetFrameSync(1);
    EXPECT_EQ(bare->IsFrameSync(), 0);
    EXPECT_EQ(SendMessage(bare->GetSafeHwnd(), WM_CHART_FRAME_SYNC, 0, 1), 1);
    EXPECT_EQ(bare->IsFrameSync(), 1);

    auto titled = MakeFrame(102, ChartFrameOwner::Chart);
    titled->SetFrameSync(1);
    EXPECT_EQ(titled->IsFrameSync(), 1);
    // With several frames the bar shows its sync box, and the box the user changed wins.
    titled->SetFrameCount(2);
    // The box is changed on the bar without a call to the frame. The frame still reads 0
    // afterwards, so it takes its answer from the box and not from the 1 set before.
    titled->GetTitleBar()->CheckFrameSync(0);
    EXPECT_EQ(titled->IsFrameSync(), 0);
}

// The host's forced text tip hides the frame's data tool tip first.
TEST_F(ChartFrameWindow, TheForcedTextTipHidesTheDataToolTip)
{
    m_chart = MakeChartCtrl(&host);
    auto* chart = static_cast<CChartCtrl*>(m_chart);
    chart->InitChartCtrl(0);
    auto* manager = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
    ASSERT_TRUE(manager);
    CChartWnd* window = manager->GetChartWindow();
    // The frame needs a real size here, or the pane's region would be empty and have no centre to
    // point at.
    manager->setGeometry(0, 0, 400, 300);
    CBasicBlock* pane = window->GetBasicBlock();
    pane->SetToolTipEx(1);
    const CRect r = pane->GetBasicBlockRegion();
    ASSERT_FALSE(r.IsRectEmpty());
    // The tool tip point is in screen coordinates, so the centre of the pane is mapped from the
    // window first.
    window->SetToolTipPoint(window->mapToGlobal(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
    window->ChangeShowDataToolTipDlg(1);
    // The tip has to be visible at this point, otherwise the last check would pass without
    // anything having been hidden.
    ASSERT_TRUE(window->GetDataToolTipDlg() && window->GetDataToolTipDlg()->isVisible());
    EXPECT_EQ(chart->SetForceTextTooltip(100), 1);
    EXPECT_FALSE(window->GetDataToolTipDlg()->isVisible()) << "the data tool tip stays under the text tip";
}

// The bar operations of a frame pass to its bars, and a frame without them answers -1 or an
// empty text and changes nothing.
TEST_F(ChartManager, BarOperationsReachTheBarsAndABareFrameAnswersItsDefaults)
{
    auto bare = MakeFrame(101, ChartFrameOwner::Chart, 0, 0);
    ASSERT_EQ(bare->GetTitleBar(), nullptr);
    ASSERT_EQ(bare->GetScrollBar(), nullptr);
    EXPECT_EQ(bare->SetEventObserveStatus(1), -1);
    EXPECT_EQ(bare->SetRealCommStatus(0), -1);
    EXPECT_EQ(bare->MakeChartTitle(), QString());
    // These five calls have no answer to compare; on a frame whose bars are both null they have to
    // return without touching one.
    bare->ReloadBtnList();
    bare->ChangeANALToolImage(4, 1);
    bare->SetShowAllStatus(1);
    bare->SetSliderPos(0, 100, 50);
    bare->ShowHideCloseBtn(0);

    auto frame = MakeFrame(102, ChartFrameOwner::Chart);
    CChartTitleBar* title = frame->GetTitleBar();
    ASSERT_TRUE(title);
    // The answer is 1 when the state changes and 0 when it is set already, as the repeated call
    // shows; -1 is kept for a frame without bars.
    EXPECT_EQ(frame->SetEventObserveStatus(1), 1);
    EXPECT_FALSE(title->StopButton()->isHidden()) << "a watching frame's title shows the stop button";
    EXPECT_EQ(frame->SetEventObserveStatus(1), 0);
    EXPECT_EQ(frame->SetEventObserveStatus(0), 1);
    EXPECT_TRUE(title->StopButton()->isHidden());

    // The title counts frames from one, so index 1 is written as 2. The blanks at the end of the
    // name are cut before the period is added in brackets.
    frame->SetFrameIndex(1);
    frame->SetCodePeriodValue(QStringLiteral("005930"), QStringLiteral("Samsung  "), 4, 1);
    EXPECT_EQ(frame->MakeChartTitle(), QStringLiteral("2 - Samsung[1%1]").arg(QString::fromUtf16(u"일")));

    // With several frames the close box shows until the frame hides it.
    frame->SetFrameCount(2);
    EXPECT_FALSE(title->CloseButton()->isHidden());
    frame->ShowHideCloseBtn(0);
    EXPECT_TRUE(title->CloseButton()->isHidden());

    CChartScrollBar* bar = frame->GetScrollBar();
    ASSERT_TRUE(bar);
    frame->SetSliderPos(0, 100, 40);
    EXPECT_EQ(bar->GetSlider()->maximum(), 100);
    EXPECT_EQ(bar->GetSlider()->value(), 40);
    // Only the addresses of the old buttons are kept and compared; the buttons themselves may be
    // gone once the row is built again.
    const QList<QPushButton*> before = bar->GetButtons();
    frame->ReloadBtnList();
    ASSERT_EQ(bar->GetButtons().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_NE(bar->GetButtons()[i], before[i]) << "the row was not built again";
}

} // namespace frame_window_tests

namespace frame_window_tests {

TEST_F(ChartFrameWindow, OnlyTheFirstFrameRevokesItsDropTarget)
{
    struct Case {
        int index;
        int after;
        bool acceptsDrops;
    };
    // Index 0 is the first frame: its window drops the registration, reads -1 and stops taking
    // drops. Index 1 refuses to revoke, keeps 1 and goes on taking them.
    for (const Case& c : {Case{0, -1, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(c.index);
        auto frame = MakeFrame(101, ChartFrameOwner::Chart);
        CChartWnd* window = frame->GetChartWindow();
        // The frame's initialisation registered it.
        ASSERT_EQ(window->GetDropRegister(), 1);
        // Registering a window that is registered already is harmless and answers 1 again.
        EXPECT_EQ(window->DragDropRegister(1), 1);
        window->SetFrameIndex(c.index);
        EXPECT_EQ(window->DragDropRegister(0), c.after);
        EXPECT_EQ(window->acceptDrops(), c.acceptsDrops);
    }
}

} // namespace frame_window_tests

namespace frame_window_tests {

TEST_F(ChartFrameWindow, AFocusedChartFrameTellsItsControlWhetherItComparesItems)
{
    struct Case {
        ChartFrameOwner owner;
        int priceKind;
        int focus;
        int notices;
        LPARAM comparing;
    };
    // A notice needs both a chart owner and the focus: losing the focus sends none, and neither
    // does a graph's frame. In the rows with no notices the last column is not used.
    const Case cases[] = {
        {ChartFrameOwner::Chart, 0, 1, 1, 0},
        {ChartFrameOwner::Chart, 3, 1, 1, 1},
        {ChartFrameOwner::Chart, 3, 0, 0, 0},
        {ChartFrameOwner::Graph, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.priceKind << " " << c.focus);
        auto frame = MakeFrame(c.owner == ChartFrameOwner::Graph ? 1001 : 101, c.owner);
        CChartWnd* window = frame->GetChartWindow();
        if (c.priceKind != 0)
            window->GetBasicBlock()->ChangePriceKindType(ENPriceKindType(c.priceKind));
        // The recorder is emptied after the price kind has changed, so just the notices of the
        // focus change are counted.
        control.messages.clear();
        frame->SetFrameFocus(c.focus);
        EXPECT_EQ(window->GetFrameFocus(), c.focus);
        // The focus is handed on from frame to window to pane whoever owns the frame, even where
        // the control is not told.
        EXPECT_EQ(window->GetBasicBlock()->IsFocusChart(), c.focus);
        EXPECT_EQ(control.Count(0x826), c.notices);
        // The pointer is null in the cases without a notice, so its contents are compared only
        // when there is one.
        if (const RecordingWindow::Message* notice = control.Last(0x826)) {
            EXPECT_EQ(notice->wParam, WPARAM(12));
            EXPECT_EQ(notice->lParam, c.comparing);
        }
    }
}

} // namespace frame_window_tests

#include "ChartKernel/PacketMemory.h"

#include <QTest>

namespace frame_window_tests {

TEST_F(ChartFrameWindow, TheChartAreasZoomAndScrollRequestsComeBackToIt)
{
    auto frame = MakeFrame(101, ChartFrameOwner::Chart);
    frame->resize(640, 400);
    CChartWnd* window = frame->GetChartWindow();
    CBasicBlock* pane = window->GetBasicBlock();
    for (int i = 0; i < 80; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20250101.0 + i;
        bar.dOpen = 100.0;
        bar.dClose = 101.0;
        bar.dHigh = 106.0;
        bar.dLow = 98.0;
        bar.dVolume = 1000.0;
        pane->AddTimerPacket(0, bar, 0);
    }
    CBlockChain* chain = window->GetBlockChain();
    chain->InitPacketSize(80, 0);
    // Showing 40 of the 80 bars leaves room in both directions, so zooming in and zooming out can
    // each change the view size.
    chain->OnZoomChange(2, 40, -1, 0, 0);
    ASSERT_EQ(pane->GetPacketViewSize(), 40);
    // The keypad's + asks the window to zoom in, the window asks the chart area.
    QTest::keyClick(window, Qt::Key_Plus);
    const int zoomedIn = pane->GetPacketViewSize();
    EXPECT_LT(zoomedIn, 40);
    // A wParam of 0 zooms out. The result is compared with the size after zooming in, not with 40,
    // because the two steps need not cancel out.
    SendMessage(window->GetSafeHwnd(), WM_CHART_ZOOM, 0, 0);
    EXPECT_GT(pane->GetPacketViewSize(), zoomedIn);
}

} // namespace frame_window_tests

namespace frame_window_tests {

TEST_F(ChartManager, TheQuoteWindowFollowsRequestsOnlyWhileItsFunctionIsOn)
{
    auto frame = MakeFrame(101, ChartFrameOwner::Chart);
    const HWND hwnd = frame->GetSafeHwnd();
    frame->ChangeShowQuoteWnd(1);
    // With the function still off, the direct call and the message both leave the quote window
    // hidden, although the message answers 1.
    EXPECT_EQ(frame->IsShowQuoteWnd(), 0);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_QUOTE_INFO, 1, 0), 1);
    EXPECT_EQ(frame->IsShowQuoteWnd(), 0);
    EXPECT_EQ(frame->GetScrollBar()->IsShowQuoteWnd(), 0);
    // Once the switch is on, the very message that was ignored above takes effect in the frame and
    // in its scroll bar.
    frame->SetQuoteWndSwitch(1);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_QUOTE_INFO, 1, 0), 1);
    EXPECT_EQ(frame->IsShowQuoteWnd(), 1);
    EXPECT_EQ(frame->GetScrollBar()->IsShowQuoteWnd(), 1);
    // A scroll bar made later starts with the state asked for.
    auto late = MakeFrame(102, ChartFrameOwner::Chart, -1, 1);
    late->SetQuoteWndSwitch(1);
    // No scroll bar exists yet, so the frame itself has to remember the request and pass it on
    // when the bar is made.
    late->ChangeShowQuoteWnd(1);
    SendMessage(late->GetSafeHwnd(), WM_CHART_BAR_RESIZE, 3, 1);
    ASSERT_NE(late->GetScrollBar(), nullptr);
    EXPECT_EQ(late->GetScrollBar()->IsShowQuoteWnd(), 1);
    // and its quote window is the one the chart writes the values under the mouse into.
    ASSERT_NE(late->GetScrollBar()->GetQuoteWndCtrl(), nullptr);
    // The pane has to be given the window when the late bar is made; otherwise the values under
    // the mouse would not reach the quote window on screen.
    EXPECT_EQ(late->GetChartWindow()->GetBasicBlock()->GetQuoteWnd(), late->GetScrollBar()->GetQuoteWndCtrl());
}

} // namespace frame_window_tests
