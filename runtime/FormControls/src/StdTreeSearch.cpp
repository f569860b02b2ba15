// The tree's searches by text and by key. Every walk is bounded by the number of items,
// so that no order can make it run for ever.
#include "FormControls/StdTreeCtrl.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/TreeItemData.h"

#include <QTreeWidget>

// Items of the main menu are searched by the title in their menu entry, items of other trees by
// the value in their record. An item that has neither falls back to the text shown in column 0.
QString CStdTreeCtrl::SearchText(const QTreeWidgetItem* item) const
{
    if (m_bMainMenu) {
        const auto* entry = GetTreeItemPointer<IMenuItemData>(item);
        return entry ? entry->GetTitle() : item->text(0);
    }
    return HasRecord(item) ? ValueOf(item) : item->text(0);
}

// Menu codes are upper-cased here to suit the upper-cased search key of FindKey; keys of other
// trees come back as stored.
QString CStdTreeCtrl::SearchKey(const QTreeWidgetItem* item) const
{
    if (m_bMainMenu) {
        const auto* entry = GetTreeItemPointer<IMenuItemData>(item);
        return entry ? entry->GetTrCode().toUpper() : QString();
    }
    return KeyOf(item);
}

// Starts beside the selected item, so repeating a call that selects its match moves on to the next
// one. Without a selection or a neighbour, or with startRoot, it starts at the first item.
QString CStdTreeCtrl::FindItem(const QString& text, bool down, bool select, bool startRoot)
{
    const QString wanted = text.trimmed().toUpper();
    if (wanted.isEmpty())
        return {};
    QTreeWidgetItem* selected = SelectedItem();
    QTreeWidgetItem* start = nullptr;
    if (!startRoot && selected)
        start = down ? NextItem(selected) : PrevItem(selected);
    if (!start)
        start = FirstItem();
    m_hFindStart = HandleOf(start);
    const int bound = ItemCount();
    QTreeWidgetItem* item = start;
    for (int step = 0; item && step < bound; ++step) {
        const QString compared = SearchText(item);
        if (compared.toUpper().contains(wanted)) {
            if (select)
                SelectTreeItem(item);
            // Searching "ord" finds "Orders" in either kind of tree, but returns "Orders" from the
            // main menu and "ORDERS" from any other.
            return m_bMainMenu ? compared : compared.toUpper();
        }
        item = down ? NextItem(item) : PrevItem(item);
        // An upward walk also ends when it comes round to its starting item, before the bound is
        // used up.
        if (!down && item == start)
            break;
    }
    return {};
}

// Matches the beginning of a key, where FindItem matches anywhere in the text: "10" finds "1001"
// but not "2100".
QString CStdTreeCtrl::FindKey(const QString& key, bool down)
{
    const QString wanted = key.trimmed().toUpper();
    if (wanted.isEmpty())
        return {};
    QTreeWidgetItem* selected = SelectedItem();
    QTreeWidgetItem* start = selected ? (down ? NextItem(selected) : PrevItem(selected)) : nullptr;
    if (!start)
        start = FirstItem();
    const int bound = ItemCount();
    QString examined;
    QTreeWidgetItem* item = start;
    // The stored key is compared as it stands: the search key is upper-cased.
    for (int step = 0; item && step < bound; ++step) {
        examined = SearchKey(item);
        if (examined.startsWith(wanted)) {
            SelectTreeItem(item);
            return examined;
        }
        item = down ? NextItem(item) : PrevItem(item);
        if (!down && item == start)
            break;
    }
    // Without a match this is the last key examined, so a text that is not empty does not by
    // itself mean success.
    return examined;
}

// Compares the whole shown text, case included and untrimmed, starting from the first item
// whatever is selected. Trimming serves just to turn away a blank search.
int CStdTreeCtrl::FindOneItem(const QString& text, bool select)
{
    if (text.trimmed().isEmpty())
        return 0;
    for (QTreeWidgetItem* item = FirstItem(); item; item = NextItem(item)) {
        if (item->text(0) == text) {
            if (select)
                SelectTreeItem(item);
            return HandleOf(item);
        }
    }
    return 0;
}

// Collects matches in tree order, joined with "|", and leaves the selection alone. The main menu
// ignores case, other trees do not: "ord" finds "Orders" in the menu only.
QString CStdTreeCtrl::FindAllItem(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList found;
    for (QTreeWidgetItem* item = FirstItem(); item; item = NextItem(item)) {
        const QString compared = SearchText(item);
        const bool match =
            m_bMainMenu ? compared.toUpper().contains(text.toUpper()) : compared.contains(text);
        if (match)
            found << compared;
    }
    return found.join(QLatin1Char('|'));
}
