/*
 * Draws one random series of chart lines in several ways and counts the pixels that differ. The
 * reference is drawn line by line on a 24-bit picture; against it stand DenseLines, with and
 * without columns, and the batched LineSegments, on 32-bit pictures. Each way sets up its painter
 * through Prepare, so pen, clip and shift agree. DenseLines is made after that setup, then gets
 * its colour values and lines, and Finish comes before the picture is read. A last test holds
 * painter states it refuses.
 */
#include "platform/GdiDenseLines.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr COLORREF kPalette[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255), RGB(128, 0, 128)};

// Lines of a dense chart: runs of points whose x moves on by at most a pixel a point (now and
// then one that goes back or jumps, or a line that starts elsewhere in the column), their y in
// random steps, each run in a colour of the palette, some points far outside the picture.
struct DenseSeries {
    // Line k runs from ends[2 * k] to ends[2 * k + 1] in colour[k], so ends has twice as many
    // entries as colour.
    std::vector<POINT> ends; // pairs
    std::vector<int> colour; // palette index per line
};

DenseSeries MakeSeries(unsigned seed, int width, int height, int perColumn, bool far)
{
    // Plain remainders of mt19937 give the same series with each standard library, which the
    // library's distributions do not promise. A draw added in between changes the lines after it.
    std::mt19937 random(seed);
    DenseSeries s;
    for (int run = 0; run < 6; ++run) {
        const int colour = int(random() % 4);
        POINT at{-3 + int(random() % 5), int(random() % unsigned(height))};
        const int points = (width + 6) * perColumn;
        for (int k = 0; k < points; ++k) {
            if (random() % 41 == 0)
                at.y = int(random() % unsigned(height)); // a break: the line goes on from elsewhere
            POINT next = at;
            if (random() % unsigned(perColumn) == 0)
                next.x += 1;
            if (random() % 97 == 0)
                next.x += int(random() % 9) - 5; // back or ahead by a few
            const int r = int(random() % 100);
            // Of 100 steps about 60 move y by -1 to 1, 35 by -7 to 7 and 5 by -40 to 40.
            next.y += r < 60 ? int(random() % 3) - 1 : r < 95 ? int(random() % 15) - 7 : int(random() % 81) - 40;
            if (far && random() % 500 == 0)
                next.y = (random() % 2 ? 1 : -1) * (1 << 26);
            s.ends.push_back(at);
            s.ends.push_back(next);
            s.colour.push_back(colour);
            // After a far point the next line starts at half height. From 1 << 26 the small steps
            // would not lead back, and the lines would stay outside until a break.
            at = next.y > (1 << 25) || next.y < -(1 << 25) ? POINT{next.x, height / 2} : next;
        }
    }
    return s;
}

enum class Clip { None, Rect, Bands, Translated };

void Prepare(QPainter& p, Clip clip, int width, int height)
{
    // DenseDrawn keeps this pen and needs its solid style and width of 1 to be direct; PlainLines
    // replaces it for each line.
    p.setPen(MakePen(PS_SOLID, 1, kPalette[0]));
    if (clip == Clip::Rect)
        p.setClipRect(QRect(7, 5, width - 20, height - 13));
    if (clip == Clip::Bands) {
        // For 150 by 80 the parts are columns 0 to 49 in full height, 75 to 111 in rows 3 to 42,
        // and 80 to 129 in rows 49 to 68. A line down column 85 crosses two parts with a gap
        // between them.
        QRegion region(QRect(0, 0, width / 3, height));
        region += QRect(width / 2, 3, width / 4, height / 2);
        region += QRect(width / 2 + 5, height / 2 + 9, width / 3, height / 4);
        p.setClipRegion(region);
    }
    if (clip == Clip::Translated)
        p.translate(-11, 6);
}

// The lines as the painter's own pixel-by-pixel drawing gives them: a picture the direct
// writes do not take (24-bit), each line on its own.
QImage PlainLines(const DenseSeries& s, Clip clip, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    Prepare(p, clip, width, height);
    for (size_t k = 0; k < s.colour.size(); ++k) {
        p.setPen(MakePen(PS_SOLID, 1, kPalette[s.colour[k]]));
        LineSegments(&p, &s.ends[2 * k], 1);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage BatchedLines(const DenseSeries& s, Clip clip, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Prepare(p, clip, width, height);
    std::vector<QColor> colours;
    for (const int c : s.colour)
        colours.push_back(QColor(GetRValue(kPalette[c]), GetGValue(kPalette[c]), GetBValue(kPalette[c])));
    LineSegments(&p, s.ends.data(), colours.data(), int(colours.size()));
    return image;
}

// The lines written directly; with columns, those straight up or down as the rows they light
// (DenseLines::Column).
QImage DenseDrawn(const DenseSeries& s, Clip clip, int width, int height, bool columns = false)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Prepare(p, clip, width, height);
    DenseLines lines(&p);
    EXPECT_TRUE(lines.Direct());
    std::uint32_t values[4];
    for (int c = 0; c < 4; ++c)
        values[c] = lines.Value(QColor(GetRValue(kPalette[c]), GetGValue(kPalette[c]), GetBValue(kPalette[c])));
    for (size_t k = 0; k < s.colour.size(); ++k) {
        lines.SetValue(values[s.colour[k]]);
        const POINT& a = s.ends[2 * k];
        const POINT& b = s.ends[2 * k + 1];
        // A line leaves out its end point, while Column lights both rows it is given. From row 3
        // to 7 this gives min(3, 8) = 3 and max(3, 6) = 6; from 7 up to 3 it gives 4 and 7. A line
        // that ends where it starts goes to Line, as the formula would light one row for it.
        if (columns && a.x == b.x && a.y != b.y)
            lines.Column(a.x, std::min(a.y, b.y + 1), std::max(a.y, b.y - 1));
        else
            lines.Line(QPoint(a.x, a.y), QPoint(b.x, b.y));
    }
    lines.Finish();
    return image;
}

// Both pictures must have the same size, since b is read at a's coordinates.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(GdiDenseLines, DrawTheSamePixelsAsThePlainLinesOverRandomDenseSeries)
{
    const struct {
        const char* name;
        unsigned seed;
        int width, height, perColumn;
        Clip clip;
        bool far;
    } cases[] = {
        {"a point a column", 1, 160, 90, 1, Clip::None, false},
        {"seven points a column", 2, 160, 90, 7, Clip::None, false},
        {"sixty-five points a column", 3, 120, 120, 65, Clip::None, false},
        {"clipped to a rectangle", 4, 150, 80, 10, Clip::Rect, false},
        {"clipped to bands", 5, 150, 80, 10, Clip::Bands, false},
        {"translated", 6, 150, 80, 4, Clip::Translated, false},
        {"points far outside", 7, 140, 70, 6, Clip::None, true},
        {"points far outside, clipped to bands", 8, 140, 70, 6, Clip::Bands, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DenseSeries s = MakeSeries(c.seed, c.width, c.height, c.perColumn, c.far);
        const QImage plain = PlainLines(s, c.clip, c.width, c.height);
        QImage blank(c.width, c.height, QImage::Format_RGB32);
        blank.fill(Qt::white);
        // A blank reference would agree with blank drawings. At 160 by 90, more than 1600 of the
        // 14400 pixels must differ from white.
        EXPECT_GT(DifferentPixels(plain, blank), 10 * c.width); // the lines drew

        EXPECT_EQ(DifferentPixels(DenseDrawn(s, c.clip, c.width, c.height), plain), 0);
        EXPECT_EQ(DifferentPixels(DenseDrawn(s, c.clip, c.width, c.height, true), plain), 0);
        EXPECT_EQ(DifferentPixels(BatchedLines(s, c.clip, c.width, c.height), plain), 0);
    }
}

TEST(GdiDenseLines, LeaveTheLinesToThePainterWhereItMustDrawThem)
{
    QImage image(20, 20, QImage::Format_RGB32);
    const struct {
        const char* name;
        int style, width;
        bool antialias;
    } cases[] = {{"dashed", PS_DOT, 1, false}, {"wide", PS_SOLID, 3, false}, {"antialiased", PS_SOLID, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(MakePen(c.style, c.width, RGB(0, 0, 0)));
        p.setRenderHint(QPainter::Antialiasing, c.antialias);
        DenseLines lines(&p);
        EXPECT_FALSE(lines.Direct());
        lines.Line(QPoint(2, 2), QPoint(2, 15));
        lines.Finish();
        p.end();
        // The pixel lies on the line asked for, so white shows that Line writes nothing when
        // Direct is false.
        EXPECT_EQ(image.pixel(2, 5), qRgb(255, 255, 255));
    }
}
