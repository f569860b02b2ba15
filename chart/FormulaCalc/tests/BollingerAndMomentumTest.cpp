// Bollinger bands, their width and bandwidth index, Chande's dynamic momentum index and the
// binary wave: the indicators built on the moving deviation and the stochastic.
#include "IndicatorFixture.h"

namespace {

TEST(Bands, ConstantSeriesHasNoWidth)
{
    IndicatorBench bench(BarsOfCloses(Values(10, 7.0)));
    CPacket source = SeriesOf(Values(10, 7.0));
    CPacket upper;
    CPacket middle;
    CPacket lower;
    for (ENMovingAvgCalcType kind : {MACT_SIMPLE, MACT_EXPONENTIAL, MACT_WEIGHTED}) {
        ASSERT_EQ(bench.calc.Basic_BollingerBands(&source, &upper, &middle, &lower, 2.0, 4, kind, 0), 0);
        // The exponential middle has values from bar 0 on; the bands still start at s + period − 1.
        for (const CPacket* line : {&upper, &middle, &lower}) {
            EXPECT_EQ(line->GetStartIndex(), 3) << kind;
            ExpectValuesFrom(*line, 3, Values(7, 7.0));
        }
    }
    EXPECT_EQ(Computed(CalculateFormula(bench, "BollingerWidth(c,2,4)")), Values(7, 0.0));
    EXPECT_EQ(Computed(CalculateFormula(bench, "BWI(c,2,4,단순이평)")), Values(7, 0.0));
}


TEST(Bands, LinesByHand)
{
    // Closes 1, 3, 5, 3: over periods of 2 the population deviation is 1 at every bar.
    IndicatorBench bench(BarsOfCloses({1, 3, 5, 3}));
    const struct {
        const char* formula;
        int start;
        Values values;
    } cases[] = {
        {"Bollinger_Up(c,2,2,단순이평)", 1, {4, 6, 6}},
        {"Bollinger_Mid(c,2,단순이평)", 1, {2, 4, 4}},
        {"Bollinger_Dn(c,2,2,단순이평)", 1, {0, 2, 2}},
        {"BollingerWidth(c,1.5,2)", 1, {3, 3, 3}},
        // (upper − lower) / middle; bar 0, before the bands, reads empty values and gives 0.
        {"BWI(c,2,2,단순이평)", 1, {2, 1, 1}},
    };
    for (const auto& c : cases) {
        const CPacket result = CalculateFormula(bench, c.formula);
        EXPECT_EQ(result.GetStartIndex(), c.start) << c.formula;
        ExpectValuesFrom(result, c.start, c.values, c.formula);
    }
    CPacket source = SeriesOf({1, 3, 5, 3});
    CPacket bwi;
    ASSERT_EQ(bench.calc.Basic_BWI(&source, &bwi, 2, 2, MACT_SIMPLE, 0), 0);
    EXPECT_EQ(bwi.GetValue(0), 0.0);

    // A middle of 0 gives a bandwidth index of 0.
    IndicatorBench zero(BarsOfCloses({-1, 1, -1, 1}));
    ExpectValuesFrom(CalculateFormula(zero, "BWI(c,2,2,단순이평)"), 1, {0, 0, 0});
}


// An empty close at bar 8 moves the simple average's start index one bar on (a window ends
// on it); the bands still have their first bar, f = 3, from the average's first window.
TEST(Bands, BollingerLinesHaveAValueAtTheirFirstBarWhenTheAverageStartsLater)
{
    const Values closes = {1, 3, 5, 3, 4, 6, 2, 8, E, 9, 4, 5, 7, 6};
    IndicatorBench bench(static_cast<int>(closes.size()));
    CPacket source = SeriesOf(closes);
    // Bars 0-3: mean 3, population deviation sqrt(2).
    const double up = 3 + 2 * std::sqrt(2.0);
    const double down = 3 - 2 * std::sqrt(2.0);
    CPacket upper, lower, bandsUpper, bandsMiddle, bandsLower;
    ASSERT_EQ(bench.calc.Basic_BollingerUpDn(&source, &upper, FT_Bollinger_Up, 2.0, 4, MACT_SIMPLE, 0), 0);
    ASSERT_EQ(bench.calc.Basic_BollingerUpDn(&source, &lower, FT_Bollinger_Dn, 2.0, 4, MACT_SIMPLE, 0), 0);
    ASSERT_EQ(bench.calc.Basic_BollingerBands(&source, &bandsUpper, &bandsMiddle, &bandsLower, 2.0, 4, MACT_SIMPLE, 0),
              0);
    for (const CPacket* line : {&upper, &lower, &bandsUpper, &bandsMiddle, &bandsLower})
        EXPECT_EQ(line->GetStartIndex(), 3);
    EXPECT_NEAR(upper.GetValue(3), up, 1e-12);
    EXPECT_NEAR(lower.GetValue(3), down, 1e-12);
    EXPECT_NEAR(bandsUpper.GetValue(3), up, 1e-12);
    EXPECT_NEAR(bandsMiddle.GetValue(3), 3, 1e-12);
    EXPECT_NEAR(bandsLower.GetValue(3), down, 1e-12);
    // The windows holding the empty close have no band; the ones after it have theirs.
    for (int i = 8; i <= 11; ++i) {
        EXPECT_TRUE(IsEmptyValue(upper.GetValue(i))) << i;
        EXPECT_TRUE(IsEmptyValue(bandsLower.GetValue(i))) << i;
    }
    EXPECT_NEAR(upper.GetValue(12), bandsUpper.GetValue(12), 1e-12);
    EXPECT_FALSE(IsEmptyValue(upper.GetValue(12)));
}


TEST(Differences, DynamicMomentumOfFlatAndTrendingSeries)
{
    IndicatorBench flat(BarsOfCloses(Values(60, 10.0)));
    const CPacket none = CalculateFormula(flat, "DynamicMI(c,3,14)");
    EXPECT_EQ(none.GetStartIndex(), 30);
    EXPECT_EQ(Computed(none), Values(30, 0.0)); // no gains, no losses

    Values closes;
    for (int i = 0; i < 60; ++i)
        closes.push_back(100.0 + i + (i % 3 == 0 ? 0.5 : 0.0));
    IndicatorBench trend(BarsOfCloses(closes));
    for (const char* formula : {"DynamicMI(c,1,14)", "DynamicMI(c,5,14)"}) {
        const CPacket result = CalculateFormula(trend, formula);
        EXPECT_EQ(result.GetStartIndex(), 30) << formula;
        for (int i = 30; i < 60; ++i) {
            EXPECT_GT(result.GetValue(i), 50.0) << formula << " at " << i;
            EXPECT_LE(result.GetValue(i), 100.0) << formula << " at " << i;
        }
    }
    // Fewer than 31 bars after the first: refused.
    flat.calc.SetCalcInfoFormular("DynamicMI(c,3,14)");
    EXPECT_EQ(flat.calc.Calculate(DPT_WHOLE, -1, 30).GetStartIndex(), CCalculator::kNoValidStart);
}


TEST(Differences, BinaryWaveVotes)
{
    // A flat close: no oscillator, no change and the close on its average (0 votes each); the
    // stochastic of a flat window is 0, below 50.
    IndicatorBench flat(BarsOfCloses(Values(40, 10.0)));
    const CPacket still = CalculateFormula(flat, "BinaryWave(3,6,3,5,4,5)");
    // From the latest start of the four votes: the stochastic's, or the oscillator's later one.
    ASSERT_GE(still.GetStartIndex(), 4);
    ASSERT_LT(still.GetStartIndex(), 20);
    EXPECT_EQ(Computed(still), Values(40 - still.GetStartIndex(), -1.0));

    // A steady rise: every vote up.
    Values closes;
    for (int i = 0; i < 40; ++i)
        closes.push_back(10.0 + i);
    IndicatorBench rising(BarsOfCloses(closes));
    const CPacket up = CalculateFormula(rising, "BinaryWave(3,6,3,5,4,5)");
    ExpectValuesFrom(up, 20, Values(20, 4.0));
}


} // namespace
