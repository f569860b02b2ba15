// The routines that slide their windows (running sums, sliding deviations, queues of window
// extremes) against the direct definition of every window: a long series whose values span
// 1 to 1e6, where a plain running sum would drift, and short series with too few bars, empty
// values inside the window and flat windows.
#include "AccuracySeries.h"
#include "IndicatorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// A named namespace: a unity build joins this file with other tests whose file-local helpers
// have the same names.
namespace slidingaccuracy {

constexpr double kEmptyValue = CHART_EMPTY_VALUE;

using accuracy::WideWalk;

// The direct definitions of every window, evaluated in long double: the mean and the
// population and sample deviations of the window of n values ending at each bar.
struct Direct {
    std::vector<long double> mean, population, sample;
    int count = 0; // the window's length
};

Direct DirectWindows(const Values& v, int n)
{
    Direct d;
    d.count = n;
    for (int end = n - 1; end < static_cast<int>(v.size()); ++end) {
        long double total = 0;
        for (int j = end - n + 1; j <= end; ++j)
            total += v[static_cast<std::size_t>(j)];
        const long double mean = total / n;
        long double squares = 0;
        for (int j = end - n + 1; j <= end; ++j) {
            const long double x = v[static_cast<std::size_t>(j)] - mean;
            squares += x * x;
        }
        d.mean.push_back(mean);
        d.population.push_back(std::sqrt(squares / n));
        d.sample.push_back(std::sqrt(squares / (n - 1)));
    }
    return d;
}

// Whether got is within 1e-12 relative of want. In a flat window the deviation is 0, and the
// direct definition in doubles leaves there what the rounding of its mean leaves (a plain sum
// of n values: up to about n units in the last place of the mean), which the bound allows.
::testing::AssertionResult WithinTolerance(double got, long double want, long double mean, int n, int bar)
{
    const long double error = std::fabs(static_cast<long double>(got) - want);
    if (error <= 1e-12L * std::fabs(want) + 2.5e-16L * n * std::fabs(mean))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bar " << bar << ": " << got << " against " << static_cast<double>(want)
                                         << " (relative " << static_cast<double>(error / std::fabs(want)) << ")";
}

using Routine = int (*)(CCalculator&, CPacket*, CPacket*, int period);

int Sma(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_SMA(in, out, n, 0);
}
int Deviation(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_StdDevMv(in, out, 0, n, 0);
}
int SampleDeviation(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_StdDevMv(in, out, 1, n, 0);
}
int BollingerUp(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_BollingerUpDn(in, out, FT_Bollinger_Up, 2.0, n, MACT_SIMPLE, 0);
}

int MovingSum(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_MovingSum(in, out, n, 0);
}

long double DirectSma(const Direct& d, std::size_t k)
{
    return d.mean[k];
}
long double DirectDeviation(const Direct& d, std::size_t k)
{
    return d.population[k];
}
long double DirectSampleDeviation(const Direct& d, std::size_t k)
{
    return d.sample[k];
}
long double DirectSum(const Direct& d, std::size_t k)
{
    return d.mean[k] * d.count;
}
long double DirectBollingerUp(const Direct& d, std::size_t k)
{
    return d.mean[k] + 2 * d.population[k];
}

struct SlidingCase {
    const char* name;
    Routine routine;
    long double (*direct)(const Direct&, std::size_t window);
};

const SlidingCase kCases[] = {
        {"SMA", Sma, DirectSma},
        {"StdDevMv", Deviation, DirectDeviation},
        {"StdDevMv sample", SampleDeviation, DirectSampleDeviation},
        {"Bollinger_Up", BollingerUp, DirectBollingerUp},
        {"MovingSum", MovingSum, DirectSum},
};

// Every window of the routine's result against the direct definition.
void CheckWindows(const SlidingCase& c, const Values& values, int period, const Direct& direct)
{
    IndicatorBench bench(static_cast<int>(values.size()));
    CPacket source = SeriesOf(values);
    CPacket result;
    EXPECT_EQ(c.routine(bench.calc, &source, &result, period), 0) << c.name;
    EXPECT_EQ(result.GetStartIndex(), period - 1) << c.name;
    int failures = 0;
    for (int i = period - 1; i < static_cast<int>(values.size()) && failures < 5; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - period + 1);
        const auto near = WithinTolerance(result.GetValue(i), c.direct(direct, k), direct.mean[k], period, i);
        EXPECT_TRUE(near) << c.name << " " << period;
        failures += !near;
    }
}

void CheckWindows(const Values& values, int period)
{
    const Direct direct = DirectWindows(values, period);
    for (const SlidingCase& c : kCases)
        CheckWindows(c, values, period, direct);
}

TEST(SlidingAccuracy, EqualTheDirectDefinitionOverAMillionBarsFromOneToAMillion)
{
    const Values values = WideWalk(1000000);
    for (const int period : {14, 200})
        CheckWindows(values, period);
}

TEST(SlidingAccuracy, ShortSeriesFlatWindowsAndTrends)
{
    const Values flat(50, 1234.5678);
    const Values rising = Rising(60, 1e6, 0.001);     // a trend far from its centre
    const Values steps = {1e6, 1e6, 1, 1, 1, 1, 1e6, 5, 5, 5, 5, 5, 5, 5, 5, 7};
    for (const int period : {2, 3, 5, 10}) {
        CheckWindows(flat, period);
        CheckWindows(rising, period);
        CheckWindows(steps, period);
    }
}

void ExpectFewerBarsRefused(Routine routine, const char* name)
{
    IndicatorBench bench(5);
    CPacket source = SeriesOf(Rising(5));
    CPacket result;
    EXPECT_EQ(routine(bench.calc, &source, &result, 6), -1) << name;
}

TEST(SlidingAccuracy, FewerBarsThanThePeriodAreRefused)
{
    for (const SlidingCase& c : kCases)
        ExpectFewerBarsRefused(c.routine, c.name);
}

// A window holding an empty value: the average and the bands are empty there, the deviation
// takes what the direct definition gives (the empty value enters its arithmetic); the windows
// before (from the second: where a window meets an empty value the average's start index moves
// one bar on, and the band's first bar with it) and after it are exact. The empty value sits at
// an even and an odd bar and at the last one (the checks go two values at a time, the last alone).
TEST(SlidingAccuracy, EmptyValuesInsideTheWindow)
{
    constexpr int kPeriod = 5;
    for (const int empty : {12, 13, 40}) {
        Values values = Rising(41, 100, 0.5);
        values[static_cast<std::size_t>(empty)] = kEmptyValue;
        const Direct direct = DirectWindows(values, kPeriod);
        for (const SlidingCase& c : kCases) {
            IndicatorBench bench(static_cast<int>(values.size()));
            CPacket source = SeriesOf(values);
            CPacket result;
            ASSERT_EQ(c.routine(bench.calc, &source, &result, kPeriod), 0);
            for (int i = kPeriod; i < static_cast<int>(values.size()); ++i) {
                if (i >= empty && i < empty + kPeriod) {
                    if (c.routine == Sma || c.routine == BollingerUp || c.routine == MovingSum)
                        EXPECT_EQ(result.GetValue(i), kEmptyValue) << c.name << " bar " << i;
                    else
                        EXPECT_FALSE(std::isfinite(result.GetValue(i)) && result.GetValue(i) < 1e100)
                            << c.name << " bar " << i;
                    continue;
                }
                const std::size_t k = static_cast<std::size_t>(i - kPeriod + 1);
                EXPECT_TRUE(WithinTolerance(result.GetValue(i), c.direct(direct, k), direct.mean[k], kPeriod, i))
                    << c.name << ", empty value at " << empty;
            }
        }
    }
}

// The window extremes of Williams %R, the slow stochastic and the price channel slide in a
// queue of candidates: the extremes, and so the values, equal those of scanning each window.
TEST(SlidingAccuracy, WindowExtremesEqualAScanOfEveryWindow)
{
    const Values close = WideWalk(20000);
    std::vector<std::vector<double>> rows;
    Values high, low;
    for (std::size_t i = 0; i < close.size(); ++i) {
        // Equal highs and lows recur (every fifth bar repeats its predecessor's), so that ties
        // leave the window too.
        const double h = i % 5 == 4 ? high.back() : close[i] * 1.004;
        const double l = i % 5 == 4 ? low.back() : close[i] * 0.996;
        high.push_back(h);
        low.push_back(l);
        rows.push_back({20000103.0 + static_cast<double>(i), close[i], h, l, close[i], 1000});
    }
    IndicatorBench bench(rows);
    for (const int period : {1, 2, 14, 200}) {
        CPacket williams;
        ASSERT_EQ(bench.calc.Basic_WilliamsR(&williams, period, 0), 0);
        int failures = 0;
        for (int i = period - 1; i < static_cast<int>(close.size()) && failures < 5; ++i) {
            const double hh = *std::max_element(high.begin() + i - period + 1, high.begin() + i + 1);
            const double ll = *std::min_element(low.begin() + i - period + 1, low.begin() + i + 1);
            const double want = hh == ll ? 0.0 : (close[static_cast<std::size_t>(i)] - hh) * 100.0 / (hh - ll);
            EXPECT_EQ(williams.GetValue(i), want) << "period " << period << " bar " << i;
            failures += williams.GetValue(i) != want;
        }
    }
}

// Aroon's lines place the window's highest high and lowest low (over period + 1 bars, the
// earliest bar winning ties) by scanning short windows and from block extremes for longer
// ones: they equal scanning each window, with ties, a flat stretch and windows as long as the
// series. An empty high late in the series is the largest value there is, as the step-by-step
// form reads it; with a low that is not a number, the windows without it keep their values.
TEST(SlidingAccuracy, AroonPositionsEqualAScanOfEveryWindow)
{
    const Values close = WideWalk(20000);
    std::vector<std::vector<double>> rows;
    Values highs, lows;
    for (std::size_t i = 0; i < close.size(); ++i) {
        const double h = i % 5 == 4 ? highs.back() : close[i] * 1.004; // equal highs and lows recur
        const double l = i % 5 == 4 ? lows.back() : close[i] * 0.996;
        highs.push_back(h);
        lows.push_back(l);
        rows.push_back({20000103.0 + static_cast<double>(i), close[i], h, l, close[i], 1000});
    }
    struct Unsound {
        const char* what;
        int bar;    // -1: none
        int column; // of the rows: 2 the high, 3 the low
        double value;
    };
    const Unsound unsound[] = {
            {"no unsound value", -1, 2, 0.0},
            {"an empty high at bar 19,000", 19000, 2, E},
            {"a low not a number at bar 19,990", 19990, 3, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Unsound& u : unsound) {
        std::vector<std::vector<double>> withUnsound = rows;
        Values high = highs, low = lows;
        if (u.bar >= 0) {
            withUnsound[static_cast<std::size_t>(u.bar)][static_cast<std::size_t>(u.column)] = u.value;
            (u.column == 2 ? high : low)[static_cast<std::size_t>(u.bar)] = u.value;
        }
        IndicatorBench bench(withUnsound);
        const int bars = static_cast<int>(close.size());
        for (const int period : {1, 2, 14, 47, 48, 200, bars - 1}) {
            CPacket up, down, oscillator;
            ASSERT_EQ(bench.calc.Basic_Aroon(&up, &down, period, 0), 0);
            ASSERT_EQ(bench.calc.Basic_AroonOsc(&oscillator, period, 0), 0);
            EXPECT_EQ(up.GetStartIndex(), period);
            int failures = 0;
            for (int i = period; i < bars && failures < 5; ++i) {
                if (std::isnan(u.value) && u.bar >= i - period && u.bar <= i)
                    continue;
                const auto from = high.begin() + i - period;
                const long long highAt = std::max_element(from, high.begin() + i + 1) - high.begin();
                const long long lowAt = std::min_element(low.begin() + i - period, low.begin() + i + 1) - low.begin();
                const double wantUp = static_cast<double>(highAt - i + period) / period * 100.0;
                const double wantDown = static_cast<double>(lowAt - i + period) / period * 100.0;
                const bool same = up.GetValue(i) == wantUp && down.GetValue(i) == wantDown
                                  && oscillator.GetValue(i) == wantUp - wantDown;
                EXPECT_TRUE(same) << u.what << ", period " << period << " bar " << i << ": " << up.GetValue(i) << " "
                                  << wantUp << ", " << down.GetValue(i) << " " << wantDown << ", "
                                  << oscillator.GetValue(i);
                failures += !same;
            }
        }
    }
}

// The linearly weighted windows (weight 1 for the oldest value, n for the newest): the
// weighted average and the moving regression line (its value at the window's oldest bar),
// whose sums slide in blocks, against each window summed in long double.
struct WeightedDirect {
    long double weighted, plain; // the sums of k × x and of x over the window
};

WeightedDirect WeightedWindow(const Values& v, int n, int end)
{
    WeightedDirect d{0, 0};
    for (int k = 1; k <= n; ++k) {
        const long double x = v[static_cast<std::size_t>(end - n + k)];
        d.weighted += k * x;
        d.plain += x;
    }
    return d;
}

long double DirectWeightedMA(const WeightedDirect& d, int n)
{
    return d.weighted / (n * (n + 1) / 2.0L);
}

long double DirectRegressionLine(const WeightedDirect& d, int n)
{
    const long double sx = n * (n + 1) / 2.0L;
    const long double sxx = n * (n + 1) * (2.0L * n + 1) / 6.0L;
    const long double denominator = n * sxx - sx * sx;
    const long double slope = denominator == 0 ? 0 : (n * d.weighted - sx * d.plain) / denominator;
    return (d.plain - slope * sx) / n + slope;
}

int WeightedMA(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_WeightedMA(in, out, n, 0);
}
int RegressionLine(CCalculator& c, CPacket* in, CPacket* out, int n)
{
    return c.Basic_RegressionLineMv(in, out, n, 0, -1);
}

struct WeightedCase {
    const char* name;
    Routine routine;
    long double (*direct)(const WeightedDirect&, int period);
};

const WeightedCase kWeightedCases[] = {
        {"WeightedMA", WeightedMA, DirectWeightedMA},
        {"RegressionLineMv", RegressionLine, DirectRegressionLine},
};

// Every `stride`-th window of each routine against its direct definition (the line's error
// is measured against the window's mean, as a flat window's line is 0 + its value).
void CheckWeightedWindows(const Values& values, int period, int stride = 1)
{
    for (const WeightedCase& c : kWeightedCases) {
        IndicatorBench bench(static_cast<int>(values.size()));
        CPacket source = SeriesOf(values);
        CPacket result;
        ASSERT_EQ(c.routine(bench.calc, &source, &result, period), 0) << c.name;
        EXPECT_EQ(result.GetStartIndex(), period - 1) << c.name;
        int failures = 0;
        for (int i = period - 1; i < static_cast<int>(values.size()) && failures < 5; i += stride) {
            const WeightedDirect d = WeightedWindow(values, period, i);
            const auto near = WithinTolerance(result.GetValue(i), c.direct(d, period), d.plain / period, period, i);
            EXPECT_TRUE(near) << c.name << " " << period;
            failures += !near;
        }
    }
}

TEST(SlidingAccuracy, WeightedWindowsEqualTheDirectDefinitionOverAMillionBars)
{
    const Values values = WideWalk(1000000);
    CheckWeightedWindows(values, 14);
    CheckWeightedWindows(values, 200, 7); // every seventh window: each costs 200 terms
}

TEST(SlidingAccuracy, WeightedWindowsOfShortSeriesFlatWindowsAndSteps)
{
    const Values flat(50, 1234.5678);
    const Values rising = Rising(60, 1e6, 0.001);
    const Values steps = {1e6, 1e6, 1, 1, 1, 1, 1e6, 5, 5, 5, 5, 5, 5, 5, 5, 7};
    for (const int period : {1, 2, 3, 5, 7, 10}) {
        CheckWeightedWindows(flat, period);
        CheckWeightedWindows(rising, period);
        CheckWeightedWindows(steps, period);
    }
    for (const WeightedCase& c : kWeightedCases)
        ExpectFewerBarsRefused(c.routine, c.name);
}

// An empty value enters the arithmetic of the windows that hold it (they are far off the
// values); the windows before and after it equal their direct definition. The blocks of five
// bars finish their windows two at a time with the fifth alone: the empty value lies in the
// first block, at either bar of a pair or the bar alone of a middle block, or in the last block.
TEST(SlidingAccuracy, WeightedWindowsAroundAnEmptyValue)
{
    for (const int empty : {2, 12, 13, 14, 17, 37}) {
        Values values = Rising(40, 100, 0.5);
        values[empty] = kEmptyValue;
        for (const WeightedCase& c : kWeightedCases) {
            IndicatorBench bench(static_cast<int>(values.size()));
            CPacket source = SeriesOf(values);
            CPacket result;
            ASSERT_EQ(c.routine(bench.calc, &source, &result, 5), 0) << c.name;
            for (int i = 4; i < 40; ++i) {
                if (i >= empty && i <= empty + 4) {
                    // Summed as each window is by itself: the oldest value weighs 1 in the
                    // average, which stays finite there.
                    EXPECT_FALSE(std::fabs(result.GetValue(i)) < 1e6) << c.name << " bar " << i;
                    if (c.direct == DirectWeightedMA && i == empty + 4) {
                        EXPECT_TRUE(std::isfinite(result.GetValue(i))) << "empty at " << empty;
                    }
                    continue;
                }
                const WeightedDirect d = WeightedWindow(values, 5, i);
                EXPECT_TRUE(WithinTolerance(result.GetValue(i), c.direct(d, 5), d.plain / 5, 5, i))
                    << c.name << " empty at " << empty << " bar " << i;
            }
        }
    }
}

// A not-a-number beside an empty value must not hide it: the empty value still sends the
// windows to their definition, where the average whose oldest value is empty stays finite
// (the block sums would give not-a-number there). The two bars lie in one block's pair of
// windows, and at the same place of two neighbouring blocks.
TEST(SlidingAccuracy, WeightedWindowsSeeAnEmptyValueBesideANotANumber)
{
    for (const auto& [nan, empty] : {std::pair{20, 21}, std::pair{17, 22}}) {
        Values values = Rising(40, 100, 0.5);
        values[static_cast<std::size_t>(nan)] = std::nan("");
        values[static_cast<std::size_t>(empty)] = kEmptyValue;
        IndicatorBench bench(static_cast<int>(values.size()));
        CPacket source = SeriesOf(values);
        CPacket result;
        ASSERT_EQ(WeightedMA(bench.calc, &source, &result, 5), 0);
        EXPECT_TRUE(std::isfinite(result.GetValue(empty + 4))) << "empty at " << empty << " beside " << nan;
        const WeightedDirect d = WeightedWindow(values, 5, empty + 5);
        EXPECT_TRUE(WithinTolerance(result.GetValue(empty + 5), DirectWeightedMA(d, 5), d.plain / 5, 5, empty + 5));
    }
}

// The Chande momentum oscillator: the rises and the falls of each window's changes, summed in
// blocks, against each window added up in long double; the oscillator's scale is 100.
void CheckCmo(const Values& values, int period, int stride = 1)
{
    IndicatorBench bench(static_cast<int>(values.size()));
    CPacket source = SeriesOf(values);
    CPacket result;
    ASSERT_EQ(bench.calc.Basic_CMO(&source, &result, period, 0), 0);
    EXPECT_EQ(result.GetStartIndex(), period);
    int failures = 0;
    for (int i = period; i < static_cast<int>(values.size()) && failures < 5; i += stride) {
        long double rises = 0, falls = 0;
        for (int j = i - period + 1; j <= i; ++j) {
            const long double change = static_cast<long double>(values[static_cast<std::size_t>(j)])
                                       - values[static_cast<std::size_t>(j - 1)];
            (change > 0 ? rises : falls) += std::fabs(change);
        }
        const long double want = rises + falls == 0 ? 0 : (rises - falls) / (rises + falls) * 100;
        const bool near = std::fabs(result.GetValue(i) - want) <= 1e-12L * 100;
        EXPECT_TRUE(near) << "period " << period << " bar " << i << ": " << result.GetValue(i) << " against "
                          << static_cast<double>(want);
        failures += !near;
    }
}

TEST(SlidingAccuracy, CmoEqualsTheDirectDefinition)
{
    const Values wide = WideWalk(1000000);
    CheckCmo(wide, 14);
    CheckCmo(wide, 200, 7);
    const Values flat(50, 1234.5678);
    const Values steps = {1e6, 1e6, 1, 1, 1, 1, 1e6, 5, 5, 5, 5, 5, 5, 5, 5, 7};
    for (const int period : {1, 2, 5, 10}) {
        CheckCmo(flat, period);
        CheckCmo(steps, period);
    }
}

// An empty value enters the changes next to it: the windows that hold those changes are
// spoilt, the windows after them equal their direct definition again.
TEST(SlidingAccuracy, CmoAroundAnEmptyValue)
{
    Values values = Rising(40, 100, 0.5);
    for (std::size_t i = 0; i < values.size(); i += 3)
        values[i] -= 1.0; // falls among the rises
    values[12] = kEmptyValue;
    IndicatorBench bench(static_cast<int>(values.size()));
    CPacket source = SeriesOf(values);
    CPacket result;
    ASSERT_EQ(bench.calc.Basic_CMO(&source, &result, 5, 0), 0);
    Values after(values.begin() + 13, values.end());
    IndicatorBench afterBench(static_cast<int>(after.size()));
    CPacket afterSource = SeriesOf(after);
    CPacket afterResult;
    ASSERT_EQ(afterBench.calc.Basic_CMO(&afterSource, &afterResult, 5, 0), 0);
    for (int i = 18; i < 40; ++i)
        EXPECT_NEAR(result.GetValue(i), afterResult.GetValue(i - 13), 1e-10) << "bar " << i;
}

} // namespace slidingaccuracy
