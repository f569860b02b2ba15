// The averages built on the moving-average kinds and on price columns.
#include "FamilyFixture.h"
#include "IndicatorFixture.h"

#include "FormulaCalc/KernelBuilds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace {

TEST(DerivedAverages, ChainedExponentialAveragesOfAConstant)
{
    IndicatorBench bench(12);
    CPacket constant = SeriesOf(Values(12, 7.5));
    CPacket ema, dema, tema;
    bench.calc.Basic_EMA(&constant, &ema, 4, 2);
    bench.calc.Basic_DEMA(&constant, &dema, 4, 2);
    bench.calc.Basic_TEMA(&constant, &tema, 4, 2);
    // One bar later than the exponential average.
    EXPECT_EQ(ema.GetStartIndex(), 5);
    EXPECT_EQ(dema.GetStartIndex(), 6);
    EXPECT_EQ(tema.GetStartIndex(), 6);
    ExpectValuesFrom(dema, 2, Values(10, 7.5), "DEMA");
    ExpectValuesFrom(tema, 2, Values(10, 7.5), "TEMA");
}

TEST(DerivedAverages, GeneralisedDoubleAverageAndT3)
{
    IndicatorBench bench(8);
    CPacket x = SeriesOf({3, 7, 4, 9, 12, 8, 10, 15});
    CPacket ema, dema, gd0, gd1;
    bench.calc.Basic_EMA(&x, &ema, 3, 0);
    bench.calc.Basic_DEMA(&x, &dema, 3, 0);
    bench.calc.Basic_GD(&x, &gd0, 3, 0.0, 0);
    bench.calc.Basic_GD(&x, &gd1, 3, 1.0, 0);
    EXPECT_EQ(gd0.GetStartIndex(), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(gd0.GetValue(i), ema.GetValue(i)) << i; // factor 0: the exponential average
        EXPECT_DOUBLE_EQ(gd1.GetValue(i), dema.GetValue(i)) << i; // factor 1: DEMA
    }

    // Passes 0 and 1 give one GD pass; 2 applies it to its own result again.
    CPacket once, none, twice, expected;
    bench.calc.Basic_T3(&x, &once, 3, 0.7, 1, 0);
    bench.calc.Basic_T3(&x, &none, 3, 0.7, 0, 0);
    bench.calc.Basic_T3(&x, &twice, 3, 0.7, 2, 0);
    bench.calc.Basic_GD(&x, &expected, 3, 0.7, 0);
    CPacket first = expected;
    bench.calc.Basic_GD(&first, &expected, 3, 0.7, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(once.GetValue(i), none.GetValue(i)) << i;
        EXPECT_DOUBLE_EQ(twice.GetValue(i), expected.GetValue(i)) << i;
    }
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);
    // More passes than bars would only keep the chart waiting: refused like a period.
    EXPECT_EQ(bench.calc.Basic_T3(&x, &twice, 3, 0.7, 1000000000, 0), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 1);
}

TEST(DerivedAverages, WildersSumOfAConstant)
{
    IndicatorBench bench(9);
    CPacket constant = SeriesOf(Values(9, 2.5));
    CPacket out;
    bench.calc.Basic_WellesSum(&constant, &out, 4, 1);
    EXPECT_EQ(out.GetStartIndex(), 4);
    ExpectValuesFrom(out, 4, Values(5, 10));
}

TEST(DerivedAverages, VolumeWeightedCloseOverAWindowWithoutTrades)
{
    IndicatorBench bench({{20240101, 10, 11, 9, 10, 100},
                          {20240102, 11, 12, 10, 11, 0},
                          {20240103, 12, 13, 11, 12, 0},
                          {20240104, 13, 14, 12, 13, 0},
                          {20240105, 14, 15, 13, 14, 300}});
    CPacket out;
    EXPECT_EQ(bench.calc.Basic_VolAdjustedMA(&out, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, {10, 0, 14});
    EXPECT_EQ(bench.calc.IsVolumeCalculate(), 1);

    // Without a volume column the routine is refused, without the error state.
    IndicatorBench noVolume(5);
    auto store = MakeStore(BarsOfCloses({1, 2, 3, 4, 5}), PST_OHLC);
    noVolume.calc.SetPacketMemory(store.get(), 0);
    EXPECT_EQ(noVolume.calc.Basic_VolAdjustedMA(&out, 3, 0), -1);
    EXPECT_EQ(noVolume.calc.IsInCorrectParsing(), 0);
}

TEST(DerivedAverages, AveragesOfPriceColumns)
{
    IndicatorBench bench = DailyBench();
    CPacket out;
    // Lows 9 12 11 11 14 15 for every line but the high one.
    for (int line : {int(FT_MAHighLow_Lo), FT_MAHighLow_Hi + 5}) {
        bench.calc.Basic_MAHighLow(&out, 2, MACT_SIMPLE, ENFormularType(line), 0);
        ExpectValuesFrom(out, 1, {10.5, 11.5, 11, 12.5, 14.5});
    }
    bench.calc.Basic_MAHighLow(&out, 2, MACT_SIMPLE, FT_MAHighLow_Hi, 0);
    ExpectValuesFrom(out, 1, {15.5, 15, 16.5, 18.5, 19});

    // Medians 12.5 13.5 13 14.5 16.5 17; typical prices by (close + high + low) / 3.
    EXPECT_EQ(bench.calc.Basic_MovingAVG_MD(&out, 2, MACT_SIMPLE, 0), 0);
    ExpectValuesFrom(out, 1, {13, 13.25, 13.75, 15.5, 16.75});
    EXPECT_EQ(bench.calc.Basic_MovingAVG_TP(&out, 1, MACT_SIMPLE, 0), 0);
    ExpectValuesFrom(out, 0, {38.0 / 3, 41.0 / 3, 38.0 / 3, 44.0 / 3, 50.0 / 3, 50.0 / 3});
    EXPECT_EQ(bench.calc.Basic_MovingAVG_MD(&out, 7, MACT_SIMPLE, 0), -1);
}

} // namespace

// Long series, where the chained averages run their bars in lanes side by side: every value is
// the one the chain gives bar by bar, to the bit, in either build of the kernels, also where a
// lane's start cannot settle (a value of 1e300 early on, whose trace outlasts every warm-up; a
// stretch without a change; an empty value).
namespace long_chains {

// The chained averages bar by bar as defined: every stage e = e × (1 − k) + value × k from the
// first value, then the stages' combination, or an empty value where it is not finite.
Values BarByBar(const Values& x, int period, int stages, const std::function<double(const double*)>& combine)
{
    const double k = 2.0 / (period + 1.0);
    double e[3] = {x[0], x[0], x[0]};
    Values out(x.size());
    out[0] = x[0];
    for (std::size_t i = 1; i < x.size(); ++i) {
        double value = x[i];
        for (int s = 0; s < stages; ++s) {
            e[s] = e[s] * (1.0 - k) + value * k;
            value = e[s];
        }
        const double combined = combine(e);
        out[i] = std::isfinite(combined) ? combined : E;
    }
    return out;
}

Values Closes(const std::vector<std::vector<double>>& rows)
{
    Values closes;
    for (const std::vector<double>& row : rows)
        closes.push_back(row[4]);
    return closes;
}

Values With(Values values, int from, int to, double value)
{
    std::fill(values.begin() + from, values.begin() + to + 1, value);
    return values;
}

struct Averages {
    const char* name;
    std::function<void(CCalculator&, CPacket* in, CPacket* out, int period)> run;
    std::function<Values(const Values&, int period)> expected;
};

const double kFactor = 0.7;

double Dema(const double* e)
{
    return 2.0 * e[0] - e[1];
}
double Tema(const double* e)
{
    return 3.0 * e[0] - 3.0 * e[1] + e[2];
}
double Gd(const double* e)
{
    return (1.0 + kFactor) * e[0] - kFactor * e[1];
}

const Averages kAverages[] = {
        {"DEMA", [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_DEMA(in, out, p, 0); },
         [](const Values& x, int p) { return BarByBar(x, p, 2, Dema); }},
        {"TEMA", [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_TEMA(in, out, p, 0); },
         [](const Values& x, int p) { return BarByBar(x, p, 3, Tema); }},
        {"GD", [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_GD(in, out, p, kFactor, 0); },
         [](const Values& x, int p) { return BarByBar(x, p, 2, Gd); }},
        {"T3 of two passes", [](CCalculator& c, CPacket* in, CPacket* out, int p) { c.Basic_T3(in, out, p, kFactor, 2, 0); },
         [](const Values& x, int p) { return BarByBar(BarByBar(x, p, 2, Gd), p, 2, Gd); }},
};

} // namespace long_chains

TEST(DerivedAverages, ChainedAveragesOfLongSeriesAreTheBarByBarChainsToTheBit)
{
    using namespace long_chains;
    const Values walk = Closes(RandomWalkRows(80000, 7));
    const struct {
        const char* name;
        Values values;
    } sources[] = {
            {"a walk of 80,000 bars", walk},
            {"a value of 1e300 at bar 100", With(walk, 100, 100, 1e300)},
            {"no change from bar 20,000 to 45,000", With(walk, 20000, 45000, 100.0)},
            {"an empty value at bar 30,000", With(walk, 30000, 30000, E)},
    };
    for (const bool baseline : {true, false}) {
        formula::UseBaselineKernels(baseline);
        for (const auto& source : sources) {
            IndicatorBench bench(static_cast<int>(source.values.size()));
            CPacket input = SeriesOf(source.values);
            for (const Averages& averages : kAverages) {
                for (const int period : {2, 20, 200}) {
                    const std::string what = std::string(averages.name) + " " + std::to_string(period) + " over " +
                                             source.name + (baseline ? ", baseline build" : "");
                    CPacket output;
                    averages.run(bench.calc, &input, &output, period);
                    const Values expected = averages.expected(source.values, period);
                    ASSERT_EQ(output.GetPacketSize(), static_cast<int>(expected.size())) << what;
                    for (std::size_t i = 0; i < expected.size(); ++i)
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(output.GetPacket()[i]),
                                  std::bit_cast<std::uint64_t>(expected[i]))
                                << what << ", bar " << i << ": " << output.GetPacket()[i] << " for " << expected[i];
                }
            }
        }
    }
    formula::UseBaselineKernels(false);
}
