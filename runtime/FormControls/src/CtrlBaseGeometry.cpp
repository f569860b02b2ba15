// Geometry of the control base: design and current rectangles and the window's place.
// Zoom, docking, anchors, scroll positions and linked positions are not applied here yet:
// rectangles are taken as they are given.
#include "FormControls/CtrlBase.h"

#include <QWidget>

void CCtrlBase::ReposWindow(const CRealRect& rect)
{
    m_rcReal = rect;
    if (QWidget* window = GetCtrlWindow())
        window->setGeometry(m_rcReal.GetRect().ToQRect());
}

void CCtrlBase::SetRect(RECT* rect)
{
    if (!rect)
        return;
    m_rcDesign = *rect;
    ReposWindow(CRealRect(*rect));
}

void CCtrlBase::SetDesignRect(RECT* rect)
{
    m_rcDesign = rect ? CRect(*rect) : m_rcReal.GetRect();
}

void CCtrlBase::SetLeftTop(int x, int y)
{
    const int width = m_rcDesign.Width();
    const int height = m_rcDesign.Height();
    m_rcDesign.SetRect(x, y, x + width, y + height);
    ReposWindow(CRealRect(x, y, x + m_rcReal.Width(), y + m_rcReal.Height()));
}

void CCtrlBase::SetLeftTop(CPoint point)
{
    SetLeftTop(point.x, point.y);
}

void CCtrlBase::OnParentSize(int, int) {}

void CCtrlBase::OnParentZoom(CZoomRate&) {}

void CCtrlBase::GetGrapRect(RECT* rect)
{
    if (rect)
        *rect = m_rcReal.GetRect();
}

void CCtrlBase::SetGrapRect(RECT* rect)
{
    if (!rect)
        return;
    m_rcDesign = *rect;
    ReposWindow(CRealRect(*rect));
}

void CCtrlBase::AdjustDocking(CRect&) {}

void CCtrlBase::SetLinkControlPosition() {}
