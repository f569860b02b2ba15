// The moving correlation coefficient of two series.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

// Correlates the two inputs over the window of period bars ending at each bar, working every
// window out from its own bounds.
int CCalculator::Basic_CorCoefMv(CPacket* input, CPacket* input2, CPacket* output, int sample, int period, int start)
{
    if (!IsValidInputPacket(input) || !IsValidInputPacket(input2) || !VarPeriodOk(*this, start, period - 1LL))
        return -1;
    const StableInput a(input, output);
    const StableInput b(input2, output);
    // The first full window counts from the bar FirstBar gives for both inputs: bar 5 with a
    // period of 20 gives 24, covering bars 5 to 24.
    const long long first = FirstBar(start, {input, input2}) + period - 1LL;
    SizeOutput(output, m_nDataCount);
    for (long long i = first; i < m_nDataCount; ++i)
        Put(output, i,
            Base_CorCoef(const_cast<CPacket*>(a.get()), const_cast<CPacket*>(b.get()), sample, Bar(i - period + 1), Bar(i)));
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_CorCoefMv);
