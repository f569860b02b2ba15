// The Kagi swing line over the time axis, read from the recording paint backend: each
// swing's level over the bars during which it was current, the thickness (Kagi mode) or
// colour that tells rising from falling, the change exactly at the previous high, the state
// followed through the swings left of the view, the right end and the middle ticks.
#include "SpecialOverlayFixture.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

namespace {

constexpr int KAGI = 14;

QString Seg(int x0, int y0, int x1, int y1, int width, const char* pen)
{
    return QStringLiteral("line (%1,%2)-(%3,%4) %5 %6").arg(x0).arg(y0).arg(x1).arg(y1).arg(width).arg(pen);
}

// The tick across a vertical move, in the inverse of the white background.
QString Tick(int x, int half, int y)
{
    return Seg(x - half, y, x + half, y, 1, "black");
}

struct Swing {
    double dateTime, close;
};

// Ten bars 10 pixels apart from x = 10, a value v on row 110 - v; the last data bar visible
// makes the right end the slot after it (x = 110).
TEST(SpecialOverlayKagi, LevelsMovesAndTheirThicknessOrColour)
{
    const struct {
        const char* name;
        int kagiMode;
        std::vector<Swing> swings;
        int start, end;
        QStringList expected;
        bool flatScale = false;
    } cases[] = {
        {"Kagi mode: falling thin, then thick exactly above the previous high of 50",
         1,
         {{1, 50}, {3, 30}, {6, 60}},
         0, 9,
         {Seg(10, 60, 30, 60, 1, "line"), Seg(30, 60, 30, 80, 1, "line"), Tick(30, 5, 70),
          Seg(30, 80, 60, 80, 1, "line"), Seg(60, 80, 60, 60, 1, "line"), Seg(60, 60, 60, 50, 2, "line"),
          Tick(60, 5, 65), Seg(60, 50, 110, 50, 2, "line")}},
        {"colour mode: the whole rise in the up colour",
         0,
         {{1, 50}, {3, 30}, {6, 60}},
         0, 9,
         {Seg(10, 60, 30, 60, 1, "down"), Seg(30, 60, 30, 80, 1, "down"), Tick(30, 5, 70),
          Seg(30, 80, 60, 80, 1, "down"), Seg(60, 80, 60, 50, 1, "up"), Tick(60, 5, 65),
          Seg(60, 50, 110, 50, 1, "up")}},
        {"scrolled to bar 4: still thick from the rise left of the view; a fall not below 30 keeps it",
         1,
         {{1, 50}, {2, 30}, {3, 60}, {8, 40}},
         4, 9,
         {Seg(10, 50, 60, 50, 2, "line"), Seg(60, 50, 60, 70, 2, "line"), Tick(60, 5, 60),
          Seg(60, 70, 110, 70, 2, "line")}},
        {"the last data bar out of view: the line ends at the last visible bar's left edge",
         1,
         {{1, 50}, {3, 30}},
         0, 7,
         {Seg(10, 60, 35, 60, 1, "line"), Tick(35, 5, 60), Seg(35, 80, 97, 80, 1, "line")}},
        {"a flat scale: every level at the block's middle row", 1, {{1, 50}, {3, 30}, {6, 60}}, 0, 9,
         {Seg(10, 60, 30, 60, 1, "line"), Tick(30, 5, 60), Seg(30, 60, 60, 60, 1, "line"), Tick(60, 5, 60),
          Seg(60, 60, 110, 60, 2, "line")},
         true},
        {"two swings stand flat each", 1, {{1, 50}, {5, 30}}, 0, 9,
         {Seg(10, 60, 50, 60, 1, "line"), Tick(50, 5, 60), Seg(50, 80, 110, 80, 1, "line")}},
    };
    for (const auto& c : cases) {
        OverlayBlock f(KAGI);
        f.price->SetObjectKagiDraw(c.kagiMode);
        for (const Swing& s : c.swings)
            f.Record(s.dateTime, s.close, s.close);
        f.View(c.start, c.end);
        if (c.flatScale)
            f.block().m_dPriceYMax = f.block().m_dPriceYMin = 50;
        EXPECT_EQ(f.Draw(), c.expected) << c.name;
    }
}

TEST(SpecialOverlayKagi, ASwingWithoutCloseIsSkippedAndNothingWithoutAPair)
{
    OverlayBlock none(KAGI);
    EXPECT_EQ(none.Draw(), QStringList());
    OverlayBlock one(KAGI);
    one.Record(1, 50, 50);
    EXPECT_EQ(one.Draw(), QStringList()) << "a single swing makes no pair";

    // The pairs of a swing without close are left out.
    OverlayBlock gap(KAGI);
    gap.price->SetObjectKagiDraw(1);
    gap.Record(1, 50, 50);
    gap.Record(3, 30, 30);
    gap.Record(5, DBL_MAX, DBL_MAX);
    gap.Record(7, 60, 60);
    EXPECT_EQ(gap.Draw(), (QStringList{Seg(10, 60, 30, 60, 1, "line"), Seg(30, 60, 30, 80, 1, "line"), Tick(30, 5, 70)}));
}

} // namespace
