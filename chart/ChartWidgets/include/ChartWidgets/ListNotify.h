#pragma once

#include "platform/WinNotify.h"
#include "platform/WinTypes.h"

// The report lists' column formats, item states and rectangles, and the end-of-edit
// notification their in-place editors send (WM_NOTIFY, lParam a pointer to NMLVDISPINFO,
// valid during the call).

enum : int {
    LVCFMT_LEFT = 0x0000,
    LVCFMT_RIGHT = 0x0001,
    LVCFMT_CENTER = 0x0002,
    LVCFMT_JUSTIFYMASK = 0x0003,
};

enum : UINT {
    LVIS_FOCUSED = 0x0001,
    LVIS_SELECTED = 0x0002,
    LVIS_CUT = 0x0004,
    LVIS_DROPHILITED = 0x0008,
    LVIS_OVERLAYMASK = 0x0F00,
    LVIS_STATEIMAGEMASK = 0xF000,
};

enum : int {
    LVIR_BOUNDS = 0,
    LVIR_ICON = 1,
    LVIR_LABEL = 2,
};

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVN_ENDLABELEDITW = UINT(-176);

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    const char16_t* pszText = nullptr; // null: the edit was cancelled
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};
