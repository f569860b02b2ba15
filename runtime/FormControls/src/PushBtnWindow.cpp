/*
 * Passes Qt events from a widget to the push-button control it was built with and keeps no state
 * of its own beyond that pointer. Positions go over in widget coordinates, rounded to whole
 * pixels, and only the left button counts as a press or release.
 */
#include "PushBtnWindow.h"

#include "FormControls/PushBtnCtrl.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace formcontrols {

namespace {

CPoint PushBtnPoint(const QPointF& position)
{
    return CPoint(position.toPoint());
}

} // namespace

CPushBtnWindow::CPushBtnWindow(CPushBtnCtrl* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl)
{
    // Without tracking, Qt sends moves only while a button is held, so plain hovering would not
    // reach the control.
    setMouseTracking(true);
    // Qt no longer clears the background, so OnPaint has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPushBtnWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->OnPaint(&painter, CRect(rect()), isEnabled());
}

void CPushBtnWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pCtrl->OnMouseMove(PushBtnPoint(event->position()));
    QWidget::mouseMoveEvent(event);
}

void CPushBtnWindow::enterEvent(QEnterEvent* event)
{
    // Entering is the first move over the bar.
    m_pCtrl->OnMouseMove(PushBtnPoint(event->position()));
    QWidget::enterEvent(event);
}

void CPushBtnWindow::leaveEvent(QEvent* event)
{
    m_pCtrl->OnMouseLeave();
    QWidget::leaveEvent(event);
}

void CPushBtnWindow::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnLButtonDown(PushBtnPoint(event->position()));
}

void CPushBtnWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press.
    mousePressEvent(event);
}

void CPushBtnWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pCtrl->OnLButtonUp();
}

void CPushBtnWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_pCtrl->OnSetFocus();
}

} // namespace formcontrols
