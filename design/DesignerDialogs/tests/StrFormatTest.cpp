// The display-format dialog: format texts split and composed, the chosen-steps grid
// loaded, added to, moved and emptied, and the test line.
#include "DesignDialogSupport.h"
#include "FmtUGridCtrl.h"
#include "FormatSteps.h"
#include "StrFormatDlg.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Joins column 0 (the step name) and column 1 (its parameter) with a bar, so one list comparison
// covers the names, the parameters and the order of the steps. An empty parameter leaves the bar
// at the end, as in "ABS|", and an empty grid gives an empty list.
QStringList ChosenRows(CStrFormatDlg* dialog)
{
    QStringList rows;
    CFmtUGridCtrl* grid = dialog->GetChosenGrid();
    for (long row = 0; row < grid->GetNumberRows(); ++row)
        rows << grid->QuickGetText(0, row) + QLatin1Char('|') + grid->QuickGetText(1, row);
    return rows;
}

// The types grid's row showing the name.
long TypeRow(CStrFormatDlg* dialog, const QString& name)
{
    CFmtUGridCtrl* grid = dialog->GetTypesGrid();
    for (long row = 0; row < grid->GetNumberRows(); ++row) {
        if (grid->QuickGetText(0, row) == name)
            return row;
    }
    // No row shows exactly this name; the comparison is case-sensitive.
    return -1;
}

TEST(StrFormat, FormatTextsLoadIntoRowsAndComposeBack)
{
    // Each case makes a full round: the text is set, the dialog loads it into rows, OK closes it,
    // and the text is read back and compared with the composed form.
    struct Case {
        const char* name;
        QString given;
        QStringList rows;
        QString composed;
    };
    // In the third case only MUL(10) survives: FOO is no known step, COMMA has no brackets, the
    // item between the two commas is empty, and DIV has its brackets the wrong way round. A
    // doubled comma in the middle thus does not harm the item behind it, while a comma at the very
    // start costs the COMMA(3) that follows.
    const Case cases[] = {
        {"three known steps", QStringLiteral("DFMT(%.2f),COMMA(3),RPAD( %)"),
         {"DFMT|%.2f", "COMMA|3", "RPAD| %"}, QStringLiteral("DFMT(%.2f),COMMA(3),RPAD( %)")},
        {"names upper-cased, parameters kept", QStringLiteral("trim(left)"), {"TRIM|left"},
         QStringLiteral("TRIM(left)")},
        {"unknown and bracketless items dropped", QStringLiteral("FOO(1),COMMA,,MUL(10),DIV)x("),
         {"MUL|10"}, QStringLiteral("MUL(10)")},
        {"a leading comma makes one unknown item", QStringLiteral(",COMMA(3)"), {}, QString()},
        {"an empty parameter", QStringLiteral("ABS(),ZERO()"), {"ABS|", "ZERO|"}, QStringLiteral("ABS(),ZERO()")},
        {"empty", QString(), {}, QString()},
    };
    for (const Case& c : cases) {
        DesignDialog dialog(u"Design.StrFormat.1");
        ASSERT_TRUE(dialog.get());
        EXPECT_EQ(dialog->SetValueString(QStringLiteral("fmt"), c.given), 1);
        // Value names are case-sensitive. The refused call must also leave the value set above
        // alone, or the rows would show MUL|2.
        EXPECT_EQ(dialog->SetValueString(QStringLiteral("FMT"), QStringLiteral("MUL(2)")), 0);
        dialog.RunModal<CStrFormatDlg>([&](CStrFormatDlg* d) {
            EXPECT_EQ(ChosenRows(d), c.rows) << c.name;
            ClickDialogButton(d, IDOK);
        });
        // Two cases expect an empty result. The preset word tells an empty text that was written
        // from a string that was never touched.
        QString composed = QStringLiteral("unset");
        EXPECT_EQ(dialog->GetValueString(QStringLiteral("fmt"), composed), 1);
        EXPECT_EQ(composed, c.composed) << c.name;
        EXPECT_EQ(dialog->GetValueString(QStringLiteral("Fmt"), composed), 0);
    }
}

TEST(StrFormat, StepTypesShowTheirNamesDefaultsAndChoices)
{
    CStrFormatDlg dialog;
    RunModalDialog<CStrFormatDlg>(&dialog, [](CStrFormatDlg* d) {
        CFmtUGridCtrl* types = d->GetTypesGrid();
        ASSERT_EQ(types->GetNumberRows(), 20);
        // Row -1 is the heading row; the step types start at row 0.
        EXPECT_EQ(types->QuickGetText(0, -1), QStringLiteral("Type"));
        EXPECT_EQ(types->QuickGetText(1, -1), QStringLiteral("Value"));
        QStringList names;
        for (long row = 0; row < types->GetNumberRows(); ++row)
            names << types->QuickGetText(0, row);
        // The order matters as well as the names, because the checks below address rows by number:
        // TRIM is 0, RPAD 16 and DECODE 18.
        EXPECT_EQ(names, QStringList({"TRIM", "ABS", "COMMA", "LEGO", "LFMT", "DFMT", "MUL", "DIV", "DATELONG",
                                      "DATESHORT", "TIMELONG", "TIMESHORT", "ZERO", "CURRENCY", "NUMBER", "SCALE",
                                      "RPAD", "LPAD", "DECODE", "NONE"}));
        CUGCell trim;
        types->GetCell(1, 0, &trim);
        EXPECT_EQ(trim.GetText(), QStringLiteral("RIGHT"));
        EXPECT_EQ(trim.GetCellType(), UGCT_DROPLIST);
        // The choices of a drop list are kept in the cell's label text, with a comma after each
        // one, the last included. The default RIGHT is one of them.
        EXPECT_EQ(trim.GetLabelText(), QStringLiteral("RIGHT,LEFT,ALL,WHOLE,"));
        CUGCell name, decode;
        types->GetCell(0, 18, &name);
        types->GetCell(1, 18, &decode);
        // The name column is fixed, but the value beside it can be edited before the step is
        // added.
        EXPECT_TRUE(name.GetReadOnly());
        EXPECT_FALSE(decode.GetReadOnly());
        EXPECT_EQ(decode.GetText(), QStringLiteral("1=Buy;2=Sell"));
        // The leading space is part of the parameter and must not be trimmed.
        EXPECT_EQ(types->QuickGetText(1, 16), QStringLiteral(" %"));
        ClickDialogButton(d, IDCANCEL);
    });
}

TEST(StrFormat, AddingRunsTheTestOnceAndMovingDoesNot)
{
    DesignDialog dialog(u"Design.StrFormat.1");
    dialog->SetValueString(QStringLiteral("fmt"), QStringLiteral("MUL(10)"));
    // RunModal returns the id of the button that closed the dialog, here checked against IDCANCEL.
    EXPECT_EQ(dialog.RunModal<CStrFormatDlg>([](CStrFormatDlg* d) {
                  d->GetTestInput()->setText(QStringLiteral("1234.5"));
                  // Adding COMMA runs the test: 1234.5 times 10, grouped by three.
                  d->GetTypesGrid()->GotoRow(TypeRow(d, QStringLiteral("COMMA")));
                  // Add takes the current row of the types grid and appends it behind MUL, with
                  // the type's default value 3 as parameter.
                  ClickDialogButton(d, CStrFormatDlg::IDC_ADD);
                  EXPECT_EQ(ChosenRows(d), QStringList({"MUL|10", "COMMA|3"}));
                  EXPECT_EQ(d->GetTestResult()->text(), QStringLiteral("12,345"));
                  // A second COMMA is refused.
                  d->GetTestResult()->clear();
                  // The types grid still stands on COMMA. The result line was emptied first, so a
                  // refused add that ran the test anyway would show up as text.
                  ClickDialogButton(d, CStrFormatDlg::IDC_ADD);
                  EXPECT_EQ(ChosenRows(d), QStringList({"MUL|10", "COMMA|3"}));
                  EXPECT_EQ(d->GetTestResult()->text(), QString());
                  // Moving COMMA up takes the current cell along and runs no test.
                  d->GetChosenGrid()->GotoCell(1, 1);
                  ClickDialogButton(d, CStrFormatDlg::IDC_UP);
                  EXPECT_EQ(ChosenRows(d), QStringList({"COMMA|3", "MUL|10"}));
                  // The current cell was column 1 of row 1; the row follows the step to 0 and the
                  // column stays.
                  EXPECT_EQ(d->GetChosenGrid()->GetCurrentRow(), 0);
                  EXPECT_EQ(d->GetChosenGrid()->GetCurrentCol(), 1);
                  EXPECT_EQ(d->GetTestResult()->text(), QString());
                  // No row above the first; down again; then past the last does nothing.
                  ClickDialogButton(d, CStrFormatDlg::IDC_UP);
                  EXPECT_EQ(ChosenRows(d), QStringList({"COMMA|3", "MUL|10"}));
                  ClickDialogButton(d, CStrFormatDlg::IDC_DOWN);
                  // The first click brought COMMA back to row 1, the last row, so this one finds
                  // nothing below it.
                  ClickDialogButton(d, CStrFormatDlg::IDC_DOWN);
                  EXPECT_EQ(ChosenRows(d), QStringList({"MUL|10", "COMMA|3"}));
                  EXPECT_EQ(d->GetChosenGrid()->GetCurrentRow(), 1);
                  // The explicit test button.
                  ClickDialogButton(d, CStrFormatDlg::IDC_TEST);
                  EXPECT_EQ(d->GetTestResult()->text(), QStringLiteral("12,345"));
                  ClickDialogButton(d, IDCANCEL);
              }),
              IDCANCEL);
    // After Cancel the value is still the rows as they stood.
    QString composed;
    dialog->GetValueString(QStringLiteral("fmt"), composed);
    // The value began as MUL(10), so the step added in the dialog has reached it without OK.
    EXPECT_EQ(composed, QStringLiteral("MUL(10),COMMA(3)"));
}

TEST(StrFormat, DoubleClicksAddRemoveAndEdit)
{
    DesignDialog dialog(u"Design.StrFormat.1");
    dialog->SetValueString(QStringLiteral("fmt"), QStringLiteral("MUL(10),DIV(2)"));
    dialog.RunModal<CStrFormatDlg>([](CStrFormatDlg* d) {
        const long abs = TypeRow(d, QStringLiteral("ABS"));
        d->GetTypesGrid()->GotoCell(1, abs);
        // The handler is called directly with grid id, column and row. No mouse event moves the
        // current cell, so GotoCell does that first.
        d->OnGridDClicked(CStrFormatDlg::IDC_GRIDTYPES, 1, abs);
        EXPECT_EQ(ChosenRows(d), QStringList({"MUL|10", "DIV|2", "ABS|T"}));
        // Column 1 of a chosen step edits its parameter.
        d->GetChosenGrid()->GotoCell(1, 0);
        d->OnGridDClicked(CStrFormatDlg::IDC_GRIDCHOSEN, 1, 0);
        EXPECT_TRUE(d->GetChosenGrid()->IsEditing());
        // Editing ends before the row being edited is removed below.
        d->GetChosenGrid()->EndEdit(true);
        // Column 0 removes it; remove-all empties the list.
        d->OnGridDClicked(CStrFormatDlg::IDC_GRIDCHOSEN, 0, 0);
        EXPECT_EQ(ChosenRows(d), QStringList({"DIV|2", "ABS|T"}));
        d->GetChosenGrid()->GotoRow(1);
        // Remove works on the current row of the chosen grid, here ABS in row 1.
        ClickDialogButton(d, CStrFormatDlg::IDC_REMOVE);
        EXPECT_EQ(ChosenRows(d), QStringList({"DIV|2"}));
        ClickDialogButton(d, CStrFormatDlg::IDC_REMOVEALL);
        EXPECT_EQ(ChosenRows(d), QStringList());
        ClickDialogButton(d, IDOK);
    });
    // Emptying the list must write an empty text, not leave the old one or skip the write.
    QString composed = QStringLiteral("unset");
    dialog->GetValueString(QStringLiteral("fmt"), composed);
    EXPECT_EQ(composed, QString());
}

TEST(StrFormat, EnterInTheTestFieldNeitherClosesNorTests)
{
    DesignDialog dialog(u"Design.StrFormat.1");
    dialog->SetValueString(QStringLiteral("fmt"), QStringLiteral("MUL(10)"));
    bool stillOpen = false;
    // The IDCANCEL result matters too: had Return accepted the dialog, RunModal would not have
    // come back with the Cancel button's id.
    EXPECT_EQ(dialog.RunModal<CStrFormatDlg>([&](CStrFormatDlg* d) {
                  d->GetTestInput()->setText(QStringLiteral("5"));
                  d->GetTestInput()->setFocus();
                  // Return and the keypad's Enter are different key codes in Qt, so both are
                  // tried.
                  QTest::keyClick(d->GetTestInput(), Qt::Key_Return);
                  QTest::keyClick(d->GetTestInput(), Qt::Key_Enter);
                  stillOpen = d->isVisible();
                  // A test run would have put 5 times 10 here, so an empty line shows that none
                  // took place.
                  EXPECT_EQ(d->GetTestResult()->text(), QString());
                  ClickDialogButton(d, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_TRUE(stillOpen);
}

} // namespace
