#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

// Coordinates between the client areas of two windows of this process, as
// MapWindowPoints gives them; the handle 0 stands for the screen. A handle that names no
// window of this process leaves the coordinates as they are.
namespace formcontainers {

CPoint MapPoint(HWND from, HWND to, CPoint point);
CRect MapRect(HWND from, HWND to, const CRect& rect);
// The part both rectangles share; empty when they do not meet.
CRect Intersection(const CRect& a, const CRect& b);

} // namespace formcontainers
