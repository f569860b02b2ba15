#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

#include <QColor>
#include <QRegion>

#include <memory>

// Lines and shapes with GDI's pixel rules, drawn with the painter's pen and brush.

// Lines from point to point (GDI's MoveTo and LineTo, Polyline): each draws its first point
// and leaves out its last, whichever way it runs, so a zero-length line draws nothing and a
// line drawn both ways differs only at its two ends. One-pixel pens step one pixel along the
// longer axis and take the nearest pixel across it (a tie goes to the smaller coordinate);
// their dashes start at the first point and run on through a polyline's corners. Wide pens
// are drawn with a flat cap, which covers the same pixels in either direction.
KAVRA_EXPORT void Polyline(QPainter* dc, const POINT* points, int count);
KAVRA_EXPORT void LineSegment(QPainter* dc, int x1, int y1, int x2, int y2);
// The same lines as LineSegment from each point to the next (PolylineSegments) or from each
// pair's first point to its second (LineSegments, 2 * pairs points), each line with dashes of
// its own, in one call: the painter's state is looked at once for all of them.
KAVRA_EXPORT void PolylineSegments(QPainter* dc, const POINT* points, int count);
KAVRA_EXPORT void LineSegments(QPainter* dc, const POINT* ends, int pairs);
// LineSegments with the k-th line in colours[k], as the painter's pen in that colour draws it.
KAVRA_EXPORT void LineSegments(QPainter* dc, const POINT* ends, const QColor* colours, int pairs);

// The pen draws a one-pixel frame on the rectangle's inside edge and the brush fills the
// inside; with the null pen the filled area is one pixel smaller on the right and at the
// bottom, as in GDI.
KAVRA_EXPORT void Rectangle(QPainter* dc, const RECT& rect);
// A rectangle with rounded corners: the corners are quarters of an ellipse of the given
// width and height.
KAVRA_EXPORT void RoundRect(QPainter* dc, const RECT& rect, int ellipseWidth, int ellipseHeight);
// The ellipse inscribed in the rectangle.
KAVRA_EXPORT void Ellipse(QPainter* dc, const RECT& rect);
// A closed polygon: the brush fills it (alternate rule), the pen draws its outline.
KAVRA_EXPORT void Polygon(QPainter* dc, const POINT* points, int count);

// The quads of a band between two series one pixel column apart, as Polygon draws them with a
// one-pixel solid opaque pen and a plain brush (the outline covers all the fill reaches): each
// covers a run of pixels in its two columns, written straight into the picture. A dense chart's fill is a
// quad per pixel column; the painter's polygon costs far more than its pixels, and a tall
// one hands its rows to the painter's worker threads.
// While it lives, the shapes and texts written straight into the painter's picture take the
// painter's clip as it was when the hold began instead of reading it again for every one (a
// mark on every bar of a chart: reading the clip costs more than the mark's pixels). The code
// it spans does not change the painter's clip (the drawing helpers that split a drawing over
// the clip's rectangles draw each with the painter itself and set the clip back as it was);
// under another translation, or after a drawing on another painter under another clip, the
// clip is read again.
class KAVRA_EXPORT DirectClipHold {
public:
    explicit DirectClipHold(QPainter* dc);
    ~DirectClipHold();
    DirectClipHold(const DirectClipHold&) = delete;
    DirectClipHold& operator=(const DirectClipHold&) = delete;

private:
    QPainter* m_dc = nullptr;
};

class KAVRA_EXPORT ColumnQuads {
public:
    // Looks at the painter's pen, brush and state once for all the quads.
    explicit ColumnQuads(QPainter* dc);
    ~ColumnQuads();
    ColumnQuads(const ColumnQuads&) = delete;
    ColumnQuads& operator=(const ColumnQuads&) = delete;

    // The quad (x0, a0), (x0 + 1, a1), (x0 + 1, b1), (x0, b0) drawn as Polygon draws it, when
    // the series a lies strictly above or strictly below b at both columns, each steps at most
    // 100 pixels, and the quad lies inside the picture; false, with nothing drawn, otherwise.
    bool Draw(const POINT* points);

private:
    struct Target;
    std::unique_ptr<Target> m_target; // none: every quad goes to Polygon
};

// One pixel. SetPixel draws through the clip region; GetPixel reads the painter's image
// (CLR_INVALID when the painter does not draw on an image or the point lies outside it).
KAVRA_EXPORT void SetPixel(QPainter* dc, int x, int y, COLORREF color);
KAVRA_EXPORT COLORREF GetPixel(QPainter* dc, int x, int y);

// The region of the ellipse inscribed in the rectangle: the pixels whose centres lie
// inside it, symmetric about both axes. Empty for an empty rectangle.
KAVRA_EXPORT QRegion CreateEllipticRgn(const RECT& rect);
