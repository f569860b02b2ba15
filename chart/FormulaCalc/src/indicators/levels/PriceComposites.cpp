// Per-bar price composites: the median, typical and weighted close prices.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/PlainValues.h"

using namespace formula::indicators;

namespace {

// Writes composite(close, high, low) of every bar from start on, reading the columns directly
// where the store holds every bar (else bar by bar through the calculator's own per-bar price,
// an absent bar reading as empty). The composite takes doubles or, where the processor has
// them, pairs of bars (ValuePair): each lane is computed as the one bar is.
template <typename Composite, typename PerBar>
int WritePrices(CCalculator& calc, CPacket* output, int start, Composite composite, PerBar perBar)
{
    if (!calc.IsValidStartPeriod(start))
        return -1;
    SizeOutput(output, calc.m_nDataCount);
    const int from = std::max(start, 0);
    if (const DirectPriceColumns columns = PriceColumnsDirect(calc)) {
        double* out = output->GetPacket();
        int i = from;
#if defined(__SSE2__)
        for (; i + 1 < calc.m_nDataCount; i += 2) {
            StoreValues(out + i, composite(_mm_loadu_pd(columns.close + i), _mm_loadu_pd(columns.high + i),
                                           _mm_loadu_pd(columns.low + i)));
        }
#endif
        for (; i < calc.m_nDataCount; ++i)
            out[i] = composite(columns.close[i], columns.high[i], columns.low[i]);
    } else {
        for (int i = from; i < calc.m_nDataCount; ++i)
            Put(output, i, perBar(calc, i));
    }
    output->SetStartIndex(start);
    return 0;
}

} // namespace

int CCalculator::Basic_MedianPrices(CPacket* output, int start)
{
    return WritePrices(
        *this, output, start, [](auto c, auto h, auto l) { return MedianPriceOf(c, h, l); },
        [](CCalculator& c, int bar) { return c.Base_MedianPrice(bar); });
}
FORMULA_CORE_ROUTINE(Basic_MedianPrices);

int CCalculator::Basic_TypicalPrices(CPacket* output, int start)
{
    return WritePrices(
        *this, output, start, [](auto c, auto h, auto l) { return TypicalPriceOf(c, h, l); },
        [](CCalculator& c, int bar) { return c.Base_TypicalPrice(bar); });
}
FORMULA_CORE_ROUTINE(Basic_TypicalPrices);

int CCalculator::Basic_WeightedCloses(CPacket* output, int start)
{
    return WritePrices(
        *this, output, start, [](auto c, auto h, auto l) { return WeightedCloseOf(c, h, l); },
        [](CCalculator& c, int bar) { return c.Base_WeightedClose(bar); });
}
FORMULA_CORE_ROUTINE(Basic_WeightedCloses);
