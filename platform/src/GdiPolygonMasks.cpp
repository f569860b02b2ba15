#include "GdiPolygonMasks.h"

#include "GdiDirectPixels.h"
#include "KeptGenerations.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace kept_polygons {

constexpr int kMostPoints = 8;
// Shapes up to this many pixels across and down are kept.
constexpr int kMostSide = 96;
// Shapes kept (and shapes seen once) per painting thread: within the thread's budget of what
// it keeps for drawing again, with the kept texts.
// Room around a shape: the outline's pixel and the painter's own clip of lines near the
// picture's edges stay clear of it.
constexpr int kMargin = 3;

// What a kept shape is: a polygon through its points, or the ellipse within the box whose
// corner is the first point (0, 0) and whose width and height the second gives.
enum class ShapeKind { Polygon, Ellipse };

struct ShapeKey {
    ShapeKind kind = ShapeKind::Polygon;
    int count = 0;
    int x[kMostPoints] = {}; // relative to the first point
    int y[kMostPoints] = {};
    QRgb pen = 0;
    int penStyle = 0;
    qreal penWidth = 0;
    QRgb brush = 0;
    int brushStyle = 0;
    int composition = 0;
    int format = 0;
    bool operator==(const ShapeKey& o) const
    {
        return kind == o.kind && count == o.count && std::equal(x, x + count, o.x) && std::equal(y, y + count, o.y) && pen == o.pen
               && penStyle == o.penStyle && penWidth == o.penWidth && brush == o.brush && brushStyle == o.brushStyle
               && composition == o.composition && format == o.format;
    }
};

size_t qHash(const ShapeKey& key, size_t seed = 0)
{
    size_t h = qHashMulti(seed, int(key.kind), key.count, key.pen, key.brush, key.penStyle, key.brushStyle, key.format);
    for (int i = 0; i < key.count; ++i)
        h = qHashMulti(h, key.x[i], key.y[i]);
    return h;
}

// A row's run of pixels of one value, relative to the shape's first point.
struct ShapeRun {
    int y, left, right;
    std::uint32_t value;
};

qsizetype KeptBytes(const ShapeKey&)
{
    return 0;
}

struct ShapePixels {
    bool usable = false;
    int left = 0, top = 0, right = -1, bottom = -1; // of the runs
    std::vector<ShapeRun> runs;
};

qsizetype KeptBytes(const ShapePixels& shape)
{
    return ::KeptBytes(shape.runs);
}

struct ShapeTable {
    KeptGenerations<ShapeKey, std::shared_ptr<const ShapePixels>> kept{KeptBudget::OfThread()};
    KeptGenerations<ShapeKey, bool> seen{KeptBudget::OfThread()};
};

ShapeTable& Table()
{
    thread_local ShapeTable table;
    return table;
}

// The painter's own pixels of the shape, its first point at `origin`, on a scratch picture
// that starts as `marker`.
QImage ScratchShape(const QPainter& dc, const ShapeKey& key, QPoint origin, const QSize& size, QImage::Format format,
                    std::uint32_t marker)
{
    QImage scratch(size, format);
    scratch.fill(marker);
    QPainter on(&scratch);
    on.setCompositionMode(dc.compositionMode());
    on.setPen(dc.pen());
    on.setBrush(dc.brush());
    if (key.kind == ShapeKind::Ellipse) {
        on.drawEllipse(QRect(origin, QSize(key.x[1], key.y[1])));
    } else {
        QPolygon polygon;
        for (int i = 0; i < key.count; ++i)
            polygon << origin + QPoint(key.x[i], key.y[i]);
        on.drawPolygon(polygon, Qt::OddEvenFill);
    }
    return scratch;
}

ShapePixels FindShapePixels(const QPainter& dc, const ShapeKey& key, int left, int top, int right, int bottom)
{
    ShapePixels shape;
    // The first point at (ox, oy) of the scratch picture.
    const int ox = kMargin - left, oy = kMargin - top;
    const QSize size(right - left + 1 + 2 * kMargin, bottom - top + 1 + 2 * kMargin);
    const auto format = QImage::Format(key.format);
    const std::uint32_t markerA = format == QImage::Format_RGB32 ? 0xFF123456u : 0x12345678u;
    const std::uint32_t markerB = format == QImage::Format_RGB32 ? 0xFFEDCBA9u : 0xEDCBA987u;
    const QImage a = ScratchShape(dc, key, QPoint(ox, oy), size, format, markerA);
    const QImage b = ScratchShape(dc, key, QPoint(ox, oy), size, format, markerB);
    for (int y = 0; y < size.height(); ++y) {
        const auto* rowA = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < size.width();) {
            const bool kept = rowA[x] == markerA && rowB[x] == markerB;
            if (kept) {
                ++x;
                continue;
            }
            if (rowA[x] != rowB[x])
                return shape; // blended with what lay below: not a plain write
            // A pixel of the margin written: the shape reaches further than reckoned.
            if (x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1)
                return shape;
            int end = x;
            while (end + 1 < size.width() && rowA[end + 1] == rowA[x] && rowB[end + 1] == rowA[x])
                ++end;
            shape.runs.push_back(ShapeRun{y - oy, x - ox, end - ox, rowA[x]});
            shape.left = std::min(shape.left, x - ox);
            shape.right = std::max(shape.right, end - ox);
            shape.top = std::min(shape.top, y - oy);
            shape.bottom = std::max(shape.bottom, y - oy);
            x = end + 1;
        }
    }
    shape.usable = true;
    KeepAtItsSize(shape.runs);
    return shape;
}

bool PlainPen(const QPen& pen)
{
    return pen.style() == Qt::NoPen
           || (pen.style() == Qt::SolidLine && pen.isSolid() && pen.color().alpha() == 255
               && (pen.widthF() == 0.0 || pen.widthF() == 1.0));
}

bool PlainBrush(const QBrush& brush)
{
    return brush.style() == Qt::NoBrush || (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255);
}

// Draws the shape of `key` (its points relative to the first, within left..right, top..bottom)
// with its first point at x0, y0 from the pixels kept for it; false where the painter must draw it.
bool DrawKeptShape(QPainter& dc, ShapeKey& key, long long x0, long long y0, int left, int top, int right, int bottom)
{
    if (right - left > kMostSide || bottom - top > kMostSide)
        return false;
    DirectPixels pixels;
    if (!pixels.Begin(dc))
        return false;
    // Clear of the picture's edges: the painter shortens lines that reach near them.
    const QPaintDevice* device = dc.device();
    const long long dx = static_cast<long long>(dc.transform().dx()), dy = static_cast<long long>(dc.transform().dy());
    if (x0 + left + dx < kMargin || y0 + top + dy < kMargin || x0 + right + dx > device->width() - 1 - kMargin
        || y0 + bottom + dy > device->height() - 1 - kMargin)
        return false;
    const QPen& pen = dc.pen();
    key.pen = pen.color().rgba();
    key.penStyle = int(pen.style());
    key.penWidth = pen.widthF();
    key.brush = dc.brush().color().rgba();
    key.brushStyle = int(dc.brush().style());
    key.composition = int(dc.compositionMode());
    key.format = pixels.Format();
    ShapeTable& table = Table();
    KeptBudget::OfThread().MakeRoom();
    const std::shared_ptr<const ShapePixels>* found = table.kept.Find(key);
    std::shared_ptr<const ShapePixels> shape = found ? *found : nullptr;
    if (!shape) {
        // A shape drawn once is left to the painter; the second time it is kept.
        if (!table.seen.Find(key)) {
            table.seen.Insert(key, true);
            return false;
        }
        shape = std::make_shared<const ShapePixels>(FindShapePixels(dc, key, left, top, right, bottom));
        table.kept.Insert(key, shape);
    }
    if (!shape->usable)
        return false;
    if (shape->runs.empty())
        return true;
    const int x = int(x0), y = int(y0);
    pixels.KeepWithin(x + shape->left, y + shape->top, x + shape->right, y + shape->bottom);
    for (const ShapeRun& run : shape->runs)
        pixels.Fill(x + run.left, y + run.y, x + run.right, y + run.y, run.value);
    return true;
}

bool PlainTools(const QPainter& dc)
{
    return PlainPen(dc.pen()) && PlainBrush(dc.brush());
}

} // namespace kept_polygons

bool DrawKeptPolygon(QPainter& dc, const POINT* points, int count)
{
    using namespace kept_polygons;
    if (count < 3 || count > kMostPoints || !PlainTools(dc))
        return false;
    ShapeKey key;
    key.count = count;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const long long x = static_cast<long long>(points[i].x) - points[0].x;
        const long long y = static_cast<long long>(points[i].y) - points[0].y;
        if (x < -kMostSide || x > kMostSide || y < -kMostSide || y > kMostSide)
            return false;
        key.x[i] = int(x);
        key.y[i] = int(y);
        left = std::min(left, key.x[i]);
        right = std::max(right, key.x[i]);
        top = std::min(top, key.y[i]);
        bottom = std::max(bottom, key.y[i]);
    }
    return DrawKeptShape(dc, key, points[0].x, points[0].y, left, top, right, bottom);
}

bool DrawKeptEllipse(QPainter& dc, const QRect& box)
{
    using namespace kept_polygons;
    if (box.width() < 1 || box.height() < 1 || box.width() > kMostSide || box.height() > kMostSide || !PlainTools(dc))
        return false;
    ShapeKey key;
    key.kind = ShapeKind::Ellipse;
    key.count = 2;
    key.x[1] = box.width();
    key.y[1] = box.height();
    // The outline reaches a pixel past the box on its right and bottom.
    return DrawKeptShape(dc, key, box.x(), box.y(), 0, 0, box.width(), box.height());
}
