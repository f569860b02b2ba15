// Blits, bitmap files and the device-context settings of the drawing base.
#include "ChartPaint/Drawing.h"
#include "DcState.h"

#include "platform/GdiColor.h"
#include "platform/GdiRaster.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegion>

namespace {

// The picture a source DC draws on; null for a DC that does not draw on an image.
const QImage* ImageOf(QPainter* source)
{
    // The cast below is valid only for a QImage, so the device type is tested first. A painter
    // that has no device at the moment is turned away by the same test.
    if (!source || !source->device() || source->device()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(source->device());
}

// A bitmap file as the drawing reads it: only files that exist, never a resource.
QImage LoadBitmapFile(const QString& path)
{
    // A null image is the one sign of failure, whether the path is empty, names a directory or
    // cannot be decoded; the callers test isNull() before they draw.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    QImage image;
    if (!image.load(path))
        return QImage();
    // RGB32 has no alpha channel, so whatever transparency the file carried is gone from here on
    // and the callers work on plain colours.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Each half is truncated on its own: a rectangle from 10 to 31 and an image 8 wide give 41 / 2 - 8
// / 2 = 20 - 4 = 16. An image larger than the rectangle starts outside it, as 0 to 10 with a width
// of 30 gives 5 - 15 = -10.
QPoint CentredOrigin(const CRect& r, const QImage& image)
{
    return QPoint((r.left + r.right) / 2 - image.width() / 2, (r.top + r.bottom) / 2 - image.height() / 2);
}

} // namespace

BOOL CDrawing::BitBlt(QPainter* dc, int x, int y, int width, int height, QPainter* source, int sx, int sy, DWORD rop)
{
    if (!Usable(dc))
        return FALSE;
    // Without a source there is only the pattern to combine with the picture, so sx and sy play no
    // part.
    if (!source)
        return PatBlt(dc, x, y, width, height, rop);
    const QImage* image = ImageOf(source);
    if (!image)
        return FALSE;
    // A copy, so that a DC copying within its own picture reads it as it was.
    const QImage part = image->copy(sx, sy, width, height);
    // The copied part begins at its own (0, 0), since sx and sy were used up by the copy. Areas of
    // it that lay outside the source image hold zero pixels.
    return ::BitBlt(dc, x, y, width, height, part, 0, 0, rop);
}

BOOL CDrawing::StretchBlt(QPainter* dc, int x, int y, int width, int height, QPainter* source, int sx, int sy,
                          int sw, int sh, DWORD rop)
{
    if (!Usable(dc))
        return FALSE;
    if (!source)
        return PatBlt(dc, x, y, width, height, rop);
    const QImage* image = ImageOf(source);
    // A zero extent leaves nothing to scale to, so it fails before the copy is made.
    if (!image || width == 0 || height == 0)
        return FALSE;
    // By default scaled() ignores the aspect ratio and picks the nearest pixel, so the part has
    // exactly the target size and no blended colours reach the raster operation.
    const QImage part = image->copy(sx, sy, sw, sh).scaled(std::abs(width), std::abs(height));
    // A negative extent reaches back from x or y: x = 100 with width = -40 fills the 40 pixels
    // from 60 on.
    return ::BitBlt(dc, std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height), part, 0, 0,
                    rop);
}

void CDrawing::DrawBitmapNormal(QPainter* dc, const QString& path, const CRect& rect)
{
    // The file is read anew at each call, so frequent repaints pay for the loading each time.
    const QImage image = LoadBitmapFile(path);
    if (!Usable(dc) || image.isNull())
        return;
    const QPoint at = CentredOrigin(rect, image);
    ::BitBlt(dc, at.x(), at.y(), image.width(), image.height(), image, 0, 0, SRCCOPY);
}

void CDrawing::DrawBitmapStretch(QPainter* dc, const QString& path, const CRect& rect)
{
    const QImage image = LoadBitmapFile(path);
    if (!Usable(dc) || image.isNull() || rect.IsRectEmpty())
        return;
    const QImage scaled = image.scaled(rect.Width(), rect.Height());
    ::BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), scaled, 0, 0, SRCCOPY);
}

void CDrawing::DrawBitmapTiled(QPainter* dc, const QString& path, const CRect& rect)
{
    const QImage image = LoadBitmapFile(path);
    if (!Usable(dc) || image.isNull())
        return;
    // An image that is not null measures at least one pixel each way, which keeps the divisions
    // below from dividing by zero.
    const int w = GetBitmapWidth(&image), h = GetBitmapHeight(&image);
    // Inclusive counts: the last row and column may reach past the rectangle.
    const int columns = rect.Width() / w, rows = rect.Height() / h;
    // A width of 100 with tiles of 40 gives 100 / 40 = 2, so columns 0, 1 and 2 cover 120 pixels.
    // A caller that needs a sharp edge has to set a clip.
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            ::BitBlt(dc, rect.left + column * w, rect.top + row * h, w, h, image, 0, 0, SRCCOPY);
}

void CDrawing::DrawTransparnetBitmap(QPainter* dc, const QString& path, const CRect& rect, COLORREF transparent)
{
    const QImage image = LoadBitmapFile(path);
    if (!Usable(dc) || image.isNull())
        return;
    // The loaded image has no alpha channel, and the key colour needs one to become transparent.
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    // A COLORREF keeps red in its lowest byte and a QRgb in its third, so 0x0000FF must become
    // 0xFF0000 before the two can be compared. The alpha byte is masked off on both sides, and
    // only an exact match counts.
    const QRgb key = ColorFromRef(transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    // The DC may be in a raster operation mode in which transparent pixels would still change the
    // picture; source-over leaves the picture alone under them. The caller's mode is put back
    // afterwards.
    const QPainter::CompositionMode previous = dc->compositionMode();
    dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
    dc->drawImage(CentredOrigin(rect, image), masked);
    dc->setCompositionMode(previous);
}

int CDrawing::GetBitmapWidth(const QImage* bitmap)
{
    return bitmap ? bitmap->width() : 0;
}

int CDrawing::GetBitmapHeight(const QImage* bitmap)
{
    return bitmap ? bitmap->height() : 0;
}

// This setter and the four below it work alike: the new value is stored in the DC's state,
// ApplyMapping brings the painter into line with the whole state, and the old value is returned so
// that the caller can set it back.
int CDrawing::SetMapMode(QPainter* dc, int mode)
{
    if (!dc)
        return 0;
    DcState& state = StateOf(dc);
    const int previous = state.mapMode;
    state.mapMode = mode;
    ApplyMapping(dc, state);
    return previous;
}

CSize CDrawing::SetViewportExt(QPainter* dc, CSize extent)
{
    if (!dc)
        return CSize();
    DcState& state = StateOf(dc);
    const CSize previous = state.viewportExt;
    state.viewportExt = extent;
    ApplyMapping(dc, state);
    return previous;
}

CSize CDrawing::SetWindowExt(QPainter* dc, CSize extent)
{
    if (!dc)
        return CSize();
    DcState& state = StateOf(dc);
    const CSize previous = state.windowExt;
    state.windowExt = extent;
    ApplyMapping(dc, state);
    return previous;
}

CPoint CDrawing::SetViewportOrg(QPainter* dc, CPoint origin)
{
    if (!dc)
        return CPoint();
    DcState& state = StateOf(dc);
    const CPoint previous = state.viewportOrg;
    state.viewportOrg = origin;
    ApplyMapping(dc, state);
    return previous;
}

CPoint CDrawing::SetWindowOrg(QPainter* dc, CPoint origin)
{
    if (!dc)
        return CPoint();
    DcState& state = StateOf(dc);
    const CPoint previous = state.windowOrg;
    state.windowOrg = origin;
    ApplyMapping(dc, state);
    return previous;
}

// The result follows the Windows region codes (1 empty, 2 one rectangle, 3 several, 0 failure) and
// describes the region passed in, not the clip that results from it.
int CDrawing::SelectClipRgn(QPainter* dc, const QRegion* region)
{
    if (!dc)
        return 0;
    ClipWithinPart(dc, region);
    if (!region)
        return 1;
    return region->isEmpty() ? 1 : (region->rectCount() == 1 ? 2 : 3);
}

void CDrawing::DPtoLP(QPainter* dc, POINT* point)
{
    if (!dc || !point)
        return;
    // A transform that cannot be inverted yields the identity, which leaves the point as it was.
    // Mapping rounds to whole pixels, so going there and back through LPtoDP under a scale can be
    // off by a little.
    const QPoint p = dc->transform().inverted().map(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CDrawing::LPtoDP(QPainter* dc, POINT* point)
{
    if (!dc || !point)
        return;
    const QPoint p = dc->transform().map(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CDrawing::DrawSignal(QPainter*, CPoint, CRect, int) {}
