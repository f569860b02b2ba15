// The stochastics and range indicators by hand tables: first bars, flat windows and the
// scales the calculator uses.
#include "IndicatorFixture.h"

#include <array>
#include <cmath>

namespace {

// Bars of the given open, high, low and close, volume 100.
std::vector<std::vector<double>> Bars(const std::vector<std::array<double, 4>>& ohlc)
{
    std::vector<std::vector<double>> rows;
    for (std::size_t i = 0; i < ohlc.size(); ++i)
        rows.push_back({20240101.0 + i, ohlc[i][0], ohlc[i][1], ohlc[i][2], ohlc[i][3], 100});
    return rows;
}

TEST(Stochastics, FirstBarsOfEveryRoutine)
{
    IndicatorBench bench(BarsOfCloses(Rising(60)));
    const struct {
        const char* formula;
        int start;
    } cases[] = {
        {"StochasticFast(5)", 4},        {"StochasticSlow(5,3,단순이평)", 6}, {"StochasticOscillator(5,3,단순이평)", 6},
        {"StochRSI(C,14)", 27},           {"WilliamsR(14)", 13},              {"SMI(5,3,3)", 4},
        {"UltimateOscillator(7,14,28)", 28}, {"RangeIndicator(10,3)", 12},    {"RWI_Hi(3)", 3},
        {"VHF(C,10)", 10},                {"MassIndex(25)", 25},              {"RVI(14)", 22},
        {"RVIoriginal(C,14)", 22},        {"Inertia(10,20)", 37},             {"RelativeVigorIndex(10)", 12},
        {"IMI(14)", 13},                  {"PlusDI(14)", 14},                 {"MinusDI(14)", 14},
    };
    for (const auto& c : cases) {
        bench.calc.SetCalcInfoFormular(QString::fromUtf8(c.formula));
        const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, 0);
        EXPECT_EQ(result.GetStartIndex(), c.start) << c.formula;
        EXPECT_TRUE(AllFinite(result, c.start)) << c.formula;
    }
    // The relative vigor index from a later first bar.
    CPacket out;
    bench.calc.Basic_RelativeVigorIndex(&out, 10, 4);
    EXPECT_EQ(out.GetStartIndex(), 16);
}

TEST(Stochastics, PercentKAndWilliamsR)
{
    // Closes 10 11 12 13 14, then flat at 14, then a fall: bars span close ± 1.
    IndicatorBench bench(BarsOfCloses({10, 11, 12, 13, 14, 14, 14, 14, 14, 12}));
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_StochasticFast(&out, 3, 0), 0);
    // (14 - 12) / (15 - 12) at bar 5; (12 - 11) / (15 - 11) at bar 9.
    ExpectValuesFrom(out, 2, {75, 75, 75, 200.0 / 3, 50, 50, 50, 25});
    ASSERT_EQ(bench.calc.Basic_WilliamsR(&out, 3, 0), 0);
    ExpectValuesFrom(out, 2, {-25, -25, -25, -100.0 / 3, -50, -50, -50, -75});

    // A flat window gives 0, not 50.
    CPacket flat = SeriesOf({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    ASSERT_EQ(bench.calc.Basic_Stochastic(&flat, &out, 4, 0), 0);
    ExpectValuesFrom(out, 3, {0, 0, 0, 0, 0, 0, 0});
    // The window's high and low give 100 and 0; the start follows the source's.
    CPacket late = SeriesOf({E, E, 3, 1, 2, 5, 4, 0, 9, 9}, 2);
    ASSERT_EQ(bench.calc.Basic_Stochastic(&late, &out, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 4, {50, 100, 200.0 / 3, 0, 100, 100});

    // Williams %R checks the period itself and sets no error state when it refuses.
    EXPECT_EQ(bench.calc.Basic_WilliamsR(&out, 10, 0), -1);
    EXPECT_EQ(bench.calc.Basic_WilliamsR(&out, 0, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);
}

TEST(Stochastics, MomentumIndexAndUltimateOscillator)
{
    IndicatorBench bench(BarsOfCloses({10, 12, 13, 11, 16, 15}));
    CPacket out;
    // At its first bar the index is the smoothed distance over half the smoothed range:
    // E1 = d × 2 / (r + 1), F1 = E1, and likewise for the range.
    ASSERT_EQ(bench.calc.Basic_SMI(&out, 3, 5, 3, 0), 0);
    const double distance = 13 - (14 + 9) / 2.0;
    const double range = 14 - 9;
    EXPECT_NEAR(out.GetValue(2), (distance * 2 / 6) * 100 / (0.5 * (range * 2 / 6)), 1e-12);

    // Every bar closing at its high with no high below the previous close: 1, not 100.
    std::vector<std::array<double, 4>> ohlc;
    for (int i = 0; i < 12; ++i)
        ohlc.push_back({10.0 + i, 11.0 + i, 9.0 + i, 11.0 + i});
    IndicatorBench strong(Bars(ohlc));
    ASSERT_EQ(strong.calc.Basic_UltimateOsc(&out, 2, 3, 4, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 4, Values(8, 1.0));
}

TEST(Stochastics, RandomWalkIndexAndFilter)
{
    // Bars rising by 1 with a range of 2: the lag of 2 projects furthest on the high line.
    IndicatorBench bench(BarsOfCloses(Rising(8)));
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_RWI(&out, 3, FT_RWI_Hi, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, Values(5, 4 / (2 * std::sqrt(3.0))));
    ASSERT_EQ(bench.calc.Basic_RWI(&out, 3, FT_RWI_Lo, 0), 0);
    ExpectValuesFrom(out, 3, Values(5, 1 / (2 * std::sqrt(2.0))));
    // A single bar has no lag: 0.
    ASSERT_EQ(bench.calc.Basic_RWI(&out, 1, FT_RWI_Hi, 0), 0);
    ExpectValuesFrom(out, 1, Values(7, 0.0));

    // The filter of a steady rise: the range of n values over the n steps walked.
    CPacket line = SeriesOf(Rising(8));
    ASSERT_EQ(bench.calc.Basic_VHF(&line, &out, 4, 0), 0);
    ExpectValuesFrom(out, 4, Values(4, 3.0 / 4));
    CPacket flat = SeriesOf(Values(8, 3.0));
    ASSERT_EQ(bench.calc.Basic_VHF(&flat, &out, 4, 0), 0);
    ExpectValuesFrom(out, 4, Values(4, 0.0));
}

TEST(Stochastics, MassIndexIntradayMomentumAndDirectionalLines)
{
    // Equal ranges: every ratio is 1, so the index is the period.
    IndicatorBench bench(BarsOfCloses(Rising(30)));
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_MassIndex(&out, 25, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 25);
    ExpectValuesFrom(out, 25, Values(5, 25.0));

    // Only white bodies: 100; only black ones: 0.
    std::vector<std::array<double, 4>> white;
    std::vector<std::array<double, 4>> black;
    for (int i = 0; i < 16; ++i) {
        white.push_back({10.0 + i, 12.0 + i, 9.0 + i, 11.5 + i});
        black.push_back({11.5 + i, 12.0 + i, 9.0 + i, 10.0 + i});
    }
    IndicatorBench up(Bars(white));
    ASSERT_EQ(up.calc.Basic_IMI(&out, 14, 0), 0);
    ExpectValuesFrom(out, 13, {100, 100, 100});
    IndicatorBench down(Bars(black));
    ASSERT_EQ(down.calc.Basic_IMI(&out, 14, 0), 0);
    ExpectValuesFrom(out, 13, {0, 0, 0});

    // A bar whose high and low both fall by 2: no upward move, a downward one of 2. With a
    // period of 1 the lines are the moves over the true range.
    IndicatorBench fall(Bars({{10, 12, 8, 10}, {8, 10, 6, 8}, {8, 10, 6, 8}}));
    ASSERT_EQ(fall.calc.Basic_PlusDI(&out, 1, 0), 0);
    ExpectValuesFrom(out, 1, {0, 0});
    ASSERT_EQ(fall.calc.Basic_MinusDI(&out, 1, 0), 0);
    // Bar 1: -DM 2 over a true range of 4; bar 2 is an equal bar, no move.
    ExpectValuesFrom(out, 1, {50, 0});
}

} // namespace
