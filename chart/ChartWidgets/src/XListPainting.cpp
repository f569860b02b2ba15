/*
 * Draws line thickness samples: the frame comes first, then the stacked lines, inset by 4 pixels
 * at each side.
 */
#include "XListPainting.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

void DrawThicknessLines(QPainter* dc, int x1, int x2, int top, int bottom, int thickness, COLORREF line)
{
    int n = thickness;
    bool dotted = false;
    // Index 4 is one dotted line, so its extra line count drops to 0; the loop below draws n + 1
    // lines.
    if (n == 4) {
        dotted = true;
        n = 0;
    } else if (n < 0 || n > 5) {
        n = 0;
    }
    dc->setPen(MakePen(dotted ? PS_DOT : PS_SOLID, 1, line));
    // For top 0, bottom 21 and thickness 3, first is 9 and the lines lie at 9 to 12.
    const int first = (bottom + top - n) / 2;
    for (int i = 0; i <= n; ++i)
        LineSegment(dc, x1, first + i, x2, first + i);
}

void DrawThicknessSample(QPainter* dc, const CRect& rect, int thickness, COLORREF frame, COLORREF line)
{
    dc->setPen(MakePen(PS_SOLID, 1, frame));
    const POINT corners[5] = {{rect.left, rect.top},
                              {rect.right, rect.top},
                              {rect.right, rect.bottom},
                              {rect.left, rect.bottom},
                              {rect.left, rect.top}};
    Polyline(dc, corners, 5);
    DrawThicknessLines(dc, rect.left + 4, rect.right - 4, rect.top, rect.bottom + 1, thickness, line);
}
