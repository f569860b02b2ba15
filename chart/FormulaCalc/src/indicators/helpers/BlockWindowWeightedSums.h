#pragma once

// Linearly weighted sums over a sliding window (weight 1 for the oldest value, n for the
// newest), as fast as a running sum and as exact as summing each window: the bars are cut
// into blocks of `period` bars as in BlockWindowSums.h, and a window is the tail of one block
// plus the head of the next. The weights of a window's head are its position in the block
// plus a constant, those of its tail its position in the block before minus a constant, so
// that every window's sum is four plain sums of at most `period` values and no rounding
// outlives its window.
//
// One pass per block: its head sums run forward with its windows while its tail sums run
// backward from its end into a buffer for the next block's windows. Only the tails are stored,
// the four running sums are independent chains, and two windows are finished at a time in
// packed arithmetic where the processor has it.
#include "ChartKernel/ChartTypes.h"
#include "indicators/helpers/PlainValues.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

namespace formula::indicators {

// Calls finish(i, weighted, plain) for every i from first + period - 1 to bars - 1 in order,
// with weighted = the sum of k × x[i - period + k] over k = 1 .. period and plain = the sum
// of x[i - period + 1 .. i] (period >= 1; x readable on [first, bars)). Where packed
// arithmetic is available, finish is also called with `ValuePair`s for the bars i and i + 1
// at once, so it takes its sums as `auto` and stores its results through StoreValues. Answers
// whether none of x[first .. bars - 1] is empty (the values are checked as they are summed,
// so that the series is read once): if one is, the sums handed over are meaningless and the
// caller computes the windows again by their definition. The output must not be x.
template <typename Finish>
inline bool BlockWindowWeightedSums(const double* x, long long first, long long bars, long long period, Finish finish)
{
    if (period < 1 || first + period > bars)
        return true;
    const size_t n = static_cast<size_t>(period);
    // ramp[k] = k and down[k] = period - k: the weights as doubles, so that no loop converts an
    // integer per bar (which baseline x86-64 cannot do in vector registers). Then the tail sums
    // of two blocks: [u] holds the sum of the block's values from position u on, plainly and
    // weighted by the position, and [period] holds 0.
    std::vector<double> buffer(6 * (n + 1));
    double* ramp = buffer.data();
    double* down = ramp + (n + 1);
    for (size_t k = 0; k <= n; ++k) {
        ramp[k] = static_cast<double>(k);
        down[k] = static_cast<double>(n - k);
    }
    struct Tails {
        double* plain;
        double* weighted;
    };
    Tails before{down + (n + 1), down + 2 * (n + 1)};
    Tails after{down + 3 * (n + 1), down + 4 * (n + 1)};

    // The largest value summed: the empty value is the largest finite double, so a maximum
    // below it means none was empty (a running maximum costs one instruction per value where a
    // comparison per value went through the flags; an infinite value also sends the windows to
    // their definition, which gives them what it gives). Taken one value after the other, so
    // that a NaN beside an empty value cannot hide it.
    double highest = -std::numeric_limits<double>::infinity();

    // The first block is its own first window.
    double weighted = 0.0, plain = 0.0;
    for (long long k = 1; k <= period; ++k) {
        weighted += static_cast<double>(k) * x[first + k - 1];
        plain += x[first + k - 1];
        highest = std::max(highest, x[first + k - 1]);
    }
    finish(first + period - 1, weighted, plain);

    // Adds the value t bars before the end of the whole block from b to its running tail sums
    // tp and tw, and notes them in `after` at the value's position.
    const auto sumTail = [&](long long b, long long t, double& tp, double& tw) {
        const double leaving = x[b + period - 1 - t];
        tp += leaving;
        tw += ramp[period - 1 - t] * leaving;
        after.plain[period - 1 - t] = tp;
        after.weighted[period - 1 - t] = tw;
    };
    before.plain[n] = before.weighted[n] = after.plain[n] = after.weighted[n] = 0.0;
    {
        double tp = 0.0, tw = 0.0;
        for (long long t = 0; t < period; ++t)
            sumTail(first, t, tp, tw);
        std::swap(before, after);
    }

    // The windows ending in the block from b, `count` bars: the window ending at b + t takes
    // the block's head up to t with the weight (j - b) + period - t and the tails of the block
    // before from t + 1 with their weight less t. With sumTails, the block is whole and its own
    // tails are summed into `after` in the same loop.
    const auto finishBlock = [&](long long b, long long count, auto sumTails) {
        const double* tailPlain = before.plain;
        const double* tailWeighted = before.weighted;
        double hp = 0.0, hw = 0.0, tp = 0.0, tw = 0.0;
        long long t = 0;
#if defined(__SSE2__)
        for (; t + 1 < count; t += 2) {
            const double e0 = x[b + t];
            const double e1 = x[b + t + 1];
            const double hp0 = hp + e0;
            const double hw0 = hw + ramp[t] * e0;
            hp = hp0 + e1;
            hw = hw0 + ramp[t + 1] * e1;
            highest = std::max(std::max(highest, e0), e1);
            if constexpr (decltype(sumTails)::value) {
                sumTail(b, t, tp, tw);
                sumTail(b, t + 1, tp, tw);
            }
            const ValuePair tailP = _mm_loadu_pd(tailPlain + t + 1);
            const ValuePair tailW = _mm_loadu_pd(tailWeighted + t + 1);
            const ValuePair headP = _mm_set_pd(hp, hp0);
            const ValuePair headW = _mm_set_pd(hw, hw0);
            const ValuePair tailPart = _mm_sub_pd(tailW, _mm_mul_pd(_mm_loadu_pd(ramp + t), tailP));
            const ValuePair headPart = _mm_add_pd(headW, _mm_mul_pd(_mm_loadu_pd(down + t), headP));
            finish(b + t, _mm_add_pd(headPart, tailPart), _mm_add_pd(tailP, headP));
        }
#endif
        for (; t < count; ++t) {
            const double entering = x[b + t];
            hp += entering;
            hw += ramp[t] * entering;
            highest = std::max(highest, entering);
            if constexpr (decltype(sumTails)::value)
                sumTail(b, t, tp, tw);
            const double tailPart = tailWeighted[t + 1] - ramp[t] * tailPlain[t + 1];
            const double headPart = hw + down[t] * hp;
            finish(b + t, headPart + tailPart, tailPlain[t + 1] + hp);
        }
    };

    long long b = first + period;
    for (; b + period < bars; b += period) {
        finishBlock(b, period, std::true_type{});
        std::swap(before, after);
    }
    if (b < bars)
        finishBlock(b, bars - b, std::false_type{});
    return highest < CHART_EMPTY_VALUE;
}

} // namespace formula::indicators
