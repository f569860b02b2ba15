#include "platform/GdiShapes.h"

#include "platform/GdiColor.h"
#include "platform/GdiPaintPart.h"

#include "GdiDirectPixels.h"
#include "GdiLinePixels.h"
#include "GdiPatternTile.h"
#include "GdiPolygonMasks.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// The painter's pen with a flat cap, so that a line leaves out its last pixel.
class FlatCapPen {
public:
    explicit FlatCapPen(QPainter* dc) : m_dc(dc), m_pen(dc->pen())
    {
        QPen pen = m_pen;
        pen.setCapStyle(Qt::FlatCap);
        m_dc->setPen(pen);
    }
    ~FlatCapPen() { m_dc->setPen(m_pen); }

private:
    QPainter* m_dc;
    QPen m_pen;
};

bool Usable(QPainter* dc)
{
    return dc && dc->isActive();
}

// Whether a shape within the box (logical, both ends included) would draw nothing of a
// partial repaint's part: the pen's width around it counted.
bool OutsidePart(QPainter* dc, long long left, long long top, long long right, long long bottom)
{
    const long long reach = static_cast<long long>(std::ceil(dc->pen().widthF())) + 1;
    return OutsidePaintPart(dc, left - reach, top - reach, right + reach, bottom + reach);
}

bool OutsidePart(QPainter* dc, const POINT* points, int count)
{
    long long left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min<long long>(left, points[i].x);
        right = std::max<long long>(right, points[i].x);
        top = std::min<long long>(top, points[i].y);
        bottom = std::max<long long>(bottom, points[i].y);
    }
    return OutsidePart(dc, left, top, right, bottom);
}

bool OutsidePart(QPainter* dc, const RECT& rect)
{
    return OutsidePart(dc, std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                       std::max(rect.left, rect.right), std::max(rect.top, rect.bottom));
}

// One-pixel pens on an unscaled painter on pixels (images, pixmaps, windows) are drawn from
// the line's own pixels, which keep the start point and leave out the end point in every
// direction; the painter's own line drawing leaves out the end with the larger coordinate
// instead. Wide pens, scaled painters and devices without pixels (printers, recorders) get
// the painter's line.
bool DrawsPixelByPixel(const QPainter& dc)
{
    const QPen& pen = dc.pen();
    const QPaintEngine* engine = dc.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && pen.style() != Qt::NoPen && pen.widthF() <= 1.0 &&
           dc.transform().type() <= QTransform::TxTranslate;
}

// The logical pixels a painter's device shows (a painter that draws pixel by pixel only
// translates), a pixel wider on each side.
LineBounds DeviceLineBounds(const QPainter& dc)
{
    LineBounds bounds;
    const QPaintDevice* device = dc.device();
    if (!device)
        return bounds;
    const long long dx = std::llround(dc.transform().dx());
    const long long dy = std::llround(dc.transform().dy());
    bounds.xLow = -dx - 1;
    bounds.xHigh = -dx + device->width();
    bounds.yLow = -dy - 1;
    bounds.yHigh = -dy + device->height();
    return bounds;
}

// The widths of a solid pen whose lines across or down and whose rectangles' outlines the
// raster engine (unscaled, unantialiased) covers as bands of whole pixels: a line's or an
// edge's coordinate e takes the pixels e - width / 2 .. e + (width + 1) / 2 - 1 across it, a
// line its pixels from the smaller end up to the larger one left out (a flat cap), an
// outline its edges' bands joined square at the corners (a mitre); the tests draw each width
// both ways.
constexpr int kBandPenLeast = 2;
constexpr int kBandPenMost = 9;

// A band pen's bands (a width above) in opaque pixels written directly: the pixels before and
// after a line's or an edge's coordinate across it, and the pen's pixel value.
struct PenBands {
    DirectPixels pixels;
    int before = 0;
    int after = 0;
    std::uint32_t value = 0;
};

// Whether the painter would draw its pen as bands of whole opaque pixels, which are then
// prepared; false for dashes, a brush pattern, a cosmetic or fractional width, a
// translucent colour or a painter that needs to draw itself.
bool BeginPenBands(QPainter& dc, PenBands& bands)
{
    const QPen& pen = dc.pen();
    if (pen.style() != Qt::SolidLine || !pen.isSolid() || pen.isCosmetic() || pen.color().alpha() != 255)
        return false;
    const qreal width = pen.widthF();
    const int whole = int(width);
    if (whole != width || whole < kBandPenLeast || whole > kBandPenMost || !bands.pixels.Begin(dc))
        return false;
    bands.before = whole / 2;
    bands.after = (whole + 1) / 2 - 1;
    bands.value = bands.pixels.Value(pen.color());
    return true;
}

bool NearOrigin(long long a, long long b, long long c, long long d)
{
    return std::llabs(a) <= kDirectFarCoordinate && std::llabs(b) <= kDirectFarCoordinate &&
           std::llabs(c) <= kDirectFarCoordinate && std::llabs(d) <= kDirectFarCoordinate;
}

// Lines across or down of a band pen written as their bands; false, with
// nothing drawn, when a line slopes or the painter needs to draw them itself.
bool BandLines(QPainter* dc, const POINT* points, int count, int stride)
{
    for (int i = 0; i + 1 < count; i += stride) {
        const POINT& a = points[i];
        const POINT& b = points[i + 1];
        if ((a.x != b.x && a.y != b.y) || !NearOrigin(a.x, a.y, b.x, b.y))
            return false;
    }
    PenBands bands;
    if (!BeginPenBands(*dc, bands))
        return false;
    for (int i = 0; i + 1 < count; i += stride) {
        const POINT& a = points[i];
        const POINT& b = points[i + 1];
        if (a.y == b.y && a.x != b.x)
            bands.pixels.Fill(std::min(a.x, b.x), a.y - bands.before, std::max(a.x, b.x) - 1, a.y + bands.after,
                              bands.value);
        else if (a.x == b.x && a.y != b.y)
            bands.pixels.Fill(a.x - bands.before, std::min(a.y, b.y), a.x + bands.after, std::max(a.y, b.y) - 1,
                              bands.value);
    }
    return true;
}

// The pixels of a line, with the pen's dashes walked pixel by pixel from the first point
// (and on through the following lines of a polyline), filled in rows or columns of
// neighbouring pixels with the pen's brush, so raster operations and clipping apply.
//
// Each pixel is filled as often as the lines reach it, whichever run it falls in, so the
// runs of a solid brush are collected and filled in one call when the drawing ends (a
// dotted grid line is hundreds of runs of one pixel); the picture is the same as from one
// fill per run.
class PixelRuns {
public:
    explicit PixelRuns(QPainter* dc)
        : m_dc(dc), m_brush(dc->pen().brush()),
          m_batch(m_brush.style() == Qt::SolidPattern && !dc->testRenderHint(QPainter::Antialiasing))
    {
        if (dc->pen().style() != Qt::SolidLine) {
            for (const qreal length : dc->pen().dashPattern())
                m_dashes << std::max(1, int(std::lround(length)));
        }
    }
    ~PixelRuns()
    {
        Flush();
        if (m_runs.size() == 1) {
            FillRectWithinClip(m_dc, m_runs.first(), m_brush);
        } else if (!m_runs.isEmpty()) {
            const QPen pen = m_dc->pen();
            const QBrush brush = m_dc->brush();
            m_dc->setPen(Qt::NoPen);
            m_dc->setBrush(m_brush);
            ForEachClipRect(m_dc, [this] { m_dc->drawRects(m_runs.constData(), int(m_runs.size())); });
            m_dc->setBrush(brush);
            m_dc->setPen(pen);
        }
    }

    // Pixels of the line that fall off the device: none is drawn, the dashes move on.
    void Skip(long long count)
    {
        if (count <= 0)
            return;
        Flush();
        if (m_dashes.isEmpty())
            return;
        long long period = 0;
        for (const int length : std::as_const(m_dashes))
            period += length;
        for (long long i = count % period; i > 0; --i)
            DashOn();
    }

    void Add(const QPoint& pixel)
    {
        if (!DashOn())
            return Flush();
        const int x = pixel.x(), y = pixel.y();
        if (m_hasRun) {
            // A neighbour at either end of a row or a column of pixels grows it.
            if (y == m_top && y == m_bottom && (x == m_left - 1 || x == m_right + 1)) {
                m_left = std::min(m_left, x);
                m_right = std::max(m_right, x);
                return;
            }
            if (x == m_left && x == m_right && (y == m_top - 1 || y == m_bottom + 1)) {
                m_top = std::min(m_top, y);
                m_bottom = std::max(m_bottom, y);
                return;
            }
            Flush();
        }
        m_hasRun = true;
        m_left = m_right = x;
        m_top = m_bottom = y;
    }

private:
    // Whether the next pixel falls on a dash (always for a solid pen); moves along the pattern.
    bool DashOn()
    {
        if (m_dashes.isEmpty())
            return true;
        const bool on = m_dash % 2 == 0;
        if (++m_done >= m_dashes[m_dash]) {
            m_done = 0;
            m_dash = (m_dash + 1) % m_dashes.size();
        }
        return on;
    }
    void Flush()
    {
        if (!m_hasRun)
            return;
        m_hasRun = false;
        const QRect run(QPoint(m_left, m_top), QPoint(m_right, m_bottom));
        if (m_batch)
            m_runs.append(run);
        else
            FillRectWithinClip(m_dc, run, m_brush);
    }

    QPainter* m_dc;
    QBrush m_brush;
    bool m_batch;
    QVector<int> m_dashes;
    int m_dash = 0;
    int m_done = 0;
    bool m_hasRun = false;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    QVector<QRect> m_runs;
};

// A RECT as the QRect that QPainter's outline drawing covers exactly: a one-pixel pen
// draws on both edges of a QRect, one pixel further than GDI's exclusive right and bottom.
QRect ShapeRect(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
}

} // namespace

namespace {

// One line of a one-pixel pen through the painter's fills, its dashes from `runs`' phase.
void PaintedLine(PixelRuns& runs, const LineBounds& bounds, const POINT& from, const POINT& to)
{
    ForEachLinePixelWithin(
        QPoint(from.x, from.y), QPoint(to.x, to.y), bounds, [&runs](const QPoint& pixel) { runs.Add(pixel); },
        [&runs](long long skipped) { runs.Skip(skipped); });
}

// Lines from points[k] to points[k + 1] for k = 0, stride, 2 * stride, ... below count - 1:
// stride 1 joins the points one after another, stride 2 takes them in pairs. With `joined`
// the dashes run on from one line to the next; otherwise each line begins its own. With
// `colours` (one per line) each line is drawn as the painter's pen in that colour draws it.
void DrawLines(QPainter* dc, const POINT* points, int count, int stride, bool joined, const QColor* colours = nullptr)
{
    if (!Usable(dc) || !points || count < 2 || OutsidePart(dc, points, count))
        return;
    if (DrawsPixelByPixel(*dc)) {
        DirectLines direct;
        if (direct.Begin(*dc, points, count)) {
            long long phase = 0;
            for (int i = 0, k = 0; i + 1 < count; i += stride, ++k) {
                if (!joined)
                    phase = 0;
                if (colours)
                    direct.SetColor(colours[k]);
                direct.Line(QPoint(points[i].x, points[i].y), QPoint(points[i + 1].x, points[i + 1].y), phase);
            }
            direct.Finish();
            return;
        }
    }
    if (colours) {
        // Each run of one colour with a pen of that colour.
        const QPen pen = dc->pen();
        const int lines = (count - 1 + stride - 1) / stride;
        for (int k = 0; k < lines;) {
            int end = k + 1;
            while (end < lines && colours[end] == colours[k])
                ++end;
            QPen coloured = pen;
            coloured.setColor(colours[k]);
            dc->setPen(coloured);
            DrawLines(dc, points + k * stride, std::min(count - k * stride, (end - k - 1) * stride + 2), stride, joined);
            k = end;
        }
        dc->setPen(pen);
        return;
    }
    if (DrawsPixelByPixel(*dc)) {
        const LineBounds bounds = DeviceLineBounds(*dc);
        if (joined) {
            PixelRuns runs(dc);
            for (int i = 0; i + 1 < count; i += stride)
                PaintedLine(runs, bounds, points[i], points[i + 1]);
            return;
        }
        for (int i = 0; i + 1 < count; i += stride) {
            PixelRuns runs(dc);
            PaintedLine(runs, bounds, points[i], points[i + 1]);
        }
        return;
    }
    if (BandLines(dc, points, count, stride))
        return;
    FlatCapPen flat(dc);
    for (int i = 0; i + 1 < count; i += stride)
        dc->drawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

} // namespace

void Polyline(QPainter* dc, const POINT* points, int count)
{
    DrawLines(dc, points, count, 1, true);
}

void PolylineSegments(QPainter* dc, const POINT* points, int count)
{
    DrawLines(dc, points, count, 1, false);
}

void LineSegments(QPainter* dc, const POINT* ends, int pairs)
{
    if (pairs > 0)
        DrawLines(dc, ends, 2 * pairs, 2, false);
}

void LineSegments(QPainter* dc, const POINT* ends, const QColor* colours, int pairs)
{
    if (pairs > 0)
        DrawLines(dc, ends, 2 * pairs, 2, false, colours);
}

void LineSegment(QPainter* dc, int x1, int y1, int x2, int y2)
{
    const POINT points[] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
}

namespace {

// Rectangle drawn into the picture's pixels, as the painter draws it: the brush (solid, or a
// pattern repeated from its tile) fills the shape's rectangle and a one-pixel pen draws its
// four edges over it (one pixel further right and down than the fill); a rectangle of one
// pixel with a pen shows nothing. False when the pen, the brush or the painter need the
// painter.
bool DirectRectangle(QPainter* dc, const RECT& rect)
{
    const QPen& pen = dc->pen();
    const QBrush& brush = dc->brush();
    const bool outline = pen.style() != Qt::NoPen;
    const bool fill = brush.style() != Qt::NoBrush;
    if (outline
        && (pen.style() != Qt::SolidLine || !pen.isSolid() || pen.widthF() > 1.0 || pen.color().alpha() != 255))
        return false;
    const bool patterned = fill && brush.style() != Qt::SolidPattern;
    if (fill && !patterned && brush.color().alpha() != 255)
        return false;
    if (!NearOrigin(rect.left, rect.top, rect.right, rect.bottom))
        return false;
    DirectPixels pixels;
    PatternTile pattern;
    if (!pixels.Begin(*dc) || (patterned && !pattern.Take(*dc, pixels)))
        return false;
    const QRect shape = ShapeRect(rect);
    const int left = shape.x(), top = shape.y();
    const int right = left + shape.width(), bottom = top + shape.height();
    if (outline && right == left && bottom == top)
        return true;
    pixels.KeepWithin(left, top, right, bottom);
    // A solid brush in the pen's own colour: the inside and the four edges are one block.
    if (outline && fill && !patterned) {
        const std::uint32_t value = pixels.Value(pen.color());
        if (value == pixels.Value(brush.color())) {
            pixels.Fill(left, top, right, bottom, value);
            return true;
        }
    }
    if (patterned)
        pattern.Fill(pixels, left, top, right - 1, bottom - 1);
    else if (fill)
        pixels.Fill(left, top, right - 1, bottom - 1, pixels.Value(brush.color()));
    if (outline) {
        // The painter's outline leaves out its last corner when its left edge lies two pixels
        // or more left of the picture (the patterned rectangles it drew keep that).
        const int corner = patterned && left + int(dc->transform().dx()) <= -2 && bottom != top ? 1 : 0;
        const std::uint32_t value = pixels.Value(pen.color());
        pixels.Fill(left, top, right, top, value);
        pixels.Fill(left, bottom, right - corner, bottom, value);
        pixels.Fill(left, top, left, bottom, value);
        pixels.Fill(right, top, right, bottom - corner, value);
    }
    return true;
}

// The outline of a rectangle without a brush in a band pen joined square at
// its corners, written as its four edges' bands; false, with nothing drawn, when the painter
// needs to draw it (a shape one pixel wide or high is a line, not an outline).
bool BandOutline(QPainter* dc, const RECT& rect)
{
    if (dc->pen().joinStyle() != Qt::MiterJoin || dc->brush().style() != Qt::NoBrush ||
        !NearOrigin(rect.left, rect.top, rect.right, rect.bottom))
        return false;
    const QRect shape = ShapeRect(rect);
    PenBands bands;
    if (shape.width() < 1 || shape.height() < 1 || !BeginPenBands(*dc, bands))
        return false;
    const int before = bands.before, after = bands.after;
    const int l = shape.x(), t = shape.y(), r = l + shape.width(), b = t + shape.height();
    DirectPixels& pixels = bands.pixels;
    pixels.KeepWithin(l - before, t - before, r + after, b + after);
    pixels.Fill(l - before, t - before, r + after, t + after, bands.value);
    pixels.Fill(l - before, b - before, r + after, b + after, bands.value);
    pixels.Fill(l - before, t + after + 1, l + after, b - before - 1, bands.value);
    pixels.Fill(r - before, t + after + 1, r + after, b - before - 1, bands.value);
    return true;
}

} // namespace

void Rectangle(QPainter* dc, const RECT& rect)
{
    if (!Usable(dc) || CRect(rect).IsRectEmpty() || OutsidePart(dc, rect))
        return;
    if (DirectRectangle(dc, rect) || BandOutline(dc, rect))
        return;
    // Each rectangle of a clip of several that the drawing reaches: the pen's edges, its width
    // around them, and the inside when a brush fills it.
    const QRect shape = ShapeRect(rect);
    const QPen& pen = dc->pen();
    const int reach = pen.style() == Qt::NoPen ? 1 : int(std::ceil(pen.widthF())) + 1;
    const auto draw = [&] { dc->drawRect(shape); };
    if (dc->brush().style() != Qt::NoBrush) {
        ForEachClipRectOver(dc, shape.adjusted(-reach, -reach, reach, reach), draw);
        return;
    }
    const int l = shape.left(), t = shape.top(), r = shape.right() + 1, b = shape.bottom() + 1;
    const QRect edges[] = {QRect(QPoint(l - reach, t - reach), QPoint(r + reach, t + reach)),
                           QRect(QPoint(l - reach, b - reach), QPoint(r + reach, b + reach)),
                           QRect(QPoint(l - reach, t - reach), QPoint(l + reach, b + reach)),
                           QRect(QPoint(r - reach, t - reach), QPoint(r + reach, b + reach))};
    ForEachClipRectOver(dc, edges, 4, draw);
}

void RoundRect(QPainter* dc, const RECT& rect, int ellipseWidth, int ellipseHeight)
{
    if (!Usable(dc) || CRect(rect).IsRectEmpty() || OutsidePart(dc, rect))
        return;
    const bool antialias = dc->testRenderHint(QPainter::Antialiasing);
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->drawRoundedRect(ShapeRect(rect), ellipseWidth / 2.0, ellipseHeight / 2.0);
    dc->setRenderHint(QPainter::Antialiasing, antialias);
}

void Ellipse(QPainter* dc, const RECT& rect)
{
    if (!Usable(dc) || CRect(rect).IsRectEmpty() || OutsidePart(dc, rect))
        return;
    // The raster engine may draw an ellipse outside a clip of several rectangles (over the
    // whole picture when the clip was set after the clipping was turned off, as a partial
    // redraw sets its part): each rectangle the ellipse reaches clips it alone.
    const QRect shape = ShapeRect(rect);
    if (DrawKeptEllipse(*dc, shape))
        return;
    const int reach = int(std::ceil(dc->pen().widthF())) + 1;
    ForEachClipRectOver(dc, shape.adjusted(-reach, -reach, reach, reach), [&] { dc->drawEllipse(shape); });
}

void Polygon(QPainter* dc, const POINT* points, int count)
{
    if (!Usable(dc) || !points || count < 2 || OutsidePart(dc, points, count))
        return;
    if (DrawKeptPolygon(*dc, points, count))
        return;
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    // The raster engine's outline of a polygon may set pixels of the clip's bounding box
    // outside a clip of several rectangles: each rectangle the polygon reaches clips it alone.
    const long long reach = static_cast<long long>(std::ceil(dc->pen().widthF())) + 1;
    const QRect box = polygon.boundingRect().adjusted(-int(reach), -int(reach), int(reach), int(reach));
    ForEachClipRectOver(dc, box, [&] { dc->drawPolygon(polygon, Qt::OddEvenFill); });
}

void SetPixel(QPainter* dc, int x, int y, COLORREF color)
{
    if (!Usable(dc))
        return;
    FillRectWithinClip(dc, QRect(x, y, 1, 1), QBrush(ColorFromRef(color)));
}

COLORREF GetPixel(QPainter* dc, int x, int y)
{
    if (!Usable(dc) || !dc->device() || dc->device()->devType() != QInternal::Image)
        return CLR_INVALID;
    const auto* image = static_cast<const QImage*>(dc->device());
    const QPoint at = dc->deviceTransform().map(QPoint(x, y));
    if (!image->rect().contains(at))
        return CLR_INVALID;
    return RefFromColor(image->pixelColor(at));
}

QRegion CreateEllipticRgn(const RECT& rect)
{
    const CRect r(rect);
    if (r.IsRectEmpty())
        return QRegion();
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0;
    const double ry = r.Height() / 2.0;
    QRegion region;
    for (int y = r.top; y < r.bottom; ++y) {
        // The half width of the row at its pixel centre; the row spans the pixels whose
        // centres lie within it, the same number on either side of the centre.
        const double dy = (y + 0.5 - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int left = int(std::ceil(cx - half - 0.5));
        const int right = int(std::floor(cx + half - 0.5));
        if (right >= left)
            region += QRect(left, y, right - left + 1, 1);
    }
    return region;
}
