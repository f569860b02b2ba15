// Rectangles, polygons, boxes, gradients, arcs and block arrows of the drawing base.
#include "ChartPaint/Drawing.h"
#include "DcState.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/ValueRules.h"

#include "platform/GdiPaintPart.h"
#include "platform/GdiColor.h"
#include "platform/GdiGradient.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

// The box of two corners, each side at least one pixel long.
CRect WidenedBox(int x1, int y1, int x2, int y2)
{
    // The corners may come in any order. The right and bottom edges are exclusive, so two equal
    // coordinates such as 5 and 5 become 5 to 6, one pixel instead of an empty box.
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    return CRect(left, top, std::max(std::max(x1, x2), left + 1), std::max(std::max(y1, y2), top + 1));
}

CRect Normalized(CRect r)
{
    // Only the order changes: a rectangle with no width or no height stays empty, so callers that
    // must not draw one test it after this call.
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

CRect PointBox(CPoint p1, CPoint p2)
{
    // Only two identical points are widened, to one pixel each way. Points that share a single
    // coordinate, such as (3,4) and (3,9), keep a box of no width, where WidenedBox would make it
    // one pixel wide.
    if (p1 == p2)
        p2 = CPoint(p1.x + 1, p1.y + 1);
    return Normalized(CRect(p1.x, p1.y, p2.x, p2.y));
}

// A GDI frame of the brush: one pixel along each inside edge.
void FrameWithBrush(QPainter* dc, const CRect& r, const QBrush& brush)
{
    if (r.IsRectEmpty() || brush.style() == Qt::NoBrush)
        return;
    // The far strips step back by one because right and bottom are exclusive: for 0,0,10,6 the
    // bottom strip lies at y 5 and the right one at x 9. A box one pixel in size gets the same
    // pixel from all four.
    FillRectWithinClip(dc, QRect(r.left, r.top, r.Width(), 1), brush);
    FillRectWithinClip(dc, QRect(r.left, r.bottom - 1, r.Width(), 1), brush);
    FillRectWithinClip(dc, QRect(r.left, r.top, 1, r.Height()), brush);
    FillRectWithinClip(dc, QRect(r.right - 1, r.top, 1, r.Height()), brush);
}

// The angle of a point seen from the rectangle's centre, in Qt's sixteenths of a degree
// (counter-clockwise, y up).
int AngleTo(const CRect& r, CPoint p)
{
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    // The y difference is negated because device y grows downwards. In the box 0,0,10,10 the point
    // (5,0) gives atan2(5, 0), 90 degrees, so 1440. The result lies between -2880 and 2880, and
    // only the point's direction counts, not its distance.
    return TruncateToInt32(std::round(std::atan2(-(p.y - cy), p.x - cx) * 180.0 / M_PI * 16.0));
}

// GDI draws arcs counter-clockwise from the start to the end radial.
int SpanBetween(int start, int end)
{
    int span = end - start;
    // Coinciding radials have a difference of 0 and become a full turn of 5760, not an empty arc.
    // A start of 1440 with an end of 0 gives -1440 and then 4320.
    while (span <= 0)
        span += 360 * 16;
    return span;
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF c)
{
    // Gradient vertices carry 16 bits a channel, so each 8-bit value moves to the high byte: 0xFF
    // becomes 0xFF00.
    return TRIVERTEX{x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8), 0};
}

} // namespace

void CDrawing::Rectangle(QPainter* dc, int x1, int y1, int x2, int y2)
{
    // The leading :: is needed: an unqualified name would find this class's own overloads and not
    // the free function.
    if (Usable(dc))
        ::Rectangle(dc, WidenedBox(x1, y1, x2, y2));
}

void CDrawing::Rectangle(QPainter* dc, CPoint p1, CPoint p2)
{
    if (Usable(dc))
        ::Rectangle(dc, PointBox(p1, p2));
}

void CDrawing::Rectangle(QPainter* dc, CRect rect)
{
    // The order is put right before the emptiness test, since a rectangle with swapped sides would
    // otherwise count as empty and be dropped. The parameter is a copy, so the caller's rectangle
    // keeps its order.
    rect = Normalized(rect);
    if (Usable(dc) && !rect.IsRectEmpty())
        ::Rectangle(dc, rect);
}

void CDrawing::FillRect(QPainter* dc, int x1, int y1, int x2, int y2)
{
    Rectangle(dc, x1, y1, x2, y2);
}

void CDrawing::FillRect(QPainter* dc, const CRect& rect)
{
    // The rectangle goes on as given, neither reordered nor widened, unlike the overload that
    // takes four coordinates.
    if (Usable(dc))
        ::Rectangle(dc, rect);
}

void CDrawing::FrameRect(QPainter* dc, int x1, int y1, int x2, int y2)
{
    // The frame takes its colour from the painter's current brush; the pen plays no part.
    if (Usable(dc))
        FrameWithBrush(dc, WidenedBox(x1, y1, x2, y2), dc->brush());
}

void CDrawing::FrameRect(QPainter* dc, const CRect& rect)
{
    if (Usable(dc))
        FrameWithBrush(dc, rect, dc->brush());
}

void CDrawing::Ellipse(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (Usable(dc))
        ::Ellipse(dc, WidenedBox(x1, y1, x2, y2));
}

void CDrawing::Ellipse(QPainter* dc, CPoint p1, CPoint p2)
{
    if (Usable(dc))
        ::Ellipse(dc, PointBox(p1, p2));
}

void CDrawing::Ellipse(QPainter* dc, const CRect& rect)
{
    if (Usable(dc))
        ::Ellipse(dc, rect);
}

void CDrawing::Polygon(QPainter* dc, POINT* points, int count, int repair)
{
    if (!Usable(dc) || !points)
        return;
    // The repair writes into the caller's array. Points 0 and 3 are taken as one vertical side and
    // 1 and 2 as the other: a shared y of 50 becomes 49 and 51. A second call with the same array
    // finds them apart and moves nothing.
    if (repair == 1 && count == 4) {
        // A candle body of no height becomes two pixels high instead of vanishing.
        if (points[0].y == points[3].y) {
            points[0].y -= 1;
            points[3].y += 1;
        }
        if (points[1].y == points[2].y) {
            points[1].y -= 1;
            points[2].y += 1;
        }
    }
    ::Polygon(dc, points, count);
}

BOOL CDrawing::DrawPolygon(QPainter* dc, const POINT* points, int count, CBrush* brush, CPen* pen, int fillMode)
{
    if (!points)
        return FALSE;
    // Too few points or an unusable painter still count as success; FALSE is kept for a null
    // array.
    if (!Usable(dc) || count < 2)
        return TRUE;
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    // A null brush and a null pen differ: without a brush the painter's current one still fills,
    // while without a pen there is no outline at all.
    if (brush)
        dc->setBrush(brush->GetBrush());
    dc->setPen(pen ? pen->GetPen() : QPen(Qt::NoPen));
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    dc->drawPolygon(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
    return TRUE;
}

BOOL CDrawing::DrawTriangle(QPainter* dc, const POINT* points, CBrush* brush, CPen* pen, int fillMode)
{
    // The array must hold at least three points, as the count is fixed here.
    return DrawPolygon(dc, points, 3, brush, pen, fillMode);
}

BOOL CDrawing::DrawBox(QPainter* dc, const RECT& rect, COLORREF color, int penWidth, int)
{
    // This colour value means no box, and it is tested before the painter, so the caller gets
    // FALSE even when nothing could be drawn.
    if (color == 0xFFFFFFFF)
        return FALSE;
    if (!Usable(dc))
        return TRUE;
    const QPen previous = dc->pen();
    dc->setPen(MakePen(PS_SOLID, penWidth, color));
    const LONG r = rect.right - 1, b = rect.bottom - 1;
    // The corners sit on the last pixels inside the rectangle: 0,0,10,6 is outlined through 9 and
    // 5. The fifth point repeats the first because a polyline does not close itself.
    const POINT outline[] = {{rect.left, b}, {rect.left, rect.top}, {r, rect.top}, {r, b}, {rect.left, b}};
    ::Polyline(dc, outline, 5);
    dc->setPen(previous);
    return TRUE;
}

BOOL CDrawing::DrawBoxCrossLine(QPainter* dc, const RECT& rect, COLORREF color, int penWidth, int)
{
    if (color == 0xFFFFFFFF)
        return FALSE;
    if (!Usable(dc))
        return TRUE;
    const QPen previous = dc->pen();
    dc->setPen(MakePen(PS_SOLID, penWidth, color));
    const int r = rect.right - 1, b = rect.bottom - 1;
    LineSegment(dc, rect.left, rect.top, r, b);
    LineSegment(dc, r, rect.top, rect.left, b);
    dc->setPen(previous);
    return TRUE;
}

BOOL CDrawing::DrawFillBox(QPainter* dc, const RECT& rect, COLORREF fillColor, COLORREF lineColor, int penWidth,
                           int unused)
{
    // The fill goes first so that the outline stays on top. The result comes from DrawBox alone: a
    // filled box without a line colour returns FALSE.
    if (fillColor != 0xFFFFFFFF && Usable(dc))
        FillSolidRect(dc, rect, fillColor);
    return DrawBox(dc, rect, lineColor, penWidth, unused);
}

BOOL CDrawing::DrawButton(QPainter* dc, const RECT& rect, int)
{
    if (!Usable(dc))
        return TRUE;
    const QPen previous = dc->pen();
    // The border grows outwards from the rectangle's last inner pixels. For 10,10,30,20 this is
    // 10,10,29,19, and the three inflations give rings at 9,9,30,20, then 8,8,31,21, then
    // 7,7,32,22.
    CRect r(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
    auto pen = [&](int index) { dc->setPen(MakePen(PS_SOLID, 1, GetSysColor(index))); };
    auto path = [&](std::initializer_list<POINT> points) { ::Polyline(dc, points.begin(), int(points.size())); };
    r.InflateRect(1, 1);
    pen(COLOR_BTNFACE);
    path({{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
    // Two pixels further out than the first ring, this draws the left and top of the outermost
    // one; its right and bottom follow in the dark shadow colour after the last inflation.
    path({{r.left - 2, r.bottom + 2}, {r.left - 2, r.top - 2}, {r.right + 2, r.top - 2}});
    r.InflateRect(1, 1);
    pen(COLOR_BTNHIGHLIGHT);
    path({{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}});
    pen(COLOR_BTNSHADOW);
    path({{r.right, r.top}, {r.right, r.bottom}, {r.left - 1, r.bottom}});
    r.InflateRect(1, 1);
    pen(COLOR_3DDKSHADOW);
    path({{r.right, r.top}, {r.right, r.bottom}, {r.left - 1, r.bottom}});
    dc->setPen(previous);
    return TRUE;
}

BOOL CDrawing::DrawHalftoneRect(QPainter* dc, const RECT* rect, SIZE thickness)
{
    if (!Usable(dc) || !rect)
        return FALSE;
    const CRect outer(*rect);
    CRect inner = outer;
    inner.DeflateRect(thickness.cx, thickness.cy);
    // Taking the inner box out of the outer leaves a ring: 0,0,20,20 with a thickness of 3 loses
    // 3,3,17,17. The intersection keeps a box that a negative thickness has enlarged from adding
    // area outside.
    const QRegion frame = QRegion(outer.ToQRect()).xored(QRegion(inner.ToQRect().intersected(outer.ToQRect())));
    dc->save();
    // Clipping through this call keeps the frame inside a running partial repaint. The save before
    // it lets the restore bring back both clip and brush.
    ClipWithinPart(dc, &frame);
    // Every other pixel inverted: the same frame drawn again inverts them back.
    dc->setBrush(QBrush(Qt::white, Qt::Dense4Pattern));
    const QRect box = frame.boundingRect();
    // The whole bounding box is inverted, so the clip alone keeps the middle untouched.
    PatBlt(dc, box.x(), box.y(), box.width(), box.height(), PATINVERT);
    dc->restore();
    return TRUE;
}

void CDrawing::FillGradientRect(QPainter* dc, int mode, const RECT* rect, const COLORREF* colors)
{
    // The colour array must hold two entries; a mode outside 1 to 4 draws nothing.
    if (!Usable(dc) || !rect || !colors || mode < 1 || mode > 4)
        return;
    const CRect r(*rect);
    const COLORREF c0 = colors[0], c1 = colors[1];
    const LONG mx = r.left + (r.right - r.left) / 2, my = r.top + (r.bottom - r.top) / 2;
    GRADIENT_RECT one[] = {{0, 1}};
    GRADIENT_RECT two[] = {{0, 1}, {2, 3}};
    // These modes run from the first colour to the second, left to right for 1 and top to bottom
    // for 3.
    if (mode == 1 || mode == 3) {
        TRIVERTEX v[] = {Vertex(r.left, r.top, c0), Vertex(r.right, r.bottom, c1)};
        GradientFill(dc, v, 2, one, 1, mode == 1 ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
    } else if (mode == 2) {
        // Here the second colour lies at both sides and the first in the middle. Each index pair
        // in `two` names the upper left and lower right vertex of one half, so the order of these
        // vertices matters. Mode 4 does the same from top to bottom.
        TRIVERTEX v[] = {Vertex(r.left, r.top, c1), Vertex(mx, r.bottom, c0), Vertex(mx, r.top, c0),
                         Vertex(r.right, r.bottom, c1)};
        GradientFill(dc, v, 4, two, 2, GRADIENT_FILL_RECT_H);
    } else {
        TRIVERTEX v[] = {Vertex(r.left, r.top, c1), Vertex(r.right, my, c0), Vertex(r.left, my, c0),
                         Vertex(r.right, r.bottom, c1)};
        GradientFill(dc, v, 4, two, 2, GRADIENT_FILL_RECT_V);
    }
}

void CDrawing::ClearScreen(QPainter* dc, CRect rect, COLORREF outline, COLORREF fill)
{
    if (!Usable(dc))
        return;
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    // Plain copying is forced so that a mixing mode left on the painter cannot blend the new
    // background with the old picture.
    const int previousMode = SetROP2(dc, R2_COPYPEN);
    dc->setPen(MakePen(PS_SOLID, 1, outline));
    dc->setBrush(MakeBrush(fill));
    ::Rectangle(dc, rect);
    SetROP2(dc, previousMode);
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
}

void CDrawing::ClearScreen(CGlobalMemDC* memDC, CRect rect, COLORREF outline, COLORREF fill)
{
    QPainter* dc = memDC ? memDC->GetDibCDC() : nullptr;
    if (!Usable(dc))
        return;
    // Pen, brush and copy mode stay selected on return, whereas the painter overload puts the
    // earlier ones back.
    memDC->SetMemDCPen(PS_SOLID, 1, outline);
    memDC->SetMemDCBrush(fill);
    SetROP2(dc, R2_COPYPEN);
    rect = Normalized(rect);
    if (!rect.IsRectEmpty())
        ::Rectangle(dc, rect);
}

void CDrawing::DrawFrameLine(QPainter* dc, CRect rect, COLORREF color)
{
    if (Usable(dc))
        FrameWithBrush(dc, rect, MakeBrush(color));
}

void CDrawing::DrawFrameLine(CGlobalMemDC* memDC, CRect rect, COLORREF color)
{
    QPainter* dc = memDC ? memDC->GetDibCDC() : nullptr;
    if (!Usable(dc))
        return;
    memDC->SetMemDCPen(PS_SOLID, 1, color);
    SetROP2(dc, R2_COPYPEN);
    FrameWithBrush(dc, rect, MakeBrush(color));
}

void CDrawing::Arc(QPainter* dc, const CRect& rect, CPoint start, CPoint end)
{
    if (!Usable(dc) || rect.IsRectEmpty())
        return;
    const int from = AngleTo(rect, start);
    // Qt's outline reaches one pixel past the given width and height, so both are cut by one to
    // stay within the exclusive right and bottom edges. The angles still come from the full
    // rectangle.
    dc->drawArc(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), from,
                SpanBetween(from, AngleTo(rect, end)));
}

void CDrawing::Pie(QPainter* dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Pie(dc, CRect(x1, y1, x2, y2), CPoint(x3, y3), CPoint(x4, y4));
}

void CDrawing::Pie(QPainter* dc, const CRect& rect, CPoint start, CPoint end)
{
    if (!Usable(dc) || rect.IsRectEmpty())
        return;
    const int from = AngleTo(rect, start);
    dc->drawPie(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), from,
                SpanBetween(from, AngleTo(rect, end)));
}

namespace {

// A block arrow: its head with the current pen and brush, its shaft as a rectangle
// (skipped when empty); the rectangle the arrow covers.
CRect BlockArrow(QPainter* dc, std::initializer_list<POINT> head, CRect shaft, CRect covered)
{
    // The covered rectangle is returned even when nothing can be drawn, so the caller gets the
    // extent either way.
    if (!Usable(dc))
        return covered;
    ::Polygon(dc, head.begin(), int(head.size()));
    // A negative size turns the shaft's sides round, hence the reordering. ArrowDown with size 0
    // has its shaft's top and bottom both at y - 1, and it is skipped.
    shaft = Normalized(shaft);
    if (!shaft.IsRectEmpty())
        ::Rectangle(dc, shaft);
    return covered;
}

} // namespace

CRect CDrawing::ArrowDown(QPainter* dc, int x, int y, int s, double shaftRatio, double headRatio)
{
    const int ha = TruncateToInt32(s * shaftRatio), hb = TruncateToInt32(s * headRatio);
    // The head's base must meet the shaft. At size 5 the shaft's last row is y - 7 and the base
    // lies at y - 6; without the minimum of 1 it would lie at y - 5 and leave a row blank. At size
    // 20 both share row y - 22.
    const int m = std::max(s / 10, 1);
    return BlockArrow(dc, {{x - hb, y - s - m}, {x, y}, {x + hb, y - s - m}},
                      CRect(x - ha, y - 2 * s - 1, x + ha + 1, y - s - 1), CRect(x - ha - 2, y - 2 * s - 1, x + ha + 2, y));
}

CRect CDrawing::ArrowUp(QPainter* dc, int x, int y, int s, double shaftRatio, double headRatio)
{
    const int ha = TruncateToInt32(s * shaftRatio), hb = TruncateToInt32(s * headRatio);
    // The tip is at (x, y) and the shaft begins one row below the head's base: size 10 puts the
    // base at y + 10 and the shaft on rows y + 11 to y + 20.
    return BlockArrow(dc, {{x - hb, y + s}, {x, y}, {x + hb, y + s}}, CRect(x - ha, y + s + 1, x + ha + 1, y + 2 * s + 1),
                      CRect(x - ha - 2, y, x + ha + 2, y + 2 * s + 1));
}

CRect CDrawing::ArrowLeft(QPainter* dc, int x, int y, int s, double shaftRatio, double headRatio)
{
    const int ha = TruncateToInt32(s * shaftRatio), hb = TruncateToInt32(s * headRatio);
    // The shaft starts on the base's own column: at size 10 it takes columns x + 10 to x + 20.
    return BlockArrow(dc, {{x + s, y - hb}, {x, y}, {x + s, y + hb}}, CRect(x + s, y - ha, x + 2 * s + 1, y + ha + 1),
                      CRect(x, y - ha - 2, x + 2 * s + 1, y + ha + 3));
}

CRect CDrawing::ArrowRight(QPainter* dc, int x, int y, int s, double shaftRatio, double headRatio)
{
    const int ha = TruncateToInt32(s * shaftRatio), hb = TruncateToInt32(s * headRatio);
    // The exclusive right edge ends the shaft just before the base's column: at size 10 it takes
    // columns x - 21 to x - 11, with the base at x - 10.
    return BlockArrow(dc, {{x - s, y - hb}, {x, y}, {x - s, y + hb}}, CRect(x - 2 * s - 1, y - ha, x - s, y + ha + 1),
                      CRect(x - 2 * s - 1, y - ha - 2, x, y + ha + 3));
}
