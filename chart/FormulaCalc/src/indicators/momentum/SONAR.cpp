// SONAR: the change in percent of a moving average over a lag.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

int CCalculator::Basic_SONAR(CPacket* input, CPacket* output, int period, int lag, ENMovingAvgCalcType kind, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, static_cast<long long>(lag) + period);
    // A negative lag would compare with averages of bars that have not come yet.
    if (!b || !CountsOk(*this, {lag}))
        return -1;
    CPacket average;
    Basic_MovingAVG(input, &average, period, kind, 0);
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(*b) + lag + period;
    for (long long i = first; i < m_nDataCount; ++i) {
        const double then = At(&average, i - lag);
        Put(output, i, Ratio0((At(&average, i) - then) * 100.0, then));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_SONAR);
