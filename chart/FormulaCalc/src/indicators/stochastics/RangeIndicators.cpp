// Indicators of the range itself: the ultimate oscillator, the range indicator, the random
// walk index, the vertical horizontal filter, the mass index and the intraday momentum index.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"
#include "indicators/helpers/LaneVectors.h"
#include "indicators/helpers/PlainValues.h"
#include "indicators/helpers/WideKernel.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

using namespace formula::indicators;

namespace {

// {buying pressure, true range} of a bar, or the two sums of a window: one add moves both.
typedef double UltimatePair __attribute__((vector_size(16)));

// The window sums of one period from blocks of `period` bars starting at the first bar (as in
// BlockWindowSums.h): a window is the tail of the block before plus the head of its own block,
// both plain sums of at most `period` parts, so that no rounding outlives its window.
struct UltimateWindow {
    long long period = 0;
    long long next = 0; // the first bar of the next block
    // Whether the tails of a chunk's blocks are made before the chunk's loop (short blocks:
    // four blocks' chains side by side, out of the loop's way) or as each block starts (long
    // ones: a block's tail then stays in the first-level cache, the chunk's would not).
    bool ahead = false;
    // Ahead: indexed by bar less the chunk's base, the tail of the block before that completes
    // each bar's window, for the blocks that start in the chunk and the one that runs into it.
    // Otherwise [u]: the block before's parts from u on (period + 1), this block's and the next
    // one's (StartUltimateBlock).
    std::vector<UltimatePair> tails;
    const UltimatePair* tailAt = nullptr; // indexed by bar: the tail that completes its window
    bool nextMade = false; // made as each block starts: whether the next block's tail is made
    UltimatePair head = {0.0, 0.0}; // this block's parts so far
};

// The longest block whose tails are made ahead (UltimateWindow::ahead).
constexpr long long kUltimateTailsAhead = 64;

// A block's tail in the making: the block before's parts, the tail's sums ([u] for u from 1 to
// the period: the parts from u on; [0], the whole block, completes no window), and the two
// chains, one per half of the block, so that an add waits on fewer others.
struct UltimateTailChain {
    const UltimatePair* before;
    UltimatePair* tail;
    UltimatePair upper, lower;
};

// Starts the block at bar b (part indexed by bar, made up to bar partsEnd - 1), where its tail
// is made as it starts. Each tail runs as two chains, one per half of the block before, each
// adding its half's parts from the last down; the lower half's sums then take the upper half's
// whole. A chain waits on each of its adds: where the next block's parts (this block's own)
// are made, its tail is made beside this one's, four chains side by side, and the next block
// takes it as it starts. (Tails [u] for u from 0 to the period, two of them: this block's and
// the next one's.)
inline __attribute__((always_inline)) void StartUltimateBlock(UltimateWindow& w, long long b, const UltimatePair* part,
    long long partsEnd)
{
    const long long p = w.period;
    UltimatePair* first = w.tails.data();
    UltimatePair* second = first + p + 1;
    w.next = b + p;
    if (w.nextMade) {
        w.tailAt = second + 1 - b;
        w.nextMade = false;
        return;
    }
    const long long h = p / 2;
    const UltimatePair zero = {0.0, 0.0};
    const auto run = [&](auto&... c) __attribute__((always_inline)) {
        ((c.tail[p] = zero, c.upper = zero, c.lower = zero), ...);
        for (long long k = 0; k < h; ++k) {
            ((c.upper += c.before[p - 1 - k], c.tail[p - 1 - k] = c.upper), ...);
            ((c.lower += c.before[h - 1 - k], c.tail[h - 1 - k] = c.lower), ...);
        }
        if (p - h > h) // an odd period: the upper half holds one part more
            ((c.upper += c.before[h], c.tail[h] = c.upper), ...);
        for (long long u = 0; u < h; ++u)
            ((c.tail[u] += c.upper), ...);
    };
    UltimateTailChain now{part + b - p, first, zero, zero};
    if (b + p <= partsEnd) {
        UltimateTailChain following{part + b, second, zero, zero};
        run(now, following);
        w.nextMade = true;
    } else {
        run(now);
    }
    w.tailAt = first + 1 - b;
}

// The tails of the blocks of `p` bars that start at b, b + p, ... below `end` into tails
// (indexed by bar: a bar's window takes tails[bar]), from the parts (indexed by bar), each the
// same as StartUltimateBlock makes it: each chain adds its half's parts from the last down, the
// lower half's sums then take the upper half's whole. Four blocks' chains run side by side, so
// that their adds do not wait on each other. Called, not inlined, once a chunk: inlined, it
// changed how the compiler kept the oscillator's loop in registers.
__attribute__((noinline)) void UltimateBlockTails(UltimatePair* tails, const UltimatePair* part, long long p, long long b,
                                            long long end)
{
    const long long h = p / 2;
    const UltimatePair zero = {0.0, 0.0};
    // The upper chain first, so that each of the lower chain's sums takes the upper half's whole
    // as it is stored (the same addition as adding it to the stored sum after).
    const auto run = [&](auto&... c) __attribute__((always_inline)) {
        ((c.tail[p] = zero, c.upper = zero, c.lower = zero), ...);
        for (long long k = 0; k < h; ++k)
            ((c.upper += c.before[p - 1 - k], c.tail[p - 1 - k] = c.upper), ...);
        if (p - h > h && h >= 1) // an odd period: the upper half holds one part more
            ((c.upper += c.before[h], c.tail[h] = c.upper), ...);
        for (long long k = 0; k + 1 < h; ++k) // the lower chain's last part would make [0]
            ((c.lower += c.before[h - 1 - k], c.tail[h - 1 - k] = c.lower + c.upper), ...);
    };
    const auto chain = [&](long long start) {
        return UltimateTailChain{part + start - p, tails + start - 1, zero, zero};
    };
    for (; b + 3 * p < end; b += 4 * p) {
        UltimateTailChain c0 = chain(b), c1 = chain(b + p), c2 = chain(b + 2 * p), c3 = chain(b + 3 * p);
        run(c0, c1, c2, c3);
    }
    for (; b < end; b += p) {
        UltimateTailChain c0 = chain(b);
        run(c0);
    }
}

// The first block start of a window at or after `from`, its blocks starting at s every p bars.
inline long long UltimateBlockFrom(long long s, long long p, long long from)
{
    return s + (from - s + p - 1) / p * p;
}

// The oscillator of one bar from its three windows' sums, stage by stage as the step-by-step
// form: the second and third stages add only where they have begun, their range is not 0 and
// the sum so far is not 0.
double UltimateStages(UltimatePair s1, UltimatePair s2, UltimatePair s3, bool second, bool third)
{
    if (s1[1] == 0.0)
        return 0.0;
    double v = 4.0 * (s1[0] / s1[1]);
    if (second && s2[1] != 0.0 && v != 0.0)
        v = v + 2.0 * (s2[0] / s2[1]);
    if (third && s3[1] != 0.0 && v != 0.0)
        v = v + s3[0] / s3[1];
    return v != 0.0 ? v / 7.0 : v;
}

// (4 b1 / r1 + 2 b2 / r2 + b3 / r3) / 7 of two bars (the window sums s and t), each as one
// division over a common denominator, where all three stages add for both: every range is above
// 0, the buying pressures are not below 0 and the first is above 0 (so that no stage is skipped),
// and the products stay normal numbers. The rounding of the few products and sums stays within
// a few units in the last place of the stages'. Answers false, having written nothing, otherwise.
typedef long long UltimateMask __attribute__((vector_size(16)));

#if defined(__SSE2__)
// The common fractions' numerators and denominators of two bars and the first stage's pressures
// and ranges, the same arithmetic for every test of them below.
struct UltimateTerms {
    __m128d b1, r1, b2, r2, b3, r3, numerator, denominator;
};

inline __attribute__((always_inline)) UltimateTerms UltimateFractionTerms(UltimatePair s1, UltimatePair s2,
    UltimatePair s3, UltimatePair t1, UltimatePair t2, UltimatePair t3)
{
    UltimateTerms f;
    f.b1 = _mm_unpacklo_pd(s1, t1);
    f.r1 = _mm_unpackhi_pd(s1, t1);
    f.b2 = _mm_unpacklo_pd(s2, t2);
    f.r2 = _mm_unpackhi_pd(s2, t2);
    f.b3 = _mm_unpacklo_pd(s3, t3);
    f.r3 = _mm_unpackhi_pd(s3, t3);
    const __m128d r12 = _mm_mul_pd(f.r1, f.r2);
    f.numerator = _mm_add_pd(
        _mm_mul_pd(_mm_add_pd(_mm_mul_pd(_mm_mul_pd(_mm_set1_pd(4.0), f.b1), f.r2), _mm_mul_pd(_mm_mul_pd(_mm_set1_pd(2.0), f.b2), f.r1)), f.r3),
        _mm_mul_pd(f.b3, r12));
    f.denominator = _mm_mul_pd(_mm_mul_pd(_mm_set1_pd(7.0), r12), f.r3);
    return f;
}
#endif

inline bool UltimateCommonFractions(UltimatePair s1, UltimatePair s2, UltimatePair s3, UltimatePair t1, UltimatePair t2,
    UltimatePair t3, double* out)
{
#if defined(__SSE2__)
    // The same arithmetic in the processor's own instructions (the vector extensions' masks went
    // through the integer registers). A range or buying pressure that is not a number makes the
    // denominator or the numerator one, which fails its bound: the ranges' and the later
    // pressures' tests may take their least.
    const UltimateTerms f = UltimateFractionTerms(s1, s2, s3, t1, t2, t3);
    const __m128d b1 = f.b1, r1 = f.r1, b2 = f.b2, r2 = f.r2, b3 = f.b3, r3 = f.r3;
    const __m128d numerator = f.numerator, denominator = f.denominator;
    const __m128d zero = _mm_setzero_pd();
    const __m128d tiny = _mm_set1_pd(0x1p-900), huge = _mm_set1_pd(0x1p900);
    const __m128d valid = _mm_and_pd(
        _mm_and_pd(_mm_and_pd(_mm_cmpgt_pd(_mm_min_pd(_mm_min_pd(r1, r2), r3), zero), _mm_cmpgt_pd(b1, _mm_mul_pd(r1, tiny))),
                   _mm_and_pd(_mm_cmpge_pd(_mm_min_pd(b2, b3), zero), _mm_cmpge_pd(denominator, tiny))),
        _mm_and_pd(_mm_cmple_pd(denominator, huge), _mm_cmple_pd(numerator, huge)));
    if (_mm_movemask_pd(valid) != 3)
        return false;
    _mm_storeu_pd(out, _mm_div_pd(numerator, denominator));
    return true;
#else
    const UltimatePair b1 = {s1[0], t1[0]}, r1 = {s1[1], t1[1]};
    const UltimatePair b2 = {s2[0], t2[0]}, r2 = {s2[1], t2[1]};
    const UltimatePair b3 = {s3[0], t3[0]}, r3 = {s3[1], t3[1]};
    const UltimatePair r12 = r1 * r2;
    const UltimatePair numerator = (4.0 * b1 * r2 + 2.0 * b2 * r1) * r3 + b3 * r12;
    const UltimatePair denominator = 7.0 * r12 * r3;
    const UltimateMask valid = (r1 > 0.0) & (r2 > 0.0) & (r3 > 0.0) & (b1 > r1 * 0x1p-900) & (b2 >= 0.0) & (b3 >= 0.0)
        & (denominator >= 0x1p-900) & (denominator <= 0x1p900) & (numerator <= 0x1p900);
    if ((valid[0] & valid[1]) == 0)
        return false;
    const UltimatePair q = numerator / denominator;
    out[0] = q[0];
    out[1] = q[1];
    return true;
#endif
}

// The same fractions where every part the three windows sum is known sound (UltimatePartsSound):
// then every range sum is positive, every pressure sum not below 0, and the products stay
// between the bounds, so that of UltimateCommonFractions' tests only the first pressure's is
// left to decide. Writes and answers exactly as UltimateCommonFractions does.
inline bool UltimateSoundFractions(UltimatePair s1, UltimatePair s2, UltimatePair s3, UltimatePair t1, UltimatePair t2,
    UltimatePair t3, double* out)
{
#if defined(__SSE2__)
    const UltimateTerms f = UltimateFractionTerms(s1, s2, s3, t1, t2, t3);
    if (_mm_movemask_pd(_mm_cmpgt_pd(f.b1, _mm_mul_pd(f.r1, _mm_set1_pd(0x1p-900)))) != 3)
        return false;
    _mm_storeu_pd(out, _mm_div_pd(f.numerator, f.denominator));
    return true;
#else
    return UltimateCommonFractions(s1, s2, s3, t1, t2, t3, out);
#endif
}

// Whether the parts of a run of bars let UltimateSoundFractions stand for UltimateCommonFractions
// in every window of them (of at most `longest` parts): each buying pressure not below 0 and
// each range at least 2^-290, none not a number (told by the comparisons), and the largest
// of both at most 2^280 / longest. A window's range sums then lie between 2^-290 and 2^281,
// each at least its least part (the sums only add values not below 0, and rounding keeps that
// order), and its pressure sums between 0 and 2^281; the denominator and the numerator stay
// between 2^-870 and 2^846, within the bounds 2^-900 and 2^900.
inline bool UltimatePartsSound(bool eachInRange, double largest, long long longest)
{
    return eachInRange && largest <= 0x1p280 / static_cast<double>(longest);
}

// A bar that takes the stages one by one: before the third stage begins, or where a stage adds
// nothing.
struct UltimateStagedBar {
    long long bar;
    UltimatePair s1, s2, s3;
};

// The sums of a bar's three windows.
struct UltimateSums {
    UltimatePair s1, s2, s3;
};

// The ultimate oscillator in one pass over the price columns, where they hold every bar from s
// and the one before, none is empty and the periods grow: the buying pressure and the true range
// of a bar are made once, the three windows' sums advance together bar by bar, and a bar
// where all stages add takes one division (two bars per packed division). Answers false
// otherwise, having written only bars that the step-by-step form writes again.
FORMULA_KERNEL_BODY bool OnePassUltimateBody(const CCalculator& calc, CPacket* output, int p1, int p2, int p3,
    long long s)
{
    const long long bars = calc.m_nDataCount;
    const DirectPriceColumns prices = PriceColumnsDirect(calc);
    const long long before = std::max(s - 1, 0LL);
    if (!prices || s < 0 || p1 < 1 || p2 < p1 || p3 < p2 || s + p3 > bars
        || !PlainValues(prices.high, calc.m_nDataCount, before, s)
        || !PlainValues(prices.low, calc.m_nDataCount, before, s)
        || !PlainValues(prices.close, calc.m_nDataCount, before, s))
        return false; // the bars from s on are checked while their parts are made
    const long long longest = p3;
    const long long chunk = std::max(2048LL, longest);
    // The parts of bars base .. base + longest + chunk - 1 (a chunk and the longest block before
    // it): 0 outside s .. bars - 1. Notes an empty price on the way, so that the columns need no
    // pass of their own, and whether the parts made are sound (UltimatePartsSound).
    std::vector<UltimatePair> parts(static_cast<size_t>(chunk + longest));
    bool empty = false;
    bool partsSound = false;
    const auto fill = [&](long long base, long long from, long long to) __attribute__((always_inline)) {
        UltimatePair* at = parts.data() - base;
        const long long first = std::clamp(from, s, bars);
        const long long last = std::clamp(to, first, bars);
        for (long long j = from; j < first; ++j)
            at[j] = UltimatePair{0.0, 0.0};
        long long j = first;
        // Of the parts made: whether each is in range (UltimatePartsSound), and the largest value.
        bool eachInRange = true;
        double largestPart = 0.0;
        if (j == 0 && j < last) { // the first bar has no previous close: its own high and low
            const double buying = prices.close[0] - prices.low[0], range = prices.high[0] - prices.low[0];
            at[0] = UltimatePair{buying, range};
            empty |= IsEmptyValue(prices.high[0]) | IsEmptyValue(prices.low[0]) | IsEmptyValue(prices.close[0]);
            eachInRange = buying >= 0.0 && range >= 0x1p-290;
            largestPart = std::max(buying, range);
            ++j;
        }
        // An empty price is the largest double: the largest price seen of each column tells
        // whether one was (a column of its own each, so that a NaN hides nothing).
        double highest = 0.0, lowest = 0.0, closest = 0.0;
        // Four bars at a time: each lane takes the same minima, maxima and differences (a
        // selection as the packed minimum and maximum make it: the first operand where it is
        // strictly beyond the second, else the second).
        {
            const Lanes4 zero{}, least = zero + 0x1p-290;
            Lanes4 highs{}, lows{}, closes{}, most{};
            LaneMask4 inRange = LaneMask4{} - 1;
            for (; j + 3 < last; j += 4) {
                Lanes4 high, low, close, previous;
                LoadLanes(high, prices.high + j);
                LoadLanes(low, prices.low + j);
                LoadLanes(close, prices.close + j);
                LoadLanes(previous, prices.close + j - 1);
                const Lanes4 trueLow = low < previous ? low : previous;
                const Lanes4 trueHigh = high > previous ? high : previous;
                const Lanes4 buying = close - trueLow;
                const Lanes4 range = trueHigh - trueLow;
                // {buying, range} of bars j and j + 1, then of j + 2 and j + 3.
                PutLanes(reinterpret_cast<double*>(at + j), __builtin_shufflevector(buying, range, 0, 4, 1, 5));
                PutLanes(reinterpret_cast<double*>(at + j + 2), __builtin_shufflevector(buying, range, 2, 6, 3, 7));
                inRange &= (buying >= zero) & (range >= least);
                const Lanes4 larger = buying > range ? buying : range;
                most = most > larger ? most : larger;
                highs = high > highs ? high : highs;
                lows = low > lows ? low : lows;
                closes = close > closes ? close : closes;
            }
            const auto largest = [](const Lanes4& v) { return std::max({v[0], v[1], v[2], v[3]}); };
            highest = largest(highs);
            lowest = largest(lows);
            closest = largest(closes);
            eachInRange = eachInRange && (inRange[0] & inRange[1] & inRange[2] & inRange[3]) != 0;
            largestPart = std::max(largestPart, largest(most));
        }
        for (; j < last; ++j) {
            const double high = prices.high[j], low = prices.low[j], close = prices.close[j];
            const double previous = prices.close[j - 1];
            const double trueLow = low < previous ? low : previous;
            const double trueHigh = high > previous ? high : previous;
            const double buying = close - trueLow, range = trueHigh - trueLow;
            at[j] = UltimatePair{buying, range};
            eachInRange = eachInRange && buying >= 0.0 && range >= 0x1p-290;
            largestPart = std::max({largestPart, buying, range});
            highest = high > highest ? high : highest;
            lowest = low > lowest ? low : lowest;
            closest = close > closest ? close : closest;
        }
        empty |= (highest >= CHART_EMPTY_VALUE) | (lowest >= CHART_EMPTY_VALUE) | (closest >= CHART_EMPTY_VALUE);
        partsSound = UltimatePartsSound(eachInRange, largestPart, longest);
        for (j = last; j < to; ++j)
            at[j] = UltimatePair{0.0, 0.0};
    };
    UltimateWindow windows[3];
    const int periods[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
        windows[k].period = periods[k];
        windows[k].next = s; // the first block starts at s, its block before is 0
        windows[k].ahead = periods[k] <= kUltimateTailsAhead;
        const long long tails = windows[k].ahead ? chunk + 2 * longest : 2 * (periods[k] + 1LL);
        windows[k].tails.assign(static_cast<size_t>(tails), UltimatePair{0.0, 0.0});
    }
    // The bars of a chunk that take the stages one by one, noted by plain stores (a call in the
    // loop, however seldom taken, would make the compiler keep the running sums in memory).
    std::vector<UltimateStagedBar> staged(static_cast<size_t>(chunk) + 1);
    size_t stagedCount = 0;
    double* out = output->GetPacket();
    long long base = s - longest;
    fill(base, base, base + chunk + longest);
    if (empty)
        return false;
    // Whether every part a chunk's windows sum is sound: the chunk's own and those kept of the
    // chunk before, which its fill made.
    bool keptSound = partsSound;
    for (long long from = s; from < bars; from += chunk) {
        const long long to = std::min(from + chunk, bars);
        bool sound = partsSound;
        if (from > s) { // keep the parts of the `longest` bars before `from`, add the chunk's
            std::copy(parts.begin() + chunk, parts.end(), parts.begin());
            base = from - longest;
            fill(base, from, from + chunk);
            if (empty)
                return false; // the step-by-step form rewrites every bar written so far
            sound = partsSound && keptSound;
            keptSound = partsSound;
        }
        const UltimatePair* part = parts.data() - base;
        // The tails of the blocks that start in the chunk; those of the block running into it
        // were made with the chunk before's (its bars from `from` on moved to their new place).
        for (UltimateWindow& w : windows) {
            if (!w.ahead)
                continue;
            if (from > s)
                std::copy(w.tails.begin() + chunk + longest, w.tails.end(), w.tails.begin() + longest);
            UltimateBlockTails(w.tails.data() - base, part, w.period, UltimateBlockFrom(s, w.period, from), to);
            w.tailAt = w.tails.data() - base;
        }
        stagedCount = 0;
        // The running state in locals, which no store of a result can touch.
        UltimateWindow& w1 = windows[0];
        UltimateWindow& w2 = windows[1];
        UltimateWindow& w3 = windows[2];
        UltimatePair head1 = w1.head, head2 = w2.head, head3 = w3.head;
        const UltimatePair* tail1 = w1.tailAt;
        const UltimatePair* tail2 = w2.tailAt;
        const UltimatePair* tail3 = w3.tailAt;
        const UltimatePair zero = {0.0, 0.0};
        // The first stage begins at s + p1, the others at s + p2 and s + p3.
        const long long firstOut = s + p1;
        const long long allStages = s + p3;
        // The three window sums of bar i, the heads advanced by its parts (by value: arrays of
        // them were kept in memory).
        const auto advance = [&](long long i) __attribute__((always_inline)) {
            const UltimatePair x = part[i];
            head1 += x;
            head2 += x;
            head3 += x;
            return UltimateSums{tail1[i] + head1, tail2[i] + head2, tail3[i] + head3};
        };
        // Bars i and i + 1 from their sums s and t: one packed division where all stages add.
        const auto finish = [&](auto soundParts, long long i, const UltimateSums s, const UltimateSums t)
                                __attribute__((always_inline)) {
            // Before the third stage begins nothing is written here: the bars before the first
            // stage's first keep what they hold.
            bool written = false;
            if (i >= allStages) [[likely]] {
                if constexpr (decltype(soundParts)::value)
                    written = UltimateSoundFractions(s.s1, s.s2, s.s3, t.s1, t.s2, t.s3, out + i);
                else
                    written = UltimateCommonFractions(s.s1, s.s2, s.s3, t.s1, t.s2, t.s3, out + i);
            }
            if (!written) [[unlikely]] {
                staged[stagedCount] = {i, s.s1, s.s2, s.s3};
                staged[stagedCount + 1] = {i + 1, t.s1, t.s2, t.s3};
                stagedCount += 2;
            }
        };
        UltimateSums pending{}; // a bar left alone at a block's end waits for the next bar
        bool waiting = false;
        // Up to the next block's start of any window, two bars at a time for the packed division:
        // a loop of its own for sound chunks and for the others, so that the fewer tests of the
        // first leave the running sums their registers.
        const auto pairs = [&](auto soundParts, long long& i, long long end) __attribute__((always_inline)) {
            for (; i + 1 < end; i += 2) {
                const UltimateSums s = advance(i);
                finish(soundParts, i, s, advance(i + 1));
            }
        };
        for (long long i = from; i < to;) {
            // Up to the next block's start of any window.
            const long long end = std::min({to, w1.next, w2.next, w3.next});
            if (waiting) {
                finish(std::false_type{}, i - 1, pending, advance(i));
                waiting = false;
                ++i;
            }
            if (sound)
                pairs(std::true_type{}, i, end);
            else
                pairs(std::false_type{}, i, end);
            if (i < end) {
                pending = advance(i);
                waiting = true;
                ++i;
            }
            if (i == w1.next) {
                if (w1.ahead) {
                    w1.next = i + p1;
                } else {
                    StartUltimateBlock(w1, i, part, from + chunk);
                    tail1 = w1.tailAt;
                }
                head1 = zero;
            }
            if (i == w2.next) {
                if (w2.ahead) {
                    w2.next = i + p2;
                } else {
                    StartUltimateBlock(w2, i, part, from + chunk);
                    tail2 = w2.tailAt;
                }
                head2 = zero;
            }
            if (i == w3.next) {
                if (w3.ahead) {
                    w3.next = i + p3;
                } else {
                    StartUltimateBlock(w3, i, part, from + chunk);
                    tail3 = w3.tailAt;
                }
                head3 = zero;
            }
        }
        if (waiting) { // the chunk's last bar alone: paired with itself
            const long long i = to - 1;
            double two[2];
            if (i < allStages || !UltimateCommonFractions(pending.s1, pending.s2, pending.s3, pending.s1, pending.s2,
                    pending.s3, two))
                staged[stagedCount++] = {i, pending.s1, pending.s2, pending.s3};
            else
                out[i] = two[0];
        }
        w1.head = head1;
        w2.head = head2;
        w3.head = head3;
        for (const UltimateStagedBar& bar : std::span(staged.data(), stagedCount)) {
            if (bar.bar >= firstOut)
                out[bar.bar] = UltimateStages(bar.s1, bar.s2, bar.s3, bar.bar >= s + p2, bar.bar >= allStages);
        }
    }
    return true;
}

bool OnePassUltimateBaseline(const CCalculator& calc, CPacket* output, int p1, int p2, int p3, long long s)
{
    return OnePassUltimateBody(calc, output, p1, p2, p3, s);
}

#if FORMULA_WIDE_KERNELS
// The three windows' running sums and the fractions' terms stay in registers here, where the
// baseline build keeps some of them in memory.
FORMULA_WIDE_BUILD bool OnePassUltimateWide(const CCalculator& calc, CPacket* output, int p1, int p2, int p3,
    long long s)
{
    return OnePassUltimateBody(calc, output, p1, p2, p3, s);
}
#endif

bool OnePassUltimate(const CCalculator& calc, CPacket* output, int p1, int p2, int p3, long long s)
{
#if FORMULA_WIDE_KERNELS
    if (formula::WideKernelsChosen())
        return OnePassUltimateWide(calc, output, p1, p2, p3, s);
#endif
    return OnePassUltimateBaseline(calc, output, p1, p2, p3, s);
}

} // namespace

int CCalculator::Basic_UltimateOsc(CPacket* output, int period1, int period2, int period3, int start)
{
    const int longest = std::max({period1, period2, period3});
    if (!ColumnChecks(*this, start, longest))
        return -1;
    const int bars = m_nDataCount;
    if (SizeOutput(output, bars), OnePassUltimate(*this, output, period1, period2, period3, start)) {
        output->SetStartIndex(Bar(static_cast<long long>(start) + longest));
        return 0;
    }
    CPacket buying = WorkSeries(bars);
    CPacket ranges = WorkSeries(bars);
    const PriceBars prices(*this);
    for (long long i = start; i < bars; ++i) {
        Put(&buying, i, prices.close(i) - Base_TrueLow(Bar(i)));
        Put(&ranges, i, Base_TrueRange(Bar(i)));
    }
    buying.SetStartIndex(start);
    ranges.SetStartIndex(start);
    SizeOutput(output, bars);
    CPacket averageBuying;
    CPacket averageRange;
    // Weight 4 for the first period, 2 and 1 for the others, which add only to a bar whose
    // first stage is not 0 and whose average range is not 0.
    const struct {
        int period;
        double weight;
    } stages[] = {{period1, 4.0}, {period2, 2.0}, {period3, 1.0}};
    for (const auto& stage : stages) {
        // A stage whose period the averages refuse (0 or below) adds nothing.
        if (Basic_SMA(&buying, &averageBuying, stage.period, start) != 0
            || Basic_SMA(&ranges, &averageRange, stage.period, start) != 0)
            continue;
        for (long long i = std::max(static_cast<long long>(start) + stage.period, 0LL); i < bars; ++i) {
            const double a = stage.period * At(&averageBuying, i);
            const double b = stage.period * At(&averageRange, i);
            if (stage.weight == 4.0)
                Put(output, i, At(&averageRange, i) == 0.0 ? 0.0 : stage.weight * Ratio0(a, b));
            else if (At(&averageRange, i) != 0.0 && At(output, i) != 0.0)
                Put(output, i, At(output, i) + stage.weight * Ratio0(a, b));
        }
    }
    for (long long i = std::max(static_cast<long long>(start) + period1, static_cast<long long>(start)); i < bars; ++i) {
        if (At(output, i) != 0.0)
            Put(output, i, At(output, i) / 7.0);
    }
    output->SetStartIndex(Bar(static_cast<long long>(start) + longest));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_UltimateOsc);

int CCalculator::Basic_RangeIndicator(CPacket* output, int period, int smoothing, int start)
{
    if (!ColumnChecks(*this, start, period + static_cast<long long>(smoothing) - 1))
        return -1;
    const PriceBars prices(*this);
    CPacket ranges = WorkSeries(m_nDataCount);
    // The true range per point of a rise; the true range itself on a bar that did not rise.
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const double change = prices.close(i) - prices.close(i - 1);
        const double trueRange = Base_TrueRange(Bar(i));
        Put(&ranges, i, change > 0.0 ? trueRange / change : trueRange);
    }
    ranges.SetStartIndex(Bar(start + 1LL));
    Basic_Stochastic(&ranges, output, period, start);
    Basic_EMA(output, output, smoothing, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RangeIndicator);

int CCalculator::Basic_RWI(CPacket* output, int period, ENFormularType line, int start)
{
    if (!ColumnChecks(*this, start, period))
        return -1;
    const int bars = m_nDataCount;
    const PriceBars prices(*this);
    // The range of each bar, reaching down from the previous close where that lies higher.
    CPacket ranges = WorkSeries(bars);
    Put(&ranges, start, prices.high(start) - prices.low(start));
    for (long long i = start + 1LL; i < bars; ++i)
        Put(&ranges, i, std::max(prices.high(i) - prices.low(i), prices.close(i - 1) - prices.low(i)));
    SizeOutput(output, bars);
    const bool high = line == FT_RWI_Hi;
    for (long long i = std::max(static_cast<long long>(start) + period, 0LL); i < bars; ++i) {
        // Lag k compares with the average range of the k + 1 bars before bar i.
        double sum = At(&ranges, i - 1);
        double best = 0.0;
        bool any = false;
        for (long long k = 1; k < period; ++k) {
            sum += At(&ranges, i - k - 1);
            const double average = sum / static_cast<double>(k + 1);
            if (average == 0.0)
                continue;
            const double move = high ? prices.high(i) - prices.low(i - k) : prices.high(i - k) - prices.low(i);
            const double value = move / (std::sqrt(static_cast<double>(k + 1)) * average);
            if (!any || value > best)
                best = value;
            any = true;
        }
        Put(output, i, best);
    }
    output->SetStartIndex(Bar(static_cast<long long>(start) + period));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RWI);

int CCalculator::Basic_VHF(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period);
    if (!b)
        return -1;
    const StableInput source(input, output);
    const CPacket* x = source.get();
    SizeOutput(output, m_nDataCount);
    CarriedExtremes window([x](long long j) { return At(x, j); }, period);
    const long long first = static_cast<long long>(*b) + period;
    double path = 0.0;
    for (long long j = first - period + 1; j < first; ++j)
        path += std::fabs(At(x, j) - At(x, j - 1));
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        path += std::fabs(At(x, i) - At(x, i - 1));
        if (i > first)
            path -= std::fabs(At(x, i - period) - At(x, i - period - 1));
        window.moveTo(i);
        Put(output, i, path == 0.0 ? 0.0 : (window.high() - window.low()) / path);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_VHF);

int CCalculator::Basic_MassIndex(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    double single = prices.high(start) - prices.low(start);
    double twice = single;
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        single = 0.8 * single + 0.2 * (prices.high(i) - prices.low(i));
        twice = 0.8 * twice + 0.2 * single;
        Put(output, i, twice == 0.0 ? 0.0 : single / twice);
    }
    output->SetStartIndex(Bar(start + 1LL));
    Basic_MovingSum(output, output, period, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MassIndex);

int CCalculator::Basic_IMI(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    // The body of a bar on the side it belongs to: white bodies up, the others down.
    const auto body = [&](long long j, double* up, double* down) {
        const double move = prices.close(j) - prices.open(j);
        *up = move > 0.0 ? move : 0.0;
        *down = move > 0.0 ? 0.0 : -move;
    };
    const long long first = static_cast<long long>(start) + period - 1;
    WriteTwoSidedWindows(output, first, m_nDataCount, period, body,
                         [](double ups, double downs) { return ups + downs == 0.0 ? 0.0 : ups * 100.0 / (ups + downs); });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_IMI);
