#pragma once

// The sums of a window's absolute distances from its mean, at a cost per bar that grows only as
// the logarithm of the window (the depth of a heap).
//
// sum |x - m| = (S_above - c_above m) + (c_below m - S_below), where S and c are the sum and the
// count of the window's values above and below m. The values are kept on either side of the
// mean in two heaps (the highest below, the lowest above); as the mean moves, only the few
// values it passes change side. The sums of either side slide in whole numbers of the finest
// power of two that every value is a multiple of, so that they are exact and nothing drifts:
// a window's sum is rounded only in its last few operations, closer to the true sum than a scan.

namespace formula::indicators {

// The period from which sliding beats scanning each window: over a million bars of a walk the
// heaps cost about 90 ns per bar whatever the period, a scan about 11 ns plus 0.15 ns per value
// of the window (LibraryBench, periods 399/400 and 599/600 side by side).
inline constexpr int kSlidingAbsoluteDeviationPeriod = 600;

// Writes into out[i] the sum of |x[j] - means[i]| over j from i - n + 1 to i, for every i from
// first + n - 1 to bars - 1 (n >= 1; x and means readable there). Returns false, writing
// nothing, where the values do not allow exact whole-number sums: a value that is not a regular
// number (the empty value among them) or magnitudes too far apart for 124 bits.
bool SlidingAbsoluteDeviations(const double* x, const double* means, long long first, long long bars, int n,
                               double* out);

} // namespace formula::indicators
