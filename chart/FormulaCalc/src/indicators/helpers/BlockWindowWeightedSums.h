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
// packed arithmetic where the processor has it. Where it has, two runs of blocks take one
// pass together (four in an AVX2 build), one in each lane of the sums, so that one packed
// instruction does the work of two (of four).
#include "ChartKernel/ChartTypes.h"
#include "indicators/helpers/PlainValues.h"
#include "indicators/helpers/WideKernel.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

namespace formula::indicators {

#if FORMULA_WIDE_KERNELS
// Four runs of blocks side by side in the AVX2 build, one in each lane of the sums, as the two
// runs of BlockWindowWeightedSums below do it (see there): the first m whole blocks from b, the
// m after them and so on, each lane's arithmetic in the order of the two runs' and of a single
// block's. Takes the tails of the block before b and leaves b, the tails and the largest value
// after the fourth run's last block. Written in the compiler's vector arithmetic, which the AVX2
// build compiles to its instructions; it is always inlined there, so that no four lanes pass
// through a call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
template <typename Finish>
inline __attribute__((always_inline)) void WeightedBlockRunsOfFour(
        const double* x, long long& b, long long bars, long long period, double* beforePlain, double* beforeWeighted,
        double& highest, const double* ramp, const double* down, Finish& finish)
{
    const long long m = (bars - b) / period / 4;
    if (m < 1)
        return;
    const size_t n = static_cast<size_t>(period);
    const long long second = m * period; // from one run's block to the next run's
    // The tails of the block before each run's block and of each run's block: each group of
    // eight holds a position of the four blocks, their plain tails and then their weighted ones
    // (one cache line), [period] 0. The weights are taken into every lane as they are used (a
    // copy for each lane would not leave the level-1 cache room for the tails at a period of
    // some hundred bars).
    std::vector<double> lanes(16 * (n + 1));
    double* before = lanes.data();
    double* after = before + 8 * (n + 1);
    for (size_t k = 0; k < n; ++k) {
        before[8 * k] = beforePlain[k];
        before[8 * k + 4] = beforeWeighted[k];
    }
    for (long long r = 1; r < 4; ++r) {
        double tp = 0.0, tw = 0.0;
        const long long last = b + r * second - period; // the block before run r's first
        for (long long t = 0; t < period; ++t) {
            const double leaving = x[last + period - 1 - t];
            tp += leaving;
            tw += ramp[period - 1 - t] * leaving;
            before[8 * (period - 1 - t) + r] = tp;
            before[8 * (period - 1 - t) + 4 + r] = tw;
        }
    }
    for (double* tails : {before, after})
        std::fill(tails + 8 * n, tails + 8 * n + 8, 0.0);
    Lanes4 highest4 = Lanes4{} + highest;
    const long long s2 = 2 * second, s3 = 3 * second;
    for (const long long end = b + second; b < end; b += period) {
        const double* block = x + b;
        const double* ahead[4];
        for (long long r = 0; r < 4; ++r)
            ahead[r] = x + std::min(b + r * second + period, bars - period);
        Lanes4 hp{}, hw{}, tp{}, tw{};
        for (long long t = 0; t < period; ++t) {
            // One run's next block a bar, in turn: every cache line of each is asked for twice.
            __builtin_prefetch(ahead[t & 3] + t, 0, 3);
            const Lanes4 rampT = Lanes4{} + ramp[t];
            const Lanes4 entering{block[t], block[t + second], block[t + s2], block[t + s3]};
            hp = hp + entering;
            hw = hw + rampT * entering;
            highest4 = entering > highest4 ? entering : highest4; // as a maximum instruction takes it
            const long long u = period - 1 - t;
            const Lanes4 leaving{block[u], block[u + second], block[u + s2], block[u + s3]};
            tp = tp + leaving;
            tw = tw + ramp[u] * leaving;
            PutLanes(after + 8 * u, tp);
            PutLanes(after + 8 * u + 4, tw);
            Lanes4 tailP, tailW;
            LoadLanes(tailP, before + 8 * (t + 1));
            LoadLanes(tailW, before + 8 * (t + 1) + 4);
            const Lanes4 tailPart = tailW - rampT * tailP;
            const Lanes4 headPart = hw + down[t] * hp;
            finish(b + t, second, headPart + tailPart, tailP + hp);
        }
        std::swap(before, after);
    }
    b += 3 * second;
    for (size_t k = 0; k <= n; ++k) {
        beforePlain[k] = before[8 * k + 3];
        beforeWeighted[k] = before[8 * k + 7];
    }
    for (int r = 0; r < 4; ++r)
        highest = std::max(highest, highest4[r]);
}
#pragma GCC diagnostic pop
#endif

// Calls finish(i, stride, weighted, plain) once for every i from first + period - 1 to
// bars - 1, with weighted = the sum of k × x[i - period + k] over k = 1 .. period and plain =
// the sum of x[i - period + 1 .. i] (period >= 1; x readable on [first, bars)); the stride
// of a call with doubles means nothing. Where packed arithmetic is available, finish is also
// called with `ValuePair`s for the bars i and i + stride at once, so it takes its sums as
// `auto` and stores its results through StoreValues(at, stride, values). Answers
// whether none of x[first .. bars - 1] is empty (the values are checked as they are summed,
// so that the series is read once): if one is, the sums handed over are meaningless and the
// caller computes the windows again by their definition. The output must not be x. Lanes 4
// (only from an AVX2 build, into which this is inlined) takes four runs of blocks side by side
// before the two, and calls finish with four bars' sums, each `stride` after the one before.
template <int Lanes = 2, typename Finish>
inline __attribute__((always_inline)) bool BlockWindowWeightedSums(const double* x, long long first, long long bars, long long period, Finish finish)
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
    finish(first + period - 1, 0LL, weighted, plain);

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
            finish(b + t, 1LL, _mm_add_pd(headPart, tailPart), _mm_add_pd(tailP, headP));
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
            finish(b + t, 0LL, headPart + tailPart, tailPlain[t + 1] + hp);
        }
    };

    long long b = first + period;
#if FORMULA_WIDE_KERNELS
    if constexpr (Lanes == 4)
        WeightedBlockRunsOfFour(x, b, bars, period, before.plain, before.weighted, highest, ramp, down, finish);
#endif
#if defined(__SSE2__)
    // Two runs of blocks side by side, one in each lane of the sums: the first m whole blocks
    // from b and the m after them, each run as one block a pass does it (its heads forward,
    // its tails backward into the buffer for its next block), so that one packed instruction
    // does the work of two and each lane reads and writes its run in order. The lanes of
    // `pairBefore` hold the tails of the block before each run's block; the second run's
    // first ones are summed ahead. Each pair of doubles holds a position of both blocks;
    // [period] holds 0.
    if (const long long m = (bars - b) / period / 2; m >= 1) {
        const long long second = m * period; // from the first run's block to the second's
        // The weights in both lanes, then the tails; every pair of doubles on 16 bytes, so that
        // the packed loads may be aligned ones (operator new aligns to 16).
        std::vector<double> pairs(12 * (n + 1));
        double* ramp2 = pairs.data();
        double* down2 = ramp2 + 2 * (n + 1);
        for (size_t k = 0; k <= n; ++k) {
            ramp2[2 * k] = ramp2[2 * k + 1] = ramp[k];
            down2[2 * k] = down2[2 * k + 1] = down[k];
        }
        Tails pairBefore{down2 + 2 * (n + 1), down2 + 4 * (n + 1)};
        Tails pairAfter{down2 + 6 * (n + 1), down2 + 8 * (n + 1)};
        {
            double tp = 0.0, tw = 0.0;
            const long long last = b + second - period; // the last block of the first run
            for (long long t = 0; t < period; ++t) {
                const double leaving = x[last + period - 1 - t];
                tp += leaving;
                tw += ramp[period - 1 - t] * leaving;
                pairBefore.plain[2 * (period - 1 - t) + 1] = tp;
                pairBefore.weighted[2 * (period - 1 - t) + 1] = tw;
            }
            for (size_t k = 0; k < n; ++k) {
                pairBefore.plain[2 * k] = before.plain[k];
                pairBefore.weighted[2 * k] = before.weighted[k];
            }
            for (Tails* tails : {&pairBefore, &pairAfter})
                tails->plain[2 * n] = tails->plain[2 * n + 1] = tails->weighted[2 * n] = tails->weighted[2 * n + 1] = 0.0;
        }
        ValuePair highest2 = _mm_set1_pd(highest);
        const ValuePair none = _mm_setzero_pd();
        for (const long long end = b + second; b < end; b += period) {
            const double* block = x + b;
            // The tails run backward from the block's end, ahead of what the processor fetches
            // for the heads: the next block of each run is fetched during this one (within the
            // values: the last pass fetches its own again).
            const double* ahead = x + std::min(b + period, bars - period);
            const double* aheadSecond = x + std::min(b + second + period, bars - period);
            ValuePair hp = none, hw = none, tp = none, tw = none;
            for (long long t = 0; t < period; ++t) {
                _mm_prefetch(reinterpret_cast<const char*>(ahead + t), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(aheadSecond + t), _MM_HINT_T0);
                const ValuePair rampT = _mm_load_pd(ramp2 + 2 * t);
                const ValuePair entering = _mm_loadh_pd(_mm_load_sd(block + t), block + second + t);
                hp = _mm_add_pd(hp, entering);
                hw = _mm_add_pd(hw, _mm_mul_pd(rampT, entering));
                highest2 = _mm_max_pd(entering, highest2);
                const long long u = period - 1 - t;
                const ValuePair leaving = _mm_loadh_pd(_mm_load_sd(block + u), block + second + u);
                tp = _mm_add_pd(tp, leaving);
                tw = _mm_add_pd(tw, _mm_mul_pd(_mm_load_pd(ramp2 + 2 * u), leaving));
                _mm_store_pd(pairAfter.plain + 2 * u, tp);
                _mm_store_pd(pairAfter.weighted + 2 * u, tw);
                const ValuePair tailP = _mm_load_pd(pairBefore.plain + 2 * (t + 1));
                const ValuePair tailW = _mm_load_pd(pairBefore.weighted + 2 * (t + 1));
                const ValuePair tailPart = _mm_sub_pd(tailW, _mm_mul_pd(rampT, tailP));
                const ValuePair headPart = _mm_add_pd(hw, _mm_mul_pd(_mm_load_pd(down2 + 2 * t), hp));
                finish(b + t, second, _mm_add_pd(headPart, tailPart), _mm_add_pd(tailP, hp));
            }
            std::swap(pairBefore, pairAfter);
        }
        // The blocks left go one a pass, from the tails of the second run's last block.
        b += second;
        for (size_t k = 0; k <= n; ++k) {
            before.plain[k] = pairBefore.plain[2 * k + 1];
            before.weighted[k] = pairBefore.weighted[2 * k + 1];
        }
        highest = std::max(std::max(highest, _mm_cvtsd_f64(highest2)), _mm_cvtsd_f64(_mm_unpackhi_pd(highest2, highest2)));
    }
#endif
    for (; b + period < bars; b += period) {
        finishBlock(b, period, std::true_type{});
        std::swap(before, after);
    }
    if (b < bars)
        finishBlock(b, bars - b, std::false_type{});
    return highest < CHART_EMPTY_VALUE;
}

} // namespace formula::indicators
