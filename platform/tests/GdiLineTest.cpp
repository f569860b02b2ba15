/*
 * Draws lines with Polyline and LineSegment on small pixel canvases and checks exactly which
 * pixels they set. Most expected results are text pictures, one string per row, where # is an
 * inked pixel and a dot is any other. The solid cases fix two rules the rest depends on: a segment
 * draws its first point and leaves out its last, and it takes the same inner pixels in either
 * direction. The exclusive-or tests then rely on both rules, since a pixel missed or hit twice
 * shows up in a count. The last tests follow the dot pattern round a corner and along lines
 * reaching far outside the canvas.
 */
#include "PixelCanvas.h"

#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiShapes.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

namespace {

constexpr COLORREF kLineInk = RGB(0, 0, 0);
// The width is also the length of each expected string and the height the number of strings in a
// case, so changing either means redrawing the pictures below.
constexpr int kLineCanvasWidth = 12;
constexpr int kLineCanvasHeight = 7;

// The black pixels of a canvas, row by row.
QStringList BlackRows(PixelCanvas& c)
{
    QStringList rows;
    for (int y = 0; y < kLineCanvasHeight; ++y)
        rows << c.Row(y, kLineInk);
    return rows;
}

// Uses a new canvas for each call, so nothing carries over between polylines; the points are
// joined in the order given, which decides the end left out and where a dash pattern begins.
QStringList DrawnPolyline(const std::vector<POINT>& points, int style = PS_SOLID)
{
    PixelCanvas c(kLineCanvasWidth, kLineCanvasHeight);
    c.painter.setPen(MakePen(style, 1, kLineInk));
    Polyline(&c.painter, points.data(), int(points.size()));
    return BlackRows(c);
}

// One segment and the whole canvas it should leave. Rows run from y = 0 downwards and the
// character index is x, so the first case, (5, 2) to (10, 2), inks x = 5 to 9 of the third string.
struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    QStringList rows;
};

} // namespace

TEST(GdiLines, EachLineDrawsItsStartAndLeavesOutItsEndInEveryDirection)
{
    // The halfway cases pin the rounding. From (1, 1) to (5, 3) the line passes x = 2 at y = 1.5
    // and x = 4 at y = 2.5; both ties go to the smaller y, 1 and 2, and do so backwards as well.
    // Rounding ties along the direction of travel would give the two directions different inner
    // pixels.
    const LineCase cases[] = {
        {"left to right", {5, 2}, {10, 2},
         {"............", "............", ".....#####..", "............", "............", "............",
          "............"}},
        {"right to left", {10, 2}, {5, 2},
         {"............", "............", "......#####.", "............", "............", "............",
          "............"}},
        {"top to bottom", {3, 1}, {3, 5},
         {"............", "...#........", "...#........", "...#........", "...#........", "............",
          "............"}},
        {"bottom to top", {3, 5}, {3, 1},
         {"............", "............", "...#........", "...#........", "...#........", "...#........",
          "............"}},
        {"diagonal down right", {1, 1}, {5, 5},
         {"............", ".#..........", "..#.........", "...#........", "....#.......", "............",
          "............"}},
        {"diagonal up left", {5, 5}, {1, 1},
         {"............", "............", "..#.........", "...#........", "....#.......", ".....#......",
          "............"}},
        {"diagonal down left", {5, 1}, {1, 5},
         {"............", ".....#......", "....#.......", "...#........", "..#.........", "............",
          "............"}},
        {"diagonal up right", {1, 5}, {5, 1},
         {"............", "............", "....#.......", "...#........", "..#.........", ".#..........",
          "............"}},
        {"shallow, forwards", {1, 1}, {10, 4},
         {"............", ".##.........", "...###......", "......###...", ".........#..", "............",
          "............"}},
        {"shallow, backwards", {10, 4}, {1, 1},
         {"............", "..#.........", "...###......", "......###...", ".........##.", "............",
          "............"}},
        {"steep, backwards", {4, 6}, {2, 0},
         {"............", "..#.........", "...#........", "...#........", "...#........", "....#.......",
          "....#......."}},
        {"halfway ties, forwards", {1, 1}, {5, 3},
         {"............", ".##.........", "...##.......", "............", "............", "............",
          "............"}},
        {"halfway ties, backwards", {5, 3}, {1, 1},
         {"............", "..#.........", "...##.......", ".....#......", "............", "............",
          "............"}},
        {"one pixel", {4, 4}, {5, 4},
         {"............", "............", "............", "............", "....#.......", "............",
          "............"}},
        {"one pixel, backwards", {5, 4}, {4, 4},
         {"............", "............", "............", "............", ".....#......", "............",
          "............"}},
        {"no length", {4, 4}, {4, 4},
         {"............", "............", "............", "............", "............", "............",
          "............"}},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        EXPECT_EQ(DrawnPolyline({line.from, line.to}), line.rows);
        PixelCanvas c(kLineCanvasWidth, kLineCanvasHeight);
        // Pen width 0 here against 1 in the polyline: both must give the same one-pixel line.
        c.painter.setPen(MakePen(PS_SOLID, 0, kLineInk));
        LineSegment(&c.painter, line.from.x, line.from.y, line.to.x, line.to.y);
        EXPECT_EQ(BlackRows(c), line.rows) << "a single segment draws as a two-point polyline";
    }
}

TEST(GdiLines, PolylinesCloseTheirCornersEitherWayRound)
{
    // The corner a segment leaves out is the start of the next one, so a closed outline has no
    // gap; its final point is already inked as the first segment's start.
    const QStringList frame = {"............", ".######.....", ".#....#.....", ".#....#.....", ".#....#.....",
                               ".######.....", "............"};
    EXPECT_EQ(DrawnPolyline({{1, 5}, {1, 1}, {6, 1}, {6, 5}, {1, 5}}), frame) << "up, right, down, back";
    EXPECT_EQ(DrawnPolyline({{6, 5}, {6, 1}, {1, 1}, {1, 5}, {6, 5}}), frame) << "up, left, down, back";
    EXPECT_EQ(DrawnPolyline({{10, 5}, {10, 1}, {8, 1}}),
              QStringList({"............", ".........##.", "..........#.", "..........#.", "..........#.",
                           "..........#.", "............"}))
        << "the last point of the polyline stays out";
}

TEST(GdiLines, XorLineDrawnBothWaysLeavesOnlyItsTwoEnds)
{
    constexpr COLORREF kXorBack = RGB(0x12, 0x34, 0x56);
    // The centre of a 17 by 17 canvas, so the other end covers every direction up to 8 pixels
    // away.
    const QPoint a(8, 8);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const QPoint b(x, y);
            // A line of no length draws nothing, which would leave 289 background pixels rather
            // than 287.
            if (b == a)
                continue;
            PixelCanvas c(17, 17, kXorBack);
            SetROP2(&c.painter, R2_XORPEN);
            c.painter.setPen(MakePen(PS_SOLID, 1, kWhite));
            LineSegment(&c.painter, a.x(), a.y(), b.x(), b.y());
            // The way back restores the inner pixels only if it takes exactly those of the way
            // out. The first line alone draws a and the second alone draws b, so these two stay
            // changed.
            LineSegment(&c.painter, b.x(), b.y(), a.x(), a.y());
            SCOPED_TRACE(testing::Message() << "to " << x << "," << y);
            EXPECT_EQ(c.Count(kXorBack), 17 * 17 - 2);
            EXPECT_NE(c.At(a.x(), a.y()), kXorBack);
            EXPECT_NE(c.At(b.x(), b.y()), kXorBack);
        }
}

TEST(GdiLines, XorPolylineThereAndBackLeavesOnlyItsTwoEnds)
{
    // One polyline reaching its inner pixels twice: each reach is drawn, in a row or a
    // column or alone, so exclusive-or takes them off again.
    constexpr COLORREF kXorBack = RGB(0x12, 0x34, 0x56);
    const POINT a{8, 8};
    // A row, a column, a shallow slope, a steep one and an exact diagonal.
    const POINT ends[] = {{16, 8}, {8, 0}, {0, 3}, {13, 16}, {3, 3}};
    for (const POINT& b : ends) {
        PixelCanvas c(17, 17, kXorBack);
        SetROP2(&c.painter, R2_XORPEN);
        c.painter.setPen(MakePen(PS_SOLID, 1, kWhite));
        const POINT points[] = {a, b, a};
        Polyline(&c.painter, points, 3);
        SCOPED_TRACE(testing::Message() << "to " << b.x << "," << b.y);
        EXPECT_EQ(c.Count(kXorBack), 17 * 17 - 2);
        EXPECT_NE(c.At(a.x, a.y), kXorBack);
        EXPECT_NE(c.At(b.x, b.y), kXorBack);
    }
}

TEST(GdiLines, DashesStartAtTheFirstPointAndRunOnAcrossCorners)
{
    // Dots come every third pixel counted from the start at x = 10, so on 10, 7, 4 and 1.
    const QStringList backwards = DrawnPolyline({{10, 2}, {0, 2}}, PS_DOT);
    EXPECT_EQ(backwards[2], QStringLiteral(".#..#..#..#.")) << "a dot on the first point";
    // The corner (1, 2) is two pixels from the start and falls in a gap; the next dots, at
    // distances 3 and 6, lie on x = 2 and 5, and distance 9 is the end left out. A pattern
    // restarting at the corner would ink x = 1, 4 and 7.
    const QStringList bent = DrawnPolyline({{1, 0}, {1, 2}, {8, 2}}, PS_DOT);
    EXPECT_EQ(bent[0], QStringLiteral(".#.........."));
    EXPECT_EQ(bent[2], QStringLiteral("..#..#......")) << "the pattern goes on round the corner";
}

// A line far longer than the canvas (a chart's coordinates gone wild) draws only what the
// canvas shows, at once, with the same pixels and dashes as the part of the line within it.
TEST(GdiLines, ALineMuchLongerThanTheCanvasDrawsWhatTheCanvasShows)
{
    // The ends are 4000000000 apart, more than a signed 32-bit integer holds, and stepping through
    // every pixel would take billions of steps.
    const QStringList huge = DrawnPolyline({{-2000000000, 3}, {2000000000, 3}});
    EXPECT_EQ(huge[3], QStringLiteral("############"));
    const QStringList tall = DrawnPolyline({{5, 2000000000}, {5, -2000000000}});
    for (int y = 0; y < kLineCanvasHeight; ++y)
        EXPECT_EQ(tall[y], QStringLiteral(".....#......")) << y;

    // The dots keep their places: the line from x = -9 has drawn three dots (-9, -6, -3)
    // before it reaches the canvas, so its next one lies on 0.
    EXPECT_EQ(DrawnPolyline({{-9, 2}, {40, 2}}, PS_DOT)[2], QStringLiteral("#..#..#..#.."));
    // From a billion pixels off: dots every third pixel from the start, so on x = 2 mod 3
    // from -1000000000 and on x = 1 mod 3 from one pixel further.
    EXPECT_EQ(DrawnPolyline({{-1000000000, 2}, {1000000000, 2}}, PS_DOT)[2], QStringLiteral("..#..#..#..#"));
    // Moving the start by one pixel must move the dots by one. A single-precision distance, which
    // goes in steps of 64 near a billion, could not tell these two lines apart.
    EXPECT_EQ(DrawnPolyline({{-1000000001, 2}, {1000000000, 2}}, PS_DOT)[2], QStringLiteral(".#..#..#..#."));
    // A sloped line keeps its pixels when its far end moves off the canvas along the line.
    EXPECT_EQ(DrawnPolyline({{0, 0}, {12, 6}}), DrawnPolyline({{0, 0}, {1200000, 600000}}));
}
