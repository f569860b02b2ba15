// Price levels and trend systems: pivots, Ichimoku, the parabolic and the volatility
// stop-and-reverse, the zig-zag, the price channel and the swing index.
#include "IndicatorFixture.h"

#include <algorithm>
#include <cstdint>

namespace {

// A store of bars with the given date-times and (high, low, close), the extra column holding
// the fifth value (a daily row's date).
std::unique_ptr<CPacketMemory> DatedStore(const std::vector<std::vector<double>>& rows)
{
    std::vector<std::vector<double>> bars;
    for (const std::vector<double>& row : rows)
        bars.push_back({row[0], row[3], row[1], row[2], row[3], 1});
    auto store = MakeStore(bars, PST_OHLCV_EXTRA);
    for (std::size_t i = 0; i < rows.size(); ++i)
        store->SetValue(PDT_EXTRA, static_cast<int>(i), rows[i].size() > 4 ? rows[i][4] : 0);
    return store;
}

TEST(PriceLevels, PivotsOfDailyBars)
{
    IndicatorBench bench(DailyBench());
    auto store = DatedStore({{20240102, 110, 100, 105}, {20240103, 120, 90, 100}, {20240104, 1, 1, 1}});
    bench.calc.SetPacketMemory(store.get(), 0);
    bench.calc.m_nDataCount = 3;
    const struct {
        ENFormularType line;
        double level;
    } lines[] = {{FT_Pivot_Res2, 115}, {FT_Pivot_Res1, 110}, {FT_Pivot_Mid, 105}, {FT_Pivot_Sup1, 100}, {FT_Pivot_Sup2, 95}};
    for (const auto& line : lines) {
        CPacket out;
        EXPECT_EQ(bench.calc.Basic_Pivot(&out, line.line, 0), 0);
        EXPECT_EQ(out.GetStartIndex(), 1); // the first bar has no previous day
        EXPECT_EQ(out.GetValue(1), line.level) << line.line;
    }
}

TEST(PriceLevels, PivotsOfIntradayBarsFromTheDailyStore)
{
    IndicatorBench bench(4);
    auto minutes = DatedStore({{20240103090000, 1, 1, 1}, {20240103090100, 1, 1, 1}, {20240106090000, 1, 1, 1},
                               {20240110090000, 1, 1, 1}});
    bench.calc.SetPacketMemory(minutes.get(), 0);
    bench.calc.SetPacketPeriod(PPT_MINUTE);
    CPacket out;

    // Without a daily store: refused, without the error state.
    EXPECT_EQ(bench.calc.Basic_Pivot(&out, FT_Pivot_Mid, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);

    // One daily row: the first day carries its levels, every later day is empty.
    auto oneDay = DatedStore({{20240102, 20, 10, 15, 20240102}});
    bench.calc.SetPacketMemory(oneDay.get(), 2);
    EXPECT_EQ(bench.calc.Basic_Pivot(&out, FT_Pivot_Mid, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 0);
    ExpectValuesFrom(out, 0, {15, 15, E, E});

    // Row k has the pivot 5 + k. The first day takes row 0; the day held at row 5 takes row 4;
    // a day the store does not hold keeps the levels it had.
    std::vector<std::vector<double>> rows;
    for (int k = 0; k < 6; ++k)
        rows.push_back({20240101.0 + k, 10.0 + k, 1.0 * k, 5.0 + k, 20240101.0 + k});
    auto days = DatedStore(rows);
    bench.calc.SetPacketMemory(days.get(), 2);
    bench.calc.Basic_Pivot(&out, FT_Pivot_Mid, 0);
    ExpectValuesFrom(out, 0, {5, 5, 9, 9});

    // The sell side's daily store on a one-tick sell chart.
    bench.calc.SetPacketMemory(oneDay.get(), 5);
    bench.calc.Set1TickBuySellDraw(1);
    bench.calc.Set1TickBuySell(FXBS_SELL);
    bench.calc.Basic_Pivot(&out, FT_Pivot_Mid, 0);
    ExpectValuesFrom(out, 0, {15, 15, E, E});
}

TEST(PriceLevels, IchimokuLines)
{
    Values closes;
    for (int i = 0; i < 120; ++i)
        closes.push_back(100 + 10 * std::sin(i / 7.0) + i * 0.1);
    IndicatorBench bench(BarsOfCloses(closes));
    CCalculator& calc = bench.calc;
    CPacket lines[5];
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(calc.Basic_Ichimoku(&lines[k], 9, 26, 26, 52, 26, ENFormularType(FT_IchimokuTenkan + k), 0), 0);
    const CPacket& tenkan = lines[0];
    const CPacket& kijun = lines[1];
    const CPacket& span1 = lines[2];
    const CPacket& span2 = lines[3];
    const CPacket& chikou = lines[4];
    EXPECT_EQ((std::vector<int>{tenkan.GetStartIndex(), kijun.GetStartIndex(), span1.GetStartIndex(),
                                span2.GetStartIndex(), chikou.GetStartIndex()}),
              (std::vector<int>{8, 25, 50, 76, 0}));
    // The spans reach 25 bars (d - 1) beyond the last bar.
    for (const CPacket* span : {&span1, &span2}) {
        EXPECT_EQ(span->GetPacketSize(), 145);
        EXPECT_EQ(span->GetShiftXSize(), 25);
        EXPECT_EQ(span->GetEndIndex(), 145);
    }
    EXPECT_EQ(tenkan.GetEndIndex(), 120);
    EXPECT_EQ(chikou.GetEndIndex(), 119);
    EXPECT_EQ(tenkan.GetPacketSize(), 120);

    CPacket channel;
    calc.Basic_PriceChannels(&channel, 52, FT_PriceChannel_Mid, 0);
    for (int j = 50; j < 145; ++j)
        EXPECT_DOUBLE_EQ(span1.GetValue(j), (tenkan.GetValue(j - 25) + kijun.GetValue(j - 25)) / 2) << j;
    for (int i = 52; i < 120; ++i)
        EXPECT_DOUBLE_EQ(span2.GetValue(i + 25), channel.GetValue(i)) << i;
    for (int i = 0; i < 95; ++i)
        EXPECT_EQ(chikou.GetValue(i), closes[static_cast<std::size_t>(i) + 25]) << i;
    ExpectValuesFrom(chikou, 95, Values(25, E));

    // Real-time runs move the conversion line and span 1 on by a bar, the base line by two.
    calc.SetCalcDataParsing(DPT_APPENDED);
    std::vector<int> starts;
    for (int k = 0; k < 4; ++k) {
        CPacket line;
        calc.Basic_Ichimoku(&line, 9, 26, 26, 52, 26, ENFormularType(FT_IchimokuTenkan + k), 10);
        starts.push_back(line.GetStartIndex());
    }
    EXPECT_EQ(starts, (std::vector<int>{19, 37, 61, 86}));

    // A displacement past the bar count is refused instead of sizing a huge span.
    CPacket far;
    EXPECT_EQ(calc.Basic_Ichimoku(&far, 9, 26, 1000000000, 52, 26, FT_IchimokuSenkouSpan2, 0), -1);
    EXPECT_EQ(far.GetPacketSize(), 0);
}

// The conversion and base lines and span 2 are the midpoints of each window's highest high and
// lowest low (of the bars from the first on where the window starts before it), span 2 shifted
// forward: bar by bar, to the bit, over random bars (some highs and lows empty), periods from one
// bar to nearly all of them, and first bars inside the bars and before the window is whole.
TEST(PriceLevels, IchimokuMidpointsAreEachWindowsExtremes)
{
    std::uint64_t seed = 3;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    constexpr int kBars = 150;
    std::vector<std::vector<double>> rows;
    double close = 1000;
    for (int i = 0; i < kBars; ++i) {
        close += static_cast<double>(next() % 41) - 20.0;
        const double high = next() % 37 == 0 ? E : close + static_cast<double>(next() % 9);
        rows.push_back({20240101.0 + i, close, high, close - static_cast<double>(next() % 9), close, 100});
    }
    IndicatorBench bench(rows);
    const auto midpoint = [&](int period, long long i) {
        const long long from = std::max(0LL, i - period + 1);
        double high = rows[static_cast<std::size_t>(from)][2], low = rows[static_cast<std::size_t>(from)][3];
        for (long long j = from; j <= i; ++j) {
            high = std::max(high, rows[static_cast<std::size_t>(j)][2]);
            low = std::min(low, rows[static_cast<std::size_t>(j)][3]);
        }
        return (high + low) / 2.0;
    };
    for (const int period : {1, 2, 9, 26, 52, 140}) {
        for (const int start : {0, 5}) {
            const struct {
                ENFormularType line;
                long long first; // the first bar whose window is written
                long long shift;
            } lines[] = {{FT_IchimokuTenkan, start + period - 1LL, 0},
                         {FT_IchimokuKijun, start + period - 2LL, 0},
                         {FT_IchimokuSenkouSpan2, start + period - 2LL, 25}};
            for (const auto& line : lines) {
                CPacket out;
                const int conversion = line.line == FT_IchimokuTenkan ? period : 9;
                const int base = line.line == FT_IchimokuKijun ? period : 26;
                const int span2 = line.line == FT_IchimokuSenkouSpan2 ? period : 52;
                ASSERT_EQ(bench.calc.Basic_Ichimoku(&out, conversion, base, 26, span2, 26, line.line, start), 0);
                for (long long i = std::max(line.first, 0LL); i < kBars; ++i)
                    ASSERT_EQ(out.GetPacket()[i + line.shift], midpoint(period, i))
                        << "line " << int(line.line) << " period " << period << " start " << start << " bar " << i;
            }
        }
    }
}

TEST(PriceLevels, ParabolicStopAndReverse)
{
    // Rising for five bars, then a drop that reverses the system.
    IndicatorBench bench({{20240101, 10, 10.5, 9.5, 10, 1},
                          {20240102, 11, 11.5, 10.5, 11, 1},
                          {20240103, 12, 12.5, 11.5, 12, 1},
                          {20240104, 13, 13.5, 12.5, 13, 1},
                          {20240105, 14, 14.5, 13.5, 14, 1},
                          {20240106, 9, 10, 8.5, 9, 1},
                          {20240107, 8, 9, 7.5, 8, 1},
                          {20240108, 9, 10, 8.5, 9, 1}});
    CPacket level, sign;
    EXPECT_EQ(bench.calc.Basic_PSAR(&level, 0.1, 0.2, FT_PSAR, 0), 0);
    EXPECT_EQ(level.GetStartIndex(), 2);
    // The second and third bars share the level; the acceleration stops at 0.2; the drop at
    // bar 5 puts the level on the extreme high 14.5.
    ExpectValuesFrom(level, 1, {9.6, 9.6, 10.18, 10.844, 14.5, 13.9, 12.62});
    bench.calc.Basic_PSAR(&sign, 0.1, 0.2, FT_PSARSign, 0);
    ExpectValuesFrom(sign, 2, {1, 1, 1, -1, -1, -1});

    // Too few bars after the first: nothing written.
    CPacket none;
    EXPECT_EQ(bench.calc.Basic_PSAR(&none, 0.1, 0.2, FT_PSAR, 7), 0);
    EXPECT_TRUE(IsEmptyValue(none.GetValue(7)));
}

TEST(PriceLevels, VolatilitySystem)
{
    IndicatorBench bench = DailyBench();
    CPacket arc, sic, sar, pos;
    bench.calc.Basic_WellesVolatility(&arc, 0.5, 2, FT_WellesVolatility_ARC, 0);
    bench.calc.Basic_WellesVolatility(&sic, 0.5, 2, FT_WellesVolatility_SIC, 0);
    bench.calc.Basic_WellesVolatility(&sar, 0.5, 2, FT_WellesVolatility_SAR, 0);
    bench.calc.Basic_WellesVolatility(&pos, 0.5, 2, FT_WellesVolatility_POS, 0);
    EXPECT_EQ((std::vector<int>{arc.GetStartIndex(), sic.GetStartIndex(), sar.GetStartIndex(), pos.GetStartIndex()}),
              (std::vector<int>{1, 1, 2, 2}));
    ExpectValuesFrom(arc, 1, {2.5, 2.25, 2.875, 2.6875, 2.34375});
    ExpectValuesFrom(sic, 1, {14, 12, 15, 17, 17});
    ExpectValuesFrom(sar, 2, {16.5, 14.25, 12.125, 14.3125});
    // A turn to long at bar 3, nothing else.
    ExpectValuesFrom(pos, 2, {0, 1, 0, 0});
}

TEST(PriceLevels, ZigZag)
{
    IndicatorBench bench(7);
    CPacket x = SeriesOf({100, 103, 106, 104, 100, 98, 104});
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_Zigzag(&x, &out, 5, 0, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 0);
    // Turning points at bars 2 (confirmed by the fall at 4) and 5 (by the rise at 6).
    ExpectValuesFrom(out, 0, {100, 103, 106, 106 - 8.0 / 3, 106 - 16.0 / 3, 98, 104});
    EXPECT_EQ(bench.calc.GetDayChangeCount(), 6);
    EXPECT_EQ(bench.calc.m_bTurnUpDnReal, 1);

    // Percent mode: the extreme starts at 0, so the first bar already rises. The day-change
    // count is never lowered.
    IndicatorBench percent(4);
    percent.calc.m_nDayChangeCount = 10;
    CPacket y = SeriesOf({100, 95, 120, 100});
    percent.calc.Basic_Zigzag(&y, &out, 10, 1, 0);
    ExpectValuesFrom(out, 0, {100, 110, 120, 100});
    EXPECT_EQ(percent.calc.GetDayChangeCount(), 10);

    EXPECT_EQ(percent.calc.Basic_Zigzag(&y, &out, 0, 0, 0), -1);
    EXPECT_EQ(percent.calc.IsInCorrectParsing(), 0);
}

TEST(PriceLevels, PriceChannel)
{
    IndicatorBench bench(BarsOfCloses({20, 9, 3, 4, 6, 2, 8, 7}));
    CPacket hi, mid, lo;
    bench.calc.Basic_PriceChannels(&hi, 5, FT_PriceChannel_Hi, 0);
    bench.calc.Basic_PriceChannels(&mid, 5, FT_PriceChannel_Mid, 0);
    bench.calc.Basic_PriceChannels(&lo, 5, FT_PriceChannel_Lo, 0);
    // The first value at bar 5 covers bars 1 to 5: the high of bar 0 is not in it.
    EXPECT_EQ(hi.GetStartIndex(), 5);
    ExpectValuesFrom(hi, 5, {10, 9, 9});
    ExpectValuesFrom(lo, 5, {1, 1, 1});
    ExpectValuesFrom(mid, 5, {5.5, 5, 5});
}

TEST(PriceLevels, SwingIndex)
{
    IndicatorBench bench = DailyBench();
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_SwingIndex(&out, 10, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 1);
    ExpectValuesFrom(out, 1, {20.0 / 3, -11, 120.0 / 7, 100.0 / 7, -10.0 / 3});
    // A limit move of 0 divides nothing: 0.
    bench.calc.Basic_SwingIndex(&out, 0, 0);
    ExpectValuesFrom(out, 1, {0, 0, 0, 0, 0});
    EXPECT_EQ(bench.calc.Basic_SwingIndex(&out, E, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);
}

} // namespace

// The median, typical and weighted close prices give the same values whether the store holds
// every bar of the calculation (its columns read at once) or not (bar by bar through the
// calculator's per-bar prices); the bars the store lacks read as empty.
TEST(PriceLevels, PriceCompositesAreTheSameReadAtOnceOrBarByBar)
{
    using Routine = int (CCalculator::*)(CPacket*, int);
    const struct {
        const char* name;
        Routine routine;
        double (CCalculator::*perBar)(int);
    } composites[] = {
        {"median", &CCalculator::Basic_MedianPrices, &CCalculator::Base_MedianPrice},
        {"typical", &CCalculator::Basic_TypicalPrices, &CCalculator::Base_TypicalPrice},
        {"weighted close", &CCalculator::Basic_WeightedCloses, &CCalculator::Base_WeightedClose},
    };
    const Values closes{10.1, 10.7, 9.3, 11.9, 12.25};
    for (const auto& c : composites) {
        IndicatorBench whole(BarsOfCloses(closes));
        CPacket atOnce;
        ASSERT_EQ((whole.calc.*c.routine)(&atOnce, 1), 0) << c.name;

        IndicatorBench longer(BarsOfCloses(closes));
        longer.calc.m_nDataCount = int(closes.size()) + 2;
        CPacket byBar;
        ASSERT_EQ((longer.calc.*c.routine)(&byBar, 1), 0) << c.name;
        EXPECT_EQ(byBar.GetStartIndex(), 1) << c.name;
        for (int i = 1; i < int(closes.size()); ++i) {
            EXPECT_EQ(byBar.GetValue(i), atOnce.GetValue(i)) << c.name << " at " << i;
            EXPECT_EQ(byBar.GetValue(i), (longer.calc.*c.perBar)(i)) << c.name << " at " << i;
        }
        EXPECT_EQ(byBar.GetValue(int(closes.size())), (longer.calc.*c.perBar)(int(closes.size()))) << c.name;
    }
}
