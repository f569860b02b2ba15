// Fills and lines written straight into a picture take the clip the painter has at the time
// of each drawing: after any change of the clip, the translation or the picture, a drawing
// gives the pixels the painter's clip shows as it now stands, whatever was drawn before.
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr QRgb kClipWhite = 0xFFFFFFFFu;
constexpr COLORREF kClipRedRef = 0x0000FFu, kClipBlueRef = 0xFF0000u;
constexpr QRgb kClipBlue = 0xFF0000FFu, kClipGreen = 0xFF00FF00u;
// The colours of the drawings made before the one looked at.
constexpr COLORREF kClipYellowRef = 0x00FFFFu;
constexpr QRgb kClipMagenta = 0xFFFF00FFu;

// A partial redraw's kind of clip: rectangles in several bands.
QRegion ClipFirstRegion()
{
    QRegion clip(QRect(0, 0, 60, 30));
    clip += QRect(100, 0, 60, 100);
    clip += QRect(10, 50, 40, 20);
    clip += QRect(70, 80, 20, 20);
    return clip;
}

// More rectangles than the direct writes keep (the painter draws those itself).
QRegion ClipManyRectangles()
{
    QRegion clip;
    for (int k = 0; k < 80; ++k)
        clip += QRect(2 * k, k, 1, 3);
    return clip;
}

const POINT kClipLine[] = {{0, 0}, {159, 99}, {5, 95}, {150, 3}};

// A fill and lines through the platform's calls: blue and green for the drawing looked at,
// yellow and magenta for those before it.
void ClipDrawing(QPainter& dc, bool lookedAt = false)
{
    FillSolidRect(&dc, 10, 5, 130, 85, lookedAt ? kClipBlueRef : kClipYellowRef);
    dc.setPen(QPen(QColor::fromRgb(lookedAt ? kClipGreen : kClipMagenta), 1));
    Polyline(&dc, kClipLine, 4);
}

// The device pixels the painter's clip shows.
QRegion ClipShownPixels(const QPainter& dc, const QRect& picture)
{
    if (!dc.hasClipping())
        return QRegion(picture);
    const QTransform& t = dc.transform();
    return dc.clipRegion().translated(int(t.dx()), int(t.dy())).intersected(picture);
}

// What Draw leaves on `before` under the painter's clip: the fill's pixels and the lines'
// pixels (those an unclipped painter of the same translation draws) where the clip shows them.
QImage ClipExpected(const QImage& before, const QPainter& dc)
{
    QImage lines(before.size(), QImage::Format_RGB32);
    lines.fill(kClipWhite);
    {
        QPainter plain(&lines);
        plain.setTransform(dc.transform());
        plain.setPen(QPen(QColor::fromRgb(kClipGreen), 1));
        Polyline(&plain, kClipLine, 4);
    }
    const QRegion shown = ClipShownPixels(dc, before.rect());
    const QRect fill = QRect(10, 5, 130, 85).translated(int(dc.transform().dx()), int(dc.transform().dy()));
    QImage expected = before.copy();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (!shown.contains(QPoint(x, y)))
                continue;
            if (fill.contains(x, y))
                expected.setPixel(x, y, kClipBlue);
            if (lines.pixel(x, y) == kClipGreen)
                expected.setPixel(x, y, kClipGreen);
        }
    return expected;
}

} // namespace

TEST(GdiClipChange, ADrawingAfterEachChangeOfTheClipShowsThePixelsOfTheClipAsItStands)
{
    const struct {
        const char* name;
        std::function<void(QPainter&)> change;
    } cases[] = {
        {"nothing changed", [](QPainter&) {}},
        {"the same region set again", [](QPainter& dc) { dc.setClipRegion(ClipFirstRegion()); }},
        {"another rectangle", [](QPainter& dc) { dc.setClipRect(QRect(30, 20, 50, 40)); }},
        {"the region moved", [](QPainter& dc) { dc.setClipRegion(ClipFirstRegion().translated(7, 3)); }},
        {"a rectangle intersected", [](QPainter& dc) { dc.setClipRect(QRect(0, 0, 120, 60), Qt::IntersectClip); }},
        {"a rectangle taken out",
         [](QPainter& dc) { dc.setClipRegion(dc.clipRegion().subtracted(QRegion(40, 10, 80, 30))); }},
        {"clipping off", [](QPainter& dc) { dc.setClipping(false); }},
        {"clipping off and on again",
         [](QPainter& dc) {
             dc.setClipping(false);
             ClipDrawing(dc);
             dc.setClipping(true);
         }},
        {"saved, clipped, drawn and restored",
         [](QPainter& dc) {
             dc.save();
             dc.setClipRect(QRect(20, 10, 30, 70));
             ClipDrawing(dc);
             dc.restore();
         }},
        {"saved and clipped",
         [](QPainter& dc) {
             dc.save();
             dc.setClipRect(QRect(20, 10, 30, 70), Qt::IntersectClip);
         }},
        {"translated", [](QPainter& dc) { dc.translate(6, 4); }},
        {"translated with a clip set after", [](QPainter& dc) {
             dc.translate(-9, 5);
             dc.setClipRegion(ClipFirstRegion());
         }},
        {"more rectangles than are kept", [](QPainter& dc) { dc.setClipRegion(ClipManyRectangles()); }},
        {"from many rectangles back to the first region",
         [](QPainter& dc) {
             dc.setClipRegion(ClipManyRectangles());
             ClipDrawing(dc);
             dc.setClipRegion(ClipFirstRegion());
         }},
    };
    for (const auto& c : cases) {
        QImage picture(160, 100, QImage::Format_RGB32);
        picture.fill(kClipWhite);
        QPainter dc(&picture);
        dc.setClipRegion(ClipFirstRegion());
        // A drawing under the first clip before the change.
        FillSolidRect(&dc, 0, 0, 160, 100, kClipRedRef);
        ClipDrawing(dc);
        c.change(dc);
        const QImage before = picture.copy();
        ClipDrawing(dc, true);
        // Worked out after the drawing: the expectation's own drawing must not come between
        // the change and the drawing looked at.
        EXPECT_EQ(picture, ClipExpected(before, dc)) << c.name;
        EXPECT_NE(picture, before) << c.name;
    }
}

TEST(GdiClipChange, APictureOfAnotherSizeUnderTheSameClipIsDrawnWithinItsOwnEdges)
{
    // All drawn first, one picture after another, then each looked at (the expectation draws
    // too, unclipped).
    const QSize sizes[] = {QSize(160, 100), QSize(70, 40), QSize(200, 120), QSize(120, 100)};
    std::vector<QImage> before, after;
    for (const QSize size : sizes) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(kClipWhite);
        before.push_back(picture.copy());
        QPainter dc(&picture);
        dc.setClipRegion(ClipFirstRegion());
        ClipDrawing(dc, true);
        dc.end();
        after.push_back(picture);
    }
    for (size_t k = 0; k < before.size(); ++k) {
        QImage scratch = before[k].copy();
        QPainter dc(&scratch);
        dc.setClipRegion(ClipFirstRegion());
        EXPECT_EQ(after[k], ClipExpected(before[k], dc)) << sizes[k].width() << "x" << sizes[k].height();
    }
}

namespace {

// Marks of every kind the charts draw bar after bar, at places and in colours of a seeded
// sequence, on `dc` (and now and then on `other`, another painter); the translation of `dc`
// moves for a while in the middle of them.
void HeldMarks(QPainter& dc, QPainter& other, std::uint64_t seed)
{
    const auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((seed >> 33) % std::uint64_t(n));
    };
    QFont korean(QStringLiteral("Noto Sans CJK KR"));
    korean.setPixelSize(12);
    dc.setFont(korean);
    dc.setBackgroundMode(Qt::TransparentMode);
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(20, 140, 60)};
    for (int k = 0; k < 160; ++k) {
        if (k == 60)
            dc.translate(7, -3);
        if (k == 100)
            dc.translate(-7, 3);
        const QColor colour = colours[next(3)];
        dc.setPen(QPen(colour, 1));
        dc.setBrush(next(4) == 0 ? QBrush(colour, Qt::HorPattern) : QBrush(colour));
        const int x = next(170) - 5, y = next(110) - 5, s = 2 + next(5);
        switch (next(5)) {
        case 0: Rectangle(&dc, RECT{x - s, y, x + s + 1, y + 2 * s}); break;
        case 1: {
            const POINT head[] = {{x - s, y + s}, {x, y}, {x + s, y + s}};
            Polygon(&dc, head, 3);
            break;
        }
        case 2: Ellipse(&dc, RECT{x - s, y, x + s, y + 2 * s}); break;
        case 3: {
            RECT box{x - 6, y, x + 8, y + 16};
            DrawText(&dc, QStringLiteral("\u2192"), &box, 0);
            break;
        }
        default: {
            FillSolidRect(&other, x, y, 2 * s, s, 0x00FFFFu);
            const POINT head[] = {{x - s, y + s}, {x, y}, {x + s, y + s}};
            other.setPen(QPen(colour, 1));
            other.setBrush(QBrush(colour));
            Polygon(&other, head, 3);
            break;
        }
        }
    }
}

} // namespace

TEST(GdiClipChange, MarksUnderAClipHoldDrawTheSamePixelsAsWithout)
{
    // Under each clip (none, a partial redraw's four rectangles, more than the direct writes
    // keep), with another painter of the same size and clip or of another clip drawing in
    // between: the marks drawn under a hold leave the pixels they leave without one.
    const std::vector<QRegion> clips{QRegion(), ClipFirstRegion(), ClipManyRectangles()};
    const std::vector<QRegion> otherClips{QRegion(), ClipFirstRegion(), QRegion(5, 5, 90, 60)};
    for (size_t c = 0; c < clips.size(); ++c)
        for (size_t o = 0; o < otherClips.size(); ++o)
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(testing::Message() << "clip " << c << " other " << o << " seed " << seed);
                QImage pictures[2], others[2];
                for (int held = 0; held < 2; ++held) {
                    pictures[held] = QImage(160, 100, QImage::Format_RGB32);
                    pictures[held].fill(kClipWhite);
                    others[held] = QImage(160, 100, QImage::Format_RGB32);
                    others[held].fill(kClipWhite);
                    QPainter dc(&pictures[held]);
                    QPainter other(&others[held]);
                    if (!clips[c].isEmpty())
                        dc.setClipRegion(clips[c]);
                    if (!otherClips[o].isEmpty())
                        other.setClipRegion(otherClips[o]);
                    if (held == 1) {
                        const DirectClipHold hold(&dc);
                        HeldMarks(dc, other, seed);
                    } else {
                        HeldMarks(dc, other, seed);
                    }
                }
                EXPECT_EQ(pictures[1], pictures[0]);
                EXPECT_EQ(others[1], others[0]);
            }
}
