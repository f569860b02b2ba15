// The parabolic stop-and-reverse: a level that accelerates towards the extreme of the
// current move and jumps to that extreme when the price crosses it. The level is not held
// back by the previous bars' lows or highs.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

int CCalculator::Basic_PSAR(CPacket* output, double step, double maximum, ENFormularType line, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long s = start;
    output->SetStartIndex(Bar(s + 2));
    if (s + 1 >= m_nDataCount)
        return 0;
    const PriceBars prices(*this);
    const bool signLine = line == FT_PSARSign;
    bool rising = prices.close(s + 1) > prices.close(s);
    double extreme = rising ? prices.high(s) : prices.low(s);
    double level = rising ? prices.low(s) : prices.high(s);
    double acceleration = step;
    // The level is not advanced at the second bar, so the first bar of the loop repeats it.
    Put(output, s + 1, level + step * (extreme - level));
    for (long long i = s + 2; i < m_nDataCount; ++i) {
        level += acceleration * (extreme - level);
        // Steps far outside 0..1 make the level grow without bound: past the range of a
        // double a bar has no level.
        Put(output, i, std::isfinite(level) ? level : kEmpty);
        const double high = prices.high(i);
        const double low = prices.low(i);
        const bool reverses = rising ? low < level : high > level;
        if (reverses) {
            level = extreme;
            rising = !rising;
            acceleration = step;
            extreme = rising ? high : low;
            Put(output, i, level);
        } else if (rising ? high > extreme : low < extreme) {
            extreme = rising ? high : low;
            acceleration = std::min(acceleration + step, maximum);
        }
        if (signLine)
            Put(output, i, rising ? 1.0 : -1.0);
    }
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PSAR);
