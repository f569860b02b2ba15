#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QWidget>

class CPrintInfo;
class QPainter;
class QScrollBar;

// A child window with a scrolling virtual area: a total size, scroll bars that appear
// while the window is smaller than that area, line and page steps, the mouse wheel, and
// a paint hook (OnDraw) that draws the area shifted by the scroll position. One logical
// unit is one pixel. The scroll bars are the window's own, placed along its right and
// bottom edges outside the client area; their width comes from the style.
class KAVRA_EXPORT CScrollWindow : public QWidget {
public:
    // Scroll codes of OnScroll.
    enum ScrollCode {
        SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
        SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8,
    };

    explicit CScrollWindow(QWidget* parent = nullptr);
    ~CScrollWindow() override;

    // ---- the scroll operations, in their fixed order
    // `code` holds the horizontal code in the low byte and the vertical one in the high
    // byte; 0xFF leaves that direction alone.
    virtual bool OnScroll(UINT code, UINT position, bool doScroll = true);
    virtual bool OnScrollBy(CSize size, bool doScroll = true);
    // Moves the origin to minus the scroll position unless the painter prints.
    virtual void OnPrepareDC(QPainter* dc, CPrintInfo* info = nullptr);
    // Draws the content; nothing here.
    virtual void OnDraw(QPainter* dc);

    // A page component of 0 becomes a tenth of the total's, a line component of 0 a tenth
    // of the page's.
    void SetScrollSizes(CSize total, CSize page = CSize(0, 0), CSize line = CSize(0, 0));
    void UpdateBars();
    CPoint GetDeviceScrollPosition() const;
    CSize GetTotalSize() const { return m_totalDev; }
    CSize GetPageSize() const { return m_pageDev; }
    CSize GetLineSize() const { return m_lineDev; }
    // Each coordinate limited to 0 ... the bar's scroll limit.
    void ScrollToDevicePosition(CPoint point);
    // The largest position of a bar (SB_HORZ or SB_VERT); 0 while it is hidden.
    int GetScrollLimit(int bar) const;
    bool IsBarShown(int bar) const;

    // The vertical bar's width and the horizontal bar's height.
    void GetScrollBarSizes(CSize& sizeSb) const;
    // The window's size with the bars counted in; false when it is too small for them.
    bool GetTrueClientSize(CSize& size, CSize& sizeSb) const;
    void GetScrollBarState(CSize sizeClient, CSize& needSb, CSize& rangeSb, CPoint& scrollPos,
                           bool insideClient) const;
    // The client area: the window less its shown bars.
    CRect ClientRect() const;

    // The lines one wheel notch scrolls: the application's setting, 3 when it is unknown;
    // read once per process and again after a settings change.
    static int WheelScrollLines();
    // A settings change: the wheel setting is read again at the next notch.
    static void OnSettingChange();
    // One wheel turn of `delta` (120 a notch, positive away from the user).
    bool DoMouseWheel(int delta, Qt::KeyboardModifiers modifiers);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

    // The handle whose scroll positions controls on the window read (GetScrollPos);
    // 0 while the window has none.
    HWND m_hScrollHandle = 0;

private:
    QScrollBar* Bar(int bar) const;
    void SetBarPosition(int bar, int position);
    void PlaceBars();

    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    bool m_bInsideUpdate = false;
    QScrollBar* m_pHorz = nullptr;
    QScrollBar* m_pVert = nullptr;
};
