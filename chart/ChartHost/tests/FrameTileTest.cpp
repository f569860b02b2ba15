/*
 * Checks how a frame count and a layout code together divide a rectangle into one tile per frame
 * index. The first two tests turn tiles into short fraction strings, so that a whole layout
 * compares as one ordered list. The next two work on pixel rectangles, where the rounding of
 * edges, full coverage and the fallback to the whole area show. The last test covers the separate
 * mapping from a layout code to its number of frames. The tests share no state and can run in any
 * order.
 */
#include "ChartFrameTiling.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace {

// A tile of a 1200 x 1200 area written in twelfths: "x0-x1/y0-y1".
QString Twelfths(const CRect& tile)
{
    // The integer division drops remainders: an edge at 399 reads as 3, one at 400 as 4. Exact
    // pixel edges are compared on the rectangles themselves in the later tests.
    return QStringLiteral("%1-%2/%3-%4")
        .arg(tile.left / 100)
        .arg(tile.right / 100)
        .arg(tile.top / 100)
        .arg(tile.bottom / 100);
}

QStringList TilesOf(int count, int code, bool graph = false)
{
    // 1200 divides evenly by 2, 3 and 4, so halves, thirds and quarters fall on multiples of 100
    // and no edge is rounded here.
    const CRect area(0, 0, 1200, 1200);
    QStringList tiles;
    for (int i = 0; i < count; ++i)
        tiles << Twelfths(chart_host::FrameTile(count, code, area, i, graph));
    return tiles;
}

// The tiles of a grid of columns x rows filled row by row.
QStringList Grid(int columns, int rows)
{
    QStringList tiles;
    // Rows are the outer loop, so the frame at row r and column c has index r * columns + c. In a
    // 3 x 2 grid, frame 3 is row 1, column 0: "0-4/6-12".
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            tiles << QStringLiteral("%1-%2/%3-%4")
                         .arg(c * 12 / columns)
                         .arg((c + 1) * 12 / columns)
                         .arg(r * 12 / rows)
                         .arg((r + 1) * 12 / rows);
    return tiles;
}

} // namespace

TEST(FrameTile, GridCodesFillTheirGridsRowByRow)
{
    struct Case {
        int count, code, columns, rows;
    };
    // The count matters as well as the code: code 0 puts 2 frames side by side, but 8 frames in 2
    // columns and 4 rows, the same grid as code 61.
    const Case cases[] = {{2, 0, 2, 1},  {2, 1, 1, 2},  {3, 10, 3, 1}, {3, 11, 1, 3},  {4, 20, 4, 1},
                          {4, 21, 1, 4}, {4, 26, 2, 2}, {6, 40, 3, 2}, {6, 41, 2, 3},  {8, 60, 4, 2},
                          {8, 61, 2, 4}, {8, 0, 2, 4},  {9, 70, 3, 3}, {12, 100, 4, 3}, {12, 101, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 frames, code %2").arg(c.count).arg(c.code).toStdString());
        EXPECT_EQ(TilesOf(c.count, c.code), Grid(c.columns, c.rows));
    }
}

TEST(FrameTile, ComposedCodesPlaceEveryFrameOnItsFractions)
{
    struct Case {
        int count, code;
        QStringList tiles;
    };
    // The position in each list is the frame index, so the order is part of the expectation. It
    // need not run from left to right: with code 35, frame 2 is the bottom right tile, and frames
    // 3 and 4 follow from the left.
    const QList<Case> cases = {
        {3, 12, {"0-6/0-12", "6-12/0-6", "6-12/6-12"}},
        {3, 13, {"0-6/0-6", "0-6/6-12", "6-12/0-12"}},
        {3, 14, {"0-6/0-6", "6-12/0-6", "0-12/6-12"}},
        {3, 15, {"0-12/0-6", "0-6/6-12", "6-12/6-12"}},
        {4, 22, {"0-6/0-12", "6-12/0-4", "6-12/4-8", "6-12/8-12"}},
        {4, 23, {"0-6/0-4", "0-6/4-8", "0-6/8-12", "6-12/0-12"}},
        {4, 24, {"0-4/0-6", "4-8/0-6", "8-12/0-6", "0-12/6-12"}},
        {4, 25, {"0-12/0-6", "0-4/6-12", "4-8/6-12", "8-12/6-12"}},
        {5, 30, {"0-4/0-12", "4-8/0-6", "8-12/0-6", "4-8/6-12", "8-12/6-12"}},
        {5, 31, {"0-6/0-4", "6-12/0-4", "0-6/4-8", "6-12/4-8", "0-12/8-12"}},
        {5, 32, {"0-4/0-6", "0-4/6-12", "4-8/0-12", "8-12/0-6", "8-12/6-12"}},
        {5, 33, {"0-6/0-4", "6-12/0-4", "0-12/4-8", "0-6/8-12", "6-12/8-12"}},
        {5, 34, {"0-4/0-6", "4-8/0-6", "8-12/0-6", "0-6/6-12", "6-12/6-12"}},
        {5, 35, {"0-6/0-6", "6-12/0-6", "8-12/6-12", "0-4/6-12", "4-8/6-12"}},
        {6, 42, {"0-3/0-12", "3-6/0-6", "6-9/0-6", "3-6/6-12", "6-9/6-12", "9-12/0-12"}},
        {6, 43, {"0-12/0-3", "0-6/3-6", "6-12/3-6", "0-6/6-9", "6-12/6-9", "0-12/9-12"}},
        {7, 50, {"0-3/0-12", "3-6/0-6", "6-9/0-6", "9-12/0-6", "3-6/6-12", "6-9/6-12", "9-12/6-12"}},
        {7, 51, {"0-4/0-4", "4-8/0-4", "8-12/0-4", "0-4/4-8", "4-8/4-8", "8-12/4-8", "0-12/8-12"}},
        {10, 80, {"0-3/0-12", "3-6/0-4", "6-9/0-4", "9-12/0-4", "3-6/4-8", "6-9/4-8", "9-12/4-8", "3-6/8-12",
                  "6-9/8-12", "9-12/8-12"}},
        {10, 81, {"0-4/0-3", "4-8/0-3", "8-12/0-3", "0-4/3-6", "4-8/3-6", "8-12/3-6", "0-4/6-9", "4-8/6-9",
                  "8-12/6-9", "0-12/9-12"}},
        {11, 90, {"0-3/0-6", "3-6/0-4", "6-9/0-4", "9-12/0-4", "3-6/4-8", "6-9/4-8", "9-12/4-8", "0-3/6-12",
                  "3-6/8-12", "6-9/8-12", "9-12/8-12"}},
        {11, 91, {"0-4/0-3", "4-8/0-3", "8-12/0-3", "0-4/3-6", "4-8/3-6", "8-12/3-6", "0-4/6-9", "4-8/6-9",
                  "8-12/6-9", "0-6/9-12", "6-12/9-12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 frames, code %2").arg(c.count).arg(c.code).toStdString());
        EXPECT_EQ(TilesOf(c.count, c.code), c.tiles);
    }
}

TEST(FrameTile, EveryKnownCodeCoversTheAreaOnceWithoutGaps)
{
    // Indexed by frame count, so the empty entry for 0 has to stay in front; a new count goes at
    // its own position, and the loop's upper bound of 12 must match.
    const QList<QList<int>> codes = {{},
                                     {-1},
                                     {0, 1},
                                     {10, 11, 12, 13, 14, 15},
                                     {20, 21, 22, 23, 24, 25, 26},
                                     {30, 31, 32, 33, 34, 35},
                                     {40, 41, 42, 43},
                                     {50, 51},
                                     {60, 61},
                                     {70},
                                     {80, 81},
                                     {90, 91},
                                     {100, 101}};
    // An odd-sized area that does not start at the origin: truncated edges still meet.
    const CRect area(7, 13, 1008, 714);
    for (int count = 1; count <= 12; ++count) {
        for (int code : codes[count]) {
            SCOPED_TRACE(QStringLiteral("%1 frames, code %2").arg(count).arg(code).toStdString());
            // Three checks together prove exact tiling: each tile lies inside the area, no two
            // overlap, and their sizes add up to the area's, here 1001 * 701 = 701701. Without the
            // overlap check, a doubled strip could make up for a gap of equal size.
            long long covered = 0;
            QList<CRect> tiles;
            for (int i = 0; i < count; ++i) {
                const CRect tile = chart_host::FrameTile(count, code, area, i, false);
                EXPECT_FALSE(tile.IsRectEmpty());
                EXPECT_TRUE(area.ToQRect().contains(tile.ToQRect()));
                for (const CRect& other : tiles)
                    EXPECT_FALSE(tile.ToQRect().intersects(other.ToQRect())) << i;
                covered += (long long)tile.Width() * tile.Height();
                tiles.append(tile);
            }
            EXPECT_EQ(covered, (long long)area.Width() * area.Height());
        }
    }
}

TEST(FrameTile, EdgesAreTruncatedOffsetsAndUnknownCodesShareTheWholeArea)
{
    const CRect area(0, 0, 1000, 700);
    // Code 30: columns at 333 and 666, the row edge at 350.
    EXPECT_EQ(chart_host::FrameTile(5, 30, area, 0, false), CRect(0, 0, 333, 700));
    EXPECT_EQ(chart_host::FrameTile(5, 30, area, 4, false), CRect(666, 350, 1000, 700));
    // Code 100: rows at 233 and 466, columns at 250, 500, 750.
    EXPECT_EQ(chart_host::FrameTile(12, 100, area, 5, false), CRect(250, 233, 500, 466));
    EXPECT_EQ(chart_host::FrameTile(12, 100, area, 11, false), CRect(750, 466, 1000, 700));
    // Code 12 with three frames, as the control shows them.
    EXPECT_EQ(chart_host::FrameTile(3, 12, area, 1, false), CRect(500, 0, 1000, 350));
    // An area from x 10 to 1011: the thirds lie at 343 and 677.
    const CRect shifted(10, 0, 1011, 700);
    // The width is 1001, so the second edge is 10 + 2 * 1001 / 3 = 677. Multiplying before
    // dividing matters: twice the truncated third, 333, would give 676.
    EXPECT_EQ(chart_host::FrameTile(3, 10, shifted, 1, false), CRect(343, 0, 677, 700));

    struct Whole {
        int count, code;
        bool graph;
    };
    // A code counts only together with a fitting number of frames: 12 divides three frames but not
    // four. Codes 34 and 35 do divide five frames, as tested above, but not with the graph flag
    // set. In all these cases every frame gets the full area, so the tiles lie on top of each
    // other.
    for (const Whole& w : {Whole{4, 12, false}, Whole{1, 26, false}, Whole{2, 5, false}, Whole{9, 71, false},
                           Whole{5, 34, true}, Whole{5, 35, true}, Whole{13, 100, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 frames, code %2").arg(w.count).arg(w.code).toStdString());
        for (int i = 0; i < w.count; ++i)
            EXPECT_EQ(chart_host::FrameTile(w.count, w.code, area, i, w.graph), area);
    }
}

TEST(FrameTile, LayoutCodesNameTheirFrameCounts)
{
    // From 10 upwards each block of ten codes has one count, including codes without a layout in
    // the tests above, such as 19 and 109. Negative codes mean one frame, and 0 means no such
    // layout, as for 2, 9 and 110. Code 0 gives 2, although it can also tile 8 frames.
    const QList<QPair<int, int>> cases = {{-1, 1}, {-7, 1}, {0, 2},   {1, 2},   {10, 3},  {19, 3}, {26, 4}, {35, 5},
                                          {43, 6}, {51, 7}, {61, 8},  {70, 9},  {81, 10}, {91, 11}, {100, 12},
                                          {109, 12}, {2, 0}, {9, 0}, {110, 0}};
    for (const auto& [code, count] : cases)
        EXPECT_EQ(chart_host::FrameCountOfLayoutCode(code), count) << code;
}
