#include "FormControls/MbyNCells.h"

#include "platform/Window.h"

#include <algorithm>

CCellList::~CCellList()
{
    qDeleteAll(m_cells);
}

void CCellList::RemoveAll()
{
    for (CCellInfo* cell : std::as_const(m_cells)) {
        if (cell->m_pForm)
            SendMessage(m_hOwner, WM_MBYN_DESTROYCELL, WPARAM(cell->m_nIndex), 0);
    }
    qDeleteAll(m_cells);
    m_cells.clear();
}

void CCellList::SetGridSize(int rows, int cols)
{
    m_nRows = rows;
    m_nCols = cols;
    const int wanted = std::max(0, rows) * std::max(0, cols);
    while (m_cells.size() > wanted) {
        CCellInfo* cell = m_cells.last();
        if (cell->m_pForm)
            SendMessage(m_hOwner, WM_MBYN_DESTROYCELL, WPARAM(cell->m_nIndex), 0);
        m_cells.removeLast();
        delete cell;
    }
    for (int index = int(m_cells.size()); index < wanted; ++index) {
        m_cells.append(new CCellInfo(index));
        SendMessage(m_hOwner, WM_MBYN_CREATECELL, WPARAM(index), 0);
    }
}

void CCellList::SetCellForm(int index, IFormCtrl* form)
{
    if (m_cells.isEmpty() && index == 0) {
        m_nRows = 1;
        m_nCols = 1;
        m_cells.append(new CCellInfo(0));
    }
    if (index >= 0 && index < m_cells.size())
        m_cells[index]->m_pForm = form;
}

IFormCtrl* CCellList::FormOfCell(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index)->m_pForm : nullptr;
}

CRect CCellList::CellRect(int master, int x, int y, int right, int bottom) const
{
    if (m_nRows <= 0 || m_nCols <= 0)
        return CRect();
    const int pitchX = (right - m_nGap - x) / m_nCols;
    const int pitchY = (bottom - m_nGap - y) / m_nRows;
    int minRow = -1, maxRow = -1, minCol = -1, maxCol = -1;
    for (const CCellInfo* cell : m_cells) {
        if (cell->m_nMaster != master)
            continue;
        const int row = cell->m_nIndex / m_nCols;
        const int col = cell->m_nIndex % m_nCols;
        minRow = minRow < 0 ? row : std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        minCol = minCol < 0 ? col : std::min(minCol, col);
        maxCol = std::max(maxCol, col);
    }
    if (minRow < 0)
        return CRect();
    const int left = x + m_nGap + minCol * pitchX;
    const int top = y + m_nGap + minRow * pitchY;
    return CRect(left, top, left + (maxCol - minCol + 1) * pitchX - m_nGap,
                 top + (maxRow - minRow + 1) * pitchY - m_nGap);
}

IFormCtrl* CCellList::FormAtPoint(int x, int y, int right, int bottom, CPoint point) const
{
    for (const CCellInfo* cell : m_cells) {
        if (cell->m_pForm && CellRect(cell->m_nIndex, x, y, right, bottom).PtInRect(point))
            return cell->m_pForm;
    }
    return nullptr;
}

IFormCtrl* CCellList::FormAt(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols)
        return nullptr;
    return FormOfCell(row * m_nCols + col);
}
