#pragma once

#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QPainter>

// What a GDI device context keeps beyond a painter's state: the current position of
// MoveTo/LineTo, the text alignment, a text colour apart from the pen colour, and the
// mapping mode with its origins and extents. One record per painter, begun afresh when a
// painter is seen on another device.
struct DcState {
    CPoint position;
    UINT textAlign = 0;
    bool hasTextColor = false;
    COLORREF textColor = 0;
    // The selected font's escapement, tenths of a degree counter-clockwise: TextOutW turns
    // its text by it (a QFont does not turn).
    int escapement = 0;
    int mapMode = 1;
    CPoint windowOrg;
    CPoint viewportOrg;
    CSize windowExt{1, 1};
    CSize viewportExt{1, 1};
};

DcState& StateOf(QPainter* dc);
// Sets the painter's transformation from the state's origins and extents.
void ApplyMapping(QPainter* dc, const DcState& state);

// A painter that draws: the operations do nothing on a null or inactive one.
inline bool Usable(QPainter* dc)
{
    return dc && dc->isActive();
}
