#include "DcState.h"

#include "platform/GdiPaintPart.h"

#include <QPainter>
#include <QTransform>

#include <unordered_map>

namespace {

struct Entry {
    const QPaintDevice* device = nullptr;
    DcState state;
};

// Painting happens on the chart's painting thread only. Entries stay where they are (a
// node each) and are never taken out, so the last one looked up is kept at hand: a drawing
// asks for the same painter's state over and over.
struct Entries {
    std::unordered_map<const QPainter*, Entry> byPainter;
    const QPainter* lastPainter = nullptr;
    Entry* last = nullptr;
};

Entries& TheEntries()
{
    static Entries entries;
    return entries;
}

// The partial repaint's region in the painter's logical pixels, and within a clip; each
// worked out again only when what it follows from changed (a drawing selects the same clips
// under the same part and mapping block after block).
struct PartClips {
    QRegion part;
    QTransform transform;
    QRegion logical;
    QRegion region;
    QRegion within;
    bool hasLogical = false;
    bool hasWithin = false;
};

PartClips& ThePartClips()
{
    static PartClips clips;
    return clips;
}

// The same mapping to the bit of each of its numbers.
bool SameTransform(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21() &&
           a.m22() == b.m22() && a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32() && a.m33() == b.m33();
}

} // namespace

DcState& StateOf(QPainter* dc)
{
    Entries& entries = TheEntries();
    Entry& entry = entries.lastPainter == dc && entries.last ? *entries.last : entries.byPainter[dc];
    entries.lastPainter = dc;
    entries.last = &entry;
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
        // Clipping off drops the clip: a region set after a clip merely turned off would
        // leave the raster engine drawing its own shapes (wide lines, ellipses) unclipped.
        if (region)
            dc->setClipRegion(*region);
        else
            dc->setClipRegion(QRegion(), Qt::NoClip);
        return;
    }
    // The part's region is in device pixels, the drawing's in logical ones.
    PartClips& clips = ThePartClips();
    if (!clips.hasLogical || !SameTransform(clips.transform, dc->transform()) || clips.part != part) {
        clips.part = part;
        clips.transform = dc->transform();
        clips.logical = clips.transform.inverted().map(part);
        clips.hasLogical = true;
        clips.hasWithin = false;
    }
    if (!region) {
        dc->setClipRegion(clips.logical);
        return;
    }
    if (!clips.hasWithin || clips.region != *region) {
        clips.region = *region;
        clips.within = region->intersected(clips.logical);
        clips.hasWithin = true;
    }
    dc->setClipRegion(clips.within);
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
