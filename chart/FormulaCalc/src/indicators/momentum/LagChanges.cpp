// Changes of a series over n bars: momentum (the ratio in percent), the rate of change with a
// factor and the net change.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <cstddef>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace formula::indicators;

namespace {

// Writes change(x(i), x(i - n)) for every bar from b + n; b + n is the start index. Over a
// plain source, `plain` (when given) writes them instead: plain(now, then, count, out) with
// now = x + b + n, then = x + b and out = the output from b + n.
template <typename Change, typename Plain = std::nullptr_t>
int RunLagChange(CCalculator& calc, CPacket* input, CPacket* output, int period, int start, bool checkInput,
                 Change change, Plain plain = nullptr)
{
    if (!input || (checkInput && !calc.IsValidInputPacket(input)))
        return -1;
    const int b = FirstBar(start, {input});
    if (!calc.IsValidVarPeriod(b, period))
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, calc.m_nDataCount);
    const long long first = static_cast<long long>(b) + period;
    // The output holds every bar (SizeOutput), and a plain source reads what At reads.
    double* out = output->GetPacket();
    ReadSeries(source.get(), b, calc.m_nDataCount, [&](const auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, PlainSeriesSource> && !std::is_null_pointer_v<Plain>) {
            if (first < calc.m_nDataCount)
                plain(x.values + first, x.values + b, calc.m_nDataCount - first, out + first);
        } else {
            for (long long i = first; i < calc.m_nDataCount; ++i)
                out[i] = change(x(i), x(i - period));
        }
    });
    output->SetStartIndex(Bar(first));
    return 0;
}

// Ratio0 with the division made whatever the divisor, so that the loops over the bars take
// no branch per bar; the same value.
inline double RatioOr0(double a, double b)
{
    const double q = a / b;
    return b == 0.0 ? 0.0 : q;
}

// out[i] = RatioOr0(now[i] - then[i] (or now[i] alone), then[i]) × scale for i < count, two bars
// per step: the compiler turns the select back into a branch around the division and leaves
// the loop scalar, so the pair is divided at once and a zero divisor's quotient masked to 0.
void ScaledRatios(const double* now, const double* then, long long count, bool ofChange, double scale, double* out)
{
    long long i = 0;
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd();
    const __m128d scales = _mm_set1_pd(scale);
    for (; i + 2 <= count; i += 2) {
        const __m128d base = _mm_loadu_pd(then + i);
        __m128d top = _mm_loadu_pd(now + i);
        if (ofChange)
            top = _mm_sub_pd(top, base);
        const __m128d ratio = _mm_and_pd(_mm_div_pd(top, base), _mm_cmpneq_pd(base, zero));
        _mm_storeu_pd(out + i, _mm_mul_pd(ratio, scales));
    }
#endif
    for (; i < count; ++i)
        out[i] = RatioOr0(ofChange ? now[i] - then[i] : now[i], then[i]) * scale;
}

} // namespace

int CCalculator::Basic_Momentum(CPacket* input, CPacket* output, int period, int start)
{
    // A zero base value gives 0, like the guarded ratios.
    return RunLagChange(
            *this, input, output, period, start, true, [](double now, double then) { return RatioOr0(now, then) * 100.0; },
            [](const double* now, const double* then, long long count, double* out) {
                ScaledRatios(now, then, count, false, 100.0, out);
            });
}
FORMULA_CORE_ROUTINE(Basic_Momentum);

int CCalculator::Basic_ROC(CPacket* input, CPacket* output, double factor, int period, int start)
{
    const double f = factor;
    if (f == 0.0)
        return RunLagChange(*this, input, output, period, start, false, [](double, double) { return 0.0; });
    return RunLagChange(
            *this, input, output, period, start, false,
            [f](double now, double then) { return RatioOr0(now - then, then) * f; },
            [f](const double* now, const double* then, long long count, double* out) {
                ScaledRatios(now, then, count, true, f, out);
            });
}
FORMULA_CORE_ROUTINE(Basic_ROC);

int CCalculator::Basic_NCO(CPacket* input, CPacket* output, int period, int start)
{
    return RunLagChange(*this, input, output, period, start, true, [](double now, double then) { return now - then; });
}
FORMULA_CORE_ROUTINE(Basic_NCO);

int CCalculator::Basic_PerformancePct(CPacket* input, CPacket* output, int start)
{
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    if (!IsValidStartPeriod(b))
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    const double base = At(source.get(), b);
    for (long long i = b; i < m_nDataCount; ++i)
        Put(output, i, Ratio0((At(source.get(), i) - base) * 100.0, base));
    output->SetStartIndex(b);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PerformancePct);
