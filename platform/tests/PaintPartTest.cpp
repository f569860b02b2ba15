// A partial repaint's part: a drawing operation whose box meets none of the part's rectangles
// returns at once, any other draws (clipped).
#include "platform/GdiPaintPart.h"
#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace {

// A chart's tick part: a full-height strip at the right, title rows at the top left of
// three blocks, thin rows at a block's top and bottom: many bands, several rectangles each.
QRegion TickPart()
{
    QRegion part(QRect(150, 0, 50, 200));
    part += QRect(2, 2, 120, 12);
    part += QRect(2, 14, 60, 12);
    part += QRect(2, 70, 40, 10);
    part += QRect(2, 130, 30, 10);
    part += QRect(90, 1, 110, 4);
    part += QRect(90, 60, 110, 3);
    part += QRect(170, 90, 30, 30);
    return part;
}

TEST(PaintPart, ABoxIsOutsideOnlyWhereNoRectangleOfThePartMeetsIt)
{
    QImage picture(200, 200, QImage::Format_RGB32);
    QPainter dc(&picture);
    const QRegion part = TickPart();
    ASSERT_GT(part.rectCount(), 8);
    SetPaintPart(&dc, part);
    int inside = 0, outside = 0;
    // Boxes of several sizes over the whole picture, a few pixels apart.
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(1, 40), QSize(25, 1), QSize(9, 9)})
        for (int y = -5; y < 205; y += 3)
            for (int x = -5; x < 205; x += 4) {
                const QRect box(QPoint(x, y), size);
                const bool meets = part.intersects(box);
                EXPECT_EQ(OutsidePaintPart(&dc, box.left(), box.top(), box.right(), box.bottom()), !meets)
                    << x << "," << y << " " << size.width() << "x" << size.height();
                (meets ? inside : outside) += 1;
            }
    EXPECT_GT(inside, 100);
    EXPECT_GT(outside, 100);
    // Moved by the painter's translation: the part is in the picture's pixels.
    dc.translate(10, 5);
    EXPECT_FALSE(OutsidePaintPart(&dc, 140, -5, 140, -5));
    EXPECT_TRUE(OutsidePaintPart(&dc, 130, 30, 135, 40));
    SetPaintPart(&dc, QRegion());
    EXPECT_FALSE(OutsidePaintPart(&dc, 130, 30, 135, 40));
}

TEST(PaintPart, OnlyThePainterGivenAPartHasOneUntilItIsCleared)
{
    QImage picture(200, 200, QImage::Format_RGB32), other(200, 200, QImage::Format_RGB32);
    QPainter dc(&picture), otherDc(&other);
    EXPECT_FALSE(HasPaintPart(&dc));
    SetPaintPart(&dc, TickPart());
    EXPECT_TRUE(HasPaintPart(&dc));
    EXPECT_FALSE(HasPaintPart(&otherDc));
    EXPECT_FALSE(HasPaintPart(nullptr));
    SetPaintPart(&dc, QRegion());
    EXPECT_FALSE(HasPaintPart(&dc));
}

// Rectangles over a clip of several rectangles give, inside the clip, the pixels of the same
// rectangle drawn unclipped, and nothing outside it: hollow and filled, pens of several widths
// (those the painter draws, which is drawn once for each clip rectangle it reaches).
TEST(PaintPart, ARectangleOverAClipOfSeveralRectanglesIsTheWholeRectangleWithinIt)
{
    const QRegion part = TickPart();
    const struct {
        RECT rect;
        int penWidth;
        bool filled;
    } cases[] = {{{20, 5, 180, 150}, 2, false}, {{40, 60, 160, 140}, 3, false}, {{5, 1, 195, 199}, 2, true},
                 {{100, 50, 190, 120}, 4, true}, {{60, 10, 70, 30}, 2, false}};
    for (const auto& c : cases) {
        const QColor background(Qt::white), ink(20, 90, 200), fill(250, 200, 0);
        QImage clipped(200, 200, QImage::Format_RGB32), whole(200, 200, QImage::Format_RGB32);
        clipped.fill(background);
        whole.fill(background);
        const auto setUp = [&](QPainter& dc) {
            dc.setPen(QPen(ink, c.penWidth));
            dc.setBrush(c.filled ? QBrush(fill) : QBrush(Qt::NoBrush));
        };
        {
            QPainter dc(&clipped);
            setUp(dc);
            dc.setClipRegion(part);
            Rectangle(&dc, c.rect);
        }
        {
            QPainter dc(&whole);
            setUp(dc);
            Rectangle(&dc, c.rect);
        }
        int differing = 0, inked = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb expected = part.contains(QPoint(x, y)) ? whole.pixel(x, y) : background.rgb();
                differing += clipped.pixel(x, y) != expected;
                inked += part.contains(QPoint(x, y)) && whole.pixel(x, y) != background.rgb();
            }
        EXPECT_EQ(differing, 0) << c.rect.left << "," << c.rect.top << " pen " << c.penWidth;
        EXPECT_GT(inked, 0) << c.rect.left << "," << c.rect.top;
    }
}

} // namespace
