// The simple average, computed from the last bar backwards with one running sum.
#include "core/CoreRoutineBinder.h"
#include "indicators/averages/AverageForms.h"
#include "indicators/averages/WindowSum.h"
#include "indicators/helpers/BlockWindowSums.h"
#include "indicators/helpers/PlainValues.h"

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

// The same averages from block sums, where the values x[s .. bars - 1] can be read directly and
// none is empty (then no window is empty and the start index does not move). Answers false
// otherwise, having written nothing or averages that ComputeSMA then writes again (both write
// the bars from s + period - 1 on).
bool BlockSMA(const double* x, CPacket* out, int bars, int period, int s)
{
    const long long first = static_cast<long long>(s) + period - 1;
    if (!x || s < 0 || period < 1 || first > bars - 1)
        return false;
    return BlockWindowSums(x, s, bars, period, out->GetPacket(), DivideBy{double(period)});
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
    const CPacket* values = source.get();
    const bool plain = *s >= values->GetStartIndex() && m_nDataCount <= values->GetPacketSize();
    if (!plain || !BlockSMA(values->GetPacket(), output, m_nDataCount, period, *s))
        ReadSeries(values, *s, m_nDataCount,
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
    int readable = 0;
    const double* values = m_pPacketMemory->ColumnValues(column, &readable);
    if (readable < m_nDataCount || !BlockSMA(values, output, m_nDataCount, period, *s))
        ComputeSMA(ColumnSource{m_pPacketMemory, column}, output, m_nDataCount, period, *s);
    output->SetStartIndex(StartIndex(*s, period, m_nDataCount, false));
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_SMA, CPacket*, CPacket*, int, int);
