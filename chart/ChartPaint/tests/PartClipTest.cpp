// A partial redraw's part as the memory picture's painter takes it after a full redraw: the
// full redraw's clips, the clipping turned off when it ends, the part set for the tick and a
// block's clip within it. The painter's own drawing (wide sloped lines, ellipses: what the
// raster engine draws itself, not the pixel writers) stays inside the part, and inside it
// gives the pixels of the same drawing unclipped.
#include "drawing/DcState.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>

namespace {

// A tick's part of several rectangles: the newest elements' strip, title rows, a ratio row.
QRegion TickPart()
{
    QRegion part(QRect(150, 0, 50, 200));
    part += QRect(2, 2, 120, 12);
    part += QRect(90, 60, 110, 3);
    part += QRect(130, 100, 70, 40);
    return part;
}

TEST(PartClip, APartSetAfterAFullRedrawClipsThePaintersOwnShapes)
{
    const struct {
        const char* name;
        int penWidth;
        std::function<void(QPainter&)> draw;
    } cases[] = {
        {"a two-pixel sloped line", 2, [](QPainter& dc) { dc.drawLine(120, 30, 170, 45); }},
        {"a three-pixel sloped line", 3, [](QPainter& dc) { dc.drawLine(100, 190, 190, 10); }},
        {"an ellipse across the strip", 2, [](QPainter& dc) { dc.drawEllipse(QRect(135, 20, 22, 14)); }},
        {"an ellipse reaching the strip by its pen", 2, [](QPainter& dc) { dc.drawEllipse(QRect(133, 70, 17, 12)); }},
    };
    const QRegion part = TickPart();
    const QColor background(Qt::white), ink(200, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage whole(200, 200, QImage::Format_RGB32);
        whole.fill(background);
        {
            QPainter dc(&whole);
            dc.setPen(QPen(ink, c.penWidth));
            c.draw(dc);
        }
        // Within the part alone and within a block's clip inside it.
        for (const bool withinBlock : {false, true}) {
            const QRegion block(QRect(0, 0, 200, 120));
            const QRegion shown = withinBlock ? part.intersected(block) : part;
            QImage tick(200, 200, QImage::Format_RGB32);
            tick.fill(background);
            QPainter dc(&tick);
            dc.setPen(QPen(ink, c.penWidth));
            // The full redraw: a block's clip, then its end.
            ClipWithinPart(&dc, &block);
            SetPartClip(&dc, QRegion());
            // The tick.
            SetPartClip(&dc, part);
            if (withinBlock)
                ClipWithinPart(&dc, &block);
            c.draw(dc);
            SetPartClip(&dc, QRegion());
            dc.end();
            int outside = 0, differing = 0, inked = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) {
                    const bool in = shown.contains(QPoint(x, y));
                    outside += !in && tick.pixel(x, y) != background.rgb();
                    differing += in && tick.pixel(x, y) != whole.pixel(x, y);
                    inked += in && whole.pixel(x, y) != background.rgb();
                }
            EXPECT_EQ(outside, 0) << "within a block " << withinBlock;
            EXPECT_EQ(differing, 0) << "within a block " << withinBlock;
            EXPECT_GT(inked, 0) << "within a block " << withinBlock;
        }
    }
}

} // namespace
