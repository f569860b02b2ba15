#pragma once

#include "platform/WinGeometry.h"

class QPainter;

// What the extended list and its drop list both draw: a thickness sample (index 0-3 solid
// lines 1-4 pixels thick, 4 one dotted line, 5 six pixels, other values one pixel) in a
// frame, centred in the rectangle.
void DrawThicknessSample(QPainter* dc, const CRect& rect, int thickness, COLORREF frame, COLORREF line);
// The lines of a thickness index from x1 to x2, stacked and centred on (top + bottom) / 2.
void DrawThicknessLines(QPainter* dc, int x1, int x2, int top, int bottom, int thickness, COLORREF line);
