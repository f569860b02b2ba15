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
    const PriceBars prices(calc);
    const int from = std::max(start, 0);
    ReadColumn(prices.source(PDT_CLOSE), from, calc.m_nDataCount, [&](const auto& close) {
        ReadColumn(prices.source(PDT_HIGH), from, calc.m_nDataCount, [&](const auto& high) {
            ReadColumn(prices.source(PDT_LOW), from, calc.m_nDataCount, [&](const auto& low) {
                for (int i = from; i < calc.m_nDataCount; ++i)
                    Put(output, i, composite(close(i), high(i), low(i)));
            });
        });
    });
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
