// Finding records and nodes of the tree list.
#include "ChartWidgets/TreeListCtrl.h"

#include "ChartWidgets/NEWXTButton.h"

#include "TreeListTables.h"

#include <QTreeWidget>

using namespace TreeListTables;

namespace {

// The next node in display order as if the node were shown: its first child when expanded,
// else the next sibling of it or of the nearest parent that has one.
HTREEITEM nextInOrder(HTREEITEM node)
{
    // Children of a collapsed node are passed over.
    if (node->isExpanded() && node->childCount() > 0)
        return node->child(0);
    // Climbs until a level has a following sibling. From the last child of the first root it moves
    // up to that root and returns the second root; after the last root it returns null.
    for (; node; node = node->parent()) {
        QTreeWidgetItem* parent = node->parent();
        // A top-level node has no parent item, so its position comes from the tree; the node must
        // therefore belong to one.
        const int index = parent ? parent->indexOfChild(node) : node->treeWidget()->indexOfTopLevelItem(node);
        const int count = parent ? parent->childCount() : node->treeWidget()->topLevelItemCount();
        if (index + 1 < count)
            return parent ? parent->child(index + 1) : node->treeWidget()->topLevelItem(index + 1);
    }
    return nullptr;
}

bool isOf(const tagOUTBARTREEINFO* record, HTREEITEM item)
{
    // A system entry listed under several roots has one record: hItem is one of its nodes and
    // otherItems holds the rest.
    return record->hItem == item || record->otherItems.contains(item);
}

} // namespace

tagOUTBARTREEINFO* CTreeListCtrl::GetPosTreeInfo(const QString& name) const
{
    // Searches the open folder only, with exact case. Roots have records too, so a group's name
    // can match, and among equal names the first record wins.
    if (const QList<tagOUTBARTREEINFO*>* records = openFolderRecords()) {
        for (tagOUTBARTREEINFO* record : *records) {
            if (record->strName == name)
                return record;
        }
    }
    return nullptr;
}

tagOUTBARTREEINFO* CTreeListCtrl::GetPosTreeInfo(HTREEITEM item) const
{
    return recordOfNode(m_nCurFolder, item);
}

tagOUTBARTREEINFO* CTreeListCtrl::recordOfNode(int folder, HTREEITEM item) const
{
    const QList<tagOUTBARTREEINFO*>* records = folderRecords(folder);
    // Without the null check, a null item would match a record whose hItem is null.
    if (!item || !records)
        return nullptr;
    for (tagOUTBARTREEINFO* record : *records) {
        if (isOf(record, item))
            return record;
    }
    return nullptr;
}

tagOUTBARTREEINFO* CTreeListCtrl::GetCurNodeInfo() const
{
    const QTreeWidget* tree = GetTreeCtrl(m_nCurFolder);
    return tree ? GetPosTreeInfo(tree->currentItem()) : nullptr;
}

tagOUTBARTREEINFO* CTreeListCtrl::GetFirstNodeInfo() const
{
    const QTreeWidget* tree = GetTreeCtrl(m_nCurFolder);
    if (!tree)
        return nullptr;
    // A current item decides the result even when it has no record: the answer is then null, not
    // the first node.
    if (tree->currentItem())
        return GetPosTreeInfo(tree->currentItem());
    QTreeWidgetItem* first = tree->topLevelItem(0);
    if (!first)
        return nullptr;
    // Prefers the first entry under the first root, and gives the root itself when it is empty.
    return GetPosTreeInfo(first->childCount() > 0 ? first->child(0) : first);
}

tagOUTBARTREEINFO* CTreeListCtrl::GetParentNodeInfo(const tagOUTBARTREEINFO* record) const
{
    // The record's own folder: an edit of another folder's item finds its root there.
    return record && record->hParentItem ? recordOfNode(record->nFolder, record->hParentItem) : nullptr;
}

tagOUTBARTREEINFO* CTreeListCtrl::GetParentSectionInfo(int folder, int section, const QString& scale) const
{
    const CNEWXTButton* button = isFolder(folder) ? m_folders[folder].button.data() : nullptr;
    if (!button)
        return nullptr;
    // The folder's kind is read from its button's caption, so the caption has to stay one that
    // KindOfCaption knows.
    const int kind = KindOfCaption(button->text());
    const QList<tagOUTBARTREEINFO*>* records = RecordsOfKind(kind);
    if (!records)
        return nullptr;
    const int code = CodeOf(scale);
    // Only this folder's roots: two folders of one kind share the record list.
    const auto isRoot = [&](const tagOUTBARTREEINFO* record) {
        return !record->hParentItem && record->nSection == section && record->nFolder == folder;
    };
    // Only these system sections pick a root by code; otherwise the folder's first root of the
    // section is returned.
    const bool byCode = section == 0 && (kind == Indicators || kind == Patterns || kind == Fills);
    const QString group = kind == Indicators && code >= 0 && code <= 9 ? IndicatorGroupName(code) : QString();
    // A code outside 0 to 9, or one without a group name, has no root.
    if (byCode && kind == Indicators && group.isEmpty())
        return nullptr;
    for (tagOUTBARTREEINFO* record : *records) {
        if (!isRoot(record))
            continue;
        if (!byCode)
            return record;
        // Indicator roots are matched by group name, the others by number: code 3 in Patterns
        // finds the root whose nScale is 3.
        if (kind == Indicators ? record->strName == group : record->nScale == code)
            return record;
    }
    return nullptr;
}

HTREEITEM CTreeListCtrl::CheckExist(int folder, const QString& name) const
{
    const QTreeWidget* tree = GetTreeCtrl(folder);
    if (!tree)
        return nullptr;
    // Looks at the direct children of the roots only, and ignores case, unlike the lookup of a
    // record by name.
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* root = tree->topLevelItem(r);
        for (int c = 0; c < root->childCount(); ++c) {
            HTREEITEM child = root->child(c);
            const tagOUTBARTREEINFO* record = recordOfNode(folder, child);
            if (!record)
                break;
            if (record->hParentItem && child->text(0).compare(name, Qt::CaseInsensitive) == 0)
                return child;
        }
    }
    return nullptr;
}

int CTreeListCtrl::FindTreeItemPos(const QString& name)
{
    const tagOUTBARTREEINFO* record = GetPosTreeInfo(name);
    QTreeWidget* tree = GetTreeCtrl(m_nCurFolder);
    // 0 means that no record of the open folder has the name, or that no folder's tree is open.
    if (!record || !tree)
        return 0;
    HTREEITEM target = nullptr;
    for (HTREEITEM node = tree->topLevelItem(0); node;) {
        if (node->text(0) == name) {
            target = node;
            break;
        }
        // Roots are entered even when collapsed, except the one named here, which nextInOrder
        // enters only if it is expanded. While that root is collapsed, a name also listed
        // elsewhere is found at its other place.
        if (!node->parent() && node->text(0) != QStringLiteral("즐겨찾기") && node->childCount() > 0)
            node = node->child(0);
        else
            node = nextInOrder(node);
    }
    // The walk passes over children it did not enter, so the record's own node serves as the
    // fallback.
    if (!target)
        target = record->hItem;
    // All roots are closed first, which leaves only the target's branch open.
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
        tree->topLevelItem(r)->setExpanded(false);
    if (target) {
        if (target->parent())
            target->parent()->setExpanded(true);
        // The current item is set before the focus, so focusInEvent finds one and takes its normal
        // path.
        tree->setCurrentItem(target);
        tree->setFocus();
        tree->scrollToItem(target);
    }
    return 1;
}
