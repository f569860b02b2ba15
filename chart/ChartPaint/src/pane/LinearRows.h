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
    // What every row shares, worked out once (not empty), and the row of a value with one
    // (DBL_MAX aside): PixelWithin's bounds, and the scale's (a range that is not empty has
    // max above min); 1 - p as 1 + (-1) p, the same double.
    struct Scale {
        double max, range, h, fill, margin, base, sign, first, last;
        int top;
        int operator()(double v) const { return Row(Offset(v)); }
        // A value's offset from top before it is brought within the band and cut to a row.
        double Offset(double v) const
        {
            const double p = base + sign * ((max - v) / range);
            return h * p * fill + margin;
        }
        int Row(double offset) const
        {
            offset = std::isnan(offset) ? last : offset;
            return int(std::max(first, std::min(offset, last))) + top;
        }
        // Whether an offset lies more than a row inside the band (WellInside).
        bool Inside(double offset) const { return offset > first + 1.0 && offset < last - 1.0; }
        // How far, at most and with a wide margin, an offset within twice the band's reach of
        // top taken with the range's reciprocal (a division's result within 2^-53 of itself,
        // each later step rounded alike) lies from the one Offset takes: about 30 * 2^-53 of
        // the band's and the scale's sizes, here 2^-36 of them. Infinite where the reciprocal
        // is no normal number.
        double OffsetTolerance() const
        {
            const double reciprocal = 1.0 / range;
            if (!(std::isnormal(reciprocal) && std::isnormal(range)))
                return HUGE_VAL;
            const double sizes = std::fabs(h * fill) + std::max(std::fabs(first), std::fabs(last)) + std::fabs(margin);
            return std::ldexp(sizes + 1.0, -36);
        }
    };
    Scale Prepared() const
    {
        const double extent = std::max(high - low, 1);
        return Scale{max,  max - min, double(height), fill, margin, invert ? 1.0 : 0.0, invert ? -1.0 : 1.0,
                     low - extent - top, high + extent - top, top};
    }
    // operator() of values[0..n) into out.
    void Rows(const double* values, int* out, size_t n) const
    {
        if (empty) {
            std::fill_n(out, n, -1);
            return;
        }
        const Scale scale = Prepared();
        for (size_t k = 0; k < n; ++k) {
            const double v = values[k];
            const int row = scale(v);
            out[k] = v == DBL_MAX ? -1 : row;
        }
    }
    int operator()(double value) const
    {
        int row = -1;
        Rows(&value, &row, 1);
        return row;
    }

    // How far apart in rows, before they are cut to whole rows, two values are per unit of
    // their difference (not empty).
    double RowsPerValue() const { return std::fabs(double(height) * fill / (max - min)); }
    // Whether value's row lies more than a row inside PixelWithin's band, so that no value
    // between it and another such one is brought within the band: their rows are then the
    // rows of their offsets cut to whole rows, RowsPerValue apart per unit (to within far
    // less than a row). False for an empty value, NaN and infinities.
    bool WellInside(double value) const
    {
        if (empty || value == DBL_MAX || !std::isfinite(value))
            return false;
        const Scale scale = Prepared();
        return scale.Inside(scale.Offset(value));
    }
};
