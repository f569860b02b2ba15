// The chart window's command routing: the table's rows, the routing order and what the
// commands send to the host.
#include "ChartCommandFixture.h"

#include "ChartWndCommands.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/DataRepeatDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"

#include "platform/Paths.h"
#include "platform/WinMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

using chart_host::FindWndCommand;
using chart_host::WndCommand;

TEST(ChartWndCommandTable, IdentifiersFindTheirRowsAndValues)
{
    struct Case {
        UINT id;
        WndCommand action;
        int value;
    };
    const Case cases[] = {
        {32798, WndCommand::None, -1},         {32799, WndCommand::NormalPrice, -1},
        {32800, WndCommand::SpecialPrice, 10}, {32805, WndCommand::SpecialPrice, 15},
        {32806, WndCommand::CalcPriceDlg, -1}, {32831, WndCommand::CalcPriceDlg, -1},
        {32812, WndCommand::Arrange, 0},       {32814, WndCommand::Arrange, 2},
        {32829, WndCommand::OrderSignal, 1},   {32830, WndCommand::OrderSignal, 2},
        {32906, WndCommand::ToolTipMode, 0},   {32909, WndCommand::ToolTipMode, 3},
        {32916, WndCommand::ExportData, 3},    {32917, WndCommand::ExportData, 1},
        {32918, WndCommand::ExportData, 0},    {32919, WndCommand::ExportData, 2},
        {32921, WndCommand::ImportFile, 2},    {32922, WndCommand::ImportFile, 0},
        {32910, WndCommand::FormulaManager, -1}, {32911, WndCommand::Optimizer, -1},
        {32846, WndCommand::Pdf, -1},          {32844, WndCommand::None, -1},
        {32810, WndCommand::IndicatorConfig, -1},
        {32824, WndCommand::AutoRotate, -1},   {32826, WndCommand::MiniIndicaAdd, -1},
        {32902, WndCommand::Config, -1},       {32912, WndCommand::Template, -1},
        {32915, WndCommand::Print, -1},
        {32913, WndCommand::None, -1},         {32926, WndCommand::None, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto row = FindWndCommand(c.id);
        EXPECT_EQ(row.action, c.action);
        EXPECT_EQ(row.value, c.value);
    }
}

class ChartWndCommand : public ChartCommandFixture {};

TEST_F(ChartWndCommand, StateRequestsAnswerOnlyTheWindowsOwnCommand)
{
    EXPECT_TRUE(wnd->OnCmdMsg(32783, -1));
    for (UINT id : {32771u, 32812u, 32910u, 10001u})
        EXPECT_FALSE(wnd->OnCmdMsg(id, -1)) << id;
    EXPECT_EQ(pane->GetANALToolType(), -1) << "a state request selects no tool";
}

TEST_F(ChartWndCommand, ToolIdentifiersSelectTheirToolEvenInAGraphFrame)
{
    struct Case {
        UINT id;
        int frameType;
        int code;
        int tool;
    };
    for (const Case c : {Case{10079, 0, 0, 78}, Case{10005, 6, 0, 4}, Case{10010, 0, 1, 9},
                         Case{10000, 0, 0, -1}, Case{10080, 0, 0, -1}}) {
        SCOPED_TRACE(c.id);
        pane->SetANALToolType(-1);
        pane->SetANALNewDraw(0);
        wnd->SetChartFrameType(c.frameType);
        wnd->OnCmdMsg(c.id, c.code);
        EXPECT_EQ(pane->GetANALToolType(), c.tool);
        // A selected tool is armed for its first point, as the tool bar arms it.
        EXPECT_EQ(pane->IsANALNewDraw(), c.tool >= 0 ? 1 : 0);
    }
    // Tool 0 is the saved sets' manager: 10001 opens it (modal, closed from its own loop).
    wnd->SetChartFrameType(0);
    bool managed = false;
    std::function<void(int)> look = [&](int triesLeft) {
        if (auto* manager = dynamic_cast<CAnalysisManagerDlg*>(QApplication::activeModalWidget())) {
            managed = true;
            manager->done(0);
        } else if (triesLeft > 0) {
            QTimer::singleShot(10, [&look, triesLeft] { look(triesLeft - 1); });
        }
    };
    QTimer::singleShot(0, [&look] { look(200); });
    wnd->OnCmdMsg(10001, 0);
    EXPECT_TRUE(managed) << "10001 opened no manager";
    // A graph frame runs no command of the main table.
    wnd->SetChartFrameType(6);
    pane->SetBlockArrange(0);
    wnd->OnCmdMsg(32813, 0);
    EXPECT_EQ(pane->GetBlockArrange(), 0);
}

TEST_F(ChartWndCommand, MainTableRowsChangeTheChartAndTellTheHost)
{
    // Menu commands arrive as WM_COMMAND.
    SendMessage(WindowFromObject(wnd), WM_COMMAND, 32814, 0);
    EXPECT_EQ(pane->GetBlockArrange(), 2);
    wnd->OnCmdMsg(32818, 0);
    EXPECT_EQ(wnd->IsShowDataGridDlg(), 1);
    wnd->OnCmdMsg(32818, 0);
    EXPECT_EQ(wnd->IsShowDataGridDlg(), 0);
    // The currency scale flips and the host hears code 46 then 3.
    const int first = pane->GetCurrencyScaleType();
    wnd->OnCmdMsg(32833, 0);
    wnd->OnCmdMsg(32833, 0);
    EXPECT_EQ(pane->GetCurrencyScaleType(), first);
    EXPECT_EQ(host.codes, QList<int>({46, 3}));
    // The compare top bar: nothing in a full frame, code 42 in a compare frame.
    host.codes.clear();
    wnd->OnCmdMsg(32898, 0);
    wnd->SetChartFrameType(2);
    wnd->OnCmdMsg(32898, 0);
    EXPECT_EQ(host.codes, QList<int>({42}));
}

TEST_F(ChartWndCommand, FormLinksReachTheHostOnlyWhenRegistered)
{
    tagFormLinkInfo quote;
    quote.nKind = 7;
    quote.strText1 = QStringLiteral("3201");
    quote.strText2 = QStringLiteral("현재가");
    quote.nCommandID = 32401;
    control.AddFormLinkInfo(quote);
    wnd->OnCmdMsg(32400, 0);
    EXPECT_TRUE(host.links.isEmpty()) << "no link has 32400";
    wnd->OnCmdMsg(32401, 0);
    ASSERT_EQ(host.links.size(), 1);
    EXPECT_EQ(host.codes, QList<int>({22}));
    EXPECT_EQ(host.links[0].nKind, 7);
    EXPECT_EQ(host.links[0].strText1, QStringLiteral("3201"));
    EXPECT_EQ(host.links[0].nCommandID, 32401);
}

TEST_F(ChartWndCommand, ASelectedDrawingKeepsTheMainTableOut)
{
    // While a drawing waits for its release only its end is taken.
    pane->SetANALToolType(4);
    SendMessage(WindowFromObject(wnd), WM_USER + 1005, 0, 0);
    pane->SetBlockArrange(0);
    EXPECT_FALSE(wnd->OnCmdMsg(32813, 0));
    EXPECT_EQ(pane->GetBlockArrange(), 0);
    EXPECT_TRUE(wnd->OnCmdMsg(32771, 0));
    EXPECT_EQ(pane->GetANALToolType(), -1);
    // Tool buttons still select their tool.
    pane->SetANALToolType(4);
    wnd->OnCmdMsg(10006, 0);
    EXPECT_EQ(pane->GetANALToolType(), 5);
}

// The menu's data windows and replay open the chart window's own windows, and a second
// command closes a data window again.
TEST_F(ChartWndCommand, DataWindowAndReplayCommandsOpenTheChartWindowsWindows)
{
    ASSERT_EQ(wnd->GetDataWatchDlg(), nullptr);
    wnd->OnCmdMsg(32905, 0);
    ASSERT_NE(wnd->GetDataWatchDlg(), nullptr);
    EXPECT_TRUE(wnd->GetDataWatchDlg()->isVisible());
    wnd->OnCmdMsg(32905, 0);
    EXPECT_FALSE(wnd->GetDataWatchDlg()->isVisible());

    // The trace is made; without bars under it its empty list is not shown.
    wnd->OnCmdMsg(32904, 0);
    EXPECT_NE(wnd->GetDataTraceDlg(), nullptr);

    wnd->OnCmdMsg(32901, 0);
    ASSERT_NE(wnd->GetDataRepeatDlg(), nullptr);
    EXPECT_TRUE(wnd->GetDataRepeatDlg()->isVisible());
    // The replay command switches the panel: the second one hides it.
    wnd->OnCmdMsg(32901, 0);
    EXPECT_FALSE(wnd->GetDataRepeatDlg()->isVisible());
}

TEST_F(ChartWndCommand, TheDeleteAllRowTakesTheDrawingsAndTheItemsTrendLineFile)
{
    wnd->SetPeriodTypeValue(4, 1);
    const QString file = ResolvePath(wnd->TrendLinePath(wnd->TrendLineKey(-1, 0)));
    QDir().mkpath(QFileInfo(file).path());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    SendMessage(WindowFromObject(wnd), WM_COMMAND, 32903, 0);
    EXPECT_EQ(pane->GetANALToolCount(), 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(pane->GetANALToolType(), -1) << "no tool is left armed";
}
