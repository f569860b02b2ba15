#pragma once

// Linearly weighted sums over a sliding window (weight 1 for the oldest value, n for the
// newest), as fast as a running sum and as exact as summing each window: the bars are cut
// into blocks of `period` bars as in BlockWindowSums.h, and a window is the tail of one block
// plus the head of the next. The weights of a window's head are its position in the block
// plus a constant, those of its tail its position in the block before minus a constant, so
// that every window's sum is four plain sums of at most `period` values and no rounding
// outlives its window.
#include "ChartKernel/ChartTypes.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace formula::indicators {

// Calls finish(i, weighted, plain) for every i from first + period - 1 to bars - 1 in order,
// with weighted = the sum of k × x[i - period + k] over k = 1 .. period and plain = the sum
// of x[i - period + 1 .. i] (period >= 1; x readable on [first, bars)). Answers whether none
// of x[first .. bars - 1] is empty (the values are checked as they are summed, so that the
// series is read once): if one is, the sums handed over are meaningless and the caller
// computes the windows again by their definition.
template <typename Finish>
inline bool BlockWindowWeightedSums(const double* x, long long first, long long bars, long long period, Finish finish)
{
    if (period < 1 || first + period > bars)
        return true;
    const size_t n = static_cast<size_t>(period);
    // Per block: the tail sums (n + 1 each) and the head sums (n each) of a block and of the
    // block after it, then ramp[k] = k: the weights as doubles, so that no loop converts an
    // integer per bar (which baseline x86-64 cannot do in vector registers).
    const size_t perBlock = 2 * (n + 1) + 2 * n;
    std::vector<double> buffer(2 * perBlock + n + 1);
    double* ramp = buffer.data() + 2 * perBlock;
    for (size_t k = 0; k <= n; ++k)
        ramp[k] = static_cast<double>(k);
    struct Sums {
        double* tailPlain;    // [u]: the sum of x[b - period + u .. b - 1]
        double* tailWeighted; // [u]: the same weighted by j - b + period
        double* headPlain;    // [t]: the sum of x[b .. b + t]
        double* headWeighted; // [t]: the same weighted by j - b
    };
    const auto sumsAt = [n](double* at) { return Sums{at, at + n + 1, at + 2 * (n + 1), at + 2 * (n + 1) + n}; };
    const Sums one = sumsAt(buffer.data());
    const Sums two = sumsAt(buffer.data() + perBlock);

    // The windows ending in the block from b, `count` bars: the window ending at b + t takes
    // its head with the weight j - b + period - t and its tail (from index t + 1) with the
    // same weight, which is the tail's weight less t.
    const auto finishBlock = [&](const Sums& s, long long b, long long count) {
        for (long long t = 0; t < count; ++t) {
            const double tailPart = s.tailWeighted[t + 1] - ramp[t] * s.tailPlain[t + 1];
            const double headPart = s.headWeighted[t] + ramp[period - t] * s.headPlain[t];
            finish(b + t, headPart + tailPart, s.tailPlain[t + 1] + s.headPlain[t]);
        }
    };
    // The largest value summed: the empty value is the largest finite double, so a maximum
    // below it means none was empty (a running maximum costs one instruction per value where a
    // comparison per value went through the flags; an infinite value also sends the windows to
    // their definition, which gives them what it gives).
    double highest = -std::numeric_limits<double>::infinity();
    // The tail sums of the block from b from bar `from` of the tail on, and its head sums up
    // to `count` bars, each a chain of its own.
    const auto scanRest = [&](const Sums& s, long long b, long long count, long long from, double tp, double tw,
                              double hp, double hw) {
        for (long long t = from; t < count; ++t) {
            const double leaving = x[b - 1 - t];
            const double entering = x[b + t];
            tp += leaving;
            tw += ramp[period - 1 - t] * leaving;
            hp += entering;
            hw += ramp[t] * entering;
            highest = std::max(highest, entering);
            s.tailPlain[period - 1 - t] = tp;
            s.tailWeighted[period - 1 - t] = tw;
            s.headPlain[t] = hp;
            s.headWeighted[t] = hw;
        }
        for (long long t = std::max(from, count); t < period; ++t) {
            const double leaving = x[b - 1 - t];
            tp += leaving;
            tw += ramp[period - 1 - t] * leaving;
            s.tailPlain[period - 1 - t] = tp;
            s.tailWeighted[period - 1 - t] = tw;
        }
    };

    // The first block is its own first window.
    double weighted = 0.0, plain = 0.0;
    for (long long k = 1; k <= period; ++k) {
        weighted += static_cast<double>(k) * x[first + k - 1];
        plain += x[first + k - 1];
        highest = std::max(highest, x[first + k - 1]);
    }
    finish(first + period - 1, weighted, plain);
    one.tailPlain[period] = one.tailWeighted[period] = 0.0;
    two.tailPlain[period] = two.tailWeighted[period] = 0.0;
    long long b = first + period;
    // Two blocks at a time: eight independent running sums in one loop, so that the latency of
    // an addition is hidden behind the others.
    for (; b + period < bars; b += 2 * period) {
        const long long c = b + period;
        const long long count = std::min(period, bars - c);
        double tp = 0.0, tw = 0.0, hp = 0.0, hw = 0.0;
        double tp2 = 0.0, tw2 = 0.0, hp2 = 0.0, hw2 = 0.0;
        long long t = 0;
        for (; t < count; ++t) {
            const double leaving = x[b - 1 - t];
            const double entering = x[b + t];
            const double leaving2 = x[c - 1 - t];
            const double entering2 = x[c + t];
            const double tailWeight = ramp[period - 1 - t];
            const double headWeight = ramp[t];
            tp += leaving;
            tw += tailWeight * leaving;
            hp += entering;
            hw += headWeight * entering;
            tp2 += leaving2;
            tw2 += tailWeight * leaving2;
            hp2 += entering2;
            hw2 += headWeight * entering2;
            highest = std::max(highest, std::max(entering, entering2));
            one.tailPlain[period - 1 - t] = tp;
            one.tailWeighted[period - 1 - t] = tw;
            one.headPlain[t] = hp;
            one.headWeighted[t] = hw;
            two.tailPlain[period - 1 - t] = tp2;
            two.tailWeighted[period - 1 - t] = tw2;
            two.headPlain[t] = hp2;
            two.headWeighted[t] = hw2;
        }
        scanRest(one, b, period, t, tp, tw, hp, hw);
        scanRest(two, c, count, t, tp2, tw2, hp2, hw2);
        finishBlock(one, b, period);
        finishBlock(two, c, count);
    }
    if (b < bars) {
        const long long count = std::min(period, bars - b);
        scanRest(one, b, count, 0, 0.0, 0.0, 0.0, 0.0);
        finishBlock(one, b, count);
    }
    return highest < CHART_EMPTY_VALUE;
}

} // namespace formula::indicators
