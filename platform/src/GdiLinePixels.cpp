#include "GdiLinePixels.h"

#include <cstdlib>

namespace {

// n / d rounded to the nearest integer, a half rounded down; d > 0.
long long RoundHalfDown(long long n, long long d)
{
    const long long num = 2 * n + d - 1;
    const long long den = 2 * d;
    return num >= 0 ? num / den : -((-num + den - 1) / den);
}

} // namespace

QVector<QPoint> LinePixels(QPoint from, QPoint to)
{
    const long long dx = to.x() - from.x();
    const long long dy = to.y() - from.y();
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    QVector<QPoint> pixels;
    if (steps == 0)
        return pixels;
    pixels.reserve(int(steps));
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // The cross coordinate is measured from the end with the smaller major coordinate, so
    // that both directions round alike.
    const QPoint low = (xMajor ? dx : dy) > 0 ? from : to;
    const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long cross = xMajor ? (dx > 0 ? dy : -dy) : (dy > 0 ? dx : -dx);
    const int step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int start = xMajor ? from.x() : from.y();
    const int lowMajor = xMajor ? low.x() : low.y();
    const int lowCross = xMajor ? low.y() : low.x();
    for (long long i = 0; i < steps; ++i) {
        const int m = start + int(i) * step;
        const int c = lowCross + int(RoundHalfDown(cross * (m - lowMajor), major));
        pixels << (xMajor ? QPoint(m, c) : QPoint(c, m));
    }
    return pixels;
}
