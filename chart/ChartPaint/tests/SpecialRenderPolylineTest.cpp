// The polyline chart of the special-chart block, recorded: the colour turning exactly where a
// segment crosses the previous high or low, a pixel-flat crossing segment, one plain line
// below a pixel a column, the ticks and the colour before any turn.
#include "SpecialRenderFixture.h"

#include <gtest/gtest.h>

namespace {

struct PolylineCase {
    const char* name;
    std::vector<double> closes;
    double width;
    QStringList expected;
};

TEST(SpecialRenderPolyline, TheColourTurnsWhereASegmentCrossesThePreviousHighOrLow)
{
    // Five records, centres at 20, 40, 60, 80 and 100.
    const PolylineCase cases[] = {
        {"falling, then up through the previous high 45 at x = 90", {50, 30, 45, 20, 70}, 1,
         {"line (20,60)-(40,80) down", "line (40,80)-(60,65) down", "line (60,65)-(80,90) down",
          "line (80,90)-(90,65) down", "line (90,65)-(100,40) up"}},
        {"rising, then down through the previous low 55 at x = 90", {50, 70, 55, 80, 30}, 1,
         {"line (20,60)-(40,40) up", "line (40,40)-(60,55) up", "line (60,55)-(80,30) up", "line (80,30)-(90,55) up",
          "line (90,55)-(100,80) down"}},
        {"below one pixel a column: one plain line in the first pair's colour", {50, 30, 45, 20, 70}, 0.5,
         {"line (20,60)-(40,80) down", "line (40,80)-(60,65) down", "line (60,65)-(80,90) down",
          "line (80,90)-(100,40) down"}},
        {"record 0 without a value: the line colour stays, no turn", {DBL_MAX, 30, 45, 20, 70}, 1,
         {"line (40,80)-(60,65) line", "line (60,65)-(80,90) line", "line (80,90)-(100,40) line"}},
    };
    for (const PolylineCase& c : cases) {
        SpecialSeriesBlock f;
        f.block->m_nPriceKind = 16;
        f.Closes(c.closes, c.width);
        EXPECT_EQ(f.Drawn([&] { f.block->DrawPolylineChart(f.price, 0); }), c.expected) << c.name;
    }
}

TEST(SpecialRenderPolyline, APixelFlatSegmentTurnsAtItsEnd)
{
    // 49.9, 49.5 and 49.95 all lie on row 60: the rise past 49.9 has a slope of 0.
    SpecialSeriesBlock f;
    f.Closes({49.9, 49.5, 49.95, 49.95}, 1);
    EXPECT_EQ(f.Drawn([&] { f.block->DrawPolylineChart(f.price, 0); }),
              QStringList({"line (22,60)-(47,60) down", "line (47,60)-(72,60) down", "line (72,60)-(73,60) up",
                           "line (72,60)-(97,60) up"}));
}

TEST(SpecialRenderPolyline, TicksOnlyAboveTwoPixelsAtMostTwentyLong)
{
    // Two records 30 -> 50, centres 35 and 85, the middle of the span on row 70.
    const PolylineCase cases[] = {
        {"2 px: none", {50, 30}, 2, {"line (35,60)-(85,80) down"}},
        {"3 px: 2 x 1 from the column's middle", {50, 30}, 3,
         {"line (35,60)-(85,80) down", "line (35,70)-(37,70) tick"}},
        {"50 px: 2 x 10, not 2 x 12", {50, 30}, 50, {"line (35,60)-(85,80) down", "line (50,70)-(70,70) tick"}},
    };
    for (const PolylineCase& c : cases) {
        SpecialSeriesBlock f;
        f.Closes(c.closes, c.width);
        EXPECT_EQ(f.Drawn([&] { f.block->DrawPolylineChart(f.price, 0); }), c.expected) << c.name;
    }
}

TEST(SpecialRenderPolyline, RecordsBeforeTheViewChooseTheColour)
{
    // Record 0 -> 1 rises out of view; the visible fall 70 -> 60 stays in the rising colour
    // until it passes the hidden pair's low 40, which it does not.
    SpecialSeriesBlock f;
    f.Closes({40, 70, 60}, 1);
    f.pane.SetStartIndex(1);
    f.pane.SetPacketViewSize(2);
    EXPECT_EQ(f.Drawn([&] { f.block->DrawPolylineChart(f.price, 0); }), QStringList({"line (35,40)-(85,50) up"}));
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawPolylineChart(nullptr, 0); }).isEmpty());
}

// The whole pass over the turning points the builder made (a user reversal of 4): the line
// in both colours once it has turned.
TEST(SpecialRenderPolyline, ThePassDrawsTheBuiltTurningPoints)
{
    SpecialRenderPass f(16);
    f.UserReversal(4);
    std::map<COLORREF, int> pixels = f.Painted({100, 104, 108, 112, 116, 109, 103, 98, 104, 111, 118, 124, 117, 110});
    EXPECT_GE(f.pane.GetPacket(7)->GetPacketSize(), 4);
    EXPECT_GT(pixels[kBoxUpLine], 100);
    EXPECT_GT(pixels[kBoxDownLine], 100);
}

} // namespace
