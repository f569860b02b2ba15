#include "platform/GdiShapes.h"

#include "platform/GdiColor.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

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

// A RECT as the QRect that QPainter's outline drawing covers exactly: a one-pixel pen
// draws on both edges of a QRect, one pixel further than GDI's exclusive right and bottom.
QRect ShapeRect(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
}

} // namespace

void Polyline(QPainter* dc, const POINT* points, int count)
{
    if (!Usable(dc) || !points || count < 2)
        return;
    FlatCapPen flat(dc);
    for (int i = 1; i < count; ++i)
        dc->drawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void LineSegment(QPainter* dc, int x1, int y1, int x2, int y2)
{
    const POINT points[] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
}

void Rectangle(QPainter* dc, const RECT& rect)
{
    if (!Usable(dc) || CRect(rect).IsRectEmpty())
        return;
    dc->drawRect(ShapeRect(rect));
}

void RoundRect(QPainter* dc, const RECT& rect, int ellipseWidth, int ellipseHeight)
{
    if (!Usable(dc) || CRect(rect).IsRectEmpty())
        return;
    const bool antialias = dc->testRenderHint(QPainter::Antialiasing);
    dc->setRenderHint(QPainter::Antialiasing, false);
    dc->drawRoundedRect(ShapeRect(rect), ellipseWidth / 2.0, ellipseHeight / 2.0);
    dc->setRenderHint(QPainter::Antialiasing, antialias);
}

void Ellipse(QPainter* dc, const RECT& rect)
{
    if (!Usable(dc) || CRect(rect).IsRectEmpty())
        return;
    dc->drawEllipse(ShapeRect(rect));
}

void Polygon(QPainter* dc, const POINT* points, int count)
{
    if (!Usable(dc) || !points || count < 2)
        return;
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    dc->drawPolygon(polygon, Qt::OddEvenFill);
}

void SetPixel(QPainter* dc, int x, int y, COLORREF color)
{
    if (!Usable(dc))
        return;
    dc->fillRect(x, y, 1, 1, ColorFromRef(color));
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
