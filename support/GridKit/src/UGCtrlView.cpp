/*
 * Shows the grid in two table views, one for the headings and one for the data rows, and turns
 * mouse, key and drag input into calls of the On... notifications. Heading rows have negative
 * numbers and data rows start at 0, so the sign of a row picks the view. Points and cell
 * rectangles given to the notifications have their origin at the top of the data view, which puts
 * the headings at negative y. Drawing goes through RedrawAll, RedrawCell or the collected hints
 * and ends in PaintCell, which reads the current cell and the colour settings.
 */
#include "GridKit/UGCtrl.h"

#include "UGView.h"

#include "platform/WinStyles.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

// ---- views

QWidget* CUGCtrl::GetHeadingWindow() const
{
    return m_headView->viewport();
}

QWidget* CUGCtrl::GetDataWindow() const
{
    return m_bodyView->viewport();
}

void CUGCtrl::ResetViews()
{
    // Hints collected earlier may name cells that are gone, and the full layout makes them
    // needless.
    m_hints.ClearHints();
    // The models come first: widths, spans and heights are set by section, and the sections come
    // from the models' row and column counts.
    m_headModel->Reset();
    m_bodyModel->Reset();
    ApplyColumns();
    ApplySpans();
    ApplyRowHeights();
    LayoutViews();
}

void CUGCtrl::ApplyColumns()
{
    for (int col = 0; col < m_cols; ++col)
        ApplyColumn(col);
}

void CUGCtrl::ApplyColumn(int col)
{
    const int width = m_colWidths[size_t(col)];
    for (CUGView* view : {m_headView, m_bodyView}) {
        // A width of 0 or less hides the column in both views, which keeps headings and data lined
        // up.
        view->setColumnHidden(col, width <= 0);
        if (width > 0)
            view->setColumnWidth(col, width);
    }
}

void CUGCtrl::ApplySpans()
{
    m_headView->clearSpans();
    m_bodyView->clearSpans();
    for (const Join& j : m_joins) {
        const bool heading = j.startRow < 0;
        CUGView* view = heading ? m_headView : m_bodyView;
        // Both ends of a join are inclusive, hence the + 1: rows 2 to 4 and columns 1 to 3 give a
        // span of 3 rows by 3 columns.
        view->setSpan(DataRowToModel(j.startRow, heading), j.startCol, int(j.endRow - j.startRow + 1),
                      j.endCol - j.startCol + 1);
    }
}

void CUGCtrl::ApplyRowHeights()
{
    m_headView->verticalHeader()->setDefaultSectionSize(m_thHeight);
    // Heading rows count up to -1, so two of them are visited as -2 and -1.
    for (int row = -GetTH_NumberRows(); row < 0; ++row)
        m_headView->setRowHeight(DataRowToModel(row, true), GetRowHeight(row));
    m_bodyView->verticalHeader()->setDefaultSectionSize(m_defRowHeight);
    for (size_t row = 0; row < m_rowHeights.size(); ++row)
        if (m_rowHeights[row] > 0)
            m_bodyView->setRowHeight(int(row), m_rowHeights[row]);
}

void CUGCtrl::LayoutViews()
{
    QRect area = contentsRect();
    // A margin wider than the grid is cut back to its right edge, so the width cannot turn
    // negative.
    area.setLeft(qMin(area.left() + m_leftMargin, area.right()));
    int headings = 0;
    for (int row = -GetTH_NumberRows(); row < 0; ++row)
        headings += GetRowHeight(row);
    // The headings get their height first and the data view takes the rest. With 100 pixels and
    // headings of 30, the data view starts 30 down and is 70 high; headings of 120 are cut to 100
    // and leave it 0.
    const int headHeight = qMin(headings, area.height());
    m_headView->setVisible(headHeight > 0);
    m_headView->setGeometry(area.left(), area.top(), area.width(), headHeight);
    m_bodyView->setGeometry(area.left(), area.top() + headHeight, area.width(), area.height() - headHeight);
}

void CUGCtrl::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutViews();
}

// ---- the grid's own colours and margin

void CUGCtrl::SetDefColorSet(const ColorSet& ids)
{
    m_colorSet = ids;
    // The order here must match the order of the ids, since both are read with the same index. An
    // id of 0 or less leaves its colour unchanged.
    CColorRes* targets[] = {&m_backColor, &m_lineColor, &m_oddColor, &m_clickColor, &m_clickTextColor, &m_liveColor};
    for (size_t i = 0; i < std::size(targets); ++i)
        if (ids[i] > 0)
            targets[i]->FromID(ids[i]);
    RedrawAll();
}

QColor CUGCtrl::GetBackgroundColor() const
{
    const QColor own = OnGetDefBackColor(UG_GRID);
    // An invalid colour from OnGetDefBackColor means the grid has none of its own, so the
    // palette's base colour is used.
    return own.isValid() ? own : palette().color(QPalette::Base);
}

int CUGCtrl::SetLeftMargin(int pixels)
{
    m_leftMargin = qMax(0, pixels);
    LayoutViews();
    return UG_SUCCESS;
}

void CUGCtrl::ApplyBackground()
{
    // A theme colour is read again at every redraw, so a theme change reaches it.
    const QColor back = OnGetDefBackColor(UG_GRID);
    // Without a colour of the grid's own the palettes stay as they are.
    if (!back.isValid())
        return;
    for (QWidget* area : {static_cast<QWidget*>(this), m_headView->viewport(), m_bodyView->viewport()}) {
        QPalette colours = area->palette();
        colours.setColor(QPalette::Base, back);
        colours.setColor(QPalette::Window, back);
        // A palette set already is left as it is (Qt would keep it too, but only after
        // resolving it against the parent's at every redraw).
        if (area->testAttribute(Qt::WA_SetPalette) && colours == area->palette()
            && colours.resolveMask() == area->palette().resolveMask())
            continue;
        area->setPalette(colours);
    }
    setAutoFillBackground(true);
}

// ---- drawing

void CUGCtrl::EnableUpdate(BOOL enable)
{
    // The flag must be set before RedrawAll, which returns at once while it is false. The hints
    // can go because everything is redrawn anyway.
    m_updating = enable != 0;
    setUpdatesEnabled(m_updating);
    if (m_updating) {
        m_hints.ClearHints();
        RedrawAll();
    }
}

void CUGCtrl::RedrawAll()
{
    // While painting is suspended nothing is drawn, and resuming redraws it all: the
    // background is taken then (a join or a width of a grid being filled took it each time).
    if (!m_updating)
        return;
    ApplyBackground();
    m_headView->viewport()->update();
    m_bodyView->viewport()->update();
}

void CUGCtrl::RedrawCell(int col, long row)
{
    // For a cell inside a join this is the rectangle of the whole join, so any of its cells
    // redraws all of it.
    const QRect rect = ViewportRect(col, row);
    if (!rect.isEmpty())
        (row < 0 ? m_headView : m_bodyView)->viewport()->update(rect);
}

void CUGCtrl::RedrawRow(long row)
{
    for (int col = 0; col < m_cols; ++col)
        RedrawCell(col, row);
}

// Gives the cell's rectangle in the coordinates of its own view, not shifted for headings as
// GetCellRect does. A cell outside the grid gives an empty rectangle, which callers take as
// nothing to draw or edit.
QRect CUGCtrl::ViewportRect(int col, long row) const
{
    if (!ValidCell(col, row))
        return {};
    int startCol = col;
    long startRow = row;
    // Moves both numbers to the first cell of a join, the one its span is attached to.
    GetJoinStartCell(&startCol, &startRow);
    const bool heading = startRow < 0;
    CUGView* view = heading ? m_headView : m_bodyView;
    const QAbstractItemModel* model = view->model();
    return view->visualRect(model->index(DataRowToModel(startRow, heading), startCol));
}

void CUGCtrl::PaintDrawHintsNow()
{
    // The rectangles are gathered per view, so each view is painted at most once however many
    // cells were hinted.
    QRegion head, body;
    for (const auto& cell : m_hints.Cells()) {
        const QRect rect = ViewportRect(cell.first, cell.second);
        if (rect.isEmpty())
            continue;
        if (cell.second < 0)
            head += rect;
        else
            body += rect;
    }
    // Cleared even while updating is off, as EnableUpdate redraws everything later. Clearing
    // before the painting also keeps hints that are added during it for the next call.
    m_hints.ClearHints();
    if (!m_updating)
        return;
    // Unlike update(), repaint() draws before it returns.
    if (!head.isEmpty())
        m_headView->viewport()->repaint(head);
    if (!body.isEmpty())
        m_bodyView->viewport()->repaint(body);
}

void CUGCtrl::SetDefFont(const QFont& font)
{
    m_defFont = font;
    m_headView->setFont(font);
    m_bodyView->setFont(font);
    RedrawAll();
}

int CUGCtrl::SetMargin(int margin)
{
    m_margin = qMax(margin, 0);
    RedrawAll();
    return UG_SUCCESS;
}

bool CUGCtrl::IsHighlighted(int col, long row) const
{
    // Heading rows are never highlighted. With no current cell m_currentRow is -1, which no data
    // row equals.
    if (row < 0 || row != m_currentRow)
        return false;
    if (m_highlightRow || m_fullRowSelect)
        return true;
    // Bit 2 of the mode highlights the current cell alone; bit 1 is its focus frame, drawn in
    // PaintCell.
    return (m_currentCellMode & 2) && col == m_currentCol;
}

// Picks the colours in a fixed order: highlight first, then the live colour, then the odd-row
// colour, and otherwise the cell's own. The highlight also changes the text colour, while the live
// and odd colours replace only the background.
void CUGCtrl::GetDrawColors(int col, long row, const CUGCell& cell, int selected, QColor& text, QColor& back) const
{
    text = cell.GetTextColor().GetQColor();
    back = cell.GetBackColor().GetQColor();
    if (selected) {
        text = cell.IsSet(UGCELL_HTEXTCOLOR_SET) ? cell.GetHTextColor().GetQColor() : m_clickTextColor.GetQColor();
        back = cell.IsSet(UGCELL_HBACKCOLOR_SET) ? cell.GetHBackColor().GetQColor() : m_clickColor.GetQColor();
        return;
    }
    if (row < 0)
        return;
    if (m_useLiveColor && m_liveCells.contains({col, row})) {
        back = m_liveColor.GetQColor();
        return;
    }
    // Rows alternate in bands of m_oddInterval. With an interval of 2, rows 0 and 1 are plain, 2
    // and 3 are coloured, and 4 and 5 are plain again. The test for more than 0 also keeps the
    // division from failing.
    if (m_useOddColor && m_oddInterval > 0 && (row / m_oddInterval) % 2 == 1) {
        int startCol = col;
        long startRow = row;
        // A cell for which a join is found keeps its own background, so the band does not colour
        // it.
        if (GetJoinStartCell(&startCol, &startRow) != UG_SUCCESS)
            back = m_oddColor.GetQColor();
    }
}

void CUGCtrl::PaintCell(QPainter* dc, const QRect& rect, int col, long row)
{
    CUGCell cell;
    if (GetCell(col, row, &cell) != UG_SUCCESS)
        return;
    // Set before each cell because the painter may still carry the font of the cell drawn before.
    dc->setFont(m_defFont);
    const int selected = IsHighlighted(col, row) ? 1 : 0;
    const int current = (col == m_currentCol && row == m_currentRow && row >= 0) ? 1 : 0;
    GetCellType(cell.GetCellType())->OnDraw(dc, rect, col, row, &cell, selected, current);
    if (current && (m_currentCellMode & 1) && !m_fullRowSelect && !m_highlightRow) {
        // drawRect with a one-pixel pen covers one pixel more than the given size. A cell 100 wide
        // gives a frame of 98, which paints 99 pixels and leaves the last one free.
        QRect frame = rect.adjusted(0, 0, -2, -2);
        OnDrawFocusRect(dc, &frame);
    }
}

// ---- geometry

int CUGCtrl::GetCellFromPoint(int x, int y, int* col, long* row) const
{
    *col = -1;
    *row = -1;
    // A negative y lies in the headings and is moved back into their view: with headings 40 high,
    // y -10 becomes 30. At y -50 it becomes -10, above the headings, and the call fails with
    // column and row at -1.
    const bool heading = y < 0;
    CUGView* view = heading ? m_headView : m_bodyView;
    const QPoint point = heading ? QPoint(x, y + m_headView->height()) : QPoint(x, y);
    if (point.y() < 0)
        return UG_ERROR;
    const QModelIndex index = view->indexAt(point);
    if (!index.isValid())
        return UG_ERROR;
    *col = index.column();
    *row = ModelRowToGrid(index.row(), heading);
    return UG_SUCCESS;
}

int CUGCtrl::GetCellRect(int col, long row, QRect* rect) const
{
    // On failure the caller's rectangle is not written, so it keeps what it held before.
    QRect r = ViewportRect(col, row);
    if (r.isEmpty())
        return UG_ERROR;
    int startCol = col;
    long startRow = row;
    GetJoinStartCell(&startCol, &startRow);
    // The reverse of the shift in GetCellFromPoint: heading cells end up above y 0.
    if (startRow < 0)
        r.translate(0, -m_headView->height());
    *rect = r;
    return UG_SUCCESS;
}

long CUGCtrl::GetTopRow() const
{
    const int row = m_bodyView->rowAt(0);
    return row < 0 ? 0 : row;
}

long CUGCtrl::GetBottomRow() const
{
    const int row = m_bodyView->rowAt(m_bodyView->viewport()->height() - 1);
    // No row at the lower edge means the rows end above it, so the last row is the answer; a grid
    // without rows gives -1.
    return row < 0 ? GetNumberRows() - 1 : row;
}

int CUGCtrl::GetVS_Width() const
{
    const QScrollBar* bar = m_bodyView->verticalScrollBar();
    return bar->isVisible() ? bar->width() : 0;
}

// ---- current cell

int CUGCtrl::GotoCell(int col, long row)
{
    // Only data cells can become current. OnCanMove is not asked here; MoveByKey and MouseEvent
    // ask it before they call.
    if (row < 0 || row >= GetNumberRows() || col < 0 || col >= m_cols)
        return UG_ERROR;
    const long oldRow = m_currentRow;
    const int oldCol = m_currentCol;
    if (oldRow == row && oldCol == col)
        return UG_SUCCESS;
    // Stored before the redraws and notifications, because highlighting and handlers read the new
    // position from these fields.
    m_currentRow = row;
    m_currentCol = col;
    // The old row may be -1 or may have been removed since, so it is checked before it is redrawn.
    if (oldRow >= 0 && oldRow < GetNumberRows())
        RedrawRow(oldRow);
    RedrawRow(row);
    if (OnCanViewMove(oldCol, oldRow, col, row))
        m_bodyView->scrollTo(m_bodyModel->index(int(row), col));
    // The row notification comes first and only for a new row; OnCellChange follows for every
    // move. Either old number may be -1.
    if (oldRow != row)
        OnRowChange(oldRow, row);
    OnCellChange(oldCol, col, oldRow, row);
    return UG_SUCCESS;
}

int CUGCtrl::GotoRow(long row)
{
    return GotoCell(m_currentCol < 0 ? 0 : m_currentCol, row);
}

int CUGCtrl::GotoCol(int col)
{
    return GotoCell(col, m_currentRow < 0 ? 0 : m_currentRow);
}

void CUGCtrl::ClearCurrent()
{
    // Remembered so that the old highlight can be wiped after the fields are reset. No change
    // notification is sent.
    const long old = m_currentRow;
    m_currentRow = -1;
    m_currentCol = -1;
    if (old >= 0)
        RedrawRow(old);
}

int CUGCtrl::SetMultiSelectMode(int mode)
{
    m_multiSelect = mode;
    return UG_SUCCESS;
}

int CUGCtrl::SetHighlightRow(int mode, BOOL)
{
    m_highlightRow = mode != 0;
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::SetCurrentCellMode(int mode)
{
    m_currentCellMode = mode;
    RedrawAll();
    return UG_SUCCESS;
}

QString CUGCtrl::CreateSelectedString() const
{
    if (m_currentRow < 0 || m_currentRow >= GetNumberRows())
        return {};
    if (!m_highlightRow && !m_fullRowSelect)
        return m_currentCol >= 0 ? QuickGetText(m_currentCol, m_currentRow) : QString();
    // With whole rows selected the visible columns are joined by tabs, and hidden ones are left
    // out.
    QStringList cells;
    for (int col = 0; col < m_cols; ++col)
        if (GetColWidth(col) > 0)
            cells.append(QuickGetText(col, m_currentRow));
    return cells.join(QLatin1Char('\t'));
}

// True means that the key is a moving key, even if the current cell stays where it is; false
// leaves the key to the caller.
bool CUGCtrl::MoveByKey(int key)
{
    static const int moving[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                 Qt::Key_Home, Qt::Key_End,  Qt::Key_Left,   Qt::Key_Right};
    if (std::find(std::begin(moving), std::end(moving), key) == std::end(moving))
        return false;
    const long rows = GetNumberRows();
    if (rows == 0 || m_cols == 0)
        return true;
    long row = m_currentRow;
    int col = m_currentCol < 0 ? 0 : m_currentCol;
    // One less than the rows in view, so a row of the old page stays visible: with rows 10 to 19
    // showing, a page is 9. It is at least 1, so the key still moves in a very low view.
    const long page = qMax(1L, GetBottomRow() - GetTopRow());
    if (row < 0) {
        // No current cell yet: any moving key goes to the first row.
        row = 0;
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        row += key == Qt::Key_Up ? -1 : 1;
    } else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        row += key == Qt::Key_PageUp ? -page : page;
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        row = key == Qt::Key_Home ? 0 : rows - 1;
    } else {
        // Left and right step over hidden columns.
        const int step = key == Qt::Key_Left ? -1 : 1;
        int next = col + step;
        // With column 2 hidden, Right goes from column 1 to 3. If no visible column is left on
        // that side, the column stays as it was.
        while (next >= 0 && next < m_cols && GetColWidth(next) <= 0)
            next += step;
        if (next >= 0 && next < m_cols)
            col = next;
    }
    // Steps past either end stop at the first or last row: in 20 rows, page down by 9 from row 15
    // gives 24 and is cut to 19.
    row = qBound(0L, row, rows - 1);
    if ((row != m_currentRow || col != m_currentCol) && OnCanMove(m_currentCol, m_currentRow, col, row))
        GotoCell(col, row);
    return true;
}

// ---- mouse

void CUGCtrl::MouseEvent(CUGView* view, int kind, const QPoint& viewportPoint, Qt::MouseButton button,
                         Qt::MouseButtons buttons)
{
    const bool heading = view->IsHeading();
    // Heading points are shifted to negative y, the form that GetCellFromPoint and the
    // notifications expect.
    const QPoint point = heading ? QPoint(viewportPoint.x(), viewportPoint.y() - m_headView->height()) : viewportPoint;
    int col = -1;
    long row = -1;
    GetCellFromPoint(point.x(), point.y(), &col, &row);
    QRect rect;
    GetCellRect(col, row, &rect);
    // Only the column tells whether a cell was hit, since row -1 is also a heading row.
    const bool onCell = col >= 0;
    CUGCell cell;
    if (onCell)
        GetCell(col, row, &cell);
    CUGCellType* type = onCell ? GetCellType(cell.GetCellType()) : nullptr;

    if (kind == CUGView::Move) {
        if (!heading) {
            UINT flags = 0;
            flags |= (buttons & Qt::LeftButton) ? MK_LBUTTON : 0;
            flags |= (buttons & Qt::RightButton) ? MK_RBUTTON : 0;
            flags |= (buttons & Qt::MiddleButton) ? MK_MBUTTON : 0;
            QPoint moved = point;
            OnMouseMove(col, row, &moved, flags, 0);
        }
        // A move without the left button ends here; with it the code goes on to the switch, where
        // a drag may start.
        if (!(buttons & Qt::LeftButton))
            return;
    } else if (button == Qt::RightButton) {
        if (kind == CUGView::Press || kind == CUGView::Release) {
            const int updn = kind == CUGView::Press ? 1 : 0;
            if (heading)
                OnTH_RClicked(col, row, updn, rect, point, 0);
            else
                OnRClicked(col, row, updn, rect, point, 0);
            // The menu opens on release, after the click has been reported, and takes the
            // unshifted point because it maps it from the view itself.
            if (kind == CUGView::Release)
                ShowMenu(view, col, row, viewportPoint);
        }
        return;
    } else if (button != Qt::LeftButton) {
        return;
    }

    switch (kind) {
    case CUGView::Press: {
        m_pressed = true;
        m_dragStarted = false;
        m_pressPoint = point;
        m_pressCol = col;
        m_pressRow = row;
        // The cell becomes current before its type and the handlers see the click, so they find it
        // as the current cell.
        if (onCell && row >= 0 && (col != m_currentCol || row != m_currentRow) &&
            OnCanMove(m_currentCol, m_currentRow, col, row))
            GotoCell(col, row);
        // The cell type gets the click first, and the handler learns through processed whether the
        // type has used it.
        const int processed = type && type->OnLClicked(col, row, 1, rect, point) ? 1 : 0;
        if (heading)
            OnTH_LClicked(col, row, 1, rect, point, processed);
        else
            OnLClicked(col, row, 1, rect, point, processed);
        break;
    }
    case CUGView::Release: {
        m_pressed = false;
        const int processed = type && type->OnLClicked(col, row, 0, rect, point) ? 1 : 0;
        if (heading) {
            OnTH_LClicked(col, row, 0, rect, point, processed);
            // Sorts only if the press was in the same column and the cell type did not take the
            // click.
            if (m_allowSort && !processed && onCell && col == m_pressCol) {
                // A column already sorted ascending turns to descending; any other case starts
                // with ascending.
                const bool ascending = !(m_sortCol == col && m_sortAscending);
                SortBy(col, ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
            }
        } else {
            OnLClicked(col, row, 0, rect, point, processed);
        }
        break;
    }
    case CUGView::DoubleClick: {
        // Qt sends a double click in place of the second press, so the press state is recorded
        // here as well.
        m_pressed = true;
        m_pressCol = col;
        m_pressRow = row;
        m_pressPoint = point;
        const int processed = type && type->OnDClicked(col, row, rect, point) ? 1 : 0;
        if (heading)
            OnTH_DClicked(col, row, rect, point, processed);
        else
            OnDClicked(col, row, rect, point, processed);
        // Only cells of the normal type open the editor, and only if the type did not handle the
        // double click.
        if (!processed && m_dblClickEdit && onCell && cell.GetCellType() == UGCT_NORMAL)
            StartEdit(col, row);
        break;
    }
    case CUGView::Move:
        // A drag needs a press on a data row and a movement of at least the system's drag
        // distance, so a shaky click starts none.
        if (m_pressed && !m_dragStarted && m_useDragAndDrop && !heading && m_pressRow >= 0 &&
            (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            // Both flags are set before StartDrag, which runs its own event loop; moves that
            // arrive meanwhile must not start a second drag.
            m_dragStarted = true;
            m_pressed = false;
            StartDrag();
        }
        break;
    }
}

// ---- pop-up menu and hints

int CUGCtrl::AddMenuItem(int id, const QString& text)
{
    m_menuItems.emplace_back(id, text);
    return UG_SUCCESS;
}

int CUGCtrl::EmptyMenu()
{
    m_menuItems.clear();
    return UG_SUCCESS;
}

void CUGCtrl::ShowMenu(CUGView* view, int col, long row, const QPoint& viewportPoint)
{
    const int section = view->IsHeading() ? UG_TOPHEADING : UG_GRID;
    // OnMenuStart is asked only if there are items, and before the menu is built, so a handler can
    // still change the list.
    if (m_menuItems.empty() || !OnMenuStart(col, row, section))
        return;
    QMenu menu(this);
    for (const auto& item : m_menuItems)
        menu.addAction(item.second)->setData(item.first);
    // Waits until the menu closes and gives null if nothing was chosen. The action belongs to the
    // menu, so its id is read before the menu goes out of scope.
    const QAction* chosen = menu.exec(view->viewport()->mapToGlobal(viewportPoint));
    if (chosen)
        OnMenuCommand(col, row, section, chosen->data().toInt());
}

int CUGCtrl::UseHints(BOOL state)
{
    m_useHints = state != 0;
    return UG_SUCCESS;
}

QString CUGCtrl::HintAt(CUGView* view, const QPoint& viewportPoint)
{
    if (!m_useHints)
        return {};
    const bool heading = view->IsHeading();
    const QPoint point = heading ? QPoint(viewportPoint.x(), viewportPoint.y() - m_headView->height()) : viewportPoint;
    int col = -1;
    long row = -1;
    // An empty text means no hint; it is returned when hints are off, no cell lies under the
    // point, or OnHint declines.
    if (GetCellFromPoint(point.x(), point.y(), &col, &row) != UG_SUCCESS)
        return {};
    QString text;
    if (!OnHint(col, row, heading ? UG_TOPHEADING : UG_GRID, &text))
        return {};
    return text;
}

// ---- notifications: the defaults do nothing or allow

void CUGCtrl::OnSetup() {}
void CUGCtrl::OnLClicked(int, long, int, const QRect&, const QPoint&, int) {}
void CUGCtrl::OnRClicked(int, long, int, const QRect&, const QPoint&, int) {}
void CUGCtrl::OnDClicked(int, long, const QRect&, const QPoint&, int) {}
void CUGCtrl::OnTH_LClicked(int, long, int, const QRect&, const QPoint&, int) {}

void CUGCtrl::OnTH_DClicked(int col, long row, const QRect& rect, const QPoint& point, int processed)
{
    // By default heading double clicks arrive in OnDClicked, where a negative row tells them from
    // data cells. OnTH_LClicked is not passed on this way.
    OnDClicked(col, row, rect, point, processed);
}

void CUGCtrl::OnTH_RClicked(int col, long row, int updn, const QRect& rect, const QPoint& point, int processed)
{
    OnRClicked(col, row, updn, rect, point, processed);
}

void CUGCtrl::OnMouseMove(int, long, QPoint*, UINT, int) {}
void CUGCtrl::OnKeyDown(int*, int) {}
void CUGCtrl::OnCharDown(int*, int) {}

int CUGCtrl::OnMenuStart(int, long, int)
{
    return TRUE;
}

void CUGCtrl::OnMenuCommand(int, long, int, int) {}

int CUGCtrl::OnHint(int, long, int, QString*)
{
    return FALSE;
}

void CUGCtrl::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    QPen pen(QColor(0, 0, 0));
    pen.setStyle(Qt::DotLine);
    dc->setPen(pen);
    dc->setBrush(Qt::NoBrush);
    dc->drawRect(*rect);
}

QColor CUGCtrl::OnGetDefBackColor(int) const
{
    // The first id of the colour set decides. Without one the colour is invalid, which
    // ApplyBackground and GetBackgroundColor read as none set.
    return m_colorSet[0] > 0 ? m_backColor.GetQColor() : QColor();
}

int CUGCtrl::OnCellTypeNotify(int, int, long, long, long long)
{
    return 0;
}

void CUGCtrl::OnGetCell(int, long, CUGCell*) const {}

int CUGCtrl::OnCanMove(int, long, int, long)
{
    return TRUE;
}

int CUGCtrl::OnCanViewMove(int, long, int, long)
{
    return TRUE;
}

void CUGCtrl::OnRowChange(long, long) {}

int CUGCtrl::OnEditStart(int, long)
{
    return TRUE;
}

int CUGCtrl::OnEditFinish(int, long, const QString&, BOOL)
{
    // TRUE lets EndEdit store the text; an override that returns FALSE keeps the old one.
    return TRUE;
}
void CUGCtrl::OnCellChange(int, int, long, long) {}

QMimeData* CUGCtrl::CreateDragData() const
{
    // The caller takes over the new object; StartDrag passes it on to the QDrag, which then owns
    // it.
    auto* data = new QMimeData;
    data->setText(CreateSelectedString());
    return data;
}

int CUGCtrl::StartDrag()
{
    // Made with new because Qt disposes of the drag object itself after exec, so it must not be
    // deleted here.
    auto* drag = new QDrag(this);
    drag->setMimeData(CreateDragData());
    drag->exec(Qt::MoveAction);
    return 0;
}

int CUGCtrl::OnDragEnter(const QMimeData* data)
{
    // Null data is refused, as is anything without text or any drag while the setting is off.
    // OnDragOver applies the same test at each cell.
    return m_useDragAndDrop && data && data->hasText() ? 1 : 0;
}

int CUGCtrl::OnDragOver(const QMimeData* data, int, long)
{
    return OnDragEnter(data);
}

int CUGCtrl::OnDragDrop(const QMimeData*, int, long)
{
    return 0;
}

void CUGCtrl::OnDragLeave() {}
