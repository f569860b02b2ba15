// Point-and-figure columns over the time axis, read from the recording paint backend: the
// box doubled until it is more than four pixels high, X and O marks box by box, marks cut by
// the block, narrow columns as one slanted line, the O marks' step after a column without
// width, and a box of no size.
#include "SpecialOverlayFixture.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

namespace {

constexpr int PNF = 11;

// An X mark: the two diagonals of its box, as the recorder shows them.
QStringList Cross(int x0, int top, int x1, int bottom, const char* pen)
{
    return {QStringLiteral("line (%1,%2)-(%3,%4) 2 %5").arg(x0).arg(top).arg(x1).arg(bottom).arg(pen),
            QStringLiteral("line (%1,%2)-(%3,%4) 2 %5").arg(x1).arg(top).arg(x0).arg(bottom).arg(pen)};
}

// An O mark in its box.
QString Circle(int x0, int top, int x1, int bottom, const char* pen)
{
    return QStringLiteral("ellipse (%1,%2 %3x%4) 2 %5").arg(x0).arg(top).arg(x1 - x0 - 1).arg(bottom - top - 1).arg(pen);
}

// Ten bars 10 pixels apart from x = 10, a value a pixel (v on row 110 - v).
TEST(SpecialOverlayPNF, BoxesDoubledUntilMoreThanFourPixelsMarkEachColumn)
{
    // Two columns: X marks from bar 0 to bar 4 (completed at bar 4), then O marks to the
    // right edge.
    const struct {
        const char* name;
        double box;
        double xOpen, xClose, oOpen, oClose;
        QStringList expected;
    } cases[] = {
        {"box 1 doubled to 8: X boxes 32-40, 40-48, 48-56, O boxes 40-48, 32-40, 24-32", 1.0, 40, 56, 48, 32,
         Cross(10, 70, 50, 78, "up") + Cross(10, 62, 50, 70, "up") + Cross(10, 54, 50, 62, "up")
             + QStringList{Circle(50, 62, 110, 70, "down"), Circle(50, 70, 110, 78, "down"),
                           Circle(50, 78, 110, 86, "down")}},
        {"box 5, five pixels, kept", 5.0, 40, 55, 50, 35,
         Cross(10, 70, 50, 75, "up") + Cross(10, 65, 50, 70, "up") + Cross(10, 60, 50, 65, "up")
             + Cross(10, 55, 50, 60, "up")
             + QStringList{Circle(50, 60, 110, 65, "down"), Circle(50, 65, 110, 70, "down"),
                           Circle(50, 70, 110, 75, "down"), Circle(50, 75, 110, 80, "down")}},
        {"X boxes stand on the low, O boxes hang from the high", 10.0, 40, 60, 50, 35,
         Cross(10, 70, 50, 80, "up") + Cross(10, 60, 50, 70, "up") + Cross(10, 50, 50, 60, "up")
             + QStringList{Circle(50, 60, 110, 70, "down"), Circle(50, 70, 110, 80, "down")}},
    };
    for (const auto& c : cases) {
        OverlayBlock f(PNF);
        f.price->SetCalcObjD_Info(c.box);
        f.Record(1, c.xOpen, c.xClose);
        f.Record(5, c.oOpen, c.oClose);
        EXPECT_EQ(f.Draw(), c.expected) << c.name;
    }
}

TEST(SpecialOverlayPNF, MarksCutByTheBlockNarrowColumnsAndTheStepOfOMarks)
{
    // A column reaching above the block: its top mark is clamped to the block's top row.
    OverlayBlock cut(PNF);
    cut.price->SetCalcObjD_Info(8);
    cut.Record(1, 88, 104);
    EXPECT_EQ(cut.Draw(), Cross(10, 22, 110, 30, "up") + Cross(10, 14, 110, 22, "up") + Cross(10, 10, 110, 14, "up"));

    // Columns under two pixels wide are one line from the low to the high.
    OverlayBlock narrow(PNF, 100, 1.0);
    narrow.price->SetCalcObjD_Info(8);
    narrow.Record(1, 40, 56);
    narrow.Record(2, 48, 32);
    narrow.Record(3, 40, 56);
    narrow.Record(100, 48, 32);
    narrow.View(0, 99);
    const QStringList drawn = narrow.Draw();
    ASSERT_GE(drawn.size(), 2);
    EXPECT_EQ(drawn.mid(0, 2), (QStringList{"line (10,70)-(11,54) 2 up", "line (11,78)-(12,62) 2 down"}));

    // An O column after a column without width starts a pixel to the right, two with
    // 2-pixel lines on a column wider than 4 pixels.
    for (const int weight : {1, 2}) {
        OverlayBlock f(PNF);
        f.price->SetCalcObjD_Info(8);
        f.element->SetLineWeight(weight);
        f.Record(1, 40, 48);
        f.Record(2.5, 48, 56);
        f.Record(2.7, 48, 40);
        const QStringList out = f.Draw();
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(out.last(), Circle(30 + weight, 70, 110, 78, "down")) << "weight " << weight;
    }
}

TEST(SpecialOverlayPNF, ABoxOfNoSizeDrawsNothing)
{
    for (const double box : {0.0, -2.0}) {
        OverlayBlock f(PNF);
        f.price->SetCalcObjD_Info(box);
        f.Record(1, 40, 56);
        f.Record(5, 48, 32);
        EXPECT_EQ(f.Draw(), QStringList()) << "box " << box;
    }
}

} // namespace
