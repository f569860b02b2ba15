/*
 * Turns the Qt paint and mouse events of a plain widget into calls of the hooks its control passed
 * in, with painter and points moved to the client area inside the border. A left click is put
 * together from two events: the press sets a flag, and the release inside the window reads and
 * clears it before the hook runs. Each hook is tested first, so an empty one is skipped.
 */
#include "PaintedWindow.h"

#include <QMouseEvent>
#include <QPainter>

namespace formcontrols {

CPaintedWindow::CPaintedWindow(PaintedWindowHooks hooks, QWidget* parent) : QWidget(parent), m_hooks(std::move(hooks))
{
    setMouseTracking(true);
    // The control paints every pixel: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPaintedWindow::SetBorder(bool border)
{
    m_bBorder = border;
    const int width = border ? 1 : 0;
    setContentsMargins(width, width, width, width);
    update();
}

void CPaintedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bBorder) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // The outline of a one-pixel pen lies one pixel beyond the size given, so a window of 100
        // x 20 needs a rectangle of 99 x 19.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect client = contentsRect();
    if (client.width() <= 0 || client.height() <= 0)
        return;
    painter.translate(client.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), client.size()));
    if (m_hooks.paint)
        m_hooks.paint(painter, CRect(0, 0, client.width(), client.height()));
}

CPoint CPaintedWindow::ToClient(const QPointF& point) const
{
    const QPoint p = point.toPoint() - contentsRect().topLeft();
    return CPoint(p.x(), p.y());
}

void CPaintedWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hooks.mouseMove)
        m_hooks.mouseMove(ToClient(event->position()));
    QWidget::mouseMoveEvent(event);
}

void CPaintedWindow::leaveEvent(QEvent* event)
{
    if (m_hooks.mouseLeave)
        m_hooks.mouseLeave();
    QWidget::leaveEvent(event);
}

void CPaintedWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
    // The clicked hook carries no point, so the press reports its position as a move first; the
    // control then knows the spot even if no move came before.
    if (m_hooks.mouseMove)
        m_hooks.mouseMove(ToClient(event->position()));
    event->accept();
}

void CPaintedWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends a double click as press, release, double click, release: clicked runs at the first
    // release, doubleClicked at the third event and nothing at the last.
    const bool click = m_bPressed && !m_bAfterDouble && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_bPressed = false;
    m_bAfterDouble = false;
    event->accept();
    if (click && m_hooks.clicked)
        m_hooks.clicked();
}

void CPaintedWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_bAfterDouble = true;
    if (m_hooks.doubleClicked)
        m_hooks.doubleClicked();
}

} // namespace formcontrols
