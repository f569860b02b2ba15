// Market breadth indicators over a breadth store made in code, and the open-interest line.
#include "IndicatorFixture.h"

#include <array>
#include <cmath>

namespace {

// A calculator over price bars rising by 1 and a breadth store of (advancing, declining,
// unchanged issues, advancing volume, declining volume) per bar.
struct BreadthBench : IndicatorBench {
    std::unique_ptr<CPacketMemory> breadth;

    explicit BreadthBench(const std::vector<std::array<double, 5>>& bars) : IndicatorBench(PriceRows(bars.size()))
    {
        std::vector<std::vector<double>> rows;
        for (std::size_t i = 0; i < bars.size(); ++i)
            rows.push_back({20240101.0 + i, bars[i][0], bars[i][1], bars[i][2], bars[i][3], bars[i][4]});
        breadth = MakeStore(rows);
        calc.SetPacketMemory(breadth.get(), 1);
    }

    static std::vector<std::vector<double>> PriceRows(std::size_t count)
    {
        Values closes;
        for (std::size_t i = 0; i < count; ++i)
            closes.push_back(10.0 + i);
        return BarsOfCloses(closes);
    }
};

const std::vector<std::array<double, 5>> kDays = {
    {1500, 500, 100, 300, 100}, {800, 1200, 0, 200, 400}, {1000, 0, 50, 500, 0},
    {600, 600, 200, 0, 300},    {900, 300, 100, 450, 150},
};

TEST(Breadth, PerDayValues)
{
    BreadthBench bench(kDays);
    CPacket out;
    const struct {
        int (CCalculator::*routine)(CPacket*, int);
        Values expected;
        int start;
    } cases[] = {
        {&CCalculator::Basic_ABI, {1000, 400, 1000, 0, 600}, 0},
        {&CCalculator::Basic_ADIssues, {1000, -400, 1000, 0, 600}, 0},
        {&CCalculator::Basic_ADLine, {1000, 600, 1600, 1600, 2200}, 1},
        {&CCalculator::Basic_ADLineBreadth, {0.75, 0.4, 1, 0.5, 0.75}, 0},
        {&CCalculator::Basic_ADRatio, {3, 800.0 / 1200, 0, 1, 3}, 0},
        {&CCalculator::Basic_CVI, {200, 0, 500, 200, 500}, 0},
        {&CCalculator::Basic_UpDownRatio, {3, 0.5, 0, 0, 3}, 0},
        {&CCalculator::Basic_UpDownVolume, {200, -200, 500, -300, 300}, 0},
        // 1,500 advancing and 500 declining issues on 300 and 100 of volume: 1.
        {&CCalculator::Basic_TRIN, {1, (800.0 / 1200) / 0.5, 0, 0, 1}, 0},
        // A day without unchanged issues repeats the previous value.
        {&CCalculator::Basic_BoltonTremblay,
         {0, 0, std::sqrt(20.0), std::sqrt(20.0), std::sqrt(20.0) + std::sqrt(6.0)}, 1},
    };
    for (const auto& c : cases) {
        ASSERT_EQ((bench.calc.*c.routine)(&out, 0), 0);
        EXPECT_EQ(out.GetStartIndex(), c.start);
        ExpectValuesFrom(out, 0, c.expected);
    }
    // A later first bar: the advance-decline line sums from there.
    ASSERT_EQ(bench.calc.Basic_ADLine(&out, 2), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    ExpectValuesFrom(out, 2, {1000, 1000, 1600});
}

TEST(Breadth, WindowsAndSmoothing)
{
    std::vector<std::array<double, 5>> days;
    for (int i = 0; i < 30; ++i)
        days.push_back({600.0 + 10 * (i % 7), 400.0 + 20 * (i % 5), 50, 300.0 + i, 200.0 + 2 * i});
    BreadthBench bench(days);
    CPacket out;
    // STIX over 21 from bar 0 starts at bar 20; the overbought/oversold line likewise.
    ASSERT_EQ(bench.calc.Basic_STIX(&out, 21, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 20);
    ASSERT_EQ(bench.calc.Basic_OverBoughtSold(&out, 21, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 20);

    // The summation adds each oscillator value to the previous sum, from the bar after the
    // oscillator's first value.
    CPacket oscillator;
    ASSERT_EQ(bench.calc.Basic_McClellanOscillator(&oscillator, 3, 5, 0), 0);
    EXPECT_EQ(oscillator.GetStartIndex(), 4);
    ASSERT_EQ(bench.calc.Basic_McClellanSummation(&out, 3, 5, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    double sum = oscillator.GetValue(4);
    EXPECT_DOUBLE_EQ(out.GetValue(4), sum);
    for (int i = 5; i < 30; ++i) {
        sum += oscillator.GetValue(i);
        EXPECT_NEAR(out.GetValue(i), sum, 1e-9) << i;
    }

    // The ten-bar TRIN of the window sums, and Bretz' five-bar sum of the daily TRIN.
    ASSERT_EQ(bench.calc.Basic_Open10TRIN(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 9);
    double sums[4] = {};
    for (int j = 3; j <= 12; ++j) {
        for (int k = 0; k < 4; ++k)
            sums[k] += days[j][k < 2 ? k : k + 1];
    }
    EXPECT_NEAR(out.GetValue(12), (sums[0] / sums[1]) / (sums[2] / sums[3]), 1e-12);
    CPacket daily;
    ASSERT_EQ(bench.calc.Basic_TRIN(&daily, 0), 0);
    ASSERT_EQ(bench.calc.Basic_BretzTRIN5(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 4);
    EXPECT_NEAR(out.GetValue(8), daily.GetValue(4) + daily.GetValue(5) + daily.GetValue(6) + daily.GetValue(7) + daily.GetValue(8), 1e-12);
    ASSERT_EQ(bench.calc.Basic_BreadthThrust(&out, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 9);
    double thrust = 0;
    for (int j = 0; j < 10; ++j)
        thrust += days[j][0] / (days[j][0] + days[j][1]) / 10;
    EXPECT_NEAR(out.GetValue(9), thrust, 1e-12);
}

TEST(Breadth, ArmsIndexOverAWindow)
{
    BreadthBench bench(kDays);
    CPacket out;
    // The day's issue ratio against the ratio of the window's volumes.
    ASSERT_EQ(bench.calc.Basic_ARMSIndex(&out, 2, 1, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 1, {(800.0 / 1200) / (500.0 / 500), 0, 1.0 / (500.0 / 300), 3 / (450.0 / 450)});
    // Smoothed over 2: the simple average of the values, its own start.
    CPacket smoothed;
    ASSERT_EQ(bench.calc.Basic_ARMSIndex(&smoothed, 2, 2, 0), 0);
    EXPECT_EQ(smoothed.GetStartIndex(), 3);
    EXPECT_NEAR(smoothed.GetValue(4), (out.GetValue(3) + out.GetValue(4)) / 2, 1e-12);

    // No advancing volume in the window: 0 on every bar of it.
    std::vector<std::array<double, 5>> quiet = kDays;
    for (auto& day : quiet)
        day[3] = 0;
    BreadthBench still(quiet);
    ASSERT_EQ(still.calc.Basic_ARMSIndex(&out, 2, 1, 0), 0);
    ExpectValuesFrom(out, 1, {0, 0, 0, 0});
}

TEST(Breadth, MissingStoresRefuseWithoutTheErrorState)
{
    IndicatorBench bench(BarsOfCloses({10, 11, 12, 13, 14, 15}));
    int (CCalculator::*const routines[])(CPacket*, int) = {
        &CCalculator::Basic_ABI,        &CCalculator::Basic_ADIssues,    &CCalculator::Basic_ADLine,
        &CCalculator::Basic_ADLineBreadth, &CCalculator::Basic_ADRatio,  &CCalculator::Basic_BoltonTremblay,
        &CCalculator::Basic_BreadthThrust, &CCalculator::Basic_BretzTRIN5, &CCalculator::Basic_CVI,
        &CCalculator::Basic_UpDownRatio, &CCalculator::Basic_UpDownVolume, &CCalculator::Basic_TRIN,
        &CCalculator::Basic_Open10TRIN, &CCalculator::Basic_MOBV,
    };
    CPacket out = SeriesOf({7, 7});
    for (auto routine : routines) {
        EXPECT_EQ((bench.calc.*routine)(&out, 0), -1);
        EXPECT_EQ(out.GetPacketSize(), 2);
    }
    EXPECT_EQ(bench.calc.Basic_ARMSIndex(&out, 2, 1, 0), -1);
    EXPECT_EQ(bench.calc.Basic_STIX(&out, 2, 0), -1);
    EXPECT_EQ(bench.calc.Basic_McClellanOscillator(&out, 2, 3, 0), -1);
    EXPECT_EQ(bench.calc.Basic_OBOiMv(&out, 2, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);

    // The start check still sets the error state.
    BreadthBench breadth(kDays);
    EXPECT_EQ(breadth.calc.Basic_ABI(&out, 9), -1);
    EXPECT_EQ(breadth.calc.IsInCorrectParsing(), 1);

    // Volume routines need the volume column.
    auto closesOnly = MakeStore(BarsOfCloses({10, 11, 12, 13}), PST_OHLC);
    IndicatorBench noVolume(4);
    noVolume.calc.SetPacketMemory(closesOnly.get(), 0);
    EXPECT_EQ(noVolume.calc.Basic_OBV(&out, 0), -1);
    EXPECT_EQ(noVolume.calc.Basic_AccumDist(&out, 0), -1);
    EXPECT_EQ(noVolume.calc.Basic_MoneyFlowIndex(&out, 2, 0), -1);
    EXPECT_EQ(noVolume.calc.IsInCorrectParsing(), 0);
}

TEST(Breadth, OnBalanceOpenInterest)
{
    // The open interest itself is added, from the window's first value.
    IndicatorBench bench(BarsOfCloses({10, 11, 12, 13, 14}));
    auto interest = MakeStore({{1, 0, 0, 0, 100, 0}, {2, 0, 0, 0, 120, 0}, {3, 0, 0, 0, 110, 0},
                               {4, 0, 0, 0, 110, 0}, {5, 0, 0, 0, 130, 0}});
    bench.calc.SetPacketMemory(interest.get(), 3);
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_OBOiMv(&out, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {100 + 120 - 110, 120 - 110, 110 + 130});
}

} // namespace
