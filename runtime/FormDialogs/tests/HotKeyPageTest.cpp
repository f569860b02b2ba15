// The hot-key page: screens dropped from the page's own menu tree (and no other source)
// or added with the button bind Ctrl with a letter or F2 to F10; the item texts follow
// the bindings, and the store saves them when the page goes.
#include "EnvOptionFixture.h"

#include "DataKeeper/MenuItemData.h"
#include "FavoriteDlg.h"
#include "HotKeyDlg.h"
#include "MenuTreeDrag.h"

namespace {

class HotKeyPage : public EnvOptionTest {
protected:
    CHotKeyDlg* Page() { return PageOf<CHotKeyDlg>(1); }
    QTreeWidget* MenuTree() { return Tree(Page(), COptionPage::IDC_TREE_MENU); }
    QTreeWidget* KeyTree() { return Tree(Page(), COptionPage::IDC_TREE_TARGET); }
    // The item of a key by the start of its text ("Ctrl + B : ", "F5 : ").
    QTreeWidgetItem* KeyItem(const QString& head)
    {
        const QList<QTreeWidgetItem*> found = KeyTree()->findItems(head, Qt::MatchStartsWith | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    QString BoundTo(const QString& keyName) const
    {
        const IMenuItemData* entry = hotKeys.Find(keyName);
        return entry ? entry->GetScreenNo() : QString();
    }
};

TEST_F(HotKeyPage, KeyTextsOfLettersAndFunctionKeys)
{
    ASSERT_TRUE(menu.FindNode(QStringLiteral("0101")));
    const IMenuItemData* quote = menu.FindNode(QStringLiteral("0101"));
    const struct {
        int key;
        const char* bound;
        const char* unbound;
    } rows[] = {
        {'A', "Ctrl + A : [0101] Quote", "Ctrl + A : "},
        {'Z', "Ctrl + Z : [0101] Quote", "Ctrl + Z : "},
        {113, "F2 : [0101] Quote", "F2 : "},
        {121, "F10 : [0101] Quote", "F10 : "},
        // F1, F11, a digit and a lower-case code are no keys of the page.
        {112, "", ""},
        {122, "", ""},
        {'5', "", ""},
        {'a', "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(CHotKeyDlg::KeyItemText(row.key, quote), QString::fromUtf8(row.bound));
        EXPECT_EQ(CHotKeyDlg::KeyItemText(row.key, nullptr), QString::fromUtf8(row.unbound));
    }
}

TEST_F(HotKeyPage, DropsFromItsOwnMenuTreeBindKeysAndOthersAreRefused)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Page(), nullptr);
    QTreeWidget* menuTree = MenuTree();
    QTreeWidget* favoritesMenuTree = Tree(PageOf<CFavoriteDlg>(0), COptionPage::IDC_TREE_MENU);
    QMimeData plainText;
    plainText.setText(QStringLiteral("[0101] Quote"));

    struct Row {
        const char* name;
        QTreeWidget* from; // null: plain text from elsewhere
        const char* source;
        const char* target; // the start of the key's text; null: the root
        bool accepted;
        const char* message;
        const char* text; // the target's text afterwards
        const char* key;
        const char* boundTo;
    };
    const Row rows[] = {
        {"a screen onto Ctrl + B", menuTree, "[0101] Quote", "Ctrl + B : ", true, "", "Ctrl + B : [0101] Quote", "B",
         "0101"},
        {"the same screen onto F5", menuTree, "[0101] Quote", "F5 : ", true, "", "F5 : [0101] Quote", "F5", "0101"},
        {"another screen onto Ctrl + B", menuTree, "[0202] Order Book", "Ctrl + B : ", true, "",
         "Ctrl + B : [0202] Order Book", "B", "0202"},
        {"a folder", menuTree, "Orders", "F2 : ", true, "Can not add folder", "F2 : ", "F2", ""},
        {"onto the root", menuTree, "[0102] Quote Chart", nullptr, true, "PLease Drop To Hotkey Item", nullptr, "",
         ""},
        {"text from another program", nullptr, "[0102] Quote Chart", "F3 : ", false, "", "F3 : ", "F3", ""},
        {"the menu tree of the favourites page", favoritesMenuTree, "[0102] Quote Chart", "F3 : ", false, "", "F3 : ",
         "F3", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        Select(row.from ? row.from : menuTree, QString::fromUtf8(row.source));
        std::unique_ptr<QMimeData> data(row.from ? MenuTreeDrag::MimeFor(row.from) : nullptr);
        QTreeWidgetItem* target = row.target ? KeyItem(QString::fromUtf8(row.target)) : KeyTree()->topLevelItem(0);
        ASSERT_NE(target, nullptr);
        const DropResult result = Drop(KeyTree(), target, data ? *data : plainText);
        EXPECT_EQ(result.dropped, row.accepted);
        EXPECT_EQ(messages.value(0), QString::fromUtf8(row.message));
        if (row.text) {
            EXPECT_EQ(target->text(0), QString::fromUtf8(row.text));
        }
        if (*row.key) {
            EXPECT_EQ(BoundTo(QString::fromUtf8(row.key)), QString::fromUtf8(row.boundTo));
        }
    }
    EXPECT_EQ(KeyTree()->topLevelItem(0)->text(0), QStringLiteral("HotKey"));
    EXPECT_TRUE(hotKeys.IsModified());
}

TEST_F(HotKeyPage, ButtonsBindAndUnbindAndTheStoreReadsThemBack)
{
    ASSERT_NE(Open(), nullptr);
    CHotKeyDlg* page = Page();

    // The add button needs a key.
    Select(MenuTree(), QStringLiteral("[0102] Quote Chart"));
    KeyTree()->setCurrentItem(KeyTree()->topLevelItem(0));
    Press(page, COptionPage::IDC_BTN_ADD);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Select Hotkey first")});

    KeyTree()->setCurrentItem(KeyItem(QStringLiteral("F10 : ")));
    Press(page, COptionPage::IDC_BTN_ADD);
    EXPECT_EQ(KeyItem(QStringLiteral("F10 : "))->text(0), QStringLiteral("F10 : [0102] Quote Chart"));
    KeyTree()->setCurrentItem(KeyItem(QStringLiteral("Ctrl + Q : ")));
    Press(page, COptionPage::IDC_BTN_ADD);
    KeyTree()->setCurrentItem(KeyItem(QStringLiteral("F9 : ")));
    Press(page, COptionPage::IDC_BTN_ADD);
    EXPECT_EQ(BoundTo(QStringLiteral("F9")), QStringLiteral("0102"));

    // Deleting leaves the key's bare text and unbinds it.
    KeyTree()->setCurrentItem(KeyItem(QStringLiteral("F10 : ")));
    Press(page, COptionPage::IDC_BTN_DELETE);
    EXPECT_EQ(KeyItem(QStringLiteral("F10 : "))->text(0), QStringLiteral("F10 : "));
    EXPECT_EQ(BoundTo(QStringLiteral("F10")), QString());

    Close();
    EXPECT_FALSE(hotKeys.IsModified());
    CHotKeyStore reread;
    ASSERT_TRUE(reread.Load(menu));
    QStringList bindings;
    const auto all = reread.GetBindings();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        bindings << it.key() + QLatin1Char('=') + it.value()->GetScreenNo();
    EXPECT_EQ(bindings, (QStringList{"F9=0102", "Q=0102"}));

    // Opened again, the page shows them.
    hotKeys.Load(menu);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(KeyItem(QStringLiteral("Ctrl + Q : "))->text(0), QStringLiteral("Ctrl + Q : [0102] Quote Chart"));
    EXPECT_EQ(KeyItem(QStringLiteral("F10 : "))->text(0), QStringLiteral("F10 : "));
}

} // namespace
