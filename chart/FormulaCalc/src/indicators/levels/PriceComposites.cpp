// Per-bar price composites: the median, typical and weighted close prices.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

using CalculatorPrice = double (CCalculator::*)(int);

int WritePrices(CCalculator& calc, CPacket* output, int start, CalculatorPrice price)
{
    if (!calc.IsValidStartPeriod(start))
        return -1;
    SizeOutput(output, calc.m_nDataCount);
    for (int i = std::max(start, 0); i < calc.m_nDataCount; ++i)
        Put(output, i, (calc.*price)(i));
    output->SetStartIndex(start);
    return 0;
}

} // namespace

int CCalculator::Basic_MedianPrices(CPacket* output, int start)
{
    return WritePrices(*this, output, start, &CCalculator::Base_MedianPrice);
}
FORMULA_CORE_ROUTINE(Basic_MedianPrices);

int CCalculator::Basic_TypicalPrices(CPacket* output, int start)
{
    return WritePrices(*this, output, start, &CCalculator::Base_TypicalPrice);
}
FORMULA_CORE_ROUTINE(Basic_TypicalPrices);

int CCalculator::Basic_WeightedCloses(CPacket* output, int start)
{
    return WritePrices(*this, output, start, &CCalculator::Base_WeightedClose);
}
FORMULA_CORE_ROUTINE(Basic_WeightedCloses);
