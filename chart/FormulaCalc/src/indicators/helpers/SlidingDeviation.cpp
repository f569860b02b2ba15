#include "indicators/helpers/SlidingDeviation.h"
#include "indicators/helpers/CompensatedSum.h"

#include <algorithm>
#include <cmath>

namespace formula::indicators {

namespace {

constexpr double kCancellation = kDeviationCancellation;

bool Regular(double v)
{
    return std::fabs(v) < 1e150; // false for not-a-number too
}

} // namespace

double DirectDeviation(const double* window, int n, int sample)
{
    const long long divisor = static_cast<long long>(n) - sample;
    if (n < 1 || divisor < 1)
        return 0.0;
    double total = 0.0;
    for (int j = 0; j < n; ++j)
        total += window[j];
    const double mean = total / n;
    double squares = 0.0;
    for (int j = 0; j < n; ++j) {
        const double d = window[j] - mean;
        squares += d * d;
    }
    return std::sqrt(squares / static_cast<double>(divisor));
}

// Two windows at a time where the processor can: one instruction takes both roots, where
// std::sqrt takes one (it may have to set errno). The arithmetic is the same either way, and
// so are the results.
bool WindowsFromMoments(double* out, long long count, const WindowMoments& moments, double perValue, double scale,
                        double meanWeight, double width)
{
    long long t = 0;
    bool cancelled = false;
#if defined(__SSE2__)
    const __m128d centre = _mm_set1_pd(moments.centre);
    const __m128d perValues = _mm_set1_pd(perValue);
    const __m128d scales = _mm_set1_pd(scale);
    const __m128d meanWeights = _mm_set1_pd(meanWeight);
    const __m128d widths = _mm_set1_pd(width);
    const __m128d limit = _mm_set1_pd(kCancellation);
    const __m128d zero = _mm_setzero_pd();
    __m128d sound = _mm_cmpeq_pd(zero, zero); // all bits set while no window cancels
    for (; t + 1 < count; t += 2) {
        const __m128d offsets =
            _mm_add_pd(_mm_loadu_pd(moments.tailOffsets + t), _mm_loadu_pd(moments.headOffsets + t));
        const __m128d squares =
            _mm_add_pd(_mm_loadu_pd(moments.tailSquares + t), _mm_loadu_pd(moments.headSquares + t));
        const __m128d offset = _mm_mul_pd(_mm_mul_pd(offsets, offsets), perValues);
        const __m128d rest = _mm_sub_pd(squares, offset);
        const __m128d deviation = _mm_sqrt_pd(_mm_mul_pd(_mm_max_pd(zero, rest), scales));
        const __m128d mean = _mm_add_pd(centre, _mm_mul_pd(offsets, perValues));
        _mm_storeu_pd(out + t, _mm_add_pd(_mm_mul_pd(meanWeights, mean), _mm_mul_pd(widths, deviation)));
        sound = _mm_and_pd(sound, _mm_and_pd(_mm_cmpgt_pd(rest, zero), _mm_cmple_pd(offset, _mm_mul_pd(limit, rest))));
    }
    cancelled = _mm_movemask_pd(sound) != 3;
#endif
    for (; t < count; ++t) {
        const double offsets = moments.offsets(t);
        const double offset = offsets * offsets * perValue;
        const double rest = moments.squares(t) - offset;
        const double deviation = std::sqrt(std::max(rest, 0.0) * scale);
        out[t] = meanWeight * (moments.centre + offsets * perValue) + width * deviation;
        cancelled |= !(rest > 0.0 && offset <= kCancellation * rest);
    }
    return cancelled;
}

void DeviationsFromMoments(const double* v, long long from, long long count, const WindowMoments& moments, int n,
                           int sample, double* out)
{
    const double perValue = 1.0 / n;
    const double scale = 1.0 / static_cast<double>(n - sample);
    // Every window from its sums first (no mean: its weight 0 leaves the deviation as it is),
    // then the few that cancel too much again, directly.
    double* target = out + from;
    if (!WindowsFromMoments(target, count, moments, perValue, scale, 0.0, 1.0))
        return;
    for (long long t = 0; t < count; ++t) {
        if (MomentsCancel(moments.offsets(t), moments.squares(t), perValue))
            target[t] = DirectDeviation(v + from + t - n + 1, n, sample);
    }
}

void SlidingDeviations(const double* v, long long first, long long last, int n, int sample, double* out,
                       const std::function<double(long long end)>& irregular)
{
    // Without irregular values, every window from block sums (the common case: a price series).
    if (n >= 1 && n - sample >= 1 && AllRegular(v + first - n + 1, last - first + n)) {
        BlockWindowMoments(v, first - n + 1, last + 1, n, [&](long long from, long long count, const WindowMoments& m) {
            DeviationsFromMoments(v, from, count, m, n, sample, out);
        });
        return;
    }

    const long long divisor = static_cast<long long>(n) - sample;
    int irregulars = 0; // values of the current window that are not regular numbers
    for (long long j = first - n + 1; j < first; ++j)
        irregulars += !Regular(v[j]);
    CompensatedSum s1; // the distances from the centre
    CompensatedSum s2; // their squares
    double centre = 0.0;
    bool sliding = false; // the sums hold the previous window
    long long sinceCentre = 0;
    for (long long i = first; i <= last; ++i) {
        const double entering = v[i];
        irregulars += !Regular(entering);
        if (i > first)
            irregulars -= !Regular(v[i - n]);
        if (irregulars > 0) {
            out[i] = irregular(i);
            sliding = false;
            continue;
        }
        if (divisor < 1) {
            out[i] = 0.0;
            continue;
        }
        if (sliding && ++sinceCentre < n) {
            const double leaving = v[i - n] - centre;
            const double arriving = entering - centre;
            s1.add(-leaving);
            s2.add(-leaving * leaving);
            s1.add(arriving);
            s2.add(arriving * arriving);
            const double a = s1.value();
            const double offset = a * a / n;
            const double squares = s2.value() - offset;
            if (squares > 0.0 && offset <= kCancellation * squares) {
                out[i] = std::sqrt(squares / static_cast<double>(divisor));
                continue;
            }
        }
        // Afresh: the window directly, and the sums centred on its mean for the next ones.
        const double* window = v + i - n + 1;
        double total = 0.0;
        for (int j = 0; j < n; ++j)
            total += window[j];
        centre = total / n;
        s1.reset();
        s2.reset();
        double squares = 0.0;
        for (int j = 0; j < n; ++j) {
            const double d = window[j] - centre;
            squares += d * d;
            s1.add(d);
            s2.add(d * d);
        }
        out[i] = std::sqrt(squares / static_cast<double>(divisor));
        sliding = true;
        sinceCentre = 0;
    }
}

} // namespace formula::indicators
