// The true range and its average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/PlainValues.h"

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
        Put(output, i, TrueRangeOf(prices.high(i), prices.low(i), prices.close(i - 1)));
    }
    output->SetStartIndex(start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_TR);

namespace {

// The average true range in one pass over the store's own columns, where every bar from start
// on lies within them: the true range as Basic_TR gives it, below the first full window too
// (the two-step form leaves it there), then Wilder's average of it. The average keeps
// (n - 1) / n of the previous value and adds 1 / n of the range: one multiplication and one
// addition per bar instead of a division, which differs from dividing by n by a few units
// in the last place (the average forgets each step's rounding at the rate it forgets values).
// Answers false, having written nothing, where the columns cannot be read directly.
bool AverageTrueRangeDirect(CCalculator& calc, CPacket* output, int period, int start)
{
    const int bars = calc.m_nDataCount;
    if (start < 0 || !calc.m_pPacketMemory || !calc.IsValidStartPeriod(start))
        return false;
    const DirectPriceColumns columns = PriceColumnsDirect(calc);
    if (!columns)
        return false;
    const double* high = columns.high;
    const double* low = columns.low;
    const double* close = columns.close;
    // An empty price leaves the one pass: the step-by-step form gives it its own meaning.
    if (!NoEmptyValue(high, start, bars) || !NoEmptyValue(low, start, bars) || !NoEmptyValue(close, start, bars))
        return false;

    SizeOutput(output, bars);
    double* out = output->GetPacket();
    const long long first = static_cast<long long>(start) + period - 1;
    const double keep = static_cast<double>(period - 1) / period;
    const double take = 1.0 / period;
    double sum = 0.0;
    double average = 0.0;
    for (long long i = start; i < bars; ++i) {
        const double range = i == start ? std::fabs(high[i] - low[i]) : TrueRangeOf(high[i], low[i], close[i - 1]);
        if (i < first) {
            sum += range;
            out[i] = range;
        } else if (i == first) {
            average = (sum + range) / period;
            out[i] = average;
        } else {
            average = average * keep + range * take;
            out[i] = average;
        }
    }
    output->SetStartIndex(Bar(first));
    return true;
}

} // namespace

int CCalculator::Basic_ATR(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL))
        return -1;
    if (AverageTrueRangeDirect(*this, output, period, start))
        return 0;
    Basic_TR(output, start);
    Basic_WellesMA(output, output, period, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ATR);
