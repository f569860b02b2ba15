// Indicators of a least-squares line: detrending by the line over a range, the detrended
// price oscillator (price minus an earlier simple average) and the forecast oscillator (price
// against the line of the window before it).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

int CCalculator::Basic_Detrend(CPacket* input, CPacket* output, int firstBar, int lastBar)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int lo = std::max(firstBar, input->GetStartIndex());
    if (!IsValidStartPeriod(lo))
        return -1;
    const CPacket source(*input);
    const int hi = std::min(lastBar, m_nDataCount - 1);
    double slope = 0.0;
    Base_Regression(const_cast<CPacket*>(&source), &slope, nullptr, lo, hi);
    SizeOutput(output, m_nDataCount);
    for (long long i = lo; i <= hi; ++i)
        Put(output, i, At(&source, i) - slope * static_cast<double>(i - lo + 1));
    output->SetStartIndex(lo);
    // A real-time calculation recomputes the bars up to the range's end.
    if (m_eDataParsingORG == DPT_APPENDED && m_nDayChangeCount < hi)
        m_nDayChangeCount = hi;
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Detrend);

int CCalculator::Basic_DPO(CPacket* input, CPacket* output, int period, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int s = FirstBar(start, {input});
    const long long lag = period / 2 + 1;
    if (!VarPeriodOk(*this, s, period - lag - 1))
        return -1;
    const StableInput source(input, output);
    CPacket average;
    Basic_SMA(const_cast<CPacket*>(source.get()), &average, period, 0);
    SizeOutput(output, m_nDataCount);
    const long long first = average.GetStartIndex() + lag;
    const long long end = std::min(m_nDataCount, source->GetPacketSize());
    // The price minus the average of `lag` bars earlier.
    for (long long i = first; i < end; ++i)
        Put(output, i, At(source.get(), i) - At(&average, i - lag));
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_DPO);

int CCalculator::Basic_ForecastOscillator(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period);
    // A window of no bars has no line to forecast from.
    if (!s || !CountsOk(*this, {period - 1LL}))
        return -1;
    const CPacket source(*input);
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(*s) + period;
    for (long long i = first; i < m_nDataCount; ++i) {
        double slope = 0.0;
        double intercept = 0.0;
        Base_Regression(const_cast<CPacket*>(&source), &slope, &intercept, Bar(i - period), Bar(i - 1));
        // The line's value at the window's last bar, one bar before the price.
        const double forecast = period * slope + intercept;
        const double x = At(&source, i);
        Put(output, i, Ratio0((x - forecast) * 100.0, x));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ForecastOscillator);
