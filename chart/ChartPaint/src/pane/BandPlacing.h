#pragma once

#include "ChartKernel/ValueRules.h"

#include "platform/WinGeometry.h"

#include <algorithm>
#include <cfloat>
#include <climits>

// The start edge plus the part of a length, truncated toward zero. A ratio a damaged
// setting gives (infinite, or past the range of int) makes a part of INT_MIN, and the edge
// stays within the range of int.
inline int BandEdge(int start, int length, double ratio)
{
    const long long edge = static_cast<long long>(start) + TruncateToInt32(length * ratio);
    return static_cast<int>(std::clamp<long long>(edge, INT_MIN, INT_MAX));
}

// The tile grid's columns for n blocks (fewer than four stand side by side).
inline int TileColumns(int n)
{
    if (n < 4)
        return n;
    if (n <= 8)
        return 2;
    if (n <= 15)
        return 3;
    if (n <= 24)
        return 4;
    if (n <= 35)
        return 5;
    if (n <= 48)
        return 6;
    if (n <= 63)
        return 7;
    return 8;
}

// The rectangle with left <= right and top <= bottom.
inline CRect NormalizedRect(const CRect& rect)
{
    return CRect(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                 std::max(rect.top, rect.bottom));
}

// A block's band, normalised: a chart-object or special-chart block lays its value axes out
// within it; a block without axes of its own draws over the whole band.
template <class Block>
void PlaceBand(Block& block, const CRect& band)
{
    if constexpr (requires { block.SetBlockRect(band); })
        block.SetBlockRect(NormalizedRect(band));
    else if constexpr (requires { block.ResizeBlock(band); })
        block.ResizeBlock(NormalizedRect(band));
    else
        block.m_rcBlock = NormalizedRect(band);
}

// A block's share of the pane's height: each bound is stored only when it is a value.
template <class Block>
void StoreBandRatio(Block& block, double start, double end)
{
    if (start != DBL_MAX)
        block.m_dStartRatio = start;
    if (end != DBL_MAX)
        block.m_dEndRatio = end;
}
