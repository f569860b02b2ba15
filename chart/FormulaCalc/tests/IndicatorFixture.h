#pragma once

// Helpers of the indicator tests: series made in code, calculators of a given bar count and
// comparisons of a stretch of values.
#include "CalculatorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// A series of the values with the given start index.
// count values rising from `from` by `step`.
inline Values Rising(int count, double from = 10, double step = 1)
{
    Values values;
    for (int i = 0; i < count; ++i)
        values.push_back(from + step * i);
    return values;
}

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

// The result of a formula calculated on a bench, which must report no error.
inline CPacket CalculateFormula(IndicatorBench& bench, const QString& formula, int start = 0)
{
    bench.calc.SetCalcInfoFormular(formula);
    const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, start);
    EXPECT_TRUE(Errors(bench.calc).isEmpty()) << formula.toStdString();
    return result;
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

// Runs every formula (its arguments %1, %2, %3) with every combination of periods, factors
// and kinds far outside their sense on a calculator over the rows: each call either computes
// or is refused, and no value it writes is NaN or infinite.
template <std::size_t N>
void RunWithOutlandishArguments(const char* const (&formulas)[N], const std::vector<std::vector<double>>& rows)
{
    const QStringList values{"0", "-1", "1", "2", "5", "0.5", "1000000000", "-2000000000"};
    for (const char* pattern : formulas) {
        const QString text = QString::fromLatin1(pattern);
        const int arguments = text.contains("%3") ? 3 : text.contains("%2") ? 2 : text.contains("%1") ? 1 : 0;
        int combinations = 1;
        for (int k = 0; k < arguments; ++k)
            combinations *= static_cast<int>(values.size());
        for (int combination = 0; combination < combinations; ++combination) {
            QString formula = text;
            for (int k = 0, rest = combination; k < arguments; ++k, rest /= static_cast<int>(values.size()))
                formula.replace(QString("%%1").arg(k + 1), values[rest % values.size()]);
            IndicatorBench bench(rows);
            bench.calc.SetCalcInfoFormular(formula);
            const CPacket result = bench.calc.Calculate(DPT_WHOLE, -1, 1);
            const QStringList errors = Errors(bench.calc);
            EXPECT_TRUE(errors.isEmpty()) << formula.toStdString() << ": " << errors.join(" ").toStdString();
            if (result.GetStartIndex() == CCalculator::kNoValidStart)
                continue;
            EXPECT_TRUE(AllFinite(result, std::max(result.GetStartIndex(), 0))) << formula.toStdString();
        }
    }
}

// The outlandish arguments over the six daily bars and over forty bars with zero prices, flat
// stretches and bars without volume.
template <std::size_t N> void ExpectFiniteWithOutlandishArguments(const char* const (&formulas)[N])
{
    std::vector<std::vector<double>> daily;
    for (int i = 0; i < FixtureBars::kCount; ++i)
        daily.push_back({FixtureBars::kDateTime[i], FixtureBars::kOpen[i], FixtureBars::kHigh[i], FixtureBars::kLow[i],
                         FixtureBars::kClose[i], FixtureBars::kVolume[i]});
    RunWithOutlandishArguments(formulas, daily);

    Values closes;
    for (int i = 0; i < 40; ++i)
        closes.push_back(i < 4 ? 10.0 + i : i < 8 ? 0.0 : i < 20 ? 7.0 : 5.0 + (i * 7) % 11);
    std::vector<std::vector<double>> rows = BarsOfCloses(closes);
    for (std::size_t i = 0; i < rows.size(); i += 3)
        rows[i][5] = 0;
    RunWithOutlandishArguments(formulas, rows);
}
