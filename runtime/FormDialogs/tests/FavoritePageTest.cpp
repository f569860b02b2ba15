// The favourites page: screens dropped from the page's own menu tree (and no other
// source) or added with the button go into groups of the user menu; groups are made,
// renamed through the prompt dialog and deleted, screens moved; the store saves the
// user menu when the page goes and reads it back.
#include "EnvOptionFixture.h"

#include "DataKeeper/TreeItemData.h"
#include "FavoriteDlg.h"
#include "HotKeyDlg.h"
#include "Memory/MemoryImpl.h"
#include "MenuTreeDrag.h"
#include "PromptDlg.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

const char kUserMenu[] = R"(<?xml version="1.0" encoding="utf-8"?>
<UserMenu>
  <Group name="Daily"><Screen id="0201" name="Order Entry"/></Group>
  <Group name="Fixed" fixed="1"/>
</UserMenu>)";

QStringList idsOf(const QList<CFavoriteNode*>& nodes)
{
    QStringList ids;
    for (const CFavoriteNode* node : nodes)
        ids << (node->GetID().isEmpty() ? QLatin1Char('<') + node->GetName() + QLatin1Char('>') : node->GetID());
    return ids;
}

class FavoritePage : public EnvOptionTest {
protected:
    void SetUp() override
    {
        EnvOptionTest::SetUp();
        QFile file(favorites.GetFilePath());
        CMemoryImpl::MakeSavePath(file.fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kUserMenu);
        file.close();
        ASSERT_TRUE(favorites.Load());
    }
    CFavoriteDlg* Page() { return PageOf<CFavoriteDlg>(0); }
    QTreeWidget* MenuTree() { return Tree(Page(), COptionPage::IDC_TREE_MENU); }
    QTreeWidget* UserTree() { return Tree(Page(), COptionPage::IDC_TREE_TARGET); }
    CFavoriteNode* Group(const QString& name)
    {
        for (CFavoriteNode* node : favorites.GetRoots()) {
            if (node->GetName() == name)
                return node;
        }
        return nullptr;
    }
    // Answers the prompt dialog that the step opens with the text (or cancels it when
    // the text is null); the prompt's value before the answer goes to *shown.
    void AnswerPrompt(const QString& text, QString* shown, const std::function<void()>& step)
    {
        QTimer::singleShot(0, [text, shown] {
            auto* prompt = dynamic_cast<CComDialogBase*>(QApplication::activeModalWidget());
            ASSERT_NE(prompt, nullptr);
            auto* edit = qobject_cast<QLineEdit*>(prompt->GetDlgItem(CPromptDlg::IDC_EDIT_VALUE));
            *shown = edit->text();
            if (text.isNull()) {
                prompt->Exit(IDCANCEL, QString(), nullptr);
                return;
            }
            edit->setText(text);
            prompt->Exit(IDOK, QString(), nullptr);
        });
        step();
    }
};

TEST_F(FavoritePage, DropsFromItsOwnMenuTreeAddScreensAndOthersAreRefused)
{
    ASSERT_NE(Open(), nullptr);
    QTreeWidget* menuTree = MenuTree();
    QTreeWidget* userTree = UserTree();
    ASSERT_EQ(userTree->topLevelItemCount(), 1);
    EXPECT_EQ(userTree->topLevelItem(0)->text(0), QStringLiteral("My Menu"));

    // The same kind of tree of another page and of another options dialog.
    QTreeWidget* hotKeyMenuTree = Tree(PageOf<CHotKeyDlg>(1), COptionPage::IDC_TREE_MENU);
    IComDialog* other = CreateComDialog(u"Runtime.DlgEnvOption.1", nullptr);
    ASSERT_NE(other, nullptr);
    auto* otherDialog = dynamic_cast<DLGenvoption*>(other->AsCDialog());
    otherDialog->SetValuePtr(QString(), &app);
    ASSERT_TRUE(otherDialog->Create(DLGenvoption::IDD, nullptr));
    QTreeWidget* otherMenuTree = Tree(otherDialog->GetPage(0), COptionPage::IDC_TREE_MENU);

    QMimeData plainText;
    plainText.setText(QStringLiteral("[0202] Order Book"));

    struct Row {
        const char* name;
        QTreeWidget* from; // null: plain text from elsewhere
        const char* source;
        const char* target; // null: an empty place of the tree
        Qt::KeyboardModifiers modifiers;
        bool accepted;
        const char* message;
        QStringList daily; // the group's screens afterwards
    };
    const Row rows[] = {
        {"a screen onto a group goes last", menuTree, "[0101] Quote", "Daily", {}, true, "",
         {"0201", "0101"}},
        {"a screen onto a screen goes after it", menuTree, "[0102] Quote Chart", "[0201] Order Entry", {}, true, "",
         {"0201", "0102", "0101"}},
        {"a screen already after the target", menuTree, "[0101] Quote", "[0201] Order Entry", {}, true,
         "Already added screen", {"0201", "0102", "0101"}},
        {"a screen standing only before the target", menuTree, "[0201] Order Entry", "[0101] Quote", {}, true, "",
         {"0201", "0102", "0101", "0201"}},
        {"onto the root", menuTree, "[0202] Order Book", "My Menu", {}, true, "Select folder first",
         {"0201", "0102", "0101", "0201"}},
        {"onto no item", menuTree, "[0202] Order Book", nullptr, {}, true, "Select folder first",
         {"0201", "0102", "0101", "0201"}},
        {"a folder", menuTree, "Orders", "Daily", {}, true, "Can not add folder", {"0201", "0102", "0101", "0201"}},
        {"Shift moves, and the result is a copy", menuTree, "[0202] Order Book", "Daily", Qt::ShiftModifier, true,
         "", {"0201", "0102", "0101", "0201", "0202"}},
        {"text from another program", nullptr, "[0102] Quote Chart", "Daily", {}, false, "",
         {"0201", "0102", "0101", "0201", "0202"}},
        {"the menu tree of the hot-key page", hotKeyMenuTree, "[0102] Quote Chart", "Daily", {}, false, "",
         {"0201", "0102", "0101", "0201", "0202"}},
        {"the menu tree of another options dialog", otherMenuTree, "[0102] Quote Chart", "Daily", {}, false, "",
         {"0201", "0102", "0101", "0201", "0202"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        QTreeWidget* from = row.from ? row.from : menuTree;
        Select(from, QString::fromUtf8(row.source));
        std::unique_ptr<QMimeData> data(row.from ? MenuTreeDrag::MimeFor(row.from) : nullptr);
        QTreeWidgetItem* target = row.target ? Item(userTree, QString::fromUtf8(row.target)) : nullptr;
        const DropResult result = Drop(userTree, target, data ? *data : plainText, row.modifiers);
        EXPECT_EQ(result.entered, row.accepted);
        EXPECT_EQ(result.dropped, row.accepted);
        if (row.accepted) {
            EXPECT_EQ(result.action, row.modifiers.testFlag(Qt::ShiftModifier) ? Qt::MoveAction : Qt::CopyAction);
        }
        EXPECT_EQ(messages.value(0), QString::fromUtf8(row.message));
        EXPECT_EQ(idsOf(Group(QStringLiteral("Daily"))->GetChildren()), row.daily);
        EXPECT_EQ(ChildTexts(Item(userTree, QStringLiteral("Daily"))).size(), row.daily.size());
        if (QString::fromUtf8(row.message) == QLatin1String("Already added screen")) {
            EXPECT_EQ(userTree->currentItem()->text(0), QString::fromUtf8(row.source));
        }
    }
    // The tree shows the group as its list holds it; the menu keeps what was dragged.
    EXPECT_EQ(ChildTexts(Item(userTree, QStringLiteral("Daily"))),
              (QStringList{"[0201] Order Entry", "[0102] Quote Chart", "[0101] Quote", "[0201] Order Entry",
                           "[0202] Order Book"}));
    EXPECT_NE(Item(menuTree, QStringLiteral("[0202] Order Book")), nullptr);
    EXPECT_TRUE(favorites.IsModified());
    DestroyComDialog(u"Runtime.DlgEnvOption.1", other);
}

TEST_F(FavoritePage, ButtonsEditTheUserMenuAndTheStoreReadsItBack)
{
    ASSERT_NE(Open(), nullptr);
    CFavoriteDlg* page = Page();
    QTreeWidget* menuTree = MenuTree();
    QTreeWidget* userTree = UserTree();

    // Adding needs a place in the user menu.
    Select(menuTree, QStringLiteral("[0102] Quote Chart"));
    Press(page, COptionPage::IDC_BTN_ADD);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Select menu first")});
    Select(userTree, QStringLiteral("Daily"));
    Press(page, COptionPage::IDC_BTN_ADD);
    EXPECT_EQ(ChildTexts(Item(userTree, QStringLiteral("Daily"))),
              (QStringList{"[0201] Order Entry", "[0102] Quote Chart"}));

    // Moves stay inside the group and stop at its ends.
    Select(userTree, QStringLiteral("[0102] Quote Chart"));
    Press(page, COptionPage::IDC_BTN_UP);
    Press(page, COptionPage::IDC_BTN_UP);
    EXPECT_EQ(idsOf(Group(QStringLiteral("Daily"))->GetChildren()), (QStringList{"0102", "0201"}));
    EXPECT_EQ(userTree->currentItem()->text(0), QStringLiteral("[0102] Quote Chart"));
    Select(userTree, QStringLiteral("[0201] Order Entry"));
    Press(page, COptionPage::IDC_BTN_DOWN);
    EXPECT_EQ(ChildTexts(Item(userTree, QStringLiteral("Daily"))),
              (QStringList{"[0102] Quote Chart", "[0201] Order Entry"}));

    // A new group at the top level, renamed through the prompt; a fixed name stays.
    Select(userTree, QStringLiteral("My Menu"));
    Press(page, COptionPage::IDC_BTN_NEWGROUP);
    EXPECT_EQ(userTree->currentItem()->text(0), QStringLiteral("New Group"));
    QString shown;
    AnswerPrompt(QStringLiteral("Night"), &shown, [&] { Press(page, COptionPage::IDC_BTN_RENAME); });
    EXPECT_EQ(shown, QStringLiteral("New Group"));
    EXPECT_EQ(userTree->currentItem()->text(0), QStringLiteral("Night"));
    AnswerPrompt(QString(), &shown, [&] { Press(page, COptionPage::IDC_BTN_RENAME); });
    EXPECT_EQ(userTree->currentItem()->text(0), QStringLiteral("Night"));
    messages.clear();
    Select(userTree, QStringLiteral("Fixed"));
    Press(page, COptionPage::IDC_BTN_RENAME);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Can not change menu")});

    // A screen's name is renamed without its number.
    Select(userTree, QStringLiteral("[0102] Quote Chart"));
    AnswerPrompt(QStringLiteral("Chart"), &shown, [&] { Press(page, COptionPage::IDC_BTN_RENAME); });
    EXPECT_EQ(shown, QStringLiteral("Quote Chart"));
    EXPECT_EQ(userTree->currentItem()->text(0), QStringLiteral("[0102] Chart"));

    // A group inside a group (from one of its screens), then deleted again with it.
    Select(userTree, QStringLiteral("[0201] Order Entry"));
    Press(page, COptionPage::IDC_BTN_NEWGROUP);
    EXPECT_EQ(ChildTexts(Item(userTree, QStringLiteral("Daily"))),
              (QStringList{"[0102] Chart", "[0201] Order Entry", "New Group"}));
    Press(page, COptionPage::IDC_BTN_DELETE);
    Select(userTree, QStringLiteral("[0201] Order Entry"));
    Press(page, COptionPage::IDC_BTN_DELETE);
    EXPECT_EQ(ChildTexts(Item(userTree, QStringLiteral("Daily"))), QStringList{"[0102] Chart"});
    // The root is not deleted.
    Select(userTree, QStringLiteral("My Menu"));
    Press(page, COptionPage::IDC_BTN_DELETE);
    EXPECT_EQ(userTree->topLevelItemCount(), 1);

    Close();
    EXPECT_FALSE(favorites.IsModified());
    CFavoriteStore reread;
    ASSERT_TRUE(reread.Load(favorites.GetFilePath()));
    EXPECT_EQ(idsOf(reread.GetRoots()), (QStringList{"<Daily>", "<Fixed>", "<Night>"}));
    ASSERT_EQ(reread.GetRoots().first()->GetChildren().size(), 1);
    EXPECT_EQ(reread.GetRoots().first()->GetChildren().first()->GetDisplayText(), QStringLiteral("[0102] Chart"));
    EXPECT_TRUE(reread.GetRoots().at(1)->IsNameFixed());
}

TEST_F(FavoritePage, OpensOnTheCurrentScreenAndFinds)
{
    ASSERT_NE(Open(QStringLiteral("[0202] Order Book")), nullptr);
    QTreeWidget* menuTree = MenuTree();
    ASSERT_NE(menuTree->currentItem(), nullptr);
    EXPECT_EQ(menuTree->currentItem()->text(0), QStringLiteral("[0202] Order Book"));
    EXPECT_EQ(GetTreeItemPointer<IMenuItemData>(menuTree->currentItem()), menu.FindNode(QStringLiteral("0202")));

    // The find edit and button search on from the selection, wrapping at the end.
    QTest::keyClicks(Page()->GetDlgItem(COptionPage::IDC_EDIT_FIND), QStringLiteral("Quote"));
    Press(Page(), COptionPage::IDC_BTN_FIND);
    EXPECT_EQ(menuTree->currentItem()->text(0), QStringLiteral("[0101] Quote"));
    Press(Page(), COptionPage::IDC_BTN_FIND);
    EXPECT_EQ(menuTree->currentItem()->text(0), QStringLiteral("[0102] Quote Chart"));

    // A name no item shows leaves the tree without a selection.
    ASSERT_NE(Open(QStringLiteral("Order Book")), nullptr);
    EXPECT_TRUE(MenuTree()->selectedItems().isEmpty());
}

TEST_F(FavoritePage, DraggingAMenuItemCarriesWhatTheUserMenuTakes)
{
    ASSERT_NE(Open(), nullptr);
    QTreeWidget* menuTree = MenuTree();
    QTreeWidgetItem* item = Item(menuTree, QStringLiteral("[0102] Quote Chart"));
    ASSERT_NE(item, nullptr);
    menuTree->scrollToItem(item);
    const QPoint at = menuTree->visualItemRect(item).center();
    QTest::mousePress(menuTree->viewport(), Qt::LeftButton, {}, at);
    // The first move with the button held arms the drag, the next one starts it.
    for (const QPoint step : {QPoint(10, 0), QPoint(40, 0)}) {
        const QPointF to(at + step);
        QMouseEvent move(QEvent::MouseMove, to, menuTree->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(menuTree->viewport(), &move);
    }
    QTest::mouseRelease(menuTree->viewport(), Qt::LeftButton, {}, at + QPoint(40, 0));

    // The drag selected the item and carried the tree's own data; dropped onto a group,
    // that data adds the screen.
    EXPECT_EQ(menuTree->currentItem(), item);
    auto* drag = menuTree->findChild<QDrag*>();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->mimeData(), nullptr);
    EXPECT_TRUE(MenuTreeDrag::IsFromTree(drag->mimeData(), menuTree));
    EXPECT_FALSE(MenuTreeDrag::IsFromTree(drag->mimeData(), UserTree()));
    EXPECT_FALSE(item->data(0, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(Drop(UserTree(), Item(UserTree(), QStringLiteral("Daily")), *drag->mimeData()).dropped);
    EXPECT_EQ(idsOf(Group(QStringLiteral("Daily"))->GetChildren()), (QStringList{"0201", "0102"}));
}

} // namespace
