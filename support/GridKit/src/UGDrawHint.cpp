/*
 * Gathers cells, singly or as ranges that include both ends, skipping repeats, and tells whether a
 * cell is among them by exact match.
 */
#include "GridKit/UGDrawHint.h"

void CUGDrawHint::AddHint(int col, long row)
{
    if (!IsInvalid(col, row))
        m_cells.append({col, row});
}

void CUGDrawHint::AddHint(int startCol, long startRow, int endCol, long endRow)
{
    for (long row = startRow; row <= endRow; ++row)
        for (int col = startCol; col <= endCol; ++col)
            AddHint(col, row);
}

bool CUGDrawHint::IsInvalid(int col, long row) const
{
    return m_cells.contains(QPair<int, long>(col, row));
}
