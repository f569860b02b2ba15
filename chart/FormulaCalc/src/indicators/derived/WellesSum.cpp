// Wilder's running sum: the sum of the first window, then sum - sum / period + value.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

int CCalculator::Basic_WellesSum(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period - 1LL);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const long long first = *s + period - 1LL;
    double sum = 0.0;
    for (long long j = *s; j <= first; ++j)
        sum += At(source.get(), j);
    Put(output, first, sum);
    for (long long i = first + 1; i < m_nDataCount; ++i) {
        sum = sum - sum / period + At(source.get(), i);
        Put(output, i, sum);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_WellesSum);
