#pragma once

// The boxes the swing and projection tools lay their texts in, centred on a row (the half
// height rounded toward zero).
#include "platform/WinGeometry.h"

// Ending a pixel left of x.
inline CRect LabelBoxLeftOf(int x, int y, CSize size)
{
    return CRect(x - size.cx - 1, y - size.cy / 2, x - 1, y + size.cy / 2);
}

// Starting a pixel right of x.
inline CRect LabelBoxRightOf(int x, int y, CSize size)
{
    return CRect(x + 1, y - size.cy / 2, x + 1 + size.cx, y + size.cy / 2);
}
