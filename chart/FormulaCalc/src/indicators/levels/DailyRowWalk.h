#pragma once

#include "indicators/IndicatorKit.h"

#include "ChartKernel/TimeValues.h"

#include <optional>

namespace formula::indicators {

// The daily store that the levels of an intraday chart are read from: the sell side's on a
// one-tick chart drawn on the sell side, else the daily store; nothing when it holds no rows.
inline const CPacketMemory* DailyStoreOf(const CCalculator& calc)
{
    const CPacketMemory* daily = calc.m_b1TickBuySellDraw == 1 && calc.m_e1TickBuySell == FXBS_SELL
                                     ? calc.m_pPacketDaySellMemory
                                     : calc.m_pPacketDayMemory;
    return daily && daily->GetPacketSize() >= 1 ? daily : nullptr;
}

// Walks the bars of an intraday chart day by day and tells, for each bar, which row of the
// daily store its levels come from: on a new day the row before the first row holding the
// bar's date (with a one-row store, the rows in turn). A bar of a day already taken keeps
// the current levels, as does a bar whose date the store does not hold (that day is not
// taken); a reference row beyond the store gives the empty value.
class DailyRowWalk {
public:
    enum class Kind { Keep, Row, Beyond };
    struct Step {
        Kind kind;
        int row;
    };

    DailyRowWalk(const CPacketMemory& daily, const CCalculator& calc, std::optional<int> dayTaken, int nextRow)
        : m_daily(daily), m_prices(calc), m_rows(daily.GetPacketSize()), m_dayTaken(dayTaken), m_nextRow(nextRow)
    {
    }

    Step step(long long bar)
    {
        const double dateTime = m_prices.dateTime(bar);
        const int day = GetDate(dateTime);
        if (m_dayTaken && *m_dayTaken == day)
            return {Kind::Keep, -1};
        int row = m_nextRow;
        if (m_rows > 1) {
            const int found = m_daily.FindValuePos(PDT_EXTRA, GetYearMonthDay(dateTime), 1);
            if (found <= 0)
                return {Kind::Keep, -1};
            row = found - 1;
        }
        if (row >= m_rows)
            return {Kind::Beyond, -1};
        m_nextRow = row + 1;
        m_dayTaken = day;
        return {Kind::Row, row};
    }

private:
    const CPacketMemory& m_daily;
    PriceBars m_prices;
    int m_rows;
    std::optional<int> m_dayTaken;
    int m_nextRow;
};

} // namespace formula::indicators
