// The splitter's mouse handling: hit tests, cursors, drags of bars and crossings, their
// cancelling, halving by double-click, and painting through the draw manager.
#include "FormContainers/SplitterCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The index of the bar before which the coordinate lies, walking the cells from the snap
// edge; -1 inside a cell or past the last one.
template <class Edges>
int BarBefore(int count, int value, bool fromHigh, Edges edges)
{
    for (int i = 0; i < count; ++i) {
        const auto [low, high] = edges(i);
        if (fromHigh ? value >= high : value < low)
            return i - 1;
        if (value >= low && value < high)
            return -1;
    }
    return -1;
}

} // namespace

// ---- hit testing

void SplitterCtrlBase::HitTest(QPoint point, int* row, int* column) const
{
    int r = -1;
    int c = -1;
    if (m_nRows > 0 && m_nCols > 0) {
        c = BarBefore(m_nCols, point.x(), SnappedRight(), [this](int i) {
            const CRect& rc = m_grid[0][i].cur.rc;
            return std::pair(rc.left, rc.right);
        });
        r = BarBefore(m_nRows, point.y(), SnappedBottom(), [this](int i) {
            const CRect& rc = m_grid[i][0].cur.rc;
            return std::pair(rc.top, rc.bottom);
        });
    }
    if (row)
        *row = r;
    if (column)
        *column = c;
}

void SplitterCtrlBase::ActiveHit(QPoint point, int& row, int& column) const
{
    HitTest(point, &row, &column);
    if (row >= 0 && !IsActiveRowSplitter(row))
        row = -1;
    if (column >= 0 && !IsActiveColumnSplitter(column))
        column = -1;
}

UINT SplitterCtrlBase::HitCode(QPoint point) const
{
    int row = -1;
    int column = -1;
    ActiveHit(point, row, column);
    if (row >= 0 && column >= 0)
        return kHitCrossing;
    if (column >= 0)
        return kHitColumnBar;
    if (row >= 0)
        return kHitRowBar;
    return kHitClient;
}

void SplitterCtrlBase::GetSplitterRect(bool horizontal, int bar, RECT* rect) const
{
    const CRect client = ClientRect();
    CRect result;
    if (horizontal) {
        const CRect& cell = m_grid[bar][0].cur.rc;
        const int top = SnappedBottom() ? cell.top - BarHeight() : cell.bottom;
        result.SetRect(client.left, top, client.right, top + BarHeight());
    } else {
        const CRect& cell = m_grid[0][bar].cur.rc;
        const int left = SnappedRight() ? cell.left - BarWidth() : cell.right;
        result.SetRect(left, client.top, left + BarWidth(), client.bottom);
    }
    *rect = result;
}

void SplitterCtrlBase::IsDraggingState(bool* row, bool* column, bool* crossing) const
{
    if (row)
        *row = m_bDragRow;
    if (column)
        *column = m_bDragColumn;
    if (crossing)
        *crossing = m_bDragCross;
}

void SplitterCtrlBase::UpdateCursor(QPoint point)
{
    UINT code = HitCode(point);
    if (m_bDragRow)
        code = kHitRowBar;
    else if (m_bDragColumn)
        code = kHitColumnBar;
    else if (m_bDragCross)
        code = kHitCrossing;
    switch (code) {
    case kHitRowBar:
        setCursor(m_hCursorRow);
        break;
    case kHitColumnBar:
        setCursor(m_hCursorColumn);
        break;
    case kHitCrossing:
        setCursor(m_hCursorCross);
        break;
    default:
        unsetCursor();
    }
}

// ---- dragging

void SplitterCtrlBase::StartDragging(QPoint point)
{
    ActiveHit(point, m_nDragRow, m_nDragColumn);
    m_bDragCross = m_nDragRow >= 0 && m_nDragColumn >= 0;
    m_bDragRow = m_nDragRow >= 0 && !m_bDragCross;
    m_bDragColumn = m_nDragColumn >= 0 && !m_bDragCross;
    if (!IsDragging())
        return;
    m_ptStart = point;
    for (QList<CELL>& row : m_grid) {
        for (CELL& cell : row)
            cell.drag = cell.cur;
    }
    // The press holds the mouse for this window until the button goes up. Escape, and
    // mouse input that reaches another window because it took the mouse, end the drag
    // whichever widget has the keyboard.
    qApp->installEventFilter(this);
    if (IsTracking()) {
        s_rcTrackRow = CRect();
        s_rcTrackColumn = CRect();
        if (m_nDragRow >= 0)
            GetSplitterRect(true, m_nDragRow, &s_rcTrackRow);
        if (m_nDragColumn >= 0)
            GetSplitterRect(false, m_nDragColumn, &s_rcTrackColumn);
        update();
    }
}

void SplitterCtrlBase::TrackDragging(QPoint point)
{
    if (m_nDragRow >= 0)
        DragRow(m_nDragRow, point.y() - m_ptStart.y());
    if (m_nDragColumn >= 0)
        DragColumn(m_nDragColumn, point.x() - m_ptStart.x());
}

void SplitterCtrlBase::DragColumn(int bar, int delta)
{
    const bool tracking = IsTracking();
    auto basis = [&](int c) -> const GEOMETRY& { return tracking ? m_grid[0][c].cur : m_grid[0][c].drag; };
    const int total = basis(bar).rc.Width() + basis(bar + 1).rc.Width();
    const double share = basis(bar).dDynamicWidth + basis(bar + 1).dDynamicWidth;
    const auto split = splitterlayout::MoveBar(basis(bar).rc.Width(), basis(bar + 1).rc.Width(),
                                               SnappedRight() ? -delta : delta, m_nMinWidth);
    const double firstShare = total > 0 ? double(split.first) / total * share : 0.0;
    for (QList<CELL>& row : m_grid) {
        GEOMETRY& first = tracking ? row[bar].drag : row[bar].cur;
        GEOMETRY& second = tracking ? row[bar + 1].drag : row[bar + 1].cur;
        if (SnappedRight()) {
            first.rc.left = first.rc.right - split.first;
            second.rc.right = second.rc.left + split.second;
        } else {
            first.rc.right = first.rc.left + split.first;
            second.rc.left = second.rc.right - split.second;
        }
        first.nStaticWidth = split.first;
        second.nStaticWidth = split.second;
        first.dDynamicWidth = firstShare;
        second.dDynamicWidth = std::max(0.0, share - firstShare);
        if (!tracking) {
            MoveWindow(row[bar]);
            MoveWindow(row[bar + 1]);
        }
    }
    const GEOMETRY& first = tracking ? m_grid[0][bar].drag : m_grid[0][bar].cur;
    const GEOMETRY& second = tracking ? m_grid[0][bar + 1].drag : m_grid[0][bar + 1].cur;
    const CRect client = ClientRect();
    if (tracking) {
        const int left = SnappedRight() ? second.rc.right : first.rc.right;
        const int right = SnappedRight() ? first.rc.left : second.rc.left;
        s_rcTrackColumn.SetRect(left, client.top, right, client.bottom);
        update();
    } else {
        const int left = std::min(first.rc.left, second.rc.left);
        const int right = std::max(first.rc.right, second.rc.right);
        update(QRect(left, client.top, right - left, client.Height()));
    }
}

void SplitterCtrlBase::DragRow(int bar, int delta)
{
    const bool tracking = IsTracking();
    auto basis = [&](int r) -> const GEOMETRY& { return tracking ? m_grid[r][0].cur : m_grid[r][0].drag; };
    const int total = basis(bar).rc.Height() + basis(bar + 1).rc.Height();
    const double share = basis(bar).dDynamicHeight + basis(bar + 1).dDynamicHeight;
    const auto split = splitterlayout::MoveBar(basis(bar).rc.Height(), basis(bar + 1).rc.Height(),
                                               SnappedBottom() ? -delta : delta, m_nMinHeight);
    const double firstShare = total > 0 ? double(split.first) / total * share : 0.0;
    for (int c = 0; c < m_nCols; ++c) {
        CELL& firstCell = m_grid[bar][c];
        CELL& secondCell = m_grid[bar + 1][c];
        GEOMETRY& first = tracking ? firstCell.drag : firstCell.cur;
        GEOMETRY& second = tracking ? secondCell.drag : secondCell.cur;
        if (SnappedBottom()) {
            first.rc.top = first.rc.bottom - split.first;
            second.rc.bottom = second.rc.top + split.second;
        } else {
            first.rc.bottom = first.rc.top + split.first;
            second.rc.top = second.rc.bottom - split.second;
        }
        first.nStaticHeight = split.first;
        second.nStaticHeight = split.second;
        first.dDynamicHeight = firstShare;
        second.dDynamicHeight = std::max(0.0, share - firstShare);
        if (!tracking) {
            MoveWindow(firstCell);
            MoveWindow(secondCell);
        }
    }
    const GEOMETRY& first = tracking ? m_grid[bar][0].drag : m_grid[bar][0].cur;
    const GEOMETRY& second = tracking ? m_grid[bar + 1][0].drag : m_grid[bar + 1][0].cur;
    const CRect client = ClientRect();
    if (tracking) {
        const int top = SnappedBottom() ? second.rc.bottom : first.rc.bottom;
        const int bottom = SnappedBottom() ? first.rc.top : second.rc.top;
        s_rcTrackRow.SetRect(client.left, top, client.right, bottom);
        update();
    } else {
        const int top = std::min(first.rc.top, second.rc.top);
        const int bottom = std::max(first.rc.bottom, second.rc.bottom);
        update(QRect(client.left, top, client.Width(), bottom - top));
    }
}

void SplitterCtrlBase::StopDragging(bool apply)
{
    if (!IsDragging())
        return;
    const bool tracking = IsTracking();
    if (tracking) {
        s_rcTrackRow = CRect();
        s_rcTrackColumn = CRect();
    }
    // A tracking drag kept its result aside; a live one kept the sizes from before it.
    if (tracking == apply) {
        for (QList<CELL>& row : m_grid) {
            for (CELL& cell : row)
                cell.cur = cell.drag;
        }
        MoveWindows();
    }
    m_bDragRow = m_bDragColumn = m_bDragCross = false;
    qApp->removeEventFilter(this);
    unsetCursor();
    update();
}

void SplitterCtrlBase::CancelDragging()
{
    StopDragging(false);
}

// ---- halving

void SplitterCtrlBase::HalveRow(int bar)
{
    const GEOMETRY& upper = m_grid[bar][0].cur;
    const GEOMETRY& lower = m_grid[bar + 1][0].cur;
    const int total = upper.rc.Height() + lower.rc.Height();
    const double share = upper.dDynamicHeight + lower.dDynamicHeight;
    const auto split = splitterlayout::HalveBar(upper.rc.Height(), lower.rc.Height(), m_nMinHeight);
    const double firstShare = total > 0 ? double(split.first) / total * share : 0.0;
    int top = 0;
    int bottom = 0;
    for (int c = 0; c < m_nCols; ++c) {
        GEOMETRY& first = m_grid[bar][c].cur;
        GEOMETRY& second = m_grid[bar + 1][c].cur;
        if (SnappedBottom()) {
            first.rc.top = first.rc.bottom - split.first;
            second.rc.bottom = second.rc.top + split.second;
            top = second.rc.top;
            bottom = first.rc.bottom;
        } else {
            first.rc.bottom = first.rc.top + split.first;
            second.rc.top = second.rc.bottom - split.second;
            top = first.rc.top;
            bottom = second.rc.bottom;
        }
        first.nStaticHeight = split.first;
        second.nStaticHeight = split.second;
        first.dDynamicHeight = firstShare;
        second.dDynamicHeight = std::max(0.0, share - firstShare);
        MoveWindow(m_grid[bar][c]);
        MoveWindow(m_grid[bar + 1][c]);
    }
    const CRect client = ClientRect();
    update(QRect(client.left, top, client.Width(), bottom - top));
}

void SplitterCtrlBase::HalveColumn(int bar)
{
    const GEOMETRY& near = m_grid[0][bar].cur;
    const GEOMETRY& far = m_grid[0][bar + 1].cur;
    const int total = near.rc.Width() + far.rc.Width();
    const double share = near.dDynamicWidth + far.dDynamicWidth;
    const auto split = splitterlayout::HalveBar(near.rc.Width(), far.rc.Width(), m_nMinWidth);
    const double firstShare = total > 0 ? double(split.first) / total * share : 0.0;
    int left = 0;
    int right = 0;
    for (QList<CELL>& row : m_grid) {
        GEOMETRY& first = row[bar].cur;
        GEOMETRY& second = row[bar + 1].cur;
        if (SnappedRight()) {
            first.rc.left = first.rc.right - split.first;
            second.rc.right = second.rc.left + split.second;
            left = second.rc.left;
            right = first.rc.right;
        } else {
            first.rc.right = first.rc.left + split.first;
            second.rc.left = second.rc.right - split.second;
            left = first.rc.left;
            right = second.rc.right;
        }
        first.nStaticWidth = split.first;
        second.nStaticWidth = split.second;
        first.dDynamicWidth = firstShare;
        second.dDynamicWidth = std::max(0.0, share - firstShare);
        MoveWindow(row[bar]);
        MoveWindow(row[bar + 1]);
    }
    const CRect client = ClientRect();
    update(QRect(left, client.top, right - left, client.Height()));
}

// ---- events

void SplitterCtrlBase::mousePressEvent(QMouseEvent* event)
{
    if (IsDragging()) {
        // The right or the middle button gives the drag up.
        if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
            CancelDragging();
        return;
    }
    if (event->button() == Qt::LeftButton)
        StartDragging(event->position().toPoint());
    if (!IsDragging())
        QWidget::mousePressEvent(event);
}

void SplitterCtrlBase::mouseMoveEvent(QMouseEvent* event)
{
    if (IsDragging())
        TrackDragging(event->position().toPoint());
    UpdateCursor(event->position().toPoint());
}

void SplitterCtrlBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsDragging() && event->button() == Qt::LeftButton)
        StopDragging(true);
    else
        QWidget::mouseReleaseEvent(event);
}

void SplitterCtrlBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of the double-click started a drag that has not moved yet.
    CancelDragging();
    int row = -1;
    int column = -1;
    ActiveHit(event->position().toPoint(), row, column);
    if (row >= 0)
        HalveRow(row);
    if (column >= 0)
        HalveColumn(column);
}

void SplitterCtrlBase::hideEvent(QHideEvent* event)
{
    CancelDragging();
    QWidget::hideEvent(event);
}

bool SplitterCtrlBase::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsDragging())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // The key still goes on to its receiver.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            CancelDragging();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        // Another window took the mouse: the drag has lost its capture. (An event this
        // window passes on to its parents is still its own.)
        if (QWidget* grabber = QWidget::mouseGrabber(); grabber && grabber != this)
            CancelDragging();
        else if (watched->isWidgetType() && watched != this && !static_cast<QWidget*>(watched)->isAncestorOf(this))
            CancelDragging();
        break;
    case QEvent::ApplicationDeactivate:
        CancelDragging();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- painting

void SplitterCtrlBase::paintEvent(QPaintEvent*)
{
    if (!m_pDrawManager)
        return;
    QPainter dc(this);
    m_pDrawManager->DrawBegin(&dc);
    CRect bar;
    for (int r = 0; r + 1 < m_nRows && m_nCols > 0; ++r) {
        GetSplitterRect(true, r, &bar);
        m_pDrawManager->DrawSplitter(&dc, true, r, &bar);
    }
    for (int c = 0; c + 1 < m_nCols && m_nRows > 0; ++c) {
        GetSplitterRect(false, c, &bar);
        m_pDrawManager->DrawSplitter(&dc, false, c, &bar);
    }
    m_pDrawManager->DrawEnd(&dc);
    if (m_bShowBorder) {
        const CRect frame(rect());
        m_pDrawManager->DrawBorder(&dc, &frame);
    }
    if (IsDragging() && IsTracking()) {
        const CRect none;
        if (!s_rcTrackRow.IsRectEmpty())
            m_pDrawManager->DrawDragRect(&dc, true, true, &none, &s_rcTrackRow);
        if (!s_rcTrackColumn.IsRectEmpty())
            m_pDrawManager->DrawDragRect(&dc, false, true, &none, &s_rcTrackColumn);
    }
}
