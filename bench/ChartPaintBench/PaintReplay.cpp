#include "PaintReplay.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QPainter>

namespace {

// What a painter holds between drawing calls, kept across its end and begin.
struct PainterState {
    explicit PainterState(const QPainter& p)
        : pen(p.pen()), brush(p.brush()), font(p.font()), background(p.background()),
          backgroundMode(p.backgroundMode()), mode(p.compositionMode()), hints(p.renderHints())
    {
    }
    void Apply(QPainter& p) const
    {
        p.setPen(pen);
        p.setBrush(brush);
        p.setFont(font);
        p.setBackground(background);
        p.setBackgroundMode(backgroundMode);
        p.setCompositionMode(mode);
        p.setRenderHints(hints);
    }
    QPen pen;
    QBrush brush;
    QFont font;
    QBrush background;
    Qt::BGMode backgroundMode;
    QPainter::CompositionMode mode;
    QPainter::RenderHints hints;
};

} // namespace

QList<PaintRecord> RecordPaneDraw(CBlockChain& chain)
{
    CGlobalMemDC* memDC = chain.GetMemDC();
    QPainter* dc = memDC ? memDC->GetDibCDC() : nullptr;
    const QImage* picture = memDC ? memDC->GetMemDCHBitmap() : nullptr;
    if (!dc || !picture)
        return {};
    // The picture is the memory DC's own; its painter is ended and begun again on it.
    auto* target = const_cast<QImage*>(picture);
    const PainterState state(*dc);
    RecordingPaintDevice device(picture->size(), qRound(picture->dotsPerMeterX() * 0.0254));
    dc->end();
    dc->begin(&device);
    state.Apply(*dc);
    chain.GetBasicBlock()->DrawBasicBlock(ENDataParsingType(0));
    const PainterState after(*dc);
    dc->end();
    dc->begin(target);
    after.Apply(*dc);
    return device.records;
}

void ReplayRecords(const QList<PaintRecord>& records, QPainter& p)
{
    for (const PaintRecord& r : records) {
        p.setPen(r.pen);
        p.setBrush(r.brush);
        p.setCompositionMode(r.mode);
        if (r.clipped)
            p.setClipRegion(r.clip);
        else
            p.setClipping(false);
        switch (r.kind) {
        case PaintRecord::Line:
            p.drawLine(r.points.value(0), r.points.value(1));
            break;
        case PaintRecord::Rect:
            p.drawRect(r.rect);
            break;
        case PaintRecord::Polygon:
        case PaintRecord::Path:
            p.drawPolygon(r.points);
            break;
        case PaintRecord::Polyline:
            p.drawPolyline(r.points);
            break;
        case PaintRecord::Ellipse:
            p.drawEllipse(r.rect);
            break;
        case PaintRecord::Text:
            p.setFont(r.font);
            p.drawText(r.points.value(0), r.text);
            break;
        case PaintRecord::Image:
            p.fillRect(r.rect, r.brush);
            break;
        }
    }
}

double EqualPixelShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 equal = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            equal += (p[col] & 0xFFFFFF) == (q[col] & 0xFFFFFF);
    }
    return double(equal) / (qint64(x.width()) * x.height());
}
