/*
 * Works out where the second point of a released Gann tool lands. The drag's quadrant gives the
 * signs of both offsets; a fan then takes a fixed reach, while a line asks the caller's snap for
 * an angle and keeps its drawn length. The end goes back through a reference, and only the snapped
 * degrees are written to the tool.
 */
#include "ToolGannRelease.h"

#include "ChartKernel/AnalGeometry.h"
#include "ChartPaint/ANALDraw.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr int kGannFanReach = 150;

} // namespace

bool GannReleaseEnd(CANALDraw& tool, const GannAngleSnap& snap, CPoint& end)
{
    const CPoint p0 = tool.GetDataPoint(0);
    const CPoint p1 = tool.GetDataPoint(1);
    const int quarter = GetANALQuarterDirect(p0, p1);
    const double sx = quarter == ANAL_QUARTER_LEFT_DOWN || quarter == ANAL_QUARTER_LEFT_UP ? -1.0 : 1.0;
    // Pixel rows grow downwards, so an upward quadrant needs a negative step.
    const double sy = quarter == ANAL_QUARTER_RIGHT_UP || quarter == ANAL_QUARTER_LEFT_UP ? -1.0 : 1.0;
    if (tool.m_eANALToolType != ANAL_TOOL_GANN_LINE) {
        end = CPoint(p0.x + int(sx * kGannFanReach), p0.y + int(sy * kGannFanReach));
        return true;
    }
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Press and release on one pixel would make the sine below a division by zero.
    if (length == 0.0)
        return false;
    double degrees = DBL_MAX;
    const double angle = snap(quarter, dy / length, &degrees);
    if (angle == DBL_MAX || degrees == DBL_MAX)
        return false;
    // Written only after both checks, so a failed snap leaves the tool untouched.
    tool.SetDataYValue(2, degrees);
    end = CPoint(p0.x + int(sx * std::trunc(std::cos(angle) * length)),
                 p0.y + int(sy * std::trunc(std::sin(angle) * length)));
    return true;
}
