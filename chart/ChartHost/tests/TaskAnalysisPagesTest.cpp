// The analysis, GMT and FX pages of the task bar: what they list from their files, and what
// a click or a drop hands the chart (or the host).

#include "FakeChartFrame.h"
#include "TaskPageControlDouble.h"
#include "TaskListFiles.h"
#include "TaskSubAnaly.h"
#include "TaskSubZones.h"

#include "TestMain/QtTry.h"

#include "ChartHost/ChartFrame.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"

#include "ChartKernel/ChartMessages.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A chart window that is a widget (a drop finds it under the mouse) and records what the
// pages hand it.
class ZoneChartWindow : public QWidget, public FakeChartWindow {
public:
    ZoneChartWindow() : FakeChartWindow(nullptr) {}
    // Keeps each call as one text, so a test can compare kind, number, name and user flag
    // together. An added fill reads "add 12 1 거래량채움 0".
    void AddFMChartObject(ENObjectKindType kind, int number, const QString& name, int user) override
    {
        calls.append(QStringLiteral("add %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(user));
    }
    void SetMainGMTTime(int index, int offset) override
    {
        calls.append(QStringLiteral("gmt %1 %2").arg(index).arg(offset));
    }
};

// The tree as "folder: entry entry | folder: ..." in tree order.
QString TreeText(const QTreeWidget* tree)
{
    // A folder without entries still leaves its colon and space, so two spaces stand before the
    // next bar in the expected texts, as in "상승지속패턴:  | ".
    QStringList folders;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* folder = tree->topLevelItem(i);
        QStringList entries;
        for (int c = 0; c < folder->childCount(); ++c)
            entries.append(folder->child(c)->text(0));
        folders.append(folder->text(0) + QStringLiteral(": ") + entries.join(QLatin1Char(' ')));
    }
    return folders.join(QStringLiteral(" | "));
}

QStringList ListRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

// GoogleTest builds a new fixture for each test, so the list files, the control and the recorded
// calls start fresh every time and no test sees another's clicks.
class TaskAnalysisPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys = dir.path() + QStringLiteral("/Sys");
        // The scales cover the filing rules for two folders. "0,1" files an entry in both, "0,9,1"
        // stops at the 9 and keeps folder 0, and "3" has no folder, so 해당없음 must not show up.
        WriteTaskListFile(sys + QStringLiteral("/Logic/Signal/New_Signal.dat"),
                          QStringLiteral("[System]\nCount=5\nName0=MACD시그널\nScale0=0,1\nName1=거래량급증\nScale1=0\n"
                                         "Name2=골든크로스\nScale2=0,9,1\nName3=이평돌파\nScale3=1\nName4=해당없음\n"
                                         "Scale4=3\n"));
        // Name2 is empty and ends the list before 보이지않음, although Count says 4. Scale 6 reaches
        // the last of the seven pattern folders. This list is written as UTF-16, so one page reads
        // two encodings in the same fill.
        WriteTaskListFile(sys + QStringLiteral("/Logic/Pattern/New_Pattern.dat"),
                          QStringLiteral("[System]\nCount=4\nName0=망치형\nScale0=0\nName1=삼각수렴\nScale1=6\n"
                                         "Name2=\nName3=보이지않음\nScale3=2\n"),
                          "utf-16-le");
        WriteTaskListFile(sys + QStringLiteral("/Logic/Region/New_Region.dat"),
                          QStringLiteral("[System]\nCount=2\nName0=RSI강세구간\nName1=VR강세구간\n"));
        // Fill numbers are not folder positions: 0, 1 and 4 belong to the three fill folders, and
        // 2 belongs to none, so 엉뚱 is dropped.
        WriteTaskListFile(sys + QStringLiteral("/Logic/Fill/New_Fill.dat"),
                          QStringLiteral("[System]\nCount=4\nName0=볼린저채움\nScale0=0\nName1=거래량채움\nScale1=1,0\n"
                                         "Name2=구름대\nScale2=4\nName3=엉뚱\nScale3=2\n"));
        WriteTaskListFile(sys + QStringLiteral("/Logic/Optimize/New_Optimize.dat"),
                          QStringLiteral("[System]\nCount=3\nName0=이평전략\nName1=EOM기준값돌파\nName2=MACD전략\n"));
    }
    // Call this before InitTaskPage: the path and the FX value decide what the page lists. The
    // value -1 gives the full lists, while 0 leaves out the volume signal, the VR region and the
    // EOM strategy.
    template <class Page> void Prepare(Page& page, int fx)
    {
        page.m_strSysPath = sys;
        page.m_nFXOrderChart = fx;
        page.m_pChartCtrl = &control;
        page.m_pChartWnd = &chart;
    }
    QTemporaryDir dir;
    QString sys;
    // The 102 comes back at the front of the load notice that the FX page test expects.
    TaskPageControlDouble control{102};
    ZoneChartWindow chart;
};

} // namespace

TEST(TaskAnalysisScales, CommaRulesOfSignalsAndFills)
{
    struct Case {
        QString scale;
        QList<int> folders;
    };
    // Reading stops at the first number outside the folder count, so "0,9,1" gives folder 0 and
    // "-1,0" gives nothing. A repeated number files once: "0,0" gives a single folder 0.
    const Case signal[] = {{QStringLiteral("0"), {0}},          {QStringLiteral("1"), {1}},
                           {QStringLiteral("0,1"), {0, 1}},     {QStringLiteral("0,9,1"), {0}},
                           {QStringLiteral("-1,0"), {}},        {QStringLiteral("2"), {}},
                           {QStringLiteral("0,0"), {0}},        {QString(), {0}}};
    for (const Case& c : signal)
        EXPECT_EQ(AnalysisScaleFolders(c.scale, 2), c.folders) << c.scale.toStdString();
    // With seven folders both numbers are in range, and they come back in written order, not
    // sorted.
    EXPECT_EQ(AnalysisScaleFolders(QStringLiteral("6,2"), 7), (QList<int>{6, 2}));
    // A fill goes into one folder, taken from the first number: "1,0" gives 1. A number without a
    // fill folder, such as 2, gives -1, while text that is no number counts as 0.
    for (const auto& [scale, number] : QList<QPair<QString, int>>{{QStringLiteral("0"), 0},
                                                                  {QStringLiteral("1,0"), 1},
                                                                  {QStringLiteral("4"), 4},
                                                                  {QStringLiteral("2"), -1},
                                                                  {QStringLiteral("x"), 0}})
        EXPECT_EQ(FillScaleFolder(scale), number) << scale.toStdString();
}

TEST_F(TaskAnalysisPages, FoldersFiledByScaleAndFxLeaveOuts)
{
    // Both rounds read the same files through new pages, so a difference between the trees comes
    // from the FX value alone.
    for (const int fx : {-1, 0}) {
        CTaskSubAnalySignal signal;
        Prepare(signal, fx);
        signal.InitTaskPage(true);
        // The leading space belongs to the optional entry. When the entry is left out, the
        // expected text closes up without a double space.
        const QString volume = fx == -1 ? QStringLiteral(" 거래량급증") : QString();
        // An empty name ends the pattern list; entries sorted inside their folders.
        EXPECT_EQ(TreeText(signal.Tree()).toStdString(),
                  QStringLiteral("기술적분석신호: MACD시그널%1 골든크로스 | 전략매매신호: MACD시그널 이평돌파 | "
                                 "상승반전패턴: 망치형 | 상승지속패턴:  | 하락반전패턴:  | 하락지속패턴:  | "
                                 "횡보구간패턴:  | 박스장세패턴:  | 추세패턴: 삼각수렴")
                      .arg(volume)
                      .toStdString())
            << fx;

        CTaskSubAnalyRegion region;
        Prepare(region, fx);
        region.InitTaskPage(true);
        EXPECT_EQ(TreeText(region.Tree()),
                  QStringLiteral("강세/약세구간: RSI강세구간%1 | 가격영역채움: 볼린저채움 | 거래량영역채움: 거래량채움 | "
                                 "분석영역채움: 구름대")
                      .arg(fx == -1 ? QStringLiteral(" VR강세구간") : QString()))
            << fx;

        CTaskSubAnalyOptimize strategies;
        Prepare(strategies, fx);
        strategies.InitTaskPage();
        EXPECT_EQ(ListRows(strategies.List()),
                  fx == -1 ? (QStringList{"EOM기준값돌파", "MACD전략", "이평전략"}) : (QStringList{"MACD전략", "이평전략"}));
        // A filled page is not refilled; a reload reads the files again.
        strategies.InitTaskPage();
        // A second fill that appended its rows would double the count, to 6 or 4.
        EXPECT_EQ(strategies.List()->count(), fx == -1 ? 3 : 2);
    }
}

TEST_F(TaskAnalysisPages, ClicksAddEntriesFillsWithTheirFolderNumber)
{
    CTaskSubAnalyRegion region;
    Prepare(region, -1);
    region.InitTaskPage(true);
    region.resize(300, 400);
    // The rows must be expanded and the page exposed before any click, because visualItemRect
    // gives no usable rectangle for a child of a collapsed folder.
    region.Tree()->expandAll();
    region.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&region));
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the tree widget itself.
    auto click = [&](QTreeWidgetItem* item, const QPoint& offset = {}) {
        const QRect rect = region.Tree()->visualItemRect(item);
        QTest::mouseClick(region.Tree()->viewport(), Qt::LeftButton, {}, rect.center() + offset);
    };
    QTreeWidgetItem* volumeFill = task_page::FindFolder(region.Tree(), QStringLiteral("거래량영역채움"));
    QTreeWidgetItem* analysisFill = task_page::FindFolder(region.Tree(), QStringLiteral("분석영역채움"));
    // This click is on the folder itself. It must add nothing, which is why the expected calls
    // begin with the folder's child.
    click(volumeFill);
    click(volumeFill->child(0));
    click(analysisFill->child(0));
    click(region.Tree()->topLevelItem(0)->child(0));
    // A fill carries its folder's number, so 구름대 sends 4 although its folder is the third fill
    // folder. A region entry has no such number and sends -1, under kind 11 instead of 12.
    EXPECT_EQ(chart.calls, (QStringList{"add 12 1 거래량채움 0", "add 12 4 구름대 0", "add 11 -1 RSI강세구간 0"}));

    // A control with synchronised frames takes the entry instead.
    control.sync = 1;
    click(volumeFill->child(0));
    EXPECT_EQ(control.added, QStringList{"sync 12 1 거래량채움 0"});
    // The count stays at 3: the control took the entry in place of the window, not in addition to
    // it.
    EXPECT_EQ(chart.calls.size(), 3);

    // The strategy page adds every selected row to the focused window, never through the control.
    CTaskSubAnalyOptimize strategies;
    Prepare(strategies, -1);
    strategies.InitTaskPage();
    strategies.resize(200, 200);
    strategies.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strategies));
    QTest::mouseClick(strategies.List()->viewport(), Qt::LeftButton, {},
                      strategies.List()->visualItemRect(strategies.List()->item(1)).center());
    // Row 1 of the sorted list is MACD전략, after EOM기준값돌파. The control still has its sync value of
    // 1 here, so a strategy that went through the control would be missing from the window's
    // calls.
    EXPECT_EQ(chart.calls.last(), QStringLiteral("add 8 -1 MACD전략 0"));
}

TEST_F(TaskAnalysisPages, GMTRowsClickAndDropSwitchTheZone)
{
    // Zone keys count from 1, and each value starts with a name and an offset. The empty second
    // zone ends the list, so 런던 is not shown, and the page adds the exchange row after the zones
    // it read.
    WriteTaskListFile(sys + QStringLiteral("/Logic/GMTTime.ini"),
                      QStringLiteral("[TIME]\nCount=3\n1=뉴욕,-5,EST\n2=\n3=런던,0,\n"));
    CTaskSubGMT page;
    page.m_strSysPath = sys;
    page.m_pChartWnd = &chart;
    page.InitTaskPage();
    EXPECT_EQ(ListRows(page.List()), (QStringList{"뉴욕", "거래소 GMT 시간대"}));
    // The exchange row has no offset from the file. It carries 99 in its place, which reaches the
    // chart as "gmt 1 99" below.
    EXPECT_EQ(page.List()->item(1)->data(Qt::UserRole).toInt(), 99);

    page.setGeometry(20, 20, 200, 200);
    page.show();
    // This window starts at x 400, well to the right of the page, which ends near 220, so the drop
    // point lies over this window alone.
    ZoneChartWindow other;
    other.setGeometry(400, 20, 300, 240);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QWidget* viewport = page.List()->viewport();
    const QPoint first = page.List()->visualItemRect(page.List()->item(0)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, first);
    EXPECT_EQ(chart.calls, QStringList{"gmt 0 -5"});

    // Dragged onto another chart window, the exchange row switches that window only.
    const QPoint last = page.List()->visualItemRect(page.List()->item(1)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, last);
    // The move has to exceed Qt's drag distance, or the press and release would count as a plain
    // click on the row.
    QTest::mouseMove(viewport, last + QPoint(QApplication::startDragDistance() + 6, 0));
    // The release is delivered to the list that took the press, so the target point is converted
    // from the other window to the list's coordinates and lies outside the page.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFromGlobal(other.mapToGlobal(QPoint(100, 100))));
    EXPECT_EQ(other.calls, QStringList{"gmt 1 99"});
    EXPECT_EQ(chart.calls.size(), 1);

    // A drop back on the page switches nothing.
    QTest::mousePress(viewport, Qt::LeftButton, {}, first);
    QTest::mouseMove(viewport, first + QPoint(QApplication::startDragDistance() + 6, 0));
    // The release happens away from the press point but still over the page. If it were taken for
    // a click, the first row would add a second "gmt 0 -5" to the chart.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, first + QPoint(QApplication::startDragDistance() + 6, 0));
    EXPECT_EQ(other.calls.size(), 1);
    EXPECT_EQ(chart.calls.size(), 1);
}

TEST_F(TaskAnalysisPages, FxItemsAreSevenCharactersAndRequestTheCurrentFrame)
{
    // The text is cut every seven characters without looking for separators, and a shorter rest is
    // kept: 15 characters give 7, 7 and 1.
    EXPECT_EQ(SplitFxItemList(QStringLiteral("EUR/USDUSD/JPYX")), (QStringList{"EUR/USD", "USD/JPY", "X"}));
    EXPECT_TRUE(SplitFxItemList(QString()).isEmpty());

    CTaskSubFX page;
    page.m_strFXItemList = QStringLiteral("EUR/USDUSD/JPY");
    page.InitTaskPage();
    ASSERT_EQ(ListRows(page.List()), (QStringList{"EUR/USD", "USD/JPY"}));
    // Without the control nothing is asked for.
    page.RequestFXItem(QStringLiteral("EUR/USD"));
    EXPECT_TRUE(control.host.notices.isEmpty());

    page.m_pChartCtrl = &control;
    page.resize(200, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.List()->viewport(), Qt::LeftButton, {},
                      page.List()->visualItemRect(page.List()->item(1)).center());
    // High word the current frame's id, low word event 4; market 1193.
    EXPECT_EQ(control.host.notices, QStringList{"102 load USD/JPY USD/JPY 1193 -1"});
}

TEST_F(TaskAnalysisPages, MouseOverATreePageHidesTheChartsTrace)
{
    // A chart window with a handle that records what is posted to it.
    class TracedChart : public RecordingWindow, public FakeChartWindow {
    public:
        TracedChart() : FakeChartWindow(nullptr) {}
    } traced;
    CTaskSubAnalySignal signal;
    // Prepare points the page at the fixture's chart, so the traced window has to be set after it.
    Prepare(signal, -1);
    signal.m_pChartWnd = &traced;
    signal.InitTaskPage(true);
    signal.resize(200, 200);
    signal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&signal));
    // Two different positions make sure that at least one of the moves really changes the
    // pointer's place.
    QTest::mouseMove(signal.Tree()->viewport(), QPoint(20, 20));
    QTest::mouseMove(signal.Tree()->viewport(), QPoint(30, 25));
    // The message may arrive only once the event loop runs, so the check retries. How many arrive
    // depends on the mouse events delivered, so one is enough.
    QTRY_VERIFY(traced.Count(WM_CHART_HIDE_TRACE) >= 1);
    EXPECT_EQ(traced.Last(WM_CHART_HIDE_TRACE)->wParam, WPARAM(6));
    EXPECT_EQ(traced.Last(WM_CHART_HIDE_TRACE)->lParam, LPARAM(0));
}
