// The formula manager end to end: on the sample's chart screens, opened from the menu against
// the double, the chart's own menu "수식관리자" (or a selected object's "수식/도움말") opens
// the manager over the sample's chart folders. The user opens the function catalogue and
// inserts what it offers, writes a function of his own with a parameter list, and locks an
// indicator with a password; the item files, the item libraries and the timed messages are
// what he gets. The trade-alert chart (1404) and the FX order chart (1405) show the manager's
// narrower tree and catalogue.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubFunction.h"
#include "ChartDialogs/IBEditorSubPage.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartWidgets/TreeListCtrl.h"

#include "pane/DrawBlock.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace formula_manager;

using ManagerWork = std::function<void(CIBEditorMainFrameDlg&, CIBEditorMainDlg&)>;

// Opens the formula manager from the chart's menu (its entry "수식관리자", or that of the
// selected object's menu) and runs `work` in its modal loop; the manager is closed through
// its Exit button afterwards.
void WithManager(ChartScreen& s, const ManagerWork& work, const QString& entry = QStringLiteral("수식관리자"))
{
    bool opened = false;
    QStringList entries;
    const QPoint at(s.widget->width() / 3, s.widget->height() / 3);
    RightClickAndChoose(s.widget, at, entry, entries, [&] {
        auto* frame = OpenDialog<CIBEditorMainFrameDlg>();
        CIBEditorMainDlg* main = frame ? frame->GetMainDlg() : nullptr;
        const auto closing = qScopeGuard([&] {
            if (main)
                QTest::mouseClick(main->CommandButton(IDC_IBEDITOR_EXIT), Qt::LeftButton);
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        ASSERT_TRUE(main) << entry.toStdString() << " opened no formula manager";
        opened = true;
        QApplication::setActiveWindow(frame);
        work(*frame, *main);
    });
    ASSERT_TRUE(WaitUntil([&] { return opened && !OpenDialog<CIBEditorMainFrameDlg>(); }, 15000))
        << "the chart's menu: " << entries.join(u' ').toStdString();
}

// The message the manager shows now ("" when none), taken away so that the next one shows.
QString TakeMessage(CIBEditorMainDlg& main)
{
    CMessageDlg* window = main.GetMessageWnd();
    const QString text = window && window->isVisible() ? window->GetMessage() : QString();
    main.DisplayUserMessage(QString(), 0);
    return text;
}

void Press(CIBEditorMainDlg& main, UINT button)
{
    QTest::mouseClick(main.CommandButton(button), Qt::LeftButton);
}

// The enabled state of New, Copy, Rename, Modify, Save, Delete, Exit and Function window, as
// a row of 0 and 1.
QString ButtonStates(CIBEditorMainDlg& main)
{
    QString row;
    for (UINT id : {IDC_IBEDITOR_NEW, IDC_IBEDITOR_COPY, IDC_IBEDITOR_RENAME, IDC_IBEDITOR_MODIFY, IDC_IBEDITOR_SAVE,
                    IDC_IBEDITOR_DELETE, IDC_IBEDITOR_EXIT, IDC_IBEDITOR_FUNCWND})
        row += main.CommandButton(id) && main.CommandButton(id)->isEnabled() ? u'1' : u'0';
    return row;
}

// The user clicks the folder button of that caption in the item tree.
void OpenFolder(CIBEditorMainDlg& main, const QString& caption)
{
    CTreeListCtrl* tree = main.GetItemTree();
    for (int folder = 0; folder < tree->GetFolderCount(); ++folder)
        if (tree->GetFolderButton(folder)->text() == caption) {
            QTest::mouseClick(tree->GetFolderButton(folder), Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no folder " << caption.toStdString();
}

// The user clicks the item of that name in the current folder (the first one listed).
void ClickItem(CIBEditorMainDlg& main, const QString& name)
{
    CTreeListCtrl* tree = main.GetItemTree();
    QTreeWidget* list = tree->GetTreeCtrl(tree->GetCurFolder());
    ASSERT_TRUE(list);
    QList<QTreeWidgetItem*> found;
    for (QTreeWidgetItem* item : list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive))
        if (item->parent())
            found.append(item);
    ASSERT_FALSE(found.isEmpty()) << "the folder lists no " << name.toStdString();
    for (QTreeWidgetItem* up = found.first()->parent(); up; up = up->parent())
        up->setExpanded(true);
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    ASSERT_EQ(list->currentItem(), found.first());
}

// The user clicks a category of the catalogue.
void ChooseCategory(CIBEditorMainDlg& main, const QString& category)
{
    QTreeWidget* tree = main.CategoryTree();
    const QList<QTreeWidgetItem*> found = tree->findItems(category, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << category.toStdString();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    ASSERT_EQ(main.CurrentCategory(), category);
}

QStringList Entries(CIBEditorMainDlg& main)
{
    QStringList names;
    for (int row = 0; row < main.FunctionList()->GetItemCount(); ++row)
        names << main.FunctionList()->GetItemText(row, 0);
    return names;
}

// The user clicks, or double-clicks, the catalogue's entry of that name.
void ClickEntry(CIBEditorMainDlg& main, const QString& name, bool twice)
{
    COddColorListCtrl* list = main.FunctionList();
    const int row = int(Entries(main).indexOf(name));
    ASSERT_GE(row, 0) << "the catalogue lists no " << name.toStdString();
    list->scrollToItem(list->Row(row));
    const QPoint at = list->visualItemRect(list->Row(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QString Plain(QString text)
{
    return text.remove(QChar(u'\r'));
}

struct SampleFolders {
    QString system, user;
    QString Functions() const { return ResolvePath(GetPath_Logic_Funct(system)); }
    QString Indicators() const { return ResolvePath(GetPath_Logic_Indica(user)); }
};

SampleFolders FoldersOf(const ChartScreen& s)
{
    return {s.pane->GetPathChtSys(), s.pane->GetPathChtUser()};
}

} // namespace

// The manager opens in the user's opacity with its catalogue closed: the indicator page,
// only New, Exit and the Function window button on; Enter and Escape close nothing. The button opens the catalogue beside
// the page (the frame widens by the area and a margin) on "기본예약어" with the help of its
// first entry from the sample's "LogicHelp.inf"; a chosen category lists its entries, a
// clicked entry shows its help, and a double-click while a formula is written inserts it (a
// built-in function as its record's formula); the pattern page takes nothing; a command of
// the page closes the editor's tip; the button closes the catalogue again.
TEST(FormulaManager, TheFunctionWindowOpensTheSamplesCatalogueAndInsertsItsEntries)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const SampleFolders folders = FoldersOf(s);
    const QString library = folders.Functions() + QStringLiteral("New_function.dat");
    const int shipped = GetPrivateProfileInt(QStringLiteral("System"), QStringLiteral("Count"), 0, library);
    ASSERT_GT(shipped, 0) << "the sample ships no built-in functions";
    CDBSubFUNCT stdDev;
    ASSERT_EQ(LoadItemRecord(folders.Functions() + QStringLiteral("StdDev.fct"), stdDev), ItemFileStatus::Ok);
    ASSERT_FALSE(stdDev.m_formula.isEmpty());

    // The user's opacity of the chart dialogs (the configuration's screen page keeps it).
    WritePrivateProfileString(QStringLiteral("Transparent"), QStringLiteral("Ratio"), QStringLiteral("70"),
                              GetPath_Local(folders.user, QStringLiteral("0501")) + QStringLiteral("MainProperty.inf"));

    WithManager(s, [&](CIBEditorMainFrameDlg& frame, CIBEditorMainDlg& main) {
        EXPECT_NEAR(frame.windowOpacity(), 0.7, 0.01);
        QPushButton* window = main.CommandButton(IDC_IBEDITOR_FUNCWND);
        ASSERT_TRUE(window);
        EXPECT_EQ(main.GetCurPageIndex(), PAGE_INDICA);
        EXPECT_EQ(ButtonStates(main), QStringLiteral("10000011"));
        EXPECT_EQ(window->text(), QStringLiteral("함수창▷"));
        const int closedWidth = frame.width();
        // Enter and Escape close neither the manager nor its page.
        for (QWidget* target : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&main),
                                static_cast<QWidget*>(main.GetCurSubPage())})
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
                QTest::keyClick(target, key);
                EXPECT_TRUE(frame.isVisible()) << "a key closed the manager";
            }

        QTest::mouseClick(window, Qt::LeftButton);
        EXPECT_EQ(window->text(), QStringLiteral("함수창◁"));
        EXPECT_EQ(frame.width(), closedWidth + main.GetExpandHSize() + 12);
        EXPECT_EQ(main.CurrentCategory(), QStringLiteral("기본예약어"));
        EXPECT_EQ(Entries(main).value(0), QStringLiteral("and"));
        EXPECT_EQ(main.SampleBox()->toPlainText(), QStringLiteral("A and B"));
        EXPECT_TRUE(main.MeaningBox()->toPlainText().startsWith(QStringLiteral("두 조건이 모두 참일 때 참")))
            << main.MeaningBox()->toPlainText().toStdString();

        // The sample's chart is no FX order chart: nothing is filtered out.
        ChooseCategory(main, QStringLiteral("데이터변수"));
        EXPECT_TRUE(Entries(main).contains(QStringLiteral("volume"))) << Entries(main).join(u' ').toStdString();
        ChooseCategory(main, QStringLiteral("내장함수"));
        EXPECT_EQ(Entries(main).size(), shipped);
        ClickEntry(main, QStringLiteral("StdDev"), false);
        EXPECT_EQ(Plain(main.SampleBox()->toPlainText()), Plain(stdDev.m_formula));
        EXPECT_EQ(Plain(main.MeaningBox()->toPlainText()), Plain(stdDev.m_description));

        // Idle, the page takes nothing; writing a new indicator, it takes the formula.
        CIBEditorSubPage* indicator = main.GetCurSubPage();
        ASSERT_TRUE(indicator && indicator->Editor());
        ClickEntry(main, QStringLiteral("StdDev"), true);
        EXPECT_EQ(indicator->Editor()->GetEditText(), QString());
        Press(main, IDC_IBEDITOR_NEW);
        ClickEntry(main, QStringLiteral("StdDev"), true);
        EXPECT_EQ(indicator->Editor()->GetEditText(), stdDev.m_formula);
        ChooseCategory(main, QStringLiteral("기본예약어"));
        ClickEntry(main, QStringLiteral("and"), true);
        EXPECT_EQ(indicator->Editor()->GetEditText(), stdDev.m_formula + QStringLiteral("and"));

        // The editor's tip (F2 after a function's name) closes with any command of the page.
        CScriptEdit* editor = indicator->Editor();
        editor->SetEditText(QStringLiteral("x=StdDev("));
        editor->setFocus();
        editor->SetCursorPos(CPoint(9, 0));
        QTest::keyClick(editor, Qt::Key_F2);
        ASSERT_TRUE(editor->IsTipActive()) << "F2 shows no tip";
        auto* addLine = qobject_cast<QAbstractButton*>(indicator->GetDlgItem(IDC_INDICA_LINE_NEW));
        ASSERT_TRUE(addLine);
        QTest::mouseClick(addLine, Qt::LeftButton);
        EXPECT_FALSE(editor->IsTipActive());

        OpenFolder(main, QStringLiteral("캔들패턴"));
        CIBEditorSubPage* pattern = main.GetCurSubPage();
        ASSERT_TRUE(pattern && pattern->GetPageIndex() == PAGE_PATTERN && pattern->Editor());
        Press(main, IDC_IBEDITOR_NEW);
        ClickEntry(main, QStringLiteral("and"), true);
        EXPECT_EQ(pattern->Editor()->GetEditText(), QString());

        QTest::mouseClick(window, Qt::LeftButton);
        EXPECT_EQ(window->text(), QStringLiteral("함수창▷"));
        EXPECT_EQ(frame.width(), closedWidth);
    });
}

// On the "기본함수" folder the user writes a basic function with a parameter list. It is filed
// under the part before "(" as a ".bic" file of the system chart folder and listed in the
// function library's "User" section, while the record keeps the whole name. Modifying it,
// the full check knows the parameters from the name and refuses an unknown word; the
// catalogue lists it under "기본함수" and a double-click inserts its name; Delete removes the
// one file and its entry.
TEST(FormulaManager, AUsersFunctionWithParametersIsFiledCheckedAndOffered)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const SampleFolders folders = FoldersOf(s);
    const QString library = folders.Functions() + QStringLiteral("New_function.dat");
    const QString file = folders.Functions() + QStringLiteral("Mid.bic");
    // The name and formula of the function's file.
    const auto saved = [&](const char* what) {
        CDBSubFUNCT record;
        EXPECT_EQ(LoadItemRecord(file, record), ItemFileStatus::Ok) << what;
        return std::pair(record.m_name, record.m_formula);
    };

    WithManager(s, [&](CIBEditorMainFrameDlg&, CIBEditorMainDlg& main) {
        OpenFolder(main, QStringLiteral("기본함수"));
        auto* page = dynamic_cast<CIBEditorSubFunction*>(main.GetCurSubPage());
        ASSERT_TRUE(page && page->NameEdit() && page->Editor() && page->KindRadio(1));
        // The folder's first function is shown, a shipped one: built in.
        EXPECT_FALSE(page->NameEdit()->text().isEmpty());
        EXPECT_TRUE(page->KindRadio(0)->isChecked());
        EXPECT_EQ(ButtonStates(main), QStringLiteral("11110111"));

        Press(main, IDC_IBEDITOR_NEW);
        QTest::mouseClick(page->KindRadio(1), Qt::LeftButton);
        QTest::keyClicks(page->NameEdit(), QStringLiteral("Mid(a , b)"));
        page->Editor()->SetEditText(QStringLiteral("(a + b) / 2"));
        Press(main, IDC_IBEDITOR_SAVE);
        EXPECT_EQ(TakeMessage(main), QString());
        EXPECT_EQ(saved("new").first, QStringLiteral("Mid(a , b)"));
        EXPECT_FALSE(QFileInfo::exists(folders.Functions() + QStringLiteral("Mid.fct")));
        EXPECT_TRUE(main.GetItemTree()->CheckExist(main.GetItemTree()->GetCurFolder(), QStringLiteral("Mid")));
        EXPECT_EQ(ButtonStates(main), QStringLiteral("11110111"));

        ClickItem(main, QStringLiteral("Mid"));
        EXPECT_TRUE(page->KindRadio(1)->isChecked());
        EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("Mid(a , b)"));
        EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("(a + b) / 2"));
        Press(main, IDC_IBEDITOR_MODIFY);
        page->Editor()->SetEditText(QStringLiteral("(a + zz) / 2"));
        Press(main, IDC_IBEDITOR_SAVE);
        const QString refused = TakeMessage(main);
        EXPECT_TRUE(refused.startsWith(QStringLiteral("<수식오류> "))) << refused.toStdString();
        EXPECT_EQ(saved("refused").second, QStringLiteral("(a + b) / 2"));
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_MODIFY);
        page->Editor()->SetEditText(QStringLiteral("(a + b) / 3"));
        Press(main, IDC_IBEDITOR_SAVE);
        EXPECT_EQ(TakeMessage(main), QString());
        EXPECT_EQ(saved("modified").second, QStringLiteral("(a + b) / 3"));

        QTest::mouseClick(main.CommandButton(IDC_IBEDITOR_FUNCWND), Qt::LeftButton);
        ChooseCategory(main, QStringLiteral("기본함수"));
        EXPECT_TRUE(Entries(main).contains(QStringLiteral("Mid"))) << Entries(main).join(u' ').toStdString();
        ClickEntry(main, QStringLiteral("Mid"), false);
        EXPECT_EQ(Plain(main.SampleBox()->toPlainText()), QStringLiteral("함수명\t: Mid(a , b)\n수식\t: (a + b) / 3"));
        OpenFolder(main, QStringLiteral("지표"));
        Press(main, IDC_IBEDITOR_NEW);
        ClickEntry(main, QStringLiteral("Mid"), true);
        EXPECT_EQ(main.GetCurSubPage()->Editor()->GetEditText(), QStringLiteral("Mid(a , b)"));

        OpenFolder(main, QStringLiteral("기본함수"));
        ClickItem(main, QStringLiteral("Mid"));
        Press(main, IDC_IBEDITOR_DELETE);
        EXPECT_EQ(TakeMessage(main), QString());
        EXPECT_EQ(ButtonStates(main), QStringLiteral("00000011"));
        EXPECT_FALSE(main.GetItemTree()->CheckExist(main.GetItemTree()->GetCurFolder(), QStringLiteral("Mid")));
    });
    EXPECT_FALSE(QFileInfo::exists(file));
    const int users = GetPrivateProfileInt(QStringLiteral("User"), QStringLiteral("Count"), 0, library);
    for (int i = 0; i < users; ++i)
        EXPECT_NE(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name%1").arg(i), QString(), library),
                  QStringLiteral("Mid"));
    EXPECT_GT(GetPrivateProfileInt(QStringLiteral("System"), QStringLiteral("Count"), 0, library), 0);
}

// A new indicator is refused by the syntax pre-check, each rule with its message, and by the
// name rule, before anything is written. Saved with a password, it shows the lock notice
// when chosen again; Copy asks for the password, refuses one typed in another case, and the
// exact one (Enter in the password box) shows the formula; the copy, a rename and a delete
// then go through the tree and the user's indicator folder.
TEST(FormulaManager, TheChecksRefuseBadFormulasAndTheLockOpensToItsExactPassword)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const SampleFolders folders = FoldersOf(s);
    const QString formula = QStringLiteral("ma(c,5,단순이평)");
    const auto exists = [&](const QString& name) {
        return QFileInfo::exists(folders.Indicators() + name + QStringLiteral(".ind"));
    };
    struct Refusal {
        const char* name;
        const char* formula;
        const char* message;
    };
    const Refusal refusals[] = {
        {"Locked", "ma(c,5", "[Syntax Error]'('가 1개 더 많습니다"},
        {"Locked", "ma(c,5))", "[Syntax Error]')'가 1개 더 많습니다"},
        {"Locked", "c + \"a", "[Syntax Error]\"개수가 일치하지 않습니다"},
        {"Locked", "ma(c, ,5)", "[Syntax Error]',,' 특수문자는 사용할수 없습니다"},
        {"Locked", "c..5", "[Syntax Error]'..' 특수문자는 사용할수 없습니다"},
        {"Locked", "", "수식을 입력하세요"},
        {" Locked", "c", "함수명에 ':','/','*','?','\\','|','<','>' 특수문자는 사용할수 없습니다"},
        {"Lo?cked", "c", "함수명에 ':','/','*','?','\\','|','<','>' 특수문자는 사용할수 없습니다"},
        {"", "c", "함수명을 입력하세요"},
    };

    WithManager(s, [&](CIBEditorMainFrameDlg&, CIBEditorMainDlg& main) {
        CIBEditorSubPage* page = main.GetCurSubPage();
        ASSERT_TRUE(page && page->NameEdit() && page->PasswordEdit() && page->Editor());
        // Save while idle does nothing and says nothing.
        EXPECT_FALSE(page->SaveItem());
        EXPECT_EQ(TakeMessage(main), QString());

        Press(main, IDC_IBEDITOR_NEW);
        for (const Refusal& row : refusals) {
            SCOPED_TRACE(row.formula);
            page->NameEdit()->setText(QString::fromUtf8(row.name));
            page->Editor()->SetEditText(QString::fromUtf8(row.formula));
            Press(main, IDC_IBEDITOR_SAVE);
            EXPECT_EQ(TakeMessage(main), QString::fromUtf8(row.message));
            EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
            EXPECT_TRUE(main.CommandButton(IDC_IBEDITOR_SAVE)->isEnabled());
        }
        EXPECT_FALSE(exists(QStringLiteral("Locked")));

        page->NameEdit()->setText(QStringLiteral("Locked"));
        QTest::keyClicks(page->PasswordEdit(), QStringLiteral("Pw"));
        page->Editor()->SetEditText(formula);
        Press(main, IDC_IBEDITOR_SAVE);
        ASSERT_EQ(TakeMessage(main), QString());
        ASSERT_TRUE(exists(QStringLiteral("Locked")));

        // Chosen again, the locked item hides its formula until the password is typed.
        ClickItem(main, QStringLiteral("MACD"));
        ClickItem(main, QStringLiteral("Locked"));
        EXPECT_TRUE(page->Editor()->GetEditText().startsWith(QStringLiteral("패스워드가 설정되어 있습니다.")));
        EXPECT_TRUE(page->PasswordEdit()->isEnabled());
        Press(main, IDC_IBEDITOR_COPY);
        EXPECT_EQ(TakeMessage(main), QStringLiteral("패스워드를 입력하세요."));
        QTest::keyClicks(page->PasswordEdit(), QStringLiteral("pw"));
        Press(main, IDC_IBEDITOR_COPY);
        EXPECT_EQ(TakeMessage(main), QStringLiteral("패스워드가 일치 하지 않습니다."));
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_IDLE);
        page->PasswordEdit()->clear();
        QTest::keyClicks(page->PasswordEdit(), QStringLiteral("Pw"));
        QTest::keyClick(page->PasswordEdit(), Qt::Key_Return);
        EXPECT_EQ(page->Editor()->GetEditText(), formula);

        Press(main, IDC_IBEDITOR_COPY);
        EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("MY_Locked"));
        EXPECT_EQ(ButtonStates(main), QStringLiteral("00001011"));
        Press(main, IDC_IBEDITOR_SAVE);
        ASSERT_EQ(TakeMessage(main), QString());
        CDBSubINDICA copy;
        ASSERT_EQ(LoadItemRecord(folders.Indicators() + QStringLiteral("MY_Locked.ind"), copy), ItemFileStatus::Ok);
        EXPECT_TRUE(copy.CheckPassword(QStringLiteral("Pw")));
        EXPECT_FALSE(copy.CheckPassword(QStringLiteral("pw")));

        ClickItem(main, QStringLiteral("MY_Locked"));
        QTest::keyClicks(page->PasswordEdit(), QStringLiteral("Pw"));
        Press(main, IDC_IBEDITOR_RENAME);
        page->NameEdit()->setText(QStringLiteral("Locked"));
        Press(main, IDC_IBEDITOR_SAVE);
        EXPECT_EQ(TakeMessage(main), QStringLiteral("이미 같은 이름의 파일이 존재합니다"));
        EXPECT_TRUE(main.CommandButton(IDC_IBEDITOR_SAVE)->isEnabled());
        page->NameEdit()->setText(QStringLiteral("Renamed"));
        Press(main, IDC_IBEDITOR_SAVE);
        EXPECT_EQ(TakeMessage(main), QString());
        EXPECT_TRUE(exists(QStringLiteral("Renamed")));
        EXPECT_FALSE(exists(QStringLiteral("MY_Locked")));
        const int folder = main.GetItemTree()->GetCurFolder();
        EXPECT_TRUE(main.GetItemTree()->CheckExist(folder, QStringLiteral("Renamed")));
        EXPECT_FALSE(main.GetItemTree()->CheckExist(folder, QStringLiteral("MY_Locked")));

        Press(main, IDC_IBEDITOR_DELETE);
        EXPECT_EQ(TakeMessage(main), QString());
        EXPECT_FALSE(exists(QStringLiteral("Renamed")));
        EXPECT_FALSE(main.GetItemTree()->CheckExist(folder, QStringLiteral("Renamed")));
        EXPECT_EQ(ButtonStates(main), QStringLiteral("00000011"));
    });
}

// On the trade-alert chart (screen 1404) the manager's tree holds only "지표" and
// "기본함수"; the second folder is the user-function page, and a function saved there is
// listed in that folder and filed as on any chart.
TEST(FormulaManager, TheTradeAlertChartsManagerOffersIndicatorsAndFunctionsOnly)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1404"), QStringLiteral("Trade Alert Chart"));
    if (HasFatalFailure())
        return;
    const SampleFolders folders = FoldersOf(s);
    QStringList captions;
    WithManager(s, [&](CIBEditorMainFrameDlg&, CIBEditorMainDlg& main) {
        EXPECT_EQ(main.IsTradeAlert(), 1);
        CTreeListCtrl* tree = main.GetItemTree();
        for (int folder = 0; folder < tree->GetFolderCount(); ++folder)
            captions << tree->GetFolderButton(folder)->text();
        QTest::mouseClick(tree->GetFolderButton(1), Qt::LeftButton);
        auto* page = dynamic_cast<CIBEditorSubFunction*>(main.GetCurSubPage());
        ASSERT_TRUE(page && page->NameEdit() && page->Editor()) << "the second folder shows no function page";
        EXPECT_EQ(main.GetCurPageIndex(), PAGE_FUNCTION);
        Press(main, IDC_IBEDITOR_NEW);
        QTest::mouseClick(page->KindRadio(1), Qt::LeftButton);
        QTest::keyClicks(page->NameEdit(), QStringLiteral("AlertMid(a,b)"));
        page->Editor()->SetEditText(QStringLiteral("(a + b) / 2"));
        Press(main, IDC_IBEDITOR_SAVE);
        EXPECT_EQ(TakeMessage(main), QString());
        EXPECT_TRUE(tree->CheckExist(1, QStringLiteral("AlertMid")));
    });
    EXPECT_EQ(captions, (QStringList{QStringLiteral("지표"), QStringLiteral("기본함수")}));
    EXPECT_TRUE(QFileInfo::exists(folders.Functions() + QStringLiteral("AlertMid.bic")));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), QString(),
                                      folders.Functions() + QStringLiteral("New_function.dat")),
              QStringLiteral("AlertMid"));
}

// On the FX order chart (screen 1405), whose bars carry no volume, the catalogue leaves the
// volume-based functions and data words out, whatever their letter case in the sample's
// files; the other entries stay in file order.
TEST(FormulaManager, TheFxOrderChartsCatalogueLeavesTheVolumeEntriesOut)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1405"), QStringLiteral("FX Order Chart"));
    if (HasFatalFailure())
        return;
    QStringList data, functions;
    WithManager(s, [&](CIBEditorMainFrameDlg&, CIBEditorMainDlg& main) {
        EXPECT_EQ(main.GetFX_Order_Chart(), 1);
        QTest::mouseClick(main.CommandButton(IDC_IBEDITOR_FUNCWND), Qt::LeftButton);
        ChooseCategory(main, QStringLiteral("데이터변수"));
        data = Entries(main);
        ChooseCategory(main, QStringLiteral("내장함수"));
        functions = Entries(main);
    });
    EXPECT_EQ(data, (QStringList{"O", "H", "L", "C", "AMOUNT", "D", "T", "DT", "ADV", "DEC", "UNC", "UPV", "DNV"}));
    for (const char* hidden : {"OBV", "VR", "MoneyFlowIndex", "ADIssues", "AccumDist"})
        EXPECT_FALSE(functions.contains(QString::fromLatin1(hidden), Qt::CaseInsensitive)) << hidden;
    EXPECT_TRUE(functions.contains(QStringLiteral("StdDev")));
}

// On the strategy chart (1403) the strategy's own menu "수식/도움말" opens the manager on it:
// the strategy page first, the folder "시스템트레이딩" open with the strategy chosen and shown;
// a shipped item of a user who is no system manager leaves Rename, Save and Delete off.
TEST(FormulaManager, AStrategysMenuOpensTheManagerOnItsPageAndItem)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1403"), QStringLiteral("Strategy Chart"));
    if (HasFatalFailure())
        return;
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CObjectIndex* strategy = nullptr;
    for (int b = 0; b < s.pane->GetBlockCount() && !strategy; ++b)
        if (CDrawBlock* block = s.pane->GetDrawBlock(b))
            for (const CObjectIndex* object : block->m_arrObject)
                if (object->GetObjectKindType() == 8)
                    strategy = object;
    ASSERT_TRUE(strategy) << "the strategy chart shows no strategy";
    const CRect title = strategy->GetObjTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());
    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    ASSERT_EQ(s.pane->GetObjectSelectedKind(), 8);

    WithManager(
        s,
        [&](CIBEditorMainFrameDlg&, CIBEditorMainDlg& main) {
            EXPECT_EQ(main.GetSelectedKind(), 8);
            EXPECT_EQ(main.GetCurPageIndex(), PAGE_OPTIMIZE);
            CTreeListCtrl* tree = main.GetItemTree();
            EXPECT_EQ(tree->GetFolderButton(tree->GetCurFolder())->text(), QStringLiteral("시스템트레이딩"));
            QTreeWidget* list = tree->GetTreeCtrl(tree->GetCurFolder());
            ASSERT_TRUE(list && list->currentItem());
            EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("GoldenCross"));
            CIBEditorSubPage* page = main.GetCurSubPage();
            ASSERT_TRUE(page && page->NameEdit());
            EXPECT_EQ(page->GetPageIndex(), PAGE_OPTIMIZE);
            EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("GoldenCross"));
            EXPECT_EQ(page->GetItemKind(), CIBEditorSubPage::KIND_SYSTEM);
            EXPECT_EQ(ButtonStates(main), QStringLiteral("11010011"));
        },
        QStringLiteral("수식/도움말"));
}
