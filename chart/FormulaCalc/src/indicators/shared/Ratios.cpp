// The ratio of two series with a factor, and the disparity of a series from its average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

// Divides one series by another bar by bar and scales the result by a factor; the disparity reuses
// this with a moving average as divisor and 100 as factor.
int CCalculator::Basic_RatioFactor(CPacket* input, CPacket* input2, CPacket* output, double factor, int start)
{
    const std::optional<int> f = PairChecks(*this, input, input2, start);
    if (!f)
        return -1;
    const StableInput a(input, output);
    const StableInput b(input2, output);
    SizeOutput(output, m_nDataCount);
    for (long long i = *f; i < m_nDataCount; ++i)
        Put(output, i, Ratio0(At(a.get(), i), At(b.get(), i)) * factor);
    output->SetStartIndex(*f);
    return 0;
}

// A result of 100 means the series equals its average: 110 against an average of 100 gives 110,
// not 10.
int CCalculator::Basic_Disparity(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period - 1LL);
    if (!s)
        return -1;
    CPacket average;
    Basic_SMA(input, &average, period, *s);
    Basic_RatioFactor(input, &average, output, 100.0, *s);
    // Replaces the start index Basic_RatioFactor has set, so that it names the first full
    // averaging window.
    output->SetStartIndex(Bar(*s + period - 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Disparity);
