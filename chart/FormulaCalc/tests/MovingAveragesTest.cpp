// The eleven moving-average kinds, their building blocks (CMO, VIDYA, the change series)
// and their column forms.
#include "GoldenBars.h"
#include "IndicatorFixture.h"

namespace {

using Routine = int (CCalculator::*)(CPacket*, CPacket*, int, int);

TEST(MovingAverages, PeriodOneGivesTheSource)
{
    IndicatorBench bench(5);
    CPacket x = SeriesOf({4, 8, 6, 10, 12});
    const struct {
        const char* name;
        Routine routine;
    } kinds[] = {{"EMA", &CCalculator::Basic_EMA},           {"SMA", &CCalculator::Basic_SMA},
                 {"WMA", &CCalculator::Basic_WeightedMA},    {"Welles", &CCalculator::Basic_WellesMA},
                 {"LstSqr", &CCalculator::Basic_LstSqrMA},   {"Harmonic", &CCalculator::Basic_HarmonicMA},
                 {"Geometric", &CCalculator::Basic_HeometricMA}};
    for (const auto& kind : kinds) {
        CPacket out;
        EXPECT_EQ((bench.calc.*kind.routine)(&x, &out, 1, 1), 0) << kind.name;
        EXPECT_EQ(out.GetStartIndex(), 1) << kind.name;
        ExpectValuesFrom(out, 1, {8, 6, 10, 12}, kind.name);
    }
    // The zero-lag average: x(s), then 2 × x(i) - x(i - 1).
    CPacket zeroLag;
    bench.calc.Basic_ZeroLagExpMA(&x, &zeroLag, 1, 0);
    ExpectValuesFrom(zeroLag, 0, {4, 12, 4, 14, 14});
}

TEST(MovingAverages, SimpleAverageAroundAnEmptyValue)
{
    IndicatorBench bench(10);
    Values x{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CPacket plain = SeriesOf(x);
    CPacket out;
    bench.calc.Basic_SMA(&plain, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {2, 3, 4, 5, 6, 7, 8, 9});

    // Every window that holds the empty value is empty; the windows before it keep their
    // exact averages, and the start index moves one bar on.
    x[5] = E;
    CPacket gap = SeriesOf(x);
    bench.calc.Basic_SMA(&gap, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 2, {2, 3, 4, E, E, E, 8, 9});

    // A window that reaches one bar beyond the series: no average, start at the last bar.
    IndicatorBench five(5);
    CPacket shortSeries = SeriesOf({1, 2, 3, 4, 5});
    EXPECT_EQ(five.calc.Basic_SMA(&shortSeries, &out, 5, 1), 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    EXPECT_TRUE(IsEmptyValue(out.GetValue(4)));
}

TEST(MovingAverages, ExponentialAverageRestartsAfterAnEmptyValue)
{
    IndicatorBench bench(7);
    CPacket x = SeriesOf({2, 4, 6, 8, E, 10, 12});
    CPacket out;
    bench.calc.Basic_EMA(&x, &out, 3, 0); // k = 0.5, seeded with the first value
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 0, {2, 3, 4.5, 6.25, E, 5, 8.5});
}

TEST(MovingAverages, KindDispatchAndItsChecks)
{
    IndicatorBench bench(22);
    Values values;
    for (int i = 0; i < 22; ++i)
        values.push_back(10 + (i * 7) % 5);
    CPacket x = SeriesOf(values);
    // A kind outside 0..10 computes nothing and leaves the output as it was.
    for (int kind : {11, -1}) {
        CPacket out = SeriesOf({42});
        EXPECT_EQ(bench.calc.Basic_MovingAVG(&x, &out, 5, ENMovingAvgCalcType(kind), 0), 0);
        EXPECT_EQ(out.GetPacketSize(), 1);
        EXPECT_EQ(out.GetValue(0), 42);
    }
    // The variable kind wants 13 more bars than its period: refused here, while the variable
    // average itself (which checks a momentum of 9 bars) fits.
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_MovingAVG(&x, &out, 12, MACT_VARIABLE, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 1);
    IndicatorBench again(22);
    EXPECT_EQ(again.calc.Basic_VariableMA(&x, &out, 12, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 21);
    EXPECT_EQ(again.calc.IsInCorrectParsing(), 0);
}

TEST(MovingAverages, TriangularAverageOfTwoSimpleOnes)
{
    IndicatorBench bench(8);
    CPacket x = SeriesOf({1, 2, 4, 7, 11, 16, 22, 29});
    CPacket out;
    bench.calc.Basic_TriangularMA(&x, &out, 4, 0); // SMA 2, then SMA 3
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, {10.0 / 3, 35.0 / 6, 28.0 / 3, 83.0 / 6, 58.0 / 3});
    bench.calc.Basic_TriangularMA(&x, &out, 5, 0); // SMA 3 twice
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 4, {14.0 / 3, 23.0 / 3, 35.0 / 3, 50.0 / 3});
}

TEST(MovingAverages, HarmonicAverageOfAWindowWithAZero)
{
    IndicatorBench bench(6);
    CPacket x = SeriesOf({2, 4, 0, 4, 2, 4});
    CPacket out;
    bench.calc.Basic_HarmonicMA(&x, &out, 2, 0);
    ExpectValuesFrom(out, 1, {8.0 / 3, 0, 0, 8.0 / 3, 8.0 / 3});
}

TEST(MovingAverages, GeometricAverageWithoutARealRoot)
{
    IndicatorBench bench(4);
    CPacket mixed = SeriesOf({-2, 8, -4, -1});
    CPacket out;
    bench.calc.Basic_HeometricMA(&mixed, &out, 2, 0);
    // -2 and 8 differ in sign: 0; -4 and -1 share theirs: -2.
    ExpectValuesFrom(out, 1, {0, 0, -2});
}

TEST(MovingAverages, ChandeMomentum)
{
    IndicatorBench bench(8);
    CPacket flat = SeriesOf({5, 5, 5, 5, 5, 5, 5, 5});
    CPacket out;
    bench.calc.Basic_CMO(&flat, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, {0, 0, 0, 0, 0});

    // After the moves have left the window the sums are exactly 0 however the running sums
    // rounded (0.1 + 0.2 - 0.1 - 0.2 is not 0 in binary).
    CPacket settles = SeriesOf({0, 0.1, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3});
    bench.calc.Basic_CMO(&settles, &out, 2, 0);
    ExpectValuesFrom(out, 2, {100, 100, 0, 0, 0, 0});

    CPacket moves = SeriesOf({1, 3, 2, 6, 5, 5, 7, 4});
    bench.calc.Basic_CMO(&moves, &out, 3, 0);
    ExpectValuesFrom(out, 3, {(6.0 - 1) / 7 * 100, (4.0 - 2) / 6 * 100, (4.0 - 1) / 5 * 100, (2.0 - 1) / 3 * 100,
                              (2.0 - 3) / 5 * 100});
}

TEST(MovingAverages, VariableIndexDynamicAverage)
{
    // Rising by 1 to 3 a bar, now and then falling by 1.
    const Values rising{10, 11, 13, 12, 15, 17, 16, 18, 21, 20, 22, 25, 24, 23, 26,
                        28, 27, 30, 29, 31, 33, 32, 35, 34, 36, 38, 37, 40, 39, 41};
    IndicatorBench bench(static_cast<int>(rising.size()));
    CPacket x = SeriesOf(rising);
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_VIDYA(&x, &out, 10, 5, 0), 0);
    // First value at s + 10, seeded one bar before.
    EXPECT_EQ(out.GetStartIndex(), 9);
    ExpectValuesFrom(out, 9, {20, 20.444444444444443, 21.507407407407406});
    EXPECT_NEAR(out.GetValue(29), 36.587468698675586, 1e-9);
    // With a momentum period of 9 the first value lies 13 bars later.
    bench.calc.Basic_VIDYA(&x, &out, 9, 5, 0);
    EXPECT_EQ(out.GetStartIndex(), 21);
}

TEST(MovingAverages, ZeroLagAverage)
{
    IndicatorBench bench(6);
    CPacket x = SeriesOf({10, 11, 13, 12, 15, 17});
    CPacket out;
    bench.calc.Basic_ZeroLagExpMA(&x, &out, 5, 0); // lag 2, k = 1/3
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 1, {10, 38.0 / 3, 13, 41.0 / 3, 52.0 / 3});
}

TEST(MovingAverages, AdaptiveAverageThroughAFlatWindow)
{
    IndicatorBench bench(7);
    CPacket x = SeriesOf({5, 5, 5, 5, 5, 6, 7});
    CPacket out;
    bench.calc.Basic_AdaptMA(&x, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    // A window without movement has efficiency 0: the average stays finite and at 5.
    ExpectValuesFrom(out, 2, {5, 5, 5, 5.44448889, 6.1358962966665676});
}

TEST(MovingAverages, ChangeSeries)
{
    IndicatorBench bench(5);
    CPacket x = SeriesOf({3, 1, 4, 1, 5});
    CPacket out;
    bench.calc.Basic_DiffABSValue(&x, &out, 1, 0, 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, {-2, 3, -3, 4});
    bench.calc.Basic_DiffABSValue(&x, &out, 2, 1, 0);
    ExpectValuesFrom(out, 2, {1, 0, 1});
}

TEST(MovingAverages, OutputKeptFromACalculationOverFewerBars)
{
    // A chart that keeps its output while bars arrive: the new bars are written too.
    IndicatorBench five(5);
    CPacket out;
    CPacket x = SeriesOf({1, 2, 3, 4, 5, 6, 7, 8});
    five.calc.Basic_SMA(&x, &out, 2, 0);
    ASSERT_EQ(out.GetPacketSize(), 5);
    IndicatorBench eight(8);
    eight.calc.Basic_SMA(&x, &out, 2, 0);
    EXPECT_EQ(out.GetPacketSize(), 8);
    ExpectValuesFrom(out, 1, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5});
}

TEST(MovingAverages, ColumnFormsAndInPlaceRuns)
{
    // Over the close column, over a series of the closes, and with the series as its own
    // output, every kind computes the same.
    CalculatorOnGoldenBars bars;
    CCalculator& calc = bars.calculator;
    for (int kind = MACT_EXPONENTIAL; kind <= MACT_ADAPTIVE; ++kind) {
        const auto type = ENMovingAvgCalcType(kind);
        CPacket fromColumn;
        CPacket fromSeries;
        CPacket inPlace = bars.Series("close");
        CPacket closes = bars.Series("close");
        EXPECT_EQ(calc.Basic_MovingAVG(PDT_CLOSE, &fromColumn, 14, type, 3), 0) << kind;
        EXPECT_EQ(calc.Basic_MovingAVG(&closes, &fromSeries, 14, type, 3), 0) << kind;
        EXPECT_EQ(calc.Basic_MovingAVG(&inPlace, &inPlace, 14, type, 3), 0) << kind;
        EXPECT_EQ(fromColumn.GetStartIndex(), fromSeries.GetStartIndex()) << kind;
        EXPECT_EQ(inPlace.GetStartIndex(), fromSeries.GetStartIndex()) << kind;
        EXPECT_GT(fromSeries.GetStartIndex(), 3) << kind;
        EXPECT_TRUE(AllFinite(fromSeries, fromSeries.GetStartIndex())) << kind;
        for (int i = fromSeries.GetStartIndex(); i < 1000; ++i) {
            ASSERT_EQ(fromColumn.GetValue(i), fromSeries.GetValue(i)) << kind << " at " << i;
            ASSERT_EQ(inPlace.GetValue(i), fromSeries.GetValue(i)) << kind << " at " << i;
        }
    }
    EXPECT_EQ(calc.IsInCorrectParsing(), 0);
}

} // namespace
