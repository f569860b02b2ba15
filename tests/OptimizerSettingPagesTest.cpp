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
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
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

namespace optimizer_pages_test {

using namespace optimize_ids;

// Opens the row's start cell for editing and types the three texts into start, end and step,
// each over what the cell holds (an empty text clears it), going on with Tab; then leaves
// the list's editing. Whether the cells then hold the texts.
bool TypeRange(CListCtrlEx* list, int row, const QStringList& texts)
{
    // The edit box a double-click on the cell opens.
    list->EditSubItem(row, 2);
    // Pass i edits column 2 + i, because editing opened on column 2 and each Tab moves one column
    // on. The editor is fetched afresh every time, since each cell gets a box of its own.
    for (int i = 0; i < texts.size(); ++i) {
        auto* editor = dynamic_cast<CListCtrlEx_SubEdit*>(list->OpenEditor());
        if (!editor)
            return false;
        // The Backspace does the clearing. An empty text sends no keys at all, so without it the
        // cell would keep its old content.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, texts[i]);
        // There is no Tab after the last text; the focus change below ends that edit instead.
        if (i + 1 < texts.size()) {
            // Tab ends this cell's edit and opens the next one's; the old box goes later.
            const QPointer<QWidget> old = editor;
            QTest::keyClick(editor, Qt::Key_Tab);
            // A QPointer turns null once its widget is destroyed, so the next pass starts only
            // when the old box is gone. The wait's result is not used: a timeout shows up as a
            // missing editor or a wrong cell text.
            WaitUntil([&] { return old.isNull(); }, 3000);
        }
    }
    // Taking the focus from the edit box ends the last edit. The cells are read only after no
    // editor is open, so the comparison sees what the list itself holds.
    list->setFocus(Qt::OtherFocusReason);
    WaitUntil([&] { return list->OpenEditor() == nullptr; }, 3000);
    for (int i = 0; i < texts.size(); ++i)
        if (list->GetItemText(row, 2 + i) != texts[i])
            return false;
    return true;
}

// Finds a variable's row by the exact text of its name column; the first match wins, and -1 means
// the strategy has no such variable.
int RowOf(CListCtrlEx* list, const QString& name)
{
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == name)
            return row;
    return -1;
}

void ClickTreeItem(QTreeWidget* tree, const QString& name)
{
    // MatchRecursive on its own still compares the whole text, because MatchExactly is the zero
    // flag. It adds the children of the roots to the search, where the strategies hang.
    const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchRecursive);
    if (found.isEmpty())
        return;
    // The item's rectangle is in viewport coordinates, so the tree has to scroll first; an item
    // out of view would give a point the click cannot hit.
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

// Changes page by a real click on the tab whose caption matches exactly. A caption that is not
// there clicks nothing, and the caller notices only through the page's visibility.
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
    // Home makes the result independent of the entry shown before: index 3 is always Home and
    // three Downs, ending on the fourth entry.
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Replaces a line edit's text key by key, so the field's own key handling and any validator take
// part, which setText would bypass. Another kind of widget, or null, is left alone.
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
    // The marker text keeps a missing field apart from an empty one, so a check for an empty
    // description cannot pass because the field was not found.
    auto* edit = qobject_cast<QLineEdit*>(field);
    return edit ? edit->text() : QStringLiteral("<no field>");
}

// Records the message boxes instead of showing them.
struct MessageBoxes {
    // Gathers every text over the object's whole life and is not emptied between steps, so
    // comparing it with a one-entry list also proves that no other box came up earlier.
    QStringList texts;
    MessageBoxHook previous;
    MessageBoxes()
    {
        // The hook holds this object's address, so it must not outlive the object; the destructor
        // puts the previous hook back. Answering IDOK lets the calling code go on as if the user
        // had confirmed, without a modal box that would stall the test.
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
    // A fatal assertion inside a helper function leaves only that helper, so the test itself has
    // to ask whether the screen opened before it uses it.
    if (HasFatalFailure())
        return;
    MessageBoxes boxes;

    // Filled in while the dialog is open and checked after it has closed. The starting values
    // differ from the expected ones, so a step skipped by an early return fails its own
    // expectation.
    struct Seen {
        bool opened = false;
        bool active = false;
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
    // Has to be queued before the command is sent: the dialog holds up SendMessage until it
    // closes, and this callback runs from the event loop in the meantime.
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        seen.opened = true;
        // Each early return below must still end the dialog, or SendMessage would not come back.
        // The visibility check avoids ending a dialog that has already closed.
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        // The dialog has the keyboard, as the window a trader works in.
        QApplication::setActiveWindow(dialog);
        seen.active = QTest::qWaitForWindowActive(dialog);
        COptimizeSubVariable* page = dialog->VariablePage();
        CListCtrlEx* list = page->VariableList();
        auto* tree = qobject_cast<QTreeWidget*>(page->GetDlgItem(IDC_OPT_TREE));
        if (!list || !tree)
            return;
        // Read before any click in the tree, so that it shows what the page selects by itself.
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
        // The rows are looked up only now, because picking a strategy replaces the list's
        // variables with its own.
        const int shortRow = RowOf(list, QStringLiteral("Short"));
        const int longRow = RowOf(list, QStringLiteral("Long"));
        if (shortRow < 0 || longRow < 0)
            return;
        // Long is typed only if Short's cells took their texts. The null QString for the step
        // compares equal to an empty cell.
        seen.typed = TypeRange(list, shortRow, {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("1")})
                     && TypeRange(list, longRow, {QStringLiteral("10"), QStringLiteral("20"), QString()});
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_RUN), Qt::LeftButton);
        seen.refusal = boxes.texts;
        // Three outcomes stay apart: -1 when this point was never reached, -2 when a worker is
        // running despite the refusal, and otherwise the number of result rows, expected to be 0.
        seen.rowsAfterRefusal = dialog->IsWorkerAlive() ? -2 : dialog->ResultArea().RowCount();

        // Escape in the list leaves the page and the dialog open.
        list->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(list, Qt::Key_Escape);
        seen.pageAfterEscape = page->isVisible();
        seen.dialogAfterEscape = dialog->isVisible();

        // Only Long's range is typed again; Short keeps 3, 5 and 1 from before, which the nine
        // combinations rely on.
        if (!TypeRange(list, longRow, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("5")}))
            return;
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_RUN), Qt::LeftButton);
        // Both conditions are needed: the worker has ended and the dialog has left its running
        // state. A timeout after 60 seconds is not reported here but shows as a wrong row count.
        WaitUntil([&] { return !dialog->IsWorkerAlive() && dialog->GetRunState() != COptimizeMainDlg::RUN_RUNNING; },
                  60000);
        seen.rows = dialog->ResultArea().RowCount();
        seen.lastLabel = seen.rows > 0 ? dialog->ResultArea().CellText(seen.rows - 1, 0) : QString();
    });
    // Returns once the dialog has closed, so everything in seen is settled when the expectations
    // read it.
    SendMessage(s.chartWnd, WM_COMMAND, 32911, 0);

    ASSERT_TRUE(seen.opened) << "command 32911 opened no optimizer";
    EXPECT_TRUE(seen.active) << "the dialog never had the keyboard";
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
    // Both ends of a range count: Short takes 3, 4 and 5, Long takes 10, 15 and 20, so 3 * 3 = 9
    // runs.
    EXPECT_EQ(seen.rows, 9) << "Short 3..5 by 1 times Long 10..20 by 5";
    // The last row carries both end values, which shows that the runs go through the ranges
    // upwards and stop exactly at their ends.
    EXPECT_EQ(seen.lastLabel, QStringLiteral("(5,20)"));
}

// The palette's first colour other than the one the picker shows, chosen with the mouse;
// the colour chosen, or the old one when no palette opened.
COLORREF PickAnotherColour(CColourPicker* picker)
{
    const COLORREF now = picker->GetColour();
    QTest::mouseClick(picker, Qt::LeftButton);
    CColourPopup* popup = picker->GetPopup();
    if (!popup)
        return now;
    // Starts at the first cell and moves on only while the cell matches the current colour. With
    // the current colour in cell 0 it picks cell 1; with a colour outside the palette it stays at
    // 0. The bound keeps the index within the palette.
    int cell = 0;
    while (cell < CColourPopup::kColourCount - 1 && CColourPopup::GetColour(cell) == now)
        ++cell;
    const CRect box = popup->GetCellRect(cell);
    const QPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    QTest::mouseMove(popup, centre);
    QTest::mouseClick(popup, Qt::LeftButton, {}, centre);
    // The palette's value is returned rather than the picker's, so the test can hold the page's
    // record against a value the page did not supply.
    return CColourPopup::GetColour(cell);
}

QString Key(const COptimizeMainDlg* dialog, const char* section, const char* key)
{
    return GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"),
                                   optimize_config::RunConfigFile(dialog->GetPathChtUser(), dialog->GetChtTRNumber()));
}

// Opens the dialog twice: the first callback types, chooses and saves, the second only reads. Both
// fill the same record, which is checked after the second closing.
TEST(OptimizerSettingPages, TakeWhatIsTypedAndKeepItForTheNextOpening)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    MessageBoxes boxes;

    struct Seen {
        bool opened = false;
        bool active = false;
        bool configShown = false;
        QStringList defaults;
        QString sharesFund, wholeFund, feeAsValue, feeBack;
        QStringList fundRefusal;
        QString fundInFileAfterRefusal;
        bool pageAfterKeys = false, dialogAfterKeys = false;
        QString soundFolder, soundDialogFolder, soundField;
        bool workingFolderKept = false;
        QString fundInFile, soundInFile;
        bool stopShown = false;
        int withinStyles = 0;
        QString lossAsValue, lossBack;
        COLORREF chosenColour = 0;
        int recordColour = -1;
        QStringList stopKeys;
        int reopenedWithin = -1, reopenedToday = -1;
        QString reopenedFund;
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
        QApplication::setActiveWindow(dialog);
        seen.active = QTest::qWaitForWindowActive(dialog);

        // Run settings: without a settings file the record's defaults.
        ClickTab(dialog, QStringLiteral("조건설정"));
        COptimizeSubConfig* config = dialog->ConfigPage();
        seen.configShown = config->isVisible();
        // A missing button also reads as "off". The defaults expect "on" for each button asked
        // here, so a missing one still fails the comparison.
        auto checked = [](QWidget* button) {
            auto* b = qobject_cast<QAbstractButton*>(button);
            return b && b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        };
        auto listText = [](QWidget* list) {
            auto* combo = qobject_cast<QComboBox*>(list);
            return combo ? combo->currentText() : QStringLiteral("<no list>");
        };
        // The order here must match the expected list at the end: capital, whole-capital choice,
        // fee, fee unit, tax, enter time, exit time, then the window and sound alarms.
        seen.defaults = {TextOf(config->GetDlgItem(IDC_CFG_FUND)), checked(config->GetDlgItem(IDC_CFG_FUND_ALL)),
                         TextOf(config->GetDlgItem(IDC_CFG_FEE)), listText(config->GetDlgItem(IDC_CFG_FEE_UNIT)),
                         TextOf(config->GetDlgItem(IDC_CFG_TAX)), listText(config->GetDlgItem(IDC_CFG_ENTER_TIME)),
                         listText(config->GetDlgItem(IDC_CFG_EXIT_TIME)), checked(config->GetDlgItem(IDC_CFG_ALARM_WINDOW)),
                         checked(config->GetDlgItem(IDC_CFG_ALARM_SOUND))};
        // The two choices share one capital field but keep separate numbers: it shows 10000000 at
        // first, 100 for shares, and 10000000 again on the way back.
        QTest::mouseClick(config->GetDlgItem(IDC_CFG_FUND_SHARES), Qt::LeftButton);
        seen.sharesFund = TextOf(config->GetDlgItem(IDC_CFG_FUND));
        QTest::mouseClick(config->GetDlgItem(IDC_CFG_FUND_ALL), Qt::LeftButton);
        seen.wholeFund = TextOf(config->GetDlgItem(IDC_CFG_FUND));
        auto* feeUnit = qobject_cast<QComboBox*>(config->GetDlgItem(IDC_CFG_FEE_UNIT));
        if (!feeUnit)
            return;
        // The fee has a number per unit too. Entry 1 shows 0 and takes the typed 25; going back to
        // entry 0, the percent unit, must bring up 0.00015 and not 25.
        PickWithKeys(feeUnit, 1);
        seen.feeAsValue = TextOf(config->GetDlgItem(IDC_CFG_FEE));
        TypeInto(config->GetDlgItem(IDC_CFG_FEE), QStringLiteral("25"));
        PickWithKeys(feeUnit, 0);
        seen.feeBack = TextOf(config->GetDlgItem(IDC_CFG_FEE));

        // A capital that is no number is told; the save keeps the capital it had.
        TypeInto(config->GetDlgItem(IDC_CFG_FUND), QStringLiteral("12x"));
        QTest::mouseClick(config->GetDlgItem(IDC_CFG_SAVE), Qt::LeftButton);
        seen.fundRefusal = boxes.texts;
        seen.fundInFileAfterRefusal = Key(dialog, "OPT_SETUP", "InvestFund1");

        // Enter and Escape in a field close neither the page nor the dialog.
        TypeInto(config->GetDlgItem(IDC_CFG_FUND), QStringLiteral("5000000"));
        QTest::keyClick(config->GetDlgItem(IDC_CFG_FUND), Qt::Key_Return);
        QTest::keyClick(config->GetDlgItem(IDC_CFG_FUND), Qt::Key_Escape);
        seen.pageAfterKeys = config->isVisible();
        seen.dialogAfterKeys = dialog->isVisible();

        // "..." of the buy-exit row: a file dialog in the sound folder names "exit.wav".
        const QString soundFolder = ResolvePath(dialog->m_strPathChtCommon + QStringLiteral("\\Resource\\Sound\\"));
        // The folder has to exist before the dialog opens in it, and canonicalPath gives an empty
        // string for a folder that does not.
        QDir().mkpath(soundFolder);
        seen.soundFolder = QDir(soundFolder).canonicalPath();
        const QString workingFolder = QDir::currentPath();
        // Queued before the click, because the click does not return until the file dialog closes.
        // The callback then finds that dialog as the active modal widget.
        QTimer::singleShot(0, dialog, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!files)
                return;
            seen.soundDialogFolder = QDir(files->directory()).canonicalPath();
            // The name is given without its suffix; the field is later expected to end in
            // "exit.wav", so the suffix must come from the dialog's own setup.
            files->selectFile(QStringLiteral("exit"));
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object system.
            QMetaObject::invokeMethod(files, "accept");
        });
        // The browse button at base + 2 fills the sound field at base + 1. The two id ranges do
        // not line up, so the offsets must not be made equal.
        QTest::mouseClick(config->GetDlgItem(IDC_CFG_BROWSE_BASE + 2), Qt::LeftButton);
        seen.soundField = TextOf(config->GetDlgItem(IDC_CFG_SOUND_BASE + 1));
        // A file dialog can change the process's current directory, which would upset relative
        // paths used afterwards.
        seen.workingFolderKept = QDir::currentPath() == workingFolder;
        QTest::mouseClick(config->GetDlgItem(IDC_CFG_SAVE), Qt::LeftButton);
        seen.fundInFile = Key(dialog, "OPT_SETUP", "InvestFund1");
        seen.soundInFile = Key(dialog, "OPT_SETUP", "AlarmBExit");

        // Stops: each row's mark style and colour go to that row's keys.
        ClickTab(dialog, QStringLiteral("청산설정"));
        COptimizeSubStoploss* stop = dialog->StoplossPage();
        seen.stopShown = stop->isVisible();
        auto* within = dynamic_cast<CSignalTypeComboBox*>(stop->GetDlgItem(IDC_STOP_WITHIN_MARK));
        auto* today = dynamic_cast<CSignalTypeComboBox*>(stop->GetDlgItem(IDC_STOP_TODAY_MARK));
        auto* lossUnit = qobject_cast<QComboBox*>(stop->GetDlgItem(IDC_STOP_MAX_LOSS_UNIT));
        auto* giveBack = dynamic_cast<CColourPicker*>(stop->GetDlgItem(IDC_STOP_GIVEBACK_COLOUR));
        if (!within || !today || !lossUnit || !giveBack)
            return;
        seen.withinStyles = within->count();
        // The mark lists are ordered by style, so entry 3 is stored as 3 and entry 5 as 5; the two
        // different picks would reveal rows that write to each other's keys.
        PickWithKeys(within, 3);
        PickWithKeys(today, 5);
        PickWithKeys(lossUnit, 1);
        seen.lossAsValue = TextOf(stop->GetDlgItem(IDC_STOP_MAX_LOSS_VALUE));
        // Going back to entry 0 must show 15 again, and it also leaves the unit that the save
        // below writes as MaxStoplossType 0.
        PickWithKeys(lossUnit, 0);
        seen.lossBack = TextOf(stop->GetDlgItem(IDC_STOP_MAX_LOSS_VALUE));
        seen.chosenColour = PickAnotherColour(giveBack);
        // Read before the save button is pressed: the page's record has to take the colour as soon
        // as it is chosen.
        seen.recordColour = stop->m_OptimizePayoff.MaxProfit_LossColor;
        QTest::mouseClick(stop->GetDlgItem(IDC_STOP_SAVE), Qt::LeftButton);
        // MaxStoplossSignal is not touched by this test. Its expected 7 shows that the choices
        // made in the other rows leave this row's mark alone.
        for (const char* key : {"WithinProfitLossSignal", "TodayPayOffSignal", "MaxStoplossSignal", "MaxProfit_LossColor",
                                "MaxStoplossType"})
            seen.stopKeys << Key(dialog, "STOP_LOSS", key);
        QTest::mouseClick(dialog->GetDlgItem(IDC_OPT_CLOSE), Qt::LeftButton);
    });
    SendMessage(s.chartWnd, WM_COMMAND, 32911, 0);

    // The next opening shows what the pages kept.
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = OpenDialog<COptimizeMainDlg>();
        if (!dialog)
            return;
        const auto closing = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        if (auto* within = dynamic_cast<CSignalTypeComboBox*>(dialog->StoplossPage()->GetDlgItem(IDC_STOP_WITHIN_MARK)))
            seen.reopenedWithin = int(within->GetCurSignalStyle());
        if (auto* today = dynamic_cast<CSignalTypeComboBox*>(dialog->StoplossPage()->GetDlgItem(IDC_STOP_TODAY_MARK)))
            seen.reopenedToday = int(today->GetCurSignalStyle());
        seen.reopenedFund = TextOf(dialog->ConfigPage()->GetDlgItem(IDC_CFG_FUND));
    });
    SendMessage(s.chartWnd, WM_COMMAND, 32911, 0);

    ASSERT_TRUE(seen.opened) << "command 32911 opened no optimizer";
    EXPECT_TRUE(seen.active) << "the dialog never had the keyboard";
    EXPECT_TRUE(seen.configShown);
    EXPECT_EQ(seen.defaults, QStringList({"10000000", "on", "0.00015", "%", "0.003", "현재 종가", "현재 종가", "on", "on"}));
    EXPECT_EQ(seen.sharesFund, QStringLiteral("100"));
    EXPECT_EQ(seen.wholeFund, QStringLiteral("10000000"));
    EXPECT_EQ(seen.feeAsValue, QStringLiteral("0"));
    EXPECT_EQ(seen.feeBack, QStringLiteral("0.00015")) << "the fee typed for the other unit is not kept";
    EXPECT_EQ(seen.fundRefusal, QStringList{QStringLiteral("Please enter an integer.")});
    EXPECT_EQ(seen.fundInFileAfterRefusal, QStringLiteral("10000000"));
    EXPECT_TRUE(seen.pageAfterKeys) << "Enter or Escape closed the page";
    EXPECT_TRUE(seen.dialogAfterKeys) << "Enter or Escape closed the dialog";
    // Needed for the next check to mean anything: two folders that do not exist would both read as
    // empty and compare equal.
    EXPECT_FALSE(seen.soundFolder.isEmpty());
    EXPECT_EQ(seen.soundDialogFolder, seen.soundFolder) << "the file dialog opened outside the sound folder";
    EXPECT_TRUE(seen.soundField.endsWith(QStringLiteral("exit.wav"))) << seen.soundField.toStdString();
    EXPECT_TRUE(seen.workingFolderKept);
    EXPECT_EQ(seen.fundInFile, QStringLiteral("5000000"));
    // Compares the file with the field's full text, so the path must be stored exactly as the page
    // shows it.
    EXPECT_EQ(seen.soundInFile, seen.soundField);
    EXPECT_TRUE(seen.stopShown);
    EXPECT_EQ(seen.withinStyles, 9) << "the mark style list offers styles 0 to 8";
    EXPECT_EQ(seen.lossAsValue, QStringLiteral("0"));
    EXPECT_EQ(seen.lossBack, QStringLiteral("15"));
    EXPECT_EQ(seen.recordColour, int(seen.chosenColour));
    // Same order as the keys read above: the two picked styles, the untouched mark, the chosen
    // colour as a decimal number, and the unit.
    EXPECT_EQ(seen.stopKeys, QStringList({"3", "5", "7", QString::number(seen.chosenColour), "0"}));
    EXPECT_EQ(seen.reopenedWithin, 3);
    EXPECT_EQ(seen.reopenedToday, 5);
    EXPECT_EQ(seen.reopenedFund, QStringLiteral("5000000"));
}

} // namespace optimizer_pages_test
