// The ultimate oscillator over prices holding an empty value: whichever column holds it and
// wherever it lies (either bar of a pair, either side of the one-pass form's chunk of 2,048
// bars), the oscillator is its step-by-step form to the bit: the averages of the buying
// pressures and true ranges (Basic_SMA), weighted 4, 2 and 1, the later stages added where
// they may be, the sum divided by 7.
#include "IndicatorFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

// A namespace of its own: the tests are compiled in batches.
namespace ultimate_empty_price {
namespace {

std::vector<std::vector<double>> WalkBars(int count)
{
    std::vector<std::vector<double>> rows;
    std::uint32_t seed = 3;
    double close = 1000.0;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        close += (static_cast<int>(seed >> 28) - 8) * 0.25;
        const double spread = 0.5 + (seed >> 24 & 7) * 0.125;
        rows.push_back({20240101.0 + i, close, close + spread, close - spread, close + spread / 3, 100});
    }
    return rows;
}

// The step-by-step form, from the calculator's own true lows, true ranges and averages.
CPacket Steps(IndicatorBench& bench, const int (&periods)[3])
{
    CCalculator& calc = bench.calc;
    const int bars = calc.m_nDataCount;
    Values buyingValues, rangeValues;
    for (int i = 0; i < bars; ++i) {
        buyingValues.push_back(bench.store->GetValue(PDT_CLOSE, i) - calc.Base_TrueLow(i));
        rangeValues.push_back(calc.Base_TrueRange(i));
    }
    CPacket buying = SeriesOf(buyingValues);
    CPacket ranges = SeriesOf(rangeValues);
    CPacket out = SeriesOf(Values(static_cast<std::size_t>(bars), E));
    const double weights[3] = {4.0, 2.0, 1.0};
    for (int k = 0; k < 3; ++k) {
        CPacket averageBuying, averageRange;
        EXPECT_EQ(calc.Basic_SMA(&buying, &averageBuying, periods[k], 0), 0);
        EXPECT_EQ(calc.Basic_SMA(&ranges, &averageRange, periods[k], 0), 0);
        for (int i = periods[k]; i < bars; ++i) {
            const double range = averageRange.GetValue(i);
            const double a = periods[k] * averageBuying.GetValue(i);
            const double b = periods[k] * range;
            const double ratio = b == 0.0 ? 0.0 : a / b;
            double& v = out.GetPacket()[i];
            if (k == 0)
                v = range == 0.0 ? 0.0 : weights[k] * ratio;
            else if (range != 0.0 && v != 0.0)
                v = v + weights[k] * ratio;
        }
    }
    for (int i = periods[0]; i < bars; ++i) {
        if (out.GetPacket()[i] != 0.0)
            out.GetPacket()[i] /= 7.0;
    }
    return out;
}

} // namespace
} // namespace ultimate_empty_price

using namespace ultimate_empty_price;

TEST(UltimateEmptyPrice, AnEmptyPriceAnywhereGivesTheStepByStepFormToTheBit)
{
    const int bars = 3000;
    const int periods[3] = {7, 14, 28};
    const struct {
        const char* name;
        int column; // 2 high, 3 low, 4 close: the row's places
    } columns[] = {{"high", 2}, {"low", 3}, {"close", 4}};
    for (const auto& column : columns) {
        for (const int empty : {1000, 1001, 2047, 2048, 2049, 2998, 2999}) {
            const std::string what = std::string(column.name) + " empty at " + std::to_string(empty);
            std::vector<std::vector<double>> rows = WalkBars(bars);
            rows[static_cast<std::size_t>(empty)][static_cast<std::size_t>(column.column)] = E;
            IndicatorBench bench(rows);
            CPacket result;
            ASSERT_EQ(bench.calc.Basic_UltimateOsc(&result, periods[0], periods[1], periods[2], 0), 0) << what;
            const CPacket steps = Steps(bench, periods);
            for (int i = periods[0]; i < bars; ++i) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(result.GetValue(i)), std::bit_cast<std::uint64_t>(steps.GetValue(i)))
                        << what << ", bar " << i << ": " << result.GetValue(i) << " against " << steps.GetValue(i);
            }
        }
    }
}
