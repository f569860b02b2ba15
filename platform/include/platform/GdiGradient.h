#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

// Gradient fills over vertices, as GDI's GradientFill takes them.

using COLOR16 = std::uint16_t;

// A vertex: a point and a colour with 16 bits a channel (the 8-bit value times 256).
struct TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};

// Two vertex indices: the upper left and the lower right corner of a rectangle.
struct GRADIENT_RECT {
    ULONG UpperLeft;
    ULONG LowerRight;
};

struct GRADIENT_TRIANGLE {
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
};

enum : ULONG {
    GRADIENT_FILL_RECT_H = 0x00000000,
    GRADIENT_FILL_RECT_V = 0x00000001,
    GRADIENT_FILL_TRIANGLE = 0x00000002,
};

// Fills each rectangle of the mesh (an array of GRADIENT_RECT) from the colour of its
// first vertex at its left (RECT_H) or top (RECT_V) edge to that of its second vertex at
// the opposite edge, a column or row at a time: the column at offset i of a width w takes
// start + (end - start) * i / w in each 16-bit channel. Triangles are not supported.
// FALSE for a null painter, vertices or mesh, an index outside the vertices or an unknown
// mode.
KAVRA_EXPORT BOOL GradientFill(QPainter* dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount,
                               ULONG mode);

// The signature of GradientFill, for callers that keep a pointer to it.
using PFN_GradientFill = BOOL (*)(QPainter* dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh,
                                  ULONG meshCount, ULONG mode);
