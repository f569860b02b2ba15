#pragma once

#include "platform/WinTypes.h"

// The common head of WM_NOTIFY's record (lParam points to it, or to a larger record that
// starts with it), and the notification codes of the common controls the system uses.
struct NMHDR {
    HWND hwndFrom = 0;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// Codes of WM_NOTIFY (negative numbers held in the unsigned code, as Windows has them).
constexpr UINT NM_CLICK = UINT(-2);
constexpr UINT NM_DBLCLK = UINT(-3);
constexpr UINT LVN_ITEMCHANGED = UINT(-101);

// Edit-control notifications in the high word of WM_COMMAND's wParam (the control id in the
// low word, the control's window in lParam).
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
