#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

class QPainter;

// A device context is a QPainter: HDC and the design's CDC* both stand for QPainter*.
// What GDI keeps in a device context maps onto the painter's state:
//  - the selected pen and brush are the painter's pen and brush (a hollow brush is
//    Qt::NoBrush, the null pen Qt::NoPen);
//  - the text colour is the painter's pen colour while text is drawn;
//  - the background colour and mode (OPAQUE, TRANSPARENT) are the painter's background
//    brush and background mode;
//  - the selected font is the painter's font, the clip region its clip region.
// Coordinates are logical ones, as the painter's transformation takes them. RECT edges
// right and bottom lie outside, as everywhere in the platform.
using HDC = QPainter*;

// GetPixel's answer where there is no pixel to read.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The smallest rectangle around what can be drawn: the clip region's bounds when the
// painter clips, else the whole device; in logical coordinates. Empty for an inactive
// painter.
KAVRA_EXPORT CRect GetClipBox(QPainter* dc);

// Keeps the painter's state (pen, brush, font, modes, clip) and gives it back on leaving
// the scope, as a drawing routine that selects GDI objects restores the previous ones.
class KAVRA_EXPORT CDCStateGuard {
public:
    explicit CDCStateGuard(QPainter* dc);
    ~CDCStateGuard();
    CDCStateGuard(const CDCStateGuard&) = delete;
    CDCStateGuard& operator=(const CDCStateGuard&) = delete;

private:
    QPainter* m_dc;
};
