// The tree's item sources: bound fields, the market groups of the stock master and the
// main menu; the key list and expanding.
#include "FormControls/StdTreeCtrl.h"

#include "ControlLog.h"
#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MasterResult.h"

#include <QTreeWidget>

#include <functional>

namespace {

// The market groups, in their order; the two index groups list their members.
const char* const kMarketGroups[] = {"ALL",        "HOSE",      "HNX",  "UPCOM", "VN30",
                                     "HNX30",      "HOSE INDEX", "HNX INDEX", "FUND", "ETF"};
// Positions in kMarketGroups, counted from 0; they must follow if a group is inserted or moved.
constexpr int kHoseIndexGroup = 6;
constexpr int kHnxIndexGroup = 7;
// The members of an index group: the market type is bound.
const QString kIndexMembers = QStringLiteral(
    "SELECT Name FROM RaziZadiro WHERE MarketType=? AND ProductCode='0009' AND SubType=='Y'");

void treeLog(int line, const QString& text)
{
    // The line comes from the caller, so the log points to the place that failed and not to this
    // helper.
    CLog::SetInfo(line, kTreeLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", text);
}

} // namespace

// ---- bound fields

void CStdTreeCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    m_pLevels = GetBind(QStringLiteral("Levels"));
    m_pValues = GetBind(QStringLiteral("Values"));
    m_pNormalImages = GetBind(QStringLiteral("Normal Images"));
    m_pSelectedImages = GetBind(QStringLiteral("Selected Images"));
}

int CStdTreeCtrl::Update()
{
    // The old items go even when the fields are not bound, so a tree without levels or values ends
    // up empty. The starting parent level of -1 lets rows of level 0 in.
    DeleteAllItems();
    if (m_pLevels && m_pValues && m_pWindow)
        BuildFromFields(nullptr, 0, -1);
    return 1;
}

// Adds the rows from first on under parent and returns the last row it used, which the caller's
// loop then steps past. For levels 0, 1, 1, 0, row 0 is added at the top, rows 1 and 2 by a nested
// call under it; that call meets row 3, returns 2, and the outer loop goes on with row 3.
int CStdTreeCtrl::BuildFromFields(QTreeWidgetItem* parent, int first, int parentLevel)
{
    const int count = int(m_pLevels->GetCount());
    // Larger than any level expected, so the first row of a call is never taken for a child when
    // there is no row before it.
    int previous = 99999;
    QTreeWidgetItem* last = nullptr;
    for (int r = first; r < count; ++r) {
        const int level = int(m_pLevels->GetAtLong(r));
        if (previous < level) {
            // Deeper than the row before: the rows from here are that row's children.
            r = BuildFromFields(last, r, previous);
            continue;
        }
        // This row belongs to an outer call. Returning the row before it makes the caller's loop
        // look at it again.
        if (parentLevel >= level)
            return r - 1;
        // The image fields may be missing or shorter than the levels. The normal image then falls
        // back to -1, no picture, and the selected one to the normal image.
        int image = -1;
        if (m_pNormalImages && r < m_pNormalImages->GetCount())
            image = int(m_pNormalImages->GetAtLong(r));
        int selected = image;
        if (m_pSelectedImages && r < m_pSelectedImages->GetCount())
            selected = int(m_pSelectedImages->GetAtLong(r));
        // The null type and key leave these items without a record, so GetAllKeyList does not list
        // them.
        last = AddItem(parent, nullptr, QString(), QString(), m_pValues->GetFmtAt(r), image, selected);
        previous = level;
    }
    return count;
}

// ---- the market groups

void CStdTreeCtrl::LoadMaster()
{
    DeleteAllItems();
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    int index = 0;
    for (const char* name : kMarketGroups) {
        const QString group = QString::fromLatin1(name);
        QTreeWidgetItem* folder = AddItem(nullptr, nullptr, QStringLiteral("F"), group, group, -1);
        const int at = index++;
        if (at != kHoseIndexGroup && at != kHnxIndexGroup)
            continue;
        // The market type bound to the query: 0 for the HOSE index group, 1 for the HNX one.
        const QString market = at == kHoseIndexGroup ? QStringLiteral("0") : QStringLiteral("1");
        MASTER_RESULT rows;
        QString error;
        // A failed query costs only the members of this group: its folder stays empty, the reason
        // is logged and the loop moves on to the next group.
        if (!app || !app->ExecSqlBound(kIndexMembers, {market}, &error, &rows)) {
            treeLog(__LINE__, app ? error : QStringLiteral("no application"));
            continue;
        }
        for (const QStringList& row : rows) {
            if (!row.isEmpty())
                AddItem(folder, nullptr, QStringLiteral("T"), row.first(), row.first(), -1);
        }
    }
}

// ---- the main menu

void CStdTreeCtrl::LoadMainMenu()
{
    // OnCheckChanged reads this flag to decide whether marks are also written to the menu table.
    m_bMainMenu = true;
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    CMenuStore* menu = app ? app->GetMenu() : nullptr;
    if (!menu || !m_pWindow)
        return;
    DeleteAllItems();
    {
        const QSignalBlocker quiet(m_pWindow.data());
        menu->FillTree(m_pWindow, 1, 1, m_bCheckBox ? 0 : 1);
    }
    // The store's items get handles and, with check boxes, the marks the menu table keeps.
    ApplyCheckBoxes();
    {
        // ApplyCheckBoxes has just set every item to unchecked, so only marked entries need a
        // change. Signals are held back so that restoring a mark does not spread it to the items
        // below as a click would.
        const QSignalBlocker quiet(m_pWindow.data());
        for (QTreeWidgetItem* item = FirstItem(); item; item = NextItem(item)) {
            HandleOf(item);
            const auto* entry = GetTreeItemPointer<IMenuItemData>(item);
            if (m_bCheckBox && entry && entry->IsMarked())
                item->setCheckState(0, Qt::Checked);
        }
    }
    if (QTreeWidgetItem* first = FirstItem())
        m_pWindow->scrollToItem(first);
}

void CStdTreeCtrl::OnCheckChanged(int handle)
{
    QTreeWidgetItem* item = ItemOf(handle);
    if (!item || !m_pWindow)
        return;
    const Qt::CheckState mark = item->checkState(0);
    // An item without data stands for the next one in depth-first order.
    QTreeWidgetItem* target = item;
    // Only the selection moves to the next item; the marking below still starts from the item that
    // was checked. If there is no next item, the item itself is selected.
    if (!HasRecord(target) && !GetTreeItemData(target))
        target = NextItem(target) ? NextItem(target) : target;
    SelectTreeItem(target);
    // A mark reaches every item under the marked one; in main-menu mode the menu table
    // keeps each new mark, so that the next LoadMainMenu shows it.
    IApplication* app = m_bMainMenu && m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    CMenuStore* menu = app ? app->GetMenu() : nullptr;
    const auto keep = [&](QTreeWidgetItem* at) {
        // Outside main-menu mode menu is null and the marks stay in the tree alone.
        if (menu)
            menu->SetMarkOf(GetTreeItemPointer<IMenuItemData>(at), mark == Qt::Checked);
    };
    // Set after the selection, whose signals should go out, and before the marking, so that the
    // children's changes do not each start this method again.
    const QSignalBlocker quiet(m_pWindow.data());
    keep(item);
    // A std::function, because the lambda has to call itself by name. Marks travel only downwards;
    // the parents keep theirs.
    const std::function<void(QTreeWidgetItem*)> markUnder = [&](QTreeWidgetItem* at) {
        for (int i = 0; i < at->childCount(); ++i) {
            at->child(i)->setCheckState(0, mark);
            keep(at->child(i));
            markUnder(at->child(i));
        }
    };
    markUnder(item);
}

// ---- key list and expanding

QString CStdTreeCtrl::ItemListOf(QTreeWidgetItem* item)
{
    QString list;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        // A child without a record is left out of the list, but its own children are still
        // visited. The three-argument arg fills all places in one pass, so a percent sign in a key
        // or value is not taken for a place marker.
        if (HasRecord(child))
            list += QStringLiteral("%1,%2,%3#").arg(TypeOf(child), KeyOf(child), ValueOf(child));
        if (child->childCount() > 0)
            list += ItemListOf(child);
    }
    // One more # closes each level. A folder F,X,X with the single child T,Y,Y gives
    // "F,X,X#T,Y,Y##" in GetAllKeyList.
    return list + QLatin1Char('#');
}

QString CStdTreeCtrl::GetAllKeyList()
{
    QString list;
    if (!m_pWindow)
        return list;
    for (int i = 0; i < m_pWindow->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = m_pWindow->topLevelItem(i);
        // At the top level a missing record leaves out the whole branch, unlike in ItemListOf.
        if (!HasRecord(root))
            continue;
        list += QStringLiteral("%1,%2,%3#").arg(TypeOf(root), KeyOf(root), ValueOf(root));
        if (root->childCount() > 0)
            list += ItemListOf(root);
    }
    return list;
}

void CStdTreeCtrl::ExpandAll()
{
    if (!m_pWindow)
        return;
    m_pWindow->expandAll();
    if (QTreeWidgetItem* first = FirstItem())
        m_pWindow->scrollToItem(first);
}
