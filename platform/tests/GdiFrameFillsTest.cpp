// A frame (Draw3dRect) looks at the painter's state once for its four fills: over a table of
// rectangles (negative sizes, empty, one pixel, far from the origin), clips, translations,
// composition modes and devices, it sets the pixels its four FillSolidRect calls set. Lines a
// painter draws with a one-pixel pen are the fills of their pixels.
#include "platform/GdiRect.h"
#include "platform/GdiTypes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The frame as four fills, one after another.
void FourFills(QPainter* dc, int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(dc, x, y, cx - 1, 1, topLeft);
    FillSolidRect(dc, x, y, 1, cy - 1, topLeft);
    FillSolidRect(dc, x + cx, y, -1, cy, bottomRight);
    FillSolidRect(dc, x, y + cy, cx, -1, bottomRight);
}

enum class Device { Rgb32, Premultiplied, Pixmap };

QImage Draw(Device device, const std::function<void(QPainter&)>& prepare,
            const std::function<void(QPainter*)>& draw)
{
    QImage image(64, 48, device == Device::Premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(QColor(240, 236, 200));
    QPixmap pixmap;
    if (device == Device::Pixmap)
        pixmap = QPixmap::fromImage(image);
    {
        QPainter p;
        if (device == Device::Pixmap)
            p.begin(&pixmap);
        else
            p.begin(&image);
        prepare(p);
        draw(&p);
    }
    return device == Device::Pixmap ? pixmap.toImage().convertToFormat(QImage::Format_RGB32) : image;
}

} // namespace

TEST(GdiRect, AFrameSetsThePixelsOfItsFourFills)
{
    const struct {
        int x, y, cx, cy;
    } rects[] = {{3, 4, 20, 12}, {30, 20, -12, -9}, {5, 5, 1, 1}, {8, 8, 0, 6}, {2, 40, 70, 20},
                 {-5, -3, 12, 10}, {10, 10, 2, 2}, {1 << 25, 4, 30, 6}};
    const std::vector<std::function<void(QPainter&)>> states{
        [](QPainter&) {},
        [](QPainter& p) { p.setClipRect(QRect(6, 6, 20, 30)); },
        [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 12, 48) + QRegion(20, 10, 30, 8)); },
        [](QPainter& p) { p.translate(7, -3); },
        [](QPainter& p) {
            p.setClipRect(QRect(0, 0, 40, 40));
            p.translate(-4, 5);
        },
        [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); },
        [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
        [](QPainter& p) { p.scale(2, 2); },
    };
    const COLORREF topLeft = RGB(35, 100, 230), bottomRight = RGB(230, 55, 60);
    for (const Device device : {Device::Rgb32, Device::Premultiplied, Device::Pixmap})
        for (size_t s = 0; s < states.size(); ++s)
            for (const auto& r : rects) {
                SCOPED_TRACE(testing::Message() << "device " << int(device) << " state " << s << " rect " << r.x << ","
                                                << r.y << " " << r.cx << "x" << r.cy);
                const QImage expected = Draw(device, states[s], [&](QPainter* dc) {
                    FourFills(dc, r.x, r.y, r.cx, r.cy, topLeft, bottomRight);
                    // The painter's composition is what it was.
                    FourFills(dc, r.x + 2, r.y + 3, r.cx, r.cy, bottomRight, topLeft);
                });
                const QImage framed = Draw(device, states[s], [&](QPainter* dc) {
                    Draw3dRect(dc, r.x, r.y, r.cx, r.cy, topLeft, bottomRight);
                    Draw3dRect(dc, CRect(r.x + 2, r.y + 3, r.x + 2 + r.cx, r.y + 3 + r.cy), bottomRight, topLeft);
                });
                ASSERT_EQ(framed, expected);
            }
}

TEST(GdiRect, FilledLinesSetThePixelsOfAOnePixelPen)
{
    // A line across or down drawn with an opaque pen one pixel wide (a ladder's grid lines)
    // sets the pixels from one end to the other, both included: the fill of that rectangle.
    const struct {
        int x1, y1, x2, y2;
    } lines[] = {{0, 5, 63, 5}, {0, 9, -3, 9}, {7, 0, 7, 47}, {12, 30, 12, 2}, {3, 3, 3, 3}, {-4, 20, 80, 20},
                 {40, -6, 40, 60}, {60, 47, 70, 47}};
    const std::vector<std::function<void(QPainter&)>> states{
        [](QPainter&) {},
        [](QPainter& p) { p.setClipRect(QRect(6, 4, 30, 30)); },
        [](QPainter& p) { p.setClipRegion(QRegion(0, 0, 8, 48) + QRegion(20, 0, 30, 12)); },
        [](QPainter& p) { p.translate(5, -3); },
    };
    const QColor colour(200, 40, 90);
    for (const Device device : {Device::Rgb32, Device::Premultiplied, Device::Pixmap})
        for (size_t s = 0; s < states.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "device " << int(device) << " state " << s);
            const QImage expected = Draw(device, states[s], [&](QPainter* dc) {
                dc->setPen(QPen(colour, 1));
                for (const auto& l : lines)
                    dc->drawLine(l.x1, l.y1, l.x2, l.y2);
            });
            const QImage filled = Draw(device, states[s], [&](QPainter* dc) {
                std::vector<QRect> areas;
                for (const auto& l : lines)
                    areas.push_back(QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                                          QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2))));
                const std::vector<COLORREF> colours(areas.size(), RGB(200, 40, 90));
                FillSolidRects(dc, areas.data(), colours.data(), int(areas.size()));
            });
            ASSERT_EQ(filled, expected);
        }
}
