#pragma once

#include <algorithm>
#include <cmath>

// A computed pixel position held inside the range a device coordinate can take, so that a
// far-off value never overflows the int it becomes; NaN gives 0.
constexpr double PIXEL_LIMIT = 32767.0;

inline int ClampPixel(double position)
{
    if (std::isnan(position))
        return 0;
    return int(std::clamp(position, -PIXEL_LIMIT, PIXEL_LIMIT));
}
