// The control's form menus (settings, workspaces, the popup of screen 5122) read as action
// lists, and the commands they lead to: the command table, the dialogs each opens, the
// frames' bar switches, the saved workspaces of the menu and the basic chart.
#include "ControlFixture.h"
#include "ModalCloser.h"

#include "ChartCtrlCommandTable.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What a menu shows: "text=id" per item, "text=id*" when checked, "-" a separator.
QStringList Rows(const QMenu* menu)
{
    QStringList rows;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            rows << QStringLiteral("-");
            continue;
        }
        QString row = action->text() + QLatin1Char('=') + QString::number(action->data().toInt());
        if (action->isCheckable() && action->isChecked())
            row += QLatin1Char('*');
        rows << row;
    }
    return rows;
}

// The name of a command's dialog, for the closer.
QString DialogKind(QDialog* dialog)
{
    if (auto* config = dynamic_cast<CConfigMainFrameDlg*>(dialog))
        return config->GetConfigMainDlg() ? QStringLiteral("configuration") : QStringLiteral("configuration page");
    if (dynamic_cast<CAnalysisOrderConfigDlg*>(dialog))
        return QStringLiteral("order settings");
    if (auto* manager = dynamic_cast<CAnalysisManagerDlg*>(dialog)) {
        // The manager closes by its own close button only: ended here.
        manager->EndDialog(IDCANCEL);
        return QStringLiteral("trend-line manager");
    }
    return QStringLiteral("other");
}

class FormMenuTest : public ChartControlTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    template <class Control> Control* Folders(Control* control)
    {
        control->SetPathChtUserRoot(dir.path() + QStringLiteral("/Users"));
        control->SetPathChtUser(dir.path() + QStringLiteral("/Users/kim"));
        control->SetPathChtSys(dir.path() + QStringLiteral("/System"));
        control->SetChartTRNumber(QStringLiteral("0501"));
        control->CreateDirectoryW();
        return control;
    }
    // A chart control with three frames (100, 101, 102) whose settings dialogs can open.
    CChartCtrl* ChartWithFrames()
    {
        CChartCtrl* chart = Folders(MakeChart());
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        for (FakeChartFrame* frame : frames.alive)
            frame->window.globalProperty = &setting;
        return chart;
    }
    QString SaveFolder(CChartCtrl* chart) const
    {
        return ResolvePath(GetPath_Local_Save(chart->GetPathChtUser(), QStringLiteral("0501")));
    }
    // Saves the chart's frames as the named workspace "Alpha" and copies it to the names.
    void SaveWorkspaces(CChartCtrl* chart, const QStringList& copies)
    {
        ASSERT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_WORKSPACE_SAVE, reinterpret_cast<WPARAM>(u"Alpha"),
                                reinterpret_cast<LPARAM>(u"c@0@0@0")),
                  1);
        const QString alpha = SaveFolder(chart) + QStringLiteral("Alpha.lcw");
        ASSERT_TRUE(QFileInfo::exists(alpha));
        for (const QString& copy : copies) {
            QDir().mkpath(QFileInfo(copy).absolutePath());
            ASSERT_TRUE(QFile::copy(alpha, copy)) << copy.toStdString();
        }
    }
    // The codes the host heard, without the frames' own chatter.
    QList<int> LoadCodes() const
    {
        QList<int> codes;
        for (const HostWindow::Notice& notice : host.notices)
            if (notice.code == CHART_HOST_MULTI_CHART || notice.code == 0 || notice.code == CHART_HOST_REQUEST)
                codes.append(notice.code);
        return codes;
    }

    QTemporaryDir dir;
    CProperty_BASE setting;
};

using ChartCtrlFormMenu = FormMenuTest;
using ChartCtrlSettingsCommands = FormMenuTest;
using WorkspaceMenu = FormMenuTest;

} // namespace

TEST_F(ChartCtrlFormMenu, TheSettingsMenuFollowsTheFlagsOnEveryOpening)
{
    CChartCtrl* chart = ChartWithFrames();
    struct Case {
        int fxOrder, eventBar, showEventBar, toolBar, title, scroll;
        QStringList rows;
    };
    const QStringList head = {QStringLiteral("환경설정=32902")};
    const QStringList middle = {QStringLiteral("지표설정=32810"), QStringLiteral("툴바설정=32830"),
                                QStringLiteral("하단바설정=32819"), QStringLiteral("-"),
                                QStringLiteral("기준선설정=32809"), QStringLiteral("추세관리마법사=32811"),
                                QStringLiteral("-")};
    const Case cases[] = {
        // An ordinary chart: no order settings, no event bar; the bars shown are checked.
        {-1, 0, 0, 1, 1, 1,
         head + middle
             + QStringList{QStringLiteral("우측툴바보기=32816*"), QStringLiteral("타이틀바보기=32831*"),
                           QStringLiteral("하단툴바보기=32817*")}},
        // An FX order chart with an event bar shown, the tool bar hidden, the focused frame
        // without its bars.
        {1, 1, 1, 2, 0, 0,
         head + QStringList{QStringLiteral("주문설정=32828")} + middle
             + QStringList{QStringLiteral("우측툴바보기=32816"), QStringLiteral("이벤트바보기=32829*"),
                           QStringLiteral("타이틀바보기=32831"), QStringLiteral("하단툴바보기=32817")}},
        // The event bar exists but is hidden; the order flag 0 is not an FX order chart.
        {0, 1, 0, 0, 1, 0,
         head + middle
             + QStringList{QStringLiteral("우측툴바보기=32816*"), QStringLiteral("이벤트바보기=32829"),
                           QStringLiteral("타이틀바보기=32831*"), QStringLiteral("하단툴바보기=32817")}},
    };
    chart->SetCurrentChartIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fxOrder * 100 + c.eventBar * 10 + c.toolBar);
        chart->m_nFXOrderChart = c.fxOrder;
        chart->SetExistEventBar(c.eventBar);
        chart->SetShowEventBar(c.showEventBar);
        chart->m_nToolBarStatus = c.toolBar;
        Frame(101)->SetShowBars(c.scroll, c.title);
        QMenu* menu = chart->PrepareFormMenu(0);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu, chart->GetConfigMenu()) << "the control's own settings menu";
        EXPECT_EQ(Rows(menu), c.rows);
        EXPECT_EQ(chart->m_bShowTitleBar, c.title);
        EXPECT_EQ(chart->m_bShowScrollBar, c.scroll);
    }
    // Other kinds have no menu.
    EXPECT_EQ(chart->PrepareFormMenu(2), nullptr);
    EXPECT_EQ(chart->PrepareFormMenu(-1), nullptr);
}

TEST_F(ChartCtrlFormMenu, ScreenFiveOneTwoTwoGetsTheControlsThreeItemPopup)
{
    CChartCtrl* chart = ChartWithFrames();
    EXPECT_EQ(Rows(chart->PrepareInitEventMenu()),
              QStringList({QStringLiteral("환경설정=32902"), QStringLiteral("지표설정=32810"),
                           QStringLiteral("기본차트=32899")}));
    // Picking "지표설정" in the popup the frame's message opens runs the indicator page.
    ModalCloser closer(DialogKind);
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        popup->setActiveAction(popup->actions().value(1));
        QTest::keyClick(popup, Qt::Key_Return);
    });
    EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_INIT_EVENT, 0, 0), 1);
    EXPECT_EQ(closer.opened, QStringList({QStringLiteral("configuration page")}));
    // The graph control has no such popup.
    CGraphCtrl* graph = Folders(MakeGraph());
    EXPECT_EQ(::SendMessage(graph->GetSafeHwnd(), WM_CHART_INIT_EVENT, 0, 0), 0);
}

TEST_F(ChartCtrlSettingsCommands, TheTableNamesEachCommandsAction)
{
    using chart_host::CtrlCommand;
    struct Case {
        UINT id;
        CtrlCommand action;
        int value;
    };
    for (const Case c : {Case{32902, CtrlCommand::ConfigDialog, 0}, Case{32810, CtrlCommand::ConfigDialog, 8},
                         Case{32809, CtrlCommand::ConfigDialog, 9}, Case{32828, CtrlCommand::OrderSettings, -1},
                         Case{32811, CtrlCommand::TrendManager, -1}, Case{32910, CtrlCommand::FormulaManager, -1},
                         Case{32816, CtrlCommand::ToolBarToggle, -1}, Case{32829, CtrlCommand::EventBarToggle, -1},
                         Case{32830, CtrlCommand::ToolBarWizard, -1}, Case{32819, CtrlCommand::ScrollBarWizard, -1},
                         Case{32831, CtrlCommand::TitleBarToggle, -1}, Case{32817, CtrlCommand::ScrollBarToggle, -1},
                         Case{32808, CtrlCommand::WorkspaceWindow, -1}, Case{32899, CtrlCommand::BasicChart, -1},
                         Case{3300, CtrlCommand::Workspace, 0}, Case{3400, CtrlCommand::Workspace, 100},
                         Case{3299, CtrlCommand::None, -1}, Case{3401, CtrlCommand::None, -1},
                         Case{10001, CtrlCommand::DrawingTool, 0}, Case{10005, CtrlCommand::DrawingTool, 4},
                         Case{10079, CtrlCommand::DrawingTool, 78}, Case{10000, CtrlCommand::None, -1},
                         Case{10080, CtrlCommand::None, -1}, Case{32840, CtrlCommand::None, -1}}) {
        SCOPED_TRACE(c.id);
        const chart_host::CtrlCommandRow row = chart_host::FindCtrlCommand(c.id);
        EXPECT_EQ(int(row.action), int(c.action));
        EXPECT_EQ(row.value, c.value);
    }
    // Every row of the settings menu is a command of the control.
    for (const chart_host::SettingsMenuRow& row : chart_host::kSettingsMenuRows)
        if (row.kind != chart_host::SettingsRowKind::Separator) {
            SCOPED_TRACE(row.id);
            EXPECT_NE(int(chart_host::FindCtrlCommand(row.id).action), int(CtrlCommand::None));
        }
}

TEST_F(ChartCtrlSettingsCommands, EachDialogCommandOpensItsDialog)
{
    CChartCtrl* chart = ChartWithFrames();
    struct Case {
        UINT id;
        const char* dialog;
    };
    for (const Case c : {Case{32902, "configuration"}, Case{32810, "configuration page"},
                         Case{32809, "configuration page"}, Case{32828, "order settings"},
                         Case{32811, "trend-line manager"}}) {
        SCOPED_TRACE(c.id);
        ModalCloser closer(DialogKind);
        EXPECT_TRUE(chart->OnCmdMsg(c.id, 0));
        EXPECT_EQ(closer.opened, QStringList({QString::fromUtf8(c.dialog)}));
    }
    // A state request opens nothing and answers TRUE.
    ModalCloser idle(DialogKind);
    EXPECT_TRUE(chart->OnCmdMsg(32902, -1));
    QTest::qWait(30);
    EXPECT_TRUE(idle.opened.isEmpty());

    // The graph control has no order settings.
    CGraphCtrl* graph = Folders(MakeGraph());
    ModalCloser graphs(DialogKind);
    EXPECT_TRUE(graph->OnCmdMsg(32828, 0));
    QTest::qWait(30);
    EXPECT_TRUE(graphs.opened.isEmpty());
}

TEST_F(ChartCtrlSettingsCommands, TheBarSwitchesFollowTheFocusedFrame)
{
    CChartCtrl* chart = ChartWithFrames();
    chart->SetCurrentChartIndex(2);
    for (FakeChartFrame* frame : frames.alive)
        frame->SetShowBars(1, 1);
    // The focused frame shows its title bar: every frame hides it; again: all show it.
    EXPECT_TRUE(chart->OnCmdMsg(32831, 0));
    for (FakeChartFrame* frame : frames.alive)
        EXPECT_EQ(frame->showTitleBar, 0) << frame->id;
    EXPECT_EQ(chart->m_bShowTitleBar, 0);
    EXPECT_TRUE(chart->OnCmdMsg(32831, 0));
    for (FakeChartFrame* frame : frames.alive)
        EXPECT_EQ(frame->showTitleBar, 1) << frame->id;
    // The focused frame alone decides: it hides its scroll bar, the others follow it.
    Frame(100)->SetShowBars(0, 1);
    EXPECT_TRUE(chart->OnCmdMsg(32817, 0));
    for (FakeChartFrame* frame : frames.alive)
        EXPECT_EQ(frame->showScrollBar, 0) << frame->id;
    EXPECT_EQ(chart->m_bShowScrollBar, 0);

    // Without a frame nothing changes.
    CChartCtrl* empty = Folders(static_cast<CChartCtrl*>(MakeChartCtrl(&host)));
    empty->m_bShowTitleBar = 1;
    EXPECT_TRUE(empty->OnCmdMsg(32831, 0));
    EXPECT_EQ(empty->m_bShowTitleBar, 1);
    DeleteChartCtrl(empty);
}

TEST_F(WorkspaceMenu, TheFoldersWorkspacesAreListedInFolderOrderAndAPickLoadsIt)
{
    CChartCtrl* chart = ChartWithFrames();
    const QString save = SaveFolder(chart);
    SaveWorkspaces(chart, {save + QStringLiteral("Beta.LCW"), save + QStringLiteral("x.lcw.lcw")});
    ASSERT_EQ(chart->SerializeChart(u"", 0, -1, 0), 1);
    // The folder's own order, without the screen's last workspace, the last ".lcw" cut.
    QStringList expected;
    for (const QString& file : QDir(save).entryList({QStringLiteral("*.lcw")}, QDir::Files, QDir::Unsorted))
        if (file != QStringLiteral("LastChartWorkSpace.lcw"))
            expected << file.left(file.size() - 4);
    ASSERT_EQ(expected.size(), 3);

    QMenu* menu = chart->PrepareFormMenu(1);
    ASSERT_TRUE(menu);
    QStringList rows = {QStringLiteral("등록및삭제=32808"), QStringLiteral("-")};
    for (int i = 0; i < expected.size(); ++i)
        rows << QStringLiteral("%1=%2").arg(expected[i]).arg(3300 + i);
    EXPECT_EQ(Rows(menu), rows);
    EXPECT_EQ(chart->m_arFormMenuItem, expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("x.lcw")));

    // Picking an entry through the shown menu loads it: 6, then 0, then every frame asks.
    const int pick = int(expected.indexOf(QStringLiteral("x.lcw")));
    host.notices.clear();
    QTimer::singleShot(0, [pick] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        popup->setActiveAction(popup->actions().value(2 + pick));
        QTest::keyClick(popup, Qt::Key_Return);
    });
    chart->ShowFormMenu(1, CPoint(10, 10));
    EXPECT_EQ(LoadCodes(), QList<int>({CHART_HOST_MULTI_CHART, 0, CHART_HOST_REQUEST, CHART_HOST_REQUEST,
                                       CHART_HOST_REQUEST}));

    // The next opening lists the folder as it is then; the old ids no longer reach a name.
    ASSERT_TRUE(QFile::remove(save + QStringLiteral("Beta.LCW")));
    chart->PrepareFormMenu(1);
    EXPECT_EQ(chart->m_arFormMenuItem.size(), 2);
    EXPECT_FALSE(chart->m_arFormMenuItem.contains(QStringLiteral("Beta")));
    host.notices.clear();
    EXPECT_FALSE(chart->OnCmdMsg(3302, 0));
    EXPECT_TRUE(chart->OnCmdMsg(3301, 0));
    EXPECT_EQ(host.Of(CHART_HOST_MULTI_CHART).size(), 1);
    // An entry whose name is empty loads nothing.
    chart->m_arFormMenuItem[0].clear();
    host.notices.clear();
    EXPECT_FALSE(chart->OnCmdMsg(3300, 0));
    EXPECT_TRUE(host.notices.isEmpty());
}

TEST_F(WorkspaceMenu, TheBasicChartAndTheGraphControlTellTheHostOfTheNewFramesOnly)
{
    CChartCtrl* chart = ChartWithFrames();
    const QString basic = ResolvePath(chart->m_strPathChtSys + QStringLiteral("\\Screen\\0501.lcw"));
    SaveWorkspaces(chart, {basic});
    host.notices.clear();
    EXPECT_TRUE(chart->OnCmdMsg(32899, 0));
    EXPECT_EQ(LoadCodes(),
              QList<int>({CHART_HOST_MULTI_CHART, CHART_HOST_REQUEST, CHART_HOST_REQUEST, CHART_HOST_REQUEST}));
    // A screen without a basic chart keeps its frames and asks for nothing.
    ASSERT_TRUE(QFile::remove(basic));
    host.notices.clear();
    EXPECT_TRUE(chart->OnCmdMsg(32899, 0));
    EXPECT_EQ(chart->GetChartFrameSize(), 3);
    EXPECT_TRUE(LoadCodes().isEmpty());

    // The graph control's workspace menu loads with code 6 and no code 0.
    CGraphCtrl* graph = Folders(MakeGraph());
    graph->InitGraphCtrl(0);
    QMenu* menu = graph->PrepareFormMenu(1);
    ASSERT_TRUE(menu);
    ASSERT_GE(graph->m_arFormMenuItem.size(), 1);
    host.notices.clear();
    EXPECT_TRUE(graph->OnCmdMsg(3300, 0));
    EXPECT_EQ(host.Of(CHART_HOST_MULTI_CHART).size(), 1);
    EXPECT_TRUE(host.Of(0).isEmpty());
    // Nor does it open the workspace window.
    EXPECT_FALSE(graph->OnCmdMsg(32808, 0));
}
