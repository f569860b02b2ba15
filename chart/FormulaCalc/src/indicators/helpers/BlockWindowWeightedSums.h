#pragma once

// Linearly weighted sums over a sliding window (weight 1 for the oldest value, n for the
// newest), as fast as a running sum and as exact as summing each window: the bars are cut
// into blocks of `period` bars as in BlockWindowSums.h, and a window is the tail of one block
// plus the head of the next. The weights of a window's head are its position in the block
// plus a constant, those of its tail its position in the block before minus a constant, so
// that every window's sum is four plain sums of at most `period` values and no rounding
// outlives its window.
#include <algorithm>
#include <vector>

namespace formula::indicators {

// Calls finish(i, weighted, plain) for every i from first + period - 1 to bars - 1 in order,
// with weighted = the sum of k × x[i - period + k] over k = 1 .. period and plain = the sum
// of x[i - period + 1 .. i] (period >= 1; x readable on [first, bars)).
template <typename Finish>
inline void BlockWindowWeightedSums(const double* x, long long first, long long bars, long long period, Finish finish)
{
    if (period < 1 || first + period > bars)
        return;
    const size_t n = static_cast<size_t>(period);
    std::vector<double> buffer(2 * (n + 1) + 2 * n);
    double* tailPlain = buffer.data(); // [u]: the sum of x[b - period + u .. b - 1]
    double* tailWeighted = tailPlain + n + 1; // [u]: the same weighted by j - b + period
    double* headPlain = tailWeighted + n + 1; // [t]: the sum of x[b .. b + t]
    double* headWeighted = headPlain + n;     // [t]: the same weighted by j - b

    // The first block is its own first window.
    double weighted = 0.0, plain = 0.0;
    for (long long k = 1; k <= period; ++k) {
        weighted += static_cast<double>(k) * x[first + k - 1];
        plain += x[first + k - 1];
    }
    finish(first + period - 1, weighted, plain);
    for (long long b = first + period; b < bars; b += period) {
        const long long count = std::min(period, bars - b);
        // Four independent running sums in one loop, so that none waits on another.
        double tp = 0.0, tw = 0.0, hp = 0.0, hw = 0.0;
        tailPlain[period] = tailWeighted[period] = 0.0;
        long long t = 0;
        for (; t < count; ++t) {
            const double leaving = x[b - 1 - t];
            const double entering = x[b + t];
            tp += leaving;
            tw += static_cast<double>(period - 1 - t) * leaving;
            hp += entering;
            hw += static_cast<double>(t) * entering;
            tailPlain[period - 1 - t] = tp;
            tailWeighted[period - 1 - t] = tw;
            headPlain[t] = hp;
            headWeighted[t] = hw;
        }
        for (; t < period; ++t) {
            const double leaving = x[b - 1 - t];
            tp += leaving;
            tw += static_cast<double>(period - 1 - t) * leaving;
            tailPlain[period - 1 - t] = tp;
            tailWeighted[period - 1 - t] = tw;
        }
        // The window ending at b + t: its head weighs j - b + period - t, its tail (from
        // index t + 1) j - b + period - t too, which is the tail's weight less t.
        for (t = 0; t < count; ++t) {
            const double tailPart = tailWeighted[t + 1] - static_cast<double>(t) * tailPlain[t + 1];
            const double headPart = headWeighted[t] + static_cast<double>(period - t) * headPlain[t];
            finish(b + t, headPart + tailPart, tailPlain[t + 1] + headPlain[t]);
        }
    }
}

} // namespace formula::indicators
