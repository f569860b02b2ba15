// The floor-trader pivot levels of each bar from the previous day's high, low and close: on
// daily and longer charts the bar before, on intraday charts the daily store's row before the
// bar's own day.
#include "core/CoreRoutineBinder.h"
#include "indicators/levels/DailyRowWalk.h"

using namespace formula::indicators;

namespace {

// The level of a pivot line from a high, a low and a close; the empty value for a line that
// is not one of the five.
double PivotLevel(ENFormularType line, double high, double low, double close)
{
    const double pivot = (high + close + low) / 3.0;
    switch (line) {
    case FT_Pivot_Res2:
        return high + pivot - low;
    case FT_Pivot_Res1:
        return 2.0 * pivot - low;
    case FT_Pivot_Mid:
        return pivot;
    case FT_Pivot_Sup1:
        return 2.0 * pivot - high;
    case FT_Pivot_Sup2:
        return pivot - high + low;
    default:
        return kEmpty;
    }
}

bool IsPivotLine(ENFormularType line)
{
    return line >= FT_Pivot_Res2 && line <= FT_Pivot_Sup2;
}

// The level of a row of a daily store, read in its fixed columns.
double DailyLevel(const CPacketMemory& daily, ENFormularType line, int row)
{
    return PivotLevel(line, daily.GetValue(PDT_HIGH, row), daily.GetValue(PDT_LOW, row), daily.GetValue(PDT_CLOSE, row));
}

} // namespace

int CCalculator::Basic_Pivot(CPacket* output, ENFormularType line, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    const bool write = IsPivotLine(line);

    if (m_ePacketPeriod >= PPT_DAY) {
        for (long long i = start + 1LL; write && i < m_nDataCount; ++i)
            Put(output, i, PivotLevel(line, prices.high(i - 1), prices.low(i - 1), prices.close(i - 1)));
        output->SetStartIndex(Bar(start + 1LL));
        return 0;
    }

    const CPacketMemory* daily = DailyStoreOf(*this);
    if (!daily)
        return -1;
    // The first day starts with the levels of the store's first row.
    double level = DailyLevel(*daily, line, 0);
    DailyRowWalk days(*daily, *this, GetDate(prices.dateTime(start)), 1);
    for (long long i = start; write && i < m_nDataCount; ++i) {
        const DailyRowWalk::Step step = days.step(i);
        if (step.kind == DailyRowWalk::Kind::Row)
            level = DailyLevel(*daily, line, step.row);
        Put(output, i, step.kind == DailyRowWalk::Kind::Beyond ? kEmpty : level);
    }
    output->SetStartIndex(start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Pivot);
