#include "MenuBarWindow.h"

#include "FormControls/StdMenuBarCtrl.h"

#include <QMouseEvent>
#include <QPainter>

namespace formcontrols {

CMenuBarWindow::CMenuBarWindow(CStdMenuBarCtrl* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CMenuBarWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->OnPaint(&painter, CRect(rect()));
}

void CMenuBarWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    m_pCtrl->OnMouseMove(at.x(), at.y());
    QWidget::mouseMoveEvent(event);
}

void CMenuBarWindow::leaveEvent(QEvent* event)
{
    m_pCtrl->OnMouseLeave();
    QWidget::leaveEvent(event);
}

void CMenuBarWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_pCtrl->OnLButtonDown(at.x(), at.y());
    }
    QWidget::mousePressEvent(event);
}

void CMenuBarWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CMenuBarWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnLButtonUp();
    QWidget::mouseReleaseEvent(event);
}

} // namespace formcontrols
