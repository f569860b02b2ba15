// Candle and line patterns matched against the price bars by the order of their levels.
#include "IndicatorFixture.h"

namespace {

using Candles = std::vector<tagCANDLEPTINFO>;

// A candle of the pattern editor (the kind is not compared).
tagCANDLEPTINFO Candle(int open, int high, int low, int close)
{
    return {0, open, high, low, close};
}

// A calculator over bars of (open, high, low, close) with the pattern set.
struct PatternBench {
    IndicatorBench bench;

    PatternBench(const std::vector<std::vector<double>>& ohlc, const Candles& pattern) : bench(Rows(ohlc))
    {
        bench.calc.SetCalcInfoPattern(static_cast<int>(pattern.size()), pattern.data());
    }

    static std::vector<std::vector<double>> Rows(const std::vector<std::vector<double>>& ohlc)
    {
        std::vector<std::vector<double>> rows;
        for (std::size_t i = 0; i < ohlc.size(); ++i)
            rows.push_back({20240101.0 + i, ohlc[i][0], ohlc[i][1], ohlc[i][2], ohlc[i][3], 1});
        return rows;
    }

    Values Candles() { return Computed(bench.calc.CalculatePattern(DPT_WHOLE, 0, 0)); }
    Values Lines() { return Computed(bench.calc.CalculatePatternLine(DPT_WHOLE, 0, 0)); }
};

TEST(PatternMatching, OneCandleMatchesTheInnerShape)
{
    // A rising candle with both shadows: low < open < close < high.
    PatternBench bench({{10, 14, 9, 12},    // same shape
                        {100, 140, 90, 120}, // same shape at another scale
                        {12, 14, 9, 10},    // falling
                        {10, 12, 9, 12},    // no upper shadow: close equals high
                        {10, 10, 10, 10}},  // all equal
                       {Candle(20, 40, 10, 30)});
    EXPECT_EQ(bench.Candles(), Values({1, 1, 0, 0, 0}));

    // The editor's fresh candle (high below the body's top) matches no bar whose high is at
    // least its close, which no real bar has.
    PatternBench fresh({{8, 11, 7, 12}, {8, 12, 7, 12}, {8, 13, 7, 12}}, {Candle(8, 11, 7, 12)});
    EXPECT_EQ(fresh.Candles(), Values({1, 0, 0}));

    // High against low is compared for equality only: with both above the body, a pattern
    // whose low lies above its high matches a bar whose low lies below its high.
    PatternBench lowHigh({{10, 40, 30, 20}, {10, 40, 40, 20}}, {Candle(10, 30, 40, 20)});
    EXPECT_EQ(lowHigh.Candles(), Values({1, 0}));
}

TEST(PatternMatching, CandlesStandToEachOtherAsTheBarsDo)
{
    // Two rising candles, the second wholly above the first.
    const Candles climb{Candle(10, 40, 5, 30), Candle(50, 80, 45, 70)};
    PatternBench bench({{1, 4, 0.5, 3}, {5, 8, 4.5, 7}, {2, 9, 1, 6}, {3, 5, 2, 4}}, climb);
    // Window 0: bar 1 wholly above bar 0; window 1: bar 2 overlaps bar 1; window 2: bar 3
    // lies below bar 2. The last bar starts no window: 0.
    EXPECT_EQ(bench.Candles(), Values({1, 0, 0, 0}));

    // Equal lows in the pattern need exactly equal lows in the bars.
    const Candles sameLow{Candle(10, 40, 5, 30), Candle(20, 50, 5, 40)};
    PatternBench equal({{10, 40, 5, 30}, {20, 50, 5, 40}}, sameLow);
    EXPECT_EQ(equal.Candles(), Values({1, 0}));
    PatternBench lower({{10, 40, 5, 30}, {20, 50, 4.99, 40}}, sameLow);
    EXPECT_EQ(lower.Candles(), Values({0, 0}));

    // Identical pattern candles match only runs of identical bars.
    const Candles twins{Candle(10, 40, 5, 30), Candle(10, 40, 5, 30), Candle(10, 40, 5, 30)};
    PatternBench runs({{1, 4, 0, 3}, {1, 4, 0, 3}, {1, 4, 0, 3}, {1, 4.5, 0, 3}, {1, 4.5, 0, 3}, {1, 4.5, 0, 3}},
                      twins);
    EXPECT_EQ(runs.Candles(), Values({1, 0, 0, 1, 0, 0}));
}

TEST(PatternMatching, WindowsAndTheirEnd)
{
    const Candles two{Candle(10, 40, 5, 30), Candle(50, 80, 45, 70)};
    // The last window (N − n) is 1.0 exactly when the last n bars match.
    PatternBench last({{9, 9.5, 8, 9.2}, {1, 4, 0.5, 3}, {5, 8, 4.5, 7}}, two);
    EXPECT_EQ(last.Candles(), Values({0, 1, 0}));

    // A start index is used only by a real-time calculation; before it no window starts.
    PatternBench many({{1, 4, 0.5, 3}, {5, 8, 4.5, 7}, {9, 12, 8.5, 11}, {13, 16, 12.5, 15}}, two);
    EXPECT_EQ(Computed(many.bench.calc.CalculatePattern(DPT_WHOLE, 0, 2)), Values({1, 1, 1, 0}));
    EXPECT_EQ(Computed(many.bench.calc.CalculatePattern(DPT_LAST_BAR, 0, 2)), Values({0, 0, 1, 0}));

    // A pattern longer than the bars examines no window; no pattern gives no series.
    PatternBench longer({{1, 4, 0.5, 3}}, two);
    EXPECT_EQ(longer.Candles(), Values({0}));
    PatternBench none({{1, 4, 0.5, 3}}, {});
    EXPECT_EQ(none.bench.calc.CalculatePattern(DPT_WHOLE, 0, 0).GetPacketSize(), 0);

    // More candles than the calculator holds are refused with a message.
    const Candles eleven(11, Candle(10, 40, 5, 30));
    PatternBench tooMany({{1, 4, 0.5, 3}}, eleven);
    EXPECT_EQ(tooMany.bench.calc.CalculatePattern(DPT_WHOLE, 0, 0).GetPacketSize(), 0);
    EXPECT_EQ(tooMany.bench.calc.GetParsingErrorCount(), 1);
}

TEST(PatternMatching, EmptyValues)
{
    // In a candle window an empty value counts as the highest value.
    PatternBench candle({{10, E, 9, 12}}, {Candle(20, 40, 10, 30)});
    EXPECT_EQ(candle.Candles(), Values({1}));
    // In a line window an empty close fails the window.
    PatternBench line({{0, 0, 0, 1}, {0, 0, 0, E}, {0, 0, 0, 3}, {0, 0, 0, 4}}, {Candle(0, 0, 0, 1), Candle(0, 0, 0, 2)});
    EXPECT_EQ(line.Lines(), Values({0, 0, 1, 0}));
}

TEST(PatternMatching, LinePatternsFollowTheCloses)
{
    // Up, down to a level below the start, level.
    const Candles zigzag{Candle(0, 0, 0, 5), Candle(0, 0, 0, 9), Candle(0, 0, 0, 3), Candle(0, 0, 0, 3)};
    PatternBench bench({{0, 0, 0, 10}, {0, 0, 0, 20}, {0, 0, 0, 8}, {0, 0, 0, 8}, // matches
                        {0, 0, 0, 30}, {0, 0, 0, 12}, {0, 0, 0, 12},             // from bar 3: 8, 30, 12, 12: 12 above 8
                        {0, 0, 0, 11}},
                       zigzag);
    EXPECT_EQ(bench.Lines(), Values({1, 0, 0, 0, 0, 0, 0, 0}));
    // Every pair, not only the steps: 8 → 30 → 12 → 12 has the right steps, but its third
    // point lies above its first where the pattern's lies below.
    EXPECT_EQ(bench.bench.calc.MatchLinePattern(3), 0);

    // One point matches every bar with a close.
    PatternBench one({{0, 0, 0, 1}, {0, 0, 0, E}, {0, 0, 0, 3}}, {Candle(0, 0, 0, 7)});
    EXPECT_EQ(one.Lines(), Values({1, 0, 1}));
}

} // namespace
