#pragma once

// The 1,000 daily bars of the indicator references and the reference columns computed over
// them by outside implementations (goldens/*.csv, written by tools/indicator-goldens).
#include "CalculatorFixture.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The columns of a CSV file by name; a blank cell reads as NaN.
inline std::map<std::string, Values> ReadGoldenColumns(const std::string& file)
{
    std::map<std::string, Values> columns;
    std::ifstream in(SourceFile(QStringLiteral("goldens/")).toStdString() + file);
    std::string line;
    if (!std::getline(in, line))
        return columns;
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');)
        names.push_back(name);
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string cell;
        for (const std::string& name : names) {
            if (!std::getline(row, cell, ','))
                cell.clear();
            columns[name].push_back(cell.empty() ? std::nan("") : std::stod(cell));
        }
    }
    return columns;
}

// A calculator over the golden bars.
struct CalculatorOnGoldenBars {
    std::map<std::string, Values> bars = ReadGoldenColumns("ohlcv.csv");
    std::unique_ptr<CPacketMemory> store;
    CCalculator calculator;

    CalculatorOnGoldenBars()
    {
        std::vector<std::vector<double>> rows;
        for (std::size_t i = 0; i < bars["close"].size(); ++i)
            rows.push_back({bars["date"][i], bars["open"][i], bars["high"][i], bars["low"][i], bars["close"][i],
                            bars["volume"][i]});
        store = MakeStore(rows);
        calculator.SetPacketMemory(store.get(), 0);
        calculator.m_nDataCount = store->GetPacketSize();
    }

    CPacket Run(const QString& formula, int start = 0)
    {
        calculator.SetCalcInfoFormular(formula);
        return calculator.Calculate(DPT_WHOLE, -1, start);
    }

    // A column of the bars as a series with start index 0.
    CPacket Series(const std::string& column)
    {
        CPacket series;
        series.Copy(bars[column].data(), static_cast<int>(bars[column].size()));
        return series;
    }
};

struct GoldenCase {
    const char* file;
    const char* column;
    // The calculation: a formula, or a direct call when compute is set.
    QString formula;
    int start; // the start index the result must have
    std::function<CPacket(CalculatorOnGoldenBars&)> compute = nullptr;
    std::function<double(double)> reference = [](double r) { return r; };
};

// A routine called directly on a fresh output series.
template <typename Call> std::function<CPacket(CalculatorOnGoldenBars&)> Direct(Call call)
{
    return [call](CalculatorOnGoldenBars& bars) {
        CPacket out;
        EXPECT_EQ(call(bars, &out), 0);
        return out;
    };
}

// Compares every case over the golden bars: the start index, and the values from the later of
// the two first valid bars with a relative tolerance of 1e-9 (absolute near zero).
template <std::size_t N> void ExpectGoldens(const GoldenCase (&cases)[N])
{
    CalculatorOnGoldenBars bars;
    const int count = bars.calculator.m_nDataCount;
    ASSERT_EQ(count, 1000);
    std::map<std::string, std::map<std::string, Values>> files;
    for (const GoldenCase& c : cases) {
        if (!files.count(c.file))
            files[c.file] = ReadGoldenColumns(c.file);
        const Values& reference = files[c.file][c.column];
        ASSERT_EQ(static_cast<int>(reference.size()), count) << c.column;
        const std::string what = std::string(c.column) + " by " + (c.compute ? "a direct call" : c.formula.toStdString());

        const CPacket result = c.compute ? c.compute(bars) : bars.Run(c.formula);
        EXPECT_TRUE(Errors(bars.calculator).isEmpty()) << what;
        EXPECT_EQ(result.GetStartIndex(), c.start) << what;
        ASSERT_EQ(result.GetPacketSize(), count) << what;

        // From the later of the two first valid bars; relative 1e-9, absolute near zero.
        const int firstReference = static_cast<int>(
            std::find_if(reference.begin(), reference.end(), [](double r) { return !std::isnan(r); }) - reference.begin());
        const int first = std::max(result.GetStartIndex(), firstReference);
        ASSERT_LT(first, 100) << what;
        int mismatches = 0;
        for (int i = first; i < count && mismatches < 3; ++i) {
            const double expected = c.reference(reference[static_cast<std::size_t>(i)]);
            const double actual = result.GetValue(i);
            if (!(std::fabs(actual - expected) <= 1e-9 * std::max(std::fabs(expected), 1.0))) {
                ++mismatches;
                ADD_FAILURE() << what << " at bar " << i << ": " << actual << " instead of " << expected;
            }
        }
    }
}
