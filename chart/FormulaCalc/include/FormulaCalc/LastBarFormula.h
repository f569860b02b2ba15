#pragma once

#include "FormulaCalc/CalculatorTypes.h"
#include "platform/Export.h"

#include <QString>

#include <memory>
#include <vector>

class CCalculator;
class CPacketMemory;

namespace formula::lastbar {
class Node;
}

// A formula's value at the newest bar, followed tick by tick. The bars before the newest are
// read once (Prime); a tick that changes the newest bar then costs each function of the
// formula a few steps from the state it reached at the bar before, not a pass over the whole
// series. The values are those a whole calculation gives, to the bit: each function takes the
// same steps in the same order as its whole-series form does at that bar (the same seeds, the
// same block sums of its windows, the same recursions).
//
// Only formulas made of price columns and the functions followed here compile; any other
// formula (operators, bar offsets, other functions) gives null and is calculated whole.
class KAVRA_EXPORT CLastBarFormula {
public:
    ~CLastBarFormula();
    CLastBarFormula(const CLastBarFormula&) = delete;
    CLastBarFormula& operator=(const CLastBarFormula&) = delete;

    // The formula with the calculator's parameters and one-tick settings, as Calculate would
    // read it; null when it holds anything not followed here.
    static std::unique_ptr<CLastBarFormula> Compile(const QString& formula, CCalculator& calc);
    // The chart's own moving average of a price column (the column forms of the averages);
    // null for a kind not followed here.
    static std::unique_ptr<CLastBarFormula> ColumnAverage(int column, int period, ENMovingAvgCalcType kind);

    // Reads bars 0 .. bars - 2 of the price store as final. False when a whole calculation of
    // `bars` bars would not take the steps followed here (too few bars for a period, empty or
    // irregular values where a block form needs regular ones): calculate whole then.
    bool Prime(const CPacketMemory& store, int bars);
    // The bar count of the last Prime or Advance; 0 before the first.
    int Bars() const { return m_bars; }
    // The value at the newest bar (Bars() - 1) from the store as it is now, written to value
    // (the raw value; the result's start index tells where values begin). False when the
    // newest bar's values take the whole form off the steps followed here.
    bool LastValue(const CPacketMemory& store, double* value);
    // The value a whole calculation gives a bar before the newest, for the last kKeptValues
    // bars before it (the empty value for the others).
    static constexpr int kKeptValues = 64;
    double ValueAt(int bar) const;
    // The start index of the whole result.
    int StartIndex() const;
    // The newest bar became final and `added` bars followed it: the state moves on, so that
    // the following LastValue is the one of the new newest bar. False as for Prime.
    bool Advance(const CPacketMemory& store, int added);

private:
    CLastBarFormula();
    bool Step(const CPacketMemory& store, int bar, bool commit);

    std::vector<std::unique_ptr<formula::lastbar::Node>> m_nodes; // children before parents
    int m_bars = 0;
    bool m_failed = false;
};
