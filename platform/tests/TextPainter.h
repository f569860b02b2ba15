#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRegion>

namespace platform_test {

// The painter's state as the chart's memory pictures have it: no antialiasing, transparent
// text; a clip where one is given. Antialiased text is a fresh painter's default (the ladders'
// cells).
inline void PrepareTextPainter(QPainter& p, const QFont& font, const QColor& colour, const QRegion& clip,
                               bool antialiased = false)
{
    p.setRenderHints(QPainter::RenderHints(~0), false);
    p.setRenderHint(QPainter::TextAntialiasing, antialiased);
    p.setFont(font);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(QPen(colour));
    if (!clip.isEmpty())
        p.setClipRegion(clip);
}

} // namespace platform_test
