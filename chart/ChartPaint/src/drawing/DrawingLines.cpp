// Lines, extended lines, crosses and line arrows of the drawing base.
#include "ChartPaint/Drawing.h"
#include "DcState.h"

#include "ChartKernel/ValueRules.h"

#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiShapes.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// MoveTo and LineTo: the end pixel is left out, and the end becomes the current position.
void Segment(QPainter* dc, int x1, int y1, int x2, int y2)
{
    LineSegment(dc, x1, y1, x2, y2);
    // LineToLine starts from this position, so whatever draws through Segment also decides where
    // the next connected line begins.
    StateOf(dc).position = CPoint(x2, y2);
}

// A line from four integers: one of zero length is widened to the pixel right of its start.
CPoint WidenedEnd(int x1, int y1, int x2, int y2)
{
    // For integers a difference below 1 means equality. (5, 7) to (5, 7) ends at (6, 7) instead,
    // and as the end pixel is left out, just (5, 7) is painted; without the widening nothing would
    // be.
    return std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1 ? CPoint(x1 + 1, y2) : CPoint(x2, y2);
}

void WidenedSegment(QPainter* dc, int x1, int y1, int x2, int y2)
{
    const CPoint end = WidenedEnd(x1, y1, x2, y2);
    Segment(dc, x1, y1, end.x, end.y);
}

// The segment's direction scaled so that its larger component is 10000 pixels.
struct Extension {
    // dx and dy are the plain differences and f the scale factor. ex and ey are the scaled
    // differences already cut to integers, while some callers use dx * f and dy * f to truncate
    // only after adding a point.
    double dx, dy, f;
    int ex, ey;
};

Extension ExtensionOf(int x1, int y1, int x2, int y2)
{
    Extension e;
    // Converted before the subtraction, so that points far apart cannot overflow an int.
    e.dx = double(x2) - x1;
    e.dy = double(y2) - y1;
    // The floor of 1.0 matters only when both points coincide: it avoids a division by zero, and
    // the offsets become 0. For (0, 0) to (4, 3), m is 4, f is 2500 and the offsets are 10000 and
    // 7500.
    const double m = std::max({std::fabs(e.dx), std::fabs(e.dy), 1.0});
    e.f = 10000.0 / m;
    e.ex = TruncateToInt32(e.dx * e.f);
    e.ey = TruncateToInt32(e.dy * e.f);
    return e;
}

} // namespace

void CDrawing::Line(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (Usable(dc))
        WidenedSegment(dc, x1, y1, x2, y2);
}

// Moves the current position to where Line would leave it, widening included, without drawing.
void CDrawing::MovePastLine(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (Usable(dc))
        StateOf(dc).position = WidenedEnd(x1, y1, x2, y2);
}

void CDrawing::Line(QPainter* dc, CPoint p1, CPoint p2)
{
    if (!Usable(dc))
        return;
    // Widened diagonally, unlike the four-integer form: (5, 7) twice ends at (6, 8) here and at
    // (6, 7) there.
    if (p1 == p2)
        p2 = CPoint(p1.x + 1, p1.y + 1);
    Segment(dc, p1.x, p1.y, p2.x, p2.y);
}

void CDrawing::Line(QPainter* dc, const CRect& rect)
{
    // Draws the diagonal from the top left to the bottom right corner, not the outline.
    Line(dc, int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
}

void CDrawing::LineExtBoth(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!Usable(dc))
        return;
    const Extension e = ExtensionOf(x1, y1, x2, y2);
    // Both ends are measured from the first point; the second one only gives the direction.
    Segment(dc, x1 - e.ex, y1 - e.ey, x1 + e.ex, y1 + e.ey);
}

void CDrawing::LineExtBoth(QPainter* dc, CPoint p1, CPoint p2)
{
    if (!Usable(dc))
        return;
    const Extension e = ExtensionOf(p1.x, p1.y, p2.x, p2.y);
    // Here the far end is measured from p2, so the line reaches further than in the integer form
    // by the segment itself. Truncating after the addition can also shift a pixel: 5000 - 3333.33
    // gives 1666, whereas 5000 - 3333 gives 1667.
    Segment(dc, p1.x - e.ex, p1.y - e.ey, TruncateToInt32(p2.x + e.dx * e.f), TruncateToInt32(p2.y + e.dy * e.f));
}

void CDrawing::LineExtEnd(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!Usable(dc))
        return;
    const Extension e = ExtensionOf(x1, y1, x2, y2);
    // The current position ends up at the far, extended end and not at the second point.
    Segment(dc, x1, y1, x1 + e.ex, y1 + e.ey);
}

void CDrawing::LineExtEnd(QPainter* dc, CPoint p1, CPoint p2)
{
    if (!Usable(dc))
        return;
    const Extension e = ExtensionOf(p1.x, p1.y, p2.x, p2.y);
    Segment(dc, p1.x, p1.y, TruncateToInt32(p2.x + e.dx * e.f), TruncateToInt32(p2.y + e.dy * e.f));
}

void CDrawing::LineExtStart(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!Usable(dc))
        return;
    const Extension e = ExtensionOf(x1, y1, x2, y2);
    // The second point is kept exactly, so a LineToLine that follows continues from it.
    Segment(dc, x1 - e.ex, y1 - e.ey, x2, y2);
}

void CDrawing::LineExtStart(QPainter* dc, CPoint p1, CPoint p2)
{
    if (!Usable(dc))
        return;
    const Extension e = ExtensionOf(p1.x, p1.y, p2.x, p2.y);
    Segment(dc, TruncateToInt32(p1.x - e.dx * e.f), TruncateToInt32(p1.y - e.dy * e.f), p2.x, p2.y);
}

void CDrawing::LineToLine(QPainter* dc, int x, int y)
{
    if (!Usable(dc))
        return;
    const CPoint from = StateOf(dc).position;
    Segment(dc, from.x, from.y, x, y);
}

void CDrawing::LineToLine(QPainter* dc, CPoint p)
{
    LineToLine(dc, p.x, p.y);
}

void CDrawing::LineToMove(QPainter* dc, int x, int y)
{
    // Only null is turned away, not a DC that fails Usable, since nothing is painted here.
    if (dc)
        StateOf(dc).position = CPoint(x, y);
}

void CDrawing::LineToMove(QPainter* dc, CPoint p)
{
    LineToMove(dc, p.x, p.y);
}

void CDrawing::Cross(QPainter* dc, int x1, int y1, int x2, int y2)
{
    if (!Usable(dc))
        return;
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    // At least one pixel is kept between the sides, so x1 = x2 = 5 gives 5 and 6 and the two
    // diagonals stay apart.
    const int right = std::max(std::max(x1, x2), left + 1), bottom = std::max(std::max(y1, y2), top + 1);
    WidenedSegment(dc, left, top, right, bottom);
    WidenedSegment(dc, right, top, left, bottom);
}

void CDrawing::DrawCross(QPainter* dc, int x, int y, int size)
{
    if (!Usable(dc) || size <= 1)
        return;
    // Sizes 4 and 5 both give h = 2, so the mark is always an odd number of pixels wide, here 5.
    const int h = size / 2;
    // Each diagonal both ways, so that both of its end pixels are painted.
    Segment(dc, x - h, y - h, x + h, y + h);
    Segment(dc, x + h, y + h, x - h, y - h);
    Segment(dc, x - h, y + h, x + h, y - h);
    Segment(dc, x + h, y - h, x - h, y + h);
}

void CDrawing::DrawXMarkSymbol(QPainter* dc, CPoint centre, int ropMode, COLORREF color, int s)
{
    if (!Usable(dc))
        return;
    // Pen and raster mode are both borrowed from the caller and have to be put back before
    // returning.
    const QPen previous = dc->pen();
    dc->setPen(MakePen(PS_SOLID, 2, color));
    const int previousMode = SetROP2(dc, ropMode);
    // s is the reach from the centre to each side, not the full size that DrawCross takes.
    WidenedSegment(dc, centre.x - s, centre.y - s, centre.x + s, centre.y + s);
    WidenedSegment(dc, centre.x - s, centre.y + s, centre.x + s, centre.y - s);
    SetROP2(dc, previousMode);
    dc->setPen(previous);
}

void CDrawing::ArrowTo(QPainter* dc, CPoint from, CPoint tip, int headWidth, double angle, int style)
{
    if (!Usable(dc))
        return;
    const float dx = float(tip.x - from.x);
    const float dy = float(tip.y - from.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    const float t = std::tan(float(angle));
    // Set before the early return, so that an arrow without a head still leaves the position at
    // its start.
    StateOf(dc).position = from;
    // A zero-length arrow or a flat angle has no direction for its head.
    if (!(length > 0.0f) || !(t != 0.0f) || !std::isfinite(t))
        return;
    // The share of the shaft taken by the head, which is headWidth / t long. From (0, 0) to (100,
    // 0) with a width of 10 and t = 0.5, back is 0.2 and the base lies at (80, 0). A head longer
    // than the shaft puts the base behind the start.
    const float back = float(headWidth) / (t * length);
    const CPoint base(TruncateToInt32(tip.x - dx * back), TruncateToInt32(tip.y - dy * back));
    // (-dy, dx) is perpendicular to the shaft, and k scales it to half the head's width. In the
    // same example k is 0.05 and the wings are (80, 5) and (80, -5).
    const float k = float(headWidth) / (2.0f * length);
    const CPoint wing1(TruncateToInt32(base.x - dy * k), TruncateToInt32(base.y + dx * k));
    const CPoint wing2(TruncateToInt32(base.x + dy * k), TruncateToInt32(base.y - dx * k));
    if (style == 1) {
        Segment(dc, from.x, from.y, tip.x, tip.y);
        const POINT head[] = {tip, wing1, wing2};
        ::Polygon(dc, head, 3);
        return;
    }
    // One stroke draws the shaft up to the base and then round the head back to it, so the shaft
    // does not run through the open head.
    const POINT path[] = {from, base, wing1, tip, wing2, base};
    ::Polyline(dc, path, 6);
    StateOf(dc).position = base;
}

void CDrawing::ArrowTo(QPainter* dc, int x1, int y1, int x2, int y2, int headWidth, double angle, int style)
{
    ArrowTo(dc, CPoint(x1, y1), CPoint(x2, y2), headWidth, angle, style);
}

BOOL CDrawing::Polyline(QPainter* dc, const POINT* points, int count)
{
    if (!Usable(dc) || !points || count < 2)
        return FALSE;
    ::Polyline(dc, points, count);
    // The last point becomes the current position, as if the points had been joined by single
    // lines.
    StateOf(dc).position = points[count - 1];
    return TRUE;
}

int CDrawing::SetPenMode(QPainter* dc, int ropMode)
{
    return SetROP2(dc, ropMode);
}
