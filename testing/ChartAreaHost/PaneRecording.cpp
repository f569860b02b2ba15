#include "PaneRecording.h"

#include "ChartPaint/BasicBlock.h"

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

QList<PaintRecord> RecordPaneDraw(CBasicBlock& pane, const std::function<void(const RecordingPaintDevice&)>& beforeDraw)
{
    CGlobalMemDC* memDC = pane.GetMemDC();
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
    if (beforeDraw)
        beforeDraw(device);
    pane.DrawBasicBlock(ENDataParsingType(0));
    const PainterState after(*dc);
    dc->end();
    dc->begin(target);
    after.Apply(*dc);
    return device.records;
}

