/*
 * Holds window handles without duplicates, in a set for lookup and a list in adding order.
 */
#include "LiveDataHub/RealMapHandle.h"

CRealMapHandle::~CRealMapHandle() = default;

void CRealMapHandle::Add(HWND wnd)
{
    if (m_mapWnd.contains(wnd))
        return;
    m_mapWnd.insert(wnd);
    m_arrWnd.append(wnd);
}

void CRealMapHandle::Remove(HWND wnd)
{
    m_mapWnd.remove(wnd);
    m_arrWnd.removeOne(wnd);
}
