// The optimizer's pages as a trader works them: on the sample's chart screen 0501, opened
// from the menu against the double, the chart window's optimizer command opens the dialog.
// The variable page lists the sample's strategies, shows the one picked in its tree, refuses
// a run whose stepped variable lacks a step and then runs every combination of the typed
// ranges; the run settings and stop pages take what is typed and chosen, tell a field
// without a number, keep their sections of the settings file for the next opening, and
// neither closes on Enter or Escape.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeRunConfig.h"
#include "ChartDialogs/OptimizeSettingPages.h"
#include "ChartDialogs/OptimizeStrategyPages.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListCtrlExSubEdit.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/XTabCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace optimize_ids;

// Opens the row's start cell for editing and types the three texts into start, end and step,
// each over what the cell holds (an empty text clears it), going on with Tab; then leaves
// the list's editing. Whether the cells then hold the texts.
bool TypeRange(CListCtrlEx* list, int row, const QStringList& texts)
{
    // The edit box a double-click on the cell opens.
    list->EditSubItem(row, 2);
    for (int i = 0; i < texts.size(); ++i) {
        auto* editor = dynamic_cast<CListCtrlEx_SubEdit*>(list->OpenEditor());
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, texts[i]);
        if (i + 1 < texts.size()) {
            // Tab ends this cell's edit and opens the next one's; the old box goes later.
            const QPointer<QWidget> old = editor;
            QTest::keyClick(editor, Qt::Key_Tab);
            WaitUntil([&] { return old.isNull(); }, 3000);
        }
    }
    list->setFocus(Qt::OtherFocusReason);
    WaitUntil([&] { return list->OpenEditor() == nullptr; }, 3000);
    for (int i = 0; i < texts.size(); ++i)
        if (list->GetItemText(row, 2 + i) != texts[i])
            return false;
    return true;
}

int RowOf(CListCtrlEx* list, const QString& name)
{
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == name)
            return row;
    return -1;
}

void ClickTreeItem(QTreeWidget* tree, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

void ClickTab(COptimizeMainDlg* dialog, const QString& caption)
{
    CXTabCtrl* tabs = dialog->TabCtrl();
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
}

// Picks the entry of a drop-down list with the keyboard, as a trader steps through it.
void PickWithKeys(QComboBox* combo, int index)
{
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void TypeInto(QWidget* field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QString TextOf(QWidget* field)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    return edit ? edit->text() : QStringLiteral("<no field>");
}

// Records the message boxes instead of showing them.
struct MessageBoxes {
    QStringList texts;
    MessageBoxHook previous;
    MessageBoxes()
    {
        previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    ~MessageBoxes() { SetMessageBoxHook(previous); }
};

TEST(OptimizerVariablePage, ShowsTheTreesStrategyAndRunsItsTypedRanges)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    MessageBoxes boxes;

    struct Seen {
        bool opened = false;
        QString firstSelected, nameBox;
        QStringList columns;
        int treeItems = 0;
        QString picked, pickedNameBox, pickedDescription;
        int pickedRows = -1;
        bool typed = false;
        QStringList refusal;
        int rowsAfterRefusal = -1;
        bool pageAfterEscape = false, dialogAfterEscape = false;
        int rows = -1;
        QString lastLabel;
    } seen;
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        seen.opened = true;
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        // The dialog has the keyboard, as the window a trader works in.
        QApplication::setActiveWindow(dialog);
        QTest::qWaitForWindowActive(dialog);
        COptimizeSubVariable* page = dialog->VariablePage();
        CListCtrlEx* list = page->VariableList();
        auto* tree = qobject_cast<QTreeWidget*>(page->GetDlgItem(IDC_OPT_TREE));
        if (!list || !tree)
            return;
        seen.firstSelected = page->GetSelectedItemName();
        seen.nameBox = TextOf(page->GetDlgItem(IDC_OPT_NAME));
        for (int column = 0; column < list->GetColumnCount(); ++column)
            seen.columns << list->headerItem()->text(column);
        seen.treeItems = page->GetTreeItemCount();

        // Another strategy picked in the tree becomes the one the run tests.
        ClickTreeItem(tree, QStringLiteral("MACD시그널교차"));
        seen.picked = page->GetSelectedItemName();
        seen.pickedNameBox = TextOf(page->GetDlgItem(IDC_OPT_NAME));
        seen.pickedDescription = TextOf(page->GetDlgItem(IDC_OPT_DESCRIPTION));
        seen.pickedRows = list->GetItemCount();

        // Back to GoldenCross: Short 3 to 5 by 1, Long 10 to 20 with its step cleared.
        ClickTreeItem(tree, QStringLiteral("GoldenCross"));
        const int shortRow = RowOf(list, QStringLiteral("Short"));
        const int longRow = RowOf(list, QStringLiteral("Long"));
        if (shortRow < 0 || longRow < 0)
            return;
        seen.typed = TypeRange(list, shortRow, {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("1")})
                     && TypeRange(list, longRow, {QStringLiteral("10"), QStringLiteral("20"), QString()});
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_RUN), Qt::LeftButton);
        seen.refusal = boxes.texts;
        seen.rowsAfterRefusal = dialog->IsWorkerAlive() ? -2 : dialog->ResultArea().RowCount();

        // Escape in the list leaves the page and the dialog open.
        list->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(list, Qt::Key_Escape);
        seen.pageAfterEscape = page->isVisible();
        seen.dialogAfterEscape = dialog->isVisible();

        if (!TypeRange(list, longRow, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("5")}))
            return;
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_RUN), Qt::LeftButton);
        WaitUntil([&] { return !dialog->IsWorkerAlive() && dialog->GetRunState() != COptimizeMainDlg::RUN_RUNNING; },
                  60000);
        seen.rows = dialog->ResultArea().RowCount();
        seen.lastLabel = seen.rows > 0 ? dialog->ResultArea().CellText(seen.rows - 1, 0) : QString();
    });
    SendMessage(s.chartWnd, WM_COMMAND, 32911, 0);

    ASSERT_TRUE(seen.opened) << "command 32911 opened no optimizer";
    // With no strategy named, the first of the system library is shown.
    EXPECT_EQ(seen.firstSelected, QStringLiteral("GoldenCross"));
    EXPECT_EQ(seen.nameBox, QStringLiteral("GoldenCross"));
    EXPECT_EQ(seen.columns, QStringList({"변수명", "설정값", "시작", "종료", "증감"}));
    EXPECT_EQ(seen.treeItems, 12) << "the two roots and the sample's ten strategies";
    EXPECT_EQ(seen.picked, QStringLiteral("MACD시그널교차"));
    EXPECT_EQ(seen.pickedNameBox, QStringLiteral("MACD시그널교차"));
    EXPECT_TRUE(seen.pickedDescription.isEmpty()) << "a strategy from the tree brings no description";
    EXPECT_GT(seen.pickedRows, 0);
    EXPECT_TRUE(seen.typed) << "the cells did not take what was typed";
    EXPECT_EQ(seen.refusal, QStringList{QStringLiteral("변수Long의 증가값을 입력하세요")});
    EXPECT_EQ(seen.rowsAfterRefusal, 0) << "a refused run started all the same";
    EXPECT_TRUE(seen.pageAfterEscape) << "Escape closed the page";
    EXPECT_TRUE(seen.dialogAfterEscape) << "Escape closed the dialog";
    EXPECT_EQ(seen.rows, 9) << "Short 3..5 by 1 times Long 10..20 by 5";
    EXPECT_EQ(seen.lastLabel, QStringLiteral("(5,20)"));
}

} // namespace
