// Price-level and sentiment indicators: AR and BR, balance of power, the energy index, CCI,
// the CFTPP and Demark pivots, bull and bear power and the weighted-average channel.
#include "IndicatorFixture.h"

namespace {

// Five bars (open, high, low, close): bar 1 opens at its low, bar 3's high lies below the
// close before it, bar 4 has equal high and low.
std::vector<std::vector<double>> FiveBars()
{
    return {{20240102, 10, 12, 9, 11, 100},
            {20240103, 11, 13, 11, 12, 100},
            {20240104, 12, 12, 10, 10, 100},
            {20240105, 8, 9, 7, 8, 100},
            {20240108, 9, 9, 9, 9, 100}};
}

TEST(SentimentIndicators, WindowRatiosByHand)
{
    IndicatorBench bench(FiveBars());
    const struct {
        const char* formula;
        int start;
        Values values;
    } cases[] = {
        // Σ(high − open) × 100 / Σ(open − low) over two bars.
        {"AR(2)", 1, {400, 100, 100.0 / 3, 100}},
        {"EnergyIndex_Buy(2)", 1, {400, 100, 100.0 / 3, 100}},
        // Σ(high − close) × 100 / Σ(close − low).
        {"EnergyIndex_Sell(2)", 1, {200.0 / 3, 300, 300, 100}},
        // Against the previous close; bar 3's high below it counts negative: (0 − 1) / (2 + 3).
        {"BR(2)", 2, {100, -20, 0}},
        // (close − previous open) / (high − low); 0 where high equals low. The period only
        // moves the start index.
        {"BOP(1)", 1, {1, -0.5, -2, 0}},
    };
    for (const auto& c : cases) {
        bench.calc.SetCalcInfoFormular(c.formula);
        const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, 0);
        EXPECT_TRUE(Errors(bench.calc).isEmpty()) << c.formula;
        EXPECT_EQ(result.GetStartIndex(), c.start) << c.formula;
        ExpectValuesFrom(result, c.start, c.values, c.formula);
    }

    // Every open at the low: no Q, so AR is 0.
    IndicatorBench flat({{1, 5, 6, 5, 6, 1}, {2, 5, 7, 5, 6, 1}, {3, 5, 8, 5, 6, 1}});
    CPacket ar;
    EXPECT_EQ(flat.calc.Basic_AR(&ar, 2, 0), 0);
    ExpectValuesFrom(ar, 1, {0, 0});

    // Both energy lines at once equal the single lines.
    CPacket buying;
    CPacket selling;
    EXPECT_EQ(bench.calc.Basic_EnergyIndex(&buying, &selling, 2, 0), 0);
    EXPECT_EQ(buying.GetStartIndex(), 1);
    EXPECT_EQ(selling.GetStartIndex(), 1);
    ExpectValuesFrom(buying, 1, {400, 100, 100.0 / 3, 100});
    ExpectValuesFrom(selling, 1, {200.0 / 3, 300, 300, 100});
}

TEST(SentimentIndicators, ChecksRefuseWindowsOutsideTheBars)
{
    IndicatorBench bench(FiveBars());
    CPacket out;
    for (int period : {0, -3, 6}) {
        bench.calc.m_bInCorrectParsing = 0;
        EXPECT_EQ(bench.calc.Basic_AR(&out, period, 0), -1) << period;
        EXPECT_EQ(bench.calc.IsInCorrectParsing(), 1) << period;
    }
    bench.calc.m_bInCorrectParsing = 0;
    EXPECT_EQ(bench.calc.Basic_BR(&out, 4, 1), 0); // start + period may reach the bar count
    EXPECT_EQ(bench.calc.Basic_BR(&out, 4, 2), -1);
}

TEST(SentimentIndicators, CciOfAConstantSeriesIsZero)
{
    IndicatorBench bench(BarsOfCloses(Values(12, 50.0)));
    bench.calc.SetCalcInfoFormular("CCI(5)");
    const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, 0);
    EXPECT_EQ(result.GetStartIndex(), 4);
    ExpectValuesFrom(result, 4, Values(8, 0.0));
}

// Bars missing their close have a typical price near the empty value; a window of 14 that
// holds two of them sums deviations past the largest double, while its mean deviation is one:
// the index is the one of the definition, as at every other bar. A bar missing two of its
// prices has no typical price that is a number: the windows holding it have no index.
TEST(SentimentIndicators, CCIOfWindowsHoldingBarsWithoutTheirCloseFollowsTheDefinition)
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 40; ++i) {
        const double close = 10 + (i * 7) % 5;
        rows.push_back({20240101.0 + i, close, close + 1, close - 1, close, 100});
    }
    rows[15][4] = E;
    rows[16][4] = E;
    rows[30][2] = E;
    rows[30][3] = E;
    IndicatorBench bench(rows);
    const int period = 14;
    CPacket cci;
    ASSERT_EQ(bench.calc.Basic_CCI(&cci, period, 0), 0);
    EXPECT_EQ(cci.GetStartIndex(), period - 1);

    // The definition in long double, whose range holds the sums.
    std::vector<long double> typical;
    for (const auto& row : rows)
        typical.push_back((static_cast<long double>(row[4]) + row[2] + row[3]) / 3);
    for (int i = period - 1; i < 40; ++i) {
        if (i >= 30 && i < 30 + period) {
            EXPECT_TRUE(IsEmptyValue(cci.GetValue(i))) << "bar " << i << ": " << cci.GetValue(i);
            continue;
        }
        long double mean = 0;
        for (int j = i - period + 1; j <= i; ++j)
            mean += typical[j] / period;
        long double deviation = 0;
        for (int j = i - period + 1; j <= i; ++j)
            deviation += std::fabs(typical[j] - mean) / period;
        const double want = static_cast<double>((typical[i] - mean) / (deviation * 0.015L));
        EXPECT_NEAR(cci.GetValue(i), want, 1e-9 * std::max(1.0, std::fabs(want))) << "bar " << i;
    }
}

TEST(SentimentIndicators, CftppLevelsFromTheTypicalPriceAndThePreviousRange)
{
    IndicatorBench bench(FiveBars());
    // Bar 1: typical price (12 + 13 + 11) / 3 = 12; bar 0's high 12 and low 9.
    const struct {
        ENFormularType line;
        double level;
    } lines[] = {{FT_CFTPP_Res1, 15}, {FT_CFTPP_Res2, 15}, {FT_CFTPP_Sup1, 12}, {FT_CFTPP_Sup2, 9}};
    CPacket all[4];
    ASSERT_EQ(bench.calc.Basic_CFTPP(&all[0], &all[1], &all[2], &all[3], 0), 0);
    for (int k = 0; k < 4; ++k) {
        CPacket out;
        ASSERT_EQ(bench.calc.Basic_CFTPP(&out, lines[k].line, 0), 0);
        EXPECT_EQ(out.GetStartIndex(), 1);
        EXPECT_DOUBLE_EQ(out.GetValue(1), lines[k].level) << lines[k].line;
        EXPECT_EQ(Computed(out), Computed(all[k])) << lines[k].line;
        EXPECT_EQ(all[k].GetStartIndex(), 1);
    }
    // The group's own number writes nothing but still sets the start index.
    CPacket none;
    ASSERT_EQ(bench.calc.Basic_CFTPP(&none, FT_CFTPP, 2), 0);
    EXPECT_EQ(none.GetStartIndex(), 3);
    ExpectValuesFrom(none, 0, {E, E, E, E, E});
}

TEST(SentimentIndicators, DemarkLevelsOfDailyBars)
{
    IndicatorBench bench(FiveBars());
    // Close above, below and equal to the open in bars 0 to 3: X = 2H + L + C, H + 2L + C,
    // H + L + 2C. Resistance X / 2 − L, middle the weighted close, support X / 2 − H.
    const Values res{13, 13.5, 11, 9};
    const Values mid{10.75, 12, 10.5, 8};
    const Values sup{10, 11.5, 9, 7};
    CPacket all[3];
    ASSERT_EQ(bench.calc.Basic_Demark(all, 0), 0);
    const struct {
        ENFormularType line;
        const Values& levels;
    } lines[] = {{FT_Demark_Res, res}, {FT_Demark_Mid, mid}, {FT_Demark_Sup, sup}};
    for (int k = 0; k < 3; ++k) {
        CPacket out;
        ASSERT_EQ(bench.calc.Basic_Demark(&out, lines[k].line, 0), 0);
        EXPECT_EQ(out.GetStartIndex(), 1); // the first value uses bar 0
        ExpectValuesFrom(out, 1, lines[k].levels, "line form");
        ExpectValuesFrom(all[k], 1, lines[k].levels, "all lines");
    }
    // Refused without the error state when start leaves no bar.
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_Demark(&out, FT_Demark_Mid, 5), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);
}

// Minute bars on the given days, and a daily store whose rows are the given days (extra
// column: the date) with open 10, high 20 + 2 × row, low 10, close 10 (resistance 15 + row).
struct IntradayBench {
    IndicatorBench bench;
    std::unique_ptr<CPacketMemory> daily;

    IntradayBench(const Values& minuteDays, const Values& dailyDays) : bench(0)
    {
        std::vector<std::vector<double>> minutes;
        for (double day : minuteDays)
            minutes.push_back({day * 1000000 + 90000, 1, 1, 1, 1, 1});
        bench.store = MakeStore(minutes);
        bench.calc.SetPacketMemory(bench.store.get(), 0);
        bench.calc.m_nDataCount = static_cast<int>(minuteDays.size());
        bench.calc.SetPacketPeriod(PPT_MINUTE);
        std::vector<std::vector<double>> rows;
        for (std::size_t r = 0; r < dailyDays.size(); ++r)
            rows.push_back({dailyDays[r], 10, 20.0 + 2.0 * r, 10, 10, 1});
        daily = MakeStore(rows, PST_OHLCV_EXTRA);
        for (std::size_t r = 0; r < dailyDays.size(); ++r)
            daily->SetValue(PDT_EXTRA, static_cast<int>(r), dailyDays[r]);
        bench.calc.SetPacketMemory(daily.get(), 2);
    }

    CPacket Resistance()
    {
        CPacket out;
        EXPECT_EQ(bench.calc.Basic_Demark(&out, FT_Demark_Res, 0), 0);
        EXPECT_EQ(out.GetStartIndex(), 0);
        return out;
    }
};

TEST(SentimentIndicators, DemarkLevelsOfIntradayBarsFromTheDailyStore)
{
    // One daily row: the chart's first day gets its levels, later days the empty value.
    IntradayBench one({20240103, 20240103, 20240104}, {20240102});
    ExpectValuesFrom(one.Resistance(), 0, {15, 15, E});

    // Several rows: each day takes the row before its own; a day the store does not hold
    // keeps the current levels (the empty value before any day was taken).
    IntradayBench several({20240101, 20240103, 20240103, 20240105, 20240104},
                          {20240102, 20240103, 20240104, 20240105});
    ExpectValuesFrom(several.Resistance(), 0, {E, 15, 15, 17, 16});

    // The all-lines form starts from the first row's levels.
    CPacket all[3];
    ASSERT_EQ(several.bench.calc.Basic_Demark(all, 0), 0);
    ExpectValuesFrom(all[0], 0, {15, 15, 15, 17, 16});

    // No daily rows: refused without the error state.
    IntradayBench none({20240103}, {});
    CPacket out;
    EXPECT_EQ(none.bench.calc.Basic_Demark(&out, FT_Demark_Res, 0), -1);
    EXPECT_EQ(none.bench.calc.IsInCorrectParsing(), 0);
}

TEST(SentimentIndicators, ChannelMiddleIsTheWeightedAverageOfTheClose)
{
    IndicatorBench bench(DailyBench());
    CPacket mid;
    CPacket average;
    ASSERT_EQ(bench.calc.Basic_CBO(&mid, 3, FT_CBO_Mid, 0), 0);
    ASSERT_EQ(bench.calc.Basic_WeightedMA(PDT_CLOSE, &average, 3, 0), 0);
    EXPECT_EQ(mid.GetStartIndex(), 2);
    EXPECT_EQ(Computed(mid), Computed(average));
    // Another line number writes the empty value.
    CPacket other;
    ASSERT_EQ(bench.calc.Basic_CBO(&other, 3, FT_CCI, 0), 0);
    ExpectValuesFrom(other, 2, {E, E, E, E});
}

} // namespace
