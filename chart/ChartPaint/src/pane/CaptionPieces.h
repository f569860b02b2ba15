#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

class CDrawing;
class QPainter;

// Pieces the caption of both kinds of block draws alike: the marker before an object's
// title and the faces and glyphs of the small caption buttons. Each sets the pens and
// brushes it needs on the painter and gives the painter's own back when it returns.

// The marker before an object's title, its left edge at left and its middle at row mid: a
// shadow, a gradient square (white into red when selected, into light green otherwise) and
// its dark outline.
void DrawTitleMarker(CDrawing& drawing, QPainter* dc, int left, int mid, bool selected);

// The pressed face of a caption button: a face of the colour with a black outline, a shadow
// along the left and top edges inside and a white line along the bottom and right.
void DrawPressedButtonFace(CDrawing& drawing, QPainter* dc, const CRect& rc, COLORREF face);

// The glyphs every caption button row shares, in black, moved by shift right and down:
// 0 a window with its title bar (two when restore), 1 a doubled cross, 2 an L of the log
// scale, 3 the two-pixel bar of the inverted scale. The cross is drawn in the painter's pen.
void DrawCaptionGlyph(CDrawing& drawing, QPainter* dc, const CRect& rc, int glyph, int shift, bool restore);
