#pragma once

#include "FormulaCalc/OptimizeRecords.h"

#include <cmath>

// Thresholds and moves of the exit rules. A rule's unit 0 takes its percent value and
// measures moves in percent of a reference price; any other unit takes the price value
// and measures moves in price units.
namespace optimizer {

inline double RuleThreshold(int unit, double percent, double priceUnits)
{
    return unit == 0 ? percent : priceUnits;
}

// The absolute distance from reference to price, in the rule's unit. A reference of 0 has
// no percent move.
inline double RuleMove(double reference, double price, int unit)
{
    const double distance = std::fabs(price - reference);
    if (unit != 0)
        return distance;
    return reference == 0 ? 0.0 : distance / std::fabs(reference) * 100.0;
}

// A signal value: anything but 0 and the empty value.
inline bool IsSignal(double value)
{
    return value != 0.0 && value != DBL_MAX;
}

} // namespace optimizer
