// Envelopes: lines a fraction above and below a series.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <cmath>

using namespace formula::indicators;

int CCalculator::Basic_Envelope(CPacket* input, CPacket* output, double factor, ENFormularType line, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, 0);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const double side = line == FT_Envelope_Hi ? 1.0 : line == FT_Envelope_Lo ? -1.0 : 0.0;
    for (long long i = *s; i < m_nDataCount; ++i) {
        const double x = At(source.get(), i);
        const double value = x + side * x * factor;
        // A bar the series has no value at has no line either (an average of more bars than
        // the chart holds is empty throughout), nor one past the double's range.
        Put(output, i, side == 0.0 || IsEmptyValue(x) || !std::isfinite(value) ? kEmpty : value);
    }
    output->SetStartIndex(*s);
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_Envelope, CPacket*, CPacket*, double, ENFormularType, int);

int CCalculator::Basic_Envelope(CPacket* input, CPacket* upper, CPacket* middle, CPacket* lower, int period,
                                double factor, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int s = FirstBar(start, {input});
    if (!IsValidVarPeriod(s, period))
        return -1;
    Basic_SMA(input, middle, period, 0);
    SizeOutput(upper, m_nDataCount);
    SizeOutput(middle, m_nDataCount);
    SizeOutput(lower, m_nDataCount);
    // Bars before the average's first value have no lines: all three are empty there.
    for (long long i = s; i < m_nDataCount; ++i) {
        const double m = At(middle, i);
        Put(middle, i, m);
        Put(upper, i, IsEmptyValue(m) ? kEmpty : m + m * factor);
        Put(lower, i, IsEmptyValue(m) ? kEmpty : m - m * factor);
    }
    upper->SetStartIndex(s);
    middle->SetStartIndex(s);
    lower->SetStartIndex(s);
    return 0;
}
