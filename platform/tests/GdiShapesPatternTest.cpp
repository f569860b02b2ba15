// Rectangles filled with the painter's pattern brushes (the dense and hatch styles) through
// the shapes' helper, beside the painter's own drawing of the same rectangle: the same pixels
// under translations, brush origins, both background modes, clips of one and of several
// rectangles, pens and no pen, in both 32-bit pictures.
#include "ClipParts.h"

#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct PainterSetup {
    const char* name;
    QPoint shift;
    QPoint brushOrigin;
    std::vector<QRect> clip; // none: unclipped
};

// A picture of noise, so that pixels a pattern leaves out show whether they were kept.
QImage NoiseCanvas(QImage::Format format, std::uint32_t seed)
{
    QImage image(61, 47, format);
    std::mt19937 random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return image;
}

void Prepare(QPainter& dc, const PainterSetup& setup, const QPen& pen, const QBrush& brush, Qt::BGMode mode)
{
    dc.translate(setup.shift);
    dc.setBrushOrigin(setup.brushOrigin);
    dc.setBackgroundMode(mode);
    dc.setBackground(QColor(20, 200, 90));
    dc.setPen(pen);
    dc.setBrush(brush);
}

} // namespace

TEST(GdiShapes, PatternRectanglesAreThePaintersOwnPixels)
{
    const PainterSetup setups[] = {
        {"plain", QPoint(0, 0), QPoint(0, 0), {}},
        {"translated", QPoint(3, -5), QPoint(0, 0), {}},
        {"brush origin, translated", QPoint(-7, 11), QPoint(2, 5), {}},
        {"one clip rectangle", QPoint(1, 2), QPoint(-3, 1), {QRect(6, 4, 30, 25)}},
        {"a clip around most", QPoint(0, 0), QPoint(1, 0), {QRect(1, 1, 59, 45)}},
        {"several clip rectangles", QPoint(-2, 3), QPoint(5, -6),
         {QRect(0, 0, 17, 12), QRect(24, 5, 11, 33), QRect(4, 30, 50, 4)}},
    };
    const QPen pens[] = {QPen(Qt::NoPen), QPen(QColor(200, 30, 60), 1), QPen(QColor(10, 10, 160), 0)};
    std::mt19937 random(20270101);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const PainterSetup& setup : setups) {
            for (int style = Qt::Dense1Pattern; style <= Qt::DiagCrossPattern; ++style) {
                for (const Qt::BGMode mode : {Qt::TransparentMode, Qt::OpaqueMode}) {
                    for (const QPen& pen : pens) {
                        const QBrush brush(QColor(120, 60, 230), Qt::BrushStyle(style));
                        // Rectangles of every size from one pixel, inside the picture and
                        // reaching off it.
                        for (int k = 0; k < 6; ++k) {
                            const bool inside = k < 3;
                            const int left = inside ? 8 + int(random() % 12) : int(random() % 70) - 12;
                            const int top = inside ? 7 + int(random() % 6) : int(random() % 56) - 10;
                            const RECT rect{left, top, left + 1 + int(random() % 40), top + 1 + int(random() % 40)};
                            const std::uint32_t seed = random();
                            QImage ours = NoiseCanvas(format, seed), painters = NoiseCanvas(format, seed);
                            {
                                QPainter dc(&ours);
                                Prepare(dc, setup, pen, brush, mode);
                                SetClipParts(dc, setup.clip);
                                Rectangle(&dc, rect);
                            }
                            {
                                // The painter's rectangle covers one pixel less right and down
                                // than GDI's; each clip rectangle alone.
                                QPainter dc(&painters);
                                Prepare(dc, setup, pen, brush, mode);
                                const std::vector<QRect> clips = setup.clip.empty() ? std::vector<QRect>{QRect()}
                                                                                    : setup.clip;
                                for (const QRect& r : clips) {
                                    dc.setClipping(!setup.clip.empty());
                                    if (!setup.clip.empty())
                                        dc.setClipRect(r);
                                    dc.drawRect(QRect(rect.left, rect.top, rect.right - rect.left - 1,
                                                      rect.bottom - rect.top - 1));
                                }
                            }
                            ASSERT_TRUE(ours == painters)
                                << setup.name << ", style " << style << (mode == Qt::OpaqueMode ? ", opaque" : "")
                                << ", pen " << int(pen.style()) << " width " << pen.widthF() << ", format "
                                << int(format) << ", rect " << rect.left << "," << rect.top << " - " << rect.right
                                << "," << rect.bottom;
                        }
                    }
                }
            }
        }
    }
}

// Solid rectangles, with the pen in the brush's colour (drawn as one block) and in another:
// the same pixels as the rectangle's inside drawn without the pen and then its outline
// drawn without the brush.
TEST(GdiShapes, SolidRectanglesWithAPenAreTheirInsideAndThenTheirOutline)
{
    const std::vector<QRect> clips[] = {{}, {QRect(6, 4, 30, 25)},
                                        {QRect(0, 0, 17, 12), QRect(24, 5, 11, 33), QRect(4, 30, 50, 4)}};
    const QColor fillColour(120, 60, 230);
    const QPen pens[] = {QPen(fillColour, 1), QPen(fillColour, 0), QPen(QColor(200, 30, 60), 1)};
    std::mt19937 random(20270102);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const std::vector<QRect>& clip : clips) {
            for (const QPen& pen : pens) {
                for (int k = 0; k < 12; ++k) {
                    const PainterSetup setup{"solid", QPoint(int(random() % 9) - 4, int(random() % 9) - 4),
                                             QPoint(0, 0), clip};
                    const int left = int(random() % 70) - 12, top = int(random() % 56) - 10;
                    const RECT rect{left, top, left + 1 + int(random() % 30), top + 1 + int(random() % 30)};
                    const std::uint32_t seed = random();
                    QImage ours = NoiseCanvas(format, seed), plain = NoiseCanvas(format, seed);
                    {
                        QPainter dc(&ours);
                        Prepare(dc, setup, pen, QBrush(fillColour), Qt::TransparentMode);
                        SetClipParts(dc, setup.clip);
                        Rectangle(&dc, rect);
                    }
                    {
                        QPainter dc(&plain);
                        Prepare(dc, setup, QPen(Qt::NoPen), QBrush(fillColour), Qt::TransparentMode);
                        SetClipParts(dc, setup.clip);
                        Rectangle(&dc, rect);
                        dc.setPen(pen);
                        dc.setBrush(Qt::NoBrush);
                        Rectangle(&dc, rect);
                    }
                    ASSERT_TRUE(ours == plain)
                        << "pen width " << pen.widthF() << ", clip rectangles " << clip.size() << ", format "
                        << int(format) << ", rect " << rect.left << "," << rect.top << " - " << rect.right << ","
                        << rect.bottom << ", shift " << setup.shift.x() << "," << setup.shift.y();
                }
            }
        }
    }
}
