// Elder's bull and bear power: the high and the low against the close's exponential average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

using BarPrice = double (PriceBars::*)(long long) const;

// Writes the chosen price column minus the close's exponential average, bar by bar; the bear and
// bull routines differ only in the PriceBars member they pass, low or high. A failed column check
// returns -1 before the output is touched.
int WritePower(CCalculator& calc, CPacket* output, int period, int start, BarPrice price)
{
    if (!ColumnChecks(calc, start, period - 1LL))
        return -1;
    CPacket average;
    calc.Basic_EMA(calc.m_ePacketType[PDT_CLOSE], &average, period, start);
    SizeOutput(output, calc.m_nDataCount);
    const PriceBars bars(calc);
    // The difference needs both operands, so it begins at the later of the requested start and the
    // average's own first bar.
    const int first = std::max(start, average.GetStartIndex());
    for (long long i = first; i < calc.m_nDataCount; ++i)
        Put(output, i, (bars.*price)(i) - At(&average, i));
    output->SetStartIndex(first);
    return 0;
}

} // namespace

int CCalculator::Basic_ErayBear(CPacket* output, int period, int start)
{
    return WritePower(*this, output, period, start, &PriceBars::low);
}
FORMULA_CORE_ROUTINE(Basic_ErayBear);

int CCalculator::Basic_ErayBull(CPacket* output, int period, int start)
{
    return WritePower(*this, output, period, start, &PriceBars::high);
}
FORMULA_CORE_ROUTINE(Basic_ErayBull);
