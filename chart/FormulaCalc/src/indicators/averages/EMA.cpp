// The exponential average, seeded with the source value at the first bar.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"

using namespace formula::indicators;

namespace {

// After an empty value the series form starts again from the next value (k × value); the
// column form always smooths with the previous output.
template <typename Source>
void ComputeEMA(const Source& x, CPacket* out, int bars, int period, int s, bool restartAfterEmpty)
{
    const double k = SmoothingFactor(period);
    double previous = x(s);
    Put(out, s, previous);
    for (int i = s + 1; i < bars; ++i) {
        const double v = x(i);
        double value;
        if (IsEmptyValue(v))
            value = kEmpty;
        else if (restartAfterEmpty && IsEmptyValue(previous))
            value = k * v;
        else
            value = EmaStep(previous, v, k);
        Put(out, i, value);
        previous = value;
    }
}

} // namespace

int CCalculator::Basic_EMA(CPacket* input, CPacket* output, int period, int start)
{
    return RunSeriesAverage(*this, input, output, period, start, [&](const SeriesSource& x, int s) {
        ReadSeries(x.series, s, m_nDataCount,
                   [&](const auto& values) { ComputeEMA(values, output, m_nDataCount, period, s, true); });
    });
}

int CCalculator::Basic_EMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return RunColumnAverage(*this, column, output, period, start, [&](const auto& x, int s) {
        ComputeEMA(x, output, m_nDataCount, period, s, false);
    });
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_EMA, CPacket*, CPacket*, int, int);
