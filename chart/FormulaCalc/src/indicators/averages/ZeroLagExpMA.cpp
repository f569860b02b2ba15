// The zero-lag exponential average: it smooths 2 × x(i) - x(i - L) with the previous source
// value x(i - 1), not with its own previous value.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"

using namespace formula::indicators;

namespace {

template <typename Source> void ComputeZeroLag(const Source& x, CPacket* out, int bars, int period, int s)
{
    // Periods below 5 use a lag of 1, since halving would give 0 for periods 1 and 2. Period 5
    // gives 2 and period 10 gives 4.
    const int lag = period - 1 < 4 ? 1 : (period - 1) / 2;
    const double k = SmoothingFactor(period);
    // The bar just before the loop takes the first source value, because the formula cannot reach
    // back a full lag there.
    Put(out, static_cast<long long>(s) + lag - 1, x(s));
    // With k = 0.5 and lag 2, source values 10, 11, 12 give 0.5 × (24 - 10) + 0.5 × 11 = 12.5.
    for (long long i = static_cast<long long>(s) + lag; i < bars; ++i)
        Put(out, i, k * (2.0 * x(i) - x(i - lag)) + (1.0 - k) * x(i - 1));
}

} // namespace

int CCalculator::Basic_ZeroLagExpMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start,
                            [&](const auto& x, int s) { ComputeZeroLag(x, output, m_nDataCount, period, s); });
}

int CCalculator::Basic_ZeroLagExpMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start,
                            [&](const auto& x, int s) { ComputeZeroLag(x, output, m_nDataCount, period, s); });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_ZeroLagExpMA, CPacket*, CPacket*, int, int);
