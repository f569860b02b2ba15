/*
 * Passes the painting, clicks, hover and focus of a push button to the CStdButtonCtrl behind it.
 * The control is held by plain pointer and is called without a check, so it must be there whenever
 * an event arrives. Qt keeps the pressed state, which paintEvent reads through isDown().
 */
#include "ButtonWindow.h"

#include "FormControls/StdButtonCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace formcontrols {

CButtonWindow::CButtonWindow(CStdButtonCtrl* ctrl, QWidget* parent) : QPushButton(parent), m_pCtrl(ctrl)
{
    setMouseTracking(true);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { m_pCtrl->OnClicked(); });
}

void CButtonWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pCtrl->DrawItem(&painter, CRect(rect()), isDown(), hasFocus(), isEnabled());
}

void CButtonWindow::mousePressEvent(QMouseEvent* event)
{
    // In the designer the button does not press.
    if (m_pCtrl->IsDesignMode()) {
        // The base class never sees this press, so isDown() stays false and no click follows.
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CButtonWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CButtonWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pCtrl->OnMouseMove();
    QPushButton::mouseMoveEvent(event);
}

void CButtonWindow::leaveEvent(QEvent* event)
{
    m_pCtrl->OnMouseLeave();
    QPushButton::leaveEvent(event);
}

void CButtonWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Calls the control directly, without the clicked signal or a pressed look.
        event->accept();
        m_pCtrl->OnClicked();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CButtonWindow::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    m_pCtrl->OnSetFocus();
}

} // namespace formcontrols
