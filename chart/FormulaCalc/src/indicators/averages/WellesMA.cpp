// Wilder's average: the mean of the first window, then (previous × (n - 1) + value) / n.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"

using namespace formula::indicators;

namespace {

template <typename Source> void ComputeWelles(const Source& x, CPacket* out, int bars, int period, int s)
{
    // The first full window ends here: start bar 0 with period 14 gives bar 13. The sum is widened
    // before adding, so a large period cannot overflow int, and a series too short for one window
    // gets no values.
    const long long first = static_cast<long long>(s) + period - 1;
    if (first >= bars)
        return;
    double sum = 0.0;
    for (long long j = s; j <= first; ++j)
        sum += x(j);
    double previous = sum / period;
    Put(out, first, previous);
    // From here each value needs only the one before it. With period 3 and values 3, 6, 9, 12 the
    // seed is 6 and the next bar is (6 × 2 + 12) / 3 = 8.
    for (long long i = first + 1; i < bars; ++i) {
        previous = (previous * (period - 1) + x(i)) / period;
        Put(out, i, previous);
    }
}

} // namespace

int CCalculator::Basic_WellesMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start, [&](const SeriesSource& x, int s) {
        ReadSeries(x.series, s, m_nDataCount,
                   [&](const auto& values) { ComputeWelles(values, output, m_nDataCount, period, s); });
    });
}

int CCalculator::Basic_WellesMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start,
                            [&](const auto& x, int s) { ComputeWelles(x, output, m_nDataCount, period, s); });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_WellesMA, CPacket*, CPacket*, int, int);
