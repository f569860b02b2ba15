#pragma once

#include <QPoint>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace line_pixels {

// n / d rounded to the nearest integer, a half rounded down; d > 0. Wide enough for the
// product of two coordinate spans of a line between any two int points.
inline long long RoundHalfDown(__int128 n, long long d)
{
    const __int128 num = 2 * n + d - 1;
    const __int128 den = 2 * __int128(d);
    return static_cast<long long>(num >= 0 ? num / den : -((-num + den - 1) / den));
}

} // namespace line_pixels

// The pixels a device can show, on each axis (both ends included).
struct LineBounds {
    long long xLow = LLONG_MIN / 4, xHigh = LLONG_MAX / 4;
    long long yLow = LLONG_MIN / 4, yHigh = LLONG_MAX / 4;
};

// Calls visit(QPoint) for each pixel of a one-pixel line from `from` to `to`, in drawing
// order: the first point is drawn and the last point left out, whatever the direction, so a
// zero-length line has no pixels. Along the longer axis every step lights one pixel; across
// it the pixel nearest to the ideal line is taken, a tie going to the smaller coordinate.
// The ties are settled on the line itself, not on the direction, so a line drawn both ways
// lights the same pixels apart from its two ends. (Inline and without a list: lines are
// drawn pixel by pixel on every chart repaint.)
//
// Only the pixels whose coordinate along the longer axis lies within the bounds on that
// axis are visited (the part of the line a device can show); skip(n) is told how many were
// left out before and after them, so that a dashed pen keeps its phase. A line millions of
// pixels long costs no more than the bounds.
template <class Visit, class Skip>
void ForEachLinePixelWithin(QPoint from, QPoint to, const LineBounds& bounds, Visit&& visit, Skip&& skip)
{
    const long long dx = static_cast<long long>(to.x()) - from.x();
    const long long dy = static_cast<long long>(to.y()) - from.y();
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int start = xMajor ? from.x() : from.y();
    // The steps i whose major coordinate start + i * step lies within the bounds.
    const long long lowBound = xMajor ? bounds.xLow : bounds.yLow;
    const long long highBound = xMajor ? bounds.xHigh : bounds.yHigh;
    const long long a = step > 0 ? lowBound - start : start - highBound;
    const long long b = step > 0 ? highBound - start : start - lowBound;
    const long long first = std::clamp<long long>(a, 0, steps);
    const long long last = std::clamp<long long>(b + 1, first, steps);
    skip(first);
    if ((xMajor ? dy : dx) == 0) {
        // Along an axis the cross coordinate never changes.
        const int c = xMajor ? from.y() : from.x();
        for (long long i = first; i < last; ++i) {
            const int m = start + int(i) * step;
            visit(xMajor ? QPoint(m, c) : QPoint(c, m));
        }
    } else {
        // The cross coordinate is measured from the end with the smaller major coordinate,
        // so that both directions round alike.
        const QPoint low = (xMajor ? dx : dy) > 0 ? from : to;
        const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
        const long long cross = xMajor ? (dx > 0 ? dy : -dy) : (dy > 0 ? dx : -dx);
        const int lowMajor = xMajor ? low.x() : low.y();
        const int lowCross = xMajor ? low.y() : low.x();
        for (long long i = first; i < last; ++i) {
            const int m = start + int(i) * step;
            const int c = int(lowCross
                              + line_pixels::RoundHalfDown(__int128(cross) * (static_cast<long long>(m) - lowMajor), major));
            visit(xMajor ? QPoint(m, c) : QPoint(c, m));
        }
    }
    skip(steps - last);
}
