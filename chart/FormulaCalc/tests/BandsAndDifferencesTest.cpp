// The envelope by a second series, and the differences: over a lag, running sums, the average
// of declines and of five disparities.
#include "IndicatorFixture.h"

namespace {

TEST(Bands, EnvelopeByASecondSeries)
{
    IndicatorBench bench(5);
    CPacket base = SeriesOf({10, 20, 30, 40, 50}, 1);
    CPacket width = SeriesOf({1, 2, 3, 4, 5}, 2);
    CPacket hi;
    CPacket lo;
    CPacket mid;
    ASSERT_EQ(bench.calc.Basic_EnvelopePct(&base, &width, &hi, 0.5, FT_EnvelopePct_Hi, 0), 0);
    ASSERT_EQ(bench.calc.Basic_EnvelopePct(&base, &width, &lo, 0.5, FT_EnvelopePct_Lo, 0), 0);
    ASSERT_EQ(bench.calc.Basic_EnvelopePct(&base, &width, &mid, 0.5, FT_EnvelopePct_Mid, 0), 0);
    EXPECT_EQ(hi.GetStartIndex(), 2); // the later of the two start indexes
    ExpectValuesFrom(hi, 2, {31.5, 42, 52.5});
    ExpectValuesFrom(lo, 2, {28.5, 38, 47.5});
    ExpectValuesFrom(mid, 2, {E, E, E});

    CPacket upper;
    CPacket lower;
    ASSERT_EQ(bench.calc.Basic_EnvelopePct(&base, &width, &upper, &lower, 0.0, 3), 0);
    EXPECT_EQ(upper.GetStartIndex(), 3);
    ExpectValuesFrom(upper, 3, {40, 50}); // factor 0: both lines are the base
    ExpectValuesFrom(lower, 3, {40, 50});

    // A start at the bar count is refused without the error state.
    EXPECT_EQ(bench.calc.Basic_EnvelopePct(&base, &width, &hi, 0.5, FT_EnvelopePct_Hi, 5), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);

    IndicatorBench formulas(BarsOfCloses({10, 20, 30}));
    ExpectValuesFrom(CalculateFormula(formulas, "EnvelopePct_Hi(c,h-l,0,0.25)"), 0, {10.5, 20.5, 30.5});
}

TEST(Differences, LagsByHand)
{
    IndicatorBench bench(BarsOfCloses({0, 2, 3, 6, 3}));
    const struct {
        const char* formula;
        int start;
        Values values;
    } cases[] = {
        // A plain ratio, 0 where the earlier value is 0.
        {"DiffRatio(c,2)", 2, {0, 2, 0}},
        {"DiffValue(c,2)", 2, {3, 4, 0}},
        {"DiffValue(c,0)", 0, {0, 0, 0, 0, 0}},
        {"Accumulate(c)", 0, {0, 2, 5, 11, 14}},
        // Declines 0, 0, 0, 3: mean of the first two, then Wilder's smoothing.
        {"DownAverage(c,2)", 2, {0, 0, 1.5}},
    };
    for (const auto& c : cases) {
        const CPacket result = CalculateFormula(bench, c.formula);
        EXPECT_EQ(result.GetStartIndex(), c.start) << c.formula;
        ExpectValuesFrom(result, c.start, c.values, c.formula);
    }
    // A rising series has no declines.
    IndicatorBench rising(BarsOfCloses({1, 2, 3, 4, 5, 6}));
    ExpectValuesFrom(CalculateFormula(rising, "DownAverage(c,3)"), 3, {0, 0, 0});

    // An empty value in the sum shows as empty and adds nothing.
    CPacket gap = SeriesOf({1, 2, E, 4});
    CPacket total;
    IndicatorBench four(4);
    ASSERT_EQ(four.calc.Basic_Accumulate(&gap, &total, 0), 0);
    ExpectValuesFrom(total, 0, {1, 3, E, 7});
}

TEST(Differences, NegativeOrZeroPeriodsAreRefused)
{
    IndicatorBench bench(BarsOfCloses({1, 2, 3, 4, 5, 6}));
    for (const char* formula : {"DiffValue(c,-1)", "DiffRatio(c,-2)", "DownAverage(c,0)", "BSI(c,1,2,0,2,3)",
                                "ForecastOscillator(c,0)"}) {
        bench.calc.SetCalcInfoFormular(formula);
        EXPECT_EQ(bench.calc.Calculate(DPT_WHOLE, -1, 0).GetStartIndex(), CCalculator::kNoValidStart) << formula;
    }
}

TEST(Differences, SwingIndexAccumulated)
{
    IndicatorBench bench(DailyBench());
    const CPacket swing = CalculateFormula(bench, "SwingIndex(10)");
    const CPacket accumulated = CalculateFormula(bench, "AccumSwingIndex(10)");
    EXPECT_EQ(accumulated.GetStartIndex(), 1);
    double total = 0.0;
    for (int i = 1; i < FixtureBars::kCount; ++i) {
        total += swing.GetValue(i);
        EXPECT_NEAR(accumulated.GetValue(i), total, 1e-9) << i;
    }
}

TEST(Differences, AverageOfFiveDisparities)
{
    IndicatorBench bench(BarsOfCloses(Values(70, 5.0)));
    const CPacket result = CalculateFormula(bench, "BSI(c,5,10,20,30,60)");
    EXPECT_EQ(result.GetStartIndex(), 60);
    EXPECT_EQ(Computed(result), Values(10, 100.0));
}

} // namespace
