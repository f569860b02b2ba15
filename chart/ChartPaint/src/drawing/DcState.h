#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QPainter>
#include <QRegion>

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
    // A partial repaint's region (empty: none): the clips the drawing selects are cut to it,
    // and taking a clip away leaves it, so nothing outside it is touched.
    QRegion partClip;
};

KAVRA_EXPORT DcState& StateOf(QPainter* dc);
// Makes `region` the painter's clip within the partial repaint's region, or that region
// alone for a null one (no clip when there is none).
KAVRA_EXPORT void ClipWithinPart(QPainter* dc, const QRegion* region);
// Starts (a region) or ends (empty) a partial repaint on the painter.
KAVRA_EXPORT void SetPartClip(QPainter* dc, const QRegion& region);
// Sets the painter's transformation from the state's origins and extents.
void ApplyMapping(QPainter* dc, const DcState& state);

// A painter that draws: the operations do nothing on a null or inactive one.
inline bool Usable(QPainter* dc)
{
    return dc && dc->isActive();
}
