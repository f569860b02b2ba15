/*
 * Fills a menu tree widget from the menu store and searches it in pre-order. The walk keeps no
 * state of its own: NextItem works out each successor from the item's place in the tree, and both
 * the icon pass and the text search are loops over it. FindAndSelect ties the search to the tree's
 * selection, which is what lets a repeated find carry on from the last match.
 */
#include "MenuTreeSearch.h"

#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "ResourceStore/BitmapRes.h"

#include <QTreeWidget>

namespace MenuTreeSearch {

void FillMenuTree(QTreeWidget* tree, const CMenuStore* store)
{
    if (!store || !tree)
        return;
    store->FillTree(tree, 1, 0, 1);
    // Image list 0: 0 a folder, 2 a screen.
    CImageListRes images;
    images.FromID(0);
    tree->setIconSize(images.GetImageSize());
    for (QTreeWidgetItem* item = NextItem(tree, nullptr); item; item = NextItem(tree, item)) {
        // An item without node data, or with an empty screen number, counts as a folder.
        const auto* node = GetTreeItemPointer<IMenuItemData>(item);
        item->setIcon(0, images.GetPixmap(node && !node->GetScreenNo().isEmpty() ? 2 : 0));
    }
}

QTreeWidgetItem* NextItem(const QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (!item)
        return tree->topLevelItem(0);
    if (item->childCount() > 0)
        return item->child(0);
    // Climbs until some level has a later sibling. With top-level items A (children B, C) and D,
    // the step after C finds C last of 2, goes up to A at index 0 of 2, and gives D.
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        QTreeWidgetItem* parent = at->parent();
        const int index = parent ? parent->indexOfChild(at) : tree->indexOfTopLevelItem(at);
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        if (index + 1 < count)
            return parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
    }
    return nullptr;
}

QTreeWidgetItem* FindText(const QTreeWidget* tree, QTreeWidgetItem* from, const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    for (QTreeWidgetItem* item = NextItem(tree, from); item; item = NextItem(tree, item)) {
        if (item->text(0).contains(text, Qt::CaseSensitive))
            return item;
    }
    // From null the first loop has already covered the whole tree, so there is nothing to wrap
    // round to.
    if (!from)
        return nullptr;
    for (QTreeWidgetItem* item = NextItem(tree, nullptr); item; item = NextItem(tree, item)) {
        if (item->text(0).contains(text, Qt::CaseSensitive))
            return item;
        // Tested after the text, so that `from` itself is found again when it is the only match.
        if (item == from)
            break;
    }
    return nullptr;
}

QTreeWidgetItem* FindAndSelect(QTreeWidget* tree, const QString& text)
{
    // The current item of a tree without a selection is not a starting point.
    QTreeWidgetItem* selected = tree->currentItem();
    if (selected && !selected->isSelected())
        selected = nullptr;
    QTreeWidgetItem* match = FindText(tree, selected, text);
    if (match) {
        tree->setCurrentItem(match);
        tree->scrollToItem(match);
    }
    return match;
}

} // namespace MenuTreeSearch
