#pragma once

// The highest and the lowest value of a sliding window without a queue: the bars are cut into
// blocks of `period` bars, and a window's extreme is the extreme of the tail of one block and
// of the head of the next. Both are running extremes, computed without a data-dependent
// branch, which a queue of candidates cannot avoid (on a random walk its branches are
// mispredicted half the time). The extremes are exact, so they equal those of any other way.
#include <algorithm>
#include <vector>

namespace formula::indicators {

// Calls visit(from, count, highs, lows) for runs of windows, in order, until every i from
// first + period - 1 to bars - 1 was visited (period >= 1; high and low readable on
// [first, bars), none of them not-a-number): highs[t] is the highest of high and lows[t] the
// lowest of low over the window ending at from + t.
template <typename Visit>
inline void BlockWindowExtremes(const double* high, const double* low, long long first, long long bars,
                                long long period, Visit visit)
{
    if (period < 1 || first + period > bars)
        return;
    const size_t n = static_cast<size_t>(period);
    std::vector<double> buffer(4 * n);
    double* tailHigh = buffer.data(); // extremes of [b - period + t, b - 1]
    double* tailLow = tailHigh + n;
    double* headHigh = tailLow + n; // extremes of [b, b + t], then of the windows
    double* headLow = headHigh + n;
    const auto higher = [](double a, double b) { return a > b ? a : b; };
    const auto lower = [](double a, double b) { return a < b ? a : b; };

    double hi = high[first], lo = low[first];
    for (long long j = first + 1; j < first + period; ++j) {
        hi = higher(high[j], hi);
        lo = lower(low[j], lo);
    }
    visit(first + period - 1, 1LL, static_cast<const double*>(&hi), static_cast<const double*>(&lo));
    for (long long b = first + period; b < bars; b += period) {
        const long long count = std::min(period, bars - b);
        double th = high[b - 1], tl = low[b - 1];
        tailHigh[period - 1] = th;
        tailLow[period - 1] = tl;
        for (long long t = 1; t < period; ++t) {
            th = higher(high[b - 1 - t], th);
            tl = lower(low[b - 1 - t], tl);
            tailHigh[period - 1 - t] = th;
            tailLow[period - 1 - t] = tl;
        }
        double hh = high[b], hl = low[b];
        headHigh[0] = hh;
        headLow[0] = hl;
        for (long long t = 1; t < count; ++t) {
            hh = higher(high[b + t], hh);
            hl = lower(low[b + t], hl);
            headHigh[t] = hh;
            headLow[t] = hl;
        }
        // The window ending at b + t: the tail from b + t - period + 1 (index t + 1; none for the
        // last index, where the window is the whole block).
        for (long long t = 0; t < count && t + 1 < period; ++t) {
            headHigh[t] = higher(tailHigh[t + 1], headHigh[t]);
            headLow[t] = lower(tailLow[t + 1], headLow[t]);
        }
        visit(b, count, static_cast<const double*>(headHigh), static_cast<const double*>(headLow));
    }
}

} // namespace formula::indicators
