// The container's own life events passed down to its children, and the drawing and mouse
// input of windowless children.
#include "FormContainers/CtrlContainerBase.h"

#include "ContainerChildren.h"
#include "ContainerLog.h"
#include "WindowMapping.h"

#include <QWidget>

using namespace formcontainers;

namespace {


// Children that finish their own loading after the load event: containers and the
// controls that hold inner forms.
bool TakesLoadAfterEvent(CCtrlBase* child)
{
    // Any container qualifies by its type bit; the other three are known only by their tag,
    // compared case-sensitively.
    if (child->GetControlType() & CTL_TYPE_CONTAINER)
        return true;
    const QString tag = child->GetTag();
    return tag == QLatin1String("subform") || tag == QLatin1String("compositeScr") || tag == QLatin1String("MbyNForm");
}

} // namespace

void CCtrlContainerBase::SetScript(IScript* script)
{
    // Read before the base call so that the old and new scripts can be compared: setting the same
    // script again does not walk the children.
    IScript* previous = GetScript();
    CCtrlBindableBase::SetScript(script);
    if (script != previous)
        ForEachChild(m_arrPane, [script](CCtrlBase* child) { child->SetScript(script); });
}

void CCtrlContainerBase::SetDesignRect(RECT* rect)
{
    // A given rectangle is meant for the container alone: each child goes back to its own origin
    // rectangle instead. Only null is handed down as it is.
    if (!rect) {
        ForEachChild(m_arrPane, [](CCtrlBase* child) { child->SetDesignRect(nullptr); });
    } else {
        ForEachChild(m_arrPane, [](CCtrlBase* child) {
            CRect origin = *child->GetOriginRect();
            child->SetDesignRect(origin);
        });
    }
    CCtrlBindableBase::SetDesignRect(rect);
}

void CCtrlContainerBase::FindBindables()
{
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->FindBindables(); });
}

void CCtrlContainerBase::AfterLoad()
{
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->AfterLoad(); });
}

int CCtrlContainerBase::ReDraw()
{
    CCtrlBindableBase::ReDraw();
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->ReDraw(); });
    return 1;
}

void CCtrlContainerBase::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBindableBase::OnParentZoom(zoom);
    ForEachChild(m_arrPane, [&zoom](CCtrlBase* child) { child->OnParentZoom(zoom); });
}

// The children change first and the container last, the reverse of ReDraw, where the container
// goes first.
void CCtrlContainerBase::ShowControl(int cmdShow)
{
    ForEachChild(m_arrPane, [cmdShow](CCtrlBase* child) { child->ShowControl(cmdShow); });
    CCtrlBindableBase::ShowControl(cmdShow);
}

void CCtrlContainerBase::ClearOutput()
{
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->ClearOutput(); });
}

void CCtrlContainerBase::OnThemeChanged()
{
    CCtrlBindableBase::OnThemeChanged();
    ForEachChild(m_arrPane, [](CCtrlBase* child) { child->OnThemeChanged(); });
}

void CCtrlContainerBase::InvokeOnLoadEvent()
{
    // Only the current pane's children get the load event. The list is copied because a load
    // handler may add or remove controls, and the window is shown after the children have run.
    if (CContainerPane* pane = GetCurrentPane()) {
        const QList<CCtrlBase*> children = pane->m_arrCtrl;
        for (CCtrlBase* child : children)
            child->InvokeOnLoadEvent();
    }
    if (m_bShow) {
        if (QWidget* window = GetCtrlWindow())
            window->show();
    }
}

void CCtrlContainerBase::InvokeOnLoadAfterEvent()
{
    CContainerPane* pane = GetCurrentPane();
    if (!pane)
        return;
    const QList<CCtrlBase*> children = pane->m_arrCtrl;
    for (CCtrlBase* child : children) {
        if (TakesLoadAfterEvent(child))
            child->InvokeOnLoadAfterEvent();
    }
}

void CCtrlContainerBase::OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data,
                                        const QString& value, int all)
{
    ForEachChild(m_arrPane, [&](CCtrlBase* child) { child->OnBroadMessage(sender, message, data, value, all); });
}

// Zooms the children only; OnParentZoom is the one that zooms the container's own place as well.
void CCtrlContainerBase::OnZoomChange(CZoomRate& zoom)
{
    ForEachChild(m_arrPane, [&zoom](CCtrlBase* child) { child->OnParentZoom(zoom); });
}

void CCtrlContainerBase::ResizeChildren(int, int width, int height)
{
    // The old size has to be read before the right and bottom edges are rewritten. The children
    // get the difference, not the new size: going from 300 x 200 to 350 x 180 hands them dx = 50
    // and dy = -20. An unchanged size ends here, so they are not moved.
    const int oldWidth = m_rcReal.Width();
    const int oldHeight = m_rcReal.Height();
    m_rcReal.m_dRight = m_rcReal.m_dLeft + width;
    m_rcReal.m_dBottom = m_rcReal.m_dTop + height;
    if (width == oldWidth && height == oldHeight)
        return;
    const int dx = width - oldWidth;
    const int dy = height - oldHeight;
    ForEachChild(m_arrPane, [dx, dy](CCtrlBase* child) { child->OnParentSize(dx, dy); });
}

int CCtrlContainerBase::IsZooming()
{
    return m_bZooming;
}

void CCtrlContainerBase::SetZooming(int zooming)
{
    m_bZooming = zooming;
}

// ---- windowless children

void CCtrlContainerBase::RedrawWindowLessChild(QPainter* dc, RECT* rect)
{
    // Children with windows are left out since they paint themselves; the windowless ones draw
    // into the container's painter and are given its background colour.
    ForEachChild(m_arrPane, [&](CCtrlBase* child) {
        if (child->GetControlType() & CTL_TYPE_WINDOWLESS)
            child->OnDrawProc(dc, rect, m_BackColor);
    });
}

int CCtrlContainerBase::MouseProcWindowLessChild(MSG* message)
{
    if (!message)
        return 0;
    // The message carries a screen point, while the children's rectangles are compared in this
    // window's coordinates.
    const CPoint point = MapPoint(0, m_hWnd, message->pt);
    // The first match in pane order takes the message and its answer is final, even 0. The walk
    // ends there, so the live lists need no copy although the child may change them.
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            // A scroll panel is let through despite having its own window, because its OnMouseProc
            // passes the message on to the windowless children inside it.
            const bool takesMouse = (child->GetControlType() & CTL_TYPE_WINDOWLESS)
                                    || child->GetClassNameW() == QLatin1String("Standard.ScrollPanel.1");
            if (!takesMouse)
                continue;
            CRect place;
            child->GetRectForHitTest(place);
            if (place.PtInRect(point))
                return child->OnMouseProc(message);
        }
    }
    return 0;
}
