// The strategy optimizer end to end: on the sample's chart screen 0501, opened from the menu
// against the double, the chart window gets the optimizer's menu command and opens the
// dialog over its bars; a variable run of 400 combinations goes to the worker with the real
// back test while the terminal keeps answering its timers, is held and stopped, and then
// runs again to its end. Its tabs switch its pages.
#include "ChartScreenSupport.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeStrategyPages.h"
#include "ChartWidgets/XTabCtrl.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// A strategy with two stepped whole numbers of 20 values each.
tagOptimizeLogic GridStrategy()
{
    tagOptimizeLogic logic;
    logic.strLogicName = QStringLiteral("GRID");
    logic.Formula[0].strFormula = QStringLiteral("barindex()==5");
    logic.Formula[1].strFormula = QStringLiteral("barindex()==10");
    logic.nParamCount = 2;
    for (int i = 0; i < 2; ++i) {
        tagFuctionParam& param = logic.FuncParam[i];
        param.strName = i == 0 ? QStringLiteral("fast") : QStringLiteral("slow");
        param.nType = 4;
        param.dValue = 1;
        param.dStart = 1;
        param.dEnd = 20;
        param.dIncrement = 1;
    }
    return logic;
}

TEST(Optimizer, VariableRunStaysResponsive)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;

    struct Seen {
        bool opened = false;
        QString title;
        int rowsWhenStopped = -1;
        int ticksDuringRun = 0;
        QString elapsedDuringRun;
        bool aliveWhilePaused = false;
        int rows = -1;
        int distinctLabels = 0;
        QString lastLabel;
        bool endedIdle = false;
        QStringList tabs;
        bool secondPageShown = false, firstPageHidden = false, firstPageBack = false;
    } seen;
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = dynamic_cast<COptimizeMainDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.opened = true;
        seen.title = dialog->windowTitle();
        COptimizeSubVariable* page = dialog->VariablePage();
        page->m_OptimizeLogic = GridStrategy();
        page->m_strSelectedName = QStringLiteral("GRID");
        page->LoadLogicPropertyDlg(QStringLiteral("GRID"), 0);

        // The tabs carry the pages: a click on the second shows its page in place of the first.
        if (CXTabCtrl* tabs = dialog->TabCtrl(); tabs && tabs->count() >= 2) {
            for (int i = 0; i < tabs->count(); ++i)
                seen.tabs << tabs->tabText(i);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            seen.secondPageShown = tabs->GetPage(1) && tabs->GetPage(1)->isVisible();
            seen.firstPageHidden = !page->isVisible();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            seen.firstPageBack = page->isVisible() && !tabs->GetPage(1)->isVisible();
        }

        // A timer of the terminal's thread keeps ticking while the worker runs.
        QTimer probe;
        int ticks = 0;
        QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
        probe.start(20);

        // Run, and hold the worker at once: it finishes the combination it is in.
        QTest::mouseClick(dialog->GetDlgItem(optimize_ids::IDC_OPT_RUN), Qt::LeftButton);
        QTest::mouseClick(dialog->GetDlgItem(optimize_ids::IDC_OPT_PAUSE), Qt::LeftButton);
        const bool ticked = WaitUntil([&] { return dialog->ElapsedText() == QStringLiteral("00:00:01"); }, 4000);
        seen.elapsedDuringRun = dialog->ElapsedText();
        seen.ticksDuringRun = ticked ? ticks : 0;
        seen.aliveWhilePaused = dialog->IsWorkerAlive();

        QTest::mouseClick(dialog->GetDlgItem(optimize_ids::IDC_OPT_STOP), Qt::LeftButton);
        WaitUntil([&] { return !dialog->IsWorkerAlive(); }, 10000);
        seen.rowsWhenStopped = dialog->ResultArea().RowCount();

        QTest::mouseClick(dialog->GetDlgItem(optimize_ids::IDC_OPT_RUN), Qt::LeftButton);
        WaitUntil([&] { return !dialog->IsWorkerAlive(); }, 60000);
        seen.rows = dialog->ResultArea().RowCount();
        QSet<QString> labels;
        for (int row = 0; row < seen.rows; ++row)
            labels.insert(dialog->ResultArea().CellText(row, 0));
        seen.distinctLabels = int(labels.size());
        seen.lastLabel = dialog->ResultArea().CellText(seen.rows - 1, 0);
        seen.endedIdle = dialog->GetRunState() == COptimizeMainDlg::RUN_IDLE;
        QTest::mouseClick(dialog->GetDlgItem(optimize_ids::IDC_OPT_CLOSE), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    SendMessage(s.chartWnd, WM_COMMAND, 32911, 0);

    ASSERT_TRUE(seen.opened) << "command 32911 opened no optimizer";
    EXPECT_TRUE(seen.title.startsWith(QStringLiteral("최적화 전략 종목:"))) << seen.title.toStdString();
    EXPECT_EQ(seen.elapsedDuringRun, QStringLiteral("00:00:01"));
    EXPECT_GT(seen.ticksDuringRun, 10) << "the terminal's timers stood still during the run";
    EXPECT_TRUE(seen.aliveWhilePaused);
    EXPECT_GE(seen.rowsWhenStopped, 1);
    EXPECT_LT(seen.rowsWhenStopped, 400);
    EXPECT_EQ(seen.rows, 400);
    EXPECT_EQ(seen.distinctLabels, 400);
    EXPECT_EQ(seen.lastLabel, QStringLiteral("(20,20)"));
    EXPECT_TRUE(seen.endedIdle);
    ASSERT_GE(seen.tabs.size(), 2) << "the optimizer shows no tabs of pages";
    EXPECT_EQ(seen.tabs.first(), QStringLiteral("변수최적화"));
    EXPECT_TRUE(seen.secondPageShown);
    EXPECT_TRUE(seen.firstPageHidden);
    EXPECT_TRUE(seen.firstPageBack);
}

} // namespace
