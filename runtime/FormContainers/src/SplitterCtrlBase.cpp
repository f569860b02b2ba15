// The splitter's grid: rows and columns, the windows of cells, sizes, layout and the size
// record.
#include "FormContainers/SplitterCtrl.h"

#include "platform/Archive.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

// Static, so all splitters share these two bands. StartDragging clears both before it sets those
// of the dragged bars, and an empty one is not painted.
CRect SplitterCtrlBase::s_rcTrackRow;
CRect SplitterCtrlBase::s_rcTrackColumn;

namespace {

// The double nearest 2/3: what each neighbour of an inserted column or row keeps.
constexpr double kTwoThirds = 2.0 / 3.0;

// The share of a row or column inserted before the one that holds `pushed`: with one
// before it (`before`) both keep two thirds and the new one takes the rest of their sum;
// at the start it takes half of `pushed`.
double TakeInsertedShare(double* before, double& pushed)
{
    // With nothing in front, a share of 0.5 becomes 0.25 for each of the two.
    if (!before) {
        pushed /= 2;
        return pushed;
    }
    const double sum = *before + pushed;
    *before *= kTwoThirds;
    pushed *= kTwoThirds;
    // Taking the remainder keeps the sum unchanged. From 0.6 and 0.3 the neighbours keep 0.4 and
    // 0.2, and the new one gets 0.3.
    return sum - *before - pushed;
}

} // namespace

SplitterCtrlBase::SplitterCtrlBase(QWidget* parent) : QWidget(parent)
{
    // Has to be set before ShowBorder below, which asks the manager for the border width.
    m_pRecalcManager = &m_Service;
    m_hCursorRow = QCursor(Qt::SizeVerCursor);
    m_hCursorColumn = QCursor(Qt::SizeHorCursor);
    m_hCursorCross = QCursor(Qt::SizeAllCursor);
    // Without mouse tracking, moves arrive only while a button is down, and the cursor would not
    // change over a bar.
    setMouseTracking(true);
    ShowBorder(true);
}

SplitterCtrlBase::~SplitterCtrlBase()
{
    // During a drag the application sends its events through this object, so the filter comes off
    // before the object is gone.
    if (IsDragging())
        qApp->removeEventFilter(this);
}

bool SplitterCtrlBase::Create(QWidget* parent, DWORD style, const RECT& rect, UINT id)
{
    if (!parent)
        return false;
    setParent(parent);
    setGeometry(CRect(rect).ToQRect());
    setEnabled(!(style & WS_DISABLED));
    m_nId = id;
    // Comes after setParent, which hides the widget. Only the WS_DISABLED and WS_VISIBLE bits of
    // the style are used.
    setVisible(style & WS_VISIBLE);
    return true;
}

// ---- grid

bool SplitterCtrlBase::AddColumn()
{
    // Rows added before the first column exist as empty lists. Each gets its first cell here, and
    // the height shares are halved downwards just as AddRow would have done: a starting share of 1
    // over three rows ends as 0.5, 0.25 and 0.25.
    if (m_nCols == 0) {
        for (int r = 0; r < m_grid.size(); ++r) {
            CELL cell;
            if (r > 0) {
                GEOMETRY& above = m_grid[r - 1][0].cur;
                above.dDynamicHeight /= 2;
                cell.cur.dDynamicHeight = above.dDynamicHeight;
            }
            m_grid[r].append(cell);
        }
    } else {
        // The last column gives half of its share to the new one, in each row alike. The static
        // height and height share are copied, since all cells of a row must agree on them. With no
        // rows yet only the count grows, and AddRow later builds its first row that wide.
        for (QList<CELL>& row : m_grid) {
            GEOMETRY& left = row.last().cur;
            CELL cell;
            left.dDynamicWidth /= 2;
            cell.cur.dDynamicWidth = left.dDynamicWidth;
            cell.cur.nStaticHeight = left.nStaticHeight;
            cell.cur.dDynamicHeight = left.dDynamicHeight;
            row.append(cell);
        }
    }
    ++m_nCols;
    return true;
}

bool SplitterCtrlBase::AddRow()
{
    QList<CELL> row;
    // The first row is built from the column count alone, splitting the width shares from left to
    // right as repeated calls of AddColumn would.
    if (m_grid.isEmpty()) {
        for (int c = 0; c < m_nCols; ++c) {
            CELL cell;
            if (c > 0) {
                row[c - 1].cur.dDynamicWidth /= 2;
                cell.cur.dDynamicWidth = row[c - 1].cur.dDynamicWidth;
            }
            row.append(cell);
        }
    } else {
        // The last row gives half of its height share to the new one, which takes over its column
        // widths. The reference into the grid is used only before the append below, which may move
        // the rows.
        QList<CELL>& above = m_grid.last();
        for (CELL& upper : above) {
            CELL cell;
            cell.cur.nStaticWidth = upper.cur.nStaticWidth;
            cell.cur.dDynamicWidth = upper.cur.dDynamicWidth;
            upper.cur.dDynamicHeight /= 2;
            cell.cur.dDynamicHeight = upper.cur.dDynamicHeight;
            row.append(cell);
        }
    }
    m_grid.append(row);
    ++m_nRows;
    return true;
}

bool SplitterCtrlBase::InsertColumn(int column)
{
    // The index names an existing column that is pushed up by one, so the column count itself is
    // refused; adding at the end is AddColumn's work.
    if (column < 0 || column >= m_nCols)
        return false;
    for (QList<CELL>& row : m_grid) {
        CELL cell;
        // This reference and the one to the column before are used up before row.insert, which
        // shifts the cells.
        GEOMETRY& pushed = row[column].cur;
        cell.cur.nStaticHeight = pushed.nStaticHeight;
        cell.cur.dDynamicHeight = pushed.dDynamicHeight;
        cell.cur.dDynamicWidth =
            TakeInsertedShare(column > 0 ? &row[column - 1].cur.dDynamicWidth : nullptr, pushed.dDynamicWidth);
        row.insert(column, cell);
    }
    ++m_nCols;
    return true;
}

bool SplitterCtrlBase::InsertRow(int row)
{
    if (row < 0 || row >= m_nRows)
        return false;
    // The new row is built apart and inserted whole, so the indexes of the old rows hold
    // throughout the loop. The shares change in the old rows at once.
    QList<CELL> cells;
    for (int c = 0; c < m_nCols; ++c) {
        CELL cell;
        GEOMETRY& pushed = m_grid[row][c].cur;
        cell.cur.nStaticWidth = pushed.nStaticWidth;
        cell.cur.dDynamicWidth = pushed.dDynamicWidth;
        cell.cur.dDynamicHeight =
            TakeInsertedShare(row > 0 ? &m_grid[row - 1][c].cur.dDynamicHeight : nullptr, pushed.dDynamicHeight);
        cells.append(cell);
    }
    m_grid.insert(row, cells);
    ++m_nRows;
    return true;
}

void SplitterCtrlBase::DeleteRow(int row)
{
    if (row < 0 || row >= m_nRows)
        return;
    // The remaining rows keep their sizes and shares; positions change with the next layout. The
    // window of a removed cell is neither hidden nor moved here. After the last row the column
    // count stays, and the next AddRow uses it.
    m_grid.removeAt(row);
    --m_nRows;
}

void SplitterCtrlBase::DeleteColumn(int column)
{
    if (column < 0 || column >= m_nCols)
        return;
    // Removing the last column leaves empty rows behind, the state that AddColumn handles in its
    // first branch.
    for (QList<CELL>& row : m_grid)
        row.removeAt(column);
    --m_nCols;
}

void SplitterCtrlBase::DeleteAll()
{
    m_grid.clear();
    m_nRows = 0;
    m_nCols = 0;
}

// ---- windows

void SplitterCtrlBase::SetWindow(int row, int column, HWND window)
{
    // A handle whose owner is not a widget gives null here, which empties the cell.
    SetWindow(row, column, qobject_cast<QWidget*>(WindowOwner(window)));
}

void SplitterCtrlBase::SetWindow(int row, int column, QWidget* window)
{
    // The cell must exist, as the indexes are not checked. The window takes its place with the
    // next layout; null clears the cell.
    m_grid[row][column].window = window;
}

QWidget* SplitterCtrlBase::GetWindow(int row, int column) const
{
    return m_grid[row][column].window.data();
}

void SplitterCtrlBase::GetWindowRect(int row, int column, RECT* rect) const
{
    // This is the place from the last layout or drag, in the splitter's coordinates.
    if (rect)
        *rect = m_grid[row][column].cur.rc;
}

// ---- sizes

SplitterCtrlBase::Axis SplitterCtrlBase::AxisOf(bool rows) const
{
    // Describes one direction by member pointers, so that sizing, dragging and halving are written
    // once for rows and columns. The last two values are the number of bands along the axis and of
    // cells across it: a grid of 2 rows and 3 columns gives 2 and 3 for rows, 3 and 2 for columns.
    if (rows) {
        return {true, &RECT::top, &RECT::bottom, &GEOMETRY::nStaticHeight, &GEOMETRY::dDynamicHeight, SnappedBottom(),
                m_nMinHeight, m_nRows, m_nCols};
    }
    return {false, &RECT::left, &RECT::right, &GEOMETRY::nStaticWidth, &GEOMETRY::dDynamicWidth, SnappedRight(),
            m_nMinWidth, m_nCols, m_nRows};
}

const SplitterCtrlBase::CELL& SplitterCtrlBase::CellOf(const Axis& axis, int index, int across) const
{
    // For columns, index 2 and across 1 mean m_grid[1][2]; for rows, m_grid[2][1].
    return axis.rows ? m_grid[index][across] : m_grid[across][index];
}

SplitterCtrlBase::CELL& SplitterCtrlBase::CellOf(const Axis& axis, int index, int across)
{
    return const_cast<CELL&>(std::as_const(*this).CellOf(axis, index, across));
}

void SplitterCtrlBase::SetSizes(const Axis& axis, const QList<QPair<int, double>>& sizes)
{
    // Each size goes to all cells across the band, which keeps them equal. The list must not be
    // longer than the axis; a shorter one leaves the remaining bands alone, and an empty one
    // changes nothing.
    for (int i = 0; i < sizes.size(); ++i) {
        for (int k = 0; k < axis.across; ++k) {
            GEOMETRY& g = CellOf(axis, i, k).cur;
            g.*axis.size = sizes[i].first;
            g.*axis.share = sizes[i].second;
        }
    }
}

void SplitterCtrlBase::SetStaticSize(const Axis& axis, int index, int size)
{
    // Sizes below the minimum are raised to it, and the share stays untouched. The index is not
    // checked.
    for (int k = 0; k < axis.across; ++k)
        CellOf(axis, index, k).cur.*axis.size = std::max(size, axis.minimum);
}

void SplitterCtrlBase::SetDynamicShare(const Axis& axis, int index, float percent, int total)
{
    // Cell 0 across is read next and must exist.
    if (axis.across == 0)
        return;
    // With a total of 300, sizes 100, 150 and 50, and 40 percent for the first, the rest is 200.
    // The shares become 0.4, 150 * 0.6 / 200 = 0.45 and 50 * 0.6 / 200 = 0.15, which add up to 1.
    // The static sizes stay as they are.
    const int rest = total - CellOf(axis, index, 0).cur.*axis.size;
    for (int i = 0; i < axis.count; ++i) {
        for (int k = 0; k < axis.across; ++k) {
            GEOMETRY& g = CellOf(axis, i, k).cur;
            // The others share what is left in proportion to their present sizes.
            g.*axis.share = i == index ? percent / 100.0
                                       : (rest != 0 ? g.*axis.size * (1.0 - percent / 100.0) / rest : 0.0);
        }
    }
}

void SplitterCtrlBase::SetWidthForStatic(int column, int width)
{
    SetStaticSize(AxisOf(false), column, width);
}

void SplitterCtrlBase::SetHeightForStatic(int row, int height)
{
    SetStaticSize(AxisOf(true), row, height);
}

void SplitterCtrlBase::SetWidthForDynamic(int column, float percent)
{
    // The total comes from the last RecalcLayout, so the proportions are those of the grid as it
    // was last laid out.
    SetDynamicShare(AxisOf(false), column, percent, m_nTotalWidth);
}

void SplitterCtrlBase::SetHeightForDynamic(int row, float percent)
{
    SetDynamicShare(AxisOf(true), row, percent, m_nTotalHeight);
}

namespace {

// Pixel sizes and shares from percents of a total; the last takes what the others leave.
// Empty unless there is one percent per band and they add up to exactly 100.
QList<QPair<int, double>> SizesFromPercents(const QList<int>& percents, int count, int total)
{
    QList<QPair<int, double>> sizes;
    int sum = 0;
    for (int p : percents)
        sum += p;
    if (percents.size() != count || count == 0 || sum != 100)
        return sizes;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        // Rounds to the nearest pixel and gives the last band the remainder, so the sizes add up
        // to the total: 50 and 50 percent of 101 give 51 and 50.
        const int size = i < count - 1 ? int(total * percents[i] / 100.0 + 0.5) : total - used;
        used += size;
        sizes.append({size, percents[i] / 100.0});
    }
    return sizes;
}

// Equal shares of a total; the last takes what the others leave.
QList<QPair<int, double>> EqualSizes(int count, int total)
{
    QList<QPair<int, double>> sizes;
    const double share = count > 0 ? 1.0 / count : 0.0;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        // Three bands in 100 pixels get 33, 33 and 34, while their shares are all exactly one
        // third.
        const int size = i < count - 1 ? int(total * share + 0.5) : total - used;
        used += size;
        sizes.append({size, share});
    }
    return sizes;
}

} // namespace

void SplitterCtrlBase::SetWidthsForDynamic(const QList<int>& percents)
{
    // Percents that do not fit give an empty list, and the columns then keep their widths without
    // any report.
    SetSizes(AxisOf(false), SizesFromPercents(percents, m_nCols, m_nTotalWidth));
}

void SplitterCtrlBase::SetHeightsForDynamic(const QList<int>& percents)
{
    SetSizes(AxisOf(true), SizesFromPercents(percents, m_nRows, m_nTotalHeight));
}

void SplitterCtrlBase::SetEqualWidthColumns()
{
    SetSizes(AxisOf(false), EqualSizes(m_nCols, m_nTotalWidth));
}

void SplitterCtrlBase::SetEqualHeightRows()
{
    SetSizes(AxisOf(true), EqualSizes(m_nRows, m_nTotalHeight));
}

// ---- modes and managers

void SplitterCtrlBase::ShowBorder(bool show)
{
    m_bShowBorder = show;
    // The border is kept as contents margins, so ClientRect and with it the layout leave it free.
    const int width = show ? m_pRecalcManager->GetBorderWidth(&m_Service) : 0;
    setContentsMargins(width, width, width, width);
}

void SplitterCtrlBase::ActiveRowSplitter(int bar, bool active)
{
    // Bar n lies between rows n and n + 1, and its flag is kept in the cells of row n.
    for (CELL& cell : m_grid[bar])
        cell.bRowActive = active;
}

bool SplitterCtrlBase::IsActiveRowSplitter(int bar) const
{
    // The cells of a row are set together, so the first one answers for the bar. Without columns
    // there is no cell to ask.
    return m_nCols > 0 && m_grid[bar][0].bRowActive;
}

void SplitterCtrlBase::ActiveColumnSplitter(int bar, bool active)
{
    for (QList<CELL>& row : m_grid)
        row[bar].bColumnActive = active;
}

bool SplitterCtrlBase::IsActiveColumnSplitter(int bar) const
{
    return m_nRows > 0 && m_grid[0][bar].bColumnActive;
}

void SplitterCtrlBase::SetDrawManager(SplitterCtrlDraw* manager)
{
    m_pDrawManager = manager;
}

void SplitterCtrlBase::SetRecalcManager(ISplitterCtrlRecalc* manager)
{
    // Null selects the built-in metrics, so the pointer can be used without a test elsewhere.
    m_pRecalcManager = manager ? manager : &m_Service;
    // The border width may have changed with the metrics.
    ShowBorder(m_bShowBorder);
}

void SplitterCtrlBase::SetCursors(const QCursor& row, const QCursor& column, const QCursor& crossing)
{
    m_hCursorRow = row;
    m_hCursorColumn = column;
    m_hCursorCross = crossing;
}

int SplitterCtrlBase::BarWidth() const
{
    // The built-in service goes along so that a manager can build on its value, as SplitterCtrl
    // does. The cast is needed because the interface takes it non-const.
    return m_pRecalcManager->GetSplitterWidth(const_cast<Service*>(&m_Service));
}

int SplitterCtrlBase::BarHeight() const
{
    return m_pRecalcManager->GetSplitterHeight(const_cast<Service*>(&m_Service));
}

bool SplitterCtrlBase::SnappedRight() const
{
    // In these modes column 0 lies at the right edge and higher indexes run to the left;
    // SnappedBottom is the same for rows, from the bottom up.
    return m_nSnapMode == SPLITTERCTRL_SNAP_RIGHTTOP || m_nSnapMode == SPLITTERCTRL_SNAP_RIGHTBOTTOM;
}

bool SplitterCtrlBase::SnappedBottom() const
{
    return m_nSnapMode == SPLITTERCTRL_SNAP_LEFTBOTTOM || m_nSnapMode == SPLITTERCTRL_SNAP_RIGHTBOTTOM;
}

CRect SplitterCtrlBase::ClientRect() const
{
    return CRect(contentsRect());
}

// ---- layout

void SplitterCtrlBase::RecalcLayout()
{
    // The layout needs a cell at 0, 0: row 0 supplies the column widths and column 0 the row
    // heights, since the other cells hold the same values.
    if (m_nRows < 1 || m_nCols < 1)
        return;
    const CRect client = ClientRect();

    QList<splitterlayout::Band> columns;
    for (const CELL& cell : std::as_const(m_grid[0]))
        columns.append({cell.cur.nStaticWidth, cell.cur.dDynamicWidth});
    const int totalWidth = splitterlayout::PlaceBands(columns, m_nResizeMode, client.left, client.right, BarWidth(),
                                                      m_nMinWidth, SnappedRight());
    // A negative result leaves the present layout and totals in place, as nothing has been stored
    // yet.
    if (totalWidth < 0)
        return;
    QList<splitterlayout::Band> rows;
    for (const QList<CELL>& row : std::as_const(m_grid))
        rows.append({row[0].cur.nStaticHeight, row[0].cur.dDynamicHeight});
    m_nTotalHeight = splitterlayout::PlaceBands(rows, m_nResizeMode, client.top, client.bottom, BarHeight(),
                                                m_nMinHeight, SnappedBottom());
    m_nTotalWidth = totalWidth;

    // Sizes and shares are written back along with the rectangles, to all cells alike. The next
    // layout, the size setters and SaveState start from these values.
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            GEOMETRY& g = m_grid[r][c].cur;
            g.rc.SetRect(columns[c].start, rows[r].start, columns[c].end, rows[r].end);
            g.nStaticWidth = columns[c].staticSize;
            g.dDynamicWidth = columns[c].dynamicSize;
            g.nStaticHeight = rows[r].staticSize;
            g.dDynamicHeight = rows[r].dynamicSize;
        }
    }
    MoveWindows();
}

void SplitterCtrlBase::MoveWindow(const CELL& cell)
{
    QWidget* window = cell.window.data();
    if (!window)
        return;
    const QRect target = cell.cur.rc.ToQRect();
    // Both rectangles are in the splitter's coordinates. mapTo requires the window to be a
    // descendant of the splitter, though not a direct child.
    const QRect present(window->mapTo(this, QPoint(0, 0)), window->size());
    // An unchanged window is left alone, which spares it a repaint on each layout.
    if (present == target)
        return;
    QWidget* parent = window->parentWidget();
    // setGeometry counts from the window's parent: with a parent at 10, 20 in the splitter, a
    // target at 50, 60 becomes 40, 40.
    const QPoint origin = parent && parent != this ? parent->mapFrom(this, target.topLeft()) : target.topLeft();
    window->setGeometry(QRect(origin, target.size()));
    window->update();
}

void SplitterCtrlBase::MoveWindows()
{
    for (const QList<CELL>& row : std::as_const(m_grid)) {
        for (const CELL& cell : row)
            MoveWindow(cell);
    }
}

void SplitterCtrlBase::Update()
{
    // Changes to the grid and the size setters only alter numbers; this call turns them into
    // places on the screen.
    RecalcLayout();
    update();
}

void SplitterCtrlBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The overlay is in no layout, so it has to be fitted by hand during a drag.
    if (m_pTrackOverlay)
        m_pTrackOverlay->setGeometry(rect());
    RecalcLayout();
    update();
}

// ---- size record

void SplitterCtrlBase::SaveState(CArchive* archive) const
{
    *archive << qint32(m_nRows) << qint32(m_nCols);
    // An empty grid is recorded by its two counts alone, and LoadState stops after them in the
    // same case.
    if (m_nRows < 1 || m_nCols < 1)
        return;
    // Columns come first, then rows, each as static size and share; LoadState reads in this order.
    for (const CELL& cell : m_grid[0])
        *archive << qint32(cell.cur.nStaticWidth) << cell.cur.dDynamicWidth;
    for (const QList<CELL>& row : m_grid)
        *archive << qint32(row[0].cur.nStaticHeight) << row[0].cur.dDynamicHeight;
}

bool SplitterCtrlBase::LoadState(CArchive* archive)
{
    qint32 rows = 0;
    qint32 columns = 0;
    *archive >> rows >> columns;
    if (!archive->IsOk())
        return false;
    // A record of an empty grid is valid and leaves the present sizes alone.
    if (rows <= 0 || columns <= 0)
        return true;
    // Counts that the rest of the data cannot hold fail here, before anything is read.
    if (!archive->CheckCount(qint64(rows) + columns, 12))
        return false;
    // Read into lists of their own, so a record that breaks off changes nothing in the grid. The
    // 12 bytes checked above are a four-byte size and an eight-byte share.
    QList<QPair<int, double>> widths(columns);
    QList<QPair<int, double>> heights(rows);
    for (auto& [size, share] : widths)
        *archive >> size >> share;
    for (auto& [size, share] : heights)
        *archive >> size >> share;
    if (!archive->IsOk())
        return false;
    // A record made for another grid applies its common part; no cell outside the grid.
    SetSizes(AxisOf(false), widths.mid(0, std::min(int(columns), m_nCols)));
    // The new sizes show after the next layout, which the caller has to start.
    SetSizes(AxisOf(true), heights.mid(0, std::min(int(rows), m_nRows)));
    return true;
}

bool SplitterCtrlBase::SaveState(CWinApp*, const char*, const char*) const
{
    return true;
}

bool SplitterCtrlBase::LoadState(CWinApp*, const char*, const char*)
{
    return true;
}
