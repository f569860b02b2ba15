#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QSet>

// The windows registered under one registration name of the data hub, in order of
// registration; a window stands in the list at most once.
class KAVRA_EXPORT CRealMapHandle {
public:
    CRealMapHandle() = default;
    virtual ~CRealMapHandle();
    CRealMapHandle(const CRealMapHandle&) = delete;
    CRealMapHandle& operator=(const CRealMapHandle&) = delete;

    // Appends the window unless it is there already.
    void Add(HWND wnd);
    // Removes the window's first occurrence; nothing when it is not there.
    void Remove(HWND wnd);
    bool IsEmpty() const { return m_arrWnd.isEmpty(); }
    const QList<HWND>& Windows() const { return m_arrWnd; }

private:
    QList<HWND> m_arrWnd;
    QSet<HWND> m_mapWnd;
};
