#include "LadderGrid/GridPanelBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellClass.h"
#include "LadderGrid/GridWindowManager.h"
#include "LadderGrid/HOGridBase.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

CGridPanelBase* CreateGridPanelBase() { return new CGridPanelBase; }
CGridPanelBase* CreateGridPanelMiche() { return new CGridPanelMiche; }

} // namespace

IGridWindowManager::~IGridWindowManager() = default;

CGridPanelBase::CGridPanelBase() = default;

CGridPanelBase::~CGridPanelBase()
{
    ClearPanel();
}

const CGridPanelClass* CGridPanelBase::Class()
{
    static const CGridPanelClass cls("CGridPanelBase", &CreateGridPanelBase);
    return &cls;
}

const CGridPanelClass* CGridPanelBase::GetClass() const
{
    return Class();
}

const CGridPanelClass* CGridPanelMiche::Class()
{
    static const CGridPanelClass cls("CGridPanelMiche", &CreateGridPanelMiche);
    return &cls;
}

const CGridPanelClass* CGridPanelMiche::GetClass() const
{
    return Class();
}

CDNCell_Base* CGridPanelBase::CellOf(int row, int col) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    // Asking for a cell of a row made on demand makes the row.
    if (m_bRowsOnDemand && !m_rows.IsMade(row))
        const_cast<CGridPanelBase*>(this)->MakeRow(row);
    // The row's list looked up once: every change a row takes asks for its cells so.
    const QVector<CDNCell_Base*>& cells = m_rows[row];
    if (col < 0 || col >= cells.size())
        return nullptr;
    if (row == m_nMakingRow && size_t(col) < m_untouched.size() && m_untouched[size_t(col)])
        return const_cast<CGridPanelBase*>(this)->TouchMadeCell(row, col);
    return cells[col];
}

ICellGridManager* CGridPanelBase::GetCellGridManager() const
{
    return m_pGridMan ? m_pGridMan->GetCellGridManager() : nullptr;
}

QWidget* CGridPanelBase::GetGridWindowWidget() const
{
    return m_pGrid;
}

void CGridPanelBase::StartBlink(CDNCell_Base* cell)
{
    if (m_pGrid)
        m_pGrid->StartBlink(cell);
}

CDNCell_Base* CGridPanelBase::MakeCell(const CDNCellClass* cls, int row, int column, int x, int y, int width,
                                       int height)
{
    CDNCell_Base* cell = cls->CreateObject();
    if (!cell)
        throw std::bad_alloc();
    cell->SetPanel(this);
    cell->SetRect(CRect(x, y, x + width, y + height));
    cell->SetAddress(m_nPanel, row, column);
    return cell;
}

void CGridPanelBase::BuildGrid(const CDNCellClass* cls, int rows, int columns)
{
    if (!m_pGrid || !m_pGridMan || !cls)
        return;
    ClearRows();
    const int height = m_pGridMan->GetRowHeight();
    if (m_bRowsOnDemand) {
        m_pRowClass = cls;
        m_nColumns = std::max(columns, 0);
        m_colWidth.resize(m_nColumns);
        for (int j = 0; j < m_nColumns; ++j)
            m_colWidth[j] = m_pGridMan->GetColWidth(m_pGridMan->GetColKindAt(j));
        // No list, flag, top or height is made or written for each of the rows.
        m_rows.StartEmpty(std::max(rows, 0));
        SetUniformRows(height);
        SetScrollRange();
        RecalcVisibleRows();
        return;
    }
    try {
        for (int i = 0; i < rows; ++i) {
            QVector<CDNCell_Base*> row;
            row.reserve(columns);
            int x = 0;
            for (int j = 0; j < columns; ++j) {
                const int width = m_pGridMan->GetColWidth(m_pGridMan->GetColKindAt(j));
                CDNCell_Base* cell = MakeCell(cls, i, j, x, i * height, width, height);
                row.append(cell);
                cell->OnPlaced();
                x += width;
            }
            m_rows.Append(std::move(row), true);
        }
    } catch (const std::bad_alloc&) {
        MessageBox(m_pGrid, QStringLiteral("Out of memory"), QString(), MB_OK);
    }
    SetScrollRange();
    RecalcVisibleRows();
}

int CGridPanelBase::AddRow()
{
    SettleMadeRow();
    const int index = GetRowCount();
    if (!m_pGridMan)
        return -1;
    const int height = m_pGridMan->GetRowHeight();
    int y = m_rows.isEmpty() || m_rows.last().isEmpty() ? 0 : m_rows.last().first()->GetRect().bottom;
    if (m_bRowsOnDemand) {
        // An added row has its cells at once and takes none of the changes kept.
        if (m_rows.isEmpty()) {
            m_nColumns = m_pGridMan->GetColCount();
            m_colWidth.resize(m_nColumns);
            for (int j = 0; j < m_nColumns; ++j)
                m_colWidth[j] = m_pGridMan->GetColWidth(m_pGridMan->GetColKindAt(j));
        }
        y = index == 0 ? 0 : RowTop(index - 1) + RowHeight(index - 1);
        if (index == 0)
            SetUniformRows(height);
        else if (m_bUniformRows && height != m_nUniformHeight)
            StoreRowPlaces();
        if (!m_bUniformRows) {
            m_rowTop.append(y);
            m_rowHeight.append(height);
        }
        m_madeRows.append(index);
    }
    QVector<CDNCell_Base*> row;
    int x = 0;
    for (int j = 0; j < m_pGridMan->GetColCount(); ++j) {
        const int width = m_pGridMan->GetColWidth(m_pGridMan->GetColKindAt(j));
        CDNCell_Base* cell = MakeCell(CDNCell_Base::Class(), index, j, x, y, width, height);
        row.append(cell);
        cell->OnPlaced();
        x += width;
    }
    m_rows.Append(std::move(row), true);
    SetScrollRange();
    RecalcVisibleRows();
    return index;
}

void CGridPanelBase::DeleteRow(int row)
{
    SettleMadeRow();
    if (row < 0 || row >= m_rows.size())
        return;
    const QVector<CDNCell_Base*> cells = m_rows[row];
    const int height = m_bRowsOnDemand ? RowHeight(row) : cells.isEmpty() ? 0 : cells.last()->Height();
    for (CDNCell_Base* cell : cells) {
        cell->OnRemoving();
        delete cell;
    }
    const bool wasMade = m_rows.IsMade(row);
    m_rows.Remove(row);
    if (m_bRowsOnDemand) {
        if (wasMade)
            m_madeRows.removeOne(row);
        for (int& made : m_madeRows)
            if (made > row)
                --made;
        // The ranges kept below the row move up with their rows.
        for (RangeChange& range : m_rangeChanges) {
            if (range.from > row)
                --range.from;
            if (range.to >= row)
                --range.to;
        }
        m_rangeChanges.erase(std::remove_if(m_rangeChanges.begin(), m_rangeChanges.end(),
                                            [](const RangeChange& range) { return range.from > range.to; }),
                             m_rangeChanges.end());
        // Rows of one height stay so: each row below lies a row higher.
        if (!m_bUniformRows) {
            m_rowTop.remove(row);
            m_rowHeight.remove(row);
            for (int r = row; r < m_rowTop.size(); ++r)
                m_rowTop[r] -= height;
        }
    }
    // The rows below move up and take the numbers of their new places, so an address
    // always names the cell that lies there.
    for (int r = row; r < m_rows.size(); ++r)
        for (int c = 0; c < m_rows[r].size(); ++c) {
            CDNCell_Base* cell = m_rows[r][c];
            cell->Offset(0, -height);
            cell->SetAddress(m_nPanel, r, c);
            cell->OnMoved();
        }
    RecalcVisibleRows();
}

void CGridPanelBase::ClearRows()
{
    SettleMadeRow();
    m_nFirstCol = m_nLastCol = m_nFirstRow = m_nLastRow = 0;
    m_nScrollX = m_nScrollY = 0;
    if (m_bRowsOnDemand) {
        // Only the rows made have cells: those go, from the last row up, as row by row.
        std::sort(m_madeRows.begin(), m_madeRows.end());
        for (auto it = m_madeRows.crbegin(); it != m_madeRows.crend(); ++it) {
            for (CDNCell_Base* cell : std::as_const(m_rows[*it])) {
                cell->OnRemoving();
                delete cell;
            }
            m_rows.Unmake(*it);
        }
        // The rows not made hold no list: none of them is visited.
        m_rows.DropEmpty();
        m_madeRows.clear();
        SetUniformRows(0);
        RecalcVisibleRows();
    }
    for (int r = GetRowCount() - 1; r >= 0; --r)
        DeleteRow(r);
    m_rowChanges.clear();
    m_rangeChanges.clear();
    m_pRowClass = nullptr;
    m_nColumns = 0;
    m_colWidth.clear();
}

CDNCell_Base* CGridPanelBase::ReplaceCell(int row, int column, const CDNCellClass* cls)
{
    // A cell of the row being made that no one asked for is that class's fresh cell already.
    if (cls && row == m_nMakingRow && column >= 0 && size_t(column) < m_untouched.size()
        && m_untouched[size_t(column)] && m_rows[row][column]->GetClass() == cls) {
        m_untouched[size_t(column)] = 0;
        return m_rows[row][column];
    }
    CDNCell_Base* old = CellOf(row, column);
    if (!old || !cls)
        return nullptr;
    return PutFreshCell(row, column, old, cls);
}

CDNCell_Base* CGridPanelBase::PutFreshCell(int row, int column, CDNCell_Base* old, const CDNCellClass* cls)
{
    CDNCell_Base* cell = cls->CreateObject();
    if (!cell)
        return nullptr;
    cell->CopyPlacement(*old);
    cell->OnPlaced();
    old->OnRemoving();
    m_rows[row][column] = cell;
    delete old;
    return cell;
}

void CGridPanelBase::ReplaceColumnCells(int column, int fromRow, int toRow, const CDNCellClass* cls)
{
    const int step = fromRow <= toRow ? 1 : -1;
    for (int r = fromRow;; r += step) {
        ReplaceCell(r, column, cls);
        if (r == toRow)
            break;
    }
}

void CGridPanelBase::ReplaceRowCells(int row, int fromColumn, int toColumn, const CDNCellClass* cls)
{
    const int step = fromColumn <= toColumn ? 1 : -1;
    for (int c = fromColumn;; c += step) {
        ReplaceCell(row, c, cls);
        if (c == toColumn)
            break;
    }
}

namespace {

// Merges (or unmerges) the cells of a range: every cell gets all cells of the range as
// its children, and each child takes the text and colours of the cell merged last, which
// after the walk is the first cell's.
void MergeCells(const QVector<CDNCell_Base*>& cells, int merge)
{
    for (CDNCell_Base* a : cells) {
        if (!merge) {
            a->ClearChildren();
            continue;
        }
        for (CDNCell_Base* b : cells) {
            a->AddChild(b);
            b->SetText(a->GetText(), 0);
            b->SetTextColor(a->GetTextColor());
            b->SetBackColor(a->GetBackColor());
        }
    }
}

} // namespace

void CGridPanelBase::SpanCols(int row, int anchorColumn, int otherColumn, int span)
{
    // The anchor goes first, so that it leads the merged area.
    QVector<CDNCell_Base*> cells;
    if (CDNCell_Base* anchor = CellOf(row, anchorColumn))
        cells.append(anchor);
    for (int c = std::min(anchorColumn, otherColumn); c <= std::max(anchorColumn, otherColumn); ++c)
        if (CDNCell_Base* cell = CellOf(row, c); cell && c != anchorColumn)
            cells.append(cell);
    MergeCells(cells, span);
}

void CGridPanelBase::SpanRows(int column, int fromRow, int toRow, int span)
{
    MergeColumnCells(column, fromRow, toRow, span);
}

void CGridPanelBase::SetColumnCellClass(int column, const CDNCellClass* cls)
{
    ForEachRow(RowChangeKey(RowCellClass, column), [this, column, cls](int row) { ReplaceCell(row, column, cls); });
}

void CGridPanelBase::MergeRowCells(int row, int fromColumn, int toColumn, int merge)
{
    QVector<CDNCell_Base*> cells;
    for (int c = std::min(fromColumn, toColumn); c <= std::max(fromColumn, toColumn); ++c)
        if (CDNCell_Base* cell = CellOf(row, c))
            cells.append(cell);
    MergeCells(cells, merge);
}

void CGridPanelBase::MergeColumnCells(int column, int fromRow, int toRow, int merge)
{
    QVector<CDNCell_Base*> cells;
    for (int r = std::min(fromRow, toRow); r <= std::max(fromRow, toRow); ++r)
        if (CDNCell_Base* cell = CellOf(r, column))
            cells.append(cell);
    MergeCells(cells, merge);
}

void CGridPanelBase::SetColumnWidth(int column, int width)
{
    SettleMadeRow();
    // Rows made later are laid out from the columns' widths; the loop below skips them.
    if (m_bRowsOnDemand && column >= 0 && column < m_colWidth.size())
        m_colWidth[column] = width;
    const bool batched = m_nColumnWidthBatch > 0;
    const auto widen = [&](int r) {
        // Read only: the cells change, not the lists holding them.
        const QVector<CDNCell_Base*>& row = std::as_const(m_rows)[r];
        if (column < 0 || column >= row.size())
            return;
        const int delta = width - row[column]->Width();
        row[column]->SetWidth(width);
        if (batched) {
            PendingShifts& pending = PendingShiftsOf(r);
            // A width set again moves nothing: the row keeps no shifts for it (its cells
            // from the column on are still told that they moved).
            if (delta != 0) {
                if (pending.shifts.size() < row.size())
                    pending.shifts.resize(row.size());
                pending.shifts[column] += delta;
            }
            pending.first = pending.first < 0 ? column : std::min(pending.first, column);
            return;
        }
        for (int c = column + 1; c < row.size(); ++c)
            row[c]->Offset(delta, 0);
    };
    if (m_bRowsOnDemand) {
        for (const int r : m_madeRows)
            widen(r);
        return;
    }
    for (int r = 0; r < m_rows.size(); ++r)
        widen(r);
}

void CGridPanelBase::EndColumnWidths()
{
    SettleMadeRow();
    if (m_nColumnWidthBatch == 0 || --m_nColumnWidthBatch > 0)
        return;
    // Each cell moves by the width changes of the cells before it in its row; every cell
    // from the first one set on is told once that it moved, row by row from the top.
    std::sort(m_pendingShifts.begin(), m_pendingShifts.end(),
              [](const PendingShifts& a, const PendingShifts& b) { return a.row < b.row; });
    for (const PendingShifts& pending : m_pendingShifts)
        m_pendingSlot[size_t(pending.row)] = 0;
    for (const PendingShifts& pending : m_pendingShifts) {
        const int r = pending.row;
        if (r >= m_rows.size())
            break;
        const int first = pending.first;
        const QVector<int>& shifts = pending.shifts;
        const QVector<CDNCell_Base*>& row = std::as_const(m_rows)[r];
        int shift = 0;
        for (int c = 0; c < row.size(); ++c) {
            if (shift != 0)
                row[c]->Offset(shift, 0);
            else if (c >= first)
                row[c]->OnMoved();
            if (c < shifts.size())
                shift += shifts[c];
        }
    }
    m_pendingShifts.clear();
}

CGridPanelBase::PendingShifts& CGridPanelBase::PendingShiftsOf(int row)
{
    if (m_pendingSlot.size() <= size_t(row))
        m_pendingSlot.resize(std::max(size_t(row) + 1, size_t(m_rows.size())), 0);
    int& slot = m_pendingSlot[size_t(row)];
    if (slot == 0) {
        m_pendingShifts.push_back({row, {}, -1});
        slot = int(m_pendingShifts.size());
    }
    return m_pendingShifts[size_t(slot - 1)];
}

void CGridPanelBase::SetRowHeight(int row, int height)
{
    SettleMadeRow();
    if (row < 0 || row >= m_rows.size())
        return;
    int delta = 0;
    if (m_bRowsOnDemand) {
        delta = height - RowHeight(row);
        if (delta != 0) {
            StoreRowPlaces();
            m_rowHeight[row] = height;
            for (int r = row + 1; r < m_rowTop.size(); ++r)
                m_rowTop[r] += delta;
        }
    } else {
        if (m_rows[row].isEmpty())
            return;
        delta = height - m_rows[row].first()->Height();
    }
    // Read only: a row without cells stays without a buffer.
    for (CDNCell_Base* cell : std::as_const(m_rows[row])) {
        cell->SetHeight(height);
        cell->OnMoved();
    }
    for (int r = row + 1; r < m_rows.size(); ++r)
        for (CDNCell_Base* cell : std::as_const(m_rows[r])) {
            cell->Offset(0, delta);
            cell->OnMoved();
        }
    RecalcVisibleRows();
}

void CGridPanelBase::SetRowHeights(int fromRow, int height)
{
    SettleMadeRow();
    if (fromRow < 0 || fromRow >= m_rows.size())
        return;
    if (m_bRowsOnDemand && m_bUniformRows && m_nUniformHeight == height) {
        // Every row from fromRow has the height and its place already: the cells of the
        // rows made are set and told as the loop below does, in the order of the rows.
        std::vector<int> made(m_madeRows.cbegin(), m_madeRows.cend());
        std::sort(made.begin(), made.end());
        for (const int r : made) {
            if (r < fromRow)
                continue;
            for (CDNCell_Base* cell : std::as_const(m_rows[r])) {
                cell->SetHeight(height);
                cell->Offset(0, RowTop(r) - cell->GetRect().top);
                cell->OnMoved();
            }
        }
        RecalcVisibleRows();
        return;
    }
    // Rows from fromRow on are stacked again from the top of fromRow, so rows above it
    // keep their places whatever their heights.
    const bool uniformBefore = m_bUniformRows && m_nUniformHeight == height;
    int top = m_bRowsOnDemand ? RowTop(fromRow)
                              : m_rows[fromRow].isEmpty() ? 0 : m_rows[fromRow].first()->GetRect().top;
    if (m_bRowsOnDemand)
        StoreRowPlaces();
    for (int r = fromRow; r < m_rows.size(); ++r) {
        if (m_bRowsOnDemand) {
            m_rowTop[r] = top;
            m_rowHeight[r] = height;
        }
        for (CDNCell_Base* cell : std::as_const(m_rows[r])) {
            cell->SetHeight(height);
            cell->Offset(0, top - cell->GetRect().top);
            cell->OnMoved();
        }
        top += height;
    }
    // From the first row on, or one height before and after: every row lies at its number
    // times the height.
    if (m_bRowsOnDemand && (fromRow == 0 || uniformBefore))
        SetUniformRows(height);
    RecalcVisibleRows();
}

void CGridPanelBase::SetColumnBackColor(int column, COLORREF color)
{
    ForEachRow(RowChangeKey(RowBackColor, column), [this, column, color](int row) {
        if (CDNCell_Base* cell = CellOf(row, column))
            cell->SetBackColor(color);
    });
}

void CGridPanelBase::SetColumnTextColor(int column, COLORREF color)
{
    ForEachRow(RowChangeKey(RowTextColor, column), [this, column, color](int row) {
        if (CDNCell_Base* cell = CellOf(row, column))
            cell->SetTextColor(color);
    });
}

void CGridPanelBase::SetColumnAttr(int kind, int index, int value)
{
    if (!m_pGridMan)
        return;
    const int column = m_pGridMan->GetColIndex(kind);
    if (column < 0)
        return;
    ForEachRow(RowChangeKey(RowAttribute, column, index), [this, column, index, value](int row) {
        if (CDNCell_Base* cell = CellOf(row, column))
            cell->SetAttr(index, value);
    });
}

void CGridPanelBase::SetRowBackColor(int row, int column1, int column2, COLORREF color)
{
    for (int c = std::min(column1, column2); c <= std::max(column1, column2); ++c)
        if (CDNCell_Base* cell = CellOf(row, c))
            cell->SetBackColor(color);
}

void CGridPanelBase::SetRowTextColor(int row, int column1, int column2, COLORREF color)
{
    for (int c = std::min(column1, column2); c <= std::max(column1, column2); ++c)
        if (CDNCell_Base* cell = CellOf(row, c))
            cell->SetTextColor(color);
}

CDNCell_Base* CGridPanelBase::HitTest(int x, int y) const
{
    const CPoint point(x, y);
    if (m_bRowsOnDemand) {
        const int row = RowAtY(y);
        for (int c = 0; row >= 0 && c < m_nColumns; ++c)
            if (CDNCell_Base* cell = CellOf(row, c); cell && cell->GetRect().PtInRect(point))
                return cell;
        return nullptr;
    }
    for (const QVector<CDNCell_Base*>& row : m_rows)
        for (CDNCell_Base* cell : row)
            if (cell->GetRect().PtInRect(point))
                return cell;
    return nullptr;
}

int CGridPanelBase::GetLastUsedColumn() const
{
    if (m_rows.isEmpty())
        return -1;
    if (m_bRowsOnDemand) {
        for (int c = int(m_colWidth.size()) - 1; c >= 0; --c)
            if (m_colWidth[c] > 0)
                return c;
        return -1;
    }
    for (int c = int(m_rows[0].size()) - 1; c >= 0; --c)
        if (m_rows[0][c]->Width() > 0)
            return c;
    return -1;
}

int CGridPanelBase::GetRowHeightOf(int row) const
{
    if (m_bRowsOnDemand)
        return row >= 0 && row < m_rows.size() ? RowHeight(row) : 0;
    const CDNCell_Base* cell = CellOf(row, 0);
    return cell ? cell->Height() : 0;
}

int CGridPanelBase::GetTotalWidth() const
{
    int width = 0;
    if (m_bRowsOnDemand) {
        if (!m_rows.isEmpty())
            for (const int w : m_colWidth)
                width += w;
        return width;
    }
    if (!m_rows.isEmpty())
        for (const CDNCell_Base* cell : m_rows[0])
            width += cell->Width();
    return width;
}

int CGridPanelBase::GetTotalHeight() const
{
    int height = 0;
    for (int r = 0; r < GetRowCount(); ++r)
        height += GetRowHeightOf(r);
    return height;
}
