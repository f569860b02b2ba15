// Both controls' private message tables: the numbers shared with the other chart libraries,
// the order of lookup, and what the graph control does with the messages it has no entry for.
#include "ControlFixture.h"

#include "ChartCtrlMessageMap.h"

#include "ChartDialogs/MessageDlg.h"

#include "platform/WinMessages.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using chart_host::CtrlHandler;
using chart_host::kChartCtrlMessages;
using chart_host::kGraphCtrlMessages;

using GraphCtrlMessages = ChartControlTest;

// The chart control's table as the frames, bars and dialogs rely on it, by number.
struct Expected {
    UINT message;
    CtrlHandler handler;
    bool chartOnly;
};
constexpr Expected kExpected[] = {
    {0x82B, CtrlHandler::ScrollSync, false},         {0x82A, CtrlHandler::FrameSync, false},
    {0x7E8, CtrlHandler::BarResize, false},          {0x7F8, CtrlHandler::FrameResize, false},
    {0x888, CtrlHandler::TreeListNotify, false},     {0x89C, CtrlHandler::OutLookNotify, false},
    {0x826, CtrlHandler::CtrlEvent, false},          {0x7F2, CtrlHandler::UserMessageDlg, false},
    {0x82F, CtrlHandler::DataDropEvent, false},      {0x828, CtrlHandler::ChartDataEvent, false},
    {0x882, CtrlHandler::UserToolBarReload, false},  {0x883, CtrlHandler::TaskBarListReload, false},
    {0x884, CtrlHandler::XSkinToolTip, false},       {0x843, CtrlHandler::UserLButtonUp, false},
    {0x844, CtrlHandler::UserMouseMove, false},      {0x842, CtrlHandler::UserLButtonDown, false},
    {0x809, CtrlHandler::ChartWorkspaceSave, true},  {0x80A, CtrlHandler::ChartWorkspaceApply, true},
    {0x80B, CtrlHandler::ChartANALApply, false},     {0x885, CtrlHandler::FrameSkinChange, false},
    {0x8B0, CtrlHandler::SplitterMoved, false},      {0x82C, CtrlHandler::ChartObsEvent, true},
    {0x833, CtrlHandler::ChartInitEvent, true},      {0x7F5, CtrlHandler::TemplViewDlg, false},
    {0x807, CtrlHandler::ChartTemplSave, false},     {0x808, CtrlHandler::ChartTemplApply, false},
    {0x7FC, CtrlHandler::ANALSymbolChange, true},
};

TEST_F(GraphCtrlMessages, BothTablesHoldTheSharedNumbersInLookupOrder)
{
    ASSERT_EQ(std::size(kExpected), kChartCtrlMessages.size());
    std::vector<Expected> graph;
    for (std::size_t i = 0; i < kChartCtrlMessages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kChartCtrlMessages[i].message, kExpected[i].message);
        EXPECT_EQ(kChartCtrlMessages[i].handler, kExpected[i].handler);
        if (!kExpected[i].chartOnly)
            graph.push_back(kExpected[i]);
    }
    // The graph control keeps the chart control's order without its chart-only entries.
    ASSERT_EQ(graph.size(), kGraphCtrlMessages.size());
    for (std::size_t i = 0; i < graph.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kGraphCtrlMessages[i].message, graph[i].message);
        EXPECT_EQ(kGraphCtrlMessages[i].handler, graph[i].handler);
    }
    // A message of no table is not found; a chart-only one only in the chart control's.
    EXPECT_EQ(chart_host::FindCtrlMessage<false>(0x827), nullptr);
    EXPECT_EQ(chart_host::FindCtrlMessage<true>(0x80A), nullptr);
    ASSERT_NE(chart_host::FindCtrlMessage<false>(0x80A), nullptr);
    EXPECT_EQ(chart_host::FindCtrlMessage<false>(0x80A)->handler, CtrlHandler::ChartWorkspaceApply);
}

TEST_F(GraphCtrlMessages, TheHostChannelAndItsOtherName)
{
    EXPECT_EQ(WM_CHART_HOST_NOTIFY, 0x827u);
    EXPECT_EQ(WM_CHART_HOST_EVENT, WM_CHART_HOST_NOTIFY);
    EXPECT_EQ(WM_CHART_HOST_NAVIGATE, 0x59Au);
    // The high word carries only the low 16 bits of the frame id.
    EXPECT_EQ(ChartHostWParam(1000, 2), WPARAM(0x03E80002));
    EXPECT_EQ(ChartHostWParam(0x12345, 3), WPARAM(0x23450003));
    EXPECT_EQ(ChartHostWParam(-1, 6), WPARAM(0xFFFF0006));
}

// The host is looked up at each notice: a control moved under another window tells that
// window, and a control without a parent tells nobody.
TEST_F(GraphCtrlMessages, NoticesGoToTheParentOfTheMoment)
{
    CChartCtrl* chart = MakeChart();
    ASSERT_TRUE(chart);
    chart->InitChartCtrl(0);
    auto marketObject = [&] {
        // Data event 35 for frame 100 passes its value on as notice 37.
        ::SendMessage(chart->GetChartHandle(), WM_CHART_DATA_EVENT, (WPARAM(35) << 16) | 100, 7);
    };
    host.notices.clear();
    marketObject();
    ASSERT_EQ(host.notices.size(), 1);
    EXPECT_EQ(host.notices[0].code, 37);

    HostWindow other;
    chart->setParent(&other);
    host.notices.clear();
    marketObject();
    EXPECT_TRUE(host.notices.isEmpty());
    ASSERT_EQ(other.notices.size(), 1);
    EXPECT_EQ(other.notices[0].frameId, 100);
    EXPECT_EQ(other.notices[0].lParam, 7);

    chart->setParent(nullptr);
    other.notices.clear();
    marketObject();
    EXPECT_TRUE(other.notices.isEmpty());
    EXPECT_TRUE(host.notices.isEmpty());
    chart->setParent(&host);
}

TEST_F(GraphCtrlMessages, TheGraphControlAnswersZeroToWhatOnlyTheChartControlHandles)
{
    CChartCtrl* chart = MakeChart();
    CGraphCtrl* graph = MakeGraph();
    ASSERT_TRUE(chart && graph);
    const HWND chartWnd = chart->GetChartHandle();
    const HWND graphWnd = graph->GetChartHandle();
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LRESULT chartAnswer; // the chart control's handler (nothing built behind it: -1)
    };
    const Case cases[] = {
        // Workspaces: a save or apply without a name is refused and answers 1.
        {"workspace save", 0x809, 0, 1},
        {"workspace apply", 0x80A, 0, 1},
        {"observation event", 0x82C, 4, -1},
        // The popup of screen 5122, closed unpicked.
        {"initialisation event", 0x833, 0, 1},
        {"symbol tool applied without its record", 0x7FC, 0, 1},
        {"the workspace menu's command", WM_COMMAND, chart_host::CMD_TOPBAR_POPUP_WORKS_SL, 0},
    };
    QTimer closePopups;
    QObject::connect(&closePopups, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    closePopups.start(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(::SendMessage(graphWnd, c.message, c.wParam, 0), 0);
        EXPECT_EQ(::SendMessage(chartWnd, c.message, c.wParam, 0), c.chartAnswer);
    }
    // Both: the mouse-move report and the background erase answer 0 and change nothing.
    for (HWND wnd : {chartWnd, graphWnd}) {
        host.notices.clear();
        EXPECT_EQ(::SendMessage(wnd, WM_CHART_USER_MOUSEMOVE, 1, 0x00100010), 0);
        EXPECT_EQ(::SendMessage(wnd, WM_ERASEBKGND, 0, 0), 0);
        EXPECT_TRUE(host.notices.isEmpty());
    }
}

TEST_F(GraphCtrlMessages, ATimedMessageReachesTheUserThroughEitherControl)
{
    CChartCtrl* chart = MakeChart();
    CGraphCtrl* graph = MakeGraph();
    ASSERT_TRUE(chart && graph);
    WarningCapture warnings;
    const std::u16string text = u"조회할 데이터가 없습니다";
    EXPECT_EQ(::SendMessage(graph->GetChartHandle(), WM_CHART_USER_MESSAGE, 1500, LPARAM(text.c_str())), 1);
    EXPECT_EQ(::SendMessage(chart->GetChartHandle(), WM_CHART_USER_MESSAGE, 1000, LPARAM(text.c_str())), 1);
    EXPECT_EQ(warnings.texts.count(QString::fromStdU16String(text)), 2);
    // No text: nothing to show.
    EXPECT_EQ(::SendMessage(graph->GetChartHandle(), WM_CHART_USER_MESSAGE, 1500, 0), -1);
}

// A control whose frames cover it whole still shows its message over them; a control that
// cannot be seen (hidden, or moved out of its window) shows none.
TEST_F(GraphCtrlMessages, AControlCoveredByItsFramesShowsItsMessageOverThem)
{
    host.resize(400, 300);
    host.show();
    CChartCtrl* chart = MakeChart();
    ASSERT_TRUE(chart);
    chart->setGeometry(0, 0, 400, 300);
    chart->show();
    QWidget cover(chart);
    cover.setAutoFillBackground(true);
    cover.setGeometry(chart->rect());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto shown = [chart]() -> QString {
        for (CMessageDlg* message : chart->findChildren<CMessageDlg*>())
            if (message->isVisible())
                return message->GetMessage();
        return QString();
    };
    chart->DisplayUserMessage(QStringLiteral("이미 존재하는 종목입니다"), 1000);
    EXPECT_EQ(shown(), QStringLiteral("이미 존재하는 종목입니다"));
    chart->DisplayUserMessage(QString(), 1000);
    EXPECT_EQ(shown(), QString());

    chart->move(1000, 1000);
    chart->DisplayUserMessage(QStringLiteral("A"), 1000);
    EXPECT_EQ(shown(), QString());
    chart->move(0, 0);
    chart->hide();
    chart->DisplayUserMessage(QStringLiteral("B"), 1000);
    EXPECT_EQ(shown(), QString());
}

} // namespace
