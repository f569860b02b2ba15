// Strength indexes with Wilder's smoothing: the average of the rises, the relative momentum
// index (RMI), the relative strength index (RMI with momentum 1, seeded by the simple
// averages of the first n changes) and the normalised momentum (RSI moved to -100 .. 100).
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace formula::indicators;

namespace {

// The index of the bars from..bars - 1 into out (sized to bars), from the averages up and down
// of the bar before, over plain values: the same steps as the bar-by-bar form, without its
// branch on the sign of the change (the sign of a random walk's change is a coin toss the
// processor mispredicts half the time). The part of the change a side does not take is 0 and
// enters as + 0.0 or - 0.0, which leaves the side's product as it is, so every value is the
// same to the bit; the fall is taken away as the change itself (not added as its negation), so
// that even a change that is not a number comes out as it did. period > 0.
void WilderStrength(const double* x, double* out, long long from, long long bars, int momentum, int period,
                    double up, double down)
{
    const double keep = period - 1;
    const double n = period;
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd();
    for (long long i = from; i < bars; ++i) {
        const __m128d d = _mm_set_sd(x[i] - x[i - momentum]);
        const __m128d rises = _mm_cmpgt_sd(d, zero);
        const double rise = _mm_cvtsd_f64(_mm_and_pd(rises, d));
        const double fall = _mm_cvtsd_f64(_mm_andnot_pd(rises, d));
        up = (keep * up + rise) / n;
        down = (keep * down - fall) / n;
        out[i] = Ratio0(100.0 * up, up + down);
    }
#else
    for (long long i = from; i < bars; ++i) {
        const double d = x[i] - x[i - momentum];
        up = (keep * up + (d > 0.0 ? d : 0.0)) / n;
        down = (keep * down - (d > 0.0 ? 0.0 : d)) / n;
        out[i] = Ratio0(100.0 * up, up + down);
    }
#endif
}

} // namespace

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
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, PlainSeriesSource>) {
            if (period > 0) {
                WilderStrength(x.values, output->GetPacket(), first + 1, m_nDataCount, momentum, period, up, down);
                return;
            }
        }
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
