#pragma once

#include "BenchSupport.h"
#include "Fixtures.h"

#include "FormulaCalc/Calculator.h"

#include <QString>

#include <string>

// A calculator over a fixture store, prepared as a chart pane prepares one.
struct ChartCalculator {
    CCalculator calculator;

    explicit ChartCalculator(int bars) : ChartCalculator(FixtureStore(bars)) {}
    explicit ChartCalculator(CPacketMemory& store)
    {
        calculator.SetPacketMemory(&store, 0);
        calculator.SetPacketPeriod(PPT_MINUTE);
        calculator.m_nDataCount = store.GetPacketSize();
    }

    // One formula from a clean state: no errors and no variables of an earlier one.
    CPacket Run(const QString& formula)
    {
        calculator.InitErrorLists();
        calculator.m_strAssignNames.clear();
        calculator.m_AssignPackets.clear();
        calculator.SetCalcInfoFormular(formula);
        return calculator.Calculate(DPT_WHOLE, -1, 0);
    }

    // Runs the formula once and checks it computed without an error and matches its reference.
    bool Check(benchmark::State& state, const std::string& key, const QString& formula)
    {
        const CPacket result = Run(formula);
        if (calculator.GetParsingErrorCount() > 0 || calculator.IsInCorrectParsing()) {
            const std::string error = key + ": " + calculator.GetParsingErrorMsg(0).toStdString();
            state.SkipWithError(error.c_str());
            return false;
        }
        return MatchesReference(state, key, result);
    }
};

// Times a formula: the check, then Run in the loop. Cost per bar of the calculation.
void TimeFormula(benchmark::State& state, const std::string& key, ChartCalculator& chart, const QString& formula);
// The same over a fixture of the given bars.
void TimeFormula(benchmark::State& state, const std::string& key, int bars, const QString& formula);
