#pragma once

#include <QString>

class CMenuStore;
class QTreeWidget;
class QTreeWidgetItem;

// The walk over a menu tree and the find button shared by the pages that pick screens
// from the full menu (linked screens, favourites, hot keys).
namespace MenuTreeSearch {

// The screen menu as the picking pages show it: screens included, all of them (not only
// those the user may open), "[number] title" texts.
void FillMenuTree(QTreeWidget* tree, const CMenuStore* store);

// The item after an item in pre-order: its first child, else its next sibling, else the
// next sibling of the nearest ancestor that has one; null after the last item. From null
// the walk starts at the first top-level item.
QTreeWidgetItem* NextItem(const QTreeWidget* tree, QTreeWidgetItem* item);

// The first item after `from` whose text contains `text` (case-sensitive, at any place,
// the first character included); past the last item the search goes on from the top,
// up to and including `from`, so repeated finds cycle through the matches. Null when
// nothing matches or the text is empty.
QTreeWidgetItem* FindText(const QTreeWidget* tree, QTreeWidgetItem* from, const QString& text);

// The find button: searches from the tree's selected item and selects and shows the
// match; the selection stays when nothing matches. Returns the match.
QTreeWidgetItem* FindAndSelect(QTreeWidget* tree, const QString& text);

} // namespace MenuTreeSearch
