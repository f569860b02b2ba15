// A channel around the close's weighted average, half the window's high-low range wide on
// each side.
#include "core/CoreRoutineBinder.h"
#include "indicators/levels/CarriedHighLow.h"

using namespace formula::indicators;

int CCalculator::Basic_CBO(CPacket* output, int period, ENFormularType line, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    CPacket average;
    Basic_WeightedMA(m_ePacketType[PDT_CLOSE], &average, period, start);
    const long long first = static_cast<long long>(start) + period - 1;
    if (line == FT_CBO_Mid) {
        output->CopyPacket(average);
        SizeOutput(output, m_nDataCount);
        output->SetStartIndex(Bar(first));
        return 0;
    }
    SizeOutput(output, m_nDataCount);
    const double side = line == FT_CBO_Hi ? 1.0 : line == FT_CBO_Lo ? -1.0 : 0.0;
    CarriedHighLow window(*this, period);
    for (long long i = first; i < m_nDataCount; ++i) {
        window.moveTo(i);
        Put(output, i, side == 0.0 ? kEmpty : At(&average, i) + side * (window.high() - window.low()) / 2.0);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_CBO);
