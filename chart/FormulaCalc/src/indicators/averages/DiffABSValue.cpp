// The change of a series over a number of bars, or its size.
#include "indicators/IndicatorKit.h"

#include <cmath>

using namespace formula::indicators;

namespace {

template <typename Source> void ComputeChange(const Source& x, CPacket* out, int bars, int period, int absolute, int s)
{
    const long long first = static_cast<long long>(s) + period;
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        const double change = x(i) - x(i - period);
        Put(out, i, absolute == 1 ? std::fabs(change) : change);
    }
    out->SetStartIndex(Bar(first));
}

} // namespace

int CCalculator::Basic_DiffABSValue(CPacket* input, CPacket* output, int period, int absolute, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, 0);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    ComputeChange(SeriesSource{source.get()}, output, m_nDataCount, period, absolute, *s);
    return 0;
}

int CCalculator::Basic_DiffABSValue(ENPacketDataType column, CPacket* output, int period, int absolute, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    ComputeChange(ColumnSource{m_pPacketMemory, column}, output, m_nDataCount, period, absolute, start);
    return 0;
}
