// The strategy optimizer on the sample's strategy chart, end to end: screen 1403, opened from
// the menu against the double, shows the golden cross of its saved workspace. The user
// selects the strategy by a click on its title, changes its short average in
// "조건설정" and sees the marks follow; then runs "최적화전략" over a small grid of both
// averages, clicks the best row, presses "신호" and sees that row's signals on the chart,
// saves the list with "저장", and "지우기" takes the signals off again.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeOutput.h"
#include "ChartDialogs/OptimizeResultGrid.h"
#include "ChartDialogs/OptimizeStrategyPages.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/MyCug.h"

#include "pane/DrawBlock.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cfloat>

namespace {

using namespace optimize_ids;

// The strategy object on the price pane, null when there is none.
CObjectIndex* StrategyObject(CBasicBlock& pane)
{
    CDrawBlock* price = pane.GetDrawBlock(0);
    if (!price)
        return nullptr;
    for (CObjectIndex* object : price->m_arrObject)
        if (object->GetObjectKindType() == 8)
            return object;
    return nullptr;
}

double Variable(const CObjectIndex& object, const char* name)
{
    for (int i = 0; i < object.GetLogicVarCount(); ++i)
        if (object.GetLogicFuncParam(i).strName == QLatin1String(name))
            return object.GetLogicFuncParam(i).dValue;
    return DBL_MAX;
}

// The bars where the strategy marks a buy entry (its first line).
QList<int> BuyEntries(const CObjectIndex& object, int bars)
{
    QList<int> marks;
    for (int i = 0; i < bars; ++i) {
        const double value = object.GetObjLogicData(0, i);
        if (value != DBL_MAX && value != 0)
            marks << i;
    }
    return marks;
}

// Whether the simple average of `fast` closes crosses above that of `slow` closes at bar i.
bool AverageCrossesUp(const CPacketMemory& bars, int fast, int slow, int i)
{
    if (i < slow)
        return false;
    const auto average = [&](int n, int at) {
        double sum = 0;
        for (int k = at - n + 1; k <= at; ++k)
            sum += bars.GetValue(PDT_CLOSE, k);
        return sum / n;
    };
    return average(fast, i) > average(slow, i) && average(fast, i - 1) <= average(slow, i - 1);
}

// Every buy entry is a golden cross of the two averages, and there is at least one.
void ExpectGoldenCrosses(CBasicBlock& pane, const CObjectIndex& object, int fast, int slow)
{
    const QList<int> marks = BuyEntries(object, pane.GetPacketTotSize());
    EXPECT_FALSE(marks.isEmpty()) << "no buy entry marked";
    for (int bar : marks)
        EXPECT_TRUE(AverageCrossesUp(*pane.GetPacket(ENPacketMemoryType(0)), fast, slow, bar))
            << "a buy entry at bar " << bar << " where the " << fast << "-bar average does not cross the " << slow;
}

// A click on the object's title in the pane's legend selects it.
bool SelectByTitle(ChartScreen& s, const CObjectIndex& object, int kind)
{
    const CRect title = object.GetObjTitleRect();
    if (title.IsRectEmpty())
        return false;
    const QPoint point((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, point);
    return s.pane->GetObjectSelectedKind() == kind;
}

// The number a result cell shows ("1,234,000" or "-500").
double CellNumber(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    return digits.toDouble();
}

// The price pane's part of the window's picture.
QImage PricePicture(ChartScreen& s)
{
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    const CRect& r = price->m_rcBlock;
    return s.widget->grab(QRect(r.left, r.top, r.Width(), r.Height())).toImage();
}

TEST(ChartDialogsOptimizer, RunsOnTheStrategyChartAndShowsTheBestRowsSignals)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1403"), QStringLiteral("Strategy Chart"));
    if (HasFatalFailure())
        return;
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    CObjectIndex* strategy = StrategyObject(*s.pane);
    ASSERT_TRUE(strategy) << "the strategy chart shows no strategy";
    EXPECT_EQ(strategy->GetObjLogicName(), QStringLiteral("GoldenCross"));
    EXPECT_EQ(Variable(*strategy, "Short"), 5);
    EXPECT_EQ(Variable(*strategy, "Long"), 20);
    ExpectGoldenCrosses(*s.pane, *strategy, 5, 20);

    // The strategy selected by its title: its menu has the conditions and the formula.
    ASSERT_TRUE(SelectByTitle(s, *strategy, 8)) << "a click on its title did not select the strategy";
    const QPoint inside(s.widget->width() / 3, s.widget->height() / 3);
    QStringList entries;
    // "조건설정": the strategy's own variables; the short average becomes 3.
    bool conditions = false;
    RightClickAndChoose(s.widget, inside, QStringLiteral("조건설정"), entries, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        conditions = true;
        CListCtrlEx* list = dialog->VariablePage()->VariableList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 0) == QStringLiteral("Short"))
                list->SetItemText(row, 1, QStringLiteral("3"));
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_CLOSE), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    EXPECT_EQ(entries, QStringList({"삭제", "속성설정", "조건설정", "수식/도움말"}));
    ASSERT_TRUE(conditions) << "조건설정 opened no strategy conditions";
    strategy = StrategyObject(*s.pane);
    ASSERT_TRUE(strategy);
    EXPECT_EQ(Variable(*strategy, "Short"), 3);
    ExpectGoldenCrosses(*s.pane, *strategy, 3, 20);

    // "최적화전략" from the chart's own menu (a press on the candles chooses no object).
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const QImage before = PricePicture(s);

    struct Seen {
        bool opened = false;
        QString formula;
        int rows = 0;
        int best = -1;
        double bestShort = 0, bestLong = 0;
        bool shownOnChart = false;
        double shownShort = 0, shownLong = 0;
        QImage withSignals;
        bool clearedOffChart = false;
        QImage cleared;
        QString proposed;
        QString openedFile;
        QStringList savedLines;
        QString firstLabel;
    } seen;
    // "저장" answered with a file of comma-separated values; the program that would open it
    // is noted instead.
    QTemporaryDir saveDir;
    const QString savedList = saveDir.filePath(QStringLiteral("results.csv"));
    optimize_output::SetSaveFileDialog([&](const QString& proposed, const QString&) {
        seen.proposed = proposed;
        return savedList;
    });
    optimize_output::SetFileOpener([&](const QString& kind, const QString& path) { seen.openedFile = kind + u'|' + path; });
    const auto desktop = qScopeGuard([] {
        optimize_output::SetSaveFileDialog({});
        optimize_output::SetFileOpener({});
    });
    RightClickAndChoose(s.widget, inside, QStringLiteral("최적화전략"), entries, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        seen.opened = true;
        // Whatever happens here, the dialog closes and the right click returns.
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        COptimizeSubVariable* page = dialog->VariablePage();
        auto* tree = page->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> found =
            tree ? tree->findItems(QStringLiteral("GoldenCross"), Qt::MatchRecursive) : QList<QTreeWidgetItem*>();
        if (found.isEmpty())
            return;
        tree->setCurrentItem(found.first());
        seen.formula = page->FormulaView() ? page->FormulaView()->GetEditText() : QString();
        // Short 3 to 5, Long 10 to 20 by 5: nine combinations.
        CListCtrlEx* list = page->VariableList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            const bool isShort = list->GetItemText(row, 0) == QStringLiteral("Short");
            list->SetItemText(row, 2, isShort ? QStringLiteral("3") : QStringLiteral("10"));
            list->SetItemText(row, 3, isShort ? QStringLiteral("5") : QStringLiteral("20"));
            list->SetItemText(row, 4, isShort ? QStringLiteral("1") : QStringLiteral("5"));
        }
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_RUN), Qt::LeftButton);
        WaitUntil([&] { return !dialog->IsWorkerAlive() && dialog->GetRunState() != COptimizeMainDlg::RUN_RUNNING; }, 60000);
        COptimizeResultArea& results = dialog->ResultArea();
        seen.rows = results.RowCount();
        for (int row = 0; row < seen.rows; ++row)
            if (seen.best < 0 || CellNumber(results.CellText(row, 1)) > CellNumber(results.CellText(seen.best, 1)))
                seen.best = row;
        if (seen.best < 0)
            return;
        seen.bestShort = results.GetValueSet(seen.best).dValue[0];
        seen.bestLong = results.GetValueSet(seen.best).dValue[1];
        // The user clicks the best row, then "신호".
        MyCug* grid = results.Grid().Grid();
        QRect cell;
        grid->GetCellRect(0, seen.best, &cell);
        QTest::mouseClick(grid->GetDataWindow(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_SYMBOL), Qt::LeftButton);
        if (CObjectIndex* shown = StrategyObject(*s.pane)) {
            seen.shownOnChart = true;
            seen.shownShort = Variable(*shown, "Short");
            seen.shownLong = Variable(*shown, "Long");
            ExpectGoldenCrosses(*s.pane, *shown, int(seen.shownShort), int(seen.shownLong));
        }
        seen.withSignals = PricePicture(s);
        // Kept to look at: the results grid and the chart with the row's signals.
        dialog->grab().save(QDir::tempPath() + QStringLiteral("/optimizer-results.png"));
        s.widget->grab().save(QDir::tempPath() + QStringLiteral("/strategy-chart-signals.png"));
        // "저장": the list as the grid shows it.
        seen.firstLabel = results.CellText(0, 0);
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_SAVE), Qt::LeftButton);
        if (QFile file(savedList); file.open(QIODevice::ReadOnly))
            seen.savedLines = FromAnsi(file.readAll()).split(u'\n'); // the user's code page
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_CLEAR), Qt::LeftButton);
        seen.clearedOffChart = StrategyObject(*s.pane) == nullptr && results.RowCount() == 0;
        seen.cleared = PricePicture(s);
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_CLOSE), Qt::LeftButton);
    });
    ASSERT_TRUE(entries.contains(QStringLiteral("최적화전략"))) << entries.join(u' ').toStdString();
    ASSERT_TRUE(seen.opened) << "최적화전략 opened no optimizer";
    EXPECT_TRUE(seen.formula.contains(QStringLiteral("Short")) && seen.formula.contains(QStringLiteral("Long")))
        << "the formula view shows " << seen.formula.toStdString();
    ASSERT_EQ(seen.rows, 9);
    ASSERT_GE(seen.best, 0);
    ASSERT_TRUE(seen.shownOnChart) << "신호 showed nothing on the chart";
    EXPECT_EQ(seen.shownShort, seen.bestShort);
    EXPECT_EQ(seen.shownLong, seen.bestLong);
    EXPECT_NE(seen.withSignals, before) << "the chart's picture did not change with the row's signals";
    EXPECT_TRUE(seen.proposed.endsWith(QStringLiteral("OptResultList"))) << seen.proposed.toStdString();
    EXPECT_EQ(seen.openedFile, QStringLiteral("csv|") + savedList);
    ASSERT_EQ(seen.savedLines.size(), 10) << seen.savedLines.join(u'\n').toStdString();
    EXPECT_TRUE(seen.savedLines.at(0).startsWith(QStringLiteral("전략명(변수),총손익,"))) << seen.savedLines.at(0).toStdString();
    EXPECT_TRUE(seen.savedLines.at(1).startsWith(QString(seen.firstLabel).replace(u',', u'/') + u','))
        << seen.savedLines.at(1).toStdString();
    for (const QString& line : seen.savedLines)
        EXPECT_EQ(line.count(u','), 10) << line.toStdString();
    EXPECT_TRUE(seen.clearedOffChart) << "지우기 left the strategy's marks or the rows";
    EXPECT_NE(seen.cleared, seen.withSignals) << "the marks are still drawn after 지우기";
}

} // namespace
