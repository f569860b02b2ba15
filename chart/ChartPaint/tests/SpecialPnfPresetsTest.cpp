// The special charts' presets: the point-and-figure rows and the reversal rows of a price
// level (the texts a dialog lists and the numbers the chart reads from them), the block's
// lookups over the pane's closes, and the point-and-figure build taking the row its price
// level lists.
#include "SpecialBuildFixture.h"

#include "ChartKernel/SpecialPresets.h"

#include <cfloat>

#include <gtest/gtest.h>

namespace {

TEST(PnfPresets, RowTextsOfEachDecade)
{
    struct Case {
        const char* name;
        double level;
        QStringList pnfSome;     // entries 0, 1, 5, 14 and the last
        QStringList reverseSome; // entries 0, 3, 11 and the last
    };
    const Case cases[] = {
        {"the lowest decade's bound is in it (no reversal rows for its tenth)", 0.001, {"0.00005x2", "0.00005x3", "0.0001x4", "0.0003x4", "User"}, {}},
        {"a price of 0.5", 0.5, {"0.005x2", "0.005x3", "0.01x4", "0.03x4", "User"}, {"0.0005", "0.002", "0.01", "User"}},
        {"a price level of 50", 50, {"0.5x2", "0.5x3", "1x4", "3x4", "User"}, {"0.05", "0.2", "1.0", "User"}},
        {"a price of 123.4", 123.4, {"5x2", "5x3", "10x4", "30x4", "User"}, {"0.5", "2.0", "10.0", "User"}},
        {"the highest decade", 999999.99, {"5000x2", "5000x3", "10000x4", "30000x4", "User"},
         {"500.0", "2000.0", "10000.0", "User"}},
        {"below the decades", 0.00099, {}, {}},
        {"from a million on: no box rows, the reversal rows of its tenth", 1000000, {},
         {"5000.0", "20000.0", "100000.0", "User"}},
        {"a tenth from a million on", 10000000, {}, {}},
        {"no price (the empty value)", DBL_MAX, {}, {}},
    };
    for (const Case& c : cases) {
        const QStringList pnf = GetPNFPresetTexts(c.level);
        QStringList pnfSome;
        if (!pnf.isEmpty()) {
            EXPECT_EQ(pnf.size(), 16) << c.name;
            pnfSome = {pnf[0], pnf[1], pnf[5], pnf[14], pnf.last()};
        }
        EXPECT_EQ(pnfSome, c.pnfSome) << c.name;
        const QStringList reverse = GetReversePresetTexts(c.level);
        QStringList reverseSome;
        if (!reverse.isEmpty()) {
            EXPECT_EQ(reverse.size(), 13) << c.name;
            reverseSome = {reverse[0], reverse[3], reverse[11], reverse.last()};
        }
        EXPECT_EQ(reverseSome, c.reverseSome) << c.name;
    }
    EXPECT_TRUE(GetReversePresetTexts(0.005).isEmpty()) << "a tenth below 0.001";
    EXPECT_EQ(GetPNFPresetTexts(0.005).at(2), QStringLiteral("0.00005x4"));
    EXPECT_EQ(GetPNFPresetTexts(0.005).at(8), QStringLiteral("0.00015x4"));
}

TEST(PnfPresets, BoxSizeAndReversalOfAPreset)
{
    struct Case {
        const char* name;
        double price;
        int preset;
        double box;
        int reversal; // 99: left as it was
    };
    const Case cases[] = {
        {"12345, preset 4", 12345, 4, 1000, 3},
        {"0.5, preset 14", 0.5, 14, 0.03, 4},
        {"0.001, preset 0", 0.001, 0, 0.00005, 2},
        {"5.2, preset 7", 5.2, 7, 0.15, 3},
        {"a million: no decade", 1000000, 3, DBL_MAX, -1},
        {"below 0.001: no decade", 0.0009, 3, DBL_MAX, -1},
        {"preset 15 (the user's)", 50, 15, DBL_MAX, 99},
        {"a negative preset", 50, -1, DBL_MAX, 99},
    };
    for (const Case& c : cases) {
        int reversal = 99;
        EXPECT_EQ(CCalcBlock::GetPNFAutoBoxSize(c.price, c.preset, reversal), c.box) << c.name;
        EXPECT_EQ(reversal, c.reversal) << c.name;
    }
}

// The pane's lookups read its closes: the range's decade for the box, the highest close's
// tenth for the reversal.
TEST(PnfPresets, PaneLookupsOverTheCloses)
{
    struct Case {
        const char* name;
        std::vector<double> closes;
        int preset;
        double rangeBox, reverse;
    };
    const Case cases[] = {
        {"a range of 50 (100 to 150); a level of 150", {100, 150, 120}, 3, 1, 2.0},
        {"a range of 23.4; the level 123.4, preset 0", {123.4, 100}, 0, 0.5, 0.5},
        {"a range of 23.4; the level 123.4, preset 11", {123.4, 100}, 11, 2, 10.0},
        {"the user's rows", {123.4, 100}, 15, DBL_MAX, 0},
        {"the reversal's user row", {123.4, 100}, 12, 3, 0},
        {"a level of ten million: its tenth has no decade", {10000000, 9999000}, 0, 50, 0},
        {"a flat range", {10, 10}, 0, DBL_MAX, 0.05},
        {"no closes", {}, 0, DBL_MAX, 0},
    };
    for (const Case& c : cases) {
        SpecialBuildPane p(13);
        if (!c.closes.empty())
            p.Closes(c.closes);
        EXPECT_EQ(p.block->GetPNFRangeBoxSize(c.preset), c.rangeBox) << c.name;
        EXPECT_EQ(p.block->GetAutoReverseValue(c.preset), c.reverse) << c.name;
    }
}

// The build takes the box and count of the row of a tenth of the highest close, the row the
// chart-type page lists for that price (a close of 50 builds boxes of 0.05 to 0.3).
TEST(PnfPresets, TheBuildTakesTheRowItsPriceLevelLists)
{
    struct Case {
        std::vector<double> closes;
        int preset;
    };
    const Case cases[] = {{{40, 50, 45, 41}, 3}, {{1200, 1350, 1100}, 0}, {{0.5, 0.6, 0.4}, 14}};
    for (const Case& c : cases) {
        SpecialBuildPane p(11);
        p.price->SetCalcObj_Type(c.preset);
        p.Closes(c.closes);
        p.Build();
        const double level = *std::max_element(c.closes.begin(), c.closes.end());
        const QStringList row = GetPNFPresetTexts(level / 10.0).at(c.preset).split(QLatin1Char('x'));
        EXPECT_EQ(p.price->GetCalcObjD_Info(), row.at(0).toDouble()) << c.preset;
        EXPECT_EQ(p.price->GetCalcObj_Value(), row.at(0).toDouble() * row.at(1).toInt()) << c.preset;
    }
}

// The Kagi swing takes the preset's reversal from the pane's price level when no other table
// is handed in.
TEST(PnfPresets, TheKagiBuildTakesTheReversalOfItsLevel)
{
    SpecialBuildPane p(14);
    p.price->SetCalcObj_Type(11);
    p.price->SetCalcObjI_Info(0);
    p.Closes({100, 123.4, 110});
    p.Build();
    EXPECT_EQ(p.price->GetCalcObj_Value(), 10.0);
}

} // namespace
