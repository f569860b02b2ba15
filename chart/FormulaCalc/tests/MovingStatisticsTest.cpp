// Moving covariance, dispersion and beta, detrending, the detrended price and forecast
// oscillators, and bar compression.
#include "IndicatorFixture.h"

namespace {

TEST(MovingStatistics, BetaOfAnUnchangingSeriesIsZero)
{
    IndicatorBench bench(6);
    CPacket flat = SeriesOf({5, 5, 5, 5, 5, 5});
    CPacket other = SeriesOf({1, 4, 2, 8, 5, 7});
    CPacket beta;
    ASSERT_EQ(bench.calc.Basic_BetaCoefMv(&flat, &other, &beta, 0, 3, 0), 0);
    EXPECT_EQ(beta.GetStartIndex(), 2);
    ExpectValuesFrom(beta, 2, {0, 0, 0, 0});
}

TEST(MovingStatistics, CovarianceAndDispersionByHand)
{
    IndicatorBench bench(4);
    CPacket a = SeriesOf({1, 2, 3, 4});
    CPacket b = SeriesOf({2, 4, 6, 9}, 1);
    CPacket covariance;
    // Windows from the later start index: (4, 6) against (2, 3), then (6, 9) against (3, 4).
    ASSERT_EQ(bench.calc.Basic_CovarianceMv(&a, &b, &covariance, 2, 0), 0);
    EXPECT_EQ(covariance.GetStartIndex(), 2);
    ExpectValuesFrom(covariance, 2, {1, 1.5});
    // One-bar windows have no covariance: 0.
    ASSERT_EQ(bench.calc.Basic_CovarianceMv(&a, &b, &covariance, 1, 0), 0);
    ExpectValuesFrom(covariance, 1, {0, 0, 0});

    CPacket doubling = SeriesOf({1, 2, 4, 8});
    CPacket dispersion;
    ASSERT_EQ(bench.calc.Basic_DispersionMv(&doubling, &dispersion, 3, 0), 0);
    EXPECT_EQ(dispersion.GetStartIndex(), 2);
    // The root of the mean absolute log change.
    ExpectValuesFrom(dispersion, 2, {std::sqrt(std::log(2.0)), std::sqrt(std::log(2.0))});
}

TEST(MovingStatistics, DetrendingAStraightLine)
{
    Values line;
    for (int i = 0; i < 8; ++i)
        line.push_back(2.0 * i + 5.0);
    IndicatorBench bench(BarsOfCloses(line));
    bench.calc.SetCalcInfoFormular("DeTrend(c)");
    const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, 0);
    EXPECT_EQ(result.GetStartIndex(), 0);
    EXPECT_EQ(Computed(result), Values(8, 3.0)); // x(lo) − 2 at every bar

    // From a later first bar the constant is that bar's value less the slope.
    CPacket source = SeriesOf(line, 3);
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_Detrend(&source, &out, 0, 5), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 3, {9, 9, 9, E});

    // A real-time calculation marks the bars up to the range's end for recomputing.
    bench.calc.SetCalcDataParsingORG(DPT_APPENDED);
    bench.calc.m_nDayChangeCount = 2;
    ASSERT_EQ(bench.calc.Basic_Detrend(&source, &out, 0, 5), 0);
    EXPECT_EQ(bench.calc.GetDayChangeCount(), 5);
}

TEST(MovingStatistics, DetrendedAndForecastOscillators)
{
    Values line;
    for (int i = 0; i < 10; ++i)
        line.push_back(3.0 * i + 10.0);
    IndicatorBench bench(BarsOfCloses(line));
    const auto run = [&](const char* formula) {
        bench.calc.SetCalcInfoFormular(formula);
        return bench.calc.Calculate(DPT_WHOLE, -1, 0);
    };

    // The forecast of a straight line is its value one bar back.
    const CPacket forecast = run("ForecastOscillator(c,4)");
    EXPECT_EQ(forecast.GetStartIndex(), 4);
    for (int i = 4; i < 10; ++i)
        EXPECT_NEAR(forecast.GetValue(i), 3.0 * 100.0 / line[i], 1e-9) << i;

    // DPO with period 4: the close minus the 4-bar average three bars earlier.
    const CPacket dpo = run("DPO(c,4)");
    EXPECT_EQ(dpo.GetStartIndex(), 6);
    for (int i = 6; i < 10; ++i)
        EXPECT_NEAR(dpo.GetValue(i), line[i] - (line[i - 3] - 4.5), 1e-9) << i;

    // Period 1: the checked length is negative.
    EXPECT_EQ(run("DPO(c,1)").GetStartIndex(), CCalculator::kNoValidStart);
}

// Ten bars: open i, high 10 + i, low i − 10, close i + 0.5, volume 1 + i, date-time 100 + i.
IndicatorBench TenBars()
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({100.0 + i, double(i), 10.0 + i, i - 10.0, i + 0.5, 1.0 + i});
    return IndicatorBench(rows);
}

TEST(Compression, GroupsOfBarsMergedOverTheirPositions)
{
    IndicatorBench bench = TenBars();
    CPacket merged[6];
    ASSERT_EQ(bench.calc.Basic_Compress(merged, 1, 2), 0);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(merged[k].GetStartIndex(), 2);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(merged[k].GetValue(i), bench.store->GetValue(ENPacketDataType(k), i)) << k << " at " << i;
    }

    // Groups 0..3, 4..7 and 8..9 (the last one shorter).
    ASSERT_EQ(bench.calc.Basic_Compress(merged, 4, 0), 0);
    ExpectValuesFrom(merged[0], 0, {103, 103, 103, 103, 107, 107, 107, 107, 109, 109}, "date-time");
    ExpectValuesFrom(merged[1], 0, {0, 0, 0, 0, 4, 4, 4, 4, 8, 8}, "open");
    ExpectValuesFrom(merged[2], 0, {13, 13, 13, 13, 17, 17, 17, 17, 19, 19}, "high");
    ExpectValuesFrom(merged[3], 0, {-10, -10, -10, -10, -6, -6, -6, -6, -2, -2}, "low");
    ExpectValuesFrom(merged[4], 0, {3.5, 3.5, 3.5, 3.5, 7.5, 7.5, 7.5, 7.5, 9.5, 9.5}, "close");
    ExpectValuesFrom(merged[5], 0, {10, 10, 10, 10, 26, 26, 26, 26, 19, 19}, "volume");

    EXPECT_EQ(bench.calc.Basic_Compress(merged, 0, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 1);
}

TEST(Compression, MergedBarOfAPosition)
{
    IndicatorBench bench = TenBars();
    const struct {
        int position;
        int first; // the group's first bar
    } cases[] = {
        {5, 5}, {6, 5}, {8, 5}, // inside a group: its own group
        {9, 0},                 // the next bar starts a new group: the group before
        {4, 0},                 // the end of the first group: no group before it, its own
        {0, 0},
    };
    for (const auto& c : cases) {
        const tagPacketCoreData bar = bench.calc.Basic_CompressPos(5, c.position);
        EXPECT_EQ(bar.dOpen, c.first) << c.position;
        EXPECT_EQ(bar.dHigh, 10.0 + c.first + 4) << c.position;
        EXPECT_EQ(bar.dLow, c.first - 10.0) << c.position;
        EXPECT_EQ(bar.dClose, c.first + 4.5) << c.position;
        EXPECT_EQ(bar.dDateTime, 104.0 + c.first) << c.position;
        EXPECT_EQ(bar.dVolume, 5.0 * (1 + c.first) + 10.0) << c.position;
        EXPECT_EQ(bar.dExtra, 1.0) << c.position;
    }
    // No group size: an empty bar.
    const tagPacketCoreData none = bench.calc.Basic_CompressPos(0, 3);
    EXPECT_TRUE(IsEmptyValue(none.dClose));
}

} // namespace
