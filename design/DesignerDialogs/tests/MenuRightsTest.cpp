// The menu rights dialog over a role file and a menu store in a temporary data folder:
// roles as grid rows, an item's rights and properties shown and saved back, the search,
// and the menu file written on OK.
#include "DesignDialogSupport.h"
#include "MenuRightsManagement.h"
#include "RoleList.h"

#include "BuildPaths.h"

#include "DataKeeper/MenuStore.h"
#include "FakeApplication.h"
#include "GridKit/UGCtrl.h"
#include "Memory/MemoryImpl.h"

#include <pugixml.hpp>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The rights attribute holds role value and hex byte pairs, so "1:C3;2:04;3:01" gives role 1 the
// byte 0xC3. The items differ on purpose of the checks: 1001 has every attribute, 1002 has no
// rights at all, and 2001 sits at the top level with little more than a name. Orders has no screen
// number and appears in the tree under its plain name, while the others appear as "[1001] Buy
// order".
const char kMenuText[] = R"(<Menu>
  <Item name="Orders">
    <Item screen="1001" name="Buy order" tr="T1001" file="Order/Buy.xml" type="1" display="1" multi="0" tabgroup="7" rights="1:C3;2:04;3:01"/>
    <Item screen="1002" name="Order list" type="6" display="0" multi="1" tabgroup="0"/>
  </Item>
  <Item screen="2001" name="Chart buy view" type="1"/>
</Menu>)";

// Data folder, language and right names of one test, restored afterwards.
class MenuRightsFolder {
public:
    // A null roleList writes no RoleList.xml at all; an empty but non-null one would write an
    // empty file. The checks in here are EXPECT_ because the ASSERT_ macros return a void
    // expression, which a constructor cannot do.
    explicit MenuRightsFolder(const QByteArray& roleList)
    {
        // Both old values have to be read before the SetValue calls below replace them, or the
        // destructor would put the test's own values back.
        m_oldData = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Data"));
        m_oldTypes = CMemoryImpl::GetValue2(QStringLiteral("AccessRight"), QStringLiteral("Type"));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Data"), m_dir.path());
        // The comma list makes the right columns of the grid: six names give columns 1 to 6, and
        // the position in the list decides the bit. Open is 0x80, Order 0x40, Cancel 0x20, Print
        // 0x10, Export 0x08 and Admin 0x04, which leaves 0x02 and 0x01 without a column.
        CMemoryImpl::SetValue(QStringLiteral("AccessRight"), QStringLiteral("Type"),
                              QStringLiteral("Open,Order,Cancel,Print,Export,Admin"));
        // The file object lives only in this block, so its destructor flushes and closes it before
        // a test reads the role list.
        if (!roleList.isNull()) {
            QFile file(m_dir.filePath(QStringLiteral("RoleList.xml")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(roleList);
        }
        EXPECT_TRUE(m_store.LoadFromText(kMenuText));
        // The application holds a plain pointer to the store and does not own it. Both are
        // members, so the pointer stays good as long as the folder object lives; a dialog using it
        // has to end before that.
        m_app.menuStore = &m_store;
    }
    ~MenuRightsFolder()
    {
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Data"), m_oldData);
        CMemoryImpl::SetValue(QStringLiteral("AccessRight"), QStringLiteral("Type"), m_oldTypes);
        // One test configures a language. Removing the entry here lets the next folder start from
        // the default language again, also between two rounds of the same loop.
        CMemoryImpl::RmConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The reference is to the same store that the application points at, so a test sees the
    // dialog's changes in it without reading a file.
    CMenuStore& Store() { return m_store; }
    FakeApplication* App() { return &m_app; }

private:
    QTemporaryDir m_dir;
    QString m_oldData;
    QString m_oldTypes;
    CMenuStore m_store;
    FakeApplication m_app;
};

// The element names vary in case, one role sits in an element called anything, one has no name,
// and one carries an unknown child. Three usable roles remain: Admin=1, Trader=2 and Viewer=3.
const QByteArray kRoles = R"(<?xml version="1.0"?>
<roles>
  <!-- administrators -->
  <role><NAME>Admin</NAME><Value>1</Value><defCheck>0</defCheck></role>
  <role><value>9</value></role>
  <anything><name>Trader</name><VALUE>2</VALUE></anything>
  <role><name>Viewer</name><value>3</value><colour>red</colour></role>
</roles>)";

// Reads one grid row as text, so a whole row can be compared at once. Row -1 is the heading row;
// column 0 holds the role name and column n the nth right.
QStringList GridRow(CUGCtrl* grid, long row)
{
    QStringList cells;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        cells << grid->QuickGetText(col, row);
    return cells;
}

// Looks for the full text at every depth of the tree, so the caller must write an entry as the
// tree shows it, screen number included.
QTreeWidgetItem* TreeItem(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) gives a null pointer for an empty list, where operator[] would assert or read past
    // its end.
    return found.value(0);
}

TEST(MenuRights, RoleFileChildrenAnyCaseAndNamelessRolesDropped)
{
    MenuRightsFolder folder(kRoles);
    const QList<CRoleRecord> roles = LoadRoleList(folder.Path(QStringLiteral("RoleList.xml")));
    // The later checks index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(roles.size(), 3);
    EXPECT_EQ(roles[0].name, QStringLiteral("Admin"));
    EXPECT_EQ(roles[0].value, 1);
    // Admin's file entry sets defCheck to 0 explicitly. Trader has no such element and gets 1
    // below, so the default for a missing one is 1.
    EXPECT_EQ(roles[0].defCheck, 0);
    EXPECT_EQ(roles[1].name, QStringLiteral("Trader"));
    EXPECT_EQ(roles[1].value, 2);
    EXPECT_EQ(roles[1].defCheck, 1);
    EXPECT_EQ(roles[2].name, QStringLiteral("Viewer"));
    // A missing or broken file gives no roles.
    EXPECT_TRUE(LoadRoleList(folder.Path(QStringLiteral("none.xml"))).isEmpty());
    // The text written here never closes its elements. The role A inside it is complete, yet it
    // must not be returned: a parse error drops the whole file and not just the part after the
    // error.
    QFile broken(folder.Path(QStringLiteral("broken.xml")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<roles><role><name>A</name>");
    broken.close();
    EXPECT_TRUE(LoadRoleList(broken.fileName()).isEmpty());
}

TEST(MenuRights, ShowsAnItemsRightsAndPropertiesAndSavesThemBack)
{
    MenuRightsFolder folder(kRoles);
    QStringList strings = {QStringLiteral("first"), QStringLiteral("second")};
    DesignDialog dialog(u"Design.MenuRightsManagementDlg.1");
    ASSERT_TRUE(dialog.get());
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("Application"), folder.App()), 1);
    EXPECT_EQ(dialog->SetValuePtr(QStringLiteral("Array"), &strings), 1);
    // The item is fetched from the store before the dialog runs, so the checks inside the steps
    // look at the store's own object and not at what the controls show.
    IMenuItemData* buy = folder.Store().FindByScreenNo(QStringLiteral("1001"));
    EXPECT_EQ(dialog.RunModal<CMenuRightsManagement>([&](CMenuRightsManagement* d) {
                  CUGCtrl* grid = d->GetGrid();
                  // The heading comes from the AccessRight value set by the folder, with the role
                  // column put in front of the six names.
                  EXPECT_EQ(GridRow(grid, -1),
                            QStringList({"Role", "Open", "Order", "Cancel", "Print", "Export", "Admin"}));
                  // Three rows and not four: the role without a name takes no row. ASSERT_ leaves
                  // only this lambda, not the test.
                  ASSERT_EQ(grid->GetNumberRows(), 3);
                  QStringList types;
                  for (int i = 0; i < d->GetTypeCombo()->count(); ++i)
                      types << d->GetTypeCombo()->itemText(i);
                  // The position in the list is the item's type number, so type 1 selects FORM and
                  // type 7 FORMDLG. The spelling SEPERATOR is the text the dialog shows and must
                  // match to the letter.
                  EXPECT_EQ(types, QStringList({"NONE", "FORM", "DLL", "SEPERATOR", "EXEC", "SHELL", "WFORM", "FORMDLG"}));

                  d->GetTree()->setCurrentItem(TreeItem(d->GetTree(), QStringLiteral("[1001] Buy order")));
                  // 0xC3: rights 1 and 2 (the low bits have no column); 0x04: right 6.
                  EXPECT_EQ(GridRow(grid, 0), QStringList({"Admin", "1", "1", "0", "0", "0", "0"}));
                  // A byte belongs to the role's value and not to its row: 0x04 is stored for role
                  // 2 and shows in the Trader row. Viewer has 0x01, a bit without a column, and so
                  // shows six zeros.
                  EXPECT_EQ(GridRow(grid, 1), QStringList({"Trader", "0", "0", "0", "0", "0", "1"}));
                  EXPECT_EQ(GridRow(grid, 2), QStringList({"Viewer", "0", "0", "0", "0", "0", "0"}));
                  // The tab group is padded to three digits for display: 7 becomes 007, and the 0
                  // of the other item becomes 000.
                  EXPECT_EQ(d->GetTabGroupEdit()->text(), QStringLiteral("007"));
                  EXPECT_EQ(d->GetTrCodeEdit()->text(), QStringLiteral("T1001"));
                  EXPECT_EQ(d->GetFileEdit()->text(), QStringLiteral("Order/Buy.xml"));
                  EXPECT_EQ(d->GetTypeCombo()->currentIndex(), 1);
                  EXPECT_TRUE(d->GetDisplayCheck()->isChecked());
                  EXPECT_FALSE(d->GetMultiCheck()->isChecked());

                  // Three cells change here. For Admin, right 1 goes off and right 3 on: 0xC3
                  // without 0x80 is 0x43, and with 0x20 it is 0x63. For Viewer, right 2 goes on:
                  // 0x01 with 0x40 is 0x41.
                  grid->QuickSetText(1, 0, QStringLiteral("0"));
                  grid->QuickSetText(3, 0, QStringLiteral("1"));
                  grid->QuickSetText(2, 2, QStringLiteral("1"));
                  d->GetTabGroupEdit()->setText(QStringLiteral("12"));
                  d->GetTypeCombo()->setCurrentIndex(7);
                  d->GetMultiCheck()->setChecked(true);
                  d->GetTrCodeEdit()->setText(QStringLiteral("T9"));
                  // Another item saves the first one back, then shows its own values.
                  d->GetTree()->setCurrentItem(TreeItem(d->GetTree(), QStringLiteral("[1002] Order list")));
                  // The dialog keeps the low bits it finds, and the store holds them.
                  EXPECT_EQ(buy->GetRights(1), 0x63);
                  // Trader's row was not touched, so its byte must come back from the grid
                  // unchanged.
                  EXPECT_EQ(buy->GetRights(2), 0x04);
                  EXPECT_EQ(buy->GetRights(3), 0x41);
                  // The box was given "12" without padding; it is read back as a number.
                  EXPECT_EQ(buy->GetTabGroup(), 12);
                  EXPECT_EQ(buy->GetType(), 7);
                  EXPECT_EQ(buy->GetMultiFlag(), 1);
                  EXPECT_EQ(buy->GetTrCode(), QStringLiteral("T9"));
                  EXPECT_EQ(d->GetTabGroupEdit()->text(), QStringLiteral("000"));
                  EXPECT_EQ(d->GetTypeCombo()->currentIndex(), 6);
                  EXPECT_FALSE(d->GetDisplayCheck()->isChecked());
                  // The order list has no rights attribute, so its row is all zeros. This also
                  // shows that the cells of the item shown before are cleared.
                  EXPECT_EQ(GridRow(grid, 0), QStringList({"Admin", "0", "0", "0", "0", "0", "0"}));
                  ClickDialogButton(d, IDCANCEL);
              }),
              IDCANCEL);
    // The strings reached the store; Cancel wrote no menu file.
    EXPECT_EQ(folder.Store().GetStrings(), strings);
    // No language is configured here, which makes MainMenuen.xml the name to look for.
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("MainMenuen.xml"))));
    void* own = nullptr;
    // The dialog hands the list back as an untyped pointer, which the caller has to cast to the
    // type that was given under the same name.
    dialog->GetValuePtr(QStringLiteral("Array"), own);
    ASSERT_TRUE(own);
    EXPECT_EQ(*static_cast<QStringList*>(own), strings);
}

TEST(MenuRights, OnlyTheFirst24RolesAreShownAndSaved)
{
    QByteArray roles = "<r>";
    // Builds roles R1 to R25 with the values 1 to 25, one more than the limit of 24. Role n stands
    // in row n - 1, so row 23 is the last one with rights and row 24 the first without.
    for (int i = 1; i <= 25; ++i)
        roles += QStringLiteral("<role><name>R%1</name><value>%1</value></role>").arg(i).toUtf8();
    roles += "</r>";
    MenuRightsFolder folder(roles);
    IMenuItemData* buy = folder.Store().FindByScreenNo(QStringLiteral("1001"));
    // The byte for role 25 is set directly in the store. It would show as right 1 if the dialog
    // treated this role like the others.
    buy->SetRights(25, 0x80);
    CMenuRightsManagement dialog;
    dialog.SetValuePtr(QStringLiteral("Application"), folder.App());
    RunModalDialog<CMenuRightsManagement>(&dialog, [&](CMenuRightsManagement* d) {
        d->GetTree()->setCurrentItem(TreeItem(d->GetTree(), QStringLiteral("[1001] Buy order")));
        // All 25 roles get a row; the limit applies to the right cells and not to the number of
        // rows.
        ASSERT_EQ(d->GetGrid()->GetNumberRows(), 25);
        // An empty cell marks a role beyond the limit, while a role within it that lacks the right
        // shows "0".
        EXPECT_EQ(d->GetGrid()->QuickGetText(1, 24), QString());
        EXPECT_EQ(d->GetGrid()->QuickGetText(1, 23), QStringLiteral("0"));
        d->GetGrid()->QuickSetText(2, 24, QStringLiteral("1"));
        d->GetGrid()->QuickSetText(2, 23, QStringLiteral("1"));
        ClickDialogButton(d, IDCANCEL);
    });
    dialog.SetValuePtr(QStringLiteral("Application"), nullptr);
    // The byte is still 0x80. Had the cell set in row 24 been saved, 0x40 would have been added
    // and the value would be 0xC0.
    EXPECT_EQ(buy->GetRights(25), 0x80);
}

TEST(MenuRights, SearchFindsTheNextItemHoldingTheText)
{
    MenuRightsFolder folder(kRoles);
    CMenuRightsManagement dialog;
    dialog.SetValuePtr(QStringLiteral("Application"), folder.App());
    RunModalDialog<CMenuRightsManagement>(&dialog, [&](CMenuRightsManagement* d) {
        QTreeWidget* tree = d->GetTree();
        // Gives an empty string when nothing is selected, so a failed step reports a text instead
        // of crashing.
        auto current = [tree] { return tree->currentItem() ? tree->currentItem()->text(0) : QString(); };
        struct Step {
            const char* name;
            QString text;
            QString selected;
        };
        // The steps build on each other, since a search starts after the item the previous one
        // selected; reordering them changes the results. In the fourth, "[1001] Buy order" is
        // passed over because it holds "order" in lower case. In the fifth, Orders does exist but
        // lies before the selection: a search runs to the end of the tree and begins at the first
        // root only if the last item was selected.
        const Step steps[] = {
            {"a match at the very start", QStringLiteral("[1001]"), QStringLiteral("[1001] Buy order")},
            {"the next match after the selected item", QStringLiteral("buy"), QStringLiteral("[2001] Chart buy view")},
            {"from the last item, again from the first root", QStringLiteral("Order"), QStringLiteral("Orders")},
            {"depth-first into the children", QStringLiteral("Order"), QStringLiteral("[1002] Order list")},
            {"nothing found keeps the selection", QStringLiteral("Orders"), QStringLiteral("[1002] Order list")},
            {"the search is case-sensitive", QStringLiteral("chart"), QStringLiteral("[1002] Order list")},
        };
        for (const Step& step : steps) {
            d->GetSearchEdit()->setText(step.text);
            ClickDialogButton(d, CMenuRightsManagement::IDC_SEARCH);
            EXPECT_EQ(current(), step.selected) << step.name;
        }
        ClickDialogButton(d, IDCANCEL);
    });
}

TEST(MenuRights, OkWritesTheMenuFileOfTheLanguage)
{
    struct Case {
        const char* name;
        QString language; // null: not configured
        QString file;
    };
    const Case cases[] = {{"default language", QString(), QStringLiteral("MainMenuen.xml")},
                          {"configured language", QStringLiteral("ko"), QStringLiteral("MainMenuko.xml")}};
    for (const Case& c : cases) {
        MenuRightsFolder folder(kRoles);
        // Nothing is written for the null language, so the dialog finds no entry and falls back to
        // "en".
        if (!c.language.isNull())
            CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), c.language);
        DesignDialog dialog(u"Design.MenuRightsManagementDlg.1");
        dialog->SetValuePtr(QStringLiteral("Application"), folder.App());
        EXPECT_EQ(dialog.RunModal<CMenuRightsManagement>([&](CMenuRightsManagement* d) {
                      d->GetTree()->setCurrentItem(TreeItem(d->GetTree(), QStringLiteral("[2001] Chart buy view")));
                      // Column 4 is Print and row 1 is Trader, role value 2. OK has to save this
                      // itself, as no other item is selected afterwards.
                      d->GetGrid()->QuickSetText(4, 1, QStringLiteral("1"));
                      ClickDialogButton(d, IDOK);
                  }),
                  IDOK)
            << c.name;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(qUtf8Printable(folder.Path(c.file)))) << c.name;
        // This lookup sees direct children of the root only, which is enough for 2001. The two
        // order screens lie one level deeper and need find_node, which walks the whole tree.
        const pugi::xml_node chart = doc.document_element().find_child_by_attribute("Item", "screen", "2001");
        // The Trader got right 4 (0x10); the other roles, untouched, got no byte, and
        // the order list, shown by nobody, keeps having none.
        EXPECT_STREQ(chart.attribute("rights").value(), "2:10") << c.name;
        const pugi::xml_node list = doc.document_element().find_node([](const pugi::xml_node& node) {
            // For a node without the attribute pugixml returns an empty string and not null, so
            // the view can be built for every node.
            return std::string_view(node.attribute("screen").value()) == "1002";
        });
        ASSERT_TRUE(list) << c.name;
        EXPECT_FALSE(list.attribute("rights")) << c.name;
        // An item nobody opened keeps its bytes whole, low bits too.
        const pugi::xml_node buy = doc.document_element().find_node([](const pugi::xml_node& node) {
            return std::string_view(node.attribute("screen").value()) == "1001";
        });
        EXPECT_STREQ(buy.attribute("rights").value(), "1:C3;2:04;3:01") << c.name;
        // No temporary file may stay beside the menu file after a successful write.
        EXPECT_FALSE(QDir(folder.Path(QString())).entryList({QStringLiteral("*.tmp*")}).size()) << c.name;
    }
}

TEST(MenuRights, AMenuFileThatCannotBeWrittenIsReportedAndTheDialogStays)
{
    MenuRightsFolder folder(kRoles);
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("MainMenuen.xml"))));
    QStringList reported;
    // The hook writes into a local list, so the old one must be put back before this test ends.
    MessageBoxHook old = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        reported << text;
        return IDOK;
    });
    CMenuRightsManagement dialog;
    dialog.SetValuePtr(QStringLiteral("Application"), folder.App());
    EXPECT_EQ(RunModalDialog<CMenuRightsManagement>(&dialog,
                                                    [&](CMenuRightsManagement* d) {
                                                        ClickDialogButton(d, IDOK);
                                                        // A failed write must not close the dialog, which is
                                                        // why the run ends with the Cancel result below.
                                                        EXPECT_TRUE(d->isVisible());
                                                        ClickDialogButton(d, IDCANCEL);
                                                    }),
              IDCANCEL);
    SetMessageBoxHook(old);
    // One failed OK gives one message; the Cancel after it adds none.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("MainMenuen.xml")));
}

TEST(MenuRights, SampleRoleListHasTheSampleRoles)
{
    // Reads the role list shipped with the sample data and not one made by the test, so changing
    // that file's roles means changing the list below.
    const QList<CRoleRecord> roles = LoadRoleList(RootFile(QStringLiteral("sample/Data/RoleList.xml")));
    QStringList names;
    for (const CRoleRecord& role : roles)
        names << QStringLiteral("%1=%2").arg(role.name).arg(role.value);
    EXPECT_EQ(names, QStringList({"Administrator=1", "Trader=2", "Viewer=3"}));
}

} // namespace
