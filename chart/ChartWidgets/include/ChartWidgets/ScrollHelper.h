#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QPointer>

class QAbstractScrollArea;
class QScrollBar;

// Scrolling of a large virtual display area in a window with scroll bars: the window's
// handlers of the scroll, wheel and size messages call the helper's of the same names.
class KAVRA_EXPORT CScrollHelper {
public:
    // Scroll codes of the scroll messages.
    enum : UINT {
        SB_LINEUP = 0,
        SB_LINEDOWN = 1,
        SB_PAGEUP = 2,
        SB_PAGEDOWN = 3,
        SB_THUMBPOSITION = 4,
        SB_THUMBTRACK = 5,
    };
    static constexpr int kLineStep = 60;

    CScrollHelper() = default;
    ~CScrollHelper() { DetachWnd(); }
    CScrollHelper(const CScrollHelper&) = default;
    CScrollHelper& operator=(const CScrollHelper&) = default;

    void AttachWnd(QAbstractScrollArea* window);
    void DetachWnd();
    void SetDisplaySize(int cx, int cy);
    const CSize& GetDisplaySize() const { return m_displaySize; }
    const CSize& GetPageSize() const { return m_pageSize; }
    const CSize& GetScrollPos() const { return m_scrollPos; }
    void ScrollToOrigin(bool left, bool top);
    // pos is the thumb's position for the thumb codes (the bar's when bar is null).
    void OnHScroll(UINT code, UINT pos, QScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, QScrollBar* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnSize(UINT type, int cx, int cy);

private:
    void UpdateScrollInfo();
    void UpdateScrollBar(QScrollBar* bar, int windowExtent, int displayExtent, LONG& pageExtent, LONG& scrollPos,
                         int& deltaPos);
    void Scroll(bool horizontal, UINT code, int trackPos);
    void ScrollContents(int dx, int dy);

    QPointer<QAbstractScrollArea> m_attachWnd;
    CSize m_pageSize;
    CSize m_displaySize;
    CSize m_scrollPos;
};
