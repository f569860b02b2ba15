// The task bar's pages end to end, on the sample's chart screens opened from the menu against
// the double: a click on an entry of the signal, region and market-indicator folders puts it
// on the chart; the time-zone folder moves the chart's times to a city's zone and back to the
// exchange's; the FX order chart 1405 lists its screen's FX items in "FX종목", loads a clicked
// one into the frame, and leaves the volume signals out of its signal folder. The indicator
// folder's right-click menu adds and removes favourites; the chart-type folder's rows set the
// chart's kind and overlap; the user's own items folder lists the user's definitions; on the
// four charts of 0504 an entry dropped on a frame goes on that frame only.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"
#include "SampleScreens.h"
#include "TaskIndicaMarks.h"
#include "TaskIndicaNames.h"
#include "TaskIndicaUser.h"
#include "TaskSubAnaly.h"
#include "TaskSubZones.h"

#include "ChartTaskAllBar.h"
#include "ChartTitleBar.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "platform/Paths.h"
#include "ChartKernel/OutlookRecords.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartPaint/BasicBlock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QDialog>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The screen's task bar, shown.
CChartTaskAllBar* ShownTaskBar(const ChartScreen& s)
{
    CChartTaskAllBar* bar = static_cast<CChartCtrl*>(s.chart)->GetTaskBar();
    if (bar && !WaitUntil([&] { return bar->isVisible() && bar->width() > 20; }))
        return nullptr;
    return bar;
}

// The user opens a folder of the bar with a click on its button.
void OpenFolder(CChartTaskAllBar* bar, int kind)
{
    const int folder = int(bar->GetTaskFolderList().indexOf(kind));
    ASSERT_GE(folder, 0) << "the task bar has no folder " << kind;
    COutlookTLCtrl* folders = bar->FolderControl();
    // The first folder is open from the start.
    if (folders->m_nCurFolder == folder && kind == 0)
        return;
    folders->RecalcLayout();
    QTest::mouseClick(folders, Qt::LeftButton, {}, folders->GetFolder(folder)->m_rcButton.ToQRect().center());
    // The chart-type folder holds rows, every other folder a page.
    ASSERT_TRUE(WaitUntil([&] {
        return bar->GetCurFolderKind() == kind && (kind == 0 || (bar->PageOf(kind) && bar->PageOf(kind)->isVisible()));
    }))
        << "folder " << kind << " did not open";
}

// A click on a tree entry's label as the trader makes it (the entry scrolled into view).
void ClickEntry(QTreeWidget* tree, QTreeWidgetItem* item)
{
    item->parent()->setExpanded(true);
    tree->scrollToItem(item);
    ASSERT_TRUE(WaitUntil([&] { return !tree->visualItemRect(item).isEmpty(); })) << item->text(0).toStdString();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void ClickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_TRUE(item) << "no row " << row;
    list->scrollToItem(item);
    ASSERT_TRUE(WaitUntil([&] { return !list->visualItemRect(item).isEmpty(); }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QTreeWidgetItem* Entry(QTreeWidget* tree, const QString& folder, const QString& name)
{
    QTreeWidgetItem* top = task_page::FindFolder(tree, folder);
    for (int i = 0; top && i < top->childCount(); ++i)
        if (top->child(i)->text(0) == name)
            return top->child(i);
    return nullptr;
}

QStringList Entries(QTreeWidget* tree, const QString& folder)
{
    QStringList names;
    QTreeWidgetItem* top = task_page::FindFolder(tree, folder);
    for (int i = 0; top && i < top->childCount(); ++i)
        names << top->child(i)->text(0);
    return names;
}

QTreeWidget* TreeOf(CTaskPage* page)
{
    if (auto* analysis = dynamic_cast<CTaskSubAnalyTree*>(page))
        return analysis->Tree();
    if (auto* markets = dynamic_cast<CTaskIndicaMarks*>(page))
        return markets->Tree();
    return nullptr;
}

} // namespace

// A click on an entry of the signal, region and market-indicator folders adds it to the
// focused chart with its kind: the chart then holds one more object of that kind.
TEST(ChartTaskPages, AClickedEntryOfTheSignalRegionAndMarketFoldersIsPutOnTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar) << "the chart screen shows no task bar";
    const struct {
        int folderKind;
        const char* folder;
        const char* entry;
        ENObjectKindType kind;
    } rows[] = {
        {2, "기술적분석신호", "거래량급증", OBJECT_KIND_SIGNAL},
        {3, "강세/약세구간", "EOM강세구간", OBJECT_KIND_REGION},
        {5, "투자자", "외국인", OBJECT_KIND_INDICATOR},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        OpenFolder(bar, row.folderKind);
        if (HasFatalFailure())
            return;
        QTreeWidget* tree = TreeOf(bar->PageOf(row.folderKind));
        ASSERT_TRUE(tree);
        QTreeWidgetItem* item = Entry(tree, QString::fromUtf8(row.folder), QString::fromUtf8(row.entry));
        ASSERT_TRUE(item) << Entries(tree, QString::fromUtf8(row.folder)).join(u',').toStdString();
        const auto count = [&] { return s.pane->GetChartKindObjCount(row.kind, 0); };
        const int before = count();
        const int panes = s.pane->GetBlockCount();
        ClickEntry(tree, item);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(WaitUntil([&] { return count() > before || s.pane->GetBlockCount() > panes; }))
            << "objects of kind " << row.kind << ": " << count() << ", panes " << s.pane->GetBlockCount();
        // The folder row itself adds nothing.
        const int after = count();
        const int panesAfter = s.pane->GetBlockCount();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item->parent()).center());
        QTest::qWait(100);
        EXPECT_EQ(count(), after);
        EXPECT_EQ(s.pane->GetBlockCount(), panesAfter);
    }
}

// The time-zone folder lists "GMTTime.ini"'s cities and the exchange's zone last; a city
// clicked names its zone on the focused frame's title, the exchange's row clears it, and the
// row already chosen changes nothing.
TEST(ChartTaskPages, AClickedCityNamesTheFramesZoneAndTheExchangesRowClearsIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar);
    OpenFolder(bar, 9);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskSubGMT*>(bar->PageOf(9));
    ASSERT_TRUE(page);
    QListWidget* list = page->List();
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    ASSERT_EQ(rows, (QStringList{"서울", "도쿄", "홍콩", "런던", "뉴욕", "시카고", "거래소 GMT 시간대"}));
    CChartTitleBar* title = nullptr;
    for (QWidget* child : s.control->GetCtrlWindow()->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<CChartTitleBar*>(child); found && found->isVisible())
            title = found;
    ASSERT_TRUE(title) << "the frame shows no title bar";

    const struct {
        int row;
        const char* zone;
    } clicks[] = {{3, "런던"}, {4, "뉴욕"}, {4, "뉴욕"}, {6, ""}, {0, "서울"}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.row);
        ClickRow(list, click.row);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(WaitUntil([&] { return title->GetMainGMTBaseName() == QString::fromUtf8(click.zone); }))
            << "the title names " << title->GetMainGMTBaseName().toStdString();
    }
}

// Screen 1405, an FX order chart: its task bar has the folder "FX종목" with the screen's FX
// items; a click loads the item into the frame with the double's bars. Its signal folder
// leaves out the volume signals that the chart of 0501 lists.
TEST(ChartTaskPages, AnFxOrderChartListsItsFxItemsLoadsAClickedOneAndLeavesOutVolumeSignals)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1405"), QStringLiteral("FX Order Chart"));
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar);
    OpenFolder(bar, 12);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskSubFX*>(bar->PageOf(12));
    ASSERT_TRUE(page);
    QListWidget* list = page->List();
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    ASSERT_EQ(rows, (QStringList{"EUR.USD", "USD.JPY", "GBP.USD"}));
    const int frameId = s.chart->GetChartID(0);
    ClickRow(list, 1);
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetChartCommInfoByID(frameId).strCode == QStringLiteral("USD.JPY"); }))
        << "the frame shows " << s.chart->GetChartCommInfoByID(frameId).strCode.toStdString();
    EXPECT_TRUE(WaitUntil(
        [&] { return s.pane->GetBaseCode() == QStringLiteral("USD.JPY") && s.chart->GetPacketTotSize(frameId) > 0; },
        15000))
        << "the chart did not get USD.JPY's bars";
    EXPECT_EQ(s.chart->GetChartCommInfoByID(frameId).nMarket, 1193);

    OpenFolder(bar, 2);
    if (HasFatalFailure())
        return;
    QTreeWidget* tree = TreeOf(bar->PageOf(2));
    ASSERT_TRUE(tree);
    const QStringList fxSignals = Entries(tree, QStringLiteral("기술적분석신호"));
    EXPECT_FALSE(fxSignals.isEmpty());
    for (const char* volume : {"거래량급감", "거래량급증", "OBV-sig와 골든크로스"})
        EXPECT_FALSE(fxSignals.contains(QString::fromUtf8(volume))) << volume;

    // The stock chart lists them, and has no FX folder.
    ChartScreen stock;
    OpenChartScreen(terminal, stock, QStringLiteral("0501"), QStringLiteral("Chart"), false);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* stockBar = ShownTaskBar(stock);
    ASSERT_TRUE(stockBar);
    EXPECT_FALSE(stockBar->GetTaskFolderList().contains(12));
    OpenFolder(stockBar, 2);
    if (HasFatalFailure())
        return;
    const QStringList stockSignals = Entries(TreeOf(stockBar->PageOf(2)), QStringLiteral("기술적분석신호"));
    EXPECT_TRUE(stockSignals.contains(QStringLiteral("거래량급증"))) << stockSignals.join(u',').toStdString();
}

namespace {

// The trader's right click on an entry and a click on the popup's item of that text.
void ChooseFromEntryMenu(QTreeWidget* tree, QTreeWidgetItem* item, const QString& text)
{
    item->parent()->setExpanded(true);
    tree->scrollToItem(item);
    ASSERT_TRUE(WaitUntil([&] { return !tree->visualItemRect(item).isEmpty(); }));
    const QPoint at = tree->visualItemRect(item).center();
    // What a right click gives the tree (the test's synthetic click makes no menu event).
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &menuEvent);
    QMenu* menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    })) << "no menu over " << item->text(0).toStdString();
    QAction* chosen = nullptr;
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << action->text();
        if (action->text() == text)
            chosen = action;
    }
    ASSERT_TRUE(chosen) << texts.join(u',').toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    ASSERT_TRUE(WaitUntil([&] { return !QApplication::activePopupWidget(); }));
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

} // namespace

// The indicator folder's right-click menu: "즐겨찾기로 추가" on an indicator puts it in the
// favourites folder and in the user's favourites file; "즐겨찾기에서 삭제" on the favourite
// takes it out of both.
TEST(ChartTaskPages, AnIndicatorsMenuAddsItToTheFavouritesAndTheFavouritesMenuRemovesIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar);
    OpenFolder(bar, 1);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskIndicaNames*>(bar->PageOf(1));
    ASSERT_TRUE(page);
    QTreeWidget* tree = page->Tree();
    const QString favourites = QStringLiteral("즐겨찾기");
    const QStringList before = Entries(tree, favourites);
    ASSERT_FALSE(before.contains(QStringLiteral("CCI"))) << before.join(u',').toStdString();
    QTreeWidgetItem* cci = nullptr;
    for (int i = 0; !cci && i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) != favourites)
            cci = Entry(tree, tree->topLevelItem(i)->text(0), QStringLiteral("CCI"));
    ASSERT_TRUE(cci) << "the page does not list CCI";
    const QString file = QDir(static_cast<CChartCtrl*>(s.chart)->GetPathChtUser()).filePath(QStringLiteral("ConcernIndica.inf"));

    ChooseFromEntryMenu(tree, cci, QStringLiteral("즐겨찾기로 추가"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return Entries(tree, favourites).contains(QStringLiteral("CCI")); }))
        << Entries(tree, favourites).join(u',').toStdString();
    EXPECT_TRUE(ReadText(file).split(QStringLiteral("\r\n")).contains(QStringLiteral("CCI"))) << ReadText(file).toStdString();

    ChooseFromEntryMenu(tree, Entry(tree, favourites, QStringLiteral("CCI")), QStringLiteral("즐겨찾기에서 삭제"));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitUntil([&] { return Entries(tree, favourites) == before; }))
        << Entries(tree, favourites).join(u',').toStdString();
    EXPECT_FALSE(ReadText(file).split(QStringLiteral("\r\n")).contains(QStringLiteral("CCI")));
}

namespace {

// A click on a row of the open folder, the folder's scroll bar moved until the row shows.
void ClickFolderRow(COutlookTLCtrl* folders, const QString& name)
{
    COLTLSubItem* row = nullptr;
    COLTLFolder* folder = folders->GetFolder(folders->m_nCurFolder);
    ASSERT_TRUE(folder);
    for (COLTLItem* item : folder->m_arItems)
        for (COLTLSubItem* sub : item->m_arSubItems)
            if (sub->m_strName == name)
                row = sub;
    ASSERT_TRUE(row) << "the folder has no row " << name.toStdString();
    const auto shown = [&] {
        folders->RecalcLayout();
        const QRect rect = row->m_rcRect.ToQRect();
        return !rect.isEmpty() && folders->m_rcItemsArea.ToQRect().contains(rect.center());
    };
    // Up to the top first, then a step down at a time, as the scroll bar's arrows move it.
    for (int step = 0; folders->m_pScrollBar && step < 100 && folders->m_nTopRow > 0; ++step)
        folders->m_pScrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    for (int step = 0; !shown() && folders->m_pScrollBar && step < 100; ++step)
        folders->m_pScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_TRUE(shown()) << "the row " << name.toStdString() << " stays out of view";
    QTest::mouseClick(folders, Qt::LeftButton, {}, row->m_rcRect.ToQRect().center());
}

} // namespace

// The chart-type folder's rows: a price kind row changes the chart's kind, an overlap row
// draws its special chart over the candles; a special chart chosen under an overlap removes
// the overlap and keeps the kind, and an overlap chosen over a special chart is refused.
TEST(ChartTaskPages, TheChartTypeRowsSetTheKindAndOverlapsAndSpecialChartsExcludeEachOther)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar);
    OpenFolder(bar, 0);
    if (HasFatalFailure())
        return;
    const struct {
        const char* row;
        int kind;
        int overlap;
    } steps[] = {
        {"종가선차트", 1, -1},
        {"기본차트+렌꼬", 1, 13},
        // Refused: the overlap goes, the close line stays.
        {"삼선전환도", 1, -1},
        {"삼선전환도", 10, -1},
        // Refused over the special chart.
        {"기본차트+카기스윙", 10, -1},
        {"캔들차트", 0, -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.row);
        ClickFolderRow(bar->FolderControl(), QString::fromUtf8(step.row));
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(WaitUntil([&] {
            return s.window->GetObjPriceType() == step.kind && s.window->GetCalcPriceKind() == step.overlap;
        })) << "kind " << s.window->GetObjPriceType() << ", overlap " << s.window->GetCalcPriceKind();
    }
}

// The user's own items folder "사용자분석" lists what the formula manager saved in the user's
// chart folder (its "User" lists and definition files): the user indicator carries its
// definition's type, and a click on the user signal puts it on the chart.
TEST(ChartTaskPages, TheUsersOwnSignalIsListedAndAClickPutsItOnTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    // What the formula manager leaves after the user saved a signal and an indicator of their
    // own (copies of shipped definitions under the user's names).
    const QString sys = control->GetPathChtSys(), user = control->GetPathChtUser();
    const auto save = [](const QString& fromPath, const QString& toPath, const QString& list, const QString& name) {
        const QString from = ResolvePath(fromPath), to = ResolvePath(toPath);
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString() << " to " << to.toStdString();
        QFile file(ResolvePath(list));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The lists are UTF-16 with their byte-order mark, as the shipped ones.
        const QString text = QStringLiteral("[User]\r\nCount=1\r\nName0=%1\r\n").arg(name);
        file.write(QByteArray("\xFF\xFE", 2));
        file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    save(GetPath_Logic_Signal(sys) + QStringLiteral("MACD 0선 상향돌파.sgl"),
         GetPath_Logic_Signal(user) + QStringLiteral("내신호.sgl"), GetPath_Logic_Signal(user) + QStringLiteral("New_Signal.dat"),
         QStringLiteral("내신호"));
    save(GetPath_Logic_Indica(sys) + QStringLiteral("ABI.ind"), GetPath_Logic_Indica(user) + QStringLiteral("내지표.ind"),
         GetPath_Logic_Indica(user) + QStringLiteral("New_indica.dat"), QStringLiteral("내지표"));
    if (HasFatalFailure())
        return;
    CDBSubINDICA shipped;
    ASSERT_EQ(LoadItemRecord(GetPath_Logic_Indica(sys) + QStringLiteral("ABI.ind"), shipped), ItemFileStatus::Ok);

    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar);
    OpenFolder(bar, 10);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskIndicaUser*>(bar->PageOf(10));
    ASSERT_TRUE(page);
    QTreeWidget* tree = page->Tree();
    EXPECT_EQ(Entries(tree, QStringLiteral("지표")), QStringList{"내지표"});
    EXPECT_EQ(Entries(tree, QStringLiteral("신호")), QStringList{"내신호"});
    // No strategies folder on the chart screen.
    EXPECT_FALSE(task_page::FindFolder(tree, QStringLiteral("전략")));
    QTreeWidgetItem* indicator = Entry(tree, QStringLiteral("지표"), QStringLiteral("내지표"));
    ASSERT_TRUE(indicator);
    EXPECT_EQ(task_page::ItemData(indicator), shipped.m_category);

    const int before = s.pane->GetChartKindObjCount(OBJECT_KIND_SIGNAL, 0);
    ClickEntry(tree, Entry(tree, QStringLiteral("신호"), QStringLiteral("내신호")));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetChartKindObjCount(OBJECT_KIND_SIGNAL, 0) > before; }))
        << "signals: " << s.pane->GetChartKindObjCount(OBJECT_KIND_SIGNAL, 0);
}

// On the four charts of screen 0504 an indicator dragged from the task bar onto a frame that
// has not the focus goes on that frame's chart only.
TEST(ChartTaskPages, AnIndicatorDroppedOnAnotherFrameGoesOnThatFramesChartOnly)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    if (HasFatalFailure())
        return;
    auto* control = static_cast<CChartCtrl*>(s.chart);
    ASSERT_EQ(s.chart->GetChartFrameSize(), 4);
    QList<ChartFrameWindow*> windows;
    for (int i = 0; i < 4; ++i) {
        const int id = s.chart->GetChartID(i);
        ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(id) > 0; }, 15000)) << "frame " << id;
        ChartFrame* frame = control->GetChartManger(id);
        ASSERT_TRUE(frame && frame->GetChartWnd() && frame->GetChartWnd()->GetBasicBlock());
        windows << frame->GetChartWnd();
    }
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar) << "the chart frames screen shows no task bar";
    OpenFolder(bar, 1);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskIndicaNames*>(bar->PageOf(1));
    ASSERT_TRUE(page);
    QTreeWidget* tree = page->Tree();
    QTreeWidgetItem* macd = Entry(tree, QStringLiteral("모멘텀지표"), QStringLiteral("MACD"));
    ASSERT_TRUE(macd);
    macd->parent()->setExpanded(true);
    tree->scrollToItem(macd);
    ASSERT_TRUE(WaitUntil([&] { return !tree->visualItemRect(macd).isEmpty(); }));

    // The focused frame's window and another one.
    ChartFrameWindow* focused = bar->ChildView().m_pChartWnd;
    ASSERT_TRUE(focused && windows.contains(focused));
    ChartFrameWindow* target = windows.at(windows.indexOf(focused) == 2 ? 1 : 2);
    auto* targetWidget = dynamic_cast<QWidget*>(target);
    ASSERT_TRUE(targetWidget);
    const QPoint drop = targetWidget->mapToGlobal(targetWidget->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return CTaskPage::ChartWindowAt(drop) == target; })) << "the frame is not under its centre";
    QList<int> panes;
    for (ChartFrameWindow* w : windows)
        panes << w->GetBasicBlock()->GetBlockCount();

    QWidget* viewport = tree->viewport();
    const QPoint start = tree->visualItemRect(macd).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 8, 4));
    QTest::mouseMove(viewport, viewport->mapFromGlobal(drop));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(drop));

    const int t = int(windows.indexOf(target));
    ASSERT_TRUE(WaitUntil([&] { return target->GetBasicBlock()->GetBlockCount() == panes[t] + 1; }))
        << "panes of the target frame: " << target->GetBasicBlock()->GetBlockCount();
    QTest::qWait(100);
    for (int i = 0; i < 4; ++i)
        if (i != t)
            EXPECT_EQ(windows[i]->GetBasicBlock()->GetBlockCount(), panes[i]) << "frame " << i;
}

// The strategy chart 1403's folder "시스템트레이딩" lists the shipped strategies sorted; a
// click on one puts it on the chart, which reports the strategy's result.
TEST(ChartTaskPages, AClickedStrategyOfTheTradingFolderIsPutOnTheStrategyChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1403"), QStringLiteral("Strategy Chart"));
    if (HasFatalFailure())
        return;
    CChartTaskAllBar* bar = ShownTaskBar(s);
    ASSERT_TRUE(bar);
    OpenFolder(bar, 4);
    if (HasFatalFailure())
        return;
    auto* page = dynamic_cast<CTaskSubAnalyOptimize*>(bar->PageOf(4));
    ASSERT_TRUE(page);
    QListWidget* list = page->List();
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    ASSERT_TRUE(rows.contains(QStringLiteral("GoldenCross"))) << rows.join(u',').toStdString();
    QStringList sorted = rows;
    sorted.sort();
    EXPECT_EQ(rows, sorted);
    const int before = s.pane->GetChartKindObjCount(OBJECT_KIND_STRATEGY, 0);
    // The chart shows the strategy's report as it applies it; the report is closed, and named.
    QStringList asked;
    QTimer answer;
    answer.setInterval(100);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            asked << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(dialog->metaObject()->className()),
                                                     dialog->windowTitle());
            dialog->accept();
        }
    });
    answer.start();
    ClickRow(list, int(rows.indexOf(QStringLiteral("GoldenCross"))));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetChartKindObjCount(OBJECT_KIND_STRATEGY, 0) > before; }))
        << "strategies: " << s.pane->GetChartKindObjCount(OBJECT_KIND_STRATEGY, 0);
    ASSERT_EQ(asked.size(), 1) << asked.join(u',').toStdString();
    EXPECT_TRUE(asked.first().contains(QStringLiteral("전략:GoldenCross"))) << asked.first().toStdString();
}
