// The true range and its average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/PlainValues.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The true ranges of bars i and i + 1 (i > 0), each the largest of the three distances taken
// in the order std::max takes them, so that both are the ones TrueRangeOf gives, to the bit;
// `any` gathers whether a high, low or close of the two is empty.
inline __m128d TrueRangePair(const double* high, const double* low, const double* close, long long i, __m128d& any)
{
    const __m128d emptyValue = _mm_set1_pd(CHART_EMPTY_VALUE);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d h = _mm_loadu_pd(high + i);
    const __m128d l = _mm_loadu_pd(low + i);
    const __m128d c = _mm_loadu_pd(close + i);
    const __m128d previous = _mm_loadu_pd(close + i - 1);
    const __m128d own = _mm_and_pd(_mm_sub_pd(h, l), magnitude);
    const __m128d above = _mm_and_pd(_mm_sub_pd(h, previous), magnitude);
    const __m128d below = _mm_and_pd(_mm_sub_pd(l, previous), magnitude);
    any = _mm_or_pd(any, _mm_or_pd(_mm_cmpeq_pd(h, emptyValue),
                                   _mm_or_pd(_mm_cmpeq_pd(l, emptyValue), _mm_cmpeq_pd(c, emptyValue))));
    // std::max({own, above, below}): the first, replaced by a later one only where that is larger.
    return _mm_max_pd(below, _mm_max_pd(above, own));
}
#endif

// Whether a high, low or close of bar i is empty.
inline bool EmptyPrice(const double* high, const double* low, const double* close, long long i)
{
    return IsEmptyValue(high[i]) || IsEmptyValue(low[i]) || IsEmptyValue(close[i]);
}

// Writes the true ranges of the bars from..to - 1 (from > 0) into out[from ..] and answers
// whether any of their prices is empty.
bool TrueRangesInto(const double* high, const double* low, const double* close, long long from, long long to,
                    double* out)
{
    long long i = from;
    bool empty = false;
#if defined(__SSE2__)
    __m128d any = _mm_setzero_pd();
    for (; i + 1 < to; i += 2)
        _mm_storeu_pd(out + i, TrueRangePair(high, low, close, i, any));
    empty = _mm_movemask_pd(any) != 0;
#endif
    for (; i < to; ++i) {
        out[i] = TrueRangeOf(high[i], low[i], close[i - 1]);
        empty |= EmptyPrice(high, low, close, i);
    }
    return empty;
}

// Wilder's average of the true ranges of the bars from..to - 1 (from > 0) after `average`, into
// out[from ..]; answers whether any of their prices is empty. The ranges go two at a time
// beside the average, which alone waits on the bar before.
bool AverageTrueRanges(const double* high, const double* low, const double* close, long long from, long long to,
                       double average, double keep, double take, double* out)
{
    long long i = from;
    bool empty = false;
#if defined(__SSE2__)
    __m128d any = _mm_setzero_pd();
    for (; i + 1 < to; i += 2) {
        const __m128d ranges = TrueRangePair(high, low, close, i, any);
        average = average * keep + _mm_cvtsd_f64(ranges) * take;
        out[i] = average;
        average = average * keep + _mm_cvtsd_f64(_mm_unpackhi_pd(ranges, ranges)) * take;
        out[i + 1] = average;
    }
    empty = _mm_movemask_pd(any) != 0;
#endif
    for (; i < to; ++i) {
        average = average * keep + TrueRangeOf(high[i], low[i], close[i - 1]) * take;
        out[i] = average;
        empty |= EmptyPrice(high, low, close, i);
    }
    return empty;
}

// The average true range in one pass over the store's own columns, where every bar from start
// on lies within them: the true range as Basic_TR gives it, below the first full window too
// (the two-step form leaves it there), then Wilder's average of it. The average keeps
// (n - 1) / n of the previous value and adds 1 / n of the range: one multiplication and one
// addition per bar instead of a division, which differs from dividing by n by a few units
// in the last place (the average forgets each step's rounding at the rate it forgets values).
// Answers false where the columns cannot be read directly or a price from start on is empty
// (the step-by-step form gives it its own meaning, and writes every bar the pass wrote).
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

    SizeOutput(output, bars);
    double* out = output->GetPacket();
    const long long first = static_cast<long long>(start) + period - 1;
    if (start < bars) {
        // The first bar's range is its own; the ranges before the first window's end stay.
        out[start] = std::fabs(high[start] - low[start]);
        bool empty = EmptyPrice(high, low, close, start);
        const long long lead = std::min<long long>(first + 1, bars);
        empty |= TrueRangesInto(high, low, close, start + 1LL, lead, out);
        if (first < bars) {
            double sum = 0.0;
            for (long long i = start; i < first; ++i)
                sum += out[i];
            const double average = (sum + out[first]) / period;
            out[first] = average;
            const double keep = static_cast<double>(period - 1) / period;
            const double take = 1.0 / period;
            empty |= AverageTrueRanges(high, low, close, first + 1, bars, average, keep, take, out);
        }
        if (empty)
            return false;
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
