// The strategy editor: its order form through the application object, its compile step in
// the real Python engine and what OK does to the pane.
#include "BuildPaths.h"
#include "ColorRichEdit.h"
#include "FunctionCatalogue.h"
#include "SetupEditFixture.h"
#include "StockMatrix.h"
#include "WizardScript.h"

#include "ChartBox/ChartPropRecords.h"
#include "ChartSetup/SysTradeSetDlg.h"
#include "FakeComDialog.h"
#include "GridKit/UGCtrl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "StrategyLibrary.h"
#include "StrategyTree.h"

#include <QTreeWidget>
#include <QAbstractButton>
#include <QFile>

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the strategy editor modally on a chart pane and checks what it leaves in the pane's graph,
// in the strategy files and in the dialogs of the application object. A dialog test prepares a
// CSysTradeSetDlg, passes it to Run with its steps, and reads controls by numeric id while the
// dialog is up. Run always ends in Cancel, so a graph found in the pane afterwards came from an
// Apply() made in the steps. Compile() reports through a callback, which Outcome turns into a
// value to compare.
class SysTradeEditor : public SetupEditFixture {
protected:
    // Runs the editor on the pane; `steps` drive it, then it is cancelled.
    void Run(CSysTradeSetDlg& dialog, const std::function<void()>& steps)
    {
        // The pane has to be set before the modal run, because the editor starts from the strategy
        // graph it finds there.
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), frame);
        ASSERT_EQ(RunModal(dialog, steps, IDCANCEL), IDCANCEL);
    }
    // Gives null when the id is unknown or belongs to a control that is no line edit.
    static QLineEdit* Field(CSysTradeSetDlg& dialog, int id)
    {
        return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    }
    static CColorRichEdit* TextBox(CSysTradeSetDlg& dialog)
    {
        return dynamic_cast<CColorRichEdit*>(dialog.GetDlgItem(21194));
    }
    // A user strategy "Mine" on disk whose body names it `bodyName`.
    static void SaveMine(const QString& bodyName = QString())
    {
        CSysTradeProp strategy;
        strategy.m_strName = bodyName;
        strategy.m_strTexts[0] = QStringLiteral("buy = 1");
        QString message;
        ASSERT_TRUE(CStrategyLibrary::SaveSystem(QStringLiteral("Mine"), strategy, &message)) << message.toStdString();
    }
    // The strategy "Mine" chosen in the editor's tree, as a click chooses it; null when it
    // is not listed or did not load.
    static QTreeWidgetItem* ChooseMine(CSysTradeSetDlg& dialog)
    {
        auto* tree = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(21192));
        const QList<QTreeWidgetItem*> mine =
            tree ? tree->findItems(QStringLiteral("Mine"), Qt::MatchExactly | Qt::MatchRecursive)
                 : QList<QTreeWidgetItem*>();
        // The search covers both branches, so a shipped strategy of the same name would make two
        // hits and count as a failure too.
        if (mine.size() != 1)
            return nullptr;
        // Making the item current is what loads the strategy. The name field is the proof, since
        // it shows "Mine" only after the load.
        tree->setCurrentItem(mine[0]);
        return Field(dialog, 21199)->text() == u"Mine" ? mine[0] : nullptr;
    }
    // Finds the first strategy graph of the pane, or null. The kind is checked before the cast,
    // and the graph stays the frame's own.
    CGraphSysTrade* TradeGraph() const
    {
        for (int i = 0; i < frame->GetGraphCnt(); ++i)
            if (frame->GetGraph(i)->GetKind() == CGraphBase::kSysTrade)
                return static_cast<CGraphSysTrade*>(frame->GetGraph(i));
        return nullptr;
    }
};

TEST_F(SysTradeEditor, OrderFormAnswerSetsTheOrderFields)
{
    FakeComDialog form;
    // The answer has eight parts split by commas: the account, a second text, the volume and five
    // codes. Here 1 shows as "Best Bid", 0 as "Spot Price", 2 as "sell/exit", 1 as "Next Candle"
    // and the last 1 as "Apply".
    form.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("x,y,5,1,0,2,1,1"));
    app.fileDialog = &form;
    CSysTradeSetDlg dialog;
    Run(dialog, [&] {
        dialog.GetOrderInfo().m_strAccount = QStringLiteral("acc");
        dialog.GetOrderInfo().m_nVolume = 3;
        EXPECT_TRUE(dialog.OrderSet());
        // The form receives the current order in the same eight-part layout as its answer: account
        // "acc", an empty second text, volume 3 and five codes still at 0.
        EXPECT_EQ(form.strings.value(QStringLiteral("Args")), QStringLiteral("acc,,3,0,0,0,0,0"));
        EXPECT_EQ(form.strings.value(QStringLiteral("Title")), QStringLiteral("System Trading Order Config"));
        const QStringList shown{QStringLiteral("x"),          QStringLiteral("y"),          QStringLiteral("5"),
                                QStringLiteral("Best Bid"),   QStringLiteral("Spot Price"), QStringLiteral("sell/exit"),
                                QStringLiteral("Next Candle")};
        // The first seven parts fill the fields with ids 21163 to 21169 in order. The eighth has
        // its field apart from them, at 21171.
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_EQ(Field(dialog, 21163 + i)->text(), shown[i]) << i;
        EXPECT_EQ(Field(dialog, 21171)->text(), QStringLiteral("Apply"));
    });
    ASSERT_EQ(app.dialogFiles.size(), 1);
    EXPECT_TRUE(app.dialogFiles[0].endsWith(QStringLiteral("/SystemOrderSet.xml")));
    // The form belongs to the application object, so the editor must hand it back there, and
    // exactly once.
    EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>{&form});
    EXPECT_EQ(form.modalRuns, 1);
}

TEST_F(SysTradeEditor, OrderFormCancelShortAnswerOrNoFormChangeNothing)
{
    struct Case {
        int result;
        const char* answer;
        bool form;
    };
    // Case one has a full answer but a modal result of 2, which is no OK. Case two is an OK with
    // seven parts instead of eight. In case three no form can be created.
    const Case cases[] = {{2, "x,y,5,1,0,2,1,1", true}, {1, "x,y,5,1,0,2,1", true}, {1, "", false}};
    for (const Case& c : cases) {
        FakeComDialog form;
        form.modalResult = c.result;
        form.strings.insert(QStringLiteral("ReturnValue"), QString::fromLatin1(c.answer));
        app.fileDialog = c.form ? &form : nullptr;
        // The list gathers entries across passes, so it is emptied to let the count below speak
        // for one case.
        app.destroyedDialogs.clear();
        CSysTradeSetDlg dialog;
        Run(dialog, [&] {
            dialog.GetOrderInfo().m_nVolume = 3;
            EXPECT_FALSE(dialog.OrderSet()) << c.answer;
            // The answers carry a volume of 5, so a 3 here shows that not even a part of a refused
            // answer was taken over.
            EXPECT_EQ(dialog.GetOrderInfo().m_nVolume, 3);
        });
        // A form that was created is handed back even when its answer is refused. Without a form
        // there is nothing to hand back.
        EXPECT_EQ(app.destroyedDialogs.size(), c.form ? 1 : 0);
    }
}

TEST_F(SysTradeEditor, CompileFailsAtTheFirstBadTextInTheSheetsEngine)
{
    // The texts are run and not merely parsed, so the sheet needs its bars first. One of them
    // asserts that there are 120.
    FillBars();
    struct Case {
        const char* texts[4];
        bool passes;
        const char* info;
        int tab;
    };
    // Arguments 0, 1 and 2 are 5, 20 and 4: the placeholders are replaced before the text runs,
    // in the sheet's engine, which knows the catalogue's names and the sheet's bars.
    const Case cases[] = {
        {{"CrossUp(MA(Close, __nArg0), MA(Close, __nArg1))", "CrossDown(MA(Close, __nArg0), MA(Close, __nArg1))",
          "RSI(Close, 14) > 70", "assert __nArg2 == 4 and len(Close) == 120\nOBV()"},
         true, "No Syntax Error", 0},
        {{"Crossup(Close, Open)", "", "", ""}, false, "Buy : Correct Error Please", 0},
        {{"Close > Open", "raise RuntimeError('x')\nClose", "", ""}, false, "BuySett : Correct Error Please", 1},
        {{"Close > Open", "", "if True\n    pass", ""}, false, "Sell : Correct Error Please", 2},
        // What cannot draw: no final expression, a value that is no series or number.
        {{"Close > Open", "", "", "signal = Close > Open"}, false, "SellSett : Correct Error Please", 3},
        {{"'buy'", "", "", ""}, false, "Buy : Correct Error Please", 0},
    };
    // A new dialog for each case keeps the info text and the current tab of one case out of the
    // next.
    for (const Case& c : cases) {
        CSysTradeSetDlg dialog;
        CSysTradeProp given;
        for (int i = 0; i < 4; ++i)
            given.m_strTexts[i] = QString::fromLatin1(c.texts[i]);
        given.m_nArgValues[0] = 5;
        given.m_nArgValues[1] = 20;
        given.m_nArgValues[2] = 4;
        dialog.SetValuePtr(QStringLiteral("SYSTRADEPROP"), &given);
        Run(dialog, [&] {
            // Compile() takes the texts in the order Buy, BuySett, Sell, SellSett and stops at the
            // first that fails. An empty text passes: in the "if True" case BuySett is empty and
            // the error is still reported for Sell.
            EXPECT_EQ(Outcome([&](auto then) { dialog.Compile(then); }), c.passes) << c.info;
            EXPECT_EQ(dialog.GetInfoText(), QLatin1String(c.info));
            // The tab of the failing text is brought to the front, so its index equals the
            // position of the text. For "raise RuntimeError('x')" in the second text that is 1. A
            // full pass leaves tab 0.
            EXPECT_EQ(dialog.GetCurrentTab(), c.tab);
            // The stored text keeps its placeholder.
            EXPECT_EQ(dialog.GetStrategy().m_strTexts[1], QString::fromLatin1(c.texts[1]));
        });
    }
    // The screen's engine never saw a text.
    EXPECT_TRUE(script.text.isEmpty()) << script.text.toStdString();
}

// What a user puts into the text box from the shipped catalogues (the function tree's
// examples of the indicators, the candle patterns and the operators, and the wizard's
// templates with their default values, alone and joined) compiles in the sheet's engine.
TEST_F(SysTradeEditor, ShippedCatalogueExamplesAndWizardTemplatesCompileInTheSheetsEngine)
{
    FillBars();
    const QString folder = RootFile(QStringLiteral("sample/Data/I18N"));
    QStringList texts;
    for (const char* file : {"/Indicator.xml", "/CandlePattern1.xml", "/CandlePattern2.xml", "/CandlePattern3.xml",
                             "/CandlePattern4.xml", "/dataop.xml"}) {
        QHash<QString, CFuncInfo> map;
        const QList<QString> names = CFunctionCatalogue::LoadFunctionList(folder + QLatin1String(file), map);
        // An unreadable catalogue would add no texts and let the test pass without checking
        // anything, so an empty list stops it.
        ASSERT_FALSE(names.isEmpty()) << file;
        for (const QString& name : names)
            texts << map.value(name).example;
    }
    QList<CMatrix> templates;
    ASSERT_TRUE(LoadStockMatrix(folder + QStringLiteral("/StockMatrix.xml"), templates));
    ASSERT_FALSE(templates.isEmpty());
    QList<WizardCondition> joined;
    for (const CMatrix& matrix : templates) {
        QStringList parameters;
        // A parameter row is a label cell followed by a value cell, so value(1) is the default
        // value. A row without a second cell gives an empty text instead of an error.
        for (const QString& row : matrix.args)
            parameters << ParseRowDescriptor(row).value(1).text;
        QStringList cells;
        // Only the first choice row of a template is used, with the texts its cells show at the
        // start. A template without rows gives no cells.
        for (const WizardCell& cell : ParseRowDescriptor(matrix.lists.value(0)))
            cells << cell.text;
        for (const QString& snippet : matrix.scripts) {
            WizardCondition condition;
            // The parameters replace the N placeholders of the snippet and the cells its D
            // placeholders.
            condition.python = SubstituteValues(snippet, parameters, cells);
            // The connectives alternate, with "And" at even and "Or" at odd positions, so that the
            // joined script contains both operators.
            condition.connective = joined.size() % 2 ? QStringLiteral("Or") : QStringLiteral("And");
            texts << condition.python;
            joined << condition;
        }
    }
    // Added after the loop, when all conditions are known, so that the joined script is compiled
    // like the single ones.
    texts << MakeWizardScript(joined);

    for (const QString& text : texts) {
        // Names the text in any failure below, since the same checks run for every one of them.
        SCOPED_TRACE(text.toStdString());
        CSysTradeSetDlg dialog;
        CSysTradeProp given;
        // Only the Buy text is set. The other three stay empty and pass, so the result depends on
        // this text alone.
        given.m_strTexts[0] = text;
        dialog.SetValuePtr(QStringLiteral("SYSTRADEPROP"), &given);
        Run(dialog, [&] {
            EXPECT_EQ(Outcome([&](auto then) { dialog.Compile(then); }), true);
            EXPECT_EQ(dialog.GetInfoText().toStdString(), "No Syntax Error");
        });
    }
}

TEST_F(SysTradeEditor, ApplyCreatesTheGraphOnceAndThenKeepsItsOrders)
{
    CSysTradeSetDlg first;
    Run(first, [&] {
        auto* name = Field(first, 21199);
        ASSERT_TRUE(name);
        // No name: nothing is saved or applied.
        name->setText(QString());
        EXPECT_FALSE(first.Apply());
        EXPECT_FALSE(TradeGraph());

        // Order settings, script and name are all in place before Apply(), which creates the graph
        // from the three together.
        first.GetOrderInfo().m_nVolume = 5;
        TextBox(first)->SetWindowText(QStringLiteral("buy = 1"));
        name->setText(QStringLiteral("Mine"));
        EXPECT_TRUE(first.Apply());
    });
    ASSERT_TRUE(TradeGraph());
    EXPECT_EQ(TradeGraph()->GetOrderInfo().m_nVolume, 5);
    EXPECT_EQ(TradeGraph()->GetSysTradeProp().m_strName, QStringLiteral("Mine"));
    // Apply() does not only change the pane. It also saves the strategy as a user file under its
    // name.
    EXPECT_TRUE(QFile::exists(Folder("UserData") + "/Chart/SystemTrading/Strategy/Mine.xml"));

    CSysTradeSetDlg second;
    Run(second, [&] {
        // The editor starts from the pane's graph.
        EXPECT_EQ(second.GetStrategy().m_strName, QStringLiteral("Mine"));
        EXPECT_EQ(second.GetOrderInfo().m_nVolume, 5);
        // The volume is changed to 9 along with the script, to tell the two apart: after Apply()
        // the graph has the new script but still the volume of 5 it was created with.
        second.GetOrderInfo().m_nVolume = 9;
        EXPECT_EQ(TextBox(second)->GetWindowText(), QStringLiteral("buy = 1"));
        TextBox(second)->SetWindowText(QStringLiteral("buy = 2"));
        EXPECT_TRUE(second.Apply());
    });
    // A count of one shows that the second Apply() updated the graph it found and did not add
    // another.
    EXPECT_EQ(frame->GetGraphCnt(), 1);
    EXPECT_EQ(TradeGraph()->GetOrderInfo().m_nVolume, 5);
    EXPECT_EQ(TradeGraph()->GetSysTradeProp().m_strTexts[0], QStringLiteral("buy = 2"));
}

TEST_F(SysTradeEditor, WizardTextReplacesTheTextBoxOnOkOnly)
{
    // A modal result of 1 is OK and 2 is Cancel. The wizard has a text ready in both passes, so
    // only the result decides whether it is used.
    for (const int result : {1, 2}) {
        FakeComDialog wizard;
        wizard.modalResult = result;
        wizard.strings.insert(QStringLiteral("python"), QStringLiteral("Cond1 = crossup(close, 5)"));
        // Registered again in each pass, because the fake wizard lives for one pass only.
        app.dialogs.insert(QStringLiteral("ChartBox.SysTradeWizardDlg.1"), &wizard);
        app.destroyedDialogs.clear();
        CSysTradeSetDlg dialog;
        Run(dialog, [&] {
            TextBox(dialog)->SetWindowText(QStringLiteral("old"));
            EXPECT_EQ(dialog.RunWizard(), result == 1);
            EXPECT_EQ(TextBox(dialog)->GetWindowText(),
                      result == 1 ? QStringLiteral("Cond1 = crossup(close, 5)") : QStringLiteral("old"));
        });
        // The wizard is handed back after Cancel as well as after OK.
        EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>{&wizard});
    }
    // Without a script engine on the chart there is no wizard.
    chart.SetScript(nullptr);
    // Earlier passes created wizards, so the list is emptied for the check below to cover this run
    // alone.
    app.createdDialogs.clear();
    CSysTradeSetDlg dialog;
    Run(dialog, [&] { EXPECT_FALSE(dialog.RunWizard()); });
    EXPECT_TRUE(app.createdDialogs.isEmpty());
}

TEST_F(SysTradeEditor, StopLossGridShowsAndReadsBackTheRules)
{
    CSysTradeProp given;
    // Rule 1 has its use flag, amount and unit set and rule 0 only its last number. That way each
    // value can be traced to its own row and column.
    given.m_nStopUse[1] = 1;
    given.m_dStopAmount[1] = 2.5;
    given.m_nStopUnit[1] = 1;
    given.m_nStopInt[0] = 7;
    CSysTradeSetDlg dialog;
    dialog.SetValuePtr(QStringLiteral("SYSTRADEPROP"), &given);
    Run(dialog, [&] {
        CUGCtrl* grid = dialog.StopLossGrid();
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->GetNumberRows(), 4);
        EXPECT_EQ(grid->GetNumberCols(), 7);
        // Column 0 is the use flag, column 3 the amount with two decimals and column 4 the unit,
        // where code 1 shows as "pt" and code 0 as "%".
        const QStringList row1{"1", "Maxium", "Max Loss", "2.50", "pt"};
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(grid->QuickGetText(col, 1), row1[col]) << col;
        EXPECT_EQ(grid->QuickGetText(4, 0), QStringLiteral("%"));
        EXPECT_EQ(grid->QuickGetText(6, 0), QStringLiteral("7"));
        // A text that is no number counts as 0; the unit goes by its text.
        grid->QuickSetText(3, 1, QStringLiteral("lots"));
        grid->QuickSetText(4, 1, QStringLiteral("%"));
        grid->QuickSetText(0, 3, QStringLiteral("1"));
        grid->QuickSetText(3, 3, QStringLiteral("4.25"));
        // Called for its side effect: compiling first reads the grid back into the strategy.
        // Whether the texts compile does not matter here.
        Outcome([&](auto then) { dialog.Compile(then); });
        EXPECT_EQ(dialog.GetStrategy().m_dStopAmount[1], 0.0);
        EXPECT_EQ(dialog.GetStrategy().m_nStopUnit[1], 0);
        EXPECT_EQ(dialog.GetStrategy().m_nStopUse[3], 1);
        EXPECT_EQ(dialog.GetStrategy().m_dStopAmount[3], 4.25);
        // This cell was not touched, so its 7 has to survive the way into the grid and back.
        EXPECT_EQ(dialog.GetStrategy().m_nStopInt[0], 7);
    });
}

TEST_F(SysTradeEditor, EscapeNeverClosesTheEditor)
{
    CSysTradeSetDlg dialog;
    Run(dialog, [&] {
        dialog.activateWindow();
        // Keys reach a widget through the focus, and focus needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Escape may be handled by the control that has the focus or travel up to the dialog,
        // which by Qt's default would close. So it is tried from the name field, from the text box
        // and on the dialog itself.
        for (QWidget* target : {dialog.GetDlgItem(21199), dialog.GetDlgItem(21194), static_cast<QWidget*>(&dialog)}) {
            ASSERT_TRUE(target);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible());
        }
    });
}

TEST_F(SysTradeEditor, ItsMessageStartsTheLabelEditOfAUserStrategyOnly)
{
    CSysTradeProp strategy;
    strategy.m_strTexts[0] = QStringLiteral("buy = 1");
    QString message;
    ASSERT_TRUE(CStrategyLibrary::SaveSystem(QStringLiteral("Mine"), strategy, &message)) << message.toStdString();
    CSysTradeSetDlg dialog;
    Run(dialog, [&] {
        auto* tree = dynamic_cast<CStrategyTree*>(dialog.GetDlgItem(21192));
        ASSERT_TRUE(tree);
        const QList<QTreeWidgetItem*> mine =
            tree->findItems(QStringLiteral("Mine"), Qt::MatchExactly | Qt::MatchRecursive);
        // More than one hit would leave it open which item the message below is about.
        ASSERT_EQ(mine.size(), 1);
        // A branch is no strategy; the user's own one may be renamed.
        EXPECT_EQ(SendMessage(dialog.GetHwnd(), CStrategyTree::kBeginLabelEdit, 0,
                              reinterpret_cast<LPARAM>(tree->topLevelItem(0))), 0);
        // The item travels as a pointer in the last message parameter, and the result tells
        // whether an edit began: 0 for the branch above, 1 for the user strategy.
        EXPECT_EQ(SendMessage(dialog.GetHwnd(), CStrategyTree::kBeginLabelEdit, 0, reinterpret_cast<LPARAM>(mine[0])), 1);
        EXPECT_TRUE(tree->IsEditing());
    });
}

// "Del" on the user strategy shown: no keeps the file, yes removes it; either way the name
// field is emptied and the tree read again. A removal that fails is shown and leaves both.
TEST_F(SysTradeEditor, DeleteAsksThenEmptiesTheNameUnlessTheRemovalFailed)
{
    struct Case {
        int answer;
        bool fileGoneBefore;
        bool fileAfter;
        const char* nameAfter;
        bool failureShown;
    };
    const Case cases[] = {
        {IDNO, false, true, "", false},
        {IDYES, false, false, "", false},
        {IDYES, true, false, "Mine", true},
    };
    // Each case starts from a freshly saved file, since the case before may have removed it.
    for (const Case& c : cases) {
        // The file's body still names the strategy as it was before a rename: the file's
        // name is the strategy's.
        SaveMine(QStringLiteral("Before"));
        QStringList asked;
        // Only a yes/no question gets the answer of the case. A plain note, such as the one about
        // a failed removal, gets IDOK, so it cannot be mistaken for a choice.
        const MessageBoxHook outer = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT type) {
            asked << text;
            return (type & MB_YESNO) == MB_YESNO ? c.answer : IDOK;
        });
        CSysTradeSetDlg dialog;
        Run(dialog, [&] {
            auto* tree = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(21192));
            ASSERT_TRUE(ChooseMine(dialog));
            // The file disappears only after the strategy was chosen, so the editor still shows it
            // and the removal itself fails.
            if (c.fileGoneBefore) {
                ASSERT_TRUE(QFile::remove(CStrategyLibrary::StrategyPath(QStringLiteral("Mine"), false)));
            }
            QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(21276)), Qt::LeftButton);
            EXPECT_EQ(Field(dialog, 21199)->text(), QLatin1String(c.nameAfter)) << c.answer;
            const bool listed =
                !tree->findItems(QStringLiteral("Mine"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
            // A tree read again follows the file: listed after "no", gone after "yes". In the
            // third case the file is missing but the tree was left alone, so the old item is still
            // there.
            EXPECT_EQ(listed, c.fileAfter || c.fileGoneBefore) << "the tree was not read again";
        });
        // The hook refers to locals of this pass, so the outer one returns before they go out of
        // scope.
        SetMessageBoxHook(outer);
        // Guards the first() below, which must not be called on an empty list.
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.first(), QStringLiteral("Delete Mine?"));
        EXPECT_EQ(asked.size() > 1, c.failureShown) << asked.join('|').toStdString();
        EXPECT_EQ(QFile::exists(CStrategyLibrary::StrategyPath(QStringLiteral("Mine"), false)), c.fileAfter);
        // After "no" the file is still there, so it is removed to leave nothing behind for the
        // next case.
        QFile::remove(CStrategyLibrary::StrategyPath(QStringLiteral("Mine"), false));
    }
}

// Renaming the strategy being edited: the name field and the record follow the file, so
// OK saves it under its new name and leaves no copy under the old one.
TEST_F(SysTradeEditor, RenamingTheStrategyInUseMakesNoCopyUnderTheOldName)
{
    SaveMine();
    CSysTradeSetDlg dialog;
    Run(dialog, [&] {
        auto* tree = dynamic_cast<CStrategyTree*>(dialog.GetDlgItem(21192));
        QTreeWidgetItem* mine = ChooseMine(dialog);
        ASSERT_TRUE(tree && mine);
        // The rename starts through the editor's own message, and the result of 1 confirms that
        // the label edit is open before its line edit is looked up.
        ASSERT_EQ(SendMessage(dialog.GetHwnd(), CStrategyTree::kBeginLabelEdit, 0, reinterpret_cast<LPARAM>(mine)), 1);
        auto* label = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(label);
        label->selectAll();
        QTest::keyClicks(label, QStringLiteral("Yours"));
        QTest::keyClick(label, Qt::Key_Return);
        // The commit may finish after the key event returns, so the label is polled for up to five
        // seconds before the name field is read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mine->text(0) == u"Yours"; }, 5000));
        EXPECT_EQ(Field(dialog, 21199)->text(), QStringLiteral("Yours"));
        EXPECT_TRUE(dialog.Apply());
    });
    // A list with "Yours" alone proves both points: the rename moved the file, and Apply() did not
    // write "Mine" again from an old name.
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({QStringLiteral("Yours")}));
    ASSERT_TRUE(TradeGraph());
    EXPECT_EQ(TradeGraph()->GetSysTradeProp().m_strName, QStringLiteral("Yours"));
}

TEST(SysTradeCodeTexts, EveryCodeAndOutOfRange)
{
    EXPECT_EQ(CSysTradeSetDlg::GetBuyTypeString(2), QStringLiteral("Best Offer"));
    EXPECT_EQ(CSysTradeSetDlg::GetSellTypeString(0), QStringLiteral("Spot Price"));
    EXPECT_EQ(CSysTradeSetDlg::GetOrderPosString(0), QStringLiteral("all position"));
    EXPECT_EQ(CSysTradeSetDlg::GetTimeTypeString(0), QStringLiteral("On Time"));
    EXPECT_EQ(CSysTradeSetDlg::GetApplyString(0), QStringLiteral("Just Test"));
    // The values just outside the buy codes, which run from 0 to 2, give an empty text and no
    // error.
    for (int bad : {-1, 3})
        EXPECT_TRUE(CSysTradeSetDlg::GetBuyTypeString(bad).isEmpty());
    // Time and apply have only the codes 0 and 1, so 2 is already out of range for them.
    EXPECT_TRUE(CSysTradeSetDlg::GetTimeTypeString(2).isEmpty());
    EXPECT_TRUE(CSysTradeSetDlg::GetApplyString(2).isEmpty());
}

} // namespace
