// The splitter's mouse handling: hit tests, cursors, drags of bars and crossings, their
// cancelling, halving by double-click, and painting through the draw manager.
#include "FormContainers/SplitterCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// The index of the bar before which the coordinate lies, walking the cells from the snap
// edge; -1 inside a cell or past the last one.
template <class Edges>
int BarBefore(int count, int value, bool fromHigh, Edges edges)
{
    // With columns at 0 to 100 and 106 to 200, x = 103 is past cell 0 and before cell 1, which
    // gives bar 0. Snapped to the right the same cells have indexes 1 and 0, and 103 >= 100 at
    // index 1 gives bar 0 again. A point outside the snap edge gives -1 through i - 1 at index 0.
    for (int i = 0; i < count; ++i) {
        const auto [low, high] = edges(i);
        if (fromHigh ? value >= high : value < low)
            return i - 1;
        if (value >= low && value < high)
            return -1;
    }
    return -1;
}

// A layer over the whole splitter, above the windows of the cells, that only paints: the
// tracking band of a drag must show where it crosses a cell's window.
class TrackOverlay : public QWidget {
public:
    TrackOverlay(QWidget* parent, std::function<void(QPainter*)> paint) : QWidget(parent), m_paint(std::move(paint))
    {
        // Mouse input passes through to what lies below, and the missing background leaves the
        // cells visible around the band.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // The overlay has the same origin as the splitter, so the tracking bands can be painted
        // without conversion.
        setGeometry(parent->rect());
        raise();
        // A child made after its parent was shown stays hidden until it is shown itself.
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter dc(this);
        m_paint(&dc);
    }

private:
    // Calls back into the splitter, which is the parent of this widget and deletes it when the
    // drag stops.
    std::function<void(QPainter*)> m_paint;
};

} // namespace

// ---- hit testing

void SplitterCtrlBase::HitTest(QPoint point, int* row, int* column) const
{
    int r = -1;
    int c = -1;
    if (m_nRows > 0 && m_nCols > 0) {
        // The columns are tested on row 0 and the rows on column 0, each by one coordinate only. A
        // bar is therefore hit along its whole length, and a crossing yields both indexes.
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
    // A bar that is switched off counts as no hit. At a crossing with one such bar, the other can
    // still be dragged by itself.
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
    // Has to be tested first, since a crossing also meets both conditions below.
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
        // The bar adjoins the cell on the side away from the snap edge. With a bar height of 6, a
        // cell ending at 100 gives 100 to 106; snapped to the bottom, a cell starting at 100 gives
        // 94 to 100. The bar must have a cell on each side and rect must not be null.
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
    // The kind of drag overrides the hit, because the mouse can leave the bar while it is being
    // dragged, for instance when a cell has reached its minimum.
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
    // Both indexes are -1 on a miss, and then no flag is set. On a hit exactly one flag is set; a
    // crossing keeps both indexes, which TrackDragging and the tracking bands go by.
    ActiveHit(point, m_nDragRow, m_nDragColumn);
    m_bDragCross = m_nDragRow >= 0 && m_nDragColumn >= 0;
    m_bDragRow = m_nDragRow >= 0 && !m_bDragCross;
    m_bDragColumn = m_nDragColumn >= 0 && !m_bDragCross;
    if (!IsDragging())
        return;
    m_ptStart = point;
    for (QList<CELL>& row : m_grid) {
        // The copy has two uses. A live drag changes cur and keeps the starting sizes here; a
        // tracking drag leaves cur alone and collects its result here.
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
        m_pTrackOverlay = new TrackOverlay(this, [this](QPainter* dc) { PaintTracking(dc); });
    }
}

void SplitterCtrlBase::TrackDragging(QPoint point)
{
    // The distance is measured from the press and not from the last move, so rounding and stops at
    // the minimum do not add up over a drag. At a crossing both bars move.
    if (m_nDragRow >= 0)
        DragAt(true, m_nDragRow, point.y() - m_ptStart.y());
    if (m_nDragColumn >= 0)
        DragAt(false, m_nDragColumn, point.x() - m_ptStart.x());
}

void SplitterCtrlBase::ApplySplit(const Axis& axis, int bar, splitterlayout::Split split, int total, double share,
                                  bool toDrag, bool moveWindows)
{
    // The pair keeps its common share, divided by pixels: a split of 100 and 200 with a share of
    // 0.6 gives 0.2 and 0.4. With a total of 0 the second cell takes it all.
    const double firstShare = total > 0 ? double(split.first) / total * share : 0.0;
    for (int k = 0; k < axis.across; ++k) {
        CELL& firstCell = CellOf(axis, bar, k);
        CELL& secondCell = CellOf(axis, bar + 1, k);
        GEOMETRY& first = toDrag ? firstCell.drag : firstCell.cur;
        GEOMETRY& second = toDrag ? secondCell.drag : secondCell.cur;
        // The outer edges of the pair stay where they are and only the edges at the bar move.
        // Counted from the high edge, the first cell is the right or lower one, so its low edge is
        // the one that moves.
        if (axis.fromHigh) {
            first.rc.*axis.low = first.rc.*axis.high - split.first;
            second.rc.*axis.high = second.rc.*axis.low + split.second;
        } else {
            first.rc.*axis.high = first.rc.*axis.low + split.first;
            second.rc.*axis.low = second.rc.*axis.high - split.second;
        }
        // Size and share are both updated, so that a later RecalcLayout starts from the dragged
        // state.
        first.*axis.size = split.first;
        second.*axis.size = split.second;
        first.*axis.share = firstShare;
        // The lower limit keeps a rounding error from making the share negative.
        second.*axis.share = std::max(0.0, share - firstShare);
        // MoveWindow places a window by cur, so this is requested only when cur is what was
        // changed.
        if (moveWindows) {
            MoveWindow(firstCell);
            MoveWindow(secondCell);
        }
    }
}

CRect SplitterCtrlBase::PairBand(const Axis& axis, int bar, bool drag, bool barOnly) const
{
    const CRect& first = drag ? CellOf(axis, bar, 0).drag.rc : CellOf(axis, bar, 0).cur.rc;
    const CRect& second = drag ? CellOf(axis, bar + 1, 0).drag.rc : CellOf(axis, bar + 1, 0).cur.rc;
    int low;
    int high;
    // Either the gap between the two cells, which is the bar, or the whole stretch of both cells
    // with the bar. In the other direction the band always spans the client area.
    if (barOnly) {
        low = axis.fromHigh ? second.*axis.high : first.*axis.high;
        high = axis.fromHigh ? first.*axis.low : second.*axis.low;
    } else {
        low = std::min(first.*axis.low, second.*axis.low);
        high = std::max(first.*axis.high, second.*axis.high);
    }
    CRect band = ClientRect();
    band.*axis.low = low;
    band.*axis.high = high;
    return band;
}

void SplitterCtrlBase::DragAt(bool rows, int bar, int delta)
{
    const Axis axis = AxisOf(rows);
    const bool tracking = IsTracking();
    // Measured from the sizes at the start of the drag.
    const GEOMETRY& first = tracking ? CellOf(axis, bar, 0).cur : CellOf(axis, bar, 0).drag;
    // The source is the copy that ApplySplit does not write, so each move starts from the same
    // sizes.
    const GEOMETRY& second = tracking ? CellOf(axis, bar + 1, 0).cur : CellOf(axis, bar + 1, 0).drag;
    const int firstSize = first.rc.*axis.high - first.rc.*axis.low;
    const int secondSize = second.rc.*axis.high - second.rc.*axis.low;
    const double share = first.*axis.share + second.*axis.share;
    // Snapped to the right or bottom, the first cell lies beyond the bar: a move of 10 to the
    // right makes it smaller, so the distance is passed as -10.
    const auto split = splitterlayout::MoveBar(firstSize, secondSize, axis.fromHigh ? -delta : delta, axis.minimum);
    ApplySplit(axis, bar, split, firstSize + secondSize, share, tracking, !tracking);
    if (tracking) {
        (rows ? s_rcTrackRow : s_rcTrackColumn) = PairBand(axis, bar, true, true);
        RepaintTracking();
    } else {
        // The outer edges of the pair do not move, so this area covers the old and the new place
        // of the bar.
        update(PairBand(axis, bar, false, false).ToQRect());
    }
}

void SplitterCtrlBase::StopDragging(bool apply)
{
    // Callers need not know whether a drag is on; a second call does nothing.
    if (!IsDragging())
        return;
    const bool tracking = IsTracking();
    // Clearing the bands and deleting the overlay takes the tracking picture off the screen,
    // whether or not the result is applied.
    if (tracking) {
        s_rcTrackRow = CRect();
        s_rcTrackColumn = CRect();
        delete m_pTrackOverlay.data();
    }
    // A tracking drag kept its result aside; a live one kept the sizes from before it.
    if (tracking == apply) {
        // Copies the result of an applied tracking drag, or restores the sizes before a cancelled
        // live one. In the other two cases cur is already right.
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

void SplitterCtrlBase::HalveAt(bool rows, int bar)
{
    const Axis axis = AxisOf(rows);
    // These refer to the cells that ApplySplit is about to change, so sizes and share are worked
    // out beforehand.
    const GEOMETRY& first = CellOf(axis, bar, 0).cur;
    const GEOMETRY& second = CellOf(axis, bar + 1, 0).cur;
    const int firstSize = first.rc.*axis.high - first.rc.*axis.low;
    const int secondSize = second.rc.*axis.high - second.rc.*axis.low;
    const double share = first.*axis.share + second.*axis.share;
    const auto split = splitterlayout::HalveBar(firstSize, secondSize, axis.minimum);
    // Written straight to cur with the windows moved at once, in tracking mode too.
    ApplySplit(axis, bar, split, firstSize + secondSize, share, false, true);
    update(PairBand(axis, bar, false, false).ToQRect());
}

// ---- events

void SplitterCtrlBase::mousePressEvent(QMouseEvent* event)
{
    if (IsDragging()) {
        // The right or the middle button gives the drag up.
        if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
            CancelDragging();
        // Other presses during a drag are swallowed, so they can neither start a second drag nor
        // reach the base class.
        return;
    }
    if (event->button() == Qt::LeftButton)
        StartDragging(event->position().toPoint());
    // A press that hit no active bar is handled as in a plain widget.
    if (!IsDragging())
        QWidget::mousePressEvent(event);
}

void SplitterCtrlBase::mouseMoveEvent(QMouseEvent* event)
{
    if (IsDragging())
        TrackDragging(event->position().toPoint());
    // Also runs without a button held, which changes the cursor when the mouse passes over a bar.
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
    // Both conditions hold at a crossing, which halves the two rows and the two columns beside it.
    if (row >= 0)
        HalveAt(true, row);
    if (column >= 0)
        HalveAt(false, column);
}

void SplitterCtrlBase::hideEvent(QHideEvent* event)
{
    // The drag is given up with its old sizes, so none is left open on a hidden splitter.
    CancelDragging();
    QWidget::hideEvent(event);
}

bool SplitterCtrlBase::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application and only watches them: the base class
    // returns false, so each goes on to its receiver.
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
    // Once another application is active the release may never arrive here, so the drag is
    // cancelled.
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
    // There is one bar fewer than there are rows. GetSplitterRect reads column 0, so at least one
    // column must exist.
    for (int r = 0; r + 1 < m_nRows && m_nCols > 0; ++r) {
        GetSplitterRect(true, r, &bar);
        m_pDrawManager->DrawSplitter(&dc, true, r, &bar);
    }
    for (int c = 0; c + 1 < m_nCols && m_nRows > 0; ++c) {
        GetSplitterRect(false, c, &bar);
        m_pDrawManager->DrawSplitter(&dc, false, c, &bar);
    }
    // Comes after the bars, since SplitterCtrl draws its lines over their edge pixels.
    m_pDrawManager->DrawEnd(&dc);
    if (m_bShowBorder) {
        // The frame uses the full widget rectangle, because the border lies in the margins outside
        // ClientRect.
        const CRect frame(rect());
        m_pDrawManager->DrawBorder(&dc, &frame);
    }
}

void SplitterCtrlBase::PaintTracking(QPainter* dc)
{
    if (!m_pDrawManager || !IsDragging())
        return;
    // SplitterCtrl::DrawDragRect uses only the last rectangle, so an empty one can be passed
    // before it.
    const CRect none;
    if (!s_rcTrackRow.IsRectEmpty())
        m_pDrawManager->DrawDragRect(dc, true, true, &none, &s_rcTrackRow);
    if (!s_rcTrackColumn.IsRectEmpty())
        m_pDrawManager->DrawDragRect(dc, false, true, &none, &s_rcTrackColumn);
}

void SplitterCtrlBase::RepaintTracking()
{
    // A live drag has no overlay, and then there is nothing to repaint.
    if (m_pTrackOverlay)
        m_pTrackOverlay->update();
}
