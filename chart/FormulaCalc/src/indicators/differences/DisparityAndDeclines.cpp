// The average of five disparities and Wilder's average of declines.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

int CCalculator::Basic_BSI(CPacket* input, CPacket* output, int period1, int period2, int period3, int period4,
                           int period5, int start)
{
    const int periods[] = {period1, period2, period3, period4, period5};
    const int longest = *std::max_element(std::begin(periods), std::end(periods));
    const std::optional<int> s = SeriesChecks(*this, input, start, longest);
    // A period below 1 has no disparity: its line would be empty at every bar.
    if (!s || !CountsOk(*this, {period1 - 1LL, period2 - 1LL, period3 - 1LL, period4 - 1LL, period5 - 1LL}))
        return -1;
    CPacket disparities[5];
    for (int k = 0; k < 5; ++k)
        Basic_Disparity(input, &disparities[k], periods[k], *s);
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(*s) + longest;
    for (long long i = first; i < m_nDataCount; ++i) {
        double sum = 0.0;
        for (const CPacket& d : disparities)
            sum += At(&d, i);
        Put(output, i, sum / 5.0);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BSI);

int CCalculator::Basic_DownAverage(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period);
    // With a period of 0 there is no average to smooth.
    if (!s || !CountsOk(*this, {period - 1LL}))
        return -1;
    // The declines from bar s + 1 on, smoothed by Wilder's average: the mean of the first
    // `period` declines at s + period, then (previous × (period − 1) + decline) / period.
    CPacket declines = WorkSeries(m_nDataCount);
    for (long long j = *s + 1LL; j < m_nDataCount; ++j)
        Put(&declines, j, std::max(At(input, j - 1) - At(input, j), 0.0));
    declines.SetStartIndex(*s + 1);
    const long long first = static_cast<long long>(*s) + period;
    if (first < m_nDataCount)
        Basic_WellesMA(&declines, output, period, *s + 1);
    else
        SizeOutput(output, m_nDataCount);
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_DownAverage);
