#include "DcState.h"

#include "platform/GdiPaintPart.h"

#include <QHash>
#include <QPainter>
#include <QTransform>

namespace {

struct Entry {
    const QPaintDevice* device = nullptr;
    DcState state;
};

// Painting happens on the chart's painting thread only.
QHash<const QPainter*, Entry>& Entries()
{
    static QHash<const QPainter*, Entry> entries;
    return entries;
}

} // namespace

DcState& StateOf(QPainter* dc)
{
    Entry& entry = Entries()[dc];
    if (entry.device != dc->device()) {
        entry.device = dc->device();
        entry.state = DcState();
    }
    return entry.state;
}

void ClipWithinPart(QPainter* dc, const QRegion* region)
{
    const QRegion& part = StateOf(dc).partClip;
    if (part.isEmpty()) {
        if (region)
            dc->setClipRegion(*region);
        else
            dc->setClipping(false);
        return;
    }
    // The part's region is in device pixels, the drawing's in logical ones.
    const QRegion logical = dc->transform().inverted().map(part);
    dc->setClipRegion(region ? region->intersected(logical) : logical);
}

void SetPartClip(QPainter* dc, const QRegion& region)
{
    StateOf(dc).partClip = region;
    SetPaintPart(dc, region);
    ClipWithinPart(dc, nullptr);
}

void ApplyMapping(QPainter* dc, const DcState& state)
{
    // MM_TEXT (1) maps one to one; the scalable modes scale by viewport over window extent.
    double sx = 1.0, sy = 1.0;
    if (state.mapMode >= 7 && state.windowExt.cx != 0 && state.windowExt.cy != 0) {
        sx = double(state.viewportExt.cx) / state.windowExt.cx;
        sy = double(state.viewportExt.cy) / state.windowExt.cy;
    }
    QTransform transform;
    transform.translate(state.viewportOrg.x, state.viewportOrg.y);
    transform.scale(sx, sy);
    transform.translate(-state.windowOrg.x, -state.windowOrg.y);
    dc->setTransform(transform);
}
