#pragma once

#include "platform/WinTypes.h"

// Where a window is about to go, as a window that is being moved or sized tells the one
// that may change it (x and y in the coordinates of the parent's client area).
// A move that leaves the owner's z-order alone: the mark of a user's drag.
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

struct WINDOWPOS {
    HWND hwnd = 0;
    HWND hwndInsertAfter = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};
