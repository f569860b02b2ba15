/*
 * Small drawing helpers that cells share for the corner triangle and for theme colours.
 */
#include "CellPaintHelpers.h"

#include "ResourceStore/ColorRes.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"
#include "platform/GdiTypes.h"

#include <QPainter>

void FillCornerMark(QPainter* dc, const CRect& r, COLORREF color)
{
    // Right and bottom lie outside the rectangle: right 20, bottom 10 gives (19,9), (19,5),
    // (15,9).
    const POINT corner[] = {{r.right - 1, r.bottom - 1}, {r.right - 1, r.bottom - 5}, {r.right - 5, r.bottom - 1}};
    CDCStateGuard guard(dc);
    dc->setPen(MakePen(PS_SOLID, 1, color));
    dc->setBrush(MakeBrush(color));
    Polygon(dc, corner, 3);
}

COLORREF ResourceColor(int id)
{
    CColorRes color;
    color.FromID(id);
    return color.GetColor();
}
