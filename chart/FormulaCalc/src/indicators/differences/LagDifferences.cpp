// Changes of a series over a lag: the difference, the plain ratio of the difference to the
// earlier value, and the running sum.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// Writes change(x(i), x(i - period)) from s + period on, s + period being the start index. A
// negative lag or one beyond the bars is refused: it would read far outside the series.
template <typename Change>
int RunDifference(CCalculator& calc, CPacket* input, CPacket* output, int period, int start, Change change)
{
    const std::optional<int> s = SeriesChecks(calc, input, start, 0);
    if (!s || !CountsOk(calc, {period}))
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, calc.m_nDataCount);
    const long long first = static_cast<long long>(*s) + period;
    for (long long i = first; i < calc.m_nDataCount; ++i)
        Put(output, i, change(At(source.get(), i), At(source.get(), i - period)));
    output->SetStartIndex(Bar(first));
    return 0;
}

} // namespace

int CCalculator::Basic_DiffRatio(CPacket* input, CPacket* output, int period, int start)
{
    // A plain ratio, not in percent; 0 where the earlier value is 0.
    return RunDifference(*this, input, output, period, start,
                         [](double now, double then) { return Ratio0(now - then, then); });
}
FORMULA_CORE_ROUTINE(Basic_DiffRatio);

int CCalculator::Basic_DiffValue(CPacket* input, CPacket* output, int period, int start)
{
    return RunDifference(*this, input, output, period, start, [](double now, double then) { return now - then; });
}
FORMULA_CORE_ROUTINE(Basic_DiffValue);

int CCalculator::Basic_Accumulate(CPacket* input, CPacket* output, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, 0);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    // An empty value adds nothing and shows as empty: summed, two of them would be infinite.
    double total = 0.0;
    for (long long i = *s; i < m_nDataCount; ++i) {
        const double x = At(source.get(), i);
        if (!IsEmptyValue(x))
            total += x;
        Put(output, i, IsEmptyValue(x) ? kEmpty : total);
    }
    output->SetStartIndex(*s);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Accumulate);

int CCalculator::Basic_AccumSwingIndex(CPacket* output, double limitMove, int start)
{
    if (IsEmptyValue(limitMove) || !IsValidStartPeriod(start))
        return -1;
    if (Basic_SwingIndex(output, limitMove, start) != 0)
        return -1;
    for (long long i = std::max(start + 2LL, 1LL); i < output->GetPacketSize(); ++i)
        Put(output, i, At(output, i) + At(output, i - 1));
    output->SetStartIndex(Bar(start + 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_AccumSwingIndex);
