/*
 * A bar between two panes that the user drags to resize them. A press on it puts an inverting
 * overlay in the parent panel; the release hides the overlay, moves the bar within its limits and
 * sends the panel WM_SPLITTER_MOVED with the distance. Orientation 1 is a horizontal bar that
 * moves up and down, 0 a vertical one that moves sideways, and a negative value turns dragging
 * off. Create sets the panel and the first limits, and SetPanes then takes both position and
 * limits from the panes. The drag works in screen coordinates, the limits in panel coordinates.
 */
#include "ChartKernel/SplitterBar.h"

#include "ChartKernel/TrackerOverlay.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/SystemMetrics.h"
#include "platform/Window.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The width of a sizing frame and of a border in the standard scheme the panels were laid
// out against.
constexpr int kFrameWidth = 4;

int BorderWidth()
{
    return GetSystemMetrics(SM_CXBORDER);
}

} // namespace

CSplitterBar::CSplitterBar() = default;

CSplitterBar::~CSplitterBar()
{
    // The overlay is a child of the panel, not of the bar, so without this it would stay in the
    // panel after the bar is gone.
    delete m_pOverlay.data();
}

int CSplitterBar::Create(DWORD style, const RECT& rect, QWidget* parent, UINT id, int orientation)
{
    Q_UNUSED(style);
    m_nOrientation = orientation;
    m_pParentPanel = parent;
    setParent(parent);
    SetDlgCtrlID(this, int(id));
    setGeometry(CRect(rect).ToQRect());
    m_rcBar = screenRect();
    raise();
    // setParent hides a widget, so the bar has to be shown again explicitly.
    show();
    if (parent) {
        const QRect client = parent->rect();
        m_nLowLimit = orientation == 1 ? client.top() : client.left();
        m_nHighLimit = orientation == 1 ? client.top() + client.height() : client.left() + client.width();
    }
    return 1;
}

QRect CSplitterBar::screenRect() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

QRect CSplitterBar::toPanel(const QRect& screen) const
{
    if (!m_pParentPanel)
        return screen;
    return QRect(m_pParentPanel->mapFromGlobal(screen.topLeft()), screen.size());
}

void CSplitterBar::SetPanes(QWidget* first, QWidget* second)
{
    m_pFirst = first;
    m_pSecond = second;
    if (!first || !second)
        return;
    const QRect a = first->geometry();
    const QRect b = second->geometry();
    if (m_nOrientation == 1) {
        // The bar straddles the edge of the first pane: a pane with top 0 and height 100 gives a
        // bar at 98 with height 4.
        setGeometry(a.left(), a.top() + a.height() - kFrameWidth / 2, a.width(), kFrameWidth);
        m_nLowLimit = a.top();
        m_nHighLimit = b.top() + b.height();
    } else if (m_nOrientation == 0) {
        setGeometry(a.left() + a.width() - kFrameWidth / 2, a.top(), kFrameWidth, a.height());
        m_nLowLimit = a.left();
        m_nHighLimit = b.left() + b.width();
    }
    MovePanes();
}

void CSplitterBar::MovePanes()
{
    if (!m_pFirst || !m_pSecond)
        return;
    const QRect bar = geometry();
    QRect a = m_pFirst->geometry();
    QRect b = m_pSecond->geometry();
    if (m_nOrientation == 1) {
        // Each pane reaches under the bar by one border. QRect's bottom is inclusive, hence the
        // -1: with the bar at 98, height 4 and border 1, the first pane ends at row 98 and the
        // second starts at row 101.
        a.setBottom(bar.top() + BorderWidth() - 1);
        b.setTop(bar.top() + bar.height() - BorderWidth());
    } else if (m_nOrientation == 0) {
        a.setRight(bar.left() + BorderWidth() - 1);
        b.setLeft(bar.left() + bar.width() - BorderWidth());
    }
    m_pFirst->setGeometry(a);
    m_pSecond->setGeometry(b);
    if (m_pParentPanel)
        m_pParentPanel->update();
}

int CSplitterBar::IsCursorOverSplitter(const CPoint& screenPoint) const
{
    if (!m_bResizableFrame || !m_bSplitEnable || m_nOrientation < 0)
        return 0;
    const QRect region(mapToGlobal(QPoint(m_rcFullChartRegion.left, m_rcFullChartRegion.top)),
                       m_rcFullChartRegion.ToQRect().size());
    const QPoint point = screenPoint.ToQPoint();
    // One pixel of slack on each side makes the thin bar easier to hit: a bar over 98 to 101
    // answers from 97 to 102.
    return region.contains(point) && screenRect().adjusted(-1, -1, 1, 1).contains(point) ? 1 : 0;
}

void CSplitterBar::DrawDraggingBar(CPoint screenPoint, DRAGFLAG flag)
{
    if (m_nOrientation < 0 || !m_pParentPanel)
        return;
    QRect moved = m_rcBar;
    if (m_nOrientation == 1)
        moved.moveTop(screenPoint.y);
    else
        moved.moveLeft(screenPoint.x);
    if (!m_pOverlay)
        m_pOverlay = new CTrackerOverlay(m_pParentPanel);
    // A redraw moves the visible overlay; the other flags hide it first.
    if (flag != DRAG_REDRAW)
        m_pOverlay->hide();
    m_pOverlay->ShowAt(toPanel(moved));
    m_rcDragged = moved;
}

QRect CSplitterBar::GetDragRect() const
{
    return m_pOverlay ? m_pOverlay->Shown() : QRect();
}

void CSplitterBar::mousePressEvent(QMouseEvent* event)
{
    m_ptPressed = event->globalPosition().toPoint();
    if (event->button() != Qt::LeftButton || !IsCursorOverSplitter(CPoint(m_ptPressed))) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The press grabs the mouse until the release, as a capture does.
    m_bTracking = true;
    m_rcBar = screenRect();
    const QRect region(mapToGlobal(QPoint(m_rcFullChartRegion.left, m_rcFullChartRegion.top)),
                       m_rcFullChartRegion.ToQRect().size());
    if (m_bFullVertResize && m_nOrientation == 0) {
        // setTop keeps the bottom edge and so changes the height, which is why the height is set
        // after it.
        m_rcBar.setTop(region.top());
        m_rcBar.setHeight(region.height());
    } else if (m_bFullHorzResize && m_nOrientation == 1) {
        m_rcBar.setLeft(region.left());
        m_rcBar.setWidth(region.width());
    }
    DrawDraggingBar(CPoint(m_ptPressed), DRAG_DRAW);
}

void CSplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bTracking || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_pOverlay)
        m_pOverlay->hide();
    m_rcDragged = QRect();
    const QPoint released = event->globalPosition().toPoint();
    // The same limit fills x and y because just the coordinate along the movement is read below.
    const QPoint low = m_pParentPanel ? m_pParentPanel->mapToGlobal(QPoint(m_nLowLimit, m_nLowLimit)) : QPoint();
    const QPoint high = m_pParentPanel ? m_pParentPanel->mapToGlobal(QPoint(m_nHighLimit, m_nHighLimit)) : QPoint();
    const QRect before = screenRect();
    int distance = 0;
    if (m_nOrientation == 1) {
        // std::clamp needs low <= high, which the inner max ensures. With limits 100 to 700 and
        // the bar at 300, a release at 350 gives distance 50 and one at 900 gives 400.
        const int top = std::clamp(released.y(), low.y(), std::max(low.y(), high.y()));
        distance = top - before.top();
        move(x(), y() + distance);
    } else {
        const int left = std::clamp(released.x(), low.x(), std::max(low.x(), high.x()));
        distance = left - before.left();
        move(x() + distance, y());
    }
    update();
    // Cleared before the message is sent, so the panel's handler runs with the drag already over.
    m_bTracking = false;
    const WPARAM wParam = MAKEWPARAM(WORD(m_nOrientation), WORD(GetDlgCtrlID(parentWidget())));
    if (const HWND panel = WindowFromObject(m_pParentPanel))
        SendMessage(panel, WM_SPLITTER_MOVED, wParam, LPARAM(distance));
    QWidget::mouseReleaseEvent(event);
}

void CSplitterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw3dRect(&painter, CRect(rect()), GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}
