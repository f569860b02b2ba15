// A band's quads one pixel column wide written directly (ColumnQuads) beside the painter's own
// polygons of the same band (Polygon): the same pixels for random walks of both series, above
// and below each other, touching and crossing, steep and flat, near the picture's edges, with
// the pens and brushes a fill draws with, translated and clipped, in both 32-bit pictures.
#include "ClipParts.h"

#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <random>
#include <string>
#include <vector>

namespace {

struct BandSetup {
    const char* name;
    QPoint shift;
    std::vector<QRect> clip; // none: unclipped
};

struct BandBrush {
    const char* name;
    QBrush brush;
    Qt::BGMode mode;
};

// The quads of two random walks over the picture's columns (x0, a0), (x0 + 1, a1),
// (x0 + 1, b1), (x0, b0), with steps up to `most` rows.
std::vector<std::vector<POINT>> RandomBand(std::mt19937& random, int most, int left, int columns, int top, int height)
{
    std::vector<std::vector<POINT>> quads;
    int a = top + int(random() % height), b = top + int(random() % height);
    for (int x = left; x < left + columns; ++x) {
        const auto step = [&] { return int(random() % (2 * most + 1)) - most; };
        int nextA = a + step(), nextB = b + step();
        // Now and then the series meet, cross or stand a pixel apart.
        if (random() % 9 == 0)
            nextB = nextA + int(random() % 5) - 2;
        quads.push_back({POINT{x, a}, POINT{x + 1, nextA}, POINT{x + 1, nextB}, POINT{x, b}});
        a = nextA;
        b = nextB;
    }
    return quads;
}

} // namespace

TEST(GdiShapes, ColumnQuadsAreThePaintersOwnPolygons)
{
    const BandSetup setups[] = {
        {"plain", QPoint(0, 0), {}},
        {"translated", QPoint(-13, 9), {}},
        {"one clip rectangle", QPoint(2, -4), {QRect(10, 30, 50, 200)}},
        {"several clip rectangles", QPoint(0, 3), {QRect(0, 0, 30, 120), QRect(35, 60, 40, 200), QRect(5, 250, 60, 20)}},
    };
    const QColor colour(200, 224, 240);
    const BandBrush brushes[] = {
        {"solid of the pen's colour", QBrush(colour), Qt::TransparentMode},
        {"solid of another colour", QBrush(QColor(30, 90, 20)), Qt::TransparentMode},
        {"horizontal hatch", QBrush(colour, Qt::HorPattern), Qt::TransparentMode},
        {"dense, opaque background", QBrush(QColor(250, 0, 0), Qt::Dense4Pattern), Qt::OpaqueMode},
        {"none", QBrush(Qt::NoBrush), Qt::TransparentMode},
    };
    std::mt19937 random(31415);
    int direct = 0;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const BandSetup& setup : setups) {
            for (const BandBrush& fill : brushes) {
                for (const qreal width : {0.0, 1.0}) {
                    // Small steps, steps past what is written directly, and bands reaching off
                    // the picture at its top, bottom and sides.
                    for (const int most : {3, 12, 40, 120}) {
                        const auto quads = RandomBand(random, most, -20 + int(random() % 10), 110, -30, 340);
                        QImage ours(80, 300, format), painters(80, 300, format);
                        ours.fill(QColor(255, 255, 255));
                        painters.fill(QColor(255, 255, 255));
                        for (QImage* image : {&ours, &painters}) {
                            QPainter dc(image);
                            dc.translate(setup.shift);
                            SetClipParts(dc, setup.clip);
                            QPen pen(colour, width);
                            dc.setPen(pen);
                            dc.setBrush(fill.brush);
                            dc.setBackgroundMode(fill.mode);
                            dc.setBackground(QColor(0, 0, 255));
                            if (image == &ours) {
                                ColumnQuads columns(&dc);
                                for (const auto& quad : quads) {
                                    if (columns.Draw(quad.data()))
                                        ++direct;
                                    else
                                        Polygon(&dc, quad.data(), 4);
                                }
                            } else {
                                for (const auto& quad : quads)
                                    Polygon(&dc, quad.data(), 4);
                            }
                        }
                        ASSERT_TRUE(ours == painters) << setup.name << ", " << fill.name << ", pen width " << width
                                                      << ", steps up to " << most << ", format " << int(format);
                    }
                }
            }
        }
    }
    // Most quads of the table are written directly.
    EXPECT_GT(direct, 8000);
}

TEST(GdiShapes, ColumnQuadsLeaveToThePainterWhatTheyDoNotDraw)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter dc(&image);
    const POINT apart[] = {{10, 10}, {11, 12}, {11, 20}, {10, 19}};
    const POINT wide[] = {{10, 10}, {12, 12}, {12, 20}, {10, 19}};
    const POINT crossing[] = {{10, 10}, {11, 22}, {11, 20}, {10, 19}};
    const struct {
        const char* name;
        QPen pen;
        QBrush brush;
        const POINT* quad;
        bool drawn;
    } cases[] = {
        {"a quad one column wide", QPen(Qt::black, 0), QBrush(Qt::black), apart, true},
        {"two columns wide", QPen(Qt::black, 0), QBrush(Qt::black), wide, false},
        {"crossing series", QPen(Qt::black, 0), QBrush(Qt::black), crossing, false},
        {"a dashed pen", QPen(Qt::black, 0, Qt::DashLine), QBrush(Qt::black), apart, false},
        {"a wide pen", QPen(Qt::black, 2), QBrush(Qt::black), apart, false},
        {"a translucent pen", QPen(QColor(0, 0, 0, 128), 0), QBrush(Qt::black), apart, false},
    };
    for (const auto& c : cases) {
        dc.setPen(c.pen);
        dc.setBrush(c.brush);
        ColumnQuads columns(&dc);
        EXPECT_EQ(columns.Draw(c.quad), c.drawn) << c.name;
    }
}
