/*
 * Works out the integer pixel geometry of lines and rectangles: which way a line runs, whether a
 * point lies near it, where two segments cross, and how a rectangle turns about its centre.
 * CheckLine relies on CalcANALInfo to choose the axis and fit the line, then measures along the
 * other axis. The rotation overloads share one turning helper, and the one that returns a box is
 * built on the one that returns four corners. Coordinates are computed in double and truncated
 * toward zero.
 */
#include "ChartKernel/AnalGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Angles come in hundredths of a degree, so 9000 is a quarter turn.
constexpr double kAngleToRadians = 3.1415926535 / 18000;

// 32-bit arithmetic that wraps instead of overflowing, as the tools' integer products did.
std::int32_t Sub32(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}

std::int32_t Mul32(std::int32_t a, std::int32_t b)
{
    // Unsigned products are defined modulo 2^32, where signed overflow would be undefined: 65536 *
    // 65536 gives 0.
    return std::int32_t(std::uint32_t(a) * std::uint32_t(b));
}

bool Between(long value, long a, long b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// With y growing downwards a positive angle turns counter-clockwise: 9000 takes (20,10) about
// (10,10) to (10,0). The centre's own turned position is truncated before it is subtracted, so
// rounding happens twice and merging the two steps would shift some results by a pixel.
POINT Turned(double cosA, double sinA, POINT centre, POINT p)
{
    const double cx = centre.x;
    const double cy = centre.y;
    const double x = std::trunc(p.x * cosA + p.y * sinA + cx - std::trunc(cx * cosA + cy * sinA));
    const double y = std::trunc(p.y * cosA - p.x * sinA + cy - std::trunc(cy * cosA - cx * sinA));
    return POINT{LONG(x), LONG(y)};
}

POINT CentreOf(const RECT& rect)
{
    return POINT{rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2};
}

} // namespace

// Fits the line along its longer axis, which keeps the slope within -1 to 1. For ANAL_DIRECT_X it
// means y = x * slope + intercept, for ANAL_DIRECT_Y x = y * slope + intercept, so callers must
// look at the result before using the numbers. A 45-degree line counts as X.
ENANALDirectType CalcANALInfo(CPoint p1, CPoint p2, double& slope, double& intercept)
{
    slope = 0;
    intercept = 0;
    if (p1 == p2)
        return ANAL_DIRECT_NONE;
    const double dx = double(p1.x) - p2.x;
    const double dy = double(p1.y) - p2.y;
    if (std::fabs(dx) < std::fabs(dy)) {
        slope = dx / dy;
        intercept = p1.x - p1.y * slope;
        return ANAL_DIRECT_Y;
    }
    slope = dx == 0 ? 0 : dy / dx;
    intercept = p1.y - p1.x * slope;
    return ANAL_DIRECT_X;
}

// Returns 1 or 2 for a hit on an X or Y line, 0 for a hit on a line of a single point, and -1 for
// a miss, so 0 is not a failure. On (0,0)-(10,100) the point (9,50) is 4 pixels off and hits;
// (10,50) is 5 off and misses.
int CheckLine(CPoint p1, CPoint p2, CPoint pt)
{
    double slope = 0;
    double intercept = 0;
    switch (CalcANALInfo(p1, p2, slope, intercept)) {
    case ANAL_DIRECT_NONE:
        return pt == p1 ? 0 : -1;
    case ANAL_DIRECT_X:
        if (Between(pt.x, p1.x, p2.x) && std::fabs(std::trunc(pt.x * slope + intercept) - pt.y) < 5)
            return 1;
        return -1;
    case ANAL_DIRECT_Y:
        if (Between(pt.y, p1.y, p2.y) && std::fabs(std::trunc(pt.y * slope + intercept) - pt.x) < 5)
            return 2;
        return -1;
    }
    return -1;
}

ENANALQuarterType GetANALQuarterDirect(CPoint from, CPoint to)
{
    const bool right = to.x >= from.x;
    const bool down = to.y >= from.y;
    if (right)
        return down ? ANAL_QUARTER_RIGHT_DOWN : ANAL_QUARTER_RIGHT_UP;
    return down ? ANAL_QUARTER_LEFT_DOWN : ANAL_QUARTER_LEFT_UP;
}

CPoint GetCenterPoint(CPoint a, CPoint b)
{
    const long dx = std::labs(long(a.x) - b.x);
    const long dy = std::labs(long(a.y) - b.y);
    return CPoint(int(std::min(a.x, b.x) + dx / 2), int(std::min(a.y, b.y) + dy / 2));
}

// A vertical line, or two equal points, gives DBL_MAX instead of dividing by zero.
double GetLineSlope(CPoint p1, CPoint p2)
{
    if (p1.x == p2.x)
        return DBL_MAX;
    return (double(p2.y) - p1.y) / (double(p2.x) - p1.x);
}

bool GetIntersectPoint(const POINT& a1, const POINT& a2, const POINT& b1, const POINT& b2, POINT* out)
{
    const std::int32_t ax = Sub32(a2.x, a1.x);
    const std::int32_t ay = Sub32(a2.y, a1.y);
    const std::int32_t bx = Sub32(b2.x, b1.x);
    const std::int32_t by = Sub32(b2.y, b1.y);
    const std::int32_t d = Sub32(Mul32(ax, by), Mul32(bx, ay));
    // Parallel segments stop here, including ones that overlap on the same line.
    if (d == 0)
        return false;
    const std::int32_t ox = Sub32(a1.x, b1.x);
    const std::int32_t oy = Sub32(a1.y, b1.y);
    const double ua = double(Sub32(Mul32(oy, bx), Mul32(ox, by))) / d;
    const double ub = double(Sub32(Mul32(oy, ax), Mul32(ox, ay))) / d;
    // ua and ub are the crossing's positions along each segment, ends included. For (0,0)-(10,10)
    // and (0,10)-(10,0), d is -200 and both are 0.5, giving (5,5).
    if (ua < 0 || ua > 1 || ub < 0 || ub > 1)
        return false;
    if (out) {
        out->x = LONG(std::trunc(a1.x + double(ax) * ua));
        out->y = LONG(std::trunc(a1.y + double(ay) * ua));
    }
    return true;
}

void RotateRectByCenter(long angle, RECT rect, POINT& pt)
{
    const double a = angle * kAngleToRadians;
    pt = Turned(std::cos(a), std::sin(a), CentreOf(rect), pt);
}

void RotateRectByCenter(long angle, RECT rect, POINT& topLeft, POINT& topRight, POINT& bottomRight,
                        POINT& bottomLeft)
{
    const double a = angle * kAngleToRadians;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    const POINT centre = CentreOf(rect);
    topLeft = Turned(cosA, sinA, centre, POINT{rect.left, rect.top});
    topRight = Turned(cosA, sinA, centre, POINT{rect.right, rect.top});
    bottomRight = Turned(cosA, sinA, centre, POINT{rect.right, rect.bottom});
    bottomLeft = Turned(cosA, sinA, centre, POINT{rect.left, rect.bottom});
}

void RotateRectByCenter(long angle, RECT& rect, int keepRect)
{
    POINT corners[4];
    RotateRectByCenter(angle, rect, corners[0], corners[1], corners[2], corners[3]);
    RECT box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const POINT& p : corners) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    if (keepRect) {
        box.left = std::min(box.left, rect.left);
        box.top = std::min(box.top, rect.top);
        box.right = std::max(box.right, rect.right);
        box.bottom = std::max(box.bottom, rect.bottom);
    }
    // Assigned last, because keepRect merges the box with the rectangle as it was before turning.
    rect = box;
}
