// Strength indexes with Wilder's smoothing: the average of the rises, the relative momentum
// index (RMI), the relative strength index (RMI with momentum 1, seeded by the simple
// averages of the first n changes) and the normalised momentum (RSI moved to -100 .. 100).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

int CCalculator::Basic_UpAverage(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period);
    if (!b)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const auto rise = [&](long long j) { return std::max(At(source.get(), j) - At(source.get(), j - 1), 0.0); };
    const long long first = static_cast<long long>(*b) + period;
    double sum = 0.0;
    for (long long j = *b + 1LL; j < first; ++j) {
        Put(output, j, 0.0);
        sum += rise(j);
    }
    // With a period of 0 there is nothing to average: 0.
    double average = Ratio0(sum + rise(first), period);
    Put(output, first, average);
    for (long long i = first + 1; i < m_nDataCount; ++i) {
        average = Ratio0(average * (period - 1) + rise(i), period);
        Put(output, i, average);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_UpAverage);

int CCalculator::Basic_RMI(CPacket* input, CPacket* output, int period, int momentum, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, static_cast<long long>(momentum) + period - 1);
    // A negative momentum or period would seed over bars far outside the series.
    if (!b || !CountsOk(*this, {momentum, period}))
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const long long seedFirst = static_cast<long long>(*b) + momentum;
    const long long first = seedFirst + period - 1;
    // The period check lets the seed window end on the bar after the last: no bar has an
    // index then, and the seed must not read past the series.
    if (first >= m_nDataCount) {
        output->SetStartIndex(Bar(first));
        return 0;
    }
    ReadSeries(source.get(), *b, m_nDataCount, [&](const auto& x) {
        const auto change = [&](long long j) { return x(j) - x(j - momentum); };
        double up = 0.0;
        double down = 0.0;
        for (long long j = seedFirst; j <= first; ++j) {
            const double d = change(j);
            if (d > 0.0)
                up += d;
            else
                down -= d;
        }
        up = Ratio0(up, period);
        down = Ratio0(down, period);
        const auto index = [&] { return Ratio0(100.0 * up, up + down); };
        Put(output, first, index());
        for (long long i = first + 1; i < m_nDataCount; ++i) {
            const double d = change(i);
            if (d > 0.0) {
                up = Ratio0((period - 1) * up + d, period);
                down = Ratio0((period - 1) * down, period);
            } else {
                down = Ratio0((period - 1) * down - d, period);
                up = Ratio0((period - 1) * up, period);
            }
            Put(output, i, index());
        }
    });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RMI);

int CCalculator::Basic_RSI(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period);
    if (!b)
        return -1;
    return Basic_RMI(input, output, period, 1, *b);
}
FORMULA_CORE_ROUTINE(Basic_RSI);

int CCalculator::Basic_NMO(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period);
    if (!b)
        return -1;
    Basic_RSI(input, output, period, *b);
    for (long long i = static_cast<long long>(*b) + period; i < m_nDataCount; ++i)
        Put(output, i, 2.0 * output->GetValue(Bar(i)) - 100.0);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_NMO);

int CCalculator::Basic_OmegaIndex(CPacket* input, CPacket* output, int momentumPeriod, int disparityPeriod, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, std::max(momentumPeriod, disparityPeriod));
    if (!b)
        return -1;
    CPacket strength;
    CPacket disparity;
    Basic_RMI(input, &strength, momentumPeriod, 1, *b);
    Basic_Disparity(input, &disparity, disparityPeriod, *b);
    SizeOutput(output, m_nDataCount);
    const int first = std::max({*b, strength.GetStartIndex(), disparity.GetStartIndex()});
    for (long long i = first; i < m_nDataCount; ++i)
        Put(output, i, (At(&strength, i) + At(&disparity, i)) / 2.0);
    output->SetStartIndex(first);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_OmegaIndex);

int CCalculator::Basic_QStick(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL) || !m_pPacketMemory)
        return -1;
    Basic_Oscillator(m_ePacketType[PDT_CLOSE], m_ePacketType[PDT_OPEN], output, start);
    Basic_EMA(output, output, period, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_QStick);
