/*
 * Lays a transparent window over the form and turns its Qt input into window messages for the
 * owner's HandleMessage. Mouse events pass through Forward, which either leaves them with the
 * owner or, in in-place mode, hands untaken ones to PassOn for the form's widget below. Painting
 * goes to the owner too. Follow ties this window's geometry to the form's through an event filter,
 * and m_passTarget remembers which widget a press went to.
 */
#include "GrapperWidget.h"

#include "DesignerPanels/ControlGrapperWnd.h"
#include "DesignerPanels/DesignFormContainer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// The owner is used without a null check in painting and input, so it must be valid for as long as
// this window gets events.
CGrapperWidget::CGrapperWidget(CControlGrapperWnd* owner, QWidget* parent) : QWidget(parent), m_pOwner(owner)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves only while a button is held, and ChooseCursor would not
    // run, as it is asked only when none is.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    m_handle.Create(this, this, QStringLiteral("Grapper"), QStringLiteral("STATIC"));
}

LRESULT CGrapperWidget::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window stays transparent: nothing is erased.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_handle.Get(), message, wParam, lParam);
}

void CGrapperWidget::Follow(QWidget* form)
{
    // The filter comes off the previous form first, so that form no longer moves this window.
    if (m_followed)
        m_followed->removeEventFilter(this);
    m_followed = form;
    // A widget's geometry is relative to its parent, so the form's can be copied only when both
    // windows have the same parent. Otherwise m_followed is set but nothing follows.
    if (form && form->parentWidget() == parentWidget()) {
        form->installEventFilter(this);
        setGeometry(form->geometry());
    }
}

bool CGrapperWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_followed && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        setGeometry(m_followed->geometry());
        raise();
    }
    // The form's own handling of the event goes on, as the filter only watches and does not
    // consume it.
    return QWidget::eventFilter(watched, event);
}

void CGrapperWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pOwner->OnPaint(&painter);
}

void CGrapperWidget::Forward(QMouseEvent* event)
{
    if (!m_pOwner->m_pForm)
        return;
    MSG message;
    // A move names no button, which the message helper wants: its position and keys are
    // filled all the same.
    const bool move = event->type() == QEvent::MouseMove;
    if (!MouseMessageOf(event, message) && !move)
        return;
    if (move)
        message.message = WM_MOUSEMOVE;
    // This window's coordinates: HandleMessage takes them to the form's.
    message.hwnd = m_handle.Get();
    // The modifiers hold for this one call and are cleared right after it, so a later message does
    // not see stale keys.
    m_pOwner->SetMessageModifiers(event->modifiers());
    const int taken = m_pOwner->HandleMessage(&message, m_pOwner->m_pForm);
    m_pOwner->SetMessageModifiers(std::nullopt);
    if (!taken && m_pOwner->IsInPlace()) {
        PassOn(event);
    } else {
        // A press that is not passed on ends any earlier target, so the moves after it do not
        // reach an old widget.
        if (event->type() == QEvent::MouseButtonPress)
            m_passTarget = nullptr;
        // A right-button release goes on to the form, whose pre-translation opens its
        // right-button menu with the design commands (the window lies over the form, so
        // the form would never see it otherwise).
        if (!taken && message.message == WM_RBUTTONUP)
            m_pOwner->m_pForm->PreTranslateMessage(&message);
    }
    // The cursor is left alone while a button is down, so it does not change in the middle of a
    // drag.
    if (event->type() == QEvent::MouseMove && !event->buttons())
        ChooseCursor(event->globalPosition().toPoint());
}

void CGrapperWidget::PassOn(QMouseEvent* event)
{
    QWidget* form = m_pOwner->FormWindow();
    if (!form)
        return;
    const QPointF global = event->globalPosition();
    QWidget* target = m_passTarget;
    if (!target || event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // A press or double-click picks its target afresh, and a point on no child goes to the
        // form itself.
        target = form->childAt(form->mapFromGlobal(global.toPoint()));
        if (!target)
            target = form;
    }
    // On a release, buttons() no longer holds the released button. The last release therefore
    // still reaches the target but clears it for later events, while releasing one of two held
    // buttons keeps it.
    m_passTarget = event->buttons() ? target : nullptr;
    // The position has to be rewritten for the target, since the original event carries this
    // window's coordinates.
    QMouseEvent copy(event->type(), target->mapFromGlobal(global), global, event->button(), event->buttons(),
                     event->modifiers());
    QApplication::sendEvent(target, &copy);
}

void CGrapperWidget::ChooseCursor(const QPoint& global)
{
    MSG message;
    message.hwnd = m_pOwner->m_pForm->GetFormHwnd();
    message.message = WM_SETCURSOR;
    message.wParam = WPARAM(m_handle.Get());
    message.lParam = 0;
    message.pt.x = global.x();
    message.pt.y = global.y();
    // A zero result means the owner set no cursor, so the one left from an earlier move is
    // removed.
    if (!m_pOwner->HandleMessage(&message, m_pOwner->m_pForm))
        unsetCursor();
}

void CGrapperWidget::mousePressEvent(QMouseEvent* event)
{
    Forward(event);
}

void CGrapperWidget::mouseMoveEvent(QMouseEvent* event)
{
    Forward(event);
}

void CGrapperWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Forward(event);
}

void CGrapperWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    Forward(event);
}

// The base handler is not called, so the event stays accepted and Qt does not offer the key to the
// parent widget.
void CGrapperWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_pOwner->m_pForm)
        return;
    MSG message;
    message.hwnd = m_pOwner->m_pForm->GetFormHwnd();
    message.message = WM_KEYDOWN;
    message.wParam = VirtualKeyOf(event->key());
    m_pOwner->SetMessageModifiers(event->modifiers());
    m_pOwner->HandleMessage(&message, m_pOwner->m_pForm);
    m_pOwner->SetMessageModifiers(std::nullopt);
}
