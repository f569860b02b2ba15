#include "FavoriteDlg.h"

#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/TreeItemData.h"
#include "MenuTreeSearch.h"
#include "PromptDlg.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/MessageBox.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// Images of list 0: a group and a screen.
constexpr int kFavoriteGroupImage = 0;
constexpr int kFavoriteScreenImage = 2;

CFavoriteNode* nodeOf(const QTreeWidgetItem* item)
{
    return GetTreeItemPointer<CFavoriteNode>(item);
}

QTreeWidgetItem* newUserItem(const CFavoriteNode* node)
{
    CImageListRes images;
    images.FromID(0);
    auto* item = new QTreeWidgetItem(QStringList{node->GetDisplayText()});
    item->setIcon(0, images.GetPixmap(node->GetID().isEmpty() ? kFavoriteGroupImage : kFavoriteScreenImage));
    SetTreeItemData(item, reinterpret_cast<DWORD_PTR>(node));
    return item;
}

} // namespace

CFavoriteDlg::CFavoriteDlg(QWidget* parent) : COptionPage(IDD, parent) {}

CFavoriteStore* CFavoriteDlg::Store() const
{
    return m_pApp ? m_pApp->GetMenu2() : nullptr;
}

CFavoriteStore* CFavoriteDlg::ModifiedStore() const
{
    CFavoriteStore* store = Store();
    if (store)
        store->SetModified();
    return store;
}

BOOL CFavoriteDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("My Favorities"));
    BuildControls();
    m_pDropTarget = new CTreeDropTarget(this, m_treeMenu, m_treeUser);
    if (CFavoriteStore* store = Store()) {
        store->FillTree(m_treeUser);
        CImageListRes images;
        images.FromID(0);
        for (QTreeWidgetItem* item = MenuTreeSearch::NextItem(m_treeUser, nullptr); item;
             item = MenuTreeSearch::NextItem(m_treeUser, item)) {
            const CFavoriteNode* node = nodeOf(item);
            item->setIcon(0, images.GetPixmap(node && !node->GetID().isEmpty() ? kFavoriteScreenImage : kFavoriteGroupImage));
        }
    }
    LoadI18NResource(QStringLiteral("CFavoriteDlg"));
    SelectScreenByName();
    return TRUE;
}

void CFavoriteDlg::BuildControls()
{
    m_treeUser = BuildPickControls(
        QStringLiteral("사용자메뉴"),
        {MakeButton(IDC_BTN_ADD, QStringLiteral("추가"), &CFavoriteDlg::OnAdd),
         MakeButton(IDC_BTN_DELETE, QStringLiteral("삭제"), &CFavoriteDlg::OnDelete),
         MakeButton(IDC_BTN_UP, QStringLiteral("위로"), &CFavoriteDlg::OnUp),
         MakeButton(IDC_BTN_DOWN, QStringLiteral("아래로"), &CFavoriteDlg::OnDown),
         MakeButton(IDC_BTN_NEWGROUP, QStringLiteral("새그룹"), &CFavoriteDlg::OnNewGroup),
         MakeButton(IDC_BTN_RENAME, QStringLiteral("이름변경"), &CFavoriteDlg::OnRename)});
}

void CFavoriteDlg::OnDestroy()
{
    if (CFavoriteStore* store = Store())
        store->Close();
    COptionPage::OnDestroy();
}

QList<CFavoriteNode*>* CFavoriteDlg::ChildList(QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    if (CFavoriteNode* node = nodeOf(item))
        return &node->GetChildren();
    CFavoriteStore* store = Store();
    return store && !item->parent() ? &store->GetRoots() : nullptr;
}

// ---- adding screens

void CFavoriteDlg::OnDropItem(QTreeWidget*, QTreeWidgetItem* sourceItem, QTreeWidget*, QTreeWidgetItem* targetItem)
{
    CFavoriteStore* store = ModifiedStore();
    if (!store)
        return;
    if (!targetItem || !nodeOf(targetItem)) {
        Notify(QStringLiteral("Select folder first"));
        return;
    }
    if (const IMenuItemData* source = GetTreeItemPointer<IMenuItemData>(sourceItem))
        AddScreen(source, targetItem);
}

void CFavoriteDlg::OnAdd()
{
    CFavoriteStore* store = ModifiedStore();
    if (!store)
        return;
    QTreeWidgetItem* target = Selected(m_treeUser);
    if (!target) {
        Notify(QStringLiteral("Select menu first"));
        return;
    }
    const IMenuItemData* source = GetTreeItemPointer<IMenuItemData>(Selected(m_treeMenu));
    if (!source)
        return;
    // The root holds groups only.
    if (!nodeOf(target)) {
        Notify(QStringLiteral("Select folder first"));
        return;
    }
    AddScreen(source, target);
}

void CFavoriteDlg::AddScreen(const IMenuItemData* source, QTreeWidgetItem* target)
{
    const QString id = source->GetScreenNo();
    if (!id.isEmpty()) {
        for (QTreeWidgetItem* item = target; item; item = MenuTreeSearch::NextItem(m_treeUser, item)) {
            const CFavoriteNode* node = nodeOf(item);
            if (node && node->GetID() == id) {
                m_treeUser->setCurrentItem(item);
                Notify(QStringLiteral("Already added screen"));
                return;
            }
        }
    }
    if (id.isEmpty() || !source->GetChildren().isEmpty()) {
        Notify(QStringLiteral("Can not add folder"));
        return;
    }

    CFavoriteNode* targetNode = nodeOf(target);
    QTreeWidgetItem* parentItem = targetNode->GetID().isEmpty() ? target : target->parent();
    CFavoriteNode* parent = nodeOf(parentItem);
    CFavoriteStore* store = Store();
    // Screens stand in groups: a screen at the top level takes no neighbours.
    if (!parent)
        return;
    CFavoriteNode* node = store->CreateNode();
    node->CopyFrom(source);
    node->SetID(id);
    node->SetName(source->GetName());
    node->SetParent(parent);
    QTreeWidgetItem* item = newUserItem(node);
    if (parentItem == target) {
        parent->GetChildren().append(node);
        target->addChild(item);
    } else {
        // Right after the target, in the group's list as in the tree, so that the saved
        // order is the one the user saw.
        const int at = parent->GetChildren().indexOf(targetNode);
        parent->GetChildren().insert(at < 0 ? parent->GetChildren().size() : at + 1, node);
        parentItem->insertChild(parentItem->indexOfChild(target) + 1, item);
    }
    target->setExpanded(true);
}

// ---- editing the user menu

void CFavoriteDlg::OnDelete()
{
    CFavoriteStore* store = ModifiedStore();
    if (!store)
        return;
    QTreeWidgetItem* item = Selected(m_treeUser);
    CFavoriteNode* node = nodeOf(item);
    QList<CFavoriteNode*>* siblings = node ? ChildList(item->parent()) : nullptr;
    if (!siblings || !siblings->removeOne(node))
        return;
    store->DeleteNode(node);
    delete item;
}

void CFavoriteDlg::Move(int step)
{
    CFavoriteStore* store = ModifiedStore();
    if (!store)
        return;
    QTreeWidgetItem* item = Selected(m_treeUser);
    CFavoriteNode* node = nodeOf(item);
    // Only screens move, and only within their group.
    QList<CFavoriteNode*>* siblings = node && !node->GetID().isEmpty() ? ChildList(item->parent()) : nullptr;
    if (!siblings)
        return;
    const int index = siblings->indexOf(node);
    if (index < 0 || index + step < 0 || index + step >= siblings->size())
        return;
    siblings->swapItemsAt(index, index + step);
    QTreeWidgetItem* parent = item->parent();
    const int row = parent->indexOfChild(item);
    const int to = row + step;
    if (to < 0 || to >= parent->childCount())
        return;
    parent->takeChild(row);
    parent->insertChild(to, item);
    m_treeUser->setCurrentItem(item);
}

void CFavoriteDlg::OnUp()
{
    Move(-1);
}

void CFavoriteDlg::OnDown()
{
    Move(1);
}

void CFavoriteDlg::OnNewGroup()
{
    CFavoriteStore* store = ModifiedStore();
    if (!store)
        return;
    QTreeWidgetItem* selected = Selected(m_treeUser);
    QTreeWidgetItem* parentItem = selected;
    if (const CFavoriteNode* node = nodeOf(selected); node && !node->GetID().isEmpty())
        parentItem = selected->parent();
    // Without a selection (or with a screen outside any group) the group goes to the top.
    if (!ChildList(parentItem))
        parentItem = m_treeUser->topLevelItem(0);
    QList<CFavoriteNode*>* siblings = ChildList(parentItem);
    if (!siblings)
        return;
    CFavoriteNode* group = store->CreateNode();
    group->InitEmpty();
    group->SetName(QStringLiteral("New Group"));
    group->SetParent(nodeOf(parentItem));
    siblings->append(group);
    QTreeWidgetItem* item = newUserItem(group);
    parentItem->addChild(item);
    parentItem->setExpanded(true);
    m_treeUser->setCurrentItem(item);
}

void CFavoriteDlg::OnRename()
{
    QTreeWidgetItem* item = Selected(m_treeUser);
    if (!item) {
        Notify(QStringLiteral("Select folder first"));
        return;
    }
    CFavoriteNode* node = nodeOf(item);
    if (!node)
        return;
    if (node->IsNameFixed()) {
        Notify(QStringLiteral("Can not change menu"));
        return;
    }
    CPromptDlg prompt(this);
    // A screen's item shows "[id] name": the prompt edits the name alone.
    prompt.SetValueString(QStringLiteral("OLDVALUE"), node->GetID().isEmpty() ? item->text(0) : node->GetName());
    prompt.SetValueString(QStringLiteral("Title"), QStringLiteral("New Name"));
    if (prompt.DoModalDlg(nullptr) != IDOK)
        return;
    ModifiedStore();
    node->SetName(prompt.GetValue());
    item->setText(0, node->GetDisplayText());
}
