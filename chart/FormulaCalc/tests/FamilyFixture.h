#pragma once

// Calculators over stores made in code, for the function families, and a Python runner for
// reference values.
#include "CalculatorFixture.h"

#include "ExternalTool.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The error messages of the last calculation, one line.
inline std::string ErrorText(const CCalculator& calculator)
{
    return Errors(calculator).join(" | ").toStdString();
}

// A calculator over bars given as rows of (date-time, open, high, low, close, volume).
struct CalculatorOnBars {
    std::unique_ptr<CPacketMemory> store;
    CCalculator calculator;

    explicit CalculatorOnBars(const std::vector<std::vector<double>>& rows, ENPacketPeriodType period = PPT_DAY)
        : store(MakeStore(rows))
    {
        calculator.SetPacketMemory(store.get(), 0);
        calculator.m_nDataCount = store->GetPacketSize();
        calculator.SetPacketPeriod(period);
    }

    // Each formula starts afresh: no errors and no variables of an earlier one.
    CPacket Run(const QString& formula)
    {
        calculator.InitErrorLists();
        calculator.m_strAssignNames.clear();
        calculator.m_AssignPackets.clear();
        calculator.SetCalcInfoFormular(formula);
        return calculator.Calculate(DPT_WHOLE, -1, 0);
    }
};

// A formula, the start index of its result and its values from there on.
struct FormulaCase {
    const char* formula;
    int start;
    Values computed;
};

inline void ExpectCases(CalculatorOnBars& run, std::initializer_list<FormulaCase> cases)
{
    for (const FormulaCase& c : cases) {
        const CPacket result = run.Run(QString::fromUtf8(c.formula));
        EXPECT_EQ(ErrorText(run.calculator), "") << c.formula;
        EXPECT_EQ(result.GetStartIndex(), c.start) << c.formula;
        EXPECT_EQ(Computed(result), c.computed) << c.formula;
    }
}

// A formula that fails with one message; its result then has no valid bar.
struct ErrorCase {
    const char* formula;
    const char* message;
};

inline void ExpectErrors(CalculatorOnBars& run, std::initializer_list<ErrorCase> cases)
{
    for (const ErrorCase& e : cases) {
        EXPECT_EQ(run.Run(QString::fromUtf8(e.formula)).GetStartIndex(), CCalculator::kNoValidStart) << e.formula;
        EXPECT_EQ(ErrorText(run.calculator), e.message) << e.formula;
    }
}

// The daily bars of CalculatorFixture.h.
inline std::vector<std::vector<double>> DailyRows()
{
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < FixtureBars::kCount; ++i)
        rows.push_back({FixtureBars::kDateTime[i], FixtureBars::kOpen[i], FixtureBars::kHigh[i],
                        FixtureBars::kLow[i], FixtureBars::kClose[i], FixtureBars::kVolume[i]});
    return rows;
}

// Three days of minute bars: four bars, three bars, four bars (day changes at bars 4 and 7).
inline std::vector<std::vector<double>> ThreeDays()
{
    return {
            {20240102090000, 10, 12, 9, 11, 100}, {20240102090100, 11, 13, 10, 12, 100},
            {20240102090200, 12, 14, 11, 13, 100}, {20240102090300, 13, 13, 8, 9, 100},
            {20240103090000, 20, 22, 19, 21, 100}, {20240103090100, 21, 25, 20, 24, 100},
            {20240103090200, 24, 24, 18, 19, 100}, {20240104090000, 30, 31, 29, 30, 100},
            {20240104090100, 30, 33, 28, 32, 100}, {20240104090200, 32, 35, 31, 34, 100},
            {20240104090300, 34, 34, 26, 27, 100},
    };
}

// Every position of a series from 0 (values before the start index included as stored).
inline Values AllPositions(const CPacket& series)
{
    Values values;
    for (int p = 0; p < series.GetPacketSize(); ++p)
        values.push_back(series.GetValue(p));
    return values;
}

// Random-walk bars for reference checks, the same on every run: prices in ticks of 0.5 near
// 100, with repeated values so that ties and flat windows occur.
inline std::vector<std::vector<double>> RandomWalkRows(int count, std::uint32_t seed, int barsPerDay = 1)
{
    std::vector<std::vector<double>> rows;
    double close = 100.0;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 24); // 0 .. 255
    };
    for (int i = 0; i < count; ++i) {
        const double open = close + (next() % 5 - 2) * 0.5;
        close = open + (next() % 9 - 4) * 0.5;
        const double high = std::max(open, close) + (next() % 4) * 0.5;
        const double low = std::min(open, close) - (next() % 4) * 0.5;
        const double volume = 100 + next() * 10;
        // Daily bars on consecutive days, or minute bars from 09:00, barsPerDay a day.
        const QDate day = QDate(2024, 1, 2).addDays(i / barsPerDay);
        const double date = day.year() * 10000 + day.month() * 100 + day.day();
        const int minute = i % barsPerDay;
        const double dateTime =
                barsPerDay > 1 ? date * 1000000 + (9 + minute / 60) * 10000 + (minute % 60) * 100 : date;
        rows.push_back({dateTime, open, high, low, close, volume});
    }
    return rows;
}

// Runs a Python script (numpy available) that prints "<case> <value> <value> ..." lines;
// "E" stands for the empty value. Answers the values by case; empty after a failure.
inline std::map<std::string, Values> RunReference(const QString& script, const QByteArray& input, QByteArray* error)
{
    std::map<std::string, Values> cases;
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script}, input);
    if (!run.ok()) {
        *error = run.err;
        return cases;
    }
    for (const QByteArray& line : run.out.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 1 || fields[0].isEmpty())
            continue;
        Values& values = cases[fields[0].toStdString()];
        for (qsizetype i = 1; i < fields.size(); ++i)
            values.push_back(fields[i] == "E" ? E : fields[i].toDouble());
    }
    return cases;
}

// The rows as Python reads them: one line of six numbers per bar.
inline QByteArray RowsText(const std::vector<std::vector<double>>& rows)
{
    QByteArray text;
    for (const std::vector<double>& row : rows) {
        for (double v : row)
            text += QByteArray::number(v, 'g', 17) + ' ';
        text += '\n';
    }
    return text;
}

// Two value lists agree: equal empties, numbers within a relative tolerance.
inline ::testing::AssertionResult Near(const Values& actual, const Values& expected, double tolerance)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const double a = actual[i];
        const double b = expected[i];
        if (IsEmptyValue(a) || IsEmptyValue(b)) {
            if (a != b)
                return ::testing::AssertionFailure() << "position " << i << ": " << a << " and " << b;
            continue;
        }
        if (!(std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b))))
            return ::testing::AssertionFailure() << "position " << i << ": " << a << " and " << b;
    }
    return ::testing::AssertionSuccess();
}
