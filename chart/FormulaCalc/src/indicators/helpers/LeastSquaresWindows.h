#pragma once

#include "FormulaCalc/Calculator.h"

namespace formula::indicators {

// The least-squares average over windows of `period` bars: out[i] = period * slope + intercept
// of the line Base_Regression fits to bars i - period + 1 .. i, for every i from s + period - 1
// to bars - 1. Where the source holds every bar from s on and none of them is empty, the
// windows are fitted four at a time from the values directly, each window's sums taken in
// Base_Regression's order (the same doubles); answers false, having written nothing, elsewhere.
bool LeastSquaresWindowsDirect(const CPacket& source, CPacket* out, int period, int s, int bars);

} // namespace formula::indicators
