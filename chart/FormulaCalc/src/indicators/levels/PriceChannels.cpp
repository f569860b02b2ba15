// The price channel: the highest high and lowest low of the last n bars, current bar included.
#include "core/CoreRoutineBinder.h"
#include "indicators/levels/CarriedHighLow.h"

using namespace formula::indicators;

int CCalculator::Basic_PriceChannels(CPacket* output, int period, ENFormularType line, int start)
{
    if (!IsValidVarPeriod(start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    CarriedHighLow range(*this, period);
    const long long first = static_cast<long long>(start) + period;
    for (long long i = first; i < m_nDataCount; ++i) {
        range.moveTo(i);
        if (line == FT_PriceChannel_Hi)
            Put(output, i, range.high());
        else if (line == FT_PriceChannel_Lo)
            Put(output, i, range.low());
        else if (line == FT_PriceChannel_Mid)
            Put(output, i, range.middle());
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PriceChannels);
