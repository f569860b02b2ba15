#pragma once

#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

class CDrawBlock;

// The body of a wide bar from left to right (exclusive) between the open's and the close's
// rows: one line for a body of equal open and close or one pixel high (two lines when the
// rows differ by one), else a rectangle that includes its lower row, as a gradient through
// the pair when asked; a body on the picture's first column begins at the second unless
// keepColumnZero. The rectangle the body covers.
CRect DrawBarBody(CDrawBlock& block, int left, int right, int yOpen, int yClose, bool flat, bool gradient,
                  const COLORREF* pair, bool keepColumnZero);
