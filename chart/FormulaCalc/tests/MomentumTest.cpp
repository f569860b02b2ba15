// Momentum and price oscillators.
#include "GoldenBars.h"
#include "IndicatorFixture.h"

namespace {

TEST(Momentum, ChangesOverALag)
{
    IndicatorBench bench(20);
    Values values = Rising(20);
    CPacket late = SeriesOf(values, 3);
    CPacket out;
    bench.calc.Basic_Momentum(&late, &out, 10, 0);
    EXPECT_EQ(out.GetStartIndex(), 13);
    EXPECT_DOUBLE_EQ(out.GetValue(13), values[13] / values[3] * 100);

    CPacket x = SeriesOf({50, 0, 40, 60, 20, 30});
    bench.calc.m_nDataCount = 6;
    // A zero base divides nothing: 0.
    bench.calc.Basic_Momentum(&x, &out, 1, 0);
    ExpectValuesFrom(out, 1, {0, 0, 150, 100.0 / 3, 150});
    bench.calc.Basic_ROC(&x, &out, 100, 2, 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {-20, 0, -50, -50});
    bench.calc.Basic_ROC(&x, &out, 0, 2, 0);
    ExpectValuesFrom(out, 2, {0, 0, 0, 0});
    bench.calc.Basic_NCO(&x, &out, 2, 0);
    ExpectValuesFrom(out, 2, {-10, 60, -20, -30});
    // An output that is also the source: the ratios of the values it held.
    CPacket self = SeriesOf({50, 0, 40, 60, 20, 30});
    bench.calc.Basic_ROC(&self, &self, 100, 2, 0);
    ExpectValuesFrom(self, 2, {-20, 0, -50, -50});

    CPacket performance = SeriesOf({0, 50, 40, 60}, 1);
    bench.calc.m_nDataCount = 4;
    bench.calc.Basic_PerformancePct(&performance, &out, 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, {0, -20, 20});
    CPacket fromZero = SeriesOf({0, 50, 40, 60});
    bench.calc.Basic_PerformancePct(&fromZero, &out, 0);
    ExpectValuesFrom(out, 0, {0, 0, 0, 0});
}

TEST(Momentum, PairwiseOscillators)
{
    IndicatorBench bench(4);
    CPacket a = SeriesOf({10, 20, 30, 40});
    CPacket b = SeriesOf({5, 0, 10, 20}, 1);
    CPacket out;
    bench.calc.Basic_Ratio(&a, &b, &out, 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, {0, 3, 2});
    bench.calc.Basic_OscillatorPct(&a, &b, &out, 0);
    ExpectValuesFrom(out, 1, {0, 200, 100});
    // An output that is also a source keeps its values while it is written.
    bench.calc.Basic_Oscillator(&a, &b, &a, 0);
    ExpectValuesFrom(a, 1, {20, 20, 20});
}

TEST(Momentum, MacdAndItsHistogram)
{
    CalculatorOnGoldenBars bars;
    const CPacket macd = bars.Run("MACD(C,12,26)");
    const CPacket histogram = bars.Run("MACDOscillator(C,12,26,9)");
    EXPECT_EQ(macd.GetStartIndex(), 25);
    EXPECT_EQ(histogram.GetStartIndex(), 33);
    // The signal line is the simple average of the MACD over 9 bars.
    for (int i = 33; i < 1000; ++i) {
        double signal = 0;
        for (int j = i - 8; j <= i; ++j)
            signal += macd.GetValue(j) / 9;
        ASSERT_NEAR(histogram.GetValue(i), macd.GetValue(i) - signal, 1e-9) << i;
    }
}

TEST(Momentum, SmoothedChangeOscillators)
{
    IndicatorBench bench(30);
    CPacket constant = SeriesOf(Values(30, 8));
    CPacket rising = SeriesOf(Rising(30));
    CPacket out;
    bench.calc.Basic_TRIX(&constant, &out, 5, 2);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, Values(27, 0));
    // A plain ratio, 1 once both smoothings have started, not 100.
    bench.calc.Basic_TSI(&rising, &out, 5, 3, 2);
    EXPECT_EQ(out.GetStartIndex(), 2 + 5 + 3 - 1);
    ExpectValuesFrom(out, 9, Values(21, 1));
}

TEST(Momentum, StrengthIndexes)
{
    IndicatorBench bench(20);
    CPacket rising = SeriesOf(Rising(20));
    CPacket falling = SeriesOf({30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11});
    CPacket constant = SeriesOf(Values(20, 3));
    CPacket out;
    bench.calc.Basic_RSI(&rising, &out, 14, 1);
    EXPECT_EQ(out.GetStartIndex(), 15);
    ExpectValuesFrom(out, 15, Values(5, 100));
    bench.calc.Basic_RSI(&constant, &out, 14, 0);
    ExpectValuesFrom(out, 14, Values(6, 0));
    bench.calc.Basic_NMO(&rising, &out, 14, 0);
    ExpectValuesFrom(out, 14, Values(6, 100));
    bench.calc.Basic_NMO(&falling, &out, 14, 0);
    ExpectValuesFrom(out, 14, Values(6, -100));

    // Momentum over 2 bars, Wilder's smoothing over 3.
    IndicatorBench ten(10);
    CPacket y = SeriesOf({10, 12, 11, 14, 13, 12, 15, 16, 14, 13});
    ten.calc.Basic_RMI(&y, &out, 3, 2, 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 4, {100, 62.5, 76, 88.46153846153847, 74.04426559356138, 42.716192687173525});
    // A negative momentum would read far outside the series: refused like a period.
    EXPECT_EQ(ten.calc.Basic_RMI(&y, &out, 6, -2, 0), -1);

    // The average of the rises: 0 before it starts.
    IndicatorBench five(5);
    CPacket steps = SeriesOf({1, 2, 3, 2, 5});
    five.calc.Basic_UpAverage(&steps, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 1, {0, 0, 2.0 / 3, 13.0 / 9});
    CPacket ones = SeriesOf({1, 2, 3, 4, 5});
    five.calc.Basic_UpAverage(&ones, &out, 3, 0);
    ExpectValuesFrom(out, 3, {1, 1});
    five.calc.Basic_UpAverage(&ones, &out, 0, 0); // no period, no average: 0
    ExpectValuesFrom(out, 0, {0, 0, 0, 0, 0});

    // Omega: the mean of RSI and disparity.
    CalculatorOnGoldenBars bars;
    const CPacket omega = bars.Run("OmegaIndex(C,14,20)");
    const CPacket rsi = bars.Run("RSI(C,14)");
    const CPacket disparity = bars.Run("Disparity(C,20)");
    EXPECT_EQ(omega.GetStartIndex(), 19);
    for (int i = 19; i < 1000; ++i)
        ASSERT_DOUBLE_EQ(omega.GetValue(i), (rsi.GetValue(i) + disparity.GetValue(i)) / 2) << i;
}

TEST(Momentum, MovingSum)
{
    IndicatorBench bench(5);
    CPacket x = SeriesOf({1, 2, 3, 4, 5});
    CPacket out;
    bench.calc.Basic_MovingSum(&x, &out, 3, 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {6, 9, 12});
    // A window holding an empty value has no sum; the others stay exact.
    IndicatorBench eight(8);
    CPacket gap = SeriesOf({0.1, 0.2, 0.3, E, 0.5, 0.6, 0.7, 0.8});
    eight.calc.Basic_MovingSum(&gap, &out, 2, 0);
    ExpectValuesFrom(out, 1, {0.30000000000000004, 0.5, E, E, 1.1, 1.3, 1.5});
    // In place.
    bench.calc.Basic_MovingSum(&x, &x, 3, 0);
    ExpectValuesFrom(x, 2, {6, 9, 12});
}

TEST(Momentum, SonarAndQStick)
{
    IndicatorBench bench(6);
    CPacket x = SeriesOf({0, 0, 0, 0, 4, 8});
    CPacket out;
    // Averages over 2: 0, 0, 0, 2, 6 from bar 1; against the bar before, a zero base gives 0.
    bench.calc.Basic_SONAR(&x, &out, 2, 1, MACT_SIMPLE, 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, {0, 0, 200});

    // The exponential average of close - open from the first bar: the first value at bar 4.
    IndicatorBench daily = DailyBench();
    daily.calc.Basic_QStick(&out, 5, 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 0, {2, 5.0 / 3, 4.0 / 9, 35.0 / 27, 124.0 / 81, 0.3539094650205764});
}

TEST(Momentum, ThroughFormulas)
{
    CalculatorOnDailyBars run;
    ExpectValuesFrom(run.Run("Qstick(5)"), 4, {124.0 / 81, 0.3539094650205764});
    ExpectValuesFrom(run.Run("LineOscillator(h,l,2)"), 1, {5, 3.5, 5.5, 6, 4.5});
    ExpectValuesFrom(run.Run("UpAverage(c,2)"), 2, {0.5, 1.75, 1.875, 0.9375});
    EXPECT_TRUE(Errors(run.calculator).isEmpty());
}

} // namespace
