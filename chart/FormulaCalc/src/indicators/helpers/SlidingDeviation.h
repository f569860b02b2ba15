#pragma once

#include "indicators/helpers/BlockWindowSums.h"

#include <algorithm>
#include <cmath>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "indicators/helpers/WideKernel.h"
#if FORMULA_WIDE_KERNELS
#include <immintrin.h>
#endif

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

// The sliding sums lose about log2(kCancellation) bits when the squared distance of the mean
// from the centre is that many times the sum of squares: 256 keeps the deviation well within
// 1e-12 relative; past it the window is summed afresh.
inline constexpr double kDeviationCancellation = 256.0;

// Whether every value of x[0 .. n - 1] is a regular number (not empty, infinite, not a number
// or too large to square), without an early exit; two values per comparison where the
// processor has them (the compiler keeps such a loop to one value and a branch at a time).
inline bool AllRegular(const double* x, long long n)
{
    long long i = 0;
    bool regular = true;
#if defined(__SSE2__)
    const __m128d above = _mm_set1_pd(-1e150);
    const __m128d below = _mm_set1_pd(1e150);
    __m128d all = _mm_cmpeq_pd(above, above); // all bits set while every value is regular
    for (; i + 1 < n; i += 2) {
        const __m128d v = _mm_loadu_pd(x + i);
        all = _mm_and_pd(all, _mm_and_pd(_mm_cmplt_pd(v, below), _mm_cmpgt_pd(v, above)));
    }
    regular = _mm_movemask_pd(all) == 3;
#endif
    for (; i < n; ++i)
        regular &= x[i] < 1e150 && x[i] > -1e150;
    return regular;
}

// Whether the sums of a window's distances from a centre (BlockWindowMoments) cancel too many
// digits to give its deviation, or its mean as centre + offsets / n: then the window is
// computed directly. `perValue` is 1 / n.
inline bool MomentsCancel(double offsets, double squares, double perValue)
{
    const double offset = offsets * offsets * perValue;
    const double rest = squares - offset;
    return !(rest > 0.0 && offset <= kDeviationCancellation * rest);
}

// The windows of WindowsFromMoments from t on, LANES at a time in vectors V (GCC's vector
// extensions act lane by lane), written once for the vectors of both builds: ROOT and
// NOT_BELOW_ZERO are the processor's instructions for V, ALL_SET tells whether a mask holds
// every lane. Leaves t at the first window left and notes in `cancelled` whether one cancelled.
#define FORMULA_VECTOR_WINDOWS(V, LANES, ROOT, NOT_BELOW_ZERO, ALL_SET)                                        \
    do {                                                                                                       \
        typedef long long Mask __attribute__((vector_size(sizeof(V))));                                        \
        Mask sound = Mask{} == 0; /* all bits set while no window cancels */                                   \
        for (; t + (LANES) - 1 < count; t += (LANES)) {                                                        \
            V to, ho, tq, hq;                                                                                  \
            __builtin_memcpy(&to, moments.tailOffsets + t, sizeof to);                                         \
            __builtin_memcpy(&ho, moments.headOffsets + t, sizeof ho);                                         \
            __builtin_memcpy(&tq, moments.tailSquares + t, sizeof tq);                                         \
            __builtin_memcpy(&hq, moments.headSquares + t, sizeof hq);                                         \
            const V offsets = to + ho;                                                                         \
            const V offset = offsets * offsets * perValue;                                                     \
            const V rest = (tq + hq) - offset;                                                                 \
            const V deviation = ROOT(NOT_BELOW_ZERO(rest) * scale);                                            \
            const V band = meanWeight * (moments.centre + offsets * perValue) + width * deviation;             \
            __builtin_memcpy(out + t, &band, sizeof band);                                                     \
            sound &= (rest > 0.0) & (offset <= kDeviationCancellation * rest);                                 \
        }                                                                                                      \
        cancelled |= !ALL_SET(reinterpret_cast<V>(sound));                                                     \
    } while (false)

#if FORMULA_WIDE_KERNELS
// Four windows at a time, for the kernels' AVX2 builds. Answers the first window left.
FORMULA_WIDE_BUILD inline long long WideWindowsFromMoments(double* out, long long count, const WindowMoments& moments,
    double perValue, double scale, double meanWeight, double width, bool& cancelled)
{
    long long t = 0;
#define FORMULA_NOT_BELOW_ZERO_4(v) _mm256_max_pd(_mm256_setzero_pd(), v)
#define FORMULA_ALL_SET_4(mask) (_mm256_movemask_pd(mask) == 15)
    FORMULA_VECTOR_WINDOWS(__m256d, 4, _mm256_sqrt_pd, FORMULA_NOT_BELOW_ZERO_4, FORMULA_ALL_SET_4);
#undef FORMULA_NOT_BELOW_ZERO_4
#undef FORMULA_ALL_SET_4
    return t;
}
#endif

// out[t] = meanWeight × the mean + width × the deviation of window t of `count`, from its sums
// (BlockWindowMoments), without a branch: the deviation is the root of the squares left beside
// the mean's times `scale`. Answers whether the sums of any window cancel (MomentsCancel): its
// value must then be computed directly. Two windows at a time where the processor can (four in
// the kernels' AVX2 builds, `Wide`): one instruction takes their roots, where std::sqrt takes
// one (it may have to set errno). The arithmetic is the same either way, and so are the results.
template <bool Wide = false>
FORMULA_KERNEL_BODY bool WindowsFromMoments(double* out, long long count, const WindowMoments& moments,
    double perValue, double scale, double meanWeight, double width)
{
    long long t = 0;
    bool cancelled = false;
#if FORMULA_WIDE_KERNELS
    if constexpr (Wide)
        t = WideWindowsFromMoments(out, count, moments, perValue, scale, meanWeight, width, cancelled);
#endif
#if defined(__SSE2__)
#define FORMULA_NOT_BELOW_ZERO_2(v) _mm_max_pd(_mm_setzero_pd(), v)
#define FORMULA_ALL_SET_2(mask) (_mm_movemask_pd(mask) == 3)
    FORMULA_VECTOR_WINDOWS(__m128d, 2, _mm_sqrt_pd, FORMULA_NOT_BELOW_ZERO_2, FORMULA_ALL_SET_2);
#undef FORMULA_NOT_BELOW_ZERO_2
#undef FORMULA_ALL_SET_2
#endif
    for (; t < count; ++t) {
        const double offsets = moments.offsets(t);
        const double offset = offsets * offsets * perValue;
        const double rest = moments.squares(t) - offset;
        const double deviation = std::sqrt(std::max(rest, 0.0) * scale);
        out[t] = meanWeight * (moments.centre + offsets * perValue) + width * deviation;
        cancelled |= !(rest > 0.0 && offset <= kDeviationCancellation * rest);
    }
    return cancelled;
}

// The deviations of `count` windows of n values, the first ending at `from`, from the sums that
// BlockWindowMoments gives, into out[from ..]; a window whose squares would cancel too many
// digits is computed directly from v.
void DeviationsFromMoments(const double* v, long long from, long long count, const WindowMoments& moments, int n,
                           int sample, double* out);

} // namespace formula::indicators
