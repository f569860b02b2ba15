// Deviations, correlation and covariance over a range of bars. Where a statistic divides by
// the number of bars less one or two and the range is too short for it (one bar, or two for
// the standard error), or by a zero spread, it is 0.
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

double CCalculator::Base_StdDev(CPacket* source, int sample, int from, int to)
{
    if (!source)
        return 0.0;
    const BarRange range{std::max(std::min(from, to), source->GetStartIndex()), std::min(to, m_nDataCount - 1)};
    double mean = 0.0;
    Base_StatVal(source, nullptr, nullptr, &mean, nullptr, range.lo, range.hi, 0, nullptr, nullptr);
    const long long divisor = static_cast<long long>(range.count()) - sample;
    if (range.count() < 1 || divisor < 1)
        return 0.0;
    double squares = 0.0;
    ReadSeries(source, range.lo, range.hi + 1, [&](const auto& values) {
        for (int i = range.lo; i <= range.hi; ++i) {
            const double d = values(i) - mean;
            squares += d * d;
        }
    });
    return std::sqrt(squares / static_cast<double>(divisor));
}

double CCalculator::Base_StdErr(CPacket* source, int from, int to)
{
    if (!source)
        return 0.0;
    const BarRange range{std::max(std::min(from, to), source->GetStartIndex()), std::min(to, m_nDataCount - 1)};
    const int n = range.count();
    if (n <= 2)
        return 0.0;
    double sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (int i = range.lo; i <= range.hi; ++i) {
        const double x = i - range.lo + 1;
        const double y = At(source, i);
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    const double meanX = sx / n;
    const double meanY = sy / n;
    const double b = (sxy - meanX * n * meanY) / (sxx - meanX * meanX * n);
    const double a = meanY - meanX * b;
    const double q = (syy - a * sy - b * sxy) / (n - 2);
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

double CCalculator::Base_Dispersion(CPacket* source, int from, int to)
{
    if (!source)
        return 0.0;
    const BarRange range{std::max(std::min(from, to), source->GetStartIndex()), std::min(to, m_nDataCount - 1)};
    if (range.hi <= range.lo)
        return 0.0;
    double sum = 0.0;
    for (int i = range.lo + 1; i <= range.hi; ++i) {
        // A change from or to a value of 0 or of the other sign has no logarithm: it adds 0.
        const double ratio = Ratio0(At(source, i), At(source, i - 1));
        if (ratio > 0.0 && std::isfinite(ratio))
            sum += std::fabs(std::log(ratio));
    }
    return std::sqrt(sum / (range.hi - range.lo));
}

namespace {

// The range of a two-series statistic and the sum of the products of the deviations.
struct CoRange {
    BarRange range;
    double products = 0.0;
};

CoRange CoDeviation(CCalculator& calc, CPacket* a, CPacket* b, int from, int to)
{
    CoRange co{{std::max({std::min(from, to), a->GetStartIndex(), b->GetStartIndex()}), std::min(to, calc.m_nDataCount - 1)}};
    double meanA = 0.0;
    double meanB = 0.0;
    calc.Base_StatVal(a, nullptr, nullptr, &meanA, nullptr, co.range.lo, co.range.hi, 0, nullptr, nullptr);
    calc.Base_StatVal(b, nullptr, nullptr, &meanB, nullptr, co.range.lo, co.range.hi, 0, nullptr, nullptr);
    ReadSeries(a, co.range.lo, co.range.hi + 1, [&](const auto& valuesA) {
        ReadSeries(b, co.range.lo, co.range.hi + 1, [&](const auto& valuesB) {
            for (int i = co.range.lo; i <= co.range.hi; ++i)
                co.products += (valuesA(i) - meanA) * (valuesB(i) - meanB);
        });
    });
    return co;
}

} // namespace

double CCalculator::Base_CorCoef(CPacket* a, CPacket* b, int sample, int from, int to)
{
    if (!a || !b)
        return 0.0;
    const CoRange co = CoDeviation(*this, a, b, from, to);
    const double spread = Base_StdDev(a, sample, co.range.lo, co.range.hi) * Base_StdDev(b, sample, co.range.lo, co.range.hi);
    // The products are divided by the same count as the deviations (n - 1 for the sample
    // deviations, n for the population ones), so that the coefficient stays within [-1, 1];
    // the clamp takes off what rounding adds beyond it.
    const long long divisor = static_cast<long long>(co.range.hi) - co.range.lo + 1 - (sample ? 1 : 0);
    if (spread == 0.0 || co.range.hi <= co.range.lo || divisor < 1)
        return 0.0;
    return std::clamp(co.products / static_cast<double>(divisor) / spread, -1.0, 1.0);
}

double CCalculator::Base_Covariance(CPacket* a, CPacket* b, int from, int to)
{
    if (!a || !b)
        return 0.0;
    const CoRange co = CoDeviation(*this, a, b, from, to);
    if (co.range.hi <= co.range.lo)
        return 0.0;
    return co.products / (co.range.hi - co.range.lo);
}
