// The variable index dynamic average: an exponential average whose factor scales with the
// size of the Chande momentum. With a momentum period of 9 its first value lies 13 bars
// later than the momentum would allow.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <cmath>

using namespace formula::indicators;

namespace {

constexpr int kNineBarDelay = 13;

long long CheckedSpan(int cmoPeriod, int smoothing)
{
    return cmoPeriod == 9 ? 8 : static_cast<long long>(cmoPeriod) + smoothing;
}

template <typename Source>
void ComputeVIDYA(const Source& x, const CPacket& momentum, CPacket* out, int bars, int cmoPeriod, int smoothing, int s)
{
    const long long first = static_cast<long long>(s) + cmoPeriod + (cmoPeriod == 9 ? kNineBarDelay : 0);
    const double k = SmoothingFactor(smoothing);
    double previous = x(first - 1);
    Put(out, first - 1, previous);
    for (long long i = first; i < bars; ++i) {
        const double a = std::fabs(At(&momentum, i)) / 100.0 * k;
        previous = (1.0 - a) * previous + a * x(i);
        Put(out, i, previous);
    }
    out->SetStartIndex(Bar(first - 1));
}

} // namespace

int CCalculator::Basic_VIDYA(CPacket* input, CPacket* output, int cmoPeriod, int smoothing, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int s = FirstBar(start, {input});
    if (!VarPeriodOk(*this, s + static_cast<long long>(kNineBarDelay), CheckedSpan(cmoPeriod, smoothing))
        || !CountsOk(*this, {cmoPeriod}))
        return -1;
    const StableInput source(input, output);
    CPacket momentum;
    Basic_CMO(const_cast<CPacket*>(source.get()), &momentum, cmoPeriod, s);
    SizeOutput(output, m_nDataCount);
    ComputeVIDYA(SeriesSource{source.get()}, momentum, output, m_nDataCount, cmoPeriod, smoothing, s);
    return 0;
}

int CCalculator::Basic_VIDYA(ENPacketDataType column, CPacket* output, int cmoPeriod, int smoothing, int start)
{
    if (!VarPeriodOk(*this, start + static_cast<long long>(kNineBarDelay), CheckedSpan(cmoPeriod, smoothing))
        || !CountsOk(*this, {cmoPeriod}) || !m_pPacketMemory)
        return -1;
    CPacket momentum;
    Basic_CMO(column, &momentum, cmoPeriod, start);
    SizeOutput(output, m_nDataCount);
    ComputeVIDYA(ColumnSource{m_pPacketMemory, column}, momentum, output, m_nDataCount, cmoPeriod, smoothing, start);
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_VIDYA, CPacket*, CPacket*, int, int, int);
