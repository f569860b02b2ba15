// The commodity channel index: the typical price's distance from its simple average in units
// of the mean absolute deviation (× 0.015).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/SlidingAbsoluteDeviation.h"

#include <cfloat>
#include <cmath>

using namespace formula::indicators;

namespace {

// The sum of |x[j] - m| over n values, in four running sums that do not wait on each other
// (one sum waits for every addition before the next; the window scan is the routine's cost).
double AbsoluteDeviationSum(const double* x, long long n, double m)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    long long j = 0;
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
