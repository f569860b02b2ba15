// The weighted average and the moving regression line, to the bit: every window's value is the
// one its block sums give (the tail of the block before, summed from its end, plus the head
// of its own block) or, where the series holds an empty value, the one its direct sum gives,
// whichever way the blocks are walked (one a pass, or two runs of blocks side by side).
#include "IndicatorFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// A namespace of its own: the tests are compiled in batches.
namespace weighted_window_bits {
namespace {

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct WindowSums {
    double weighted, plain; // the sums of k × x and of x over the window (k = 1 at its oldest)
};

// The sums of the window ending at bar i as the blocks give them: the first window is summed
// in order; the later ones lie in blocks of `period` bars from bar `period` on.
WindowSums BlockSums(const Values& x, int period, int i)
{
    if (i == period - 1) {
        WindowSums s{0.0, 0.0};
        for (int k = 1; k <= period; ++k) {
            s.weighted += static_cast<double>(k) * x[k - 1];
            s.plain += x[k - 1];
        }
        return s;
    }
    const int block = period + (i - period) / period * period;
    const int t = i - block;
    double hp = 0.0, hw = 0.0, tp = 0.0, tw = 0.0;
    for (int j = 0; j <= t; ++j) {
        hp += x[block + j];
        hw += static_cast<double>(j) * x[block + j];
    }
    for (int position = period - 1; position > t; --position) {
        tp += x[block - period + position];
        tw += static_cast<double>(position) * x[block - period + position];
    }
    return {(hw + static_cast<double>(period - t) * hp) + (tw - static_cast<double>(t) * tp), tp + hp};
}

// The sums of the window summed by its definition, oldest value first.
WindowSums DirectSums(const Values& x, int period, int i)
{
    WindowSums s{0.0, 0.0};
    for (int k = 1; k <= period; ++k) {
        s.weighted += static_cast<double>(k) * x[i - period + k];
        s.plain += x[i - period + k];
    }
    return s;
}

double WeightedAverage(const WindowSums& s, int period, bool block)
{
    const double weights = period * (period + 1.0) / 2.0;
    return block ? s.weighted * (1.0 / weights) : s.weighted / weights;
}

double RegressionLine(const WindowSums& s, int period, bool)
{
    const long long n = period;
    const long long sx = n * (n + 1) / 2;
    const long long sxx = n * (n + 1) * (2 * n + 1) / 6;
    const double denominator = static_cast<double>(n * sxx - sx * sx);
    const double perDenominator = denominator == 0.0 ? 0.0 : 1.0 / denominator;
    const double slope = denominator == 0.0
                                 ? 0.0
                                 : (static_cast<double>(n) * s.weighted - static_cast<double>(sx) * s.plain) * perDenominator;
    return (s.plain - slope * static_cast<double>(sx)) * (1.0 / static_cast<double>(n)) + slope;
}

// A walk in thirds (sums that round) of `count` values near 1000.
Values Thirds(int count)
{
    Values values;
    std::uint32_t seed = 7;
    double v = 1000.0;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        v += (static_cast<int>(seed >> 28) - 8) / 3.0;
        values.push_back(v);
    }
    return values;
}

struct Routine {
    const char* name;
    int (*run)(CCalculator&, CPacket* in, CPacket* out, int period);
    double (*expected)(const WindowSums&, int period, bool block);
};

const Routine kRoutines[] = {
        {"WeightedMA", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_WeightedMA(in, out, p, 0); },
         WeightedAverage},
        {"RegressionLineMv",
         [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_RegressionLineMv(in, out, p, 0, -1); },
         RegressionLine},
};

struct Case {
    const char* what;
    int period, bars;
    int empty = -1; // a bar holding the empty value
    int nan = -1;   // a bar holding not-a-number
};

// Blocks of five from bar 5 on, 52 bars: the first block is its own window; two runs of four
// blocks, 5-24 and 25-44 (the tails of block 20-24 summed ahead for the second run); then a
// whole block 45-49 and two bars.
const Case kCases[] = {
        {"period 1", 1, 40},
        {"period 2, an odd bar left", 2, 41},
        {"runs and one whole block left", 3, 30},
        {"runs, a whole block and two bars left", 5, 52},
        {"runs and nothing left", 7, 35},
        {"two blocks: one run each", 14, 42},
        {"one block after the first: no runs", 14, 28},
        {"two windows", 10, 11},
        {"a long series", 20, 1000},
        {"a long period", 200, 1000},
        {"empty in the first block", 5, 52, 2},
        {"empty in the first run", 5, 52, 12},
        {"empty in the block whose tails are summed ahead", 5, 52, 24},
        {"empty in the second run", 5, 52, 30},
        {"empty in the second run's last block", 5, 52, 44},
        {"empty in the whole block left", 5, 52, 47},
        {"empty in the bars left", 5, 52, 51},
        {"empty beside not-a-number in the second run", 5, 52, 31, 30},
        {"not-a-number alone in the second run", 5, 52, -1, 33},
};

} // namespace
} // namespace weighted_window_bits

using namespace weighted_window_bits;

TEST(WeightedWindowBits, EveryWindowIsItsBlockSumsOrWithAnEmptyValueItsDirectSum)
{
    for (const Case& c : kCases) {
        Values values = Thirds(c.bars);
        if (c.empty >= 0)
            values[static_cast<std::size_t>(c.empty)] = E;
        if (c.nan >= 0)
            values[static_cast<std::size_t>(c.nan)] = std::numeric_limits<double>::quiet_NaN();
        const bool block = c.empty < 0;
        for (const Routine& routine : kRoutines) {
            const std::string what = std::string(routine.name) + ", " + c.what;
            IndicatorBench bench(c.bars);
            CPacket source = SeriesOf(values);
            CPacket result;
            ASSERT_EQ(routine.run(bench.calc, &source, &result, c.period), 0) << what;
            EXPECT_EQ(result.GetStartIndex(), c.period - 1) << what;
            for (int i = c.period - 1; i < c.bars; ++i) {
                const int oldest = i - c.period + 1;
                if ((c.empty >= oldest && c.empty <= i) || (c.nan >= oldest && c.nan <= i))
                    continue; // the empty value's and not-a-number's own windows
                const WindowSums sums = block ? BlockSums(values, c.period, i) : DirectSums(values, c.period, i);
                const double expected = routine.expected(sums, c.period, block);
                ASSERT_TRUE(SameBits(result.GetValue(i), expected))
                        << what << ", bar " << i << ": " << result.GetValue(i) << " against " << expected;
            }
        }
    }
}
