#include "DialogTestSupport.h"

#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "DataKeeper/UserFormLinks.h"
#include "FormDialogs/ComDialogBase.h"
#include "LinkFormDlg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

const char kTypeId[] = "Runtime.LinkFormDlg.1";

QStringList childTexts(const QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}

class LinkFormDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(menu.LoadFromText(kDialogTestMenu));
        app.menuStore = &menu;
        app.userFormLinks = &links;
        previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            messages << text;
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(previousHook);
        Close();
    }

    // The dialog made by type id, with the application and (when given) the list.
    CComDialogBase* Make(QStringList* list, const QString& trCode = QString())
    {
        Close();
        dialog = CreateComDialog(u"Runtime.LinkFormDlg.1", nullptr);
        if (!dialog)
            return nullptr;
        dialog->SetValuePtr(QStringLiteral("Application"), &app);
        if (list)
            dialog->SetValuePtr(QStringLiteral("Array"), list);
        if (!trCode.isEmpty())
            dialog->SetValueString(QStringLiteral("TrCode"), trCode);
        return dynamic_cast<CComDialogBase*>(dialog->AsCDialog());
    }
    // Made and shown without a modal loop, for the editing steps.
    CComDialogBase* Open(QStringList* list)
    {
        CComDialogBase* dlg = Make(list);
        if (!dlg || !dlg->Create(CLinkFormDlg::IDD, nullptr))
            return nullptr;
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
        return dlg;
    }
    // Runs the dialog modally; the steps run inside its loop and end it.
    int RunModal(const std::function<void(CComDialogBase*)>& steps)
    {
        auto* dlg = dynamic_cast<CComDialogBase*>(dialog->AsCDialog());
        QTimer::singleShot(0, dlg, [dlg, steps] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            steps(dlg);
        });
        return dialog->DoModalDlg(nullptr);
    }
    void Close()
    {
        if (dialog)
            DestroyComDialog(u"Runtime.LinkFormDlg.1", dialog);
        dialog = nullptr;
    }

    static QTreeWidget* Tree(CComDialogBase* dlg, int id) { return qobject_cast<QTreeWidget*>(dlg->GetDlgItem(id)); }
    static QTreeWidgetItem* Item(QTreeWidget* tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static void Click(QTreeWidget* tree, const QString& text)
    {
        QTreeWidgetItem* item = Item(tree, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ASSERT_EQ(tree->currentItem(), item);
    }
    static void DoubleClick(QTreeWidget* tree, const QString& text)
    {
        QTreeWidgetItem* item = Item(tree, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }
    static void Press(CComDialogBase* dlg, int id)
    {
        auto* button = qobject_cast<QPushButton*>(dlg->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QStringList List(CComDialogBase* dlg)
    {
        void* array = nullptr;
        dlg->GetValuePtr(QStringLiteral("Array"), array);
        return array ? *static_cast<QStringList*>(array) : QStringList();
    }
    static QStringList Linked(CComDialogBase* dlg)
    {
        return childTexts(Tree(dlg, CLinkFormDlg::IDC_TREE_LINKED)->topLevelItem(0));
    }

    CMenuStore menu;
    CUserFormLinks links;
    FakeApplication app;
    IComDialog* dialog = nullptr;
    QStringList messages;
    MessageBoxHook previousHook;
};

TEST_F(LinkFormDialog, ShowsTheMenuAndTheListUnderOneRoot)
{
    QStringList list{QStringLiteral("0201"), QStringLiteral("9999"), QStringLiteral("0101")};
    CComDialogBase* dlg = Open(&list);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("연결화면 선택"));

    QTreeWidget* tree = Tree(dlg, CLinkFormDlg::IDC_TREE_MENU);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Market"));
    EXPECT_EQ(childTexts(tree->topLevelItem(0)), (QStringList{"[0101] Quote", "[0102] Quote Chart"}));
    EXPECT_EQ(childTexts(tree->topLevelItem(1)), (QStringList{"[0201] Order Entry", "[0202] Order Book"}));
    EXPECT_EQ(GetTreeItemPointer<IMenuItemData>(Item(tree, "[0202] Order Book")), menu.FindNode("0202"));

    // An id the menu does not know keeps its place in the list but shows no item.
    QTreeWidget* linked = Tree(dlg, CLinkFormDlg::IDC_TREE_LINKED);
    ASSERT_EQ(linked->topLevelItemCount(), 1);
    EXPECT_EQ(linked->topLevelItem(0)->text(0), QStringLiteral("Linked Screen"));
    EXPECT_TRUE(linked->topLevelItem(0)->isExpanded());
    EXPECT_EQ(Linked(dlg), (QStringList{"[0201] Order Entry", "[0101] Quote"}));
    EXPECT_EQ(List(dlg), list);
}

TEST_F(LinkFormDialog, FindMatchesAnywhereAndRepeatedFindsWrap)
{
    struct Row {
        const char* name;
        QString text;
        QStringList selections; // after each press of the find button; "" for none
    };
    const Row rows[] = {
        {"at the first character", "[02", {"[0201] Order Entry", "[0202] Order Book"}},
        {"a folder at the first character", "Ord", {"Orders", "[0201] Order Entry"}},
        {"in the middle", "Book", {"[0202] Order Book", "[0202] Order Book"}},
        {"wraps to the first match", "Quote", {"[0101] Quote", "[0102] Quote Chart", "[0101] Quote"}},
        {"case-sensitive", "quote", {""}},
        {"no match", "zzz", {""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CComDialogBase* dlg = Open(nullptr);
        ASSERT_NE(dlg, nullptr);
        QTest::keyClicks(dlg->GetDlgItem(CLinkFormDlg::IDC_EDIT_FIND), row.text);
        QTreeWidget* tree = Tree(dlg, CLinkFormDlg::IDC_TREE_MENU);
        for (const QString& expected : row.selections) {
            Press(dlg, CLinkFormDlg::IDC_BTN_FIND);
            const QList<QTreeWidgetItem*> selected = tree->selectedItems();
            EXPECT_EQ(selected.isEmpty() ? QString() : selected.first()->text(0), expected);
        }
    }
}

TEST_F(LinkFormDialog, AddsAfterTheTargetInTreeAndListAlike)
{
    QStringList list{QStringLiteral("0101"), QStringLiteral("9999"), QStringLiteral("0201")};
    CComDialogBase* dlg = Open(&list);
    ASSERT_NE(dlg, nullptr);
    QTreeWidget* menuTree = Tree(dlg, CLinkFormDlg::IDC_TREE_MENU);
    QTreeWidget* linked = Tree(dlg, CLinkFormDlg::IDC_TREE_LINKED);

    Click(linked, "[0101] Quote");
    Click(menuTree, "[0202] Order Book");
    Press(dlg, CLinkFormDlg::IDC_BTN_ADD);
    EXPECT_EQ(Linked(dlg), (QStringList{"[0101] Quote", "[0202] Order Book", "[0201] Order Entry"}));
    EXPECT_EQ(List(dlg), (QStringList{"0101", "0202", "9999", "0201"}));
    EXPECT_TRUE(messages.isEmpty());

    // Onto the root (its own click): appended to both.
    Click(linked, "Linked Screen");
    DoubleClick(menuTree, "[0102] Quote Chart");
    EXPECT_EQ(Linked(dlg).last(), QStringLiteral("[0102] Quote Chart"));
    EXPECT_EQ(List(dlg).last(), QStringLiteral("0102"));
}

TEST_F(LinkFormDialog, RefusesFoldersAndScreensAlreadyAfterTheTarget)
{
    QStringList list{QStringLiteral("0101"), QStringLiteral("0201")};
    CComDialogBase* dlg = Open(&list);
    ASSERT_NE(dlg, nullptr);
    QTreeWidget* menuTree = Tree(dlg, CLinkFormDlg::IDC_TREE_MENU);
    QTreeWidget* linked = Tree(dlg, CLinkFormDlg::IDC_TREE_LINKED);

    Click(menuTree, "Orders");
    Press(dlg, CLinkFormDlg::IDC_BTN_ADD);
    // A double-click on a folder only opens it.
    DoubleClick(menuTree, "Market");
    Click(menuTree, "[0201] Order Entry");
    Press(dlg, CLinkFormDlg::IDC_BTN_ADD);
    EXPECT_EQ(messages, (QStringList{"Can not add folder", "Already added screen"}));
    EXPECT_EQ(linked->currentItem()->text(0), QStringLiteral("[0201] Order Entry"));
    EXPECT_EQ(List(dlg), list);
}

TEST_F(LinkFormDialog, RemovesAndMovesTheFirstMatchingEntry)
{
    QStringList list{QStringLiteral("0101"), QStringLiteral("9999"), QStringLiteral("0201"), QStringLiteral("0102")};
    CComDialogBase* dlg = Open(&list);
    ASSERT_NE(dlg, nullptr);
    QTreeWidget* linked = Tree(dlg, CLinkFormDlg::IDC_TREE_LINKED);

    Click(linked, "[0102] Quote Chart");
    Press(dlg, CLinkFormDlg::IDC_BTN_UP);
    EXPECT_EQ(Linked(dlg), (QStringList{"[0101] Quote", "[0102] Quote Chart", "[0201] Order Entry"}));
    EXPECT_EQ(List(dlg), (QStringList{"0101", "9999", "0102", "0201"}));
    EXPECT_EQ(linked->currentItem()->text(0), QStringLiteral("[0102] Quote Chart"));

    // Past the entry without an item, so that tree and list keep one order.
    Click(linked, "[0101] Quote");
    Press(dlg, CLinkFormDlg::IDC_BTN_UP); // the first entry stays
    Press(dlg, CLinkFormDlg::IDC_BTN_DOWN);
    EXPECT_EQ(Linked(dlg), (QStringList{"[0102] Quote Chart", "[0101] Quote", "[0201] Order Entry"}));
    EXPECT_EQ(List(dlg), (QStringList{"9999", "0102", "0101", "0201"}));

    Click(linked, "[0201] Order Entry");
    Press(dlg, CLinkFormDlg::IDC_BTN_DOWN); // the last entry stays
    Press(dlg, CLinkFormDlg::IDC_BTN_DELETE);
    EXPECT_EQ(Linked(dlg), (QStringList{"[0102] Quote Chart", "[0101] Quote"}));
    EXPECT_EQ(List(dlg), (QStringList{"9999", "0102", "0101"}));

    Click(linked, "Linked Screen");
    Press(dlg, CLinkFormDlg::IDC_BTN_DELETE); // the root stays
    EXPECT_EQ(Linked(dlg).size(), 2);
}

TEST_F(LinkFormDialog, OkWritesTheLinksToTheStoreAndTheCallersList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UserFormLink.xml"));
    links.SetLinks("0301", {"0101", "9999"});
    ASSERT_TRUE(links.Save(path));
    ASSERT_TRUE(links.Load(path));

    ASSERT_NE(Make(nullptr, QStringLiteral("0301")), nullptr);
    const int result = RunModal([](CComDialogBase* dlg) {
        DoubleClick(Tree(dlg, CLinkFormDlg::IDC_TREE_MENU), "[0201] Order Entry");
        Press(dlg, IDOK);
    });
    EXPECT_EQ(result, 1);
    const QStringList expected{"0101", "9999", "0201"};
    EXPECT_EQ(links.GetLinks("0301"), expected);
    CUserFormLinks reread;
    ASSERT_TRUE(reread.Load(path));
    EXPECT_EQ(reread.GetLinks("0301"), expected);

    // A caller's list, as the hosting controls hand it: read back both ways.
    QStringList list{QStringLiteral("0102")};
    ASSERT_NE(Make(&list), nullptr);
    EXPECT_EQ(RunModal([](CComDialogBase* dlg) {
                  DoubleClick(Tree(dlg, CLinkFormDlg::IDC_TREE_MENU), "[0202] Order Book");
                  Press(dlg, IDOK);
              }),
              1);
    void* array = nullptr;
    ASSERT_TRUE(dialog->GetValuePtr(QStringLiteral("Array"), array) && array);
    EXPECT_EQ(*static_cast<QStringList*>(array), (QStringList{"0102", "0202"}));
    EXPECT_EQ(list, (QStringList{"0102", "0202"}));
    EXPECT_EQ(links.GetTrCodes(), QStringList{"0301"});
}

TEST_F(LinkFormDialog, CancelLeavesTheStoreAndTheCallersList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UserFormLink.xml"));
    links.SetLinks("0301", {"0101"});
    ASSERT_TRUE(links.Save(path));
    ASSERT_TRUE(links.Load(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QStringList list{QStringLiteral("0101")};
    ASSERT_NE(Make(&list, QStringLiteral("0301")), nullptr);
    const int result = RunModal([](CComDialogBase* dlg) {
        DoubleClick(Tree(dlg, CLinkFormDlg::IDC_TREE_MENU), "[0201] Order Entry");
        EXPECT_EQ(List(dlg).size(), 2);
        Press(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(list, QStringList{"0101"});
    EXPECT_EQ(links.GetLinks("0301"), QStringList{"0101"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

} // namespace
