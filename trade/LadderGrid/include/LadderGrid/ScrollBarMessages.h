#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinScroll.h"
#include "platform/WinTypes.h"

// The scroll-bar control's messages and records, with their Windows values, for the
// ladder's own scroll bar and the windows that talk to it (the scroll codes, the
// SCROLLINFO record and its masks come from platform/WinScroll.h).

// ---- scroll-bar control messages
constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;
constexpr UINT SBM_GETSCROLLBARINFO = 0x00EB;

// ---- other messages a scroll bar handles
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_GETDLGCODE = 0x0087;

// ---- scroll-bar styles and the tab-stop style
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr DWORD WS_TABSTOP = 0x00010000;

// ---- answers of WM_GETDLGCODE
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;

// ---- arrows of SBM_ENABLE_ARROWS
constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_LTUP = 0x0001;
constexpr UINT ESB_DISABLE_RTDN = 0x0002;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;

// ---- element states of SCROLLBARINFO
constexpr DWORD STATE_SYSTEM_UNAVAILABLE = 0x00000001;
constexpr DWORD STATE_SYSTEM_PRESSED = 0x00000008;
constexpr DWORD STATE_SYSTEM_INVISIBLE = 0x00008000;

// 60 bytes. rgstate: the bar, the first arrow, the first channel, the thumb, the second
// channel, the second arrow.
struct SCROLLBARINFO {
    DWORD cbSize = sizeof(SCROLLBARINFO);
    RECT rcScrollBar{0, 0, 0, 0};
    int dxyLineButton = 0;
    int xyThumbTop = 0;
    int xyThumbBottom = 0;
    int reserved = 0;
    DWORD rgstate[6] = {0, 0, 0, 0, 0, 0};
};
static_assert(sizeof(SCROLLBARINFO) == 60);
