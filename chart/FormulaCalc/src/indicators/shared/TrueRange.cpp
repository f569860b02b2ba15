// The true range and its average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

int CCalculator::Basic_TR(CPacket* output, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    // The first bar's range is its own, even where a previous bar exists.
    Put(output, start, std::fabs(prices.high(start) - prices.low(start)));
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const double previousClose = prices.close(i - 1);
        Put(output, i, std::max({std::fabs(prices.high(i) - prices.low(i)), std::fabs(prices.high(i) - previousClose),
                                 std::fabs(prices.low(i) - previousClose)}));
    }
    output->SetStartIndex(start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_TR);

int CCalculator::Basic_ATR(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL))
        return -1;
    Basic_TR(output, start);
    Basic_WellesMA(output, output, period, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ATR);
