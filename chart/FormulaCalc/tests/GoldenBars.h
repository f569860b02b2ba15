#pragma once

// The 1,000 daily bars of the indicator references and the reference columns computed over
// them by outside implementations (goldens/*.csv, written by tools/indicator-goldens).
#include "CalculatorFixture.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The columns of a CSV file by name; a blank cell reads as NaN.
inline std::map<std::string, Values> ReadGoldenColumns(const std::string& file)
{
    std::map<std::string, Values> columns;
    std::ifstream in(std::string(FORMULA_GOLDENS_DIR) + "/" + file);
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
