// The simple average, computed from the last bar backwards with one running sum.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"
#include "indicators/averages/WindowSum.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// Writes the averages of the windows ending at bars first .. bars - 1 (first = s + period - 1)
// and answers whether a window began or ended on an empty value, which moves the series
// form's start index one bar on. A window that holds an empty value anywhere is empty: the
// running sum keeps empty values apart, so that they never spoil the windows after them.
template <typename Source> bool ComputeSMA(const Source& x, CPacket* out, int bars, int period, int s)
{
    const long long first = static_cast<long long>(s) + period - 1;
    WindowSum window;
    for (long long j = bars - 1; j >= std::max<long long>(bars - static_cast<long long>(period), s); --j)
        window.add(x(j));
    // A window reaching below the first bar (the period does not fit) has no average.
    Put(out, bars - 1, first <= bars - 1 ? window.mean(period) : kEmpty);

    bool endsEmpty = false;
    double leaving = x(bars - 1);
    for (long long i = bars - 2; i >= first; --i) {
        const double entering = x(i - period + 1);
        window.add(entering);
        window.remove(leaving);
        leaving = x(i);
        if (IsEmptyValue(leaving) || IsEmptyValue(entering)) {
            Put(out, i, kEmpty);
            endsEmpty = true;
        } else {
            Put(out, i, window.mean(period));
        }
    }
    return endsEmpty;
}

int StartIndex(int s, int period, int bars, bool moved)
{
    return Bar(std::min<long long>(static_cast<long long>(s) + period - (moved ? 0 : 1), bars - 1));
}

} // namespace

int CCalculator::Basic_SMA(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> s = SeriesChecks(*this, input, start, period - 1LL);
    if (!s)
        return -1;
    const StableInput source(input, output);
    SizeOutput(output, m_nDataCount);
    bool moved = false;
    ReadSeries(source.get(), *s, m_nDataCount,
               [&](const auto& x) { moved = ComputeSMA(x, output, m_nDataCount, period, *s); });
    output->SetStartIndex(StartIndex(*s, period, m_nDataCount, moved));
    return 0;
}

int CCalculator::Basic_SMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    const std::optional<int> s = ColumnChecks(*this, start, period - 1LL);
    if (!s)
        return -1;
    SizeOutput(output, m_nDataCount);
    ComputeSMA(ColumnSource{m_pPacketMemory, column}, output, m_nDataCount, period, *s);
    output->SetStartIndex(StartIndex(*s, period, m_nDataCount, false));
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_SMA, CPacket*, CPacket*, int, int);
