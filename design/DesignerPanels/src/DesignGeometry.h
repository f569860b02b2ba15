#pragma once

#include "platform/WinGeometry.h"

#include <utility>

// The rectangle with left <= right and top <= bottom.
inline CRect NormalizedRect(CRect r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}
