// The swing index of each bar against the bar before it, scaled by the limit move.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

// Divides a weighted price change since the previous bar by a range, then scales the quotient by
// the larger distance from the previous close and by the limit move. A failed check returns -1
// before output is touched. Values begin at start + 1, because each bar needs the one before it.
int CCalculator::Basic_SwingIndex(CPacket* output, double limitMove, int start)
{
    if (IsEmptyValue(limitMove))
        return -1;
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const double high = prices.high(i);
        const double low = prices.low(i);
        const double close = prices.close(i);
        const double previousClose = prices.close(i - 1);
        const double previousOpen = prices.open(i - 1);
        const double a = std::fabs(high - previousClose);
        const double b = std::fabs(low - previousClose);
        const double e = std::fabs(high - close);
        const double d = std::fabs(previousClose - previousOpen);
        double range;
        if (a >= b && a >= e)
            range = a + 0.5 * b + 0.25 * d;
        else if (b >= a && b >= e)
            range = b + 0.5 * a + 0.25 * d;
        else
            range = std::fabs(high - low) + 0.25 * d;
        const double k = std::max(a, b);
        // With previous open 9 and close 10, then open 12, high 14, low 11 and close 13, a is 4, b
        // and d are 1, range is 4.75 and move is 3 + 0.5 + 0.25 = 3.75; a limit move of 3 gives
        // about 52.6.
        const double move = (close - previousClose) + 0.5 * (close - prices.open(i)) + 0.25 * (previousClose - previousOpen);
        // A zero range or a zero limit move gives 0, as a zero K does.
        Put(output, i, k == 0.0 ? 0.0 : Ratio0(Ratio0(move, range) * 50.0 * k, limitMove));
    }
    output->SetStartIndex(Bar(start + 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_SwingIndex);
