// Per-bar prices and the on-balance sums that the indicator routines share.
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

double CCalculator::Base_EMA(double previous, double value, int period)
{
    const double k = SmoothingFactor(period);
    // The weights k and 1 - k add up to 1: with k = 0.25, previous 10 and value 14 give 7.5 + 3.5
    // = 11.
    return (1.0 - k) * previous + k * value;
}

double CCalculator::Base_MedianPrice(int bar)
{
    const PriceBars prices(*this);
    return MedianPriceOf(prices.close(bar), prices.high(bar), prices.low(bar));
}

double CCalculator::Base_TypicalPrice(int bar)
{
    const PriceBars prices(*this);
    return TypicalPriceOf(prices.close(bar), prices.high(bar), prices.low(bar));
}

double CCalculator::Base_WeightedClose(int bar)
{
    const PriceBars prices(*this);
    return WeightedCloseOf(prices.close(bar), prices.high(bar), prices.low(bar));
}

double CCalculator::Base_TrueHigh(int bar)
{
    const PriceBars prices(*this);
    // Bar 0 has no close before it, so its own high stands alone.
    return bar == 0 ? prices.high(0) : std::max(prices.high(bar), prices.close(bar - 1LL));
}

double CCalculator::Base_TrueLow(int bar)
{
    const PriceBars prices(*this);
    return bar == 0 ? prices.low(0) : std::min(prices.low(bar), prices.close(bar - 1LL));
}

double CCalculator::Base_TrueRange(int bar)
{
    // A gap counts: high 12, low 10 and a previous close of 9 give 12 - 9 = 3, not 2.
    return Base_TrueHigh(bar) - Base_TrueLow(bar);
}

double CCalculator::Base_OBVol(int from, int to)
{
    m_bVolumeCalculate = 1;
    const PriceBars prices(*this);
    double sum = 0.0;
    // Bar from only supplies the first close to compare with; its volume is not counted, and from
    // >= to gives 0. The 64-bit counter can pass the largest int, so i <= to still ends.
    for (long long i = from + 1LL; i <= to && i < m_nDataCount; ++i) {
        // Closes 10, 11, 11, 9 with volumes 5, 7, 3, 4 give 7 - 4 = 3; the equal close adds
        // nothing.
        if (prices.close(i) > prices.close(i - 1))
            sum += prices.volume(i);
        else if (prices.close(i) < prices.close(i - 1))
            sum -= prices.volume(i);
    }
    return sum;
}

double CCalculator::Base_OBOi(int from, int to)
{
    // The open interest itself is added, starting from the first bar's open interest.
    const ColumnSource interest{m_pPacketOptionMemory, m_ePacketType[PDT_CLOSE]};
    if (!m_pPacketOptionMemory)
        return kEmpty;
    // Unlike Base_OBVol, a range of one bar gives that bar's value, not 0.
    double sum = interest(from);
    for (long long i = from + 1LL; i <= to && i < m_nDataCount; ++i) {
        if (interest(i) > interest(i - 1))
            sum += interest(i);
        else if (interest(i) < interest(i - 1))
            sum -= interest(i);
    }
    return sum;
}
