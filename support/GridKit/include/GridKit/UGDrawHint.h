#pragma once

#include "platform/Export.h"

#include <QList>
#include <QPair>

// The cells waiting to be repainted: a changed cell is added once, and the grid repaints
// only these cells when the hints are painted.
class KAVRA_EXPORT CUGDrawHint {
public:
    void AddHint(int col, long row);
    void AddHint(int startCol, long startRow, int endCol, long endRow);
    void ClearHints() { m_cells.clear(); }
    bool IsEmpty() const { return m_cells.isEmpty(); }
    bool IsInvalid(int col, long row) const;
    const QList<QPair<int, long>>& Cells() const { return m_cells; }

private:
    QList<QPair<int, long>> m_cells;
};
