#pragma once

#include <QColor>
#include <QPainter>

// A painter on a picture of its own that draws text as dc does (its font, hints and layout
// direction, transparent), in `colour`: the texts found there are the pixels dc sets.
inline void DrawTextAs(QPainter& p, const QPainter& dc, const QColor& colour)
{
    p.setRenderHints(QPainter::RenderHints(~0), false);
    p.setRenderHints(dc.renderHints(), true);
    p.setLayoutDirection(dc.layoutDirection());
    p.setFont(dc.font());
    p.setPen(QPen(colour));
    p.setBackgroundMode(Qt::TransparentMode);
}
