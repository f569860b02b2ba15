// Changes of a series over n bars: momentum (the ratio in percent), the rate of change with a
// factor and the net change.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// Writes change(x(i), x(i - n)) for every bar from b + n; b + n is the start index.
template <typename Change>
int RunLagChange(CCalculator& calc, CPacket* input, CPacket* output, int period, int start, bool checkInput, Change change)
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
        for (long long i = first; i < calc.m_nDataCount; ++i)
            out[i] = change(x(i), x(i - period));
    });
    output->SetStartIndex(Bar(first));
    return 0;
}

// Ratio0 with the division made whatever the divisor, so that the loops over the bars take
// no branch per bar and vectorise; the same value.
inline double RatioOr0(double a, double b)
{
    const double q = a / b;
    return b == 0.0 ? 0.0 : q;
}

} // namespace

int CCalculator::Basic_Momentum(CPacket* input, CPacket* output, int period, int start)
{
    // A zero base value gives 0, like the guarded ratios.
    return RunLagChange(*this, input, output, period, start, true,
                        [](double now, double then) { return RatioOr0(now, then) * 100.0; });
}
FORMULA_CORE_ROUTINE(Basic_Momentum);

int CCalculator::Basic_ROC(CPacket* input, CPacket* output, double factor, int period, int start)
{
    const double f = factor;
    if (f == 0.0)
        return RunLagChange(*this, input, output, period, start, false, [](double, double) { return 0.0; });
    return RunLagChange(*this, input, output, period, start, false,
                        [f](double now, double then) { return RatioOr0(now - then, then) * f; });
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
