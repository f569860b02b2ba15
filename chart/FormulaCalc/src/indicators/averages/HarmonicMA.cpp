// The harmonic average: period / the sum of the reciprocals, 0 where a value or that sum is 0.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"

using namespace formula::indicators;

namespace {

template <typename Source> void ComputeHarmonic(const Source& x, CPacket* out, int bars, int period, int s)
{
    for (long long i = static_cast<long long>(s) + period - 1; i < bars; ++i) {
        double reciprocals = 0.0;
        bool zero = false;
        for (long long j = i - period + 1; j <= i && !zero; ++j) {
            zero = x(j) == 0.0;
            reciprocals += zero ? 0.0 : 1.0 / x(j);
        }
        Put(out, i, zero ? 0.0 : Ratio0(period, reciprocals));
    }
}

} // namespace

int CCalculator::Basic_HarmonicMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start,
                            [&](const auto& x, int s) { ComputeHarmonic(x, output, m_nDataCount, period, s); });
}

int CCalculator::Basic_HarmonicMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start,
                            [&](const auto& x, int s) { ComputeHarmonic(x, output, m_nDataCount, period, s); });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_HarmonicMA, CPacket*, CPacket*, int, int);
