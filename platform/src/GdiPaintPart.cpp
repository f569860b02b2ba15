#include "platform/GdiPaintPart.h"

#include <QBrush>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <atomic>
#include <cmath>

namespace {

constexpr int kMostRects = 64;

// The painter with a part (none mostly): tested first by every drawing operation. The part
// itself is set and read on the painting thread of that painter only.
std::atomic<const QPainter*> g_partPainter{nullptr};

struct PaintPart {
    QRect rects[kMostRects];
    int count = 0;
    QRect bounds;
};

PaintPart& Part()
{
    static PaintPart part;
    return part;
}

} // namespace

void SetPaintPart(const QPainter* dc, const QRegion& part)
{
    PaintPart& p = Part();
    g_partPainter.store(nullptr, std::memory_order_relaxed);
    p.count = 0;
    // A part of too many rectangles is only clipped: its box test would cost more than it saves.
    if (!dc || part.isEmpty() || part.rectCount() > kMostRects)
        return;
    for (const QRect& rect : part)
        p.rects[p.count++] = rect;
    p.bounds = part.boundingRect();
    g_partPainter.store(dc, std::memory_order_relaxed);
}

bool HasPaintPart(const QPainter* dc)
{
    return dc && dc == g_partPainter.load(std::memory_order_relaxed);
}

namespace {

// A clip of several rectangles on the raster engine (other devices take the clip as it is).
bool SplitsClip(QPainter* dc)
{
    const QPaintEngine* engine = dc->paintEngine();
    return dc->hasClipping() && engine && engine->type() == QPaintEngine::Raster;
}

} // namespace

void FillRectWithinClip(QPainter* dc, const QRect& rect, const QBrush& brush)
{
    if (!SplitsClip(dc)) {
        dc->fillRect(rect, brush);
        return;
    }
    const QRegion clip = dc->clipRegion();
    if (clip.rectCount() <= 1) {
        dc->fillRect(rect, brush);
        return;
    }
    const QRect area = rect.normalized();
    for (const QRect& part : clip) {
        const QRect inside = part & area;
        if (!inside.isEmpty())
            dc->fillRect(inside, brush);
    }
}

void ForEachClipRect(QPainter* dc, const std::function<void()>& draw)
{
    if (!SplitsClip(dc)) {
        draw();
        return;
    }
    const QRegion clip = dc->clipRegion();
    if (clip.rectCount() <= 1) {
        draw();
        return;
    }
    for (const QRect& part : clip) {
        dc->setClipRect(part);
        draw();
    }
    dc->setClipRegion(clip);
}

void ForEachClipRectOver(QPainter* dc, const QRect& box, const std::function<void()>& draw)
{
    ForEachClipRectOver(dc, &box, 1, draw);
}

void ForEachClipRectOver(QPainter* dc, const QRect* boxes, int count, const std::function<void()>& draw)
{
    if (!SplitsClip(dc)) {
        draw();
        return;
    }
    const QRegion clip = dc->clipRegion();
    if (clip.rectCount() <= 1) {
        draw();
        return;
    }
    // The clip region is in logical coordinates as the painter's transformation maps them;
    // under any other transformation every rectangle is drawn.
    const bool placed = dc->transform().type() <= QTransform::TxTranslate;
    for (const QRect& part : clip) {
        bool meets = !placed;
        for (int k = 0; k < count && !meets; ++k)
            meets = part.intersects(boxes[k]);
        if (!meets)
            continue;
        dc->setClipRect(part);
        draw();
    }
    dc->setClipRegion(clip);
}

bool OutsidePaintPart(const QPainter* dc, long long left, long long top, long long right, long long bottom)
{
    if (!dc || dc != g_partPainter.load(std::memory_order_relaxed))
        return false;
    const PaintPart& p = Part();
    const QTransform& transform = dc->transform();
    if (transform.type() > QTransform::TxTranslate)
        return false;
    const auto dx = static_cast<long long>(std::floor(transform.dx() + 0.5));
    const auto dy = static_cast<long long>(std::floor(transform.dy() + 0.5));
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    if (right < p.bounds.left() || left > p.bounds.right() || bottom < p.bounds.top() || top > p.bounds.bottom())
        return true;
    // A region's rectangles lie in bands from the top down: the first band that reaches the
    // box's top is found by halving, and the bands below the box's bottom are not looked at.
    int first = 0, end = p.count;
    while (first < end) {
        const int mid = (first + end) / 2;
        if (p.rects[mid].bottom() < top)
            first = mid + 1;
        else
            end = mid;
    }
    for (int k = first; k < p.count && p.rects[k].top() <= bottom; ++k) {
        const QRect& r = p.rects[k];
        if (right >= r.left() && left <= r.right() && bottom >= r.top())
            return false;
    }
    return true;
}
