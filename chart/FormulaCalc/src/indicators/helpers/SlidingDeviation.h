#pragma once

#include <functional>

namespace formula::indicators {

// The deviation of a window of n values computed as its direct definition does: the mean as
// the sum in order divided by n, then the root of the summed squared distances from it divided
// by n - sample (0 where that is below 1).
double DirectDeviation(const double* window, int n, int sample);

// The deviation of every window of n values of v ending at i, first <= i <= last (first >= n - 1),
// written to out[i], equal to DirectDeviation within 1e-12 relative at a constant cost per bar.
// The squared distances from a centre slide in compensated sums; the centre moves to the
// window's mean every n bars, and a window where the sums would cancel too many digits (a flat
// or nearly flat one) is computed directly. A window holding a value that is not a regular
// number (the empty value, infinite, not a number or too large to square) is left to
// `irregular`, which answers its deviation.
void SlidingDeviations(const double* v, long long first, long long last, int n, int sample, double* out,
                       const std::function<double(long long end)>& irregular);

} // namespace formula::indicators
