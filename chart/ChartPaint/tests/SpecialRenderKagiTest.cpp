// Kagi swings of the special-chart block, recorded: Kagi lines turning thick and thin exactly
// at the level passed, swings coloured by direction with their half steps and ticks, the
// history before the view, and a golden picture.
#include "SpecialRenderFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include <gtest/gtest.h>

namespace {

struct KagiCase {
    const char* name;
    std::vector<double> closes;
    int first;
    int kagiLines;
    double width;
    QStringList expected;
};

// The element's line is 3 pixels wide in its own style: the thick Kagi line.
void SetThickLine(SpecialSeriesBlock& f)
{
    f.element->SetLineWeight(3);
    f.element->SetLineStyle(0);
}

TEST(SpecialRenderKagi, LinesAndSwingsTurnWhereTheRulesSay)
{
    const KagiCase cases[] = {
        {"Kagi lines: a rise under the previous high stays thin, a rise past it thickens from that level (45) "
         "on, a fall past the previous low thins again from 35; no ticks at 2 px",
         {50, 30, 45, 35, 60, 20}, 0, 1, 2,
         {"line (10,60)-(26,60) line", "line (26,60)-(26,80) line", "line (26,80)-(43,80) line",
          "line (43,80)-(43,65) line", "line (43,65)-(60,65) line", "line (60,65)-(60,75) line",
          "line (60,75)-(76,75) line", "line (76,75)-(76,65) line", "line (76,65)-(76,50) line/3",
          "line (76,50)-(93,50) line/3", "line (93,50)-(93,75) line/3", "line (93,75)-(93,90) line",
          "line (93,90)-(95,90) line"}},
        {"two records: the step, one vertical line and the final stub", {40, 60}, 0, 1, 2,
         {"line (10,70)-(60,70) line/3", "line (60,70)-(60,50) line/3", "line (60,50)-(62,50) line/3"}},
        {"records before the view set the style: the hidden rise keeps the first visible fall thick", {30, 60, 50, 55},
         1, 1, 2,
         {"line (10,50)-(43,50) line/3", "line (43,50)-(43,60) line/3", "line (43,60)-(76,60) line/3",
          "line (76,60)-(76,55) line/3", "line (76,55)-(78,55) line/3"}},
        {"coloured swings: a whole first step, then half steps changing colour at their middle; ticks of 2 x 6 "
         "at 25 px",
         {50, 30, 45, 35}, 0, 0, 25,
         {"line (10,60)-(35,60) down", "line (35,60)-(35,80) down", "line (29,70)-(41,70) tick",
          "line (35,80)-(47,80) down", "line (47,80)-(59,80) up", "line (60,80)-(60,65) up",
          "line (54,72)-(66,72) tick", "line (60,65)-(72,65) up", "line (72,65)-(84,65) down",
          "line (85,65)-(85,75) down", "line (85,75)-(110,75) down", "line (79,70)-(91,70) tick"}},
    };
    for (const KagiCase& c : cases) {
        SpecialSeriesBlock f;
        f.block->m_nPriceKind = 14;
        SetThickLine(f);
        f.price->SetObjectKagiDraw(c.kagiLines);
        f.Closes(c.closes, c.width);
        f.pane.SetStartIndex(c.first);
        f.pane.SetPacketViewSize(int(c.closes.size()) - c.first);
        EXPECT_EQ(f.Drawn([&] { f.block->DrawKagiSwingChart(f.price, 0); }), c.expected) << c.name;
    }
}

TEST(SpecialRenderKagi, AnEmptyValueSkipsItsPairButNotItsColumn)
{
    SpecialSeriesBlock f;
    SetThickLine(f);
    f.price->SetObjectKagiDraw(1);
    // Columns at 10, 30, 50, 70 and 90; the pairs touching record 2 are left out.
    f.Closes({50, 30, DBL_MAX, 40, 20}, 2);
    EXPECT_EQ(f.Drawn([&] { f.block->DrawKagiSwingChart(f.price, 0); }),
              QStringList({"line (10,60)-(30,60) line", "line (30,60)-(30,80) line", "line (70,70)-(90,70) line",
                           "line (90,70)-(90,90) line", "line (90,90)-(92,90) line"}));
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawKagiSwingChart(nullptr, 0); }).isEmpty());
    f.block->m_dYMin = DBL_MAX;
    EXPECT_TRUE(f.Drawn([&] { f.block->DrawKagiSwingChart(f.price, 0); }).isEmpty());
}

// Kagi lines over ten swings in 9-pixel columns on a white background, with their ticks.
TEST(SpecialRenderKagi, GoldenKagiLines)
{
    SpecialSeriesBlock f;
    SetThickLine(f);
    f.price->SetObjectKagiDraw(1);
    f.Closes({40, 25, 35, 20, 55, 45, 70, 50, 60, 30}, 9);
    const QImage picture = f.Painted([&] { f.block->DrawKagiSwingChart(f.price, 0); });
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/SpecialKagi.png")), 8), QString());
}

// The whole pass over the Kagi builder's swings (a user reversal of 4): Kagi lines in the
// line colour, coloured swings in the rising and falling colours.
TEST(SpecialRenderKagi, ThePassDrawsTheBuiltSwings)
{
    for (int kagiLines : {1, 0}) {
        SpecialRenderPass f(14);
        f.price->SetObjectKagiDraw(kagiLines);
        f.UserReversal(4);
        std::map<COLORREF, int> pixels = f.Painted({100, 104, 108, 112, 116, 109, 103, 98, 104, 111, 118, 124, 117, 110});
        EXPECT_GE(f.pane.GetPacket(7)->GetPacketSize(), 4);
        if (kagiLines == 1) {
            EXPECT_GT(pixels[kSeriesLine], 100);
        } else {
            EXPECT_GT(pixels[kBoxUpLine], 100);
            EXPECT_GT(pixels[kBoxDownLine], 100);
        }
    }
}

} // namespace
