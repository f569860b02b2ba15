#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

// Filling and framing rectangles.

// Fills the rectangle with the colour, whatever the painter's brush and composition.
// Negative sizes count from (x, y) backwards, as GDI takes them.
KAVRA_EXPORT void FillSolidRect(QPainter* dc, const RECT& rect, COLORREF color);
KAVRA_EXPORT void FillSolidRect(QPainter* dc, int x, int y, int cx, int cy, COLORREF color);
// FillSolidRect of each area (its rectangle, not a GDI size) one after another, each in its
// colour, the painter's state looked at once for them all.
KAVRA_EXPORT void FillSolidRects(QPainter* dc, const QRect* areas, const COLORREF* colors, int count);

// A one-pixel frame on the rectangle's inside edge: the top row and left column (but for
// their last pixel) in topLeft, the right column and bottom row in full in bottomRight.
KAVRA_EXPORT void Draw3dRect(QPainter* dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
KAVRA_EXPORT void Draw3dRect(QPainter* dc, int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

// Edge kinds (inner and outer borders, raised or sunken) and the sides DrawEdge draws.
enum : UINT {
    BDR_RAISEDOUTER = 0x0001,
    BDR_SUNKENOUTER = 0x0002,
    BDR_RAISEDINNER = 0x0004,
    BDR_SUNKENINNER = 0x0008,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
    EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,

    BF_LEFT = 0x0001,
    BF_TOP = 0x0002,
    BF_RIGHT = 0x0004,
    BF_BOTTOM = 0x0008,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x0800,
    BF_SOFT = 0x1000,
    BF_ADJUST = 0x2000,
    BF_FLAT = 0x4000,
    BF_MONO = 0x8000,
};

// Draws the outer, then the inner border of the edge on the chosen sides in the system's
// 3D colours (raised outer: light and dark shadow; sunken outer: shadow and highlight;
// raised inner: highlight and shadow; sunken inner: dark shadow and light). BF_FLAT draws
// the outer border in the shadow colour and the inner in the face colour, BF_MONO in the
// frame and window colours. BF_MIDDLE fills the inside with the face colour; BF_ADJUST
// shrinks *rect to the inside. Always TRUE.
KAVRA_EXPORT BOOL DrawEdge(QPainter* dc, RECT* rect, UINT edge, UINT flags);

// The focus rectangle: every other pixel of the rectangle's inside edge inverted (in a
// chequered pattern fixed to the device, so that drawing it twice removes it).
KAVRA_EXPORT void DrawFocusRect(QPainter* dc, const RECT& rect);
