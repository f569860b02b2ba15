// The task-all bar and the control's task bar operations: folders built from the list in
// order, pages filled when their folders open, the search's Enter and favourites, the layout
// rule of a low bar, the splitter, and the folder pages the control holds until the bar exists.

#include "ChartTaskAllBar.h"
#include "ControlFixture.h"
#include "FakeChartFrame.h"
#include "TaskIndicaNames.h"
#include "TaskListFiles.h"
#include "TaskSubAnaly.h"
#include "TaskSubItems.h"
#include "TaskSubZones.h"

#include "TestMain/QtTry.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartKernel/PostedText.h"

#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The owning control as the bar sees it: its window records the bar's messages (copying a
// favourite's text during the call) and objects added through it.
class BarControl : public ITaskPageControl {
public:
    int IsFrameSyncEvent() override { return 0; }
    void AddFMChartObj(ENObjectKindType, int, const QString&, int) override {}
    HWND ControlHwnd() override { return window.hwnd; }
    void ChangePriceKindTopInfo(int kind, int a, int b) override
    {
        topInfo.append(QStringLiteral("top %1 %2 %3").arg(kind).arg(a).arg(b));
    }
    QStringList topInfo;

    class Window : public RecordingWindow {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CHART_CTRL_EVENT && lParam)
                texts.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
            return RecordingWindow::WindowProc(message, wParam, lParam);
        }
        QStringList texts;
    } window;
};

class BarChartWindow : public FakeChartWindow {
public:
    BarChartWindow() : FakeChartWindow(nullptr) {}
    int GetCalcPriceKind() override { return overlap; }
    int ChangePriceKind(int kind, int isOverlap) override
    {
        kinds.append(QStringLiteral("kind %1 %2").arg(kind).arg(isOverlap));
        (isOverlap == 1 ? overlap : priceType) = kind;
        return priceType;
    }
    int overlap = -1;
    QStringList kinds;
};

class TaskAllBar : public ::testing::Test {
protected:
    void Make(const QList<int>& folders)
    {
        bar = std::make_unique<CChartTaskAllBar>(&control, nullptr);
        bar->m_strSysPath = dir.path() + QStringLiteral("/Sys");
        bar->m_strUserPath = dir.path() + QStringLiteral("/User");
        bar->m_strTRNumber = QStringLiteral("0501");
        for (int id : folders)
            bar->AddTaskFolderPage(id);
        ASSERT_TRUE(bar->CreateTaskDlg());
        bar->ChangeFrameWnd(&chart, 1);
        bar->setGeometry(0, 0, 160, 500);
    }
    QStringList FolderNames() const
    {
        QStringList names;
        for (int i = 0; i < bar->FolderControl()->GetFolderCount(); ++i)
            names.append(bar->FolderControl()->GetFolderName(i));
        return names;
    }
    QTemporaryDir dir;
    BarControl control;
    BarChartWindow chart;
    std::unique_ptr<CChartTaskAllBar> bar;
};

} // namespace

TEST_F(TaskAllBar, FoldersFollowTheListAndPagesFillAsTheyOpen)
{
    Make({2, 13, 0, 99, 9, 6});
    // 13 ("자동조회") and unknown ids build no folder.
    EXPECT_EQ(FolderNames(), (QStringList{"기술적신호", "차트유형", "GMT시간", "관심종목"}));
    EXPECT_EQ(bar->GetTaskFolderList(), (QList<int>{2, 13, 0, 99, 9, 6}));
    // The first folder's page is filled at once, the GMT page when its folder opens.
    auto* signal = static_cast<CTaskSubAnalySignal*>(bar->PageOf(2));
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(signal->Tree()->topLevelItemCount(), 9);
    auto* gmt = static_cast<CTaskSubGMT*>(bar->PageOf(9));
    ASSERT_NE(gmt, nullptr);
    EXPECT_EQ(gmt->List()->count(), 0);
    EXPECT_EQ(bar->DoFolderChange(2, QStringLiteral("GMT시간")), 1);
    EXPECT_EQ(gmt->List()->count(), 1);
    EXPECT_EQ(bar->GetCurFolderKind(), 9);
    // Another name leaves the kind; folders not listed have no page.
    bar->DoFolderChange(3, QStringLiteral("없는폴더"));
    EXPECT_EQ(bar->GetCurFolderKind(), 9);
    EXPECT_EQ(bar->PageOf(1), nullptr);
    EXPECT_EQ(bar->AddSiseCodeList(0, QStringLiteral("005930"), QStringLiteral("삼성전자")), -1);
    // The pages know the focused chart window.
    EXPECT_EQ(gmt->m_pChartWnd, &chart);
    bar->ChangeFrameWnd(nullptr, 1);
    EXPECT_EQ(gmt->m_pChartWnd, &chart);

    // The host's watch list: groups by handle, items with codes only.
    const int group = bar->AddConcernGroup(QStringLiteral("관심1"), 0);
    ASSERT_GT(group, 0);
    EXPECT_EQ(bar->AddConcernSubItem(group, QString(), QStringLiteral("코드없음")), -1);
    EXPECT_EQ(bar->AddConcernSubItem(group, QStringLiteral("005930"), QStringLiteral("삼성전자")), 1);
    EXPECT_EQ(bar->GetConcPageState(), 1);
    bar->ResetConcernPage();
    // A group the page no longer holds takes nothing.
    EXPECT_EQ(bar->AddConcernSubItem(group, QStringLiteral("005930"), QStringLiteral("삼성전자")), -1);
    EXPECT_EQ(bar->AddSearchGroup(QStringLiteral("조건"), 0), -1);

    // The whole bar rebuilt keeps the page windows.
    bar->ReloadTaskList(100);
    EXPECT_EQ(FolderNames(), (QStringList{"기술적신호", "차트유형", "GMT시간", "관심종목"}));
    EXPECT_EQ(bar->PageOf(9), gmt);
}

TEST_F(TaskAllBar, SearchEnterAddsAndFavouritesGoToTheControl)
{
    WriteTaskListFile(dir.path() + QStringLiteral("/Sys/Logic/Signal/New_Signal.dat"),
                      QStringLiteral("[System]\nCount=1\nName0=MACD골든크로스\nScale0=0\n"));
    Make({0, 1, 2});
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    EXPECT_FALSE(bar->IsListShown());
    QTest::keyClicks(bar->SearchEdit(), QStringLiteral("   "));
    EXPECT_FALSE(bar->IsListShown());
    bar->SearchEdit()->clear();
    QTest::keyClicks(bar->SearchEdit(), QStringLiteral("macd"));
    ASSERT_TRUE(bar->IsListShown());
    ASSERT_EQ(bar->ResultList()->count(), 1);
    QTest::keyClick(bar->SearchEdit(), Qt::Key_Return);
    EXPECT_EQ(chart.calls, QStringList{"add 9 -1 MACD골든크로스 0"});
    // The located row's folder opened: the signal page.
    EXPECT_EQ(bar->GetCurFolderKind(), 2);

    // A row shows the name as the list spells it, whatever the case typed.
    bar->SearchEdit()->setText(QStringLiteral("spread"));
    ASSERT_EQ(bar->ResultList()->count(), 1);
    QTest::keyClick(bar->SearchEdit(), Qt::Key_Enter);
    EXPECT_EQ(chart.calls.last(), QStringLiteral("add 2 9 Spread 0"));
    EXPECT_TRUE(bar->AddSelectedToFavourites());
    EXPECT_EQ(control.window.texts, QStringList{"Spread@9"});
    EXPECT_EQ(control.window.Last(WM_CHART_CTRL_EVENT)->wParam, WPARAM(7));
}

// A click on a row shows it in its page: an indicator in its category, not among the closed
// favourites (an open favourites folder is searched first); a trading strategy has no tree
// and changes nothing; command 2001 adds the selected row to the chart.
TEST_F(TaskAllBar, AClickedRowIsShownInItsPageAndCommand2001AddsIt)
{
    WriteTaskListFile(dir.path() + QStringLiteral("/Sys/Logic/Indica/New_indica.dat"),
                      QStringLiteral("[System]\nCount=1\nName0=MACD\nScale0=4\n"));
    WriteTaskListFile(dir.path() + QStringLiteral("/Sys/Logic/Signal/New_Signal.dat"),
                      QStringLiteral("[System]\nCount=1\nName0=MACD골든크로스\nScale0=0\n"));
    WriteTaskListFile(dir.path() + QStringLiteral("/Sys/Logic/Optimize/New_Optimize.dat"),
                      QStringLiteral("[System]\nCount=1\nName0=MACD전략\n"));
    Make({1, 2, 4});
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    bar->AddFavoriteIndica(QStringLiteral("MACD"));
    QTreeWidget* names = static_cast<CTaskIndicaNames*>(bar->PageOf(1))->Tree();
    QTreeWidgetItem* favourites = names->topLevelItem(0);
    ASSERT_EQ(favourites->text(0), QStringLiteral("즐겨찾기"));
    ASSERT_EQ(favourites->childCount(), 1);
    const auto click = [&](const QString& text) {
        const QList<QListWidgetItem*> rows = bar->ResultList()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << text.toStdString();
        bar->ResultList()->setCurrentItem(rows[0]);
        bar->OnClickList();
    };
    bar->SearchEdit()->setText(QStringLiteral("macd"));
    ASSERT_EQ(bar->ResultList()->count(), 3);

    favourites->setExpanded(false);
    click(QStringLiteral("MACD"));
    ASSERT_TRUE(names->currentItem());
    ASSERT_TRUE(names->currentItem()->parent());
    EXPECT_NE(names->currentItem()->parent(), favourites) << "found among the closed favourites";
    EXPECT_EQ(names->currentItem()->text(0), QStringLiteral("MACD"));
    EXPECT_FALSE(favourites->isExpanded());
    favourites->setExpanded(true);
    click(QStringLiteral("MACD"));
    EXPECT_EQ(names->currentItem()->parent(), favourites) << "the open favourites come first";

    // The signal row opens the signal folder; the strategy row leaves it and its tree as they are.
    click(QStringLiteral("MACD골든크로스"));
    EXPECT_EQ(bar->GetCurFolderKind(), 2);
    QTreeWidget* signalTree = static_cast<CTaskSubAnalyTree*>(bar->PageOf(2))->Tree();
    ASSERT_TRUE(signalTree->currentItem());
    QTreeWidgetItem* opened = signalTree->currentItem()->parent();
    ASSERT_TRUE(opened && opened->isExpanded());
    click(QStringLiteral("MACD전략"));
    EXPECT_EQ(bar->GetCurFolderKind(), 2) << "a strategy row switched the folder";
    EXPECT_TRUE(opened->isExpanded()) << "a strategy row closed the signal tree";

    // Command 2001 adds the selected row, as a double click does.
    chart.calls.clear();
    ::SendMessage(bar->GetSafeHwnd(), WM_COMMAND, 2001, 0);
    ASSERT_EQ(chart.calls.size(), 1);
    EXPECT_TRUE(chart.calls[0].startsWith(QStringLiteral("add 8 "))) << chart.calls[0].toStdString();
    EXPECT_TRUE(chart.calls[0].endsWith(QStringLiteral("MACD전략 0"))) << chart.calls[0].toStdString();
}

// The chart-type rows drive the focused frame's kinds through the child view, whose kinds
// give the rows their check marks; a row's text and values name the indicator it adds.
TEST_F(TaskAllBar, ChartTypeRowsChangeTheKindsAndCarryTheirMarks)
{
    chart.priceType = 0;
    Make({0});
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    COutlookTLCtrl* folders = bar->FolderControl();
    auto rowOf = [&](const QString& text) -> COLTLSubItem* {
        for (COLTLItem* item : folders->GetFolder(0)->m_arItems)
            for (COLTLSubItem* sub : item->m_arSubItems)
                if (sub->m_strName == text)
                    return sub;
        return nullptr;
    };
    auto click = [&](COLTLSubItem* row) {
        folders->RecalcLayout();
        ASSERT_FALSE(row->m_rcRect.IsRectEmpty());
        QTest::mouseClick(folders, Qt::LeftButton, {}, row->m_rcRect.ToQRect().center());
    };
    COLTLSubItem* candle = rowOf(QStringLiteral("캔들차트"));
    COLTLSubItem* line = rowOf(QStringLiteral("종가선차트"));
    COLTLSubItem* renko = rowOf(QStringLiteral("기본차트+렌꼬"));
    ASSERT_TRUE(candle && line && renko);
    // Rows show the names as a trader reads them, one ampersand; the market map ends the
    // analysis charts.
    ASSERT_TRUE(rowOf(QStringLiteral("P&F차트")));
    EXPECT_FALSE(rowOf(QStringLiteral("P&&F차트")));
    ASSERT_TRUE(rowOf(QStringLiteral("마켓맵")));
    EXPECT_EQ(rowOf(QStringLiteral("마켓맵"))->m_nCmdID, 542u);

    // The frame's kind in force is marked; clicking the marked row sends nothing.
    EXPECT_EQ(bar->ChildView().m_nPriceKind, 0);
    click(candle);
    EXPECT_TRUE(chart.kinds.isEmpty());
    click(line);
    click(renko);
    EXPECT_EQ(chart.kinds, (QStringList{"kind 1 0", "kind 13 1"}));
    EXPECT_EQ(control.topInfo, QStringList{"top 1 0 0"});
    EXPECT_EQ(bar->ChildView().m_nPriceKind, 1);
    EXPECT_EQ(bar->ChildView().m_nOverlapKind, 13);

    // Another frame's kinds come in with it and move the marks.
    BarChartWindow other;
    other.priceType = 4;
    bar->ChangeFrameWnd(&other, 1);
    EXPECT_EQ(bar->ChildView().m_nPriceKind, 4);
    EXPECT_EQ(bar->ChildView().m_nOverlapKind, -1);
    click(line);
    EXPECT_EQ(other.kinds, QStringList{"kind 1 0"});

    // A row of an indicator (kind 2, its number) adds it to the focused window.
    folders->AddSubItem(QStringLiteral("MACD"), UINT(0), 1, 99, 2, 7, 600, 0, 0);
    click(rowOf(QStringLiteral("MACD")));
    EXPECT_EQ(other.calls.filter(QStringLiteral("add ")), QStringList{"add 2 7 MACD 0"});
}

TEST_F(TaskAllBar, LowBarHidesTheSearchAndTheSplitterKeepsTenPixels)
{
    Make({0});
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    bar->resize(160, 200);
    EXPECT_TRUE(bar->SearchEdit()->geometry().isEmpty());
    EXPECT_EQ(bar->FolderControl()->geometry().top(), 0);
    bar->resize(160, 201);
    EXPECT_EQ(bar->SearchEdit()->geometry(), QRect(1, 0, 160 - 3 - 22, 21));
    EXPECT_EQ(bar->FolderControl()->geometry().top(), 21);
    EXPECT_EQ(bar->SplitterRect(), QRect(157, 0, 3, 201));

    // A right click on the bar opens nothing and goes no further.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(80, 150), bar->mapToGlobal(QPoint(80, 150)));
    QApplication::sendEvent(bar.get(), &menu);
    EXPECT_TRUE(menu.isAccepted());

    // Dragged to x = 3 the left-side bar keeps 10 pixels and tells the control (1, 4).
    const QPoint grip = bar->SplitterRect().center();
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, grip);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, QPoint(3, grip.y()));
    EXPECT_EQ(bar->width(), 10);
    QTRY_COMPARE(control.window.Count(WM_CHART_BAR_RESIZE), 1);
    EXPECT_EQ(control.window.Last(WM_CHART_BAR_RESIZE)->wParam, WPARAM(1));
    EXPECT_EQ(control.window.Last(WM_CHART_BAR_RESIZE)->lParam, LPARAM(4));

    // The side toggle moves the splitter and tells the control the new side.
    bar->OnSideButton();
    EXPECT_EQ(bar->m_nSide, 1);
    EXPECT_EQ(control.window.Last(WM_CHART_BAR_RESIZE)->lParam, LPARAM(1));
    EXPECT_EQ(bar->SplitterRect().left(), 0);
    // A right-side bar dragged past its right edge keeps 10 pixels, its right edge in place.
    bar->setGeometry(300, 0, 160, 300);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, QPoint(1, 100));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, QPoint(400, 100));
    EXPECT_EQ(bar->geometry(), QRect(450, 0, 10, 300));
    QTRY_COMPARE(control.window.Count(WM_CHART_BAR_RESIZE), 3);
}

class TaskFolderPages : public ChartControlTest {};

TEST_F(TaskFolderPages, HeldUntilTheTaskBarExistsListsAnswerMinusOneWithout)
{
    CChartCtrl* chart = MakeChart();
    for (int id : {0, 9, 6, 8})
        chart->AddTaskFolderPage(id);
    EXPECT_EQ(chart->GetTaskFolderSize(), 4);
    EXPECT_EQ(chart->AddConcernGroup(QStringLiteral("관심1"), 0), -1);
    EXPECT_EQ(chart->AddConcernSubItem(1, QStringLiteral("005930"), QStringLiteral("삼성전자")), -1);
    EXPECT_EQ(chart->AddSearchGroup(QStringLiteral("조건"), 0), -1);
    EXPECT_EQ(chart->AddSearchSubItem(1, QStringLiteral("005930"), QStringLiteral("삼성전자")), -1);
    EXPECT_EQ(chart->AddSiseCodeList(0, QStringLiteral("005930"), QStringLiteral("삼성전자")), -1);
    chart->DoFolderChange(9);
    EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_CHART_TASKLIST_RELOAD, 100, 0), 1);

    ASSERT_TRUE(chart->MakeTaskBar(1));
    CChartTaskAllBar* bar = chart->GetTaskBar();
    EXPECT_EQ(bar->GetTaskFolderList(), (QList<int>{0, 9, 6, 8}));
    // Pages asked for now are the bar's; the held list stays.
    EXPECT_EQ(chart->AddTaskFolderPage(10), 4);
    EXPECT_EQ(chart->GetTaskFolderSize(), 4);
    chart->DoFolderChange(10);
    EXPECT_EQ(bar->GetCurFolderKind(), -1);
    chart->DoFolderChange(9);
    EXPECT_EQ(bar->GetCurFolderKind(), 9);

    const int group = chart->AddConcernGroup(QStringLiteral("관심1"), 0);
    EXPECT_EQ(chart->AddConcernSubItem(group, QString(), QStringLiteral("코드없음")), -1);
    EXPECT_EQ(chart->AddConcernSubItem(group, QStringLiteral("005930"), QStringLiteral("삼성전자")), 1);

    // The watch-list folder opening empties the page and asks the host (50); the search
    // folder asks (51) while the watch list is empty; another code does nothing.
    auto open = [&](int index, const QString& name, WORD code = OUTLOOK_FOLDER_CHANGE_CODE) {
        PostMessageWithText(chart->GetSafeHwnd(), WM_CHART_OUTLOOK_NOTIFY, MAKEWPARAM(code, WORD(index)), name);
    };
    open(2, QStringLiteral("관심종목"));
    QTRY_COMPARE(host.Of(50).size(), 1);
    EXPECT_EQ(bar->GetConcPageState(), 0);
    open(3, QStringLiteral("종목검색"));
    QTRY_COMPARE(host.Of(51).size(), 1);
    open(1, QStringLiteral("GMT시간"), 0x89F);
    open(3, QStringLiteral("종목검색"));
    QTRY_COMPARE(host.Of(51).size(), 2);
    EXPECT_EQ(bar->GetCurFolderKind(), 8);
}

// The control lays its task bar out beside the frames, at the bar's width, and hides it with
// the bar hidden.
// The global-markets switch reaches the task bar whether it is made before or after it.
TEST_F(TaskFolderPages, TheGlobalMarketsSwitchReachesTheTaskBar)
{
    CChartCtrl* chart = MakeChart();
    chart->AddTaskFolderPage(1);
    chart->SetGlobalDUVChart(1);
    ASSERT_TRUE(chart->MakeTaskBar(1));
    CChartTaskAllBar* bar = chart->GetTaskBar();
    EXPECT_EQ(bar->m_bGlobalDUVChart, 1);
    chart->SetGlobalDUVChart(0);
    EXPECT_EQ(bar->m_bGlobalDUVChart, 0);
    chart->SetGlobalDUVChart(1);
    EXPECT_EQ(bar->m_bGlobalDUVChart, 1);
}

TEST_F(TaskFolderPages, TheControlPlacesItsTaskBarBesideTheFrames)
{
    CChartCtrl* chart = MakeChart();
    chart->AddTaskFolderPage(0);
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    if (!chart->GetTaskBar())
        ASSERT_TRUE(chart->MakeTaskBar(1));
    CChartTaskAllBar* bar = chart->GetTaskBar();
    chart->resize(800, 500);
    chart->SetTaskBarStatus(ENTaskBarPos(0));
    ::SendMessage(chart->GetSafeHwnd(), WM_SIZE, 0, 0);
    const int width = chart->GetTaskBarSize();
    ASSERT_GT(width, 0);
    QTRY_COMPARE(bar->width(), width + 1);
    EXPECT_TRUE(bar->isVisibleTo(chart));
    EXPECT_EQ(bar->x(), -1);
    chart->ResizeTaskBar(ENTaskBarPos(2));
    QTRY_VERIFY(!bar->isVisibleTo(chart));
}

TEST_F(TaskAllBar, SkinKeysOfTheChosenOrSelectedSkin)
{
    WriteTaskListFile(dir.path() + QStringLiteral("/Sys/FrameSkins.inf"),
                      QStringLiteral("[FRAMESKIN]\nSelect=1\nTASKBack1=255\nTASKText1=65280\nTASKBack2=16711680\n"
                                     "TASKHotEnd2=305419896\nTASKNormalStart2=255\nTASKNormalEnd2=255\n"));
    WriteTaskListFile(dir.path() + QStringLiteral("/User/FrameSkins.inf"), QStringLiteral("[FRAMESKIN]\nSelect=2\n"));
    Make({9, 0});
    // The user's "Select" names skin 2; its colours come from the system's file, masked to 24 bits.
    EXPECT_EQ(bar->GetTaskSkin().index, 2);
    EXPECT_EQ(bar->GetTaskSkin().back, COLORREF(0xFF0000));
    EXPECT_EQ(bar->GetTaskSkin().hotEnd, COLORREF(0x345678));
    EXPECT_EQ(bar->GetTaskSkin().text, COLORREF(0x000000));
    auto* list = static_cast<CTaskSubGMT*>(bar->PageOf(9))->List();
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0, 0, 255));
    // The folder control takes the skin: its buttons (23 pixels high) in the normal pair,
    // the button under the mouse in the hot pair, its rows on the back colour.
    COutlookTLCtrl* folders = bar->FolderControl();
    EXPECT_EQ(folders->m_nButtonHeight, 23);
    EXPECT_EQ(folders->m_btnColors.normalTop, COLORREF(0x0000FF));
    EXPECT_EQ(folders->m_btnColors.hoverBottom, COLORREF(0x345678));
    EXPECT_EQ(folders->m_btnColors.normalLine, COLORREF(0xD3D3D3));
    EXPECT_EQ(folders->m_crItemsBack, COLORREF(0xFF0000));
    EXPECT_EQ(folders->m_crItemBack, COLORREF(0xF7E8D6));
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    folders->RecalcLayout();
    const QImage face = folders->grab().toImage();
    // A point of the closed folder's button clear of its name, its icon and its frame.
    const CRect button = folders->GetFolder(1)->m_rcButton;
    const QPoint onButton(button.right - 21, button.top + 3);
    EXPECT_EQ(QColor(face.pixel(onButton)), QColor(255, 0, 0)) << "the folder button is not in the skin's colour";
    // Skin 1 asked for by number, whatever "Select" says; a missing key keeps its default.
    bar->ChangeFrameSkinType(0, 1);
    EXPECT_EQ(bar->GetTaskSkin().back, COLORREF(0x0000FF));
    EXPECT_EQ(bar->GetTaskSkin().text, COLORREF(0x00FF00));
    EXPECT_EQ(bar->GetTaskSkin().sect, COLORREF(0xF7E8D6));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 255, 0));
}

TEST_F(TaskFolderPages, ADoubleClickedTreeListIndicatorGoesToTheFollowingFramesOnly)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    ASSERT_EQ(frames.alive.size(), 3);
    for (FakeChartFrame* frame : frames.alive)
        frame->window.calls.clear();
    Frame(101)->sync = 1;
    tagOUTBARTREEINFO node;
    node.nKind = 2;
    node.nScale = 4;
    node.strName = QStringLiteral("MACD");
    ::SendMessage(chart->GetSafeHwnd(), WM_CHART_TREELIST_NOTIFY, TREELIST_NOTIFY_DBLCLICK, LPARAM(&node));
    // Another notice, or a node without a kind, adds nothing.
    ::SendMessage(chart->GetSafeHwnd(), WM_CHART_TREELIST_NOTIFY, TREELIST_NOTIFY_SELCHANGE, LPARAM(&node));
    node.nKind = 0;
    ::SendMessage(chart->GetSafeHwnd(), WM_CHART_TREELIST_NOTIFY, TREELIST_NOTIFY_DBLCLICK, LPARAM(&node));
    EXPECT_EQ(Frame(101)->window.calls, QStringList{"add 2 4 MACD 0"});
    EXPECT_TRUE(Frame(100)->window.calls.isEmpty());
    EXPECT_TRUE(Frame(102)->window.calls.isEmpty());
}

TEST_F(TaskFolderPages, ThePagesFollowTheFocusedFrame)
{
    CChartCtrl* chart = MakeChart();
    // The control makes its task bar with its first frame, with the pages asked for before.
    chart->AddTaskFolderPage(9);
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    ASSERT_NE(chart->GetTaskBar(), nullptr);
    CTaskPage* gmt = chart->GetTaskBar()->PageOf(9);
    ASSERT_NE(gmt, nullptr);
    EXPECT_EQ(gmt->m_pChartWnd, Frame(100)->GetChartWnd());
    chart->SetCurrentChartIndex(1);
    EXPECT_EQ(gmt->m_pChartWnd, Frame(101)->GetChartWnd());
}
