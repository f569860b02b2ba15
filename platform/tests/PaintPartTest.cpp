// A partial repaint's part: a drawing operation whose box meets none of the part's rectangles
// returns at once, any other draws (clipped).
#include "platform/GdiPaintPart.h"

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

} // namespace
