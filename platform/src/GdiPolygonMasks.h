#pragma once

#include "platform/GdiTypes.h"

class QPainter;
class QRect;

// Small polygons of a shape the painter has drawn before, written again from the pixels it
// gave that shape. The painter's fill and one-pixel outline of a polygon with whole
// coordinates move with it a whole pixel at a time, so the pixels of a shape relative to its
// first point depend only on the shape, the pen and the brush: they are found by drawing the
// same polygon on a scratch picture of their own the second time a shape comes (a chart's
// signal arrows and marks are one shape drawn hundreds of times), kept, and written into the
// painter's picture directly. Returns false, with nothing drawn, when the painter must draw
// the polygon: a pen or brush other than a solid opaque one (a pen of one pixel), a large or
// new shape, a shape near the picture's edges, a painter that cannot be drawn on directly.
bool DrawKeptPolygon(QPainter& dc, const POINT* points, int count);

// The same for small ellipses (a mark at every bar of a dense chart), the ellipse within the
// box as the painter's drawEllipse of that box draws it: drawn without antialiasing, the
// painter's ellipse of a box with whole coordinates moves with the box a pixel at a time.
bool DrawKeptEllipse(QPainter& dc, const QRect& box);
