#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

// The geometry of the analysis tools a user drags on a chart (trend lines and the like):
// device pixels, y growing downwards.

// How a line through two points is given.
enum ENANALDirectType : int {
    ANAL_DIRECT_NONE = -1, // both points are the same
    ANAL_DIRECT_X = 1,     // y = slope * x + intercept (at least as wide as high)
    ANAL_DIRECT_Y = 2,     // x = slope * y + intercept (higher than wide)
};

// The direction of a drag; a coordinate that does not change counts as growing.
enum ENANALQuarterType : int {
    ANAL_QUARTER_NONE = -1,
    ANAL_QUARTER_RIGHT_UP = 0,
    ANAL_QUARTER_RIGHT_DOWN = 1,
    ANAL_QUARTER_LEFT_DOWN = 2,
    ANAL_QUARTER_LEFT_UP = 3,
};

KAVRA_EXPORT ENANALDirectType CalcANALInfo(CPoint p1, CPoint p2, double& slope, double& intercept);
// 1 or 2 (the line's form) when pt lies within 5 pixels of the segment p1-p2 inside its
// range, 0 on the single point of a degenerate line, else -1.
KAVRA_EXPORT int CheckLine(CPoint p1, CPoint p2, CPoint pt);
KAVRA_EXPORT ENANALQuarterType GetANALQuarterDirect(CPoint from, CPoint to);
KAVRA_EXPORT CPoint GetCenterPoint(CPoint a, CPoint b);
// dy / dx; the largest double for a vertical line.
KAVRA_EXPORT double GetLineSlope(CPoint p1, CPoint p2);
// True when the segments cross (their ends included), with the crossing in *out. The
// products are taken in 32-bit integers, wrapping as the tools always computed them.
KAVRA_EXPORT bool GetIntersectPoint(const POINT& a1, const POINT& a2, const POINT& b1, const POINT& b2, POINT* out);

// Turns about the centre of a rectangle by an angle in hundredths of a degree (positive:
// anticlockwise on the screen).
KAVRA_EXPORT void RotateRectByCenter(long angle, RECT rect, POINT& pt);
// The four corners turned: (left, top), (right, top), (right, bottom), (left, bottom).
KAVRA_EXPORT void RotateRectByCenter(long angle, RECT rect, POINT& topLeft, POINT& topRight, POINT& bottomRight,
                                     POINT& bottomLeft);
// rect becomes the bounding box of its turned corners; with keepRect, joined with the
// rectangle as it was.
KAVRA_EXPORT void RotateRectByCenter(long angle, RECT& rect, int keepRect);
