#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QBrush>
#include <QPen>

// Pen styles, by their Windows numbers.
enum : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6,
};

// A pen as GDI's CreatePen makes it: the style (PS_NULL gives Qt::NoPen), the width in
// pixels (0 and 1 both draw one-pixel lines) and the colour. Lines drawn with it leave
// out their last pixel and corners are mitred, as GDI's LineTo and Polyline do.
KAVRA_EXPORT QPen MakePen(int style, int width, COLORREF color);
// A solid brush of the colour.
KAVRA_EXPORT QBrush MakeBrush(COLORREF color);
// A hatch brush as GDI's CreateHatchBrush makes it: styles 0-5 (horizontal, vertical,
// forward and backward diagonal, cross, diagonal cross) in the colour; the gaps show the
// background colour only in OPAQUE background mode. Another style gives a solid brush.
KAVRA_EXPORT QBrush MakeHatchBrush(int hatch, COLORREF color);
