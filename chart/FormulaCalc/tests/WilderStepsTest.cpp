// Wilder's smoothings over plain values (RSI over a series, the average true range over the
// store's columns) give every value their steps give, to the bit: the steps written out here
// plainly, bar by bar, with the branch on the change's sign and the true range's std::max.
// The periods cover 1, 2, the data's length and beyond it; the bars hold empty values inside,
// a flat run and an odd count (so that pairs of bars end on a single one).
#include "IndicatorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace wildersteps {

constexpr double kEmpty = CHART_EMPTY_VALUE;
constexpr double kUntouched = -4242.0; // what an output holds before a routine writes into it

// A seeded walk around 100 with a flat run at bars 10 to 13.
Values Walk(int bars)
{
    Values x;
    std::uint64_t state = 7;
    double c = 100.0;
    for (int i = 0; i < bars; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        if (i < 10 || i > 13)
            c *= 1.0 + 0.04 * (static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5);
        x.push_back(c);
    }
    return x;
}

// The same bits (an empty value, infinite or not a number alike).
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// RSI by its steps from bar b: the first `period` changes averaged, then Wilder's smoothing,
// each side moved only by the change it takes.
Values RsiSteps(const Values& x, int period, int b)
{
    const int n = static_cast<int>(x.size());
    Values out(x.size(), kUntouched);
    const long long first = static_cast<long long>(b) + period;
    if (first >= n)
        return out;
    double up = 0.0, down = 0.0;
    for (long long j = b + 1LL; j <= first; ++j) {
        const double d = x[j] - x[j - 1];
        if (d > 0.0)
            up += d;
        else
            down -= d;
    }
    up /= period;
    down /= period;
    const auto index = [&] { return up + down == 0.0 ? 0.0 : 100.0 * up / (up + down); };
    out[first] = index();
    for (long long i = first + 1; i < n; ++i) {
        const double d = x[i] - x[i - 1];
        if (d > 0.0) {
            up = ((period - 1) * up + d) / period;
            down = ((period - 1) * down) / period;
        } else {
            down = ((period - 1) * down - d) / period;
            up = ((period - 1) * up) / period;
        }
        out[i] = index();
    }
    return out;
}

struct SeriesCase {
    const char* name;
    Values values;
};

std::vector<SeriesCase> RsiSeries()
{
    Values oneEmpty = Walk(41);
    oneEmpty[20] = kEmpty;
    Values twoEmpty = Walk(41);
    twoEmpty[25] = twoEmpty[26] = kEmpty; // a change of 0 between two empty values
    return {{"a walk with a flat run", Walk(41)}, {"an empty value inside", oneEmpty},
            {"two empty values inside", twoEmpty}, {"an even count", Walk(40)}};
}

TEST(WilderSteps, RsiOverASeriesGivesItsStepsToTheBit)
{
    for (const SeriesCase& series : RsiSeries()) {
        const int bars = static_cast<int>(series.values.size());
        for (const int period : {1, 2, 14, bars - 2, bars - 1, bars}) {
            for (const int start : {0, 3}) {
                SCOPED_TRACE(std::string(series.name) + ", period " + std::to_string(period) + ", start "
                             + std::to_string(start));
                IndicatorBench bench(bars);
                CPacket input = SeriesOf(series.values);
                CPacket out = SeriesOf(Values(static_cast<size_t>(bars), kUntouched));
                if (bench.calc.Basic_RSI(&input, &out, period, start) != 0) {
                    // Refused: nothing written.
                    for (int i = 0; i < bars; ++i)
                        EXPECT_EQ(out.GetPacket()[i], kUntouched) << "bar " << i;
                    continue;
                }
                const Values want = RsiSteps(series.values, period, start);
                for (int i = 0; i < bars; ++i)
                    EXPECT_TRUE(SameBits(out.GetPacket()[i], want[static_cast<size_t>(i)]))
                            << "bar " << i << ": " << out.GetPacket()[i] << ", steps " << want[static_cast<size_t>(i)];
                EXPECT_EQ(out.GetStartIndex(), start + period);
            }
        }
    }
}

struct PriceBarsCase {
    const char* name;
    Values high, low, close;
};

PriceBarsCase Around(const char* name, const Values& close)
{
    PriceBarsCase bars{name, {}, {}, close};
    for (size_t i = 0; i < close.size(); ++i) {
        bars.high.push_back(close[i] * (1.0 + 0.003 * static_cast<double>(i % 5)));
        bars.low.push_back(close[i] * (1.0 - 0.002 * static_cast<double>(i % 7)));
    }
    return bars;
}

IndicatorBench BenchOf(const PriceBarsCase& bars)
{
    std::vector<std::vector<double>> rows;
    for (size_t i = 0; i < bars.close.size(); ++i)
        rows.push_back({20000103.0 + static_cast<double>(i), bars.close[i], bars.high[i], bars.low[i], bars.close[i],
                        1000.0});
    return IndicatorBench(rows);
}

// The average true range by its steps from bar `start`: each bar's true range (the first bar's
// its own range), summed up to the first full window, averaged there, then (n - 1) / n of the
// average plus 1 / n of each range.
Values AtrSteps(const PriceBarsCase& bars, int period, int start)
{
    const long long n = static_cast<long long>(bars.close.size());
    Values out(bars.close.size(), kUntouched);
    const long long first = static_cast<long long>(start) + period - 1;
    const double keep = static_cast<double>(period - 1) / period;
    const double take = 1.0 / period;
    double sum = 0.0, average = 0.0;
    for (long long i = start; i < n; ++i) {
        const double h = bars.high[i], l = bars.low[i];
        const double range = i == start ? std::fabs(h - l)
                                        : std::max({std::fabs(h - l), std::fabs(h - bars.close[i - 1]),
                                                    std::fabs(l - bars.close[i - 1])});
        if (i < first) {
            sum += range;
            out[i] = range;
        } else if (i == first) {
            average = (sum + range) / period;
            out[i] = average;
        } else {
            average = average * keep + range * take;
            out[i] = average;
        }
    }
    return out;
}

// With an empty price the average is the step-by-step form's: the true ranges, then Wilder's
// moving average of them.
Values AtrOfTheSteps(IndicatorBench& bench, int bars, int period, int start)
{
    CPacket steps = SeriesOf(Values(static_cast<size_t>(bars), kUntouched));
    bench.calc.Basic_TR(&steps, start);
    bench.calc.Basic_WellesMA(&steps, &steps, period, start);
    return Values(steps.GetPacket(), steps.GetPacket() + bars);
}

TEST(WilderSteps, AverageTrueRangeGivesItsStepsToTheBit)
{
    PriceBarsCase emptyHigh = Around("an empty high inside", Walk(41));
    emptyHigh.high[20] = kEmpty;
    PriceBarsCase emptyLastClose = Around("the last close empty", Walk(41));
    emptyLastClose.close.back() = kEmpty;
    const PriceBarsCase cases[] = {Around("a walk with a flat run", Walk(41)), Around("an even count", Walk(40)),
                                   emptyHigh, emptyLastClose};
    for (const PriceBarsCase& bars : cases) {
        const int count = static_cast<int>(bars.close.size());
        const bool empty = std::string(bars.name).find("empty") != std::string::npos;
        for (const int period : {1, 2, 14, count - 1, count, count + 1}) {
            for (const int start : {0, 3}) {
                SCOPED_TRACE(std::string(bars.name) + ", period " + std::to_string(period) + ", start "
                             + std::to_string(start));
                IndicatorBench bench = BenchOf(bars);
                CPacket out = SeriesOf(Values(static_cast<size_t>(count), kUntouched));
                if (bench.calc.Basic_ATR(&out, period, start) != 0) {
                    // Refused: nothing written.
                    for (int i = 0; i < count; ++i)
                        EXPECT_EQ(out.GetPacket()[i], kUntouched) << "bar " << i;
                    continue;
                }
                const Values want = empty ? AtrOfTheSteps(bench, count, period, start) : AtrSteps(bars, period, start);
                for (int i = 0; i < count; ++i)
                    EXPECT_TRUE(SameBits(out.GetPacket()[i], want[static_cast<size_t>(i)]))
                            << "bar " << i << ": " << out.GetPacket()[i] << ", steps " << want[static_cast<size_t>(i)];
                if (!empty) {
                    EXPECT_EQ(out.GetStartIndex(), start + period - 1);
                }
            }
        }
    }
}

} // namespace wildersteps
