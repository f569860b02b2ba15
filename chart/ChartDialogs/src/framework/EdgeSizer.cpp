#include "framework/EdgeSizer.h"

#include "platform/WinStyles.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace chart_dialogs {

namespace {

Qt::Edge EdgeOfHit(int hit)
{
    switch (hit) {
    case HTLEFT: return Qt::LeftEdge;
    case HTRIGHT: return Qt::RightEdge;
    case HTTOP: return Qt::TopEdge;
    case HTBOTTOM: return Qt::BottomEdge;
    default: return Qt::Edge(0);
    }
}

// The least a sized window keeps of each side.
constexpr int kLeast = 24;

} // namespace

bool EdgeSizer::Press(QMouseEvent* event, int hit)
{
    const Qt::Edge edge = EdgeOfHit(hit);
    if (event->button() != Qt::LeftButton || edge == Qt::Edge(0))
        return false;
    QWindow* handle = m_window.windowHandle();
    if (!handle || !handle->startSystemResize(edge)) {
        m_nEdge = hit;
        m_from = event->globalPosition().toPoint();
        m_geometry = m_window.geometry();
    }
    return true;
}

bool EdgeSizer::Move(QMouseEvent* event, int hit)
{
    if (m_nEdge == 0) {
        const Qt::Edge edge = EdgeOfHit(hit);
        if (edge == Qt::LeftEdge || edge == Qt::RightEdge)
            m_window.setCursor(Qt::SizeHorCursor);
        else if (edge == Qt::TopEdge || edge == Qt::BottomEdge)
            m_window.setCursor(Qt::SizeVerCursor);
        else
            m_window.unsetCursor();
        return false;
    }
    const QPoint moved = event->globalPosition().toPoint() - m_from;
    QRect g = m_geometry;
    switch (m_nEdge) {
    case HTLEFT: g.setLeft(std::min(g.left() + moved.x(), g.right() - kLeast)); break;
    case HTRIGHT: g.setRight(std::max(g.right() + moved.x(), g.left() + kLeast)); break;
    case HTTOP: g.setTop(std::min(g.top() + moved.y(), g.bottom() - kLeast)); break;
    case HTBOTTOM: g.setBottom(std::max(g.bottom() + moved.y(), g.top() + kLeast)); break;
    default: break;
    }
    m_window.setGeometry(g);
    return true;
}

bool EdgeSizer::Release()
{
    if (m_nEdge == 0)
        return false;
    m_nEdge = 0;
    return true;
}

} // namespace chart_dialogs
