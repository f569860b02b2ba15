// The system-trading wizard: the catalogue's templates, the script keys, the substituted
// snippets and the joined strategy text.
#include "SetupFilesFixture.h"
#include "ChartSetup/ChartSetupEntry.h"
#include "SysTradeWizard.h"

#include "ColorRichEdit.h"
#include "GridKit/UGCtrl.h"
#include "platform/MessageBox.h"

#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Row 1 has two choice lists, row 2 one whose second column is a plain text; "Ten" has ten
// parameters. The second "Cross" is the one the name finds.
const char kMatrix[] = R"(<?xml version="1.0" encoding="utf-8"?>
<MATRIX>
  <COND NAME="Cross"><ARG>TOld|E1|</ARG></COND>
  <cond name="Cross">
    <ARG>TPeriod|E5|</ARG>
    <ARG>TLevel|E20|</ARG>
    <LIST>TMA|CUp(Up;Down)|Tcross|CClose(Close;Open)|</LIST>
    <LIST>TRSI|CAbove(Above;Below)|T|T|</LIST>
    <SCRIPT KEY="111">(ma(N1) > D4) | flag</SCRIPT>
    <SCRIPT KEY="210">rsi(N2) D2 N1</SCRIPT>
  </cond>
  <COND NAME="Ten">
    <ARG>T1|Ea|</ARG><ARG>T2|Eb|</ARG><ARG>T3|Ec|</ARG><ARG>T4|Ed|</ARG><ARG>T5|Ee|</ARG>
    <ARG>T6|Ef|</ARG><ARG>T7|Eg|</ARG><ARG>T8|Eh|</ARG><ARG>T9|Ei|</ARG><ARG>T10|EN1|</ARG>
    <LIST>TX|C(Y)|</LIST>
    <SCRIPT KEY="100">N1+N10+N11+D1</SCRIPT>
  </COND>
  <OTHER NAME="skipped"/>
</MATRIX>
)";

class SysTradeWizard : public SetupFilesFixture {
protected:
    void SetUp() override
    {
        SetupFilesFixture::SetUp();
        Write(Folder("I18N") + "/StockMatrix.xml", kMatrix);
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            m_messages.append(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must not outlast it.
        SetMessageBoxHook(m_previousHook);
        SetupFilesFixture::TearDown();
    }
    // Runs the wizard modally; `steps` drive it, then OK (true) or Cancel ends it.
    int Run(CSysTradeWizard& wizard, const std::function<void()>& steps)
    {
        // The timer fires once the modal loop is running, so the steps find a dialog that is up.
        // Capturing by reference works because DoModalDlg() returns only after the dialog has
        // ended.
        QTimer::singleShot(0, &wizard, [&] {
            steps();
            auto* button = qobject_cast<QPushButton*>(wizard.GetDlgItem(m_ok ? IDOK : IDCANCEL));
            ASSERT_TRUE(button);
            button->click();
        });
        // Ends a dialog that no button has closed after five seconds, so a failed step gives the
        // result -99 and not a hanging test. The wizard is the timer's context, so the timer is
        // dropped if the wizard is destroyed first.
        QTimer::singleShot(5000, &wizard, [&wizard] { wizard.EndDialog(-99); });
        return wizard.DoModalDlg(nullptr);
    }
    static void Pick(CSysTradeWizard& wizard, const QString& name)
    {
        const QList<QTreeWidgetItem*> items = wizard.Tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty());
        // Takes the last hit, which for the two "Cross" items is the later one in the tree. Making
        // it current loads its template into the grids.
        wizard.Tree()->setCurrentItem(items.constLast());
    }
    static void AddRow(CSysTradeWizard& wizard, long row)
    {
        // AddCondition() works on the current row of the indicator grid, so the row has to be
        // chosen first.
        wizard.IndicatorGrid()->GotoRow(row);
        wizard.AddCondition();
    }

    bool m_ok = true;
    QStringList m_messages;
    MessageBoxHook m_previousHook;
};

TEST_F(SysTradeWizard, TwoConditionsJoinedWithOrBecomeOneStrategyText)
{
    CSysTradeWizard wizard;
    QString shownBeforeOk;
    const int result = Run(wizard, [&] {
        QTreeWidgetItem* root = wizard.Tree()->topLevelItem(0);
        EXPECT_EQ(root->text(0), "LineStudies");
        EXPECT_EQ(root->childCount(), 3) << "two items of one name, OTHER skipped";
        Pick(wizard, "Cross");
        EXPECT_EQ(wizard.ParameterGrid()->GetNumberRows(), 2) << "the template read last";
        EXPECT_EQ(wizard.ParameterGrid()->QuickGetText(1, 0), "5");
        CUGCell choice;
        wizard.IndicatorGrid()->GetCell(1, 0, &choice);
        EXPECT_EQ(choice.GetText(), "Up");
        // The cell keeps its choices in the label text, each followed by a comma, while its own
        // text is the one chosen.
        EXPECT_EQ(choice.GetLabelText(), "Up,Down,");
        EXPECT_EQ(choice.GetCellType(), UGCT_DROPLIST);

        // Only the second parameter changes, so the snippets below see N1 as 5 and N2 as 30.
        wizard.ParameterGrid()->QuickSetText(1, 1, "30");
        // The key is the row counted from 1, then the position of the choice in column 1 and in
        // column 3, also from 1. Row 0 with "Up" and "Close" gives 1, 1, 1.
        AddRow(wizard, 0); // key 111
        AddRow(wizard, 1); // "Above" is choice 1, column 3 has none: key 210
        EXPECT_EQ(wizard.ConditionGrid()->GetNumberRows(), 2);
        EXPECT_EQ(wizard.ConditionGrid()->QuickGetText(0, 0), "MA Up cross Close");
        EXPECT_EQ(wizard.ConditionGrid()->QuickGetText(3, 1), "210");
        // The connective of a row stands between that row and the next, so "Or" in row 0 gives
        // "Cond1 | Cond2".
        wizard.ConditionGrid()->QuickSetText(1, 0, "Or");
        wizard.ConditionGrid()->QuickSetText(1, 1, "And"); // the last connective is never used
        wizard.MakeScript();
        shownBeforeOk = wizard.ResultEdit()->GetWindowText();
        // Changes the text box after the script was made, to show below which of the two texts OK
        // returns.
        wizard.ResultEdit()->SetWindowText("edited by hand");
    });
    EXPECT_EQ(result, IDOK);
    const QString expected = "Cond1 = (ma(5) > Close) | flag\nCond2 = rsi(30) Above 5\nCond1 | Cond2";
    EXPECT_EQ(shownBeforeOk, expected);
    QString python;
    EXPECT_EQ(wizard.GetValueString("python", python), 1);
    EXPECT_EQ(python, expected) << "OK returns the generated text, not the hand-edited one";
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(SysTradeWizard, AMissingKeyAddsNothingAndCancelKeepsNoText)
{
    CSysTradeWizard wizard;
    m_ok = false;
    const int result = Run(wizard, [&] {
        wizard.AddCondition(); // no template yet: nothing
        Pick(wizard, "Cross");
        // "Down" is the second choice, so the row gives 1, 2, 1.
        wizard.IndicatorGrid()->QuickSetText(1, 0, "Down"); // key 121: not in the template
        AddRow(wizard, 0);
        EXPECT_EQ(wizard.ConditionGrid()->GetNumberRows(), 0);
        // Adding the same row once more fails again and is reported again, which accounts for the
        // repeated message below.
        AddRow(wizard, 0);
        wizard.IndicatorGrid()->QuickSetText(1, 0, "Sideways"); // not a choice: digit 0
        AddRow(wizard, 0);
        // Row 1 still has the key 210, which the template knows, so this is the only condition
        // that gets in.
        AddRow(wizard, 1);
        EXPECT_EQ(wizard.ConditionGrid()->GetNumberRows(), 1);
        wizard.MakeScript();
        // The parameters are at their defaults of 5 and 20, so "rsi(N2) D2 N1" becomes this text.
        EXPECT_EQ(wizard.ResultEdit()->GetWindowText(), "rsi(20) Above 5") << "one condition, no Cond1 line";
        wizard.ConditionGrid()->GotoRow(0);
        wizard.DeleteCondition();
        EXPECT_EQ(wizard.ConditionGrid()->GetNumberRows(), 0);
    });
    EXPECT_NE(result, IDOK);
    EXPECT_EQ(m_messages, QStringList({"Cannot find python for key 121", "Cannot find python for key 121",
                                       "Cannot find python for key 101"}));
    // Starting from a text that is not empty shows that the call overwrites it even after Cancel.
    QString python = "kept";
    wizard.GetValueString("python", python);
    EXPECT_EQ(python, "");
}

TEST_F(SysTradeWizard, TenParametersReplaceN10BeforeN1)
{
    CSysTradeWizard wizard;
    Run(wizard, [&] {
        Pick(wizard, "Ten");
        // The choice cell "C(Y)" has no chosen text, which is no position, and column 3 is
        // missing. So the key is 1, 0, 0, the only one this template has.
        AddRow(wizard, 0);
        wizard.MakeScript();
        // N10 is the tenth value (whose text "N1" is not replaced again); N11 names no value,
        // so it is N1 followed by "1".
        EXPECT_EQ(wizard.ResultEdit()->GetWindowText(), "a+N1+a1+X");
    });
}

TEST_F(SysTradeWizard, WithoutTheCatalogueOnlyTheRootShows)
{
    // The file has to go before the wizard is created, since SetUp has already written it.
    QFile::remove(Folder("I18N") + "/StockMatrix.xml");
    IComDialog* dialog = CreateComDialog(u"ChartBox.SysTradeWizardDlg.1", nullptr);
    auto* wizard = dynamic_cast<CSysTradeWizard*>(dialog);
    ASSERT_TRUE(wizard);
    Run(*wizard, [&] {
        ASSERT_EQ(wizard->Tree()->topLevelItemCount(), 1);
        EXPECT_EQ(wizard->Tree()->topLevelItem(0)->childCount(), 0);
        // The root is no template, so nothing can be added while it is current.
        wizard->Tree()->setCurrentItem(wizard->Tree()->topLevelItem(0));
        EXPECT_EQ(wizard->CurrentTemplate(), nullptr);
        wizard->AddCondition();
        EXPECT_EQ(wizard->ConditionGrid()->GetNumberRows(), 0);
    });
    QString python = "kept";
    EXPECT_EQ(wizard->GetValueString("python", python), 1);
    EXPECT_EQ(python, "") << "OK with no condition gives an empty text";
    // A dialog made by CreateComDialog() goes back through its counterpart under the same name.
    // The wizard pointer refers to the same object and is not used after this.
    DestroyComDialog(u"ChartBox.SysTradeWizardDlg.1", dialog);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST(SysTradeWizardScript, RowDescriptorsKeysAndJoins)
{
    struct Token {
        const char* descriptor;
        int cells;
        WizardCell::Kind kind;
        const char* text;
        const char* choices;
    } const tokens[] = {
        {"Eabc|", 1, WizardCell::Edit, "abc", ""},       {"CAnd(And;Or)", 1, WizardCell::Choice, "And", "And,Or,"},
        {"Tfixed|Ex", 2, WizardCell::Text, "fixed", ""}, {"plain||", 2, WizardCell::Text, "plain", ""},
        {"CNone", 1, WizardCell::Choice, "None", ""},    {"", 0, WizardCell::Text, "", ""},
    };
    // The first letter gives the kind: E for an edit cell, C for a choice, T for a text. Without
    // one of them the whole piece is a text, as in "plain". A bar ends a cell and starts none, so
    // "Eabc|" is one cell and "plain||" is two, the second empty.
    for (const Token& t : tokens) {
        const QList<WizardCell> cells = ParseRowDescriptor(t.descriptor);
        ASSERT_EQ(cells.size(), t.cells) << t.descriptor;
        // An empty descriptor has no first cell to look at.
        if (cells.isEmpty())
            continue;
        EXPECT_EQ(cells.at(0).kind, t.kind) << t.descriptor;
        EXPECT_EQ(cells.at(0).text, t.text) << t.descriptor;
        EXPECT_EQ(cells.at(0).choices, t.choices) << t.descriptor;
    }
    EXPECT_EQ(ChoicePosition("Or", "And,Or,"), 1);
    EXPECT_EQ(ChoicePosition("", "And,Or,"), -1) << "the final comma starts no empty choice";
    EXPECT_EQ(ChoicePosition("or", "And,Or,"), -1);
    // Row 9 counts as 10, so a key can be longer than three digits.
    EXPECT_EQ(ScriptKey(9, 0, 0), "1011");
    // A position of -1, meaning no choice, becomes the digit 0, and position 2 becomes 3.
    EXPECT_EQ(ScriptKey(1, -1, 2), "203");

    QList<WizardCondition> three(3);
    three[0].python = "a";
    three[1].python = "b";
    three[2].python = "c";
    // The first condition keeps its default connective, which joins as "&". The "Or" of the second
    // gives the "|" before Cond3, and the one of the last is ignored.
    three[1].connective = "Or";
    three[2].connective = "Or";
    EXPECT_EQ(MakeWizardScript(three), "Cond1 = a\nCond2 = b\nCond3 = c\nCond1 & Cond2 | Cond3");
    EXPECT_EQ(MakeWizardScript({}), "");
}

} // namespace
