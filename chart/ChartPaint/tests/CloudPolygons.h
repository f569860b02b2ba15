#pragma once

#include "PaintRecorder.h"

#include "platform/GdiColor.h"

#include <QStringList>

// The polygons drawn, each as its brush and points: "up (5,70) (10,60) (5,50)", the brush
// named up or down by the cloud's two colours, any other by its colour name.
inline QStringList CloudPolygons(const RecordingPaintDevice& device, COLORREF up, COLORREF down)
{
    QStringList list;
    for (const PaintRecord& r : device.Of(PaintRecord::Polygon)) {
        const COLORREF c = RefFromColor(r.brush.color());
        QString text = c == up ? QStringLiteral("up") : c == down ? QStringLiteral("down") : r.brush.color().name();
        for (const QPoint& p : r.points)
            text += QStringLiteral(" (%1,%2)").arg(p.x()).arg(p.y());
        list << text;
    }
    return list;
}
