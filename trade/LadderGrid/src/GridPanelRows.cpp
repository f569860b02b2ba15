// A panel's rows made on demand: a row gets its cells when first asked for, with every
// change the panel's rows took since they were laid out.
#include "LadderGrid/GridPanelBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellClass.h"
#include "LadderGrid/HOGridBase.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <new>

namespace {

bool g_rowsOnDemandAllowed = true;
bool g_madeCellClassesAllowed = true;

} // namespace

void CGridPanelBase::AllowRowsOnDemand(bool allowed)
{
    g_rowsOnDemandAllowed = allowed;
}

void CGridPanelBase::AllowMadeCellClasses(bool allowed)
{
    g_madeCellClassesAllowed = allowed;
}

void CGridPanelBase::SetMadeCellClass(int column, const CDNCellClass* cls)
{
    if (column < 0)
        return;
    if (m_madeCellClass.size() <= column)
        m_madeCellClass.resize(column + 1, nullptr);
    m_madeCellClass[column] = cls;
}

void CGridPanelBase::SetRowsOnDemand(int on)
{
    if (m_rows.isEmpty())
        m_bRowsOnDemand = on && g_rowsOnDemandAllowed ? 1 : 0;
}

int CGridPanelBase::IsRowMade(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return 0;
    return !m_bRowsOnDemand || m_rows.IsMade(row) ? 1 : 0;
}

int CGridPanelBase::GetMadeRowCount() const
{
    if (!m_bRowsOnDemand)
        return GetRowCount();
    return int(m_madeRows.size());
}

void CGridPanelBase::ForEachRow(quint64 key, std::function<void(int row)> change)
{
    if (!change)
        return;
    if (!m_bRowsOnDemand) {
        for (int r = 0; r < m_rows.size(); ++r)
            change(r);
        return;
    }
    // Kept first, so that a row the change itself makes takes it as it is made; the rows
    // that had their cells before take it here.
    const QVector<int> made = m_madeRows;
    m_rowChanges.erase(std::remove_if(m_rowChanges.begin(), m_rowChanges.end(),
                                      [key](const RowChange& kept) { return kept.key == key; }),
                       m_rowChanges.end());
    m_rowChanges.append({key, std::move(change), ++m_nChangeOrder});
    // A shared copy: a change that keeps another changes the panel's list, not this one.
    const QVector<RowChange> changes = m_rowChanges;
    const std::function<void(int)>& kept = changes.constLast().change;
    for (const int r : made)
        kept(r);
}

void CGridPanelBase::ForRowsBetween(quint64 key, int from, int to, std::function<void(int row)> change)
{
    if (!change)
        return;
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, int(m_rows.size()) - 1);
    if (!m_bRowsOnDemand) {
        for (int r = from; r <= to; ++r)
            change(r);
        return;
    }
    bool waiting = false;
    for (int r = from; r <= to; ++r) {
        if (m_rows.IsMade(r))
            change(r);
        else
            waiting = true;
    }
    if (!waiting)
        return;
    m_rangeChanges.erase(std::remove_if(m_rangeChanges.begin(), m_rangeChanges.end(),
                                        [key, from, to](const RangeChange& kept) {
                                            return kept.key == key && kept.from >= from && kept.to <= to;
                                        }),
                         m_rangeChanges.end());
    m_rangeChanges.append({key, from, to, std::move(change), ++m_nChangeOrder});
}

void CGridPanelBase::MakeRow(int row)
{
    if (!m_bRowsOnDemand || row < 0 || row >= m_rows.size() || m_rows.IsMade(row))
        return;
    // A row made while another takes its changes ends that one's stand-ins first.
    SettleMadeRow();
    m_rows.SetMade(row);
    m_madeRows.append(row);
    if (!m_pRowClass)
        return;
    const bool standIns = g_madeCellClassesAllowed && !m_madeCellClass.isEmpty();
    QVector<CDNCell_Base*>& cells = m_rows[row];
    try {
        cells.reserve(m_nColumns);
        int x = 0;
        for (int c = 0; c < m_nColumns; ++c) {
            const int width = m_colWidth.value(c);
            const CDNCellClass* named = standIns ? m_madeCellClass.value(c) : nullptr;
            CDNCell_Base* cell = MakeCell(named ? named : m_pRowClass, row, c, x, RowTop(row), width, RowHeight(row));
            cells.append(cell);
            cell->OnPlaced();
            x += width;
        }
    } catch (const std::bad_alloc&) {
        MessageBox(m_pGrid, QStringLiteral("Out of memory"), QString(), MB_OK);
        return;
    }
    if (standIns) {
        m_nMakingRow = row;
        m_untouched.assign(size_t(cells.size()), 1);
    }
    // Shared copies: a change that keeps another changes the panel's lists, not these. The
    // changes of ranges holding the row take their places among the others.
    const QVector<RowChange> changes = m_rowChanges;
    const QVector<RangeChange> ranges = m_rangeChanges;
    auto range = ranges.cbegin();
    const auto rangesBefore = [&](quint64 order) {
        for (; range != ranges.cend() && range->order < order; ++range)
            if (row >= range->from && row <= range->to)
                range->change(row);
    };
    for (const RowChange& kept : changes) {
        rangesBefore(kept.order);
        kept.change(row);
    }
    rangesBefore(m_nChangeOrder + 1);
    if (m_nMakingRow == row)
        SettleMadeRow();
}

void CGridPanelBase::SettleMadeRow()
{
    if (m_nMakingRow < 0)
        return;
    const int row = m_nMakingRow;
    m_nMakingRow = -1;
    const QVector<CDNCell_Base*>& cells = std::as_const(m_rows)[row];
    for (int c = 0; c < int(m_untouched.size()) && c < cells.size(); ++c)
        if (m_untouched[size_t(c)] && cells[c]->GetClass() != m_pRowClass)
            PutFreshCell(row, c, cells[c], m_pRowClass);
    m_untouched.clear();
}

CDNCell_Base* CGridPanelBase::TouchMadeCell(int row, int column)
{
    m_untouched[size_t(column)] = 0;
    CDNCell_Base* cell = m_rows[row][column];
    if (cell->GetClass() != m_pRowClass)
        if (CDNCell_Base* fresh = PutFreshCell(row, column, cell, m_pRowClass))
            cell = fresh;
    return cell;
}

namespace {

// The row whose band holds y, of rows at these tops with these heights (-1: none).
int RowOfTops(const QVector<int>& tops, const QVector<int>& heights, int y)
{
    // Tops never decrease: the first row whose bottom lies below y is the only candidate.
    const auto after = std::upper_bound(tops.cbegin(), tops.cend(), y);
    for (auto it = after; it != tops.cbegin();) {
        --it;
        const int row = int(it - tops.cbegin());
        if (y < tops[row] + heights[row])
            return row;
        if (heights[row] > 0)
            break;
    }
    return -1;
}

} // namespace

int CGridPanelBase::RowAtY(int y) const
{
    if (!m_bUniformRows)
        return RowOfTops(m_rowTop, m_rowHeight, y);
    if (m_nUniformHeight < 0) {
        // Rows stacked upwards: looked up as stored rows, as rare as such a height is.
        QVector<int> tops(m_rows.size());
        for (int r = 0; r < tops.size(); ++r)
            tops[r] = RowTop(r);
        return RowOfTops(tops, QVector<int>(m_rows.size(), m_nUniformHeight), y);
    }
    // Rows of one height lie at their numbers times it; rows of none hold no y.
    if (m_nUniformHeight == 0 || y < 0)
        return -1;
    const int row = y / m_nUniformHeight;
    return row < m_rows.size() ? row : -1;
}

int CGridPanelBase::GetColumnWidth(int column) const
{
    if (m_bRowsOnDemand)
        return m_rows.isEmpty() ? 0 : m_colWidth.value(column);
    const CDNCell_Base* cell = CellOf(0, column);
    return cell ? cell->Width() : 0;
}

void CGridPanelBase::StoreRowPlaces()
{
    if (!m_bUniformRows)
        return;
    const int count = m_rows.size();
    m_rowHeight.fill(m_nUniformHeight, count);
    m_rowTop.resize(count);
    int* const tops = m_rowTop.data();
    for (int i = 0; i < count; ++i)
        tops[i] = i * m_nUniformHeight;
    m_bUniformRows = false;
}

void CGridPanelBase::SetUniformRows(int height)
{
    m_bUniformRows = true;
    m_nUniformHeight = height;
    m_rowTop.clear();
    m_rowHeight.clear();
}

// ---- the rows' cell lists

void CGridPanelBase::RowLists::Append(Row row, bool made)
{
    if (size_t(m_count) < m_lists.size()) {
        m_lists[size_t(m_count)] = std::move(row);
        m_made[size_t(m_count)] = made ? 1 : 0;
    } else {
        m_lists.push_back(std::move(row));
        m_made.push_back(made ? 1 : 0);
    }
    ++m_count;
}

void CGridPanelBase::RowLists::Remove(int row)
{
    // The empty lists kept past the rows in use move up with the rest.
    m_lists.erase(m_lists.begin() + row);
    m_made.erase(m_made.begin() + row);
    --m_count;
}

void CGridPanelBase::RowLists::Unmake(int row)
{
    m_lists[size_t(row)] = Row();
    m_made[size_t(row)] = 0;
}

void CGridPanelBase::RowLists::StartEmpty(int count)
{
    if (m_lists.size() < size_t(count)) {
        m_lists.resize(size_t(count));
        m_made.resize(size_t(count), 0);
    }
    m_count = count;
}
