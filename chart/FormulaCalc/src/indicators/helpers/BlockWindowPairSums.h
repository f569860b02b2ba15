#pragma once

// Two sums over a sliding window of per-bar parts made on the fly (the rising and falling
// flows of a bar, say), from blocks of `period` bars as in BlockWindowSums.h: a window is
// the tail of one block plus the head of the next, both plain sums of at most `period` parts,
// so that no rounding outlives its window. Only two blocks of parts are kept, never a series.
#include <algorithm>
#include <utility>
#include <vector>

namespace formula::indicators {

// fill(from, count, a, b) writes the two parts of the bars from .. from + count - 1 into
// a[0 ..] and b[0 ..]; finish(i, sumA, sumB) gets the sums of the window of `period` bars
// ending at i, for every i from first + period - 1 to bars - 1 in order (period >= 1).
template <typename Fill, typename Finish>
inline void BlockWindowPairSums(long long first, long long bars, long long period, Fill fill, Finish finish)
{
    if (period < 1 || first + period > bars)
        return;
    const size_t n = static_cast<size_t>(period);
    std::vector<double> buffer(8 * n + 2);
    double* previousA = buffer.data(); // the parts of the block before
    double* previousB = previousA + n;
    double* currentA = previousB + n; // the parts of this block
    double* currentB = currentA + n;
    double* tailA = currentB + n; // [u]: the sum of the block before's parts from u on
    double* tailB = tailA + n + 1;
    double* headA = tailB + n + 1; // [t]: the sum of this block's parts up to t
    double* headB = headA + n;

    fill(first, period, previousA, previousB);
    double sumA = 0.0, sumB = 0.0;
    for (size_t t = 0; t < n; ++t) {
        sumA += previousA[t];
        sumB += previousB[t];
    }
    finish(first + period - 1, sumA, sumB);
    for (long long b = first + period; b < bars; b += period) {
        const long long count = std::min(period, bars - b);
        fill(b, count, currentA, currentB);
        double ta = 0.0, tb = 0.0, ha = 0.0, hb = 0.0;
        tailA[period] = tailB[period] = 0.0;
        long long t = 0;
        for (; t < count; ++t) {
            ta += previousA[period - 1 - t];
            tb += previousB[period - 1 - t];
            ha += currentA[t];
            hb += currentB[t];
            tailA[period - 1 - t] = ta;
            tailB[period - 1 - t] = tb;
            headA[t] = ha;
            headB[t] = hb;
        }
        for (; t < period; ++t) {
            ta += previousA[period - 1 - t];
            tb += previousB[period - 1 - t];
            tailA[period - 1 - t] = ta;
            tailB[period - 1 - t] = tb;
        }
        // The window ending at b + t: the tail from index t + 1 and the head to t.
        for (t = 0; t < count; ++t)
            finish(b + t, tailA[t + 1] + headA[t], tailB[t + 1] + headB[t]);
        std::swap(previousA, currentA);
        std::swap(previousB, currentB);
    }
}

} // namespace formula::indicators
