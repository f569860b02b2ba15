/*
 * Carries out GDI raster operations by giving the painter the matching composition mode. SetROP2
 * leaves its mode on the painter for later drawing, while BitBlt and PatBlt set one for a single
 * operation and then put the previous one back. Both draw through the clip helpers, which take a
 * clip of several rectangles piece by piece on the raster engine.
 */
#include "platform/GdiRaster.h"
#include "platform/GdiPaintPart.h"

#include "platform/GdiColor.h"

#include <QImage>
#include <QPainter>

namespace {

struct RopMode {
    int rop2;
    QPainter::CompositionMode mode;
};

// Searched in both directions, by rop2 in SetROP2 and by mode in GetROP2, so neither column may
// hold a value twice if what was set is to be read back.
constexpr RopMode kRop2Modes[] = {
    {R2_COPYPEN, QPainter::CompositionMode_SourceOver},
    {R2_XORPEN, QPainter::RasterOp_SourceXorDestination},
    {R2_NOTXORPEN, QPainter::RasterOp_NotSourceXorDestination},
    {R2_NOT, QPainter::RasterOp_NotDestination},
    {R2_MASKPEN, QPainter::RasterOp_SourceAndDestination},
    {R2_MERGEPEN, QPainter::RasterOp_SourceOrDestination},
    {R2_NOTCOPYPEN, QPainter::RasterOp_NotSource},
    {R2_NOTMASKPEN, QPainter::RasterOp_NotSourceAndDestination},
    {R2_NOTMERGEPEN, QPainter::RasterOp_NotSourceOrDestination},
};

// On false, mode is left unset and the caller must not read it. SRCCOPY takes Source, not
// SourceOver, so transparent source pixels replace the target's as well.
bool ModeOfBlt(DWORD rop, QPainter::CompositionMode& mode)
{
    switch (rop) {
    case SRCCOPY: mode = QPainter::CompositionMode_Source; return true;
    case SRCPAINT: mode = QPainter::RasterOp_SourceOrDestination; return true;
    case SRCAND: mode = QPainter::RasterOp_SourceAndDestination; return true;
    case SRCINVERT: mode = QPainter::RasterOp_SourceXorDestination; return true;
    case NOTSRCCOPY: mode = QPainter::RasterOp_NotSource; return true;
    default: return false;
    }
}

} // namespace

int SetROP2(QPainter* dc, int mode)
{
    if (!dc)
        return 0;
    const int previous = GetROP2(dc);
    // A mode the table lacks falls back to plain drawing, and GetROP2 then reports R2_COPYPEN.
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    for (const RopMode& entry : kRop2Modes) {
        if (entry.rop2 == mode)
            composition = entry.mode;
    }
    dc->setCompositionMode(composition);
    return previous;
}

int GetROP2(QPainter* dc)
{
    if (!dc)
        return 0;
    const QPainter::CompositionMode composition = dc->compositionMode();
    for (const RopMode& entry : kRop2Modes) {
        if (entry.mode == composition)
            return entry.rop2;
    }
    return R2_COPYPEN;
}

BOOL BitBlt(QPainter* dc, int x, int y, int w, int h, const QImage& source, int sx, int sy, DWORD rop)
{
    QPainter::CompositionMode mode;
    if (!dc || !dc->isActive() || source.isNull() || !ModeOfBlt(rop, mode))
        return FALSE;
    const QPainter::CompositionMode previous = dc->compositionMode();
    dc->setCompositionMode(mode);
    // The source's pixel ratio maps its pixels onto logical coordinates.
    const qreal ratio = source.devicePixelRatio();
    ForEachClipRect(dc, [&] {
        // With a ratio of 2, sx = 10 and w = 20 read 40 source pixels from column 20, drawn 20
        // logical units wide.
        dc->drawImage(QRect(x, y, w, h), source, QRectF(sx * ratio, sy * ratio, w * ratio, h * ratio));
    });
    dc->setCompositionMode(previous);
    return TRUE;
}

BOOL PatBlt(QPainter* dc, int x, int y, int w, int h, DWORD rop)
{
    if (!dc || !dc->isActive())
        return FALSE;
    const QRect area = QRect(x, y, w, h).normalized();
    const QPainter::CompositionMode previous = dc->compositionMode();
    switch (rop) {
    case PATCOPY:
        dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
        FillRectWithinClip(dc, area, dc->brush());
        break;
    case PATINVERT:
        dc->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        FillRectWithinClip(dc, area, dc->brush());
        break;
    case DSTINVERT:
        dc->setCompositionMode(QPainter::RasterOp_NotDestination);
        // The result depends on the destination alone; the black brush only makes the fill cover
        // the area.
        FillRectWithinClip(dc, area, QBrush(Qt::black));
        break;
    case BLACKNESS:
        dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
        FillRectWithinClip(dc, area, QBrush(Qt::black));
        break;
    case WHITENESS:
        dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
        FillRectWithinClip(dc, area, QBrush(Qt::white));
        break;
    default:
        // No mode has been set on this path, so there is nothing to put back.
        return FALSE;
    }
    dc->setCompositionMode(previous);
    return TRUE;
}

// The right and bottom edges are not included: left 10 and right 14 invert four columns, 10 to 13.
void InvertRect(QPainter* dc, const RECT& rect)
{
    PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, DSTINVERT);
}
