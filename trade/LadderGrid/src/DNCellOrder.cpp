/*
 * Keeps, for one order cell, a list of marker keys with types and a table of counters summed from
 * those markers. The markers themselves are looked up in the manager's registry at each use, so
 * the cell stores no pointer to them. Adding a marker adds its counters and removing it subtracts
 * them, and the text is computed from the table on demand. A linked cell, where there is one,
 * shows the number of markers.
 */
#include "LadderGrid/DNCellOrder.h"

#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/ShowerBase.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

IDNCell_Order::~IDNCell_Order() = default;

CDNCell_Order::CDNCell_Order() = default;

namespace {
CInShowerMan* registryOf(const CDNCell_Base* cell)
{
    // A cell without a manager has no registry, and the marker methods then change nothing.
    const ICellGridManager* manager = cell->GetGridManager();
    return manager ? manager->GetShowerMan() : nullptr;
}

bool validType(int type)
{
    // The type is used as a row index into m_counters, so it is tested before each access that
    // takes it from a caller.
    return type >= 0 && type < CDNCell_Order::TYPES;
}
} // namespace

long long CDNCell_Order::GetOrderValue(int type, int index) const
{
    if (!validType(type) || index < 0 || index >= COUNTERS)
        return 0;
    return m_counters[type][index];
}

void CDNCell_Order::ShowCountInLinkedCell()
{
    // With no markers left the linked cell gets an empty text instead of "0".
    if (CDNCell_Base* linked = GetLinkedCell())
        linked->SetText(m_markers.isEmpty() ? QString() : QString::number(m_markers.size()), 1);
}

void CDNCell_Order::AddMarker(const QString& key, int type)
{
    CInShowerMan* registry = registryOf(this);
    const CShowerBase* marker = registry ? registry->FindMarker(key, type) : nullptr;
    if (!marker || !validType(type))
        return;
    // Duplicates are not filtered: the same key and type added twice is listed and counted twice,
    // and needs two removals.
    m_markers.append({key, type});
    for (int i = 0; i < COUNTERS; ++i)
        m_counters[type][i] += marker->GetCounter(i);
    if (GetLinkedCell())
        ShowCountInLinkedCell();
}

void CDNCell_Order::RemoveMarker(const QString& key, int type)
{
    CInShowerMan* registry = registryOf(this);
    CShowerBase* marker = registry ? registry->FindMarker(key, type) : nullptr;
    if (!marker || !validType(type))
        return;
    // Removes one entry per call, the one added last among equals. The loop returns right after
    // removeAt, so the shifted indexes are not used again.
    for (qsizetype i = m_markers.size() - 1; i >= 0; --i) {
        if (m_markers.at(i).m_strKey != key || m_markers.at(i).m_nType != type)
            continue;
        // Subtracts what the marker holds now, not what it held when added. If a marker's counters
        // change in between, the table needs the same change, as AddMarkerValue makes for counter
        // 0, or the sums drift.
        for (int c = 0; c < COUNTERS; ++c)
            m_counters[type][c] -= marker->GetCounter(c);
        m_markers.removeAt(i);
        ShowCountInLinkedCell();
        marker->DropLegs();
        return;
    }
}

void CDNCell_Order::SetMarkerValue(const QString& key, int type, int value)
{
    CInShowerMan* registry = registryOf(this);
    // Slot [4][5] is the balance that CDNCell_Jango shows, which is why other types are ignored
    // here.
    if (registry && registry->FindMarker(key, type) && type == 4)
        m_counters[4][5] = value;
}

void CDNCell_Order::AddMarkerValue(const QString& key, int type, int delta)
{
    CInShowerMan* registry = registryOf(this);
    if (registry && registry->FindMarker(key, type) && validType(type))
        m_counters[type][0] += delta;
}

void CDNCell_Order::RemoveAllMarkers()
{
    CInShowerMan* registry = registryOf(this);
    // Without the registry the counters cannot be reduced, so the list is kept as well and the two
    // stay in step.
    if (!registry)
        return;
    for (qsizetype i = m_markers.size() - 1; i >= 0; --i) {
        const SHWKEYANDTYPE& entry = m_markers.at(i);
        const CShowerBase* marker = registry->FindMarker(entry.m_strKey, entry.m_nType);
        if (!marker || !validType(entry.m_nType))
            continue;
        for (int c = 0; c < COUNTERS; ++c)
            m_counters[entry.m_nType][c] -= marker->GetCounter(c);
    }
    m_markers.clear();
    if (CDNCell_Base* linked = GetLinkedCell())
        linked->SetText(QString(), 1);
}

void CDNCell_Order::CopyMarkersTo(CDNCell_Order* target) const
{
    // Copying onto itself would empty the very list that the loop below walks.
    if (!target || target == this)
        return;
    target->RemoveAllMarkers();
    // AddMarker rebuilds the target's counters from its own registry, so a marker unknown there is
    // left out.
    for (const SHWKEYANDTYPE& entry : m_markers)
        target->AddMarker(entry.m_strKey, entry.m_nType);
}

QString CDNCell_Order::GetText() const
{
    if (CDNCell_Base* leader = MergeLeader())
        return leader->GetText();
    // Type 4 is left out because it carries the balance. Counters of 3, 0, 2 and 0 give 5; a sum
    // of zero or less gives an empty text.
    const long long sum = m_counters[1][0] + m_counters[2][0] + m_counters[3][0] + m_counters[5][0];
    return sum > 0 ? FormatNumber(QString::number(sum), 0) : QString();
}

void CDNCell_Order::Draw(QPainter* dc)
{
    CRect paint;
    CRect widened;
    if (!PaintArea(dc, paint, widened))
        return;
    FillSolidRect(dc, widened, m_nBlink > 0 ? m_color[4] : m_color[1]);
    Draw3dRect(dc, widened, m_color[5], m_color[5]);
    // The order count uses the painter's current font: no cell font is selected here.
    const COLORREF old = ::SetTextColor(dc, m_color[0]);
    CRect rect = m_rect;
    ::DrawText(dc, GetText(), rect, DT_CENTER);
    ::SetTextColor(dc, old);
}

void CDNCell_Order::DrawExtras(QPainter* dc)
{
    CInShowerMan* registry = registryOf(this);
    if (!dc || !registry)
        return;
    // Each marker draws itself over this cell's rectangle, and the link line follows so that it
    // lies on top.
    for (const SHWKEYANDTYPE& entry : m_markers) {
        if (CShowerBase* marker = registry->FindMarker(entry.m_strKey, entry.m_nType))
            marker->Draw(dc, m_rect);
    }
    DrawLinkLine(RGB(35, 100, 230), dc, m_nFromAnchor, m_nToAnchor, m_nLineRow, m_nLineCol);
}

void CDNCell_Order::OnRemoving()
{
    CInShowerMan* registry = registryOf(this);
    if (!registry)
        return;
    // Only a cell of panel 2 takes its markers out of the registry when it goes; cells of other
    // panels leave them there.
    if (m_address.m_nPanel == 2) {
        // Copy first: removing a marker from the registry edits this cell's list.
        const QVector<SHWKEYANDTYPE> markers = m_markers;
        for (const SHWKEYANDTYPE& entry : markers) {
            // The lookup is repeated for each entry because a key listed twice may already have
            // gone with the first one.
            if (registry->FindMarker(entry.m_strKey, entry.m_nType))
                registry->RemoveMarker(0, entry.m_strKey, entry.m_nType);
        }
    }
    UnlinkPartner();
}

QString CDNCell_Jango::GetText() const
{
    if (CDNCell_Base* leader = MergeLeader())
        return leader->GetText();
    // A balance of zero or less leaves the cell blank.
    const long long balance = m_counters[4][5];
    return balance > 0 ? QString::number(balance) : QString();
}
