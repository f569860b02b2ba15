// The hit tests of the tools' shapes, in device pixels.
#include "ChartPaint/AnalysisElement.h"

#include "ChartKernel/AnalGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPointTolerance = 4;
constexpr double kCircleTolerance = 4.0;

double distance(POINT a, POINT b)
{
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

} // namespace

int CheckPointPos(POINT point, POINT mouse, int tolerance)
{
    const long t = tolerance < 0 ? kPointTolerance : tolerance;
    return mouse.x >= point.x - t && mouse.x < point.x + t && mouse.y >= point.y - t && mouse.y < point.y + t ? 1 : 0;
}

int CheckRectPos(POINT corner1, POINT corner2, POINT mouse, int filled)
{
    const long left = std::min(corner1.x, corner2.x);
    const long right = std::max(corner1.x, corner2.x);
    const long top = std::min(corner1.y, corner2.y);
    const long bottom = std::max(corner1.y, corner2.y);
    if (filled)
        return mouse.x >= left - 1 && mouse.x <= right + 1 && mouse.y >= top - 1 && mouse.y <= bottom + 1 ? 1 : 0;
    const CPoint corners[4] = {{int(left), int(top)}, {int(right), int(top)}, {int(right), int(bottom)},
                               {int(left), int(bottom)}};
    for (int i = 0; i < 4; ++i) {
        if (CheckLine(corners[i], corners[(i + 1) % 4], mouse) >= 0)
            return 1;
    }
    return 0;
}

int CheckEllipsePos(POINT corner1, POINT corner2, POINT mouse)
{
    const long a = std::abs(corner2.x - corner1.x) / 2;
    const long b = std::abs(corner2.y - corner1.y) / 2;
    if (a == 0 || b == 0)
        return 0;
    const double dx = double(mouse.x) - double(std::min(corner1.x, corner2.x) + a);
    const double dy = double(mouse.y) - double(std::min(corner1.y, corner2.y) + b);
    return dx * dx / (double(a) * a) + dy * dy / (double(b) * b) <= 1.0 ? 1 : 0;
}

int CheckCirclePos(POINT centre, POINT radiusPoint, POINT mouse)
{
    return std::abs(distance(centre, mouse) - distance(centre, radiusPoint)) <= kCircleTolerance ? 1 : 0;
}

int CheckArcPos(POINT centre, POINT radiusPoint, POINT mouse, int full)
{
    if (!CheckCirclePos(centre, radiusPoint, mouse))
        return 0;
    if (full)
        return 1;
    if (radiusPoint.y < centre.y)
        return mouse.y <= centre.y ? 1 : 0;
    if (radiusPoint.y > centre.y)
        return mouse.y >= centre.y ? 1 : 0;
    return mouse.y == centre.y ? 1 : 0;
}
