#include "GrapperWidget.h"

#include "DesignerPanels/ControlGrapperWnd.h"
#include "DesignerPanels/DesignFormContainer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CGrapperWidget::CGrapperWidget(CControlGrapperWnd* owner, QWidget* parent) : QWidget(parent), m_pOwner(owner)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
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

void CGrapperWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pOwner->OnPaint(&painter);
}

void CGrapperWidget::Forward(QSinglePointEvent* event)
{
    MSG message;
    if (!MouseMessageOf(event, message) || !m_pOwner->m_pForm)
        return;
    // The form's message: this window lies exactly over the form.
    message.hwnd = m_pOwner->m_pForm->GetFormHwnd();
    m_pOwner->SetMessageModifiers(event->modifiers());
    m_pOwner->HandleMessage(&message, m_pOwner->m_pForm);
    m_pOwner->SetMessageModifiers(std::nullopt);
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
