// Deviations, correlation and covariance over a range of bars. Where a statistic divides by
// the number of bars less one or two and the range is too short for it (one bar, or two for
// the standard error), or by a zero spread, it is 0.
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace formula::indicators;

namespace {

// The standard deviation from the sum of squared deviations over n bars (n - sample the
// divisor); 0 where the divisor is below 1.
double DeviationOf(double squares, int n, int sample)
{
    const long long divisor = static_cast<long long>(n) - sample;
    return n < 1 || divisor < 1 ? 0.0 : std::sqrt(squares / static_cast<double>(divisor));
}

} // namespace

double CCalculator::Base_StdDev(CPacket* source, int sample, int from, int to)
{
    if (!source)
        return 0.0;
    const BarRange range{std::max(std::min(from, to), source->GetStartIndex()), std::min(to, m_nDataCount - 1)};
    double mean = 0.0;
    Base_StatVal(source, nullptr, nullptr, &mean, nullptr, range.lo, range.hi, 0, nullptr, nullptr);
    if (range.count() < 1 || range.count() - static_cast<long long>(sample) < 1)
        return 0.0;
    double squares = 0.0;
    ReadSeries(source, range.lo, range.hi + 1, [&](const auto& values) {
        for (int i = range.lo; i <= range.hi; ++i) {
            const double d = values(i) - mean;
            squares += d * d;
        }
    });
    return DeviationOf(squares, range.count(), sample);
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
    ReadSeries(source, range.lo, range.hi + 1, [&](const auto& values) {
        for (int i = range.lo; i <= range.hi; ++i) {
            const double x = i - range.lo + 1;
            const double y = values(i);
            sx += x;
            sy += y;
            sxx += x * x;
            syy += y * y;
            sxy += x * y;
        }
    });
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
    for (int i = range.lo + 1; i <= range.hi; ++i)
        sum += LogChangeTerm(At(source, i), At(source, i - 1));
    return std::sqrt(sum / (range.hi - range.lo));
}

namespace {

// The range of a two-series statistic and the sum of the products of the deviations.
struct CoRange {
    BarRange range;
    double products = 0.0;
};

// The bars of a two-series statistic: from the later of both start indexes, up to the last bar.
BarRange CoRangeOf(const CCalculator& calc, const CPacket* a, const CPacket* b, int from, int to)
{
    return {std::max({std::min(from, to), a->GetStartIndex(), b->GetStartIndex()}), std::min(to, calc.m_nDataCount - 1)};
}

CoRange CoDeviation(CCalculator& calc, CPacket* a, CPacket* b, int from, int to)
{
    CoRange co{CoRangeOf(calc, a, b, from, to)};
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

// Where the range lies within both series' values, the means, the products of the
// deviations and the squares of each series' deviations come from two passes over the bars:
// every sum adds the same values in the same order as the separate statistics do (their
// means, CoDeviation's products, Base_StdDev's squares), so each result is the same double.
struct CoMoments {
    double products = 0.0;
    double deviationA = 0.0;
    double deviationB = 0.0;
};

std::optional<CoMoments> CoMomentsInside(const CPacket* a, const CPacket* b, BarRange range, int sample)
{
    if (range.lo < 0 || range.lo > range.hi || range.hi >= a->GetPacketSize() || range.hi >= b->GetPacketSize())
        return std::nullopt;
    const double* x = a->GetPacket();
    const double* y = b->GetPacket();
    double sumA = 0.0;
    double sumB = 0.0;
    for (int i = range.lo; i <= range.hi; ++i) {
        sumA += x[i];
        sumB += y[i];
    }
    const int n = range.count();
    const double meanA = sumA / n;
    const double meanB = sumB / n;
    CoMoments moments;
    double squaresA = 0.0;
    double squaresB = 0.0;
    for (int i = range.lo; i <= range.hi; ++i) {
        const double dA = x[i] - meanA;
        const double dB = y[i] - meanB;
        moments.products += dA * dB;
        squaresA += dA * dA;
        squaresB += dB * dB;
    }
    moments.deviationA = DeviationOf(squaresA, n, sample);
    moments.deviationB = DeviationOf(squaresB, n, sample);
    return moments;
}

} // namespace

double CCalculator::Base_CorCoef(CPacket* a, CPacket* b, int sample, int from, int to)
{
    if (!a || !b)
        return 0.0;
    CoRange co{CoRangeOf(*this, a, b, from, to)};
    double spread = 0.0;
    if (const std::optional<CoMoments> moments = CoMomentsInside(a, b, co.range, sample)) {
        co.products = moments->products;
        spread = moments->deviationA * moments->deviationB;
    } else {
        co = CoDeviation(*this, a, b, from, to);
        spread = Base_StdDev(a, sample, co.range.lo, co.range.hi) * Base_StdDev(b, sample, co.range.lo, co.range.hi);
    }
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
    CoRange co{CoRangeOf(*this, a, b, from, to)};
    if (const std::optional<CoMoments> moments = CoMomentsInside(a, b, co.range, 0))
        co.products = moments->products;
    else
        co = CoDeviation(*this, a, b, from, to);
    if (co.range.hi <= co.range.lo)
        return 0.0;
    return co.products / (co.range.hi - co.range.lo);
}
