/*
 * Draws down arrows as stacked one-pixel rows, each two pixels shorter than the one above, in
 * system or given colours.
 */
#include "ArrowButton.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"

#include <QPainter>

void DrawSmallArrow(QPainter* dc, int x, int y, COLORREF colour)
{
    for (int i = 0; i < 3; ++i)
        FillSolidRect(dc, x + i, y + i, 5 - 2 * i, 1, colour);
}

void DrawDropArrow(QPainter* dc, const CRect& rect, bool pushed, bool inactive)
{
    FillSolidRect(dc, rect, GetSysColor(COLOR_3DFACE));
    CRect edge = rect;
    if (pushed)
        Draw3dRect(dc, edge, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    else
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    const int shift = pushed ? 1 : 0;
    // Centres the arrow, 7 wide and 4 high: in a 17 by 17 rectangle it starts at (5, 6), or (6, 7)
    // when pushed.
    const int x = rect.left + (rect.Width() - 7) / 2 + shift;
    const int y = rect.top + (rect.Height() - 4) / 2 + shift;
    const COLORREF colour = GetSysColor(inactive ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    for (int i = 0; i < 4; ++i)
        FillSolidRect(dc, x + i, y + i, 7 - 2 * i, 1, colour);
}
