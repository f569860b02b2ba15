#include "PaintRecorder.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

class RecordingPaintEngine : public QPaintEngine {
public:
    explicit RecordingPaintEngine(RecordingPaintDevice* device) : QPaintEngine(QPaintEngine::AllFeatures), m_device(device)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // The state is read from the painter when something is drawn.
    void updateState(const QPaintEngineState&) override {}

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PaintRecord record = Start(PaintRecord::Line);
            record.points << Map(lines[i].p1()) << Map(lines[i].p2());
            m_device->records << record;
        }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            PaintRecord record = Start(PaintRecord::Rect);
            record.rect = Map(rects[i]);
            m_device->records << record;
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        PaintRecord record = Start(PaintRecord::Ellipse);
        record.rect = Map(rect);
        m_device->records << record;
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        PaintRecord record = Start(mode == PolylineMode ? PaintRecord::Polyline : PaintRecord::Polygon);
        for (int i = 0; i < count; ++i)
            record.points << Map(points[i]);
        m_device->records << record;
    }
    void drawPath(const QPainterPath& path) override
    {
        PaintRecord record = Start(PaintRecord::Path);
        record.rect = Map(path.boundingRect());
        for (const QPolygonF& polygon : path.toSubpathPolygons())
            for (const QPointF& p : polygon)
                record.points << Map(p);
        m_device->records << record;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        PaintRecord record = Start(PaintRecord::Text);
        record.text = item.text();
        record.font = item.font();
        record.points << Map(p);
        // The text's box as the painter turns it.
        const QFontMetrics metrics(item.font(), m_device);
        record.rect = Map(QRectF(p.x(), p.y() - metrics.ascent(), metrics.horizontalAdvance(record.text), metrics.height()));
        m_device->records << record;
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { DrawImage(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { DrawImage(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { DrawImage(r); }

private:
    void DrawImage(const QRectF& r)
    {
        PaintRecord record = Start(PaintRecord::Image);
        record.rect = Map(r);
        m_device->records << record;
    }
    PaintRecord Start(PaintRecord::Kind kind) const
    {
        PaintRecord record;
        record.kind = kind;
        if (QPainter* p = painter()) {
            record.pen = p->pen();
            record.brush = p->brush();
            record.font = p->font();
            record.mode = p->compositionMode();
            record.clipped = p->hasClipping();
            if (record.clipped)
                record.clip = p->transform().map(p->clipRegion());
        }
        return record;
    }
    QPoint Map(const QPointF& p) const
    {
        const QPointF mapped = painter() ? painter()->transform().map(p) : p;
        return QPoint(qRound(mapped.x()), qRound(mapped.y()));
    }
    QRect Map(const QRectF& r) const
    {
        const QRectF mapped = painter() ? painter()->transform().mapRect(r) : r;
        return mapped.toRect();
    }

    RecordingPaintDevice* m_device;
};

QString PaintRecord::Describe() const
{
    auto point = [](const QPoint& p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); };
    auto box = [&] {
        return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    auto list = [&] {
        QStringList parts;
        for (const QPoint& p : points)
            parts << point(p);
        return parts.join(QLatin1Char(' '));
    };
    switch (kind) {
    case Line:
        return QStringLiteral("line %1-%2").arg(point(points.value(0)), point(points.value(1)));
    case Rect:
        return QStringLiteral("rect ") + box();
    case Ellipse:
        return QStringLiteral("ellipse ") + box();
    case Polygon:
        return QStringLiteral("polygon ") + list();
    case Polyline:
        return QStringLiteral("polyline ") + list();
    case Path:
        return QStringLiteral("path ") + box();
    case Text:
        return QStringLiteral("text '%1' at %2").arg(text, point(points.value(0)));
    case Image:
        return QStringLiteral("image ") + box();
    }
    return QString();
}

RecordingPaintDevice::RecordingPaintDevice(QSize size, int dpi)
    : m_size(size), m_dpi(dpi), m_engine(std::make_unique<RecordingPaintEngine>(this))
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpi);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

QList<PaintRecord> RecordingPaintDevice::Of(PaintRecord::Kind kind) const
{
    QList<PaintRecord> found;
    for (const PaintRecord& record : records)
        if (record.kind == kind)
            found << record;
    return found;
}

QStringList RecordingPaintDevice::Describe(PaintRecord::Kind kind) const
{
    QStringList lines;
    for (const PaintRecord& record : Of(kind))
        lines << record.Describe();
    return lines;
}

QStringList RecordingPaintDevice::Texts() const
{
    QStringList texts;
    for (const PaintRecord& record : Of(PaintRecord::Text))
        texts << record.text;
    return texts;
}
