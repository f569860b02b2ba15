// Per-bar price composites: the median, typical and weighted close prices.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

using Composite = double (*)(double close, double high, double low);

// Writes composite(close, high, low) of every bar from start on, reading the columns directly
// where the store holds every bar (else bar by bar, an absent bar reading as empty).
int WritePrices(CCalculator& calc, CPacket* output, int start, Composite composite)
{
    if (!calc.IsValidStartPeriod(start))
        return -1;
    SizeOutput(output, calc.m_nDataCount);
    const int from = std::max(start, 0);
    if (const DirectPriceColumns columns = PriceColumnsDirect(calc)) {
        double* out = output->GetPacket();
        for (int i = from; i < calc.m_nDataCount; ++i)
            out[i] = composite(columns.close[i], columns.high[i], columns.low[i]);
    } else {
        const PriceBars prices(calc);
        for (int i = from; i < calc.m_nDataCount; ++i)
            Put(output, i, composite(prices.close(i), prices.high(i), prices.low(i)));
    }
    output->SetStartIndex(start);
    return 0;
}

} // namespace

int CCalculator::Basic_MedianPrices(CPacket* output, int start)
{
    return WritePrices(*this, output, start, &MedianPriceOf);
}
FORMULA_CORE_ROUTINE(Basic_MedianPrices);

int CCalculator::Basic_TypicalPrices(CPacket* output, int start)
{
    return WritePrices(*this, output, start, &TypicalPriceOf);
}
FORMULA_CORE_ROUTINE(Basic_TypicalPrices);

int CCalculator::Basic_WeightedCloses(CPacket* output, int start)
{
    return WritePrices(*this, output, start, &WeightedCloseOf);
}
FORMULA_CORE_ROUTINE(Basic_WeightedCloses);
