/*
 * Draws solid fills, two-colour frames, system-coloured edges and the dotted focus rectangle on a
 * QPainter. The fills and frames are turned into QRects with positive extents and end in
 * FillSolidRects, which chooses for each rectangle between writing pixels directly and filling
 * through the painter. DrawEdge works inward on a copy of its rectangle, one border at a time, and
 * each border is up to four one-pixel fills. DrawFocusRect goes its own way, because it inverts
 * pixels instead of replacing them.
 */
#include "platform/GdiRect.h"
#include "platform/GdiPaintPart.h"

#include "platform/GdiColor.h"

#include "GdiDirectPixels.h"

#include <QPainter>

#include <cstdlib>

namespace {

// A negative extent runs left or up from the given point, which itself stays outside: x = 10 with
// cx = -3 becomes x = 7, width 3, covering pixels 7 to 9.
QRect Normalized(int x, int y, int cx, int cy)
{
    if (cx < 0) {
        x += cx;
        cx = -cx;
    }
    if (cy < 0) {
        y += cy;
        cy = -cy;
    }
    return QRect(x, y, cx, cy);
}

struct EdgeColors {
    COLORREF topLeft;
    COLORREF bottomRight;
};

// The colours of one border of an edge; `outer` picks the outer border's bits.
EdgeColors BorderColors(UINT edge, UINT flags, bool outer)
{
    // BF_MONO is tested before BF_FLAT, so it wins when both are set.
    if (flags & BF_MONO)
        return outer ? EdgeColors{GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME)}
                     : EdgeColors{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)};
    if (flags & BF_FLAT)
        return outer ? EdgeColors{GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW)}
                     : EdgeColors{GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE)};
    // Raised is tested first within each border; a sunken border is what remains when the raised
    // bit is absent.
    if (outer) {
        if (edge & BDR_RAISEDOUTER)
            return {GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW)};
        return {GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT)};
    }
    if (edge & BDR_RAISEDINNER)
        return {GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW)};
    return {GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)};
}

// One border of a DrawEdge on the sides the flags name.
void DrawBorder(QPainter* dc, const CRect& r, UINT sides, const EdgeColors& colors)
{
    const int w = r.Width();
    const int h = r.Height();
    // Top and left stop one pixel short, leaving the top right and bottom left corners to the
    // other colour: at a width of 10 the top covers columns 0 to 8 and the right side takes column
    // 9.
    if (sides & BF_TOP)
        FillSolidRect(dc, r.left, r.top, w - 1, 1, colors.topLeft);
    if (sides & BF_LEFT)
        FillSolidRect(dc, r.left, r.top, 1, h - 1, colors.topLeft);
    if (sides & BF_RIGHT)
        FillSolidRect(dc, r.right - 1, r.top, 1, h, colors.bottomRight);
    if (sides & BF_BOTTOM)
        FillSolidRect(dc, r.left, r.bottom - 1, w, 1, colors.bottomRight);
}

// Shrinks the rectangle by one pixel on the sides named.
void ShrinkSides(CRect& r, UINT sides)
{
    // A side that isn't named stays put, so the next border and the middle reach right up to it.
    if (sides & BF_LEFT)
        ++r.left;
    if (sides & BF_TOP)
        ++r.top;
    if (sides & BF_RIGHT)
        --r.right;
    if (sides & BF_BOTTOM)
        --r.bottom;
}

// Whether the area's corners lie near enough to the origin for direct pixels.
bool NearOriginArea(const QRect& area)
{
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in int.
    return std::llabs(static_cast<long long>(area.left())) <= kDirectFarCoordinate
        && std::llabs(static_cast<long long>(area.top())) <= kDirectFarCoordinate
        && std::llabs(static_cast<long long>(area.right())) <= kDirectFarCoordinate
        && std::llabs(static_cast<long long>(area.bottom())) <= kDirectFarCoordinate;
}

} // namespace

void FillSolidRects(QPainter* dc, const QRect* areas, const COLORREF* colors, int count)
{
    if (!dc || !dc->isActive())
        return;
    // A solid fill replaces what is there, as ExtTextOut's opaque fill does.
    const QPainter::CompositionMode mode = dc->compositionMode();
    dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Straight into the picture where that gives the painter's pixels: a partial redraw's
    // clip of many rectangles would take one fill of the painter for each.
    DirectPixels pixels;
    // Direct drawing is tried once, at the first non-empty area near the origin; if that fails,
    // the remaining areas go through the painter.
    bool direct = false, began = false;
    for (int i = 0; i < count; ++i) {
        const QRect& area = areas[i];
        if (area.isEmpty())
            continue;
        if (NearOriginArea(area) && !began) {
            began = true;
            direct = pixels.Begin(*dc);
        }
        // Fill takes inclusive ends, which is what QRect's right() and bottom() return. A far area
        // takes the painter's path without ending direct drawing for the others.
        if (direct && NearOriginArea(area))
            pixels.Fill(area.left(), area.top(), area.right(), area.bottom(), pixels.Value(ColorFromRef(colors[i])));
        else
            FillRectWithinClip(dc, area, QBrush(ColorFromRef(colors[i])));
    }
    dc->setCompositionMode(mode);
}

void FillSolidRect(QPainter* dc, const RECT& rect, COLORREF color)
{
    FillSolidRect(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, color);
}

void FillSolidRect(QPainter* dc, int x, int y, int cx, int cy, COLORREF color)
{
    const QRect area = Normalized(x, y, cx, cy);
    FillSolidRects(dc, &area, &color, 1);
}

void Draw3dRect(QPainter* dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, topLeft, bottomRight);
}

void Draw3dRect(QPainter* dc, int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // For a 10 by 5 frame at 0, 0 the extents of -1 select column 9 and row 4, the last ones
    // inside. A width or height of 1 leaves the top or left strip empty, and the fill skips it.
    const QRect areas[] = {Normalized(x, y, cx - 1, 1), Normalized(x, y, 1, cy - 1), Normalized(x + cx, y, -1, cy),
                           Normalized(x, y + cy, cx, -1)};
    const COLORREF colors[] = {topLeft, topLeft, bottomRight, bottomRight};
    FillSolidRects(dc, areas, colors, 4);
}

// Returns FALSE just for a null rectangle; with a null or inactive painter nothing is drawn, yet
// BF_ADJUST still applies and the result is TRUE.
BOOL DrawEdge(QPainter* dc, RECT* rect, UINT edge, UINT flags)
{
    if (!rect)
        return FALSE;
    CRect r(*rect);
    const UINT sides = flags & BF_RECT;
    // The shrink must follow the drawing so that the inner border lands inside the outer one: with
    // both borders on all sides, 0..20 becomes 1..19 for the inner border and 2..18 for the
    // middle.
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        DrawBorder(dc, r, sides, BorderColors(edge, flags, true));
        ShrinkSides(r, sides);
    }
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
        DrawBorder(dc, r, sides, BorderColors(edge, flags, false));
        ShrinkSides(r, sides);
    }
    if (flags & BF_MIDDLE)
        FillSolidRect(dc, r, GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE));
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

void DrawFocusRect(QPainter* dc, const RECT& rect)
{
    if (!dc || !dc->isActive())
        return;
    const CRect r(rect);
    // An inverted rectangle counts as empty here and draws nothing, whereas the fills flip it.
    if (r.IsRectEmpty())
        return;
    dc->save();
    // XOR with white inverts the colour, so drawing the same rectangle a second time removes it.
    dc->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(255, 255, 255);
    auto invert = [&](int x, int y) {
        // The dots follow absolute coordinates, not the rectangle's corner: (3, 5) is inverted,
        // (4, 5) is left alone.
        if (((x + y) & 1) == 0)
            dc->fillRect(x, y, 1, 1, white);
    };
    for (int x = r.left; x < r.right; ++x) {
        invert(x, r.top);
        // In a rectangle one pixel high both rows coincide, and inverting a pixel twice would
        // cancel it.
        if (r.bottom - 1 > r.top)
            invert(x, r.bottom - 1);
    }
    // The corners were done with the rows, so the columns leave them out.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left)
            invert(r.right - 1, y);
    }
    dc->restore();
}
