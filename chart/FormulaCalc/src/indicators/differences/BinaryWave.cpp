// The binary wave: four trend votes of the close added up, each +1, -1 or 0 (the MACD
// oscillator against 0, the close against its exponential average, the rate of change against
// 0, the stochastic against 50).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

double Vote(double value, double level)
{
    return value > level ? 1.0 : value < level ? -1.0 : 0.0;
}

} // namespace

int CCalculator::Basic_BinaryWave(CPacket* output, int shortPeriod, int longPeriod, int signal, int emaPeriod,
                                  int rocPeriod, int stochasticPeriod, int start)
{
    const long long longest = std::max({static_cast<long long>(std::max(shortPeriod, longPeriod)) + signal,
                                        static_cast<long long>(emaPeriod), static_cast<long long>(rocPeriod),
                                        static_cast<long long>(stochasticPeriod)});
    if (!VarPeriodOk(*this, start, longest) || !m_pPacketMemory)
        return -1;
    const PriceBars bars(*this);
    CPacket close = WorkSeries(m_nDataCount);
    for (int i = 0; i < m_nDataCount; ++i)
        close.GetPacket()[i] = bars.close(i);
    close.SetStartIndex(0);

    CPacket oscillator;
    CPacket average;
    CPacket change;
    CPacket stochastic;
    Basic_MACDOscillator(&close, &oscillator, shortPeriod, longPeriod, signal, start);
    Basic_EMA(&close, &average, emaPeriod, start);
    Basic_ROC(&close, &change, 100.0, rocPeriod, start);
    Basic_Stochastic(&close, &stochastic, stochasticPeriod, start);

    const int first = std::max({start, oscillator.GetStartIndex(), average.GetStartIndex(), change.GetStartIndex(),
                                stochastic.GetStartIndex()});
    SizeOutput(output, m_nDataCount);
    for (long long i = first; i < m_nDataCount; ++i) {
        const double c = At(&close, i);
        Put(output, i,
            Vote(At(&oscillator, i), 0.0) + Vote(c, At(&average, i)) + Vote(At(&change, i), 0.0)
                + Vote(At(&stochastic, i), 50.0));
    }
    output->SetStartIndex(first);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BinaryWave);
