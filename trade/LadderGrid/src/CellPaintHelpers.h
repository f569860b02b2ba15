#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

class QPainter;

// The small triangle in the bottom-right corner of a button or title cell.
void FillCornerMark(QPainter* dc, const CRect& rect, COLORREF color);
// A colour of the theme palette by its number (black when the theme has none).
COLORREF ResourceColor(int id);
