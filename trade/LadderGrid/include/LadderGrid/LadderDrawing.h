#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

class CDNCell_Base;
class QPainter;

// Two drawing operations shared by the cells, the order markers and the grid manager's
// overlays.

// A filled triangle with its tip at (x, y): direction 1 left, 2 right, 4 up, 8 down, 32
// along the line from (fromX, fromY) to the tip; any other direction draws nothing.
KAVRA_EXPORT void DrawArrowHead(COLORREF color, QPainter* dc, int x, int y, int direction, int fromX = 0,
                                int fromY = 0);

// A one-pixel line in the pen style (PS_SOLID, PS_DOT ...) from cellA's anchor point
// shifted dxA pixels to cellB's shifted dxB; only when both cells belong to panels. With
// toWindow the cell rectangles are taken in grid-window coordinates, else in panel ones.
KAVRA_EXPORT void DrawConnector(BOOL toWindow, QPainter* dc, const CDNCell_Base* cellA, int anchorA,
                                const CDNCell_Base* cellB, int anchorB, int penStyle, COLORREF color, int dxA,
                                int dxB);
