// The commodity channel index: the typical price's distance from its simple average in units
// of the mean absolute deviation (× 0.015).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/SlidingAbsoluteDeviation.h"

#include <cfloat>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace formula::indicators;

namespace {

// The sum of |x[j] - m| over n values, in four running sums that do not wait on each other
// (one sum waits for every addition before the next; the window scan is the routine's cost).
double AbsoluteDeviationSum(const double* x, long long n, double m)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    long long j = 0;
#if defined(__SSE2__)
    // The same four sums, two to a register: each lane adds what its scalar sum adds.
    const __m128d centre = _mm_set1_pd(m);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    __m128d s01 = _mm_setzero_pd();
    __m128d s23 = _mm_setzero_pd();
    for (; j + 4 <= n; j += 4) {
        s01 = _mm_add_pd(s01, _mm_and_pd(_mm_sub_pd(_mm_loadu_pd(x + j), centre), magnitude));
        s23 = _mm_add_pd(s23, _mm_and_pd(_mm_sub_pd(_mm_loadu_pd(x + j + 2), centre), magnitude));
    }
    s0 = _mm_cvtsd_f64(s01);
    s1 = _mm_cvtsd_f64(_mm_unpackhi_pd(s01, s01));
    s2 = _mm_cvtsd_f64(s23);
    s3 = _mm_cvtsd_f64(_mm_unpackhi_pd(s23, s23));
#endif
    for (; j + 4 <= n; j += 4) {
        s0 += std::fabs(x[j] - m);
        s1 += std::fabs(x[j + 1] - m);
        s2 += std::fabs(x[j + 2] - m);
        s3 += std::fabs(x[j + 3] - m);
    }
    for (; j < n; ++j)
        s0 += std::fabs(x[j] - m);
    return (s0 + s1) + (s2 + s3);
}

#if defined(__SSE2__)
// AbsoluteDeviationSum of the windows x[0 .. n - 1] about m0 and x[1 .. n] about m1 at once:
// the same four sums of each, in the same order, so that each is the one it gives to the bit;
// the two windows' sums do not wait on each other.
void AbsoluteDeviationSumPair(const double* x, long long n, double m0, double m1, double& d0, double& d1)
{
    const __m128d c0 = _mm_set1_pd(m0);
    const __m128d c1 = _mm_set1_pd(m1);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    __m128d a01 = _mm_setzero_pd(), a23 = _mm_setzero_pd(), b01 = _mm_setzero_pd(), b23 = _mm_setzero_pd();
    long long j = 0;
    for (; j + 4 <= n; j += 4) {
        a01 = _mm_add_pd(a01, _mm_and_pd(_mm_sub_pd(_mm_loadu_pd(x + j), c0), magnitude));
        a23 = _mm_add_pd(a23, _mm_and_pd(_mm_sub_pd(_mm_loadu_pd(x + j + 2), c0), magnitude));
        b01 = _mm_add_pd(b01, _mm_and_pd(_mm_sub_pd(_mm_loadu_pd(x + j + 1), c1), magnitude));
        b23 = _mm_add_pd(b23, _mm_and_pd(_mm_sub_pd(_mm_loadu_pd(x + j + 3), c1), magnitude));
    }
    double s0 = _mm_cvtsd_f64(a01), s1 = _mm_cvtsd_f64(_mm_unpackhi_pd(a01, a01));
    double s2 = _mm_cvtsd_f64(a23), s3 = _mm_cvtsd_f64(_mm_unpackhi_pd(a23, a23));
    double t0 = _mm_cvtsd_f64(b01), t1 = _mm_cvtsd_f64(_mm_unpackhi_pd(b01, b01));
    double t2 = _mm_cvtsd_f64(b23), t3 = _mm_cvtsd_f64(_mm_unpackhi_pd(b23, b23));
    for (; j < n; ++j) {
        s0 += std::fabs(x[j] - m0);
        t0 += std::fabs(x[j + 1] - m1);
    }
    d0 = (s0 + s1) + (s2 + s3);
    d1 = (t0 + t1) + (t2 + t3);
}
#endif

// The mean of |x(j) - m| over the window [from, from + n), each term divided by n before the
// sum: a window holding values near the empty value (a bar missing one of its prices) has a
// mean that is a double where the plain sum passes the largest one.
template <typename Read>
double ScaledMeanDeviation(Read x, long long from, int n, double m)
{
    double mean = 0.0;
    for (long long j = from; j < from + n; ++j)
        mean += std::fabs(x(j) - m) / n;
    return mean;
}

// The deviation sum of the window ending at i about its mean m, or where the window is flat
// within the rounding of its mean, its sum about the mean corrected by its own offsets, exact
// there, so that a flat window gives 0 and not the ratio of two roundings (m is then that mean).
inline double FlatCorrected(const double* values, long long i, int period, double deviation, double flatScale,
                            double& m)
{
    const double* window = values + i - period + 1;
    if (deviation <= flatScale * std::fabs(m)) {
        double offsets = 0.0;
        for (int j = 0; j < period; ++j)
            offsets += window[j] - m;
        m += offsets / period;
        deviation = AbsoluteDeviationSum(window, period, m);
    }
    return deviation;
}

// The index from the window's deviation sum, as the routine's loop below takes it.
inline double PlainIndex(const double* values, long long i, int period, double deviation, double m)
{
    double mean = deviation / period;
    if (std::isinf(deviation))
        mean = ScaledMeanDeviation([values](long long j) { return values[j]; }, i - period + 1, period, m);
    const double index = Ratio0(values[i] - m, mean * 0.015);
    return std::isfinite(index) ? index : kEmpty;
}

// The index of the bars first .. bars - 1 over plain typical prices and their averages, the
// steps of the routine's loop below without its checked reads (a series' reads go through
// the kernel's checked accessor per bar), each value the same to the bit. Two bars share each
// packed division where the processor has it (a division costs as much for two values as for
// one, and each lane rounds as the scalar division does). out holds the sliding sums of the
// windows where `slid`.
void PlainIndexes(const double* values, const double* means, double* out, long long first, long long bars, int period,
                  bool slid)
{
    const double flatScale = 4.0 * DBL_EPSILON * period * period;
    long long i = first;
#if defined(__SSE2__)
    const __m128d count = _mm_set1_pd(period);
    const __m128d factor = _mm_set1_pd(0.015);
    const __m128d zero = _mm_setzero_pd();
    const __m128d infinite = _mm_set1_pd(std::numeric_limits<double>::infinity());
    const __m128d empty = _mm_set1_pd(kEmpty);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    for (; i + 1 < bars; i += 2) {
        double m0 = means[i];
        double m1 = means[i + 1];
        double d0 = 0.0, d1 = 0.0;
        if (slid) {
            d0 = out[i];
            d1 = out[i + 1];
        } else {
            AbsoluteDeviationSumPair(values + i - period + 1, period, m0, m1, d0, d1);
        }
        d0 = FlatCorrected(values, i, period, d0, flatScale, m0);
        d1 = FlatCorrected(values, i + 1, period, d1, flatScale, m1);
        if (std::isinf(d0) || std::isinf(d1)) {
            out[i] = PlainIndex(values, i, period, d0, m0);
            out[i + 1] = PlainIndex(values, i + 1, period, d1, m1);
            continue;
        }
        const __m128d scaled = _mm_mul_pd(_mm_div_pd(_mm_set_pd(d1, d0), count), factor);
        const __m128d distance = _mm_sub_pd(_mm_loadu_pd(values + i), _mm_set_pd(m1, m0));
        // Ratio0: 0 where the divisor is 0; then the empty value where the index is no number.
        const __m128d index = _mm_andnot_pd(_mm_cmpeq_pd(scaled, zero), _mm_div_pd(distance, scaled));
        const __m128d finite = _mm_cmplt_pd(_mm_and_pd(index, magnitude), infinite);
        _mm_storeu_pd(out + i, _mm_or_pd(_mm_and_pd(finite, index), _mm_andnot_pd(finite, empty)));
    }
#endif
    for (; i < bars; ++i) {
        double m = means[i];
        const double sum = slid ? out[i] : AbsoluteDeviationSum(values + i - period + 1, period, m);
        const double deviation = FlatCorrected(values, i, period, sum, flatScale, m);
        out[i] = PlainIndex(values, i, period, deviation, m);
    }
}

} // namespace

int CCalculator::Basic_CCI(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    CPacket typical;
    CPacket average;
    Basic_TypicalPrices(&typical, start);
    Basic_SMA(&typical, &average, period, start);
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period - 1;
    // Every window lies within the typical prices from their first bar on: their values are
    // read straight from the series.
    const bool plain = start >= 0 && typical.GetStartIndex() <= start && typical.GetPacketSize() >= m_nDataCount;
    const double* values = typical.GetPacket();
    // Long windows slide (their cost does not grow with the period), short ones are scanned; the
    // sliding sums are written into the output first, each replaced by the index in turn.
    const bool slid = plain && period >= kSlidingAbsoluteDeviationPeriod && average.GetStartIndex() <= first
                      && average.GetPacketSize() >= m_nDataCount
                      && SlidingAbsoluteDeviations(values, average.GetPacket(), start, m_nDataCount, period,
                                                   output->GetPacket());
    // Where the averages can be read directly too, the same steps over plain arrays.
    const bool plainMeans = plain && average.GetStartIndex() <= first && average.GetPacketSize() >= m_nDataCount;
    if (plainMeans && first < m_nDataCount) {
        PlainIndexes(values, average.GetPacket(), output->GetPacket(), first, m_nDataCount, period, slid);
        output->SetStartIndex(Bar(first));
        return 0;
    }
    for (long long i = first; i < m_nDataCount; ++i) {
        double m = At(&average, i);
        double deviation = 0.0;
        if (plain) {
            const double* window = values + i - period + 1;
            deviation = slid ? output->GetPacket()[i] : AbsoluteDeviationSum(window, period, m);
            // A window flat within the rounding of its mean (the average's sums leave a few units
            // in the last place): the mean corrected by the window's own offsets, exact there, so
            // that a flat window gives 0 and not the ratio of two roundings.
            if (deviation <= 4.0 * DBL_EPSILON * period * period * std::fabs(m)) {
                double offsets = 0.0;
                for (int j = 0; j < period; ++j)
                    offsets += window[j] - m;
                m += offsets / period;
                deviation = AbsoluteDeviationSum(window, period, m);
            }
        } else {
            for (long long j = i - period + 1; j <= i; ++j)
                deviation += std::fabs(At(&typical, j) - m);
        }
        double mean = deviation / period;
        if (std::isinf(deviation)) {
            mean = plain ? ScaledMeanDeviation([values](long long j) { return values[j]; }, i - period + 1, period, m)
                         : ScaledMeanDeviation([&typical](long long j) { return At(&typical, j); }, i - period + 1,
                                               period, m);
        }
        // A typical price that is no number (a bar missing two of its prices) leaves the
        // windows holding it without an index.
        const double index = Ratio0(At(&typical, i) - m, mean * 0.015);
        Put(output, i, std::isfinite(index) ? index : kEmpty);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_CCI);
