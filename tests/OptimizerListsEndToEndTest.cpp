// The optimizer's strategy lists and its report, end to end on the sample's strategy chart
// 1403 opened from the menu against the double: on "전략최적화" the user lists two saved
// strategies (a double-click in the tree and ▷), runs them, and opens "보고서" on a result:
// the summary and the trades of that result, the analysis charts of its graph types and
// the saved copy of both grids. On "매매최적화" the user composes a named trading list,
// changes a strategy's value and unticks the other, runs the list into one result and opens
// its report. Opened again, the dialog shows both lists as they were left.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeOutput.h"
#include "ChartDialogs/OptimizeReportDlg.h"
#include "ChartDialogs/OptimizeReportIds.h"
#include "ChartDialogs/OptimizeResultArea.h"
#include "ChartDialogs/OptimizeResultGrid.h"
#include "ChartDialogs/OptimizeRunConfig.h"
#include "ChartDialogs/OptimizeStrategyPages.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/MyCug.h"
#include "ChartWidgets/XTabCtrl.h"

#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace optimize_ids;

void ChooseTab(COptimizeMainDlg* dialog, const QString& caption)
{
    CXTabCtrl* tabs = dialog->TabCtrl();
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
}

QTreeWidgetItem* TreeItem(CDialog* page, const QString& name)
{
    auto* tree = qobject_cast<QTreeWidget*>(page->GetDlgItem(IDC_OPT_TREE));
    const QList<QTreeWidgetItem*> found = tree ? tree->findItems(name, Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
    return found.isEmpty() ? nullptr : found.first();
}

// A click on the strategy in the tree, or a double-click.
bool ClickTreeItem(CDialog* page, const QString& name, bool twice)
{
    QTreeWidgetItem* item = TreeItem(page, name);
    if (!item)
        return false;
    QTreeWidget* tree = item->treeWidget();
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    return true;
}

QListWidget* SelectionList(CDialog* page)
{
    return qobject_cast<QListWidget*>(page->GetDlgItem(IDC_OPT_SEL_LIST));
}

// A click on a row's text in the selection list; on its check box when asked.
void ClickRow(QListWidget* list, int row, bool onCheckBox = false)
{
    const QRect rect = list->visualItemRect(list->item(row));
    const QPoint at = onCheckBox ? QPoint(rect.left() + 10, rect.center().y()) : rect.center() + QPoint(20, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

void Press(CDialog* owner, UINT id)
{
    if (QWidget* button = owner->GetDlgItem(id))
        QTest::mouseClick(button, Qt::LeftButton);
}

bool RunToEnd(COptimizeMainDlg* dialog)
{
    Press(dialog, IDC_OPT_RUN);
    return WaitUntil([&] { return !dialog->IsWorkerAlive() && dialog->GetRunState() != COptimizeMainDlg::RUN_RUNNING; },
                     60000);
}

// The result row of a strategy or list (its label: the name, then the values it ran with).
int RowOf(COptimizeResultArea& results, const QString& name)
{
    for (int row = 0; row < results.RowCount(); ++row)
        if (results.CellText(row, 0).section(u'(', 0, 0) == name)
            return row;
    return -1;
}

// What a report shows, and what it saves.
struct ReportSeen {
    bool opened = false;
    QString header;
    QString trades;       // the summary's "총매매횟수" of the section shown first
    int historyRows = -1;
    QString firstPosition;
    QStringList graphTypes;
    int kindOfType4 = -1;
    bool chartChanged = false;
    QString saved;
    QStringList opened_files;
    QColor background;
    QColor summaryBack;
};

// Presses "보고서" for the result row and notes what the report shows; a csv copy is saved
// into folder.
ReportSeen OpenReport(COptimizeMainDlg* dialog, int row, const QString& folder)
{
    ReportSeen seen;
    COptimizeResultArea& results = dialog->ResultArea();
    MyCug* grid = results.Grid().Grid();
    QRect cell;
    grid->GetCellRect(0, row, &cell);
    QTest::mouseClick(grid->GetDataWindow(), Qt::LeftButton, Qt::NoModifier, cell.center());
    const QString path = folder + QStringLiteral("/report.csv");
    optimize_output::SetSaveFileDialog([path](const QString&, const QString&) { return path; });
    optimize_output::SetFileOpener([&seen](const QString& kind, const QString&) { seen.opened_files << kind; });
    const auto hooks = qScopeGuard([] {
        optimize_output::SetSaveFileDialog({});
        optimize_output::SetFileOpener({});
    });
    QTimer::singleShot(0, [&] {
        auto* report = OpenDialog<COptimizeReportDlg>();
        if (!report)
            return;
        const auto closing = qScopeGuard([report] {
            if (report->isVisible())
                report->EndDialog(IDCANCEL);
        });
        seen.opened = true;
        if (auto* header = qobject_cast<QLabel*>(report->GetDlgItem(optimize_report::IDC_REPORT_HEADER)))
            seen.header = header->text();
        if (MyCug* summary = report->SummaryGrid())
            for (long r = 0; r < summary->GetNumberRows(); ++r)
                if (summary->QuickGetText(0, r) == QStringLiteral("총매매횟수")) {
                    seen.trades = summary->QuickGetText(1, r).trimmed();
                    break;
                }
        if (MyCug* history = report->HistoryGrid()) {
            seen.historyRows = int(history->GetNumberRows());
            seen.firstPosition = history->QuickGetText(0, 0);
        }
        // The user picks "매매수익률" from the graph types with the keyboard.
        QComboBox* types = report->GraphTypeList();
        IPreviewChart* chart = report->Chart();
        if (types && chart && chart->GetWindow()) {
            for (int i = 0; i < types->count(); ++i)
                seen.graphTypes << types->itemText(i);
            const QImage profits = chart->GetWindow()->grab().toImage();
            types->setFocus();
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            seen.kindOfType4 = chart->GetObjPriceType();
            seen.chartChanged = chart->GetWindow()->grab().toImage() != profits;
        }
        // Kept to look at: the report with its return chart. It stands on white (below the
        // trade history's frame).
        const QImage picture = report->grab().toImage();
        picture.save(QDir::tempPath() + QStringLiteral("/optimizer-report.png"));
        seen.background = picture.pixelColor(picture.width() / 2, picture.height() - 6);
        // The summary grid's own grey below its last row.
        if (MyCug* summary = report->SummaryGrid())
            seen.summaryBack = picture.pixelColor(summary->mapTo(report, QPoint(summary->width() / 2, summary->height() - 5)));
        QTest::mouseClick(report->GetDlgItem(optimize_report::IDC_REPORT_SAVE), Qt::LeftButton);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            seen.saved = FromAnsi(file.readAll(), CP_KOREAN);
        QTest::mouseClick(report->GetDlgItem(optimize_report::IDC_REPORT_CLOSE), Qt::LeftButton);
    });
    Press(dialog, IDC_OPT_REPORT);
    return seen;
}

// The report of a result that made trades: its figures agree with its trade rows, and the
// graph types and the saved copy are there.
void ExpectReportOf(const ReportSeen& seen, const QString& name)
{
    ASSERT_TRUE(seen.opened) << "보고서 opened no report for " << name.toStdString();
    EXPECT_TRUE(seen.header.startsWith(QStringLiteral("※ ")) && seen.header.contains(QStringLiteral(" - ") + name + u'('))
        << seen.header.toStdString();
    EXPECT_GT(seen.historyRows, 0) << name.toStdString() << " made no trades in the report";
    EXPECT_EQ(seen.trades, QString::number(seen.historyRows)) << name.toStdString();
    EXPECT_TRUE(seen.firstPosition.startsWith(QStringLiteral("매수")) || seen.firstPosition.startsWith(QStringLiteral("매도")))
        << seen.firstPosition.toStdString();
    EXPECT_EQ(seen.graphTypes, (QStringList{"수익률 분석 차트", "RunUp-DrawDown 분석", "진입청산효율 분석", "전체효율분석",
                                            "매매수익률", "매매수익가격", "총수수료"}));
    EXPECT_EQ(seen.kindOfType4, 22);
    EXPECT_TRUE(seen.chartChanged) << "the chart did not change with the graph type";
    EXPECT_TRUE(seen.saved.startsWith(QStringLiteral("◁ 결과요약 ▷\r\n"))) << seen.saved.left(200).toStdString();
    EXPECT_TRUE(seen.saved.contains(QStringLiteral("\r\n◁ 매매이력 ▷\r\n포지션,진입일시,")));
    // The caption row and one line per trade after the history heading.
    EXPECT_EQ(seen.saved.section(QStringLiteral("◁ 매매이력 ▷\r\n"), 1).count(QStringLiteral("\r\n")), seen.historyRows + 1);
    EXPECT_EQ(seen.opened_files, QStringList{QStringLiteral("csv")});
    EXPECT_EQ(seen.background, QColor(Qt::white));
    EXPECT_EQ(seen.summaryBack, QColor(216, 216, 216));
}

int VariableIndex(const tagOptimizeLogic& logic, const QString& name)
{
    for (int i = 0; i < logic.nParamCount; ++i)
        if (logic.FuncParam[i].strName == name)
            return i;
    return -1;
}

TEST(ChartDialogsOptimizer, StrategyAndTradingListsRunAndOpenTheirReports)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1403"), QStringLiteral("Strategy Chart"));
    if (HasFatalFailure())
        return;
    QTemporaryDir saved;
    const QString second = QStringLiteral("MACD시그널교차");
    const QPoint inside(s.widget->width() / 3, s.widget->height() / 3);
    QStringList entries;
    QString configFile;

    struct Seen {
        bool opened = false;
        QStringList strategyRows;
        bool keysKeptOpen = true;
        QStringList strategyResults;
        ReportSeen strategyReport;
        QString listName;
        QStringList tradingRows;
        bool firstUntickedByText = false;
        double keptShort = 0;
        int secondUse = -1;
        int firstUse = -1;
        int storedCheck = -1;
        QStringList tradingResults;
        ReportSeen tradingReport;
    } seen;
    RightClickAndChoose(s.widget, inside, QStringLiteral("최적화전략"), entries, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        seen.opened = true;
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        configFile = optimize_config::RunConfigFile(dialog->GetPathChtUser(), dialog->GetChtTRNumber());

        // "전략최적화": GoldenCross by a double-click, the second strategy by ▷.
        ChooseTab(dialog, QStringLiteral("전략최적화"));
        COptimizeSubStrategy* strategies = dialog->StrategyPage();
        QListWidget* rows = SelectionList(strategies);
        ClickTreeItem(strategies, QStringLiteral("GoldenCross"), true);
        if (ClickTreeItem(strategies, second, false))
            Press(strategies, IDC_OPT_ADD);
        for (int row = 0; rows && row < rows->count(); ++row)
            seen.strategyRows << rows->item(row)->text();
        // Escape and Enter in the list close neither the page nor the dialog.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            QTest::keyClick(rows, key);
            seen.keysKeptOpen = seen.keysKeptOpen && strategies->isVisible() && dialog->isVisible();
        }
        if (!RunToEnd(dialog))
            return;
        COptimizeResultArea& results = dialog->ResultArea();
        for (int row = 0; row < results.RowCount(); ++row)
            seen.strategyResults << results.CellText(row, 0).section(u'(', 0, 0);
        const int golden = RowOf(results, QStringLiteral("GoldenCross"));
        if (golden >= 0)
            seen.strategyReport = OpenReport(dialog, golden, saved.path());

        // "매매최적화": a new list "Pair" of both strategies.
        ChooseTab(dialog, QStringLiteral("매매최적화"));
        COptimizeSubTrading* trading = dialog->TradingPage();
        Press(trading, IDC_OPT_LIST_ADD);
        if (auto* name = qobject_cast<QLineEdit*>(trading->GetDlgItem(IDC_OPT_LIST_NEW_NAME)))
            QTest::keyClicks(name, QStringLiteral("Pair"));
        ClickTreeItem(trading, QStringLiteral("GoldenCross"), true);
        if (ClickTreeItem(trading, second, false))
            Press(trading, IDC_OPT_ADD);
        Press(trading, IDC_OPT_LIST_SAVE);
        seen.listName = trading->GetTradingName();
        QListWidget* listed = SelectionList(trading);
        for (int row = 0; listed && row < listed->count(); ++row)
            seen.tradingRows << listed->item(row)->text();
        if (!listed || listed->count() != 2)
            return;
        // A click on a row's text shows it and unticks it, as one on its check box does:
        // GoldenCross's short average becomes 3, the second strategy is left unticked (OR) and
        // GoldenCross ticked again by its box.
        ClickRow(listed, 0);
        seen.firstUntickedByText = listed->item(0)->checkState() == Qt::Unchecked;
        auto* values = dynamic_cast<CListCtrlEx*>(trading->GetDlgItem(IDC_OPT_VAR_LIST));
        for (int row = 0; values && row < values->GetItemCount(); ++row)
            if (values->GetItemText(row, 0) == QStringLiteral("Short"))
                values->SetItemText(row, 1, QStringLiteral("3"));
        ClickRow(listed, 1);
        ClickRow(listed, 0, true);
        const tagOptimizeLogic first = trading->GetLogicTradingDB(0);
        const int shortIndex = VariableIndex(first, QStringLiteral("Short"));
        seen.keptShort = shortIndex >= 0 ? first.FuncParam[shortIndex].dValue : -1;
        // Kept to look at: the trading page with its list.
        dialog->grab().save(QDir::tempPath() + QStringLiteral("/optimizer-trading.png"));
        seen.firstUse = first.nUseAndOr;
        seen.secondUse = trading->GetLogicTradingDB(1).nUseAndOr;
        seen.storedCheck = GetPrivateProfileInt(QStringLiteral("OPT_TRADING"), QStringLiteral("ItemCheck1_2"), -1, configFile);
        if (!RunToEnd(dialog))
            return;
        for (int row = 0; row < results.RowCount(); ++row)
            seen.tradingResults << results.CellText(row, 0).section(u'(', 0, 0);
        const int pair = RowOf(results, QStringLiteral("Pair"));
        if (pair >= 0)
            seen.tradingReport = OpenReport(dialog, pair, saved.path());
        Press(dialog, IDC_OPT_CLOSE);
    });
    ASSERT_TRUE(seen.opened) << "최적화전략 opened no optimizer";
    EXPECT_EQ(seen.strategyRows, (QStringList{QStringLiteral("GoldenCross"), second}));
    EXPECT_TRUE(seen.keysKeptOpen) << "Escape or Enter closed the strategy page or the dialog";
    ASSERT_EQ(seen.strategyResults, (QStringList{QStringLiteral("GoldenCross"), second}));
    ExpectReportOf(seen.strategyReport, QStringLiteral("GoldenCross"));

    EXPECT_EQ(seen.listName, QStringLiteral("Pair"));
    EXPECT_EQ(seen.tradingRows, (QStringList{QStringLiteral("GoldenCross"), second}));
    EXPECT_TRUE(seen.firstUntickedByText) << "a click on a row's text left its tick";
    EXPECT_EQ(seen.keptShort, 3) << "the trading page lost the edited value";
    EXPECT_EQ(seen.firstUse, 1);
    EXPECT_EQ(seen.secondUse, 0);
    EXPECT_EQ(seen.storedCheck, 0);
    ASSERT_EQ(seen.tradingResults, QStringList{QStringLiteral("Pair")});
    ExpectReportOf(seen.tradingReport, QStringLiteral("Pair"));

    // Opened again: both lists as they were left.
    struct Again {
        bool opened = false;
        QStringList strategyRows;
        QStringList listNames;
        QStringList tradingRows;
        QList<bool> tradingChecks;
    } again;
    RightClickAndChoose(s.widget, inside, QStringLiteral("최적화전략"), entries, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        again.opened = true;
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        ChooseTab(dialog, QStringLiteral("전략최적화"));
        if (QListWidget* rows = SelectionList(dialog->StrategyPage()))
            for (int row = 0; row < rows->count(); ++row)
                again.strategyRows << rows->item(row)->text();
        ChooseTab(dialog, QStringLiteral("매매최적화"));
        COptimizeSubTrading* trading = dialog->TradingPage();
        if (auto* names = qobject_cast<QComboBox*>(trading->GetDlgItem(IDC_OPT_LIST_NAMES)))
            for (int i = 0; i < names->count(); ++i)
                again.listNames << names->itemText(i);
        if (QListWidget* rows = SelectionList(trading))
            for (int row = 0; row < rows->count(); ++row) {
                again.tradingRows << rows->item(row)->text();
                again.tradingChecks << (rows->item(row)->checkState() == Qt::Checked);
            }
        Press(dialog, IDC_OPT_CLOSE);
    });
    ASSERT_TRUE(again.opened);
    EXPECT_EQ(again.strategyRows, (QStringList{QStringLiteral("GoldenCross"), second}));
    EXPECT_EQ(again.listNames, QStringList{QStringLiteral("Pair")});
    EXPECT_EQ(again.tradingRows, (QStringList{QStringLiteral("GoldenCross"), second}));
    EXPECT_EQ(again.tradingChecks, (QList<bool>{true, false}));
}

} // namespace
