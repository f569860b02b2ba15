// The shared indicator routines: true range and its average, ratios, disparity, envelopes,
// straight-line fills and the moving correlation.
#include "IndicatorFixture.h"

namespace {

TEST(SharedRoutines, TrueRangeAndItsAverage)
{
    IndicatorBench bench = DailyBench();
    CPacket range, average;
    // At the first bar the bar's own range, although bar 2 closed at 12.
    EXPECT_EQ(bench.calc.Basic_TR(&range, 3), 0);
    EXPECT_EQ(range.GetStartIndex(), 3);
    ExpectValuesFrom(range, 3, {7, 5, 4});
    EXPECT_EQ(bench.calc.Basic_ATR(&average, 1, 3), 0);
    EXPECT_EQ(average.GetStartIndex(), 3);
    ExpectValuesFrom(average, 3, {7, 5, 4});
    bench.calc.Basic_ATR(&average, 2, 3);
    EXPECT_EQ(average.GetStartIndex(), 4);
    ExpectValuesFrom(average, 4, {6, 5});
}

TEST(SharedRoutines, RatiosAndDisparity)
{
    IndicatorBench bench(5);
    CPacket a = SeriesOf({1, 2, 3, 4, 5});
    CPacket b = SeriesOf({2, 0, 6, 0, 10}, 1);
    CPacket out;
    bench.calc.Basic_RatioFactor(&a, &b, &out, 10, 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, {0, 5, 0, 5});

    CPacket constant = SeriesOf(Values(5, 4));
    bench.calc.Basic_Disparity(&constant, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {100, 100, 100});
}

TEST(SharedRoutines, Envelopes)
{
    IndicatorBench bench(4);
    CPacket x = SeriesOf({100, 200, 300, 400}, 1);
    CPacket out;
    bench.calc.Basic_Envelope(&x, &out, 0.05, FT_Envelope_Hi, 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, {210, 315, 420});
    bench.calc.Basic_Envelope(&x, &out, 0.05, FT_Envelope_Lo, 0);
    ExpectValuesFrom(out, 1, {190, 285, 380});
    bench.calc.Basic_Envelope(&x, &out, 0.05, FT_Envelope_Mid, 0);
    ExpectValuesFrom(out, 1, {E, E, E});

    // All three lines: before the average's first value every line is empty.
    CPacket upper, middle, lower;
    CPacket all = SeriesOf({100, 200, 300, 400});
    EXPECT_EQ(bench.calc.Basic_Envelope(&all, &upper, &middle, &lower, 2, 0.1, 0), 0);
    for (const CPacket* line : {&upper, &middle, &lower})
        EXPECT_EQ(line->GetStartIndex(), 0);
    ExpectValuesFrom(middle, 0, {E, 150, 250, 350});
    ExpectValuesFrom(upper, 0, {E, 165, 275, 385});
    ExpectValuesFrom(lower, 0, {E, 135, 225, 315});

    // Through a formula: the simple average of the series, then the line around it.
    CalculatorOnDailyBars run;
    ExpectValuesFrom(run.Run("Envelope_Hi(c,2,0.5)"), 1, {20.25, 19.5, 20.25, 24, 24.75});
    ExpectValuesFrom(run.Run("Envelope_Mid(c,2)"), 1, {13.5, 13, 13.5, 16, 16.5});
}

// A line around a series is empty where the series is: the empty value taken as a price gave
// half the double's largest value, or an infinity for a factor of -2000000000; a line past the
// double's range is empty too.
TEST(SharedRoutines, EnvelopesOfEmptyBarsAreEmpty)
{
    IndicatorBench bench(4);
    CPacket x = SeriesOf({100, E, 1e300, 400});
    CPacket out;
    bench.calc.Basic_Envelope(&x, &out, 0.5, FT_Envelope_Lo, 0);
    ExpectValuesFrom(out, 0, {50, E, 0.5e300, 200});
    bench.calc.Basic_Envelope(&x, &out, -2000000000, FT_Envelope_Lo, 0);
    ExpectValuesFrom(out, 0, {200000000100, E, E, 800000000400});

    // Through a formula: an average of five of the six bars from bar 2 on has no value.
    CalculatorOnDailyBars run;
    const CPacket lower = run.Run("Envelope_Lo(l,5,-2000000000)", 2);
    ASSERT_EQ(lower.GetPacketSize(), 6);
    ASSERT_LT(lower.GetStartIndex(), 6);
    for (int i = std::max(lower.GetStartIndex(), 0); i < lower.GetPacketSize(); ++i)
        EXPECT_TRUE(IsEmptyValue(lower.GetValue(i))) << i << ": " << lower.GetValue(i);
}

TEST(SharedRoutines, StraightLinesBetweenMarks)
{
    IndicatorBench bench(6);
    CPacket values = SeriesOf({10, 30, 20, 40, 30, 20});
    CPacket none = SeriesOf(Values(6, 0));
    CPacket out;
    // No mark: the last bar joins the first by a straight line.
    bench.calc.Basic_FillInterval(&values, &none, &out, 0);
    EXPECT_EQ(out.GetStartIndex(), 0);
    ExpectValuesFrom(out, 0, {10, 12, 14, 16, 18, 20});
    // A mark at bar 3: lines 10 → 40 and 40 → 20.
    CPacket marks = SeriesOf({0, 0, 0, 1, 0, 0});
    bench.calc.Basic_FillInterval(&values, &marks, &out, 0);
    ExpectValuesFrom(out, 0, {10, 20, 30, 40, 30, 20});
    // A mark on the first bar itself joins nothing.
    bench.calc.Basic_FillInterval(&values, &marks, &out, 3);
    ExpectValuesFrom(out, 3, {40, 30, 20});
}

TEST(SharedRoutines, MovingCorrelation)
{
    IndicatorBench bench(6);
    CPacket x = SeriesOf({1, 3, 2, 5, 5, 5});
    CPacket out;
    // With itself: 1 with sample and with population deviations (the formula's choice); a flat
    // window gives 0.
    bench.calc.Basic_CorCoefMv(&x, &x, &out, 1, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {1, 1, 1, 0});
    bench.calc.Basic_CorCoefMv(&x, &x, &out, 0, 3, 0);
    ExpectValuesFrom(out, 2, {1, 1, 1, 0});
    CalculatorOnDailyBars run;
    ExpectValuesFrom(run.Run("CorCoefMv(c,c,3)"), 2, {1, 1, 1, 1});
}

} // namespace
