/*
 * Feeds recorded paint calls back into a painter and measures how far two pictures agree. A replay
 * sets up the painter's state afresh for each record before drawing its shape, so records do not
 * depend on what an earlier one left behind. The pixel share then tells a caller whether the
 * replay reproduced the recorded picture.
 */
#include "PaintReplay.h"

#include <QPainter>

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
            // value() gives a default point where the list is too short, so a record with missing
            // points does not index out of range.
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
    // The null check also keeps the division below from a zero pixel count.
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 equal = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // The mask leaves out the top byte, which RGB32 does not use for colour.
        for (int col = 0; col < x.width(); ++col)
            equal += (p[col] & 0xFFFFFF) == (q[col] & 0xFFFFFF);
    }
    return double(equal) / (qint64(x.width()) * x.height());
}
