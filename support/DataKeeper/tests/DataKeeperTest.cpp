/*
 * Exercises the menu, favourites, short-key and code-table stores against a temporary install
 * folder and a small menu held as text. The fixture loads that menu afresh for each test, and the
 * tests then look entries up, edit them, write files and read them back. The user id and roles
 * reach the stores through the process-wide CMemoryImpl values, so a test sets them before the
 * calls that depend on them. The favourites and short-key tests take their entries from the
 * fixture's menu, while the code-table test needs only a loader function. Save tests read the
 * result through a second store, so that values still held by the first cannot hide a loss in the
 * file.
 */
#include "DataKeeper/CodeTableCache.h"
#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include "TestInstall.h"
#include <QTreeWidget>

// GoogleTest finds this overload by argument-dependent lookup. QString lives in the global
// namespace, so the function must stay there too; inside the unnamed namespace below, failure
// messages would no longer show the text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Two folders; rights: role 1 holds everything on 0101, role 2 only "Open" (0x80) on 0101
// and "Inquiry" (0x40) on 0201; 0102 has no rights bytes and is open to all.
const QByteArray kMenu = R"(<?xml version="1.0" encoding="utf-8"?>
<Menu>
  <Item name="Trading">
    <Item screen="0101" name="Current Price" tr="T0101" file="Stock\0101.xml" type="1" tabgroup="3"
          rights="1:FC;2:80"/>
    <Item screen="0102" name="Order" tr="T0102" file="Stock/0102.xml" type="7" multi="1" tabgroup="3"/>
    <Item name="-" type="3"/>
    <Item name="Tools">
      <Item screen="0901" name="Settings" file="System\Config.xml" type="1" kind="9" display="0"/>
      <Item screen="0950" name="Remote" file="RemoteAssist.exe" type="4"/>
    </Item>
  </Item>
  <Item name="Accounts">
    <Item screen="0201" name="Balance" tr="T0201" file="Acct\0201.xml" type="1" rights="2:40"/>
    <Item screen="0101" name="Duplicate of 0101" type="1"/>
  </Item>
</Menu>)";

// GoogleTest builds a new fixture object for each test, so edits to the menu do not carry over.
// The CMemoryImpl values and the log file setting are static and outlive the object, which is why
// SetUp and TearDown handle them explicitly.
class DataKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(install.isValid());
        CLog::SetLogFile(install.path(QStringLiteral("test.log")), FALSE);
        CMemoryImpl::Reset();
        ASSERT_TRUE(menu.LoadFromText(kMenu));
    }
    void TearDown() override
    {
        CMemoryImpl::Reset();
        // TearDown runs before the members are destroyed, so the log is turned away from the
        // install folder while that folder's object still exists.
        CLog::SetLogFile(QString(), FALSE);
    }
    QString path(const QString& relative) const { return install.path(relative); }

    // Declared before the menu, so it is destroyed after it.
    TestInstall install;
    CMenuStore menu;
};

TEST_F(DataKeeperTest, MenuTreeAndLookups)
{
    ASSERT_EQ(menu.GetRoots().size(), 2);
    const IMenuItemData* trading = menu.GetRoots()[0];
    EXPECT_EQ(trading->GetScreenNo(), "");
    EXPECT_EQ(trading->GetDisplayName(), "Trading");
    // The separator counts as a child: 0101, 0102, the separator and Tools make four.
    ASSERT_EQ(trading->GetChildren().size(), 4);

    IMenuItemData* price = menu.FindByScreenNo("0101");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetName(), "Current Price"); // the first entry of a number answers
    EXPECT_EQ(price->GetParent(), trading);
    EXPECT_EQ(price->GetDisplayName(), "[0101] Current Price");
    EXPECT_EQ(price->GetFormFile(), "Stock\\0101.xml");
    EXPECT_EQ(menu.FindScreen("0102"), menu.FindByTrCode("T0102"));
    EXPECT_EQ(menu.FindNode("9999"), nullptr);
    // Folders and the settings screen carry no tr value, so an empty code must find nothing rather
    // than the first entry without one.
    EXPECT_EQ(menu.FindByTrCode(""), nullptr);

    // By form file: either separator, any case, with or without the form folder.
    EXPECT_EQ(menu.FindByFormFile("stock/0101.XML"), price);
    // The menu text writes this path with a forward slash and the lookup uses backslashes behind
    // the form folder, so both the prefix and the separators have to be normalised.
    EXPECT_EQ(menu.FindByFormFile(CMemoryImpl::GetFormDir() + "\\Stock\\0102.xml"), menu.FindScreen("0102"));
    // The folder part counts: an equal file name under another folder is no match.
    EXPECT_EQ(menu.FindByFormFile("Other/0101.xml"), nullptr);

    // Kinds follow the type unless the file names one; the screen flag likewise.
    const struct {
        const char* screen;
        int kind;
        bool screenFlag;
    } kinds[] = {{"0101", 1, true}, {"0102", 8, true}, {"0901", 9, true}, {"0950", 6, false}};
    // Types 1, 7 and 4 give kinds 1, 8 and 6. Entry 0901 is also type 1, but its own kind="9"
    // wins.
    for (const auto& k : kinds) {
        EXPECT_EQ(menu.FindScreen(k.screen)->GetKind(), k.kind) << k.screen;
        EXPECT_EQ(menu.FindScreen(k.screen)->IsScreen(), k.screenFlag) << k.screen;
    }

    // Command ids run from 1000 in menu order over the screens.
    EXPECT_EQ(menu.FindByCommandId(1000), price);
    // The ids go 0101 = 1000, 0102 = 1001, 0901 = 1002, 0950 = 1003. The separator and the Tools
    // folder use none up, while 0950 gets one although its screen flag is false.
    EXPECT_EQ(menu.FindByCommandId(1003)->GetScreenNo(), "0950");
    EXPECT_EQ(price->GetCommandId(), 1000);
    EXPECT_EQ(menu.FindByCommandId(999), nullptr);

    // Tab groups.
    ASSERT_NE(price->GetGroup(), nullptr);
    EXPECT_EQ(price->GetGroup(), menu.FindScreen("0102")->GetGroup());
    QList<IMenuItemData*> tabs;
    menu.GetGroupItems(price->GetGroup(), tabs);
    EXPECT_EQ(tabs, (QList<IMenuItemData*>{price, menu.FindScreen("0102")}));
    EXPECT_EQ(menu.FindScreen("0201")->GetGroup(), nullptr);

    // The reuse flag is the integer the shell toggles while it opens a screen.
    price->SetReuseFlag(1);
    EXPECT_EQ(price->GetReuseFlag(), 1);
}

TEST_F(DataKeeperTest, RightsAnswerEveryFormConsistently)
{
    const IMenuItemData* price = menu.FindScreen("0101");
    const IMenuItemData* order = menu.FindScreen("0102");
    const IMenuItemData* balance = menu.FindScreen("0201");
    const IMenuItemData* folder = menu.GetRoots()[0];
    const struct {
        const char* roles;
        const IMenuItemData* entry;
        const char* tr;
        // Position 0 stands for right 1. Right n is the bit 0x80 >> (n - 1) of the role's byte, so
        // FC (1111 1100) grants all six, 80 grants right 1 and 40 grants right 2.
        const char* rights; // rights 1..6 held
    } cases[] = {
        {"1", price, "T0101", "111111"},
        {"2", price, "T0101", "100000"},
        {"1,2", price, "T0101", "111111"},
        {"2", balance, "T0201", "010000"},
        {"1", balance, "T0201", "000000"},
        {"", price, "T0101", "000000"},   // restricted and no role: refused
        {"", order, "T0102", "111111"},   // no rights bytes: open
        {"7", folder, nullptr, "111111"}, // folders are open
    };
    for (const auto& c : cases) {
        // The roles are a comma-separated list and their rights add up: "1,2" holds whatever
        // either role holds.
        CMemoryImpl::SetValue("Login", "USERSYSTEM", c.roles);
        for (int right = 1; right <= 6; ++right) {
            const int want = c.rights[right - 1] == '1';
            EXPECT_EQ(menu.HasRight(c.entry, right) != 0, want) << c.roles << " " << right;
            EXPECT_EQ(menu.HasMenuRight(c.entry, right) != 0, want);
            // The folder row has no tr value, so it can be asked for only by entry.
            if (c.tr) {
                EXPECT_EQ(menu.HasRight(QString::fromLatin1(c.tr), right) != 0, want);
            }
        }
        // Numbers outside 1 to 6 are refused even for the entries that are open to everyone.
        EXPECT_EQ(menu.HasRight(c.entry, 0), 0);
        EXPECT_EQ(menu.HasRight(c.entry, 7), 0);
    }
    // The two overloads differ on a missing entry: a null pointer is refused, while a code the
    // menu does not know is open. The cast selects the pointer overload.
    EXPECT_EQ(menu.HasRight(static_cast<const IMenuItemData*>(nullptr), 1), 0);
    EXPECT_EQ(menu.HasRight(QStringLiteral("UNKNOWN"), 2), 1);

    // Roles set on the store win over Memory.
    menu.SetUserRoles({2});
    // Memory still holds role "7" from the last case, which has no rights on 0201. Right 2 can
    // therefore come only from the role set on the store, whose byte 40 lacks right 1.
    EXPECT_TRUE(menu.HasRight(balance, 2));
    EXPECT_FALSE(menu.HasRight(balance, 1));
}

TEST_F(DataKeeperTest, EditedMenuIsSavedAndReadBack)
{
    IMenuItemData* price = menu.FindScreen("0101");
    price->SetRights(5, 0xFF); // the two low bits are kept too
    EXPECT_EQ(price->GetRights(5), 0xFF);
    price->SetRights(3, 0x81);
    // A zero byte is still an entry, not a removal: role 2 must appear in GetRightRoles after the
    // reload.
    price->SetRights(2, 0x00);
    price->SetTabGroup(12);
    price->SetType(IMenuItemData::TypeWForm);
    price->SetMultiFlag(1);
    // The ampersand and angle brackets must be escaped in the XML and come back unchanged.
    price->SetTrCode(QStringLiteral("T0101 & <x>"));
    menu.AddString("extra");
    EXPECT_EQ(menu.GetStrings(), QStringList{"extra"});

    // The two-argument arg() replaces both markers in one pass, so a percent sign and digit inside
    // the folder path cannot be taken for the second marker.
    const QString file = QStringLiteral("%1/MainMenu%2.xml").arg(path("Data"), "en");
    // Save does not create missing folders, as the last check of this test shows, so the folder
    // has to exist first.
    QDir().mkpath(path("Data"));
    ASSERT_TRUE(menu.Save(file));

    CMenuStore again;
    ASSERT_TRUE(again.Load(file));
    // Equal texts alone would not reveal a property that saving leaves out, since it would be
    // absent from both sides. The checks below therefore compare the values one by one.
    EXPECT_EQ(again.SaveToText(), menu.SaveToText());
    const IMenuItemData* back = again.FindScreen("0101");
    EXPECT_EQ(back->GetRights(5), 0xFF);
    EXPECT_EQ(back->GetRights(3), 0x81);
    EXPECT_EQ(back->GetRights(1), 0xFC);
    EXPECT_EQ(back->GetRightRoles(), (QList<int>{1, 2, 3, 5}));
    EXPECT_EQ(back->GetTabGroup(), 12);
    EXPECT_EQ(back->GetType(), IMenuItemData::TypeWForm);
    EXPECT_EQ(back->GetMultiFlag(), 1);
    EXPECT_EQ(back->GetTrCode(), "T0101 & <x>");
    EXPECT_EQ(again.FindScreen("0901")->GetDisplayFlag(), 0);

    // A broken or missing file leaves the loaded menu as it was.
    QFile broken(path("Data/Broken.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<Menu><Item name=\"x\">");
    // Closing flushes the unfinished XML to disk before Load reads it.
    broken.close();
    EXPECT_FALSE(again.Load(path("Data/Broken.xml")));
    EXPECT_FALSE(again.Load(path("Data/Missing.xml")));
    EXPECT_NE(again.FindScreen("0101"), nullptr);
    EXPECT_FALSE(menu.Save(path("NoFolder/x/MainMenu.xml")));
}

TEST_F(DataKeeperTest, FillTreeAndMenu)
{
    CMemoryImpl::SetValue("Login", "USERSYSTEM", "2");
    QTreeWidget tree;
    // Judging by the three fills in this test, the first number includes the screens, the second
    // drops entries the user may not open, and the third puts the screen number before the name.
    menu.FillTree(&tree, 1, 0, 1);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* trading = tree.topLevelItem(0);
    EXPECT_EQ(trading->text(0), "Trading");
    // The item carries a pointer to the menu's own node, so identity is compared here, not
    // content.
    EXPECT_EQ(GetTreeItemPointer<IMenuItemData>(trading), menu.GetRoots()[0]);
    ASSERT_EQ(trading->childCount(), 3); // the separator has no tree item
    EXPECT_EQ(trading->child(0)->text(0), "[0101] Current Price");
    EXPECT_EQ(GetTreeItemPointer<IMenuItemData>(trading->child(0)), menu.FindScreen("0101"));
    // The tree keeps entry 0901 despite its display="0"; the menu bar below leaves it out.
    EXPECT_EQ(trading->child(2)->childCount(), 2);

    QTreeWidget folders;
    menu.FillTree(&folders, 0, 0, 0);
    EXPECT_EQ(folders.topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(folders.topLevelItem(0)->child(0)->text(0), "Tools");

    QTreeWidget allowed;
    menu.FillTree(&allowed, 1, 1, 0);
    // Role 2 has byte 40 on 0201, which is right 2 without right 1. The duplicate entry has no
    // rights bytes of its own and stays.
    EXPECT_EQ(allowed.topLevelItem(1)->childCount(), 1); // role 2 may not open 0201
    EXPECT_EQ(allowed.topLevelItem(1)->child(0)->text(0), "Duplicate of 0101");

    QMenu bar;
    menu.FillMenu(&bar);
    ASSERT_EQ(bar.actions().size(), 2);
    QMenu* tradingMenu = bar.actions()[0]->menu();
    ASSERT_NE(tradingMenu, nullptr);
    const QList<QAction*> items = tradingMenu->actions();
    // Unlike in the tree, the separator takes a place here, so Tools is at index 3.
    ASSERT_EQ(items.size(), 4);
    // The action's data is the command id, which FindByCommandId turns back into the entry.
    EXPECT_EQ(items[0]->data().toInt(), 1000);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->menu()->actions().size(), 1); // hidden entries are left out
    QMenu* accounts = bar.actions()[1]->menu();
    // A screen the role may not open stays in the menu bar but is disabled, whereas the filtered
    // tree drops it.
    EXPECT_FALSE(accounts->actions()[0]->isEnabled());
}

TEST_F(DataKeeperTest, FavouritesAreKeptPerUser)
{
    // The user id is part of the file path, so it is set before the store is used.
    CMemoryImpl::SetValue("Login", "USERID", "trader1");
    CFavoriteStore store;
    EXPECT_TRUE(store.Load()); // no file yet: an empty user menu
    EXPECT_EQ(store.GetFilePath(), path("UserData/trader1/UserMenu.xml"));

    // CreateNode does not place the node anywhere. The caller adds it to the roots or to a group's
    // children and, for a child, sets the parent as well; both links are needed.
    CFavoriteNode* group = store.CreateNode();
    group->InitEmpty();
    group->SetName("My screens");
    group->SetNameFixed(true);
    store.GetRoots().append(group);
    CFavoriteNode* screen = store.CreateNode();
    screen->CopyFrom(menu.FindScreen("0101"));
    screen->SetParent(group);
    group->GetChildren().append(screen);
    CFavoriteNode* other = store.CreateNode();
    other->CopyFrom(menu.FindScreen("0201"));
    other->SetParent(group);
    // Inserted in front of the node added earlier, so the reload below also proves that the order
    // of children is kept.
    group->GetChildren().insert(0, other);
    EXPECT_EQ(screen->GetDisplayText(), "[0101] Current Price");

    // Close writes only a modified user menu.
    EXPECT_TRUE(store.Close());
    // Changes made directly through GetRoots and GetChildren do not mark the store as modified.
    // Without SetModified, Close succeeds and writes nothing.
    EXPECT_FALSE(QFile::exists(store.GetFilePath()));
    store.SetModified();
    EXPECT_TRUE(store.Close());
    EXPECT_FALSE(store.IsModified());

    CFavoriteStore again;
    ASSERT_TRUE(again.Load());
    ASSERT_EQ(again.GetRoots().size(), 1);
    const CFavoriteNode* g = again.GetRoots()[0];
    EXPECT_TRUE(g->IsNameFixed());
    ASSERT_EQ(g->GetChildren().size(), 2);
    EXPECT_EQ(g->GetChildren()[0]->GetID(), "0201");
    EXPECT_EQ(g->GetChildren()[1]->GetName(), "Current Price");
    EXPECT_EQ(g->GetChildren()[1]->GetParent(), g);

    QTreeWidget tree;
    again.FillTree(&tree);
    QTreeWidgetItem* rootItem = tree.topLevelItem(0);
    // FillTree puts one root item above the groups; its data is 0 because no node stands behind
    // it.
    EXPECT_EQ(GetTreeItemData(rootItem), 0u);
    EXPECT_EQ(rootItem->child(0)->text(0), "My screens");
    EXPECT_EQ(rootItem->child(0)->child(1)->text(0), "[0101] Current Price");

    // Deleting a group frees its children with it.
    again.DeleteNode(again.GetRoots()[0]);
    // DeleteNode also takes the node out of the root list, so the caller must not remove it again.
    EXPECT_TRUE(again.GetRoots().isEmpty());

    // A broken file is refused and the user menu kept.
    QFile broken(store.GetFilePath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<UserMenu><Group");
    broken.close();
    EXPECT_FALSE(store.Load());
    // Close left the nodes in memory, so the group built above is still there to be kept.
    EXPECT_EQ(store.GetRoots().size(), 1);
}

// The main frame's reading of the short-key file: lines with "Ctrl+", the key before the
// tab, the screen number between the next "[" and "]".
QMap<QString, QString> readLikeTheMainFrame(const QString& file)
{
    QFile in(file);
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // map, hence EXPECT.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    // Skips the two-byte order mark and halves the rest, because fromUtf16 counts 16-bit units,
    // not bytes.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    QMap<QString, QString> keys;
    for (QString line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (!line.contains("Ctrl+"))
            continue;
        // For a line with Ctrl+B, a tab and [0101], this leaves the text from "B" on, so the part
        // before the tab is "B". The key must be taken before the next cut removes it.
        line = line.mid(line.indexOf('+') + 1);
        const QString key = line.left(line.indexOf('\t'));
        // Cutting after the "[" first makes the search for "]" yield the number's length, 4 for
        // 0101. Without brackets the whole remaining line would become the value.
        line = line.mid(line.indexOf('[') + 1);
        keys.insert(key, line.left(line.indexOf(']')));
    }
    return keys;
}

TEST_F(DataKeeperTest, HotKeysBindSaveAndReload)
{
    CMemoryImpl::SetValue("Login", "USERID", "trader1");
    CHotKeyStore keys;
    EXPECT_EQ(keys.GetFilePath(), path("UserData/trader1/UserHotKeys.xml"));
    // A missing file gives false here, whereas the favourites store answers true.
    EXPECT_FALSE(keys.Load(menu)); // no file yet
    keys.Bind("B", menu.FindScreen("0101"));
    keys.Bind("F5", menu.FindScreen("0101"));
    keys.Bind("F10", menu.FindScreen("0201"));
    // Binding null clears the key; its row stays in the tree with nothing after the colon.
    keys.Bind("F10", nullptr);
    keys.Add(";", menu.FindScreen("0102"));
    EXPECT_EQ(keys.Find("b"), menu.FindScreen("0101"));
    EXPECT_EQ(keys.Find("F10"), nullptr);

    QTreeWidget tree;
    keys.FillTree(&tree);
    QTreeWidgetItem* rootItem = tree.topLevelItem(0);
    // Nine function keys, F2 to F10, come first and then the letters A to Z. Row 3 is thus F5, row
    // 8 is F10 and row 10 is B. The ";" binding has no row but is still saved.
    ASSERT_EQ(rootItem->childCount(), 9 + 26);
    EXPECT_EQ(GetTreeItemData(rootItem->child(0)), 113u);
    EXPECT_EQ(rootItem->child(3)->text(0), "F5 : [0101] Current Price");
    EXPECT_EQ(rootItem->child(8)->text(0), "F10 : ");
    EXPECT_EQ(GetTreeItemData(rootItem->child(10)), DWORD_PTR('B'));
    EXPECT_EQ(rootItem->child(10)->text(0), "Ctrl + B : [0101] Current Price");
    EXPECT_EQ(rootItem->child(11)->text(0), "Ctrl + C : ");
    EXPECT_EQ(CHotKeyStore::KeyNameOf(121), "F10");
    // Code 112 would be F1, which is not among the keys offered, so its name is empty.
    EXPECT_EQ(CHotKeyStore::KeyNameOf(112), "");

    keys.SetModified();
    ASSERT_TRUE(keys.Close());
    const auto read = readLikeTheMainFrame(keys.GetFilePath());
    EXPECT_EQ(read.value("B"), "0101");
    EXPECT_EQ(read.value(";"), "0102");
    EXPECT_FALSE(read.contains("F5")); // function keys are not Ctrl lines

    CHotKeyStore again;
    ASSERT_TRUE(again.Load(menu));
    // Compares the complete set, so F5 has to survive the file too, although the reader above
    // passes over it.
    EXPECT_EQ(again.GetBindings(), keys.GetBindings());
}

TEST_F(DataKeeperTest, CodeTablesComeSortedFromTheLoader)
{
    CCodeTableCache cache;
    QStringList codes, names;
    // The output lists may be null when the caller does not want them.
    EXPECT_EQ(cache.GetCodeTable("stock", &codes, &names, nullptr), -1); // no loader
    int loads = 0;
    cache.SetLoader([&](const QString& kind, QList<CCodeTableCache::Row>& rows) {
        ++loads;
        if (kind != "stock")
            return false;
        // Deliberately out of code order, so that the sorting can be seen.
        rows = {{"005930", "Samsung", "KOSPI"}, {"000660", "SK hynix", "KOSPI"}, {"035720", "Kakao", "KOSPI"}};
        return true;
    });
    // The earlier failure without a loader is not remembered: the same table now loads.
    EXPECT_EQ(cache.GetCodeTable("stock", &codes, &names, nullptr), 3);
    EXPECT_EQ(codes, (QStringList{"000660", "005930", "035720"}));
    // Names move with their codes: the row for 000660 was second from the loader and is now first.
    EXPECT_EQ(names[0], "SK hynix");
    codes.clear();
    EXPECT_EQ(cache.GetCodeTable("stock", &codes, nullptr, nullptr), 3);
    EXPECT_EQ(loads, 1); // cached
    // The loader returns false for this kind, which the cache reports as -1, the same answer as
    // having no loader.
    EXPECT_EQ(cache.LoadCodeTable("bond"), -1);
}

} // namespace
