#pragma once

// A calculator over a small daily OHLCV store made in code, and helpers to run formulas.
#include "FormulaCalc/Calculator.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

constexpr double E = CHART_EMPTY_VALUE;
using Values = std::vector<double>;

// Six daily bars.
struct FixtureBars {
    static constexpr double kDateTime[] = {20240102, 20240103, 20240104, 20240105, 20240108, 20240109};
    static constexpr double kOpen[] = {11, 13, 14, 12, 15, 18};
    static constexpr double kHigh[] = {16, 15, 15, 18, 19, 19};
    static constexpr double kLow[] = {9, 12, 11, 11, 14, 15};
    static constexpr double kClose[] = {13, 14, 12, 15, 17, 16};
    static constexpr double kVolume[] = {100, 200, 0, 300, 400, 500};
    static constexpr int kCount = 6;
};

// A store of the given structure holding rows of (date-time, open, high, low, close, volume).
inline std::unique_ptr<CPacketMemory> MakeStore(const std::vector<std::vector<double>>& rows,
                                                ENPacketStructType type = PST_OHLCV)
{
    auto store = std::make_unique<CPacketMemory>();
    store->ResetPacket(type);
    for (const std::vector<double>& row : rows) {
        tagPacketCoreData bar;
        bar.dDateTime = row[0];
        bar.dOpen = row[1];
        bar.dHigh = row[2];
        bar.dLow = row[3];
        bar.dClose = row[4];
        bar.dVolume = row[5];
        store->AddBasic(bar);
    }
    return store;
}

inline std::unique_ptr<CPacketMemory> MakeDailyStore()
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < FixtureBars::kCount; ++i)
        rows.push_back({FixtureBars::kDateTime[i], FixtureBars::kOpen[i], FixtureBars::kHigh[i],
                        FixtureBars::kLow[i], FixtureBars::kClose[i], FixtureBars::kVolume[i]});
    return MakeStore(rows);
}

inline Values Column(const double (&values)[FixtureBars::kCount])
{
    return Values(std::begin(values), std::end(values));
}

// The values of a result from its start index on (none for a failed calculation).
inline Values Computed(const CPacket& series)
{
    Values values;
    for (int p = std::max(series.GetStartIndex(), 0); p < series.GetPacketSize(); ++p)
        values.push_back(series.GetValue(p));
    return values;
}

inline QStringList Errors(const CCalculator& calculator)
{
    QStringList errors;
    for (int i = 0; i < calculator.GetParsingErrorCount(); ++i)
        errors << calculator.GetParsingErrorMsg(i);
    return errors;
}

// A calculator bound to the daily store, as a chart pane prepares one.
struct CalculatorOnDailyBars {
    std::unique_ptr<CPacketMemory> store = MakeDailyStore();
    CCalculator calculator;

    CalculatorOnDailyBars()
    {
        calculator.SetPacketMemory(store.get(), 0);
        calculator.m_nDataCount = store->GetPacketSize();
    }

    CPacket Run(const QString& formula, int start = 0)
    {
        calculator.SetCalcInfoFormular(formula);
        return calculator.Calculate(DPT_WHOLE, -1, start);
    }
};
