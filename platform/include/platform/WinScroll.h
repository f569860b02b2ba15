#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

// Scroll positions of a window, as GetScrollPos and SetScrollPos give them. A window that
// scrolls its client area sets its positions here and places its child windows at their
// unscrolled place minus the position; the children read the positions back to do so.
// A window owned by a QAbstractScrollArea answers with that area's scroll bars.

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;

// The position of the horizontal (SB_HORZ) or vertical (SB_VERT) scroll bar; 0 for an
// unknown window or bar, or a window that never scrolled.
KAVRA_EXPORT int GetScrollPos(HWND hWnd, int bar);
// Sets the position and returns the previous one (0 for an unknown window or bar).
KAVRA_EXPORT int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw = TRUE);

// ---- scroll codes (low word of WM_HSCROLL / WM_VSCROLL)
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

// ---- SCROLLINFO masks
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// 28 bytes, as the messages check.
struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
static_assert(sizeof(SCROLLINFO) == 28);

class QScrollBar;

// A scroll bar control's SCROLLINFO: the parts the mask names are set (the position kept
// inside nMin .. nMax - (nPage - 1) for a non-empty range) and read back as they were set.
// The QScrollBar shows the same range, page and position. FALSE without a bar.
KAVRA_EXPORT BOOL SetScrollInfo(QScrollBar* bar, const SCROLLINFO* info, BOOL redraw = TRUE);
KAVRA_EXPORT BOOL GetScrollInfo(QScrollBar* bar, SCROLLINFO* info);
