#pragma once

// Helpers of the indicator tests: series made in code, calculators of a given bar count and
// comparisons of a stretch of values.
#include "CalculatorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// A series of the values with the given start index.
inline CPacket SeriesOf(const Values& values, int start = 0)
{
    CPacket series;
    series.Copy(values.data(), static_cast<int>(values.size()));
    series.SetStartIndex(start);
    return series;
}

// A calculator of `bars` bars, bound to a store when rows are given.
struct IndicatorBench {
    std::unique_ptr<CPacketMemory> store;
    CCalculator calc;

    explicit IndicatorBench(int bars) { calc.m_nDataCount = bars; }
    explicit IndicatorBench(const std::vector<std::vector<double>>& rows) : store(MakeStore(rows))
    {
        calc.SetPacketMemory(store.get(), 0);
        calc.m_nDataCount = store->GetPacketSize();
    }
};

// The six daily bars of CalculatorFixture.h as a bench.
inline IndicatorBench DailyBench()
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < FixtureBars::kCount; ++i)
        rows.push_back({FixtureBars::kDateTime[i], FixtureBars::kOpen[i], FixtureBars::kHigh[i], FixtureBars::kLow[i],
                        FixtureBars::kClose[i], FixtureBars::kVolume[i]});
    return IndicatorBench(rows);
}

// Bars of a close series (open = close, high = close + 1, low = close - 1, volume 100).
inline std::vector<std::vector<double>> BarsOfCloses(const Values& closes)
{
    std::vector<std::vector<double>> rows;
    for (std::size_t i = 0; i < closes.size(); ++i)
        rows.push_back({20240101.0 + i, closes[i], closes[i] + 1, closes[i] - 1, closes[i], 100});
    return rows;
}

// The values from position `from` on equal `expected` (empty values exactly, the others
// within 1e-9 of their size).
inline void ExpectValuesFrom(const CPacket& series, int from, const Values& expected, const std::string& what = "")
{
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const int i = from + static_cast<int>(k);
        const double actual = series.GetValue(i);
        if (IsEmptyValue(expected[k]))
            EXPECT_TRUE(IsEmptyValue(actual)) << what << " at " << i << ": " << actual;
        else
            EXPECT_NEAR(actual, expected[k], 1e-9 * std::max(1.0, std::fabs(expected[k]))) << what << " at " << i;
    }
}

// Every value from position `from` to the end is finite (neither NaN nor infinite).
inline bool AllFinite(const CPacket& series, int from)
{
    for (int i = from; i < series.GetPacketSize(); ++i) {
        if (!std::isfinite(series.GetValue(i)))
            return false;
    }
    return true;
}
