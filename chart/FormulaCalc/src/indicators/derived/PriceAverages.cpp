// Moving averages of price columns: of the high or the low, of the median and of the typical
// price.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

int CCalculator::Basic_MAHighLow(CPacket* output, int period, ENMovingAvgCalcType kind, ENFormularType line, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const ENPacketDataType column = m_ePacketType[line == FT_MAHighLow_Hi ? PDT_HIGH : PDT_LOW];
    CPacket prices;
    if (m_pPacketMemory)
        prices.Copy(m_pPacketMemory->GetPacket(column), m_pPacketMemory->GetPacketSize());
    Basic_MovingAVG(&prices, output, period, kind, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MAHighLow);

namespace {

using PriceRoutine = int (CCalculator::*)(CPacket*, int);

int AverageOfPrices(CCalculator& calc, PriceRoutine prices, CPacket* output, int period, ENMovingAvgCalcType kind,
                    int start)
{
    if (!VarPeriodOk(calc, start, period - 1LL))
        return -1;
    CPacket series;
    (calc.*prices)(&series, start);
    return calc.Basic_MovingAVG(&series, output, period, kind, start);
}

} // namespace

int CCalculator::Basic_MovingAVG_MD(CPacket* output, int period, ENMovingAvgCalcType kind, int start)
{
    return AverageOfPrices(*this, &CCalculator::Basic_MedianPrices, output, period, kind, start);
}

int CCalculator::Basic_MovingAVG_TP(CPacket* output, int period, ENMovingAvgCalcType kind, int start)
{
    return AverageOfPrices(*this, &CCalculator::Basic_TypicalPrices, output, period, kind, start);
}
