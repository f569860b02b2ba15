/*
 * Keeps track of which grid cells are lit and for how many more ticks. There is one entry per row
 * and watched column; Activate starts its countdown and Tick reports the cells that ran out. The
 * grid has to repeat its row changes here.
 */
#include "ConditionWatch/CSHighlightList.h"

namespace ConditionWatch {

void CCSHighlightList::Rebuild(int rows, const QList<int>& columns)
{
    m_columns = columns;
    m_entries.clear();
    for (int row = 0; row < rows; ++row)
        AppendRow(row);
}

void CCSHighlightList::AppendRow(int row)
{
    for (int column : m_columns)
        m_entries.append({row, column, 0, false});
}

// Entries below move up: after removing row 2, an entry of row 3 belongs to row 2 and keeps its
// remaining ticks.
void CCSHighlightList::RemoveRow(int row)
{
    QList<Entry> kept;
    kept.reserve(m_entries.size());
    for (Entry entry : m_entries) {
        if (entry.row == row)
            continue;
        if (entry.row > row)
            --entry.row;
        kept.append(entry);
    }
    m_entries = kept;
}

CCSHighlightList::Entry* CCSHighlightList::Find(int row, int column)
{
    for (Entry& entry : m_entries) {
        if (entry.row == row && entry.column == column)
            return &entry;
    }
    return nullptr;
}

// False for a cell without an entry, which the grid then does not light.
bool CCSHighlightList::Activate(int row, int column)
{
    Entry* entry = Find(row, column);
    if (!entry)
        return false;
    entry->ticks = kTicks;
    entry->active = true;
    return true;
}

bool CCSHighlightList::IsActive(int row, int column) const
{
    for (const Entry& entry : m_entries) {
        if (entry.row == row && entry.column == column)
            return entry.active;
    }
    return false;
}

// An entry with 2 ticks left drops to 1, and on the next call to 0, when it is returned once and
// switched off.
QList<QPoint> CCSHighlightList::Tick()
{
    QList<QPoint> expired;
    for (Entry& entry : m_entries) {
        if (!entry.active)
            continue;
        if (--entry.ticks <= 0) {
            entry.ticks = 0;
            entry.active = false;
            expired.append(QPoint(entry.column, entry.row));
        }
    }
    return expired;
}

} // namespace ConditionWatch
