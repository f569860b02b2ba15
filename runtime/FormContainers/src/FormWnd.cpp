#include "FormWnd.h"

#include "FormContainers/StdFormContainer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

CFormWnd::CFormWnd(CStdFormContainer* form, QWidget* parent) : QWidget(parent), m_form(form)
{
    // The form paints its whole background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CFormWnd::~CFormWnd()
{
    if (m_form)
        m_form->OnWindowGone(this);
}

LRESULT CFormWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_form ? m_form->WindowProc(message, wParam, lParam) : 0;
}

void CFormWnd::paintEvent(QPaintEvent* event)
{
    if (!m_form)
        return;
    QPainter painter(this);
    m_form->OnPaint(&painter, CRect(event->rect()));
}

void CFormWnd::resizeEvent(QResizeEvent* event)
{
    if (m_form)
        m_form->OnSize(SIZE_RESTORED, event->size().width(), event->size().height());
}
