#pragma once

#include "indicators/IndicatorKit.h"
#include "indicators/helpers/BlockWindowExtremes.h"
#include "indicators/helpers/SlidingExtreme.h"

#include <algorithm>

namespace formula::indicators {

// The highest high and the lowest low of a window of `period` bars ending at the current
// bar, as the window moves on one bar at a time. Within the bars the extremes slide (a queue
// of candidates, a constant cost per bar whatever the period). Otherwise they are carried:
// the window is scanned (Base_StatBasic, which leaves them as they were where it refuses the
// range) at the first move and whenever an extreme lies at or before the window's first bar;
// else only the new bar is compared.
class CarriedHighLow {
public:
    CarriedHighLow(CCalculator& calc, long long period) : m_calc(calc), m_prices(calc), m_period(period)
    {
        // Inside the bars the sliding reads the columns directly where the store holds them all.
        if (calc.m_pPacketMemory) {
            int highs = 0, lows = 0;
            const double* high = calc.m_pPacketMemory->ColumnValues(m_prices.source(PDT_HIGH).column, &highs);
            const double* low = calc.m_pPacketMemory->ColumnValues(m_prices.source(PDT_LOW).column, &lows);
            if (high && low && std::min(highs, lows) >= calc.m_nDataCount) {
                m_highValues = high;
                m_lowValues = low;
            }
        }
    }

    void moveTo(long long bar)
    {
        const long long first = bar - m_period + 1;
        const bool inside = first >= 0 && bar >= first && bar < m_calc.m_nDataCount;
        if (m_sliding && inside && bar == m_bar + 1) {
            slide(first, bar);
        } else {
            carry(first, bar);
            if (inside)
                fill(first, bar);
        }
        m_sliding = inside;
        m_bar = bar;
    }
    double low() const { return m_low; }
    double high() const { return m_high; }
    double middle() const { return (m_high + m_low) / 2.0; }

private:
    double highAt(long long bar) const { return m_highValues ? m_highValues[bar] : m_prices.high(bar); }
    double lowAt(long long bar) const { return m_lowValues ? m_lowValues[bar] : m_prices.low(bar); }

    void slide(long long first, long long bar)
    {
        m_highs.push(bar, highAt(bar));
        m_lows.push(bar, lowAt(bar));
        m_highs.expire(first);
        m_lows.expire(first);
        m_high = m_highs.value();
        m_low = m_lows.value();
        m_highAt = m_highs.position();
        m_lowAt = m_lows.position();
    }

    void carry(long long first, long long bar)
    {
        if (!m_scanned || m_lowAt <= first || m_highAt <= first) {
            int lowAt = 0;
            int highAt = 0;
            m_calc.Base_StatBasic(&m_low, &m_high, Bar(first), Bar(bar), &lowAt, &highAt);
            m_lowAt = lowAt;
            m_highAt = highAt;
            m_scanned = true;
            return;
        }
        if (m_prices.low(bar) < m_low) {
            m_low = m_prices.low(bar);
            m_lowAt = bar;
        }
        if (m_prices.high(bar) > m_high) {
            m_high = m_prices.high(bar);
            m_highAt = bar;
        }
    }

    // The candidates of the whole window, when the sliding starts.
    void fill(long long first, long long bar)
    {
        m_highs.clear();
        m_lows.clear();
        for (long long j = first; j <= bar; ++j) {
            m_highs.push(j, highAt(j));
            m_lows.push(j, lowAt(j));
        }
    }

    CCalculator& m_calc;
    PriceBars m_prices;
    long long m_period;
    const double* m_highValues = nullptr; // the columns, where every bar can be read directly
    const double* m_lowValues = nullptr;
    bool m_sliding = false;
    bool m_scanned = false;
    long long m_bar = 0;
    double m_low = kEmpty;
    double m_high = kEmpty;
    long long m_lowAt = 0;
    long long m_highAt = 0;
    SlidingExtreme<HigherOrEqual> m_highs;
    SlidingExtreme<LowerOrEqual> m_lows;
};

// Calls visit(i, close, highest, lowest) for every bar i from `first` on, with the highest high
// and the lowest low of the `period` bars ending at i, where every one of those bars lies in
// the store's columns and none is not-a-number: there the extremes come from blocks of the
// columns read directly, equal to what CarriedHighLow carries. Answers false, having visited
// nothing, otherwise.
template <typename Visit> bool VisitPriceWindowsDirect(CCalculator& calc, long long first, int period, Visit visit)
{
    const int bars = calc.m_nDataCount;
    const long long from = first - period + 1;
    if (period < 1 || from < 0 || first >= bars || !calc.m_pPacketMemory)
        return false;
    const DirectPriceColumns columns = PriceColumnsDirect(calc);
    if (!columns)
        return false;
    const double* high = columns.high;
    const double* low = columns.low;
    const double* close = columns.close;
    const auto isNan = [](double v) { return v != v; };
    if (std::any_of(high + from, high + bars, isNan) || std::any_of(low + from, low + bars, isNan))
        return false;
    BlockWindowExtremes(high, low, from, bars, period,
                        [&](long long at, long long count, const double* highs, const double* lows) {
                            for (long long t = 0; t < count; ++t)
                                visit(at + t, close[at + t], highs[t], lows[t]);
                        });
    return true;
}

} // namespace formula::indicators
