// The technical-indicator task page end to end: on the sample's chart screen 0501, opened
// from the menu against the double, the page over the chart control's own folders lists
// the sample's MACD; dragged with the mouse and dropped on the chart window, MACD is drawn
// in a pane of its own. A drop beside the chart adds nothing. The same from the screen's own
// task bar: its indicator folder opened with a click, MACD dragged from it onto the chart.
// The task bar's top: the open folder's page under the search box, and the result list that
// the detail button beside it opens. The time-zone folder names the picked zone in the frame's
// title bar. The overseas futures folder loads a clicked future from the sample's group file.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"
#include "SampleScreens.h"
#include "TaskIndicaNames.h"
#include "TaskSubItems.h"
#include "TaskSubZones.h"

#include "ChartManager.h"
#include "ChartTaskAllBar.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/OutlookRecords.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartPaint/BasicBlock.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A modal dialog or popup opened on the way would hold the test in its own loop until the
// run's time-out: it is closed and named, so the test fails with its name instead.
class InterruptionWatch {
public:
    InterruptionWatch()
    {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
                if (!w)
                    continue;
                names.append(QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                              w->windowTitle()));
                w->close();
            }
        });
        m_timer.start();
    }
    QStringList names;

private:
    QTimer m_timer;
};

// A folder's item of that text, or null.
QTreeWidgetItem* ChildNamed(QTreeWidgetItem* folder, const QString& text)
{
    for (int i = 0; i < folder->childCount(); ++i)
        if (folder->child(i)->text(0) == text)
            return folder->child(i);
    return nullptr;
}

// The mouse drags a tree's item to a global point.
void DragTreeItem(QTreeWidget* tree, QTreeWidgetItem* item, const QPoint& globalDrop)
{
    QWidget* viewport = tree->viewport();
    const QPoint start = tree->visualItemRect(item).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 8, 4));
    QTest::mouseMove(viewport, viewport->mapFromGlobal(globalDrop));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(globalDrop));
}

} // namespace

TEST(ChartTaskBar, AnIndicatorDraggedFromThePageAppearsOnTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    TaskPageControlOf<CChartCtrl> pageControl(control);

    CTaskIndicaNames page;
    page.m_strSysPath = control->GetPathChtSys();
    page.m_strUserPath = control->GetPathChtUser();
    page.m_strTRNumber = control->GetChartTRNumber();
    page.m_pChartCtrl = &pageControl;
    page.m_pChartWnd = s.window;
    page.InitTaskPage(true);
    // (The sample user's favourites list MACD too; the drag takes the momentum folder's.)
    QTreeWidgetItem* momentum = task_page::FindFolder(page.Tree(), QStringLiteral("모멘텀지표"));
    ASSERT_TRUE(momentum);
    ASSERT_GT(momentum->childCount(), 0);
    QTreeWidgetItem* macd = ChildNamed(momentum, QStringLiteral("MACD"));
    ASSERT_TRUE(macd) << "the page does not list the sample's MACD";

    // The page beside the terminal's window, where it covers nothing of the chart.
    QWidget* main = s.widget->window();
    page.setGeometry(main->frameGeometry().right() + 40, main->frameGeometry().top(), 260, 360);
    page.show();
    page.Tree()->expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QPoint onChart = s.widget->mapToGlobal(s.widget->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return CTaskPage::ChartWindowAt(onChart) == s.window; }))
        << "the chart window is not under its centre";

    InterruptionWatch interruptions;
    const auto drag = [&](const QPoint& globalDrop) { DragTreeItem(page.Tree(), macd, globalDrop); };
    const int panes = s.pane->GetBlockCount();
    const int indicators = s.pane->GetChartKindObjCount(OBJECT_KIND_INDICATOR, 0);
    // Dropped back on the page: nothing.
    drag(page.mapToGlobal(QPoint(20, 300)));
    QTest::qWait(100);
    EXPECT_EQ(s.pane->GetBlockCount(), panes);

    drag(onChart);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetBlockCount() == panes + 1; }))
        << "panes: " << s.pane->GetBlockCount() << " of " << panes;
    EXPECT_GT(s.pane->GetChartKindObjCount(OBJECT_KIND_INDICATOR, 0), indicators);
    EXPECT_FALSE(page.IsDragging());
    EXPECT_TRUE(interruptions.names.isEmpty()) << interruptions.names.join(QStringLiteral(", ")).toStdString();
    s.chart->RedrawChart();
    QTest::qWait(200);
    s.widget->grab().save(QDir::tempPath() + QStringLiteral("/chart-task-bar-drop.png"));
}

TEST(ChartTaskBar, MacdDraggedFromTheScreensTaskBarAddsItsPane)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    CChartTaskAllBar* bar = control->GetTaskBar();
    ASSERT_TRUE(bar) << "the chart screen shows no task bar";
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; })) << "the task bar is not shown: visible " << bar->isVisible() << " width " << bar->width() << " status "
        << int(control->GetTaskBarStatus()) << " size " << control->GetTaskBarSize() << " folders "
        << bar->GetTaskFolderList().size();

    QTest::qWait(300);
    s.widget->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-task-bar-0501-open.png"));

    // The user opens the indicator folder with a click on its button.
    const int folder = int(bar->GetTaskFolderList().indexOf(1));
    ASSERT_GE(folder, 0) << "the task bar has no indicator folder";
    COutlookTLCtrl* folders = bar->FolderControl();
    folders->RecalcLayout();
    QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
    auto* page = static_cast<CTaskIndicaNames*>(bar->PageOf(1));
    ASSERT_TRUE(page);
    ASSERT_TRUE(WaitUntil([&] { return page->isVisible() && bar->GetCurFolderKind() == 1; }))
        << "the indicator folder did not open";
    QTreeWidgetItem* momentum = task_page::FindFolder(page->Tree(), QStringLiteral("모멘텀지표"));
    ASSERT_TRUE(momentum && momentum->childCount() > 0);
    QTreeWidgetItem* macd = ChildNamed(momentum, QStringLiteral("MACD"));
    ASSERT_TRUE(macd) << "MACD is not filed under the momentum indicators";
    momentum->setExpanded(true);
    page->Tree()->scrollToItem(macd);
    QTest::qWait(100);
    ASSERT_FALSE(page->Tree()->visualItemRect(macd).isEmpty()) << "MACD is not shown in the bar";

    const QPoint onChart = s.widget->mapToGlobal(s.widget->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return CTaskPage::ChartWindowAt(onChart) == s.window; }))
        << "the chart window is not under its centre";
    InterruptionWatch interruptions;
    const int panes = s.pane->GetBlockCount();
    DragTreeItem(page->Tree(), macd, onChart);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetBlockCount() == panes + 1; }))
        << "panes: " << s.pane->GetBlockCount() << " of " << panes;
    EXPECT_FALSE(page->IsDragging());
    EXPECT_TRUE(interruptions.names.isEmpty()) << interruptions.names.join(QStringLiteral(", ")).toStdString();
    s.chart->RedrawChart();
    QTest::qWait(200);
    s.widget->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-task-bar-0501.png"));
}

// Under the search box the task bar shows its folders, the open one with its page: the pages
// of the closed folders stay hidden instead of standing over the bar's top as an empty
// white panel (0501, 0502 and 1403).
TEST(ChartTaskBar, OnlyTheOpenFoldersPageShowsUnderTheSearchBox)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const struct {
        const char* number;
        const char* title;
    } screens[] = {{"0501", "Chart"}, {"0502", "Special Chart"}, {"1403", "Strategy Chart"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.number);
        ChartScreen s;
        OpenChartScreen(terminal, s, QString::fromLatin1(screen.number), QString::fromLatin1(screen.title), false);
        if (HasFatalFailure())
            return;
        CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; }));
        QTest::qWait(200);
        COutlookTLCtrl* folders = bar->FolderControl();
        ASSERT_TRUE(folders);
        QStringList misplaced;
        for (int k = 0; k < folders->GetFolderCount(); ++k) {
            const COLTLFolder* folder = folders->GetFolder(k);
            for (const COLTLItem* item : folder->m_arItems)
                for (const COLTLSubItem* sub : item->m_arSubItems) {
                    if (!sub->m_hWnd || !sub->m_hWnd->isVisible())
                        continue;
                    if (k != folders->m_nCurFolder)
                        misplaced << QStringLiteral("the page of the closed folder \"%1\"").arg(folder->m_strName);
                    else if (sub->m_hWnd->y() < folder->m_rcButton.bottom)
                        misplaced << QStringLiteral("the open folder's page over its button");
                }
        }
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QStringLiteral(", ")).toStdString();
        bar->grab().save(QDir::tempPath() + QStringLiteral("/chart-task-bar-%1.png").arg(QString::fromLatin1(screen.number)));
    }
}

// The small button beside the search box ("자세히") opens the result list under it: with
// no search text typed, the list holds every item the bar's folders offer (an empty search
// finds everything), not an empty white panel; the button shows which way it goes, and a
// second click closes the list again (0501, 0502 and 1403).
TEST(ChartTaskBar, TheDetailButtonOpensTheListOfEveryItemUnderTheSearchBox)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const struct {
        const char* number;
        const char* title;
    } screens[] = {{"0501", "Chart"}, {"0502", "Special Chart"}, {"1403", "Strategy Chart"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.number);
        ChartScreen s;
        OpenChartScreen(terminal, s, QString::fromLatin1(screen.number), QString::fromLatin1(screen.title), false);
        if (HasFatalFailure())
            return;
        CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->height() > 200; }));
        QPushButton* detail = nullptr;
        for (QPushButton* button : bar->findChildren<QPushButton*>())
            if (button->toolTip() == QStringLiteral("자세히"))
                detail = button;
        ASSERT_TRUE(detail && detail->isVisible());
        QListWidget* list = bar->ResultList();
        ASSERT_TRUE(list);
        ASSERT_TRUE(bar->SearchEdit()->text().isEmpty());
        ASSERT_FALSE(list->isVisible());
        // The button is no blank face: it shows its mark.
        const QString closedMark = detail->text();
        EXPECT_FALSE(closedMark.trimmed().isEmpty()) << "the detail button shows nothing";

        QTest::mouseClick(detail, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return list->isVisible(); })) << "the list did not open";
        // Under the search box, above the folders.
        EXPECT_EQ(list->y(), bar->SearchEdit()->geometry().bottom() + 1);
        EXPECT_GE(bar->FolderControl()->y(), list->geometry().bottom());
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        EXPECT_TRUE(rows.contains(QStringLiteral("MACD"))) << rows.join(u' ').left(300).toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("CCI"))) << rows.join(u' ').left(300).toStdString();
        // What the user sees there: rows of names, not one white face.
        const QImage shown = list->grab().toImage();
        EXPECT_LT(LargestColourShare(shown, shown.rect()), 0.97) << "the list under the search box is an empty panel";
        EXPECT_NE(detail->text(), closedMark) << "the button does not show that it closes the list";

        QTest::mouseClick(detail, Qt::LeftButton);
        EXPECT_TRUE(WaitUntil([&] { return !list->isVisible(); })) << "the list did not close";
        EXPECT_EQ(detail->text(), closedMark);
        EXPECT_EQ(bar->FolderControl()->y(), bar->SearchEdit()->geometry().bottom() + 1);
    }
}

// The task bar's "관심종목" folder shows the user's interest groups (the double's "관심종목"
// and "Banks") when it opens; a click on an item shows that item in the chart with its
// data; the folder opened again shows each group once.
TEST(ChartTaskBar, TheWatchListFolderShowsTheInterestGroupsAndLoadsAClickedItem)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; }));
    COutlookTLCtrl* folders = bar->FolderControl();
    const auto open = [&](int kind) {
        const int folder = int(bar->GetTaskFolderList().indexOf(kind));
        ASSERT_GE(folder, 0) << "the task bar has no folder " << kind;
        folders->RecalcLayout();
        QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
        ASSERT_TRUE(WaitUntil([&] { return bar->GetCurFolderKind() == kind; })) << "folder " << kind << " did not open";
    };
    open(6);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskSubItemConc*>(bar->PageOf(6));
    ASSERT_TRUE(page);
    QTreeWidget* tree = page->Tree();
    const auto shown = [&] {
        QStringList groups;
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = tree->topLevelItem(g);
            QStringList codes;
            for (int k = 0; k < group->childCount(); ++k)
                codes << page->ItemCode(group->child(k));
            groups << group->text(0) + QLatin1Char('[') + codes.join(u',') + QLatin1Char(']');
        }
        return groups.join(u';');
    };
    const QString expected = QStringLiteral("관심종목[VNM,FPT,VN30F2412];Banks[ACB,SSI]");
    ASSERT_TRUE(WaitUntil([&] { return shown() == expected; })) << shown().toStdString();

    QTreeWidgetItem* fpt = tree->topLevelItem(0)->child(1);
    tree->topLevelItem(0)->setExpanded(true);
    tree->scrollToItem(fpt);
    ASSERT_TRUE(WaitUntil([&] { return !tree->visualItemRect(fpt).isEmpty(); }));
    bar->grab().save(QDir::tempPath() + QStringLiteral("/chart-task-bar-watch-list.png"));
    const int frameId = s.chart->GetChartID(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(fpt).center());
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetChartCommInfoByID(frameId).strCode == QStringLiteral("FPT"); }))
        << "the frame shows " << s.chart->GetChartCommInfoByID(frameId).strCode.toStdString();
    EXPECT_TRUE(WaitUntil(
        [&] { return s.pane->GetBaseCode() == QStringLiteral("FPT") && s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << "the chart did not get FPT's bars";
    ChartFrame* frame = static_cast<CChartCtrl*>(s.chart)->GetChartManger(frameId);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->GetChartTitle().contains(QStringLiteral("FPT"))) << frame->GetChartTitle().toStdString();

    open(1);
    open(6);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitUntil([&] { return shown() == expected; })) << shown().toStdString();
    QTest::qWait(100);
    EXPECT_EQ(shown(), expected);
}

// The task bar's "해외선물관심종목" folder shows the sample's overseas futures group file
// ("OvsFIntr.000" beside the users' folders) as group 00 with its futures; a click on one
// shows it in the frame as an overseas item (market 111) with the double's bars.
TEST(ChartTaskBar, TheOverseasWatchListFolderShowsTheSampleGroupAndLoadsAClickedFuture)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; }));
    constexpr int kOverseas = 11;
    const int folder = int(bar->GetTaskFolderList().indexOf(kOverseas));
    ASSERT_GE(folder, 0) << "the task bar has no overseas futures folder";
    COutlookTLCtrl* folders = bar->FolderControl();
    folders->RecalcLayout();
    QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
    ASSERT_TRUE(WaitUntil([&] { return bar->GetCurFolderKind() == kOverseas; }));
    auto* page = dynamic_cast<CTaskSubItemConcF*>(bar->PageOf(kOverseas));
    ASSERT_TRUE(page);
    QTreeWidget* tree = page->Tree();
    const auto shown = [&] {
        QStringList groups;
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = tree->topLevelItem(g);
            QStringList items;
            for (int k = 0; k < group->childCount(); ++k)
                items << page->ItemCode(group->child(k)) + QLatin1Char('=') + group->child(k)->text(0);
            groups << group->text(0) + QLatin1Char('[') + items.join(u',') + QLatin1Char(']');
        }
        return groups.join(u';');
    };
    ASSERT_TRUE(WaitUntil([&] { return shown() == QStringLiteral("00[ESH5=E-mini S&P 500,ESM5=E-mini S&P 500]"); }))
        << shown().toStdString();

    QTreeWidgetItem* june = tree->topLevelItem(0)->child(1);
    tree->topLevelItem(0)->setExpanded(true);
    tree->scrollToItem(june);
    ASSERT_TRUE(WaitUntil([&] { return !tree->visualItemRect(june).isEmpty(); }));
    const int frameId = s.chart->GetChartID(0);
    // A click on the group itself loads nothing.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(june).center());
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetChartCommInfoByID(frameId).strCode == QStringLiteral("ESM5"); }))
        << "the frame shows " << s.chart->GetChartCommInfoByID(frameId).strCode.toStdString();
    EXPECT_EQ(s.chart->GetChartCommInfoByID(frameId).nMarket, 111);
    EXPECT_TRUE(WaitUntil(
        [&] { return s.pane->GetBaseCode() == QStringLiteral("ESM5") && s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << "the chart did not get ESM5's bars";
}

// Interest groups without items show once however often the watch-list folder opens: the
// control keeps a page without items, so the box does not add its groups again.
TEST(ChartTaskBar, InterestGroupsWithoutItemsShowOnce)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IApplication* app = s.control->GetFormCtrl()->GetApplication();
    ASSERT_TRUE(app);
    QString error;
    ASSERT_TRUE(app->ExecSqlBound(QStringLiteral("DELETE FROM InterestCategories WHERE item_code IS NOT NULL"), {},
                                  &error, nullptr))
        << error.toStdString();
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; }));
    COutlookTLCtrl* folders = bar->FolderControl();
    const auto open = [&](int kind) {
        const int folder = int(bar->GetTaskFolderList().indexOf(kind));
        ASSERT_GE(folder, 0);
        folders->RecalcLayout();
        QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
        ASSERT_TRUE(WaitUntil([&] { return bar->GetCurFolderKind() == kind; }));
    };
    const auto groups = [&] {
        QStringList names;
        if (auto* page = dynamic_cast<CTaskSubItemConc*>(bar->PageOf(6)))
            for (int g = 0; g < page->Tree()->topLevelItemCount(); ++g)
                names << page->Tree()->topLevelItem(g)->text(0);
        return names.join(u',');
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        open(6);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(WaitUntil([&] { return groups() == QStringLiteral("관심종목,Banks"); })) << groups().toStdString();
        open(1);
        if (HasFatalFailure())
            return;
    }
    QTest::qWait(100);
    EXPECT_EQ(groups(), QStringLiteral("관심종목,Banks"));
}

// The time-zone folder: a zone picked on the page is named in the focused frame's title bar,
// and a day chart keeps its bars' dates (only intraday times move between zones).
TEST(ChartTaskBar, TheTimeZoneFolderNamesThePickedZoneAndLeavesADayChartsDates)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* chart = static_cast<CChartCtrl*>(s.chart);
    const int frameId = s.chart->GetCurrentChartID();
    ASSERT_EQ(s.chart->GetChartCommInfoByID(frameId).nPeriodType, 4);
    const auto first = [&] { return s.chart->GetStartDateTime(frameId, 0, 0); };
    const double own = first();
    ASSERT_NE(own, DBL_MAX);
    auto* frame = dynamic_cast<CChartManager*>(chart->GetChartManger(frameId));
    ASSERT_TRUE(frame && frame->GetTitleBar());

    CChartTaskAllBar* bar = chart->GetTaskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20; }));
    COutlookTLCtrl* folders = bar->FolderControl();
    const int folder = int(bar->GetTaskFolderList().indexOf(9));
    ASSERT_GE(folder, 0) << "the task bar has no time-zone folder";
    folders->RecalcLayout();
    QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
    ASSERT_TRUE(WaitUntil([&] { return bar->GetCurFolderKind() == 9; }));
    auto* page = dynamic_cast<CTaskSubGMT*>(bar->PageOf(9));
    ASSERT_TRUE(page);
    QListWidget* list = page->List();
    ASSERT_TRUE(WaitUntil([&] { return list->count() > 0 && list->isVisible(); }));
    // The sample's zones, then the exchange's own.
    ASSERT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("거래소 GMT 시간대"));
    for (const QString& name : {QStringLiteral("뉴욕"), QStringLiteral("서울"), QStringLiteral("거래소 GMT 시간대")}) {
        SCOPED_TRACE(name.toStdString());
        const QList<QListWidgetItem*> rows = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        list->scrollToItem(rows.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
        // The exchange's row has no entry in the file, so no zone name.
        const QString shown = name == QStringLiteral("거래소 GMT 시간대") ? QString() : name;
        EXPECT_TRUE(WaitUntil([&] { return frame->GetTitleBar()->GetMainGMTBaseName() == shown; }))
            << frame->GetTitleBar()->GetMainGMTBaseName().toStdString();
        EXPECT_EQ(first(), own);
    }
}

namespace {

// The trader drags the task bar's inner edge: while the button is held an inverted strip
// on the chart control shows where the edge goes; on release the strip goes and the control
// lays the bar out at its new width, the frames beside it.
TEST(ChartTaskBar, TheSplitterDragShowsItsTrackerAndTheBarKeepsTheNewWidth)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    CChartTaskAllBar* bar = control->GetTaskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 60; }));
    const auto send = [bar](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    const int before = bar->width();
    const QRect splitter = bar->SplitterRect();
    const bool left = bar->m_nSide == 0;
    const QPoint grip = splitter.center();
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    QWidget* host = bar->parentWidget();
    ASSERT_TRUE(host);
    EXPECT_EQ(bar->TrackerRect(), QRect(bar->mapTo(host, splitter.topLeft()), splitter.size()));
    // Wider by 40 pixels: away from the charts.
    const QPoint to = grip + QPoint(left ? 40 : -40, 0);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    const QRect tracker = bar->TrackerRect();
    ASSERT_FALSE(tracker.isEmpty()) << "no tracker while the edge is dragged";
    EXPECT_EQ(tracker.width(), 5);
    EXPECT_EQ(tracker.height(), splitter.height());
    EXPECT_NEAR(tracker.right(), bar->mapTo(host, to).x() + (left ? bar->width() - grip.x() : 0) - 1, 1);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    EXPECT_TRUE(bar->TrackerRect().isEmpty()) << "the tracker stays after the release";
    // The control keeps the bar's width and lays it out one pixel over its own edge.
    ASSERT_TRUE(WaitUntil([&] { return std::abs(control->GetTaskBarSize() - bar->width()) <= 1 && bar->width() > before; }))
        << "the control kept " << control->GetTaskBarSize() << " for a bar of " << bar->width();
    EXPECT_NEAR(bar->width(), before + 40, 2);
    // The chart frames stand beside the wider bar, not under it.
    const QRect barOnHost(bar->mapTo(host, QPoint(0, 0)), bar->size());
    const QRect chartOnHost(s.widget->mapTo(host, QPoint(0, 0)), s.widget->size());
    EXPECT_FALSE(barOnHost.intersects(chartOnHost)) << "the bar covers the chart";
}

} // namespace

namespace {

// The trader types into the task bar's search box: the list under it offers MACD; a click
// on the row opens the indicator folder with MACD selected in its category, and a double
// click puts MACD on the chart in a pane of its own.
TEST(ChartTaskBar, ASearchRowClickedShowsTheIndicatorInItsFolderAndADoubleClickAddsIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->isVisible() && bar->width() > 20 && bar->isEnabled(); }, 15000));
    QTest::keyClicks(bar->SearchEdit(), QStringLiteral("macd"));
    QListWidget* list = bar->ResultList();
    ASSERT_TRUE(WaitUntil([&] { return list->isVisible() && list->count() > 0; }));
    const QList<QListWidgetItem*> rows = list->findItems(QStringLiteral("MACD"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << "MACD is not offered";
    list->scrollToItem(rows[0]);
    const QPoint at = list->visualItemRect(rows[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    auto* page = static_cast<CTaskIndicaNames*>(bar->PageOf(1));
    ASSERT_TRUE(page);
    ASSERT_TRUE(WaitUntil([&] { return bar->GetCurFolderKind() == 1 && page->isVisible(); })) << "the folder did not open";
    QTreeWidgetItem* selected = page->Tree()->currentItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->text(0), QStringLiteral("MACD"));
    ASSERT_TRUE(selected->parent());
    EXPECT_EQ(selected->parent()->text(0), QStringLiteral("모멘텀지표"));
    EXPECT_TRUE(selected->parent()->isExpanded());

    const int panes = s.pane->GetBlockCount();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetBlockCount() == panes + 1; })) << "MACD got no pane";
    int block = -1, position = -1;
    EXPECT_GE(s.pane->FindFmChartObj(QStringLiteral("MACD"), block, position), 0);
}

} // namespace
