#pragma once

// Pixel arithmetic of the level and projection tools: a double becomes a pixel only through
// the one safe truncation, and a result that has no 32-bit pixel is INT_MIN, which the tools
// skip (a ratio of the largest double, a division by zero, a non-finite setting).
#include "ChartKernel/ValueRules.h"

#include <climits>

constexpr int kNoPixel = INT_MIN;

// base + trunc(offset), or kNoPixel when either has no 32-bit pixel.
inline int AddPixels(int base, double offset)
{
    const int step = TruncateToInt32(offset);
    if (step == kNoPixel || base == kNoPixel)
        return kNoPixel;
    return TruncateToInt32(double(base) + double(step));
}
