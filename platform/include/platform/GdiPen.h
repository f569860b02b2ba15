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

// Hatch styles, by their Windows numbers.
enum : int {
    HS_HORIZONTAL = 0,
    HS_VERTICAL = 1,
    HS_FDIAGONAL = 2,
    HS_BDIAGONAL = 3,
    HS_CROSS = 4,
    HS_DIAGCROSS = 5,
};

// The Qt pattern of a hatch style; another number gives a solid pattern.
KAVRA_EXPORT Qt::BrushStyle HatchPattern(int hatch);
// A brush of the hatch style in the colour, as CreateHatchBrush makes it.
KAVRA_EXPORT QBrush MakeHatchBrush(int hatch, COLORREF color);
