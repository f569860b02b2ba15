#pragma once

#include "platform/WinGeometry.h"

class QPainter;

// A scroll-bar down arrow button in the rectangle: raised, or pushed; the arrow grey when
// inactive.
void DrawDropArrow(QPainter* dc, const CRect& rect, bool pushed, bool inactive);
// A down arrow of three lines 5, 3 and 1 pixels long from (x, y), each one pixel lower and
// further right, in the colour.
void DrawSmallArrow(QPainter* dc, int x, int y, COLORREF colour);
