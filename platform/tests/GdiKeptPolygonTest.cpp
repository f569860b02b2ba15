// Small polygons drawn through Polygon and small ellipses through Ellipse again and again at
// new places (signal arrows and marks, an indicator's dot at every bar), which after the
// first time are written from the pixels kept for their shape, beside the painter's own
// polygons and ellipses: the same pixels for random shapes, pens and brushes, translations
// and clips, in both 32-bit pictures.
#include "ClipParts.h"

#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <random>
#include <vector>

TEST(GdiShapes, RepeatedPolygonsAreThePaintersOwnPixels)
{
    struct Setup {
        const char* name;
        QPoint shift;
        std::vector<QRect> clip;
    };
    const Setup setups[] = {
        {"plain", QPoint(0, 0), {}},
        {"translated", QPoint(7, -11), {}},
        {"several clip rectangles", QPoint(-3, 2), {QRect(0, 0, 70, 50), QRect(80, 20, 60, 90), QRect(10, 100, 120, 15)}},
    };
    const QColor red(220, 20, 40), blue(20, 40, 200);
    const struct {
        QPen pen;
        QBrush brush;
    } tools[] = {
        {QPen(red, 0), QBrush(red)},
        {QPen(red, 1), QBrush(blue)},
        {QPen(Qt::NoPen), QBrush(blue)},
        {QPen(blue, 0), QBrush(Qt::NoBrush)},
    };
    std::mt19937 random(271828);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const Setup& setup : setups) {
            for (const auto& tool : tools) {
                // A few shapes of three to six points, each drawn at many places, some near or
                // past the picture's edges.
                for (int s = 0; s < 6; ++s) {
                    const int count = 3 + int(random() % 4);
                    const int reach = s < 3 ? 8 : 40;
                    std::vector<POINT> shape;
                    for (int i = 0; i < count; ++i)
                        shape.push_back(POINT{int(random() % (2 * reach + 1)) - reach, int(random() % (2 * reach + 1)) - reach});
                    QImage ours(150, 130, format), painters(150, 130, format);
                    ours.fill(QColor(250, 250, 240));
                    painters.fill(QColor(250, 250, 240));
                    std::vector<QPoint> places;
                    for (int k = 0; k < 12; ++k)
                        places.push_back(QPoint(int(random() % 190) - 20, int(random() % 170) - 20));
                    for (QImage* image : {&ours, &painters}) {
                        QPainter dc(image);
                        dc.translate(setup.shift);
                        SetClipParts(dc, setup.clip);
                        dc.setPen(tool.pen);
                        dc.setBrush(tool.brush);
                        for (const QPoint& at : places) {
                            std::vector<POINT> moved;
                            for (const POINT& p : shape)
                                moved.push_back(POINT{p.x + at.x(), p.y + at.y()});
                            if (image == &ours) {
                                Polygon(&dc, moved.data(), count);
                            } else {
                                QPolygon polygon;
                                for (const POINT& p : moved)
                                    polygon << QPoint(p.x, p.y);
                                dc.drawPolygon(polygon, Qt::OddEvenFill);
                            }
                        }
                    }
                    ASSERT_TRUE(ours == painters) << setup.name << ", shape " << s << ", format " << int(format);
                }
            }
        }
    }
}

// The painter's ellipse of the box under a clip of several rectangles, drawn once for each
// rectangle of the clip's region (the raster engine's ellipse under such a clip may reach
// outside it).
void PaintersEllipse(QPainter& dc, const QRect& box, const std::vector<QRect>& clip)
{
    if (clip.empty()) {
        dc.drawEllipse(box);
        return;
    }
    QRegion region;
    for (const QRect& r : clip)
        region += r;
    for (const QRect& part : region) {
        dc.setClipRect(part);
        dc.drawEllipse(box);
    }
}

TEST(GdiShapes, RepeatedEllipsesAreThePaintersOwnPixels)
{
    struct Setup {
        const char* name;
        QPoint shift;
        std::vector<QRect> clip;
        bool afterClippingOff; // the clip set as a partial redraw sets its part
    };
    const Setup setups[] = {
        {"plain", QPoint(0, 0), {}, false},
        {"translated", QPoint(7, -11), {}, false},
        {"several clip rectangles", QPoint(-3, 2), {QRect(0, 0, 70, 50), QRect(80, 20, 60, 90), QRect(10, 100, 120, 15)}, false},
        {"several clip rectangles after the clipping was off", QPoint(4, 3),
         {QRect(5, 5, 50, 40), QRect(60, 0, 70, 30), QRect(20, 60, 100, 50)}, true},
    };
    const QColor red(220, 20, 40), blue(20, 40, 200);
    const struct {
        QPen pen;
        QBrush brush;
    } tools[] = {
        {QPen(red, 0), QBrush(red)},    {QPen(red, 1), QBrush(blue)},           {QPen(Qt::NoPen), QBrush(blue)},
        {QPen(blue, 0), QBrush(Qt::NoBrush)}, {QPen(blue, 2), QBrush(red)}, {QPen(QColor(20, 40, 200, 128), 1), QBrush(red)},
    };
    std::mt19937 random(314159);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const Setup& setup : setups) {
            for (const auto& tool : tools) {
                // Boxes from one pixel to 40 across, each drawn at many places, some near or
                // past the picture's edges.
                for (int s = 0; s < 8; ++s) {
                    const int reach = s < 5 ? 7 : 40;
                    const int width = 2 + int(random() % reach), height = 2 + int(random() % reach);
                    QImage ours(150, 130, format), painters(150, 130, format);
                    ours.fill(QColor(250, 250, 240));
                    painters.fill(QColor(250, 250, 240));
                    std::vector<QPoint> places;
                    for (int k = 0; k < 14; ++k)
                        places.push_back(QPoint(int(random() % 190) - 20, int(random() % 170) - 20));
                    for (QImage* image : {&ours, &painters}) {
                        QPainter dc(image);
                        dc.translate(setup.shift);
                        if (image == &ours && setup.afterClippingOff) {
                            dc.setClipRect(QRect(0, 0, 150, 130));
                            dc.setClipping(false);
                        }
                        if (image == &ours)
                            SetClipParts(dc, setup.clip);
                        dc.setPen(tool.pen);
                        dc.setBrush(tool.brush);
                        for (const QPoint& at : places) {
                            const RECT box{at.x(), at.y(), at.x() + width, at.y() + height};
                            if (image == &ours)
                                Ellipse(&dc, box);
                            else
                                PaintersEllipse(dc, QRect(at.x(), at.y(), width - 1, height - 1), setup.clip);
                        }
                    }
                    ASSERT_TRUE(ours == painters) << setup.name << ", box " << width << "x" << height << ", format "
                                                  << int(format) << ", tools " << (&tool - tools);
                }
            }
        }
    }
}
