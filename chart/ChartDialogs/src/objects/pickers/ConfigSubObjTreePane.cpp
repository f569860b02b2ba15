// The tree of a picker pane: groups at the top with the library's items below them, the
// double-click and the drag of an item, and the find box's selection of an item by name.
#include "ChartDialogs/ConfigSubObjPane.h"

#include "objects/pickers/PickerViews.h"

#include "ChartDialogs/ObjectPickerIds.h"

#include "platform/GdiColor.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

using PickerTree = object_pickers::PickerView<QTreeWidget>;

constexpr int kDataRole = Qt::UserRole;

// The item after item in the tree's order as it is shown: into an open group, else the next
// item at the same level or after the group.
QTreeWidgetItem* NextVisible(QTreeWidgetItem* item)
{
    // A closed group is passed over as a whole: its children are never returned from here, so a
    // walk that must enter closed groups has to step into them itself, as SelectPaneItem does.
    if (item->isExpanded() && item->childCount() > 0)
        return item->child(0);
    // From the last child the loop climbs to the group and takes the next group. After the last
    // child of the last group there is no parent left to climb to, and the result is null.
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        QTreeWidgetItem* parent = at->parent();
        const int index = parent ? parent->indexOfChild(at) : at->treeWidget()->indexOfTopLevelItem(at);
        const int count = parent ? parent->childCount() : at->treeWidget()->topLevelItemCount();
        if (index + 1 < count)
            return parent ? parent->child(index + 1) : at->treeWidget()->topLevelItem(index + 1);
    }
    return nullptr;
}

} // namespace

CConfigSubObjTreePane::CConfigSubObjTreePane(UINT templateId, DragLock lock) : CConfigSubObjPane(templateId, lock) {}

QWidget* CConfigSubObjTreePane::BindControl()
{
    auto* tree = BindDlgItem<PickerTree>(object_picker::IDC_PICKER_TREE);
    if (!tree)
        return nullptr;
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setMouseTracking(true);
    // Both handlers work on m_pTree, which is set just below. It stays null when the template has
    // no such control, which is why the other methods test it first.
    tree->beginDrag = [this](const QPoint& press) { OnBeginDragTree(press); };
    tree->doubleClicked = [this] { OnDblclkTree(); };
    m_pTree = tree;
    return tree;
}

void CConfigSubObjTreePane::InitTreeItems(int firstFill)
{
    // A tree that already has groups is not filled again, so repeated calls neither double the
    // items nor lose the user's selection and open groups.
    if (!IsCreated() || !m_pTree || m_pTree->topLevelItemCount() > 0)
        return;
    if (firstFill == 1)
        m_pTree->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    FillTree();
    if (SortsItems())
        SortItems();
}

int CConfigSubObjTreePane::GetItemCount() const
{
    if (!m_pTree)
        return 0;
    int count = 0;
    // Groups count as items too, and the tree is two levels deep: two groups with 3 and 0 children
    // give 5.
    for (int g = 0; g < m_pTree->topLevelItemCount(); ++g)
        count += 1 + m_pTree->topLevelItem(g)->childCount();
    return count;
}

void CConfigSubObjTreePane::SetControlColors(COLORREF background, COLORREF text)
{
    if (!m_pTree)
        return;
    QPalette palette = m_pTree->palette();
    palette.setColor(QPalette::Base, ColorFromRef(background));
    palette.setColor(QPalette::Text, ColorFromRef(text));
    m_pTree->setPalette(palette);
}

// Walks the tree from the first group and stops at the first later entry whose text equals the
// name exactly, case included. Ordinary groups are entered whether open or closed; the favourites
// group is entered only when it is open, because NextVisible handles it. Group titles reached on
// the way are compared as well.
void CConfigSubObjTreePane::SelectPaneItem(const QString& name)
{
    if (!m_pTree)
        return;
    const QString favourites = QStringLiteral("즐겨찾기");
    QTreeWidgetItem* item = m_pTree->topLevelItem(0);
    while (item) {
        if (!item->parent() && item->text(0) != favourites) {
            QTreeWidgetItem* first = item->child(0);
            // An empty group gives no first child, which ends the search, unless the pane steps
            // over empty groups and goes on with the next one. After the last group topLevelItem
            // returns null, which ends it too.
            if (!first && StepsOverEmptyGroups()) {
                const int index = m_pTree->indexOfTopLevelItem(item);
                first = m_pTree->topLevelItem(index + 1);
            }
            item = first;
        } else {
            item = NextVisible(item);
        }
        if (item && item->text(0) == name)
            break;
    }
    // Closing the groups must wait until the walk is over, since NextVisible depends on which are
    // open. They are closed even when the name was not found.
    for (int g = 0; g < m_pTree->topLevelItemCount(); ++g)
        m_pTree->topLevelItem(g)->setExpanded(false);
    if (!item)
        return;
    // Only the group of the found item is opened again, before scrolling, so that the row is on
    // view.
    if (item->parent())
        item->parent()->setExpanded(true);
    m_pTree->setCurrentItem(item);
    m_pTree->scrollToItem(item);
}

int CConfigSubObjTreePane::ItemData(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kDataRole).toInt() : 0;
}

QTreeWidgetItem* CConfigSubObjTreePane::InsertGroup(const QString& title)
{
    // Constructing with the tree as parent appends the group and gives the tree ownership. The
    // groups therefore appear in the order in which FillTree makes them.
    return new QTreeWidgetItem(m_pTree, QStringList{title});
}

QTreeWidgetItem* CConfigSubObjTreePane::InsertGroup(const QString& title, int data)
{
    QTreeWidgetItem* group = InsertGroup(title);
    group->setData(0, kDataRole, data);
    return group;
}

QTreeWidgetItem* CConfigSubObjTreePane::InsertItem(QTreeWidgetItem* group, const QString& text, int data)
{
    auto* item = new QTreeWidgetItem(group, QStringList{text});
    item->setData(0, kDataRole, data);
    return item;
}

// Sorts within each group and leaves the groups themselves in creation order.
void CConfigSubObjTreePane::SortItems()
{
    for (int g = 0; g < m_pTree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = m_pTree->topLevelItem(g);
        // The children are detached first because addChildren takes only items without a parent.
        // While detached they belong to nobody, so nothing may leave the loop before they are
        // added back.
        QList<QTreeWidgetItem*> items = group->takeChildren();
        // Names that differ only in case compare as equal, and the stable sort keeps them in the
        // order in which they were inserted.
        std::stable_sort(items.begin(), items.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
            return a->text(0).compare(b->text(0), Qt::CaseInsensitive) < 0;
        });
        group->addChildren(items);
    }
}

void CConfigSubObjTreePane::OnDblclkTree()
{
    // The selected item, wherever the pointer rests.
    QTreeWidgetItem* item = m_pTree ? m_pTree->currentItem() : nullptr;
    // A group has no parent and is not added. The position -1, -1 stands for no drop point.
    if (item && item->parent())
        AddItem(item, -1, -1);
}

void CConfigSubObjTreePane::OnBeginDragTree(const QPoint& press)
{
    QTreeWidgetItem* item = m_pTree->itemAt(press);
    // Groups are not dragged.
    if (!item || !item->parent())
        return;
    // The hot spot is the press relative to the item's corner: a press at (50, 30) on an item
    // starting at (20, 24) gives (30, 6). Both are viewport coordinates; only the start point
    // handed to StartDrag is turned into a global one.
    const QPoint hotSpot = press - m_pTree->visualItemRect(item).topLeft();
    StartDrag(item->text(0), hotSpot, m_pTree->viewport()->mapToGlobal(press));
    // OnDropItem adds this remembered item, not whichever is current when the drop comes.
    m_hDragItem = item;
    m_pTree->setCurrentItem(item);
}

void CConfigSubObjTreePane::OnDropItem(const QPoint& global)
{
    // The drop point is passed on in global coordinates, and each pane's AddItem decides whether
    // to use it.
    AddItem(m_hDragItem, global.x(), global.y());
}
