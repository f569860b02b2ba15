// Moving statistics of one or two series over a window of `period` bars: covariance,
// dispersion of log changes, and beta (the correlation over the first series' dispersion).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <cmath>
#include <vector>

using namespace formula::indicators;

namespace {

// The checks of a two-series routine: both sources, then `period` bars from start. Answers
// f, the first bar of the values (the latest of start and both start indexes, plus the
// window), or nothing after a failed check.
std::optional<long long> PairWindowChecks(CCalculator& calc, const CPacket* a, const CPacket* b, int period, int start)
{
    if (!calc.IsValidInputPacket(a) || !calc.IsValidInputPacket(b) || !VarPeriodOk(calc, start, period - 1LL))
        return std::nullopt;
    return FirstBar(start, {a, b}) + period - 1LL;
}

} // namespace

int CCalculator::Basic_CovarianceMv(CPacket* input, CPacket* input2, CPacket* output, int period, int start)
{
    const std::optional<long long> first = PairWindowChecks(*this, input, input2, period, start);
    if (!first)
        return -1;
    CPacket a(*input);
    CPacket b(*input2);
    SizeOutput(output, m_nDataCount);
    // A one-bar window has no covariance: 0.
    for (long long i = *first; i < m_nDataCount; ++i)
        Put(output, i, Base_Covariance(&a, &b, Bar(i - period + 1), Bar(i)));
    output->SetStartIndex(Bar(*first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_CovarianceMv);

int CCalculator::Basic_DispersionMv(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period - 1LL);
    if (!s)
        return -1;
    CPacket source(*input);
    SizeOutput(output, m_nDataCount);
    const long long first = *s + period - 1LL;
    if (*s >= 0 && period >= 2) {
        // Each bar's term is taken once, and each window adds its terms in Base_Dispersion's
        // order: the same sums, without a logarithm per bar of every window.
        std::vector<double> terms(static_cast<std::size_t>(m_nDataCount), 0.0);
        for (long long i = *s + 1LL; i < m_nDataCount; ++i)
            terms[static_cast<std::size_t>(i)] = LogChangeTerm(At(&source, i), At(&source, i - 1));
        for (long long i = first; i < m_nDataCount; ++i) {
            double sum = 0.0;
            for (long long k = i - period + 2; k <= i; ++k)
                sum += terms[static_cast<std::size_t>(k)];
            Put(output, i, std::sqrt(sum / (period - 1)));
        }
    } else {
        for (long long i = first; i < m_nDataCount; ++i)
            Put(output, i, Base_Dispersion(&source, Bar(i - period + 1), Bar(i)));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_DispersionMv);

int CCalculator::Basic_BetaCoefMv(CPacket* input, CPacket* input2, CPacket* output, int sample, int period, int start)
{
    const std::optional<long long> first = PairWindowChecks(*this, input, input2, period, start);
    if (!first)
        return -1;
    CPacket a(*input);
    CPacket b(*input2);
    CPacket dispersion;
    Basic_DispersionMv(&a, &dispersion, period, FirstBar(start, {&a, &b}));
    SizeOutput(output, m_nDataCount);
    for (long long i = *first; i < m_nDataCount; ++i) {
        const double q = At(&dispersion, i);
        const double correlation = Base_CorCoef(&a, &b, sample, Bar(i - period + 1), Bar(i));
        Put(output, i, IsEmptyValue(q) ? 0.0 : Ratio0(correlation, q));
    }
    output->SetStartIndex(Bar(*first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BetaCoefMv);
