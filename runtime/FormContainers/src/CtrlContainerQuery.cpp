// Finding children: by window, by name, as a list, and by point or rectangle.
#include "FormContainers/CtrlContainerBase.h"

#include "WindowMapping.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/WinScroll.h"

using namespace formcontainers;

CCtrlBase* CCtrlContainerBase::GetControl(HWND window)
{
    // Windowless children have the handle 0; it names none of them.
    if (!window)
        return nullptr;
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            if (child->GetHwnd() == window)
                return child;
            if (CCtrlBase* found = child->GetControl(window))
                return found;
        }
    }
    return nullptr;
}

CCtrlBase* CCtrlContainerBase::GetControl(const QString& name)
{
    if (GetName() == name)
        return this;
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        if (CCtrlBase* child = pane->m_mapCtrl.value(name))
            return child;
        for (CCtrlBase* child : pane->m_arrCtrl) {
            if (CCtrlBase* found = child->GetControl(name))
                return found;
        }
    }
    return nullptr;
}

void CCtrlContainerBase::GetControlList(QStringList& tags, QStringList& names)
{
    if (!m_pParentCtrl) {
        tags.append(GetTag());
        names.append(GetName());
    }
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            tags.append(child->GetTag());
            names.append(child->GetName());
            child->GetControlList(tags, names);
        }
    }
}

void CCtrlContainerBase::GetControlsPtInRect(CPoint& point, QList<CCtrlBase*>& result)
{
    const bool running = IsRunMode();
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        const int scrollX = GetScrollPos(pane->m_hWnd, SB_HORZ);
        const int scrollY = GetScrollPos(pane->m_hWnd, SB_VERT);
        for (auto it = pane->m_arrCtrl.crbegin(); it != pane->m_arrCtrl.crend(); ++it) {
            CCtrlBase* child = *it;
            if (running && !child->m_bShow)
                continue;
            CRect place;
            child->GetRectForHitTest(place);
            if (pane->m_hWnd != m_hWnd)
                place = MapRect(pane->m_hWnd, m_hWnd, place);
            place.OffsetRect(-scrollX, -scrollY);
            if (!place.PtInRect(point))
                continue;
            if (auto* container = dynamic_cast<CCtrlContainerBase*>(child)) {
                CPoint inner = MapPoint(m_hWnd, child->GetHwnd(), point);
                container->GetControlsPtInRect(inner, result);
            }
            result.append(child);
        }
    }
    if (m_hWnd && m_pFormCtrl && m_hWnd == m_pFormCtrl->GetFormHwnd()) {
        CRect own;
        GetRect(own);
        if (own.PtInRect(point))
            result.append(this);
    }
}

void CCtrlContainerBase::GetControlsInRect(CRect& rect, QList<CCtrlBase*>& result)
{
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            CRect place;
            child->GetRectForHitTest(place);
            if (pane->m_hWnd != m_hWnd)
                place = MapRect(pane->m_hWnd, m_hWnd, place);
            if (auto* container = dynamic_cast<CCtrlContainerBase*>(child)) {
                CRect inner = MapRect(pane->m_hWnd, child->GetHwnd(), rect);
                container->GetControlsInRect(inner, result);
            }
            if (!Intersection(place, rect).IsRectEmpty())
                result.append(child);
        }
    }
}

CCtrlContainerBase* CCtrlContainerBase::GetContainer(CPoint& point)
{
    for (const CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : pane->m_arrCtrl) {
            auto* container = dynamic_cast<CCtrlContainerBase*>(child);
            if (!container)
                continue;
            CRect frame;
            child->GetGrapRect(frame);
            if (!frame.PtInRect(point))
                continue;
            if (CCtrlContainerBase* found = container->GetContainer(point))
                return found;
        }
    }
    CRect own;
    GetGrapRect(own);
    return own.PtInRect(point) ? this : nullptr;
}
