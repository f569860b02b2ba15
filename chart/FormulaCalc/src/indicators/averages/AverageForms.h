#pragma once

// The two forms of a moving-average kind: over a series, and over a column of the price
// store. Both check the period from the first bar s, size the output to the bar count, let
// the kind compute its values from a source read bar by bar and set the start index
// s + period - 1 last.
#include "indicators/IndicatorKit.h"

namespace formula::indicators {

// compute(source, s) writes the values; the source is a SeriesSource or a ColumnSource.
template <typename Compute>
int RunSeriesAverage(CCalculator& calc, CPacket* input, CPacket* output, int period, int start, Compute compute)
{
    const std::optional<int> s = SeriesChecks(calc, input, start, period - 1LL);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, calc.m_nDataCount);
    compute(SeriesSource{source.get()}, *s);
    output->SetStartIndex(Bar(*s + period - 1LL));
    return 0;
}

template <typename Compute>
int RunColumnAverage(CCalculator& calc, ENPacketDataType column, CPacket* output, int period, int start, Compute compute)
{
    const std::optional<int> s = ColumnChecks(calc, start, period - 1LL);
    if (!s)
        return -1;
    SizeOutput(output, calc.m_nDataCount);
    compute(ColumnSource{calc.m_pPacketMemory, column}, *s);
    output->SetStartIndex(Bar(*s + period - 1LL));
    return 0;
}

} // namespace formula::indicators
