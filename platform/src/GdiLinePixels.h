#pragma once

#include <QPoint>

#include <algorithm>
#include <cstdlib>

namespace line_pixels {

// n / d rounded to the nearest integer, a half rounded down; d > 0.
inline long long RoundHalfDown(long long n, long long d)
{
    const long long num = 2 * n + d - 1;
    const long long den = 2 * d;
    return num >= 0 ? num / den : -((-num + den - 1) / den);
}

} // namespace line_pixels

// Calls visit(QPoint) for each pixel of a one-pixel line from `from` to `to`, in drawing
// order: the first point is drawn and the last point left out, whatever the direction, so a
// zero-length line has no pixels. Along the longer axis every step lights one pixel; across
// it the pixel nearest to the ideal line is taken, a tie going to the smaller coordinate.
// The ties are settled on the line itself, not on the direction, so a line drawn both ways
// lights the same pixels apart from its two ends. (Inline and without a list: lines are
// drawn pixel by pixel on every chart repaint.)
template <class Visit>
void ForEachLinePixel(QPoint from, QPoint to, Visit&& visit)
{
    const long long dx = to.x() - from.x();
    const long long dy = to.y() - from.y();
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int start = xMajor ? from.x() : from.y();
    if ((xMajor ? dy : dx) == 0) {
        // Along an axis the cross coordinate never changes.
        const int c = xMajor ? from.y() : from.x();
        for (long long i = 0; i < steps; ++i) {
            const int m = start + int(i) * step;
            visit(xMajor ? QPoint(m, c) : QPoint(c, m));
        }
        return;
    }
    // The cross coordinate is measured from the end with the smaller major coordinate, so
    // that both directions round alike.
    const QPoint low = (xMajor ? dx : dy) > 0 ? from : to;
    const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long cross = xMajor ? (dx > 0 ? dy : -dy) : (dy > 0 ? dx : -dx);
    const int lowMajor = xMajor ? low.x() : low.y();
    const int lowCross = xMajor ? low.y() : low.x();
    for (long long i = 0; i < steps; ++i) {
        const int m = start + int(i) * step;
        const int c = lowCross + int(line_pixels::RoundHalfDown(cross * (m - lowMajor), major));
        visit(xMajor ? QPoint(m, c) : QPoint(c, m));
    }
}
