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

// A shape drawn over the tick part as a clip and drawn unclipped, the same pen and brush: the
// pixels of the clipped drawing that differ from the unclipped one inside the clip and from the
// background outside it, and the unclipped drawing's inked pixels inside the clip. The clip is
// set both on a fresh painter and as a partial redraw sets its part on the memory picture's
// painter, after the clipping was turned off (where the raster engine draws a shape of its
// own, an ellipse's outline, over the whole picture unless the shape is clipped again).
struct ClipComparison {
    int differing = 0;
    int inked = 0;
};

struct ShapeCase {
    RECT rect;
    int penWidth;
    bool filled;
};

template <class Draw>
ClipComparison DrawnOverTheTickPart(int penWidth, bool filled, Draw draw)
{
    const QRegion part = TickPart();
    const QColor background(Qt::white), ink(20, 90, 200), fill(250, 200, 0);
    QImage whole(200, 200, QImage::Format_RGB32);
    whole.fill(background);
    const auto setUp = [&](QPainter& dc) {
        dc.setPen(penWidth > 0 ? QPen(ink, penWidth) : QPen(Qt::NoPen));
        dc.setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
    };
    {
        QPainter dc(&whole);
        setUp(dc);
        draw(dc);
    }
    ClipComparison out;
    for (const bool afterClippingOff : {false, true}) {
        QImage clipped(200, 200, QImage::Format_RGB32);
        clipped.fill(background);
        {
            QPainter dc(&clipped);
            setUp(dc);
            if (afterClippingOff) {
                dc.setClipRect(QRect(0, 0, 200, 200));
                dc.setClipping(false);
            }
            dc.setClipRegion(part);
            draw(dc);
        }
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb expected = part.contains(QPoint(x, y)) ? whole.pixel(x, y) : background.rgb();
                out.differing += clipped.pixel(x, y) != expected;
            }
    }
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            out.inked += part.contains(QPoint(x, y)) && whole.pixel(x, y) != background.rgb();
    return out;
}

// Rectangles over a clip of several rectangles give, inside the clip, the pixels of the same
// rectangle drawn unclipped, and nothing outside it: hollow and filled, pens of several widths
// (those the painter draws, which is drawn once for each clip rectangle it reaches).
TEST(PaintPart, ARectangleOverAClipOfSeveralRectanglesIsTheWholeRectangleWithinIt)
{
    const ShapeCase cases[] = {{{20, 5, 180, 150}, 2, false}, {{40, 60, 160, 140}, 3, false}, {{5, 1, 195, 199}, 2, true},
                 {{100, 50, 190, 120}, 4, true}, {{60, 10, 70, 30}, 2, false}};
    for (const auto& c : cases) {
        const ClipComparison drawn =
            DrawnOverTheTickPart(c.penWidth, c.filled, [&](QPainter& dc) { Rectangle(&dc, c.rect); });
        EXPECT_EQ(drawn.differing, 0) << c.rect.left << "," << c.rect.top << " pen " << c.penWidth;
        EXPECT_GT(drawn.inked, 0) << c.rect.left << "," << c.rect.top;
    }
}

// Ellipses over a clip of several rectangles (a point-and-figure chart's circles over a tick's
// part) leave every pixel outside the clip as it was and give, inside it, the pixels of the
// same ellipse drawn unclipped: small and large, hollow and filled, with and without a pen,
// one pixel wide and wider, across the part's rectangles, within one and just beside one.
TEST(PaintPart, AnEllipseOverAClipOfSeveralRectanglesIsTheWholeEllipseWithinIt)
{
    const ShapeCase cases[] = {{{20, 5, 180, 150}, 1, false}, {{140, 40, 160, 60}, 1, false}, {{145, 0, 157, 12}, 1, true},
                 {{5, 1, 195, 199}, 2, true},   {{100, 50, 190, 120}, 3, false}, {{60, 10, 70, 30}, 1, true},
                 {{165, 85, 185, 125}, 0, true}, {{152, 20, 198, 66}, 1, false}, {{133, 100, 151, 113}, 2, false},
                 {{131, 150, 152, 165}, 2, true}};
    for (const auto& c : cases) {
        const ClipComparison drawn =
            DrawnOverTheTickPart(c.penWidth, c.filled, [&](QPainter& dc) { Ellipse(&dc, c.rect); });
        EXPECT_EQ(drawn.differing, 0) << c.rect.left << "," << c.rect.top << " pen " << c.penWidth;
        EXPECT_GT(drawn.inked, 0) << c.rect.left << "," << c.rect.top;
    }
}

} // namespace
