/*
 * Keeps the ladder's markers in one map per type, where each is found by its key. Creation picks a
 * class for the type, sets its counters, asks m_pGridMan for a cell and ends in Register, which
 * files the marker in the map and, if the cell is an order cell, in that cell too. Moving,
 * updating and removing must keep these two places in step. Without m_pGridMan lookups find
 * nothing, so those calls do nothing.
 */
#include "LadderGrid/InShowerMan.h"

#include "LadderGrid/CellHost.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/MapHogaRow.h"
#include "LadderGrid/SetOrder.h"
#include "LadderGrid/ShowerBase.h"

#include <algorithm>

CInShowerMan::CInShowerMan() = default;

// The maps own their markers. No lookup is involved here, so the markers are freed even when
// m_pGridMan is null.
CInShowerMan::~CInShowerMan()
{
    for (auto& map : m_maps) {
        qDeleteAll(map);
        map.clear();
    }
}

// Types 5, 8 and 9 share one class; the type that Register stores is what tells them apart later.
// An unknown type gives null, which CreateMarker passes on.
CShowerBase* CInShowerMan::NewMarker(int type)
{
    switch (type) {
    case 1:
        return new CShowerOrder;
    case 2:
        return new CShowerStop;
    case 3:
        return new CShowerMIT;
    case 4:
        return new CShowerJango;
    case 5:
    case 8:
    case 9:
        return new CShowerCond;
    case 6:
        return new CShowerJan;
    case 7:
        return new CShowerTime;
    default:
        return nullptr;
    }
}

// The range check on type has to come before the array access below. A null m_pGridMan also yields
// null, so a caller that gets a marker back may use m_pGridMan without testing it again.
CShowerBase* CInShowerMan::FindMarker(const QString& key, int type) const
{
    if (!m_pGridMan || key.isEmpty() || type < 0 || type >= TYPES)
        return nullptr;
    return m_maps[type].value(key, nullptr);
}

int CInShowerMan::Count(int type) const
{
    return type >= 0 && type < TYPES ? int(m_maps[type].size()) : 0;
}

// Last step of every creation. Neither type nor key is checked here: the callers have already made
// sure that the key is new for its type, since insert would overwrite the old pointer and leave
// that marker without an owner. With a null record the condition kind and record values stay as
// constructed.
CShowerBase* CInShowerMan::Register(CShowerBase* marker, const CSet_Order* record, int type, const QString& key,
                                    const QString& text, CDNCell_Base* cell)
{
    marker->SetDisplayText(text);
    marker->SetKeyType(type, key);
    marker->SetCell(cell);
    if (record) {
        marker->SetConditionKind(record->m_nOmsKind);
        marker->SetRecordValues(record->m_nPriceType, record->m_nAux2);
    }
    m_maps[type].insert(key, marker);
    // The cast fails for a null cell and for one of another class. The marker is then still kept
    // in the map, but no cell lists it.
    if (auto* order = dynamic_cast<CDNCell_Order*>(cell))
        order->AddMarker(key, type);
    return marker;
}

CShowerBase* CInShowerMan::CreateMarker(const CSet_Order* record, int panel, int type, const QString& key,
                                        const QString& text, int kind, int quantity, double price)
{
    if (!m_pGridMan || key.isEmpty())
        return nullptr;
    // A key already present for this type wins: its marker comes back as it is, and the new text,
    // quantity and price are ignored.
    if (CShowerBase* existing = FindMarker(key, type))
        return existing;
    CShowerBase* marker = NewMarker(type);
    if (!marker)
        return nullptr;
    switch (type) {
    case 1:
        marker->SetCounter(0, quantity);
        marker->SetCounter(1, record ? record->m_nUnmatchQty : 0);
        break;
    // Type 4 holds its quantity in counter 5, not 0. UpdateQuantity and SumBySide rely on the same
    // split.
    case 4:
        marker->SetCounter(5, quantity);
        break;
    case 6:
        marker->SetCounter(0, quantity);
        marker->SetCounter(3, record ? record->m_nRefQty : 0);
        break;
    default:
        marker->SetCounter(0, quantity);
        break;
    }
    if (type == 8 || type == 9) {
        // Legs sit in the order columns beside the ones their kind names.
        if (kind == 5)
            kind = 4;
        else if (kind == 6)
            kind = 3;
    }
    return Register(marker, record, type, key, text, m_pGridMan->GetCellAtPrice(panel, price, kind));
}

// Panel 2 turns the row into a price through m_pMap and goes on as CreateMarker; a row without a
// price gives null. Panel 0 takes only type 1 and places the marker at row mark 1, so the row
// argument has no effect there. Other panels give null.
CShowerBase* CInShowerMan::CreateMarkerAt(const CSet_Order* record, int panel, int type, const QString& key,
                                          const QString& text, int kind, int quantity, int row)
{
    if (!m_pGridMan || key.isEmpty())
        return nullptr;
    if (panel == 2) {
        const SHogaRowEntry* entry = m_pMap ? m_pMap->FindByRow(row) : nullptr;
        if (!entry)
            return nullptr;
        return CreateMarker(record, panel, type, key, text, kind, quantity, entry->m_dPrice);
    }
    if (panel != 0 || type != 1)
        return nullptr;
    if (CShowerBase* existing = FindMarker(key, type))
        return existing;
    auto* marker = new CShowerOrder;
    marker->SetCounter(0, quantity);
    marker->SetCounter(1, record ? record->m_nUnmatchQty : 0);
    CDNCell_Base* cell = m_pGridMan->GetPanelCell(0, m_pGridMan->GetRowMark(1), m_pGridMan->GetColIndex(kind));
    return Register(marker, record, type, key, text, cell);
}

namespace {
int sideOf(const CDNCell_Base* cell)
{
    return cell->IsRightSide() ? 2 : 1;
}
} // namespace

// CreateMarker may return a marker that already existed; its distance and mode are then refreshed
// from these arguments while its quantity stays. The distance depends on the side, which is read
// from the cell, so a marker without a cell is left alone.
CShowerBase* CInShowerMan::CreateMitMarker(const CSet_Order* record, int panel, int type, const QString& key,
                                           const QString& text, int kind, int quantity, double price,
                                           double triggerPrice)
{
    CShowerBase* marker = CreateMarker(record, panel, type, key, text, kind, quantity, price);
    auto* mit = dynamic_cast<CShowerMIT*>(marker);
    if (mit && mit->GetCell()) {
        mit->SetRowDistance(m_pGridMan->RowDistance(price, triggerPrice, sideOf(mit->GetCell())));
        mit->SetMode(record ? record->m_nEqualComp : 1);
    }
    return marker;
}

CShowerBase* CInShowerMan::CreateStopMarker(const CSet_Order* record, int panel, int type, const QString& key,
                                            const QString& text, int kind, int quantity, double price,
                                            double stopPrice, int stopKind)
{
    CShowerBase* marker = CreateMarker(record, panel, type, key, text, kind, quantity, price);
    // The cast covers both a failed creation and a marker of another class; either way the result
    // is returned without stop details.
    auto* stop = dynamic_cast<CShowerStop*>(marker);
    if (stop && stop->GetCell()) {
        stop->SetRowDistance(m_pGridMan->RowDistance(price, stopPrice, sideOf(stop->GetCell())));
        stop->SetStopKind(stopKind);
    }
    return marker;
}

void CInShowerMan::MoveMarker(int panel, const QString& key, int type, double price, int kind)
{
    CShowerBase* marker = FindMarker(key, type);
    if (!marker)
        return;
    // The old cell can be reached only through the marker, so the key has to leave it before
    // SetCell replaces the pointer.
    if (auto* old = dynamic_cast<CDNCell_Order*>(marker->GetCell()))
        old->RemoveMarker(key, type);
    marker->SetCell(m_pGridMan->GetCellAtPrice(panel, price, kind));
    if (auto* cell = dynamic_cast<CDNCell_Order*>(marker->GetCell()))
        cell->AddMarker(key, type);
}

void CInShowerMan::UpdateQuantity(const QString& key, int type, int quantity)
{
    CShowerBase* marker = FindMarker(key, type);
    if (!marker)
        return;
    auto* cell = dynamic_cast<CDNCell_Order*>(marker->GetCell());
    if (type == 4) {
        marker->SetCounter(5, quantity);
        if (cell)
            cell->SetMarkerValue(key, 4, quantity);
        return;
    }
    // The old value must be read before it is overwritten, because the cell is given the
    // difference: going from 10 to 7 passes -3. Type 4 above sets the cell's value outright
    // instead.
    const int old = marker->GetCounter(0);
    marker->SetCounter(0, quantity);
    if (cell)
        cell->AddMarkerValue(key, type, quantity - old);
}

void CInShowerMan::RemoveMarker(int, const QString& key, int type)
{
    CShowerBase* marker = FindMarker(key, type);
    if (!marker)
        return;
    if (auto* cell = dynamic_cast<CDNCell_Order*>(marker->GetCell()))
        cell->RemoveMarker(key, type);
    // The cell's removal may have dropped legs: look the entry up again before deleting.
    if (m_maps[type].value(key) == marker) {
        m_maps[type].remove(key);
        delete marker;
    }
}

void CInShowerMan::RemoveAll()
{
    for (int type = 0; type < TYPES; ++type) {
        const QStringList keys = m_maps[type].keys();
        // The keys are a copy, because RemoveMarker changes the map and one removal may take other
        // entries with it. A key that has already gone is simply not found.
        for (const QString& key : keys)
            RemoveMarker(0, key, type);
        // An emptied table is let go: a walk over the markers steps over every slot the
        // table grew to, and the next item's notices may be few.
        if (m_maps[type].isEmpty())
            m_maps[type].clear();
    }
}

// A nonzero pendingOnly sums the markers whose condition kind is not 0, and zero sums those whose
// kind is 0. Markers without a cell have no side and are left out. Both sums are reset first, so
// they are valid after an early return as well.
void CInShowerMan::SumBySide(int pendingOnly, int type, long long& sumSide2, long long& sumSide1) const
{
    sumSide2 = sumSide1 = 0;
    if (!m_pGridMan || type < 0 || type >= TYPES)
        return;
    for (const CShowerBase* marker : m_maps[type]) {
        if (!marker->GetCell())
            continue;
        if (pendingOnly ? marker->GetConditionKind() == 0 : marker->GetConditionKind() != 0)
            continue;
        const int value = (type == 4 && !pendingOnly) ? marker->GetCounter(5) : marker->GetCounter(0);
        (marker->GetCell()->SideCode() == 2 ? sumSide2 : sumSide1) += value;
    }
}

// Appends to the list rather than replacing it, then sorts the whole list, entries from earlier
// calls included. Keys compare as text, so "10" comes before "9". Side 0 takes both sides.
int CInShowerMan::ListBySide(int type, QVector<SHWKEYANDTYPE>& list, int side) const
{
    if (!m_pGridMan || type < 0 || type >= TYPES)
        return int(list.size());
    for (const CShowerBase* marker : m_maps[type]) {
        if (marker->GetCell() && (side == 0 || marker->GetCell()->SideCode() == side))
            list.append(marker->GetKeyType());
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const SHWKEYANDTYPE& a, const SHWKEYANDTYPE& b) { return a.m_strKey < b.m_strKey; });
    return int(list.size());
}

CShowerBase* CInShowerMan::NewestOrderMarker() const
{
    if (!m_pGridMan)
        return nullptr;
    CShowerBase* newest = nullptr;
    long long best = 0;
    for (CShowerBase* marker : m_maps[1]) {
        // Keys are compared as numbers here, so 10 beats 9. Testing newest for null lets the first
        // marker count even if its key reads as 0.
        const long long value = marker->GetKey().toLongLong();
        if (!newest || value > best) {
            newest = marker;
            best = value;
        }
    }
    return newest;
}

// A nonzero top looks for the smallest row, otherwise the largest: markers on rows 12, 7 and 20 of
// the column give 7 or 20. The result is -1 when the column has none.
int CInShowerMan::EdgeRow(int top, int kind) const
{
    if (!m_pGridMan)
        return -1;
    const int col = m_pGridMan->GetColIndex(kind);
    int edge = -1;
    for (int type : {1, 2, 3}) {
        for (const CShowerBase* marker : m_maps[type]) {
            const CDNCell_Base* cell = marker->GetCell();
            if (!cell || cell->GetAddress().m_nCol != col)
                continue;
            const int row = cell->GetAddress().m_nRow;
            if (edge < 0 || (top ? row < edge : row > edge))
                edge = row;
        }
    }
    return edge;
}
