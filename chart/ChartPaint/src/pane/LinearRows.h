#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

// A pixel position (an offset from origin) computed in double precision, brought within one
// block extent beyond the block's edges low and high before it becomes an int: an unset value
// (-1e30) or a value far outside a fixed scale would overflow the conversion and put the
// point on the wrong edge.
// Within that band a line leaves the block at its true slope, and a point beyond an edge stays
// beyond it for the callers that skip what lies outside.
inline int PixelWithin(double offset, int origin, int low, int high)
{
    const double extent = std::max(high - low, 1);
    const double first = low - extent - origin;
    const double last = high + extent - origin;
    if (std::isnan(offset))
        return int(last) + origin;
    return int(std::clamp(offset, first, last)) + origin;
}

// The rows of a block's values on one range (CDrawBlock::CalcYPosInRange), with what every
// value shares worked out once: a dense chart's renderers place tens of thousands of values a
// draw. Row takes a position on the scale (0 at the maximum, 1 at the minimum); operator()
// a value on a linear scale, by the same arithmetic as the block's, so the same row.
struct LinearRows {
    double max = 0.0, min = 0.0;
    bool invert = false;
    bool empty = true; // a range too narrow to draw: no rows
    int height = 0;
    double fill = 0.0, margin = 0.0;
    int top = 0, low = 0, high = 0;

    int Row(double position) const { return PixelWithin(height * position * fill + margin, top, low, high); }
    int operator()(double value) const
    {
        if (value == DBL_MAX || empty)
            return -1;
        const double p = max == min ? 0.0 : (max - value) / (max - min);
        return Row(invert ? 1.0 - p : p);
    }
};
