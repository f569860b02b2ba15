#pragma once

#include <QPainter>
#include <QRect>
#include <QRegion>

#include <vector>

// Clips the painter to the union of the rectangles (none: leaves it unclipped), as a
// partial repaint of several parts does.
inline void SetClipParts(QPainter& dc, const std::vector<QRect>& parts)
{
    if (parts.empty())
        return;
    QRegion clip;
    for (const QRect& r : parts)
        clip += r;
    dc.setClipRegion(clip);
}
