// The formula manager's main dialog over temporary chart folders: its folders, its buttons,
// the save, rename and delete flows with the tree, the libraries (read back by Python's
// configparser) and the item files, the timed message and the frame's close flags.
#include "FormulaManagerSupport.h"

#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/IBEditorSubIndica.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartWidgets/NEWXTButton.h"
#include "platform/WinMessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

using namespace formula_manager;
using namespace formula_tests;

namespace {

// Fills a record with a single line that carries the item's own name. The line is appended, so a
// second call on the same record would give two lines; an empty password leaves SetPassword
// uncalled.
void Indicator(CDBSubINDICA& record, const QString& name, const QString& formula, const QString& password = {})
{
    record.m_name = name;
    CDBSubINDICA_ELM line;
    line.m_lineName = name;
    line.m_formula = formula;
    record.m_lines.append(line);
    if (!password.isEmpty())
        record.SetPassword(password);
}

// GoogleTest makes a new fixture object for each test, so files changed by one test never reach
// the next.
class FormulaManager : public ::testing::Test {
protected:
    // A shipped "SysMA" and a user's "UserMA".
    void SetUp() override
    {
        CDBSubINDICA shipped;
        CDBSubINDICA own;
        Indicator(shipped, QStringLiteral("SysMA"), QStringLiteral("ma(c,10,단순이평)"));
        Indicator(own, QStringLiteral("UserMA"), QStringLiteral("ma(c,20,단순이평)"));
        // An item needs both its file and its library entry: the tree is filled from the library,
        // and a listed item without a file is dropped when chosen. A failed save here ends SetUp
        // and keeps the test body from running.
        ASSERT_TRUE(m_folders.Save(false, "Indica", QStringLiteral("SysMA.ind"), shipped));
        ASSERT_TRUE(m_folders.Save(true, "Indica", QStringLiteral("UserMA.ind"), own));
        m_folders.List(false, "Indica", "New_indica.dat", {QStringLiteral("SysMA")}, {QStringLiteral("0")});
        m_folders.List(true, "Indica", "New_indica.dat", {QStringLiteral("UserMA")}, {QStringLiteral("4")});
    }

    // Null when the page has not been made or is of another type. The indicator page is there as
    // soon as the manager opens.
    CIBEditorSubIndica* IndicaPage(CIBEditorMainDlg& dialog)
    {
        return dynamic_cast<CIBEditorSubIndica*>(dialog.GetSubPage(PAGE_INDICA));
    }

    // The dialogs are locals of the test bodies, so they are gone before this member deletes the
    // directory.
    FormulaFolders m_folders;
};

TEST_F(FormulaManager, OpensWithFoldersPagesAndButtons)
{
    auto dialog = OpenManager(m_folders);
    CTreeListCtrl* tree = dialog->GetItemTree();
    ASSERT_EQ(tree->GetFolderCount(), 7);
    const char* captions[] = {"지표", "시스템트레이딩", "시그널", "캔들패턴", "강세/약세", "채움", "기본함수"};
    for (int folder = 0; folder < 7; ++folder)
        EXPECT_EQ(tree->GetFolderButton(folder)->text(), QString::fromUtf8(captions[folder])) << folder;
    EXPECT_TRUE(dialog->GetSubPage(PAGE_INDICA));
    EXPECT_FALSE(dialog->GetSubPage(PAGE_SIGNAL)); // pages come when their folder is opened
    // Nothing is chosen yet, so only New is on.
    EXPECT_EQ(ButtonStates(*dialog), "100000");
    EXPECT_TRUE(dialog->CommandButton(IDC_IBEDITOR_EXIT)->isEnabled());
    EXPECT_TRUE(dialog->CommandButton(IDC_IBEDITOR_FUNCWND)->isEnabled());
    EXPECT_EQ(dialog->GetSampleStore(0)->GetPacketSize(), 1000);
    EXPECT_EQ(dialog->GetSampleStore(3)->GetPacketSize(), 1000);

    tree->SetCurFolder(2);
    EXPECT_EQ(dialog->GetCurPageIndex(), PAGE_SIGNAL);
    EXPECT_TRUE(dialog->GetSubPage(PAGE_SIGNAL));

    // In trade-alert mode the tree has indicators and functions, found by their kind.
    auto alert = OpenManager(m_folders, {-1, {}, 1, -1});
    ASSERT_EQ(alert->GetItemTree()->GetFolderCount(), 2);
    EXPECT_EQ(alert->GetItemTree()->GetFolderButton(1)->text(), QStringLiteral("기본함수"));
    // Functions are folder 6 in the full tree but folder 1 here, so a folder index cannot stand in
    // for a page number.
    EXPECT_EQ(alert->FolderOfPage(PAGE_FUNCTION), 1);
    alert->GetItemTree()->SetCurFolder(1);
    EXPECT_EQ(alert->GetCurPageIndex(), PAGE_FUNCTION);

    // Opened for the chart's selected indicator, the page shows it and the tree has it chosen.
    auto selected = OpenManager(m_folders, {2, QStringLiteral("UserMA"), 0, -1});
    EXPECT_EQ(IndicaPage(*selected)->NameEdit()->text(), QStringLiteral("UserMA"));
    EXPECT_EQ(IndicaPage(*selected)->Editor()->GetEditText(), QStringLiteral("ma(c,20,단순이평)"));
    ASSERT_TRUE(selected->GetItemTree()->GetCurNodeInfo());
    EXPECT_EQ(selected->GetItemTree()->GetCurNodeInfo()->strName, QStringLiteral("UserMA"));
    // Save stays off while an item is merely shown; it comes on with New or Modify.
    EXPECT_EQ(ButtonStates(*selected), "111101");
}

// The buttons by who the user is and what is chosen.
TEST_F(FormulaManager, ButtonStatesByManagerAndSection)
{
    struct Case {
        bool manager;
        const char* item;
        const char* afterSelect; // New Copy Rename Modify Save Delete
    };
    // Only an ordinary user on a shipped item differs: Rename and Delete are off, while Copy and
    // Modify stay on.
    const Case cases[] = {
        {false, "SysMA", "110100"},
        {false, "UserMA", "111101"},
        {true, "SysMA", "111101"},
        {true, "UserMA", "111101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.manager ? " manager" : " user"));
        // The rounds share one folder pair, so the flag is written each time, off as well as on,
        // and before the manager opens.
        m_folders.SetSystemManager(c.manager);
        auto dialog = OpenManager(m_folders);
        ASSERT_TRUE(SelectItem(*dialog, QString::fromUtf8(c.item)));
        EXPECT_EQ(ButtonStates(*dialog), c.afterSelect);
        dialog->OnModify();
        const bool editable = IndicaPage(*dialog)->Editor()->QueryEditable();
        // Modify is entered in all four cases, even where the formula stays locked, so the buttons
        // alone do not tell whether the text can be changed.
        EXPECT_EQ(ButtonStates(*dialog), "000010");
        // A shipped item's formula is the system manager's.
        EXPECT_EQ(editable, c.manager || std::string(c.item) == "UserMA");
    }
}

TEST_F(FormulaManager, NewIndicatorIsFiledInTheUsersLibrary)
{
    auto dialog = OpenManager(m_folders);
    dialog->OnNew();
    EXPECT_EQ(ButtonStates(*dialog), "000010");
    CIBEditorSubIndica* page = IndicaPage(*dialog);
    page->NameEdit()->setText(QStringLiteral("MyMA"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("ma(c,5,단순이평)")));
    dialog->OnSave();
    // A refused save shows a message, so an empty text here means the save went through.
    EXPECT_EQ(TakeMessage(*dialog), QString());
    EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_IDLE);
    EXPECT_TRUE(HasItem(*dialog, 0, QStringLiteral("MyMA")));
    EXPECT_EQ(dialog->GetItemListChanged(PAGE_INDICA), 1);
    // The item just saved has the buttons of a chosen user item, without a click in the tree.
    EXPECT_EQ(ButtonStates(*dialog), "111101");

    CDBSubINDICA saved;
    ASSERT_TRUE(m_folders.Load(true, "Indica", QStringLiteral("MyMA.ind"), saved));
    ASSERT_EQ(saved.m_lines.size(), 1);
    EXPECT_EQ(saved.m_lines.at(0).m_formula, QStringLiteral("ma(c,5,단순이평)"));
    EXPECT_EQ(saved.m_name, QStringLiteral("MyMA"));
    const QJsonObject user = m_folders.Library(true, "Indica", "New_indica.dat").value("User").toObject();
    // UserMA from SetUp keeps Name0 and the new item is added as Name1, so Count goes from 1 to 2.
    // The reader gives values as text.
    EXPECT_EQ(user.value("Count").toString(), "2");
    EXPECT_EQ(user.value("Name1").toString(), "MyMA");
    EXPECT_FALSE(m_folders.Exists(false, "Indica", QStringLiteral("MyMA.ind")));

    // The same name again is refused, and the page stays ready to save under another.
    dialog->OnNew();
    // Differs from MyMA in case only, so the refusal shows that names are compared without regard
    // to case.
    page->NameEdit()->setText(QStringLiteral("mYma"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("ma(c,7,단순이평)")));
    dialog->OnSave();
    EXPECT_EQ(TakeMessage(*dialog), QStringLiteral("이미 같은 이름의 파일이 존재합니다"));
    EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
    EXPECT_TRUE(dialog->CommandButton(IDC_IBEDITOR_SAVE)->isEnabled());
}

TEST_F(FormulaManager, SystemManagerFilesNewItemsAsShipped)
{
    // With this flag the same steps as for a user's new item end in the system folder and the
    // System section.
    m_folders.SetSystemManager(true);
    auto dialog = OpenManager(m_folders);
    dialog->OnNew();
    CIBEditorSubIndica* page = IndicaPage(*dialog);
    page->NameEdit()->setText(QStringLiteral("Shipped2"));
    // The checked category becomes the item's Scale value: 4 here is read back as "4". The index
    // is 1 because SysMA already holds entry 0.
    page->SetCategoryChecked(4, true);
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("(h+l)/2")));
    dialog->OnSave();
    EXPECT_TRUE(m_folders.Exists(false, "Indica", QStringLiteral("Shipped2.ind")));
    const QJsonObject system = m_folders.Library(false, "Indica", "New_indica.dat").value("System").toObject();
    EXPECT_EQ(system.value("Name1").toString(), "Shipped2");
    EXPECT_EQ(system.value("Scale1").toString(), "4");
}

// A manager renaming a user's item keeps it in the user's folder; the old file and its
// override go only once the new file is written.
TEST_F(FormulaManager, RenameKeepsTheItemsFolder)
{
    m_folders.SetSystemManager(true);
    CDBSubINDICA copy;
    Indicator(copy, QStringLiteral("UserMA"), QStringLiteral("ma(c,30,단순이평)"));
    // The New_ prefix marks the override of UserMA.ind; it stands beside the original and has to
    // go with it.
    ASSERT_TRUE(m_folders.Save(true, "Indica", QStringLiteral("New_UserMA.ind"), copy));
    auto dialog = OpenManager(m_folders);
    ASSERT_TRUE(SelectItem(*dialog, QStringLiteral("UserMA")));
    CIBEditorSubIndica* page = IndicaPage(*dialog);

    dialog->OnRename();
    // The slash is among the refused characters. The two checks after the save make sure that a
    // refused rename has removed neither old file.
    page->NameEdit()->setText(QStringLiteral("Bad/Name"));
    dialog->OnSave();
    EXPECT_EQ(TakeMessage(*dialog), QStringLiteral("함수명에 ':','/','*','?','\\','|','<','>' 특수문자는 사용할수 없습니다"));
    EXPECT_TRUE(m_folders.Exists(true, "Indica", QStringLiteral("UserMA.ind")));
    EXPECT_TRUE(m_folders.Exists(true, "Indica", QStringLiteral("New_UserMA.ind")));

    // OnRename is not called again: the refusal leaves the rename open, and a corrected name can
    // be saved directly.
    page->NameEdit()->setText(QStringLiteral("Renamed"));
    dialog->OnSave();
    EXPECT_TRUE(m_folders.Exists(true, "Indica", QStringLiteral("Renamed.ind")));
    // A manager's new item would go here; a renamed one must not move.
    EXPECT_FALSE(m_folders.Exists(false, "Indica", QStringLiteral("Renamed.ind")));
    EXPECT_FALSE(m_folders.Exists(true, "Indica", QStringLiteral("UserMA.ind")));
    EXPECT_FALSE(m_folders.Exists(true, "Indica", QStringLiteral("New_UserMA.ind")));
    EXPECT_TRUE(HasItem(*dialog, 0, QStringLiteral("Renamed")));
    EXPECT_FALSE(HasItem(*dialog, 0, QStringLiteral("UserMA")));
    const QJsonObject user = m_folders.Library(true, "Indica", "New_indica.dat").value("User").toObject();
    // The entry is changed in place: the new name takes index 0 instead of being added after the
    // old one.
    EXPECT_EQ(user.value("Name0").toString(), "Renamed");
}

TEST_F(FormulaManager, DeleteAndMissingFilesDropTheNode)
{
    // An override is added so that the delete has two files to remove, the original and the New_
    // copy.
    CDBSubINDICA copy;
    Indicator(copy, QStringLiteral("UserMA"), QStringLiteral("ma(c,30,단순이평)"));
    ASSERT_TRUE(m_folders.Save(true, "Indica", QStringLiteral("New_UserMA.ind"), copy));
    auto dialog = OpenManager(m_folders);
    ASSERT_TRUE(SelectItem(*dialog, QStringLiteral("UserMA")));
    dialog->OnDelete();
    EXPECT_FALSE(m_folders.Exists(true, "Indica", QStringLiteral("UserMA.ind")));
    EXPECT_FALSE(m_folders.Exists(true, "Indica", QStringLiteral("New_UserMA.ind")));
    EXPECT_FALSE(HasItem(*dialog, 0, QStringLiteral("UserMA")));
    // Even New is off after a delete, unlike the "100000" of a manager just opened.
    EXPECT_EQ(ButtonStates(*dialog), "000000");
    EXPECT_EQ(dialog->GetItemListChanged(PAGE_INDICA), 1);
    EXPECT_EQ(m_folders.Library(true, "Indica", "New_indica.dat").value("User").toObject().value("Count").toString(), "0");

    // A listed item whose file is gone is dropped when chosen.
    ASSERT_TRUE(QFile::remove(m_folders.File(false, "Indica", QStringLiteral("SysMA.ind"))));
    auto again = OpenManager(m_folders);
    ASSERT_TRUE(SelectItem(*again, QStringLiteral("SysMA")));
    EXPECT_EQ(TakeMessage(*again), QStringLiteral("해당 파일이 존재하지 않습니다 목록에서 삭제 됩니다"));
    EXPECT_FALSE(HasItem(*again, 0, QStringLiteral("SysMA")));
    // Dropping a dead entry counts as a change of the list, just as a save or a delete does.
    EXPECT_EQ(again->GetItemListChanged(PAGE_INDICA), 1);
}

// A formula that does not parse is refused with the calculator's message; the first
// message stays, later ones are dropped while it shows.
TEST_F(FormulaManager, FullCheckAndTimedMessages)
{
    auto dialog = OpenManager(m_folders);
    dialog->OnNew();
    CIBEditorSubIndica* page = IndicaPage(*dialog);
    page->NameEdit()->setText(QStringLiteral("Broken"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("nosuchfunction(c,5)")));
    dialog->OnSave();
    const QString message = TakeMessage(*dialog);
    // Only the prefix is compared, because the rest is the calculator's own text.
    EXPECT_TRUE(message.startsWith(QStringLiteral("<수식오류> "))) << message.toStdString();
    EXPECT_FALSE(m_folders.Exists(true, "Indica", QStringLiteral("Broken.ind")));
    EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);

    dialog->DisplayUserMessage(QStringLiteral("first"), 1500);
    dialog->DisplayUserMessage(QStringLiteral("second"), 1500);
    EXPECT_EQ(dialog->GetMessageWnd()->GetMessage(), QStringLiteral("first"));
    // An empty text hides the message and so makes room for the next; without this call the page's
    // message below would be dropped like "second".
    dialog->DisplayUserMessage(QString(), 0);
    EXPECT_FALSE(dialog->GetMessageWnd()->isVisible());
    // Kept in a named variable because the message carries only a pointer, which must stay valid
    // for the whole call.
    const std::wstring text = L"from a page";
    EXPECT_EQ(dialog->WindowProc(WM_CHART_USER_MESSAGE, 1, reinterpret_cast<LPARAM>(text.c_str())), 1);
    EXPECT_EQ(dialog->GetMessageWnd()->GetMessage(), QStringLiteral("from a page"));
    EXPECT_EQ(dialog->GetMessageWnd()->GetDisplayTime(), 1500);
}

// Enter and Escape neither close the manager nor press a button; closing hands the host
// the flags of the six chart kinds.
TEST_F(FormulaManager, KeysAndCloseFlags)
{
    CIBEditorMainFrameDlg frame(nullptr);
    frame.SetPathChtSys(m_folders.Sys());
    frame.SetPathChtUser(m_folders.User());
    frame.SetChtTRNumber(QStringLiteral("0501"));
    // The frame makes the main dialog itself, so the paths and the number are set on the frame
    // beforehand.
    frame.MakeUpIBEditorMainDlg();
    {
        chart_dialogs::DllInstanceSwitcher resources;
        ASSERT_TRUE(frame.Create(IDD_IBEDITOR_FRAME, nullptr));
    }
    frame.show();
    CIBEditorMainDlg* dialog = frame.GetMainDlg();
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The title may be held by the window or by the dialog's own caption; the caption is asked
    // only when the window title is empty.
    EXPECT_EQ(frame.windowTitle().isEmpty() ? dynamic_cast<CKDialog&>(frame).Caption() : frame.windowTitle(),
              QStringLiteral("수식 관리자"));
    // Each key goes to the inner dialog and to the frame, since either could react to it.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(dialog, Qt::Key(key));
        QTest::keyClick(&frame, Qt::Key(key));
    }
    EXPECT_TRUE(frame.isVisible());
    // Had a key pressed New, the text would be "000010".
    EXPECT_EQ(ButtonStates(*dialog), "100000");

    // One saved indicator gives the close something to report; the other kinds are left untouched.
    dialog->OnNew();
    auto* page = dynamic_cast<CIBEditorSubIndica*>(dialog->GetSubPage(PAGE_INDICA));
    page->NameEdit()->setText(QStringLiteral("Closing"));
    ASSERT_TRUE(TypeFormula(*page, QStringLiteral("c")));
    dialog->OnSave();
    EXPECT_EQ(TakeMessage(*dialog), QString());
    // The exit is called on the inner dialog, yet it is the frame that closes. The frame is a
    // local object, so its flags can still be read afterwards.
    dialog->OnExit();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.m_bItemListChanged[0], 1);
    // Index 0 belongs to the indicators; the others must stay 0, or the host would be told of
    // changes that never happened.
    for (int kind = 1; kind < CIBEditorMainFrameDlg::kFlagCount; ++kind)
        EXPECT_EQ(frame.m_bItemListChanged[kind], 0) << kind;
}

} // namespace
