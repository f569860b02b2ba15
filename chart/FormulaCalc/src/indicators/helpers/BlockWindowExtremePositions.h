#pragma once

// Where a sliding window's highest (or lowest) value lies, the earliest bar winning ties,
// without a queue and without rescanning: the bars are cut into blocks of `length` bars, as
// in BlockWindowExtremes.h, and a window's extreme is that of the tail of one block or of the
// head of the next. Running extremes and their positions are kept by selection, not by a
// data-dependent branch (a random walk mispredicts half of those).
#include <algorithm>
#include <vector>

namespace formula::indicators {

// Calls at(i, position) for every i from first + length - 1 to bars - 1 in order, position
// being the earliest bar of x[i - length + 1 .. i] holding its highest value (`highest`) or
// its lowest (length >= 1; x readable on [first, bars), no value not-a-number).
template <typename At>
inline void BlockWindowExtremePositions(const double* x, long long first, long long bars, long long length,
                                        bool highest, At at)
{
    if (length < 1 || first + length > bars)
        return;
    const size_t n = static_cast<size_t>(length);
    std::vector<double> values(2 * n);
    std::vector<long long> positions(2 * n);
    double* tailValue = values.data(); // [u]: the extreme of x[b - length + u .. b - 1]
    double* headValue = tailValue + n; // [t]: the extreme of x[b .. b + t]
    long long* tailAt = positions.data();
    long long* headAt = tailAt + n;
    // Whether a beats b: strictly beyond it.
    const auto beyond = [highest](double a, double b) { return highest ? a > b : a < b; };

    double best = x[first];
    long long bestAt = first;
    for (long long j = first + 1; j < first + length; ++j) {
        const bool take = beyond(x[j], best);
        best = take ? x[j] : best;
        bestAt = take ? j : bestAt;
    }
    at(first + length - 1, bestAt);
    for (long long b = first + length; b < bars; b += length) {
        const long long count = std::min(length, bars - b);
        // The tail runs backwards: an equal value is earlier, so it takes the place.
        double tv = x[b - 1];
        long long ta = b - 1;
        tailValue[length - 1] = tv;
        tailAt[length - 1] = ta;
        for (long long t = 1; t < length; ++t) {
            const long long j = b - 1 - t;
            const bool take = !beyond(tv, x[j]);
            tv = take ? x[j] : tv;
            ta = take ? j : ta;
            tailValue[length - 1 - t] = tv;
            tailAt[length - 1 - t] = ta;
        }
        // The head runs forwards: only a value beyond the extreme takes its place.
        double hv = x[b];
        long long ha = b;
        headValue[0] = hv;
        headAt[0] = ha;
        for (long long t = 1; t < count; ++t) {
            const bool take = beyond(x[b + t], hv);
            hv = take ? x[b + t] : hv;
            ha = take ? b + t : ha;
            headValue[t] = hv;
            headAt[t] = ha;
        }
        // The window ending at b + t: the tail from index t + 1 (none for the last index, where
        // the window is the whole block), which is earlier and wins ties.
        for (long long t = 0; t < count; ++t) {
            const bool head = t + 1 >= length || beyond(headValue[t], tailValue[t + 1]);
            at(b + t, head ? headAt[t] : tailAt[t + 1]);
        }
    }
}

} // namespace formula::indicators
