// A panel keeps its rows as they are and goes back to them: a ladder's reset takes its
// cells back to what its set-up left without making them and applying its settings again.
#include "LadderGrid/GridPanelBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellClass.h"
#include "LadderGrid/HogaScrollBar.h"
#include "LadderGrid/ScrollBarMessages.h"

#include <algorithm>
#include <utility>

struct CGridPanelBase::KeptCells {
    KeptCells() = default;
    KeptCells(const KeptCells&) = delete;
    KeptCells& operator=(const KeptCells&) = delete;
    ~KeptCells()
    {
        for (const QVector<CDNCell_Base*>& row : std::as_const(cells))
            qDeleteAll(row);
    }

    // A copy of each cell made, by row; no cells for a row not made.
    QVector<QVector<CDNCell_Base*>> cells;
    // The shape of rows made on demand, and the changes they take as they are made.
    int rowsOnDemand = 0;
    const CDNCellClass* rowClass = nullptr;
    int columns = 0;
    QVector<int> colWidth, rowTop, rowHeight;
    bool uniformRows = true;
    int uniformHeight = 0;
    QVector<RowChange> rowChanges;
    QVector<RangeChange> rangeChanges;
    quint64 changeOrder = 0;
    // The view: the cells in it, the scroll offsets, whether it and its bar are shown.
    int firstCol = 0, lastCol = 0, firstRow = 0, lastRow = 0;
    int scrollX = 0, scrollY = 0;
    int visible = 1, scrollBarHidden = 0;
};

bool CGridPanelBase::KeepCells()
{
    SettleMadeRow();
    m_kept.reset();
    if (m_nColumnWidthBatch)
        return false;
    auto kept = std::make_shared<KeptCells>();
    kept->cells.resize(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_bRowsOnDemand && !m_rows.IsMade(r))
            continue;
        for (const CDNCell_Base* cell : std::as_const(m_rows[r])) {
            CDNCell_Base* copy = cell ? cell->GetClass()->CreateObject() : nullptr;
            if (!copy)
                return false;
            kept->cells[r].append(copy);
            if (!copy->TakeValues(*cell))
                return false;
        }
    }
    kept->rowsOnDemand = m_bRowsOnDemand;
    kept->rowClass = m_pRowClass;
    kept->columns = m_nColumns;
    kept->colWidth = m_colWidth;
    kept->rowTop = m_rowTop;
    kept->rowHeight = m_rowHeight;
    kept->uniformRows = m_bUniformRows;
    kept->uniformHeight = m_nUniformHeight;
    kept->rowChanges = m_rowChanges;
    kept->rangeChanges = m_rangeChanges;
    kept->changeOrder = m_nChangeOrder;
    kept->firstCol = m_nFirstCol;
    kept->lastCol = m_nLastCol;
    kept->firstRow = m_nFirstRow;
    kept->lastRow = m_nLastRow;
    kept->scrollX = m_nScrollX;
    kept->scrollY = m_nScrollY;
    kept->visible = m_bVisible;
    kept->scrollBarHidden = m_bScrollBarHidden;
    m_kept = std::move(kept);
    return true;
}

bool CGridPanelBase::ReturnToKeptCells()
{
    SettleMadeRow();
    if (!m_kept || m_nColumnWidthBatch || m_bRowsOnDemand != m_kept->rowsOnDemand)
        return false;
    const KeptCells& kept = *m_kept;
    if (m_bRowsOnDemand) {
        // The rows made since go with their cells; the rows take back their places and the
        // changes kept, which the rows made later take as they are made.
        ClearRows();
        m_rows.StartEmpty(int(kept.cells.size()));
        m_pRowClass = kept.rowClass;
        m_nColumns = kept.columns;
        m_colWidth = kept.colWidth;
        m_rowTop = kept.rowTop;
        m_rowHeight = kept.rowHeight;
        m_bUniformRows = kept.uniformRows;
        m_nUniformHeight = kept.uniformHeight;
        m_rowChanges = kept.rowChanges;
        m_rangeChanges = kept.rangeChanges;
        m_nChangeOrder = kept.changeOrder;
        for (int r = 0; r < kept.cells.size(); ++r)
            if (!kept.cells[r].isEmpty())
                MakeRow(r);
    }
    if (m_rows.size() != kept.cells.size())
        return false;
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].size() != kept.cells[r].size())
            return false;
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < m_rows[r].size(); ++c) {
            const CDNCell_Base* from = kept.cells[r][c];
            CDNCell_Base* cell = m_rows[r][c];
            if (cell->GetClass() != from->GetClass())
                cell = ReplaceCell(r, c, from->GetClass());
            if (!cell || !cell->TakeValues(*from))
                return false;
        }
    }
    if (m_bScrollBarHidden != kept.scrollBarHidden)
        HideScrollBar(kept.scrollBarHidden);
    if (m_bVisible != kept.visible)
        SetPanelVisible(kept.visible);
    m_nFirstCol = kept.firstCol;
    m_nLastCol = kept.lastCol;
    m_nFirstRow = kept.firstRow;
    m_nLastRow = kept.lastRow;
    m_nScrollX = kept.scrollX;
    m_nScrollY = kept.scrollY;
    SetScrollRange();
    if (m_pScrollBar)
        SendMessage(m_pScrollBar->GetSafeHwnd(), SBM_SETPOS, WPARAM(m_nFirstRow), TRUE);
    return true;
}
