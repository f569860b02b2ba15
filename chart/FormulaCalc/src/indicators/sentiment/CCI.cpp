// The commodity channel index: the typical price's distance from its simple average in units
// of the mean absolute deviation (× 0.015).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/LaneVectors.h"
#include "indicators/helpers/SlidingAbsoluteDeviation.h"
#include "indicators/helpers/WideKernel.h"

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

// AbsoluteDeviationSum of the windows x[b .. b + n - 1] about m[b] for the four lanes b, each
// lane summing its own window in the same order (four running sums of every fourth value, the
// values left over into the first, then (s0 + s1) + (s2 + s3)), so that each is the sum that
// gives to the bit; the four bars' sums take one vector operation per step.
FORMULA_KERNEL_BODY void DeviationSumLanes(const double* x, long long n, const Lanes4& m, Lanes4& sum)
{
    Lanes4 s0{}, s1{}, s2{}, s3{};
    const auto add = [&m](Lanes4& s, const double* at) {
        Lanes4 v;
        LoadLanes(v, at);
        v -= m;
        MagnitudeLanes(v);
        s += v;
    };
    long long j = 0;
    for (; j + 4 <= n; j += 4) {
        add(s0, x + j);
        add(s1, x + j + 1);
        add(s2, x + j + 2);
        add(s3, x + j + 3);
    }
    for (; j < n; ++j)
        add(s0, x + j);
    sum = (s0 + s1) + (s2 + s3);
}

// The index of the bars first .. bars - 1 over plain typical prices and their averages, the
// steps of the routine's loop below without its checked reads (a series' reads go through
// the kernel's checked accessor per bar), each value the same to the bit: four bars at a time,
// each in a lane of its own, where none of the four windows is flat within its mean's rounding
// or has an infinite sum (those four bars take the steps one by one). out holds the sliding
// sums of the windows where `slid`.
FORMULA_KERNEL_BODY void PlainIndexesBody(const double* values, const double* means, double* out, long long first,
                                          long long bars, int period, bool slid)
{
    const double flatScale = 4.0 * DBL_EPSILON * period * period;
    const auto oneByOne = [&](long long i, double sum) {
        double m = means[i];
        const double deviation = FlatCorrected(values, i, period, sum, flatScale, m);
        out[i] = PlainIndex(values, i, period, deviation, m);
    };
    long long i = first;
    const Lanes4 zero{};
    const double infinite = std::numeric_limits<double>::infinity();
    for (; period >= 1 && i + 4 <= bars; i += 4) {
        Lanes4 m, sum;
        LoadLanes(m, means + i);
        if (slid)
            LoadLanes(sum, out + i);
        else
            DeviationSumLanes(values + i - period + 1, period, m, sum);
        Lanes4 centre = m, size = sum;
        MagnitudeLanes(centre);
        MagnitudeLanes(size);
        if (AnyLane((sum <= flatScale * centre) | (size == infinite))) {
            for (int b = 0; b < 4; ++b)
                oneByOne(i + b, sum[b]);
            continue;
        }
        const Lanes4 scaled = sum / static_cast<double>(period) * 0.015;
        Lanes4 distance;
        LoadLanes(distance, values + i);
        distance -= m;
        // Ratio0: 0 where the divisor is 0; then the empty value where the index is no number.
        Lanes4 index = scaled == zero ? zero : distance / scaled;
        Lanes4 size2 = index;
        MagnitudeLanes(size2);
        index = size2 < infinite ? index : zero + kEmpty;
        PutLanes(out + i, index);
    }
    for (; i < bars; ++i)
        oneByOne(i, slid ? out[i] : AbsoluteDeviationSum(values + i - period + 1, period, means[i]));
}

void PlainIndexesBaseline(const double* values, const double* means, double* out, long long first, long long bars,
                          int period, bool slid)
{
    PlainIndexesBody(values, means, out, first, bars, period, slid);
}

#if FORMULA_WIDE_KERNELS
FORMULA_WIDE_BUILD void PlainIndexesWide(const double* values, const double* means, double* out, long long first,
                                         long long bars, int period, bool slid)
{
    PlainIndexesBody(values, means, out, first, bars, period, slid);
}
#endif

void PlainIndexes(const double* values, const double* means, double* out, long long first, long long bars, int period,
                  bool slid)
{
#if FORMULA_WIDE_KERNELS
    if (formula::WideKernelsChosen())
        return PlainIndexesWide(values, means, out, first, bars, period, slid);
#endif
    PlainIndexesBaseline(values, means, out, first, bars, period, slid);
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
