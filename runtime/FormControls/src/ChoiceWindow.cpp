/*
 * Connects a Qt button window to a control through the IChoiceHost it owns, and holds the steps
 * for creating such a window. A left release inside a pressed button reaches the host twice: first
 * as OnChoiceButtonUp, then as OnChoiceClicked when the base class emits clicked.
 * BeginChoiceCreate must succeed before there is a parent for the window that SetUpChoiceWindow
 * prepares.
 */
#include "ChoiceWindow.h"

#include "CtrlWindowOps.h"
#include "FormControls/CtrlBase.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QMouseEvent>
#include <QPainter>

namespace formcontrols {

CChoiceWindow::CChoiceWindow(std::unique_ptr<IChoiceHost> host, QWidget* parent)
    : QAbstractButton(parent), m_pHost(std::move(host))
{
    setMouseTracking(true);
    setCheckable(false);
    connect(this, &QAbstractButton::clicked, this, [this] { m_pHost->OnChoiceClicked(); });
}

void CChoiceWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pHost->PaintChoice(&painter, CRect(rect()), hasFocus());
}

void CChoiceWindow::mousePressEvent(QMouseEvent* event)
{
    // In the designer the control neither presses nor clicks.
    if (m_pHost->ChoiceInDesign()) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void CChoiceWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Has to run before the base class, which clears isDown() and emits clicked. After a press
    // swallowed in the designer isDown() is false, so the host hears nothing here either.
    if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint()))
        m_pHost->OnChoiceButtonUp();
    QAbstractButton::mouseReleaseEvent(event);
}

void CChoiceWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Goes through mousePressEvent, so the designer check covers double clicks too.
    mousePressEvent(event);
}

void CChoiceWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_pHost->OnChoiceMouseMove();
    QAbstractButton::mouseMoveEvent(event);
}

void CChoiceWindow::leaveEvent(QEvent* event)
{
    m_pHost->OnChoiceMouseLeave();
    QAbstractButton::leaveEvent(event);
}

void CChoiceWindow::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    m_pHost->OnChoiceSetFocus();
}

QWidget* BeginChoiceCreate(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id, const char* source,
                           const char* what)
{
    QWidget* holder = CCtrlBase::WidgetOf(parent);
    if (!holder) {
        // The form is kept even when creation fails.
        ctrl.m_pFormCtrl = form;
        CLog::SetInfo(__LINE__, source, CLog::LOG_ERROR);
        CLog::Log("Cannot Create %s", QString::fromLatin1(what));
        return nullptr;
    }
    TakeForm(ctrl, parent, form, id);
    return holder;
}

void SetUpChoiceWindow(CCtrlBase& ctrl, QWidget* window)
{
    window->setEnabled(ctrl.m_bEnable != 0);
    // Without TabStop the window is skipped by the Tab key but still takes the focus on a click.
    window->setFocusPolicy(ctrl.m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(ctrl.m_rcReal.GetRect().ToQRect());
    ApplyFont(window, ctrl.m_ZoomFont);
    window->setVisible(ctrl.m_bShow || !ctrl.IsRunMode());
}

void TellTopFormOfFocus(CCtrlBase& ctrl)
{
    // Without a form or an outermost parent nobody is told.
    IFormCtrl* top = ctrl.m_pFormCtrl ? ctrl.m_pFormCtrl->GetTopMostParent(nullptr) : nullptr;
    if (top)
        top->SetFocusCtrl(ctrl.m_hWnd);
}

} // namespace formcontrols
