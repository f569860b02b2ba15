#include "GridKit/UGDrawHint.h"

void CUGDrawHint::AddHint(int col, long row)
{
    const QPair<int, long> cell(col, row);
    if (m_index.contains(cell))
        return;
    m_index.insert(cell);
    m_cells.append(cell);
}

void CUGDrawHint::AddHint(int startCol, long startRow, int endCol, long endRow)
{
    for (long row = startRow; row <= endRow; ++row)
        for (int col = startCol; col <= endCol; ++col)
            AddHint(col, row);
}

bool CUGDrawHint::IsInvalid(int col, long row) const
{
    return m_index.contains(QPair<int, long>(col, row));
}
