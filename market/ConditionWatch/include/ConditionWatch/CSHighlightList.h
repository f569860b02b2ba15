#pragma once

#include "platform/Export.h"
#include <QList>
#include <QPoint>

namespace ConditionWatch {

// Which cells of a list show their change highlight and for how many more timer ticks:
// one entry per row and highlighted column. A changed cell stays lit for three ticks of
// the grid's one-second timer.
class KAVRA_EXPORT CCSHighlightList {
public:
    static constexpr int kTicks = 3;

    struct Entry {
        int row = 0;
        int column = 0;
        int ticks = 0;
        bool active = false;
    };

    // One inactive entry for every row below `rows` and every column of `columns`.
    void Rebuild(int rows, const QList<int>& columns);
    // Entries for a row appended at the end.
    void AppendRow(int row);
    // Drops the entries of a removed row; the rows below move up by one and keep their state.
    void RemoveRow(int row);
    // Lights a cell for kTicks ticks; false when the cell takes no part in highlighting.
    bool Activate(int row, int column);
    bool IsActive(int row, int column) const;
    // Counts every lit cell down by one and answers the cells (x column, y row) that went out.
    QList<QPoint> Tick();
    const QList<Entry>& Entries() const { return m_entries; }

private:
    Entry* Find(int row, int column);

    QList<int> m_columns;
    QList<Entry> m_entries;
};

} // namespace ConditionWatch
