// Linked forms of a screen: the system and user lists, the context menu with its linked
// screens and user menu, opening a linked screen with the screen's link information,
// and the dialog that edits the user's links into the user form-link table.
#include "FakeApplication.h"
#include "FakeComDialog.h"
#include "FormMethodsSupport.h"

#include "CommonKit/ContextMenu.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/UserFormLinks.h"
#include "Memory/MemoryImpl.h"

#include <memory>

namespace {

const char kMenu[] = R"(<Menu>
  <Item screen="0020" tr="0020" name="Quotes"/>
  <Item screen="0021" tr="0021" name="Chart"/>
  <Item screen="0101" tr="0101" name="Order"/>
  <Item screen="0202" tr="0202" name="Balance"/>
</Menu>)";

// An application that records the screens it is asked to open.
class OpeningApplication : public FakeApplication {
public:
    int OpenScreen(HWND, const QString& code, const QString& args, int) override
    {
        opened.append(code + u'|' + args);
        return 0;
    }
    QStringList opened;
};

// The linked-screen dialog: on OK the user's list becomes `chosen`.
class LinkFormDialog : public FakeComDialog {
public:
    int DoModalDlg(IFormCtrl* caller) override
    {
        if (auto* list = static_cast<QStringList*>(pointers.value(QStringLiteral("Array"))))
            *list = chosen;
        return FakeComDialog::DoModalDlg(caller);
    }
    QStringList chosen;
};

// A control that sends its value under the key "code".
class CodeSender : public CCtrlBase {
public:
    CodeSender()
    {
        SetName(QStringLiteral("sender"));
        setLinkInfoKey(QStringLiteral("code"));
        setLinkIOType(QString::number(LINKIO_SEND));
    }
    QString GetLinkValue() override { return QStringLiteral("005930"); }
};

class FormLinkedForms : public ScriptedFormTest {
protected:
    void SetUp() override
    {
        ScriptedFormTest::SetUp();
        ASSERT_TRUE(LoadRunning(kScriptedForm));
        ASSERT_TRUE(menu.LoadFromText(kMenu));
        app.menuStore = &menu;
        app.userFormLinks = &links;
        Form()->SetApplication(&app);
        Form()->SetTrCode(QStringLiteral("0101"));
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("UserMyPage::MyPage"), QString());
    }
    void TearDown() override
    {
        if (sender)
            Form()->RemoveControl(sender.get());
        CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("UserMyPage::MyPage"));
        ScriptedFormTest::TearDown();
    }
    // The menu's entries as "text=command", a point far from every control.
    QStringList Entries(CContextMenu& contextMenu)
    {
        CPoint far(-5000, -5000);
        Form()->OnContextMenu(&contextMenu, far);
        QStringList entries;
        for (int i = 0; i < contextMenu.GetCount(); ++i)
            entries.append(contextMenu.GetText(i) + u'=' + QString::number(contextMenu.GetCommand(i)));
        return entries;
    }
    void SetUserMenu(const QString& text)
    {
        Form()->GetTypeInfo(QStringLiteral("UserMenu"))->setPropAsString(Form(), text);
    }
    decltype(FakeScript::calls) CallsOf(const QString& event)
    {
        decltype(FakeScript::calls) found;
        for (const auto& call : std::as_const(engine.calls)) {
            if (call.function == event)
                found.append(call);
        }
        return found;
    }

    OpeningApplication app;
    CMenuStore menu;
    CUserFormLinks links;
    std::unique_ptr<CodeSender> sender;
};

TEST_F(FormLinkedForms, ListsComeFromTheFormTheTableAndTheSharedConfiguration)
{
    // The system list: the form's own or the default four.
    Form()->MakeSystemLinkedForm(QString());
    EXPECT_EQ(Form()->GetSystemLinkedForms(),
              (QStringList{QStringLiteral("0020"), QStringLiteral("0021"), QStringLiteral("0022"),
                           QStringLiteral("0023")}));
    Form()->MakeSystemLinkedForm(QStringLiteral("0202,0020"));
    EXPECT_EQ(Form()->GetSystemLinkedForms(), (QStringList{QStringLiteral("0202"), QStringLiteral("0020")}));

    // The shared user list: trimmed pieces up to the first empty one; only bars is none.
    const struct {
        const char* config;
        QStringList expected;
    } cases[] = {
        {" 0020 | 0202 ||0021", {QStringLiteral("0020"), QStringLiteral("0202")}},
        {"| | |", {}},
        {"", {}},
    };
    for (const auto& row : cases) {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("UserMyPage::MyPage"),
                               QString::fromUtf8(row.config));
        Form()->MakeUserLinkedForm();
        EXPECT_EQ(Form()->GetUserLinkedForms(), row.expected) << row.config;
    }

    // The screen's own links in the user form-link table come before the shared list.
    links.SetLinks(QStringLiteral("0101"), {QStringLiteral("0021")});
    Form()->MakeUserLinkedForm();
    EXPECT_EQ(Form()->GetUserLinkedForms(), QStringList{QStringLiteral("0021")});

    // A form without TR code has no user list.
    Form()->SetTrCode(QString());
    Form()->MakeUserLinkedForm();
    EXPECT_TRUE(Form()->GetUserLinkedForms().isEmpty());
}

TEST_F(FormLinkedForms, ContextMenuHoldsLinkedScreensUserMenuAndSettings)
{
    // Its own screen and a screen the menu does not know are left out.
    Form()->MakeSystemLinkedForm(QStringLiteral("0020,0101,0999,0021"));
    links.SetLinks(QStringLiteral("0101"), {QStringLiteral("0202")});
    Form()->MakeUserLinkedForm();
    SetUserMenu(QStringLiteral("A,*Sub,-B,=,Z"));

    CContextMenu full;
    EXPECT_EQ(Entries(full), (QStringList{
                                 "Set Menu=0", "[0020] Quotes=200", "[0021] Chart=203",
                                 "Linked Menu=0", "[0202] Balance=400",
                                 // The user menu: the submenu header, its entry, a separator.
                                 "A=5000", "Sub=0", "B=5001", "=-1", "Z=5002",
                                 // The settings of the linked screens and the favourites come last.
                                 "=-1", "Linked Screens...=600", "Add to Favorites=601",
                             }));

    // Inside a sub-form: no linked sections and no settings, the user menu stays.
    CCtrlBase host;
    host.SetTag(QStringLiteral("subform"));
    Form()->SetParentControl(&host);
    CContextMenu inner;
    EXPECT_EQ(Entries(inner), (QStringList{"A=5000", "Sub=0", "B=5001", "=-1", "Z=5002"}));
    Form()->SetParentControl(nullptr);

    // Without TR code the form adds nothing.
    Form()->SetTrCode(QString());
    CContextMenu none;
    EXPECT_TRUE(Entries(none).isEmpty());
}

TEST_F(FormLinkedForms, ChosenEntriesFireTheirEventsAndOpenTheScreen)
{
    sender = std::make_unique<CodeSender>();
    ASSERT_EQ(Form()->AddControl(QStringLiteral("self"), sender.get()), 1);
    Form()->MakeSystemLinkedForm(QStringLiteral("0020,0021"));
    links.SetLinks(QStringLiteral("0101"), {QStringLiteral("0202")});
    Form()->MakeUserLinkedForm();
    SetUserMenu(QStringLiteral("A,*Sub,-B,=,Z"));
    CContextMenu contextMenu;
    Entries(contextMenu);

    const CPoint far(-5000, -5000);
    ASSERT_TRUE(contextMenu.Invoke(5002, far));
    ASSERT_EQ(CallsOf(QStringLiteral("OnUserMenu")).size(), 1);
    EXPECT_EQ(CallsOf(QStringLiteral("OnUserMenu"))[0].args, QVariantList{QStringLiteral("Z")});

    // No control under the cursor: the screen's whole link information is the argument.
    ASSERT_TRUE(contextMenu.Invoke(201, far));
    const auto opening = CallsOf(QStringLiteral("OnOpenLinkedForm"));
    ASSERT_EQ(opening.size(), 1);
    EXPECT_EQ(opening[0].args,
              (QVariantList{QStringLiteral("0021"), QString(), QStringLiteral("code\t005930\n")}));
    EXPECT_EQ(app.opened, QStringList{QStringLiteral("0021|code\t005930\n")});

    // The script's answer replaces the argument; user links count from 400.
    engine.callAnswer = 1;
    engine.callResult = QStringLiteral("code\t000660\n");
    ASSERT_TRUE(contextMenu.Invoke(400, far));
    EXPECT_EQ(app.opened.value(1), QStringLiteral("0202|code\t000660\n"));

    // Ids outside both ranges, and positions past the lists, open nothing.
    Form()->fnCFLinkedForm(650, QString(), far);
    Form()->fnCFLinkedForm(205, QString(), far);
    EXPECT_EQ(app.opened.size(), 2);
}

TEST_F(FormLinkedForms, SettingsDialogKeepsTheUsersLinksInTheTable)
{
    // Without the dialog nothing changes.
    Form()->fnCFUserLinkedFormCfg(600, QString(), CPoint());
    EXPECT_EQ(app.createdDialogs, QStringList{QStringLiteral("Runtime.LinkFormDlg.1")});
    EXPECT_TRUE(links.GetLinks(QStringLiteral("0101")).isEmpty());

    LinkFormDialog dialog;
    dialog.chosen = {QStringLiteral("0202"), QStringLiteral("0020")};
    app.dialogs.insert(QStringLiteral("Runtime.LinkFormDlg.1"), &dialog);

    // Cancel keeps the table as it was; the dialog goes back in every case.
    dialog.modalResult = 2;
    Form()->fnCFUserLinkedFormCfg(600, QString(), CPoint());
    EXPECT_TRUE(links.GetLinks(QStringLiteral("0101")).isEmpty());
    EXPECT_EQ(app.destroyedDialogs.size(), 1);

    dialog.modalResult = 1;
    Form()->fnCFUserLinkedFormCfg(600, QString(), CPoint());
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("Application")), static_cast<void*>(&app));
    EXPECT_EQ(links.GetLinks(QStringLiteral("0101")), dialog.chosen);
    EXPECT_EQ(Form()->GetUserLinkedForms(), dialog.chosen);
    EXPECT_EQ(app.destroyedDialogs.size(), 2);

    // The next right click offers them.
    Form()->MakeUserLinkedForm();
    CContextMenu contextMenu;
    EXPECT_TRUE(Entries(contextMenu).contains(QStringLiteral("[0202] Balance=400")));
}

TEST_F(FormLinkedForms, FavoritesEntryRunsTheOptionsDialogAndTellsTheMainWindow)
{
    RecordingWindow mainWindow;
    app.mainWnd = &mainWindow;
    FakeComDialog dialog;
    app.dialogs.insert(QStringLiteral("Runtime.DlgEnvOption.1"), &dialog);
    CContextMenu contextMenu;
    ASSERT_TRUE(Entries(contextMenu).contains(QStringLiteral("Add to Favorites=601")));

    // Leaving the dialog without OK tells nothing; the dialog goes back in every case.
    dialog.modalResult = 2;
    ASSERT_TRUE(contextMenu.Invoke(601, CPoint(-5000, -5000)));
    EXPECT_EQ(app.createdDialogs, QStringList{QStringLiteral("Runtime.DlgEnvOption.1")});
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Name")), QStringLiteral("[0101] Order"));
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("Application")), static_cast<void*>(&app));
    EXPECT_EQ(mainWindow.Of(WM_USER + 4).size(), 0);
    EXPECT_EQ(app.destroyedDialogs.size(), 1);

    dialog.modalResult = 1;
    ASSERT_TRUE(contextMenu.Invoke(601, CPoint(-5000, -5000)));
    EXPECT_EQ(mainWindow.Of(WM_USER + 4).size(), 1);
    EXPECT_EQ(app.destroyedDialogs.size(), 2);
    app.mainWnd = nullptr;
}

} // namespace
