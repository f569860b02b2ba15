/*
 * Draws the six small candles used in the region samples. DrawCandlePicture splits the item's
 * width into six slots and places each candle around the vertical middle, as a filled body with a
 * wick or as a wick crossed by a line.
 */
#include "SamplePictures.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

namespace {

void Candle(QPainter* dc, COLORREF colour, const CRect& body, int wickX, int wickTop, int wickBottom)
{
    dc->setPen(MakePen(PS_SOLID, 1, colour));
    dc->setBrush(MakeBrush(colour));
    // Bodies may arrive upside down, such as mid + 4 for the top and mid - 1 for the bottom, and
    // are put in order here.
    Rectangle(dc, CRect(body.left, std::min(body.top, body.bottom), body.right, std::max(body.top, body.bottom)));
    LineSegment(dc, wickX, wickTop, wickX, wickBottom);
}

void FlatCandle(QPainter* dc, COLORREF colour, int wickX, int wickTop, int wickBottom, int bodyY, int bodyLeft,
                int bodyRight)
{
    dc->setPen(MakePen(PS_SOLID, 1, colour));
    LineSegment(dc, wickX, wickTop, wickX, wickBottom);
    LineSegment(dc, bodyLeft, bodyY, bodyRight, bodyY);
}

} // namespace

void DrawCandlePicture(QPainter* dc, const CRect& item)
{
    const SampleGeometry g(item);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    // An item from 0 to 66 gives x0 = 3, s = 10 and h = 5: the first body spans 3 to 13, its wick
    // at 8.
    const int x0 = g.x0, s = g.s, h = g.h, mid = g.mid;
    Candle(dc, red, CRect(x0, mid - 3, x0 + s, mid + 1), x0 + h, mid - 4, mid + 2);
    Candle(dc, red, CRect(x0 + s + 1, mid, x0 + 2 * s, mid + 3), x0 + s + h, mid - 2, mid + 3);
    FlatCandle(dc, blue, x0 + 2 * s + h, mid + 1, mid + 5, mid + 3, x0 + 2 * s + 1, x0 + 3 * s);
    Candle(dc, blue, CRect(x0 + 3 * s + 1, mid + 4, x0 + 4 * s, mid - 1), x0 + 3 * s + h, mid - 3, mid + 5);
    Candle(dc, red, CRect(x0 + 4 * s + 1, mid + 5, x0 + 5 * s, mid - 6), x0 + 4 * s + h, mid - 6, mid + 5);
    FlatCandle(dc, red, x0 + 5 * s + h, mid - 6, mid + 2, mid - 3, x0 + 5 * s + 1, x0 + 6 * s);
}
