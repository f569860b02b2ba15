#pragma once

#include "indicators/IndicatorKit.h"
#include "indicators/helpers/SlidingExtreme.h"

namespace formula::indicators {

// The highest high and the lowest low of a window of `period` bars ending at the current
// bar, as the window moves on one bar at a time. Within the bars the extremes slide (a queue
// of candidates, a constant cost per bar whatever the period). Otherwise they are carried:
// the window is scanned (Base_StatBasic, which leaves them as they were where it refuses the
// range) at the first move and whenever an extreme lies at or before the window's first bar;
// else only the new bar is compared.
class CarriedHighLow {
public:
    CarriedHighLow(CCalculator& calc, long long period) : m_calc(calc), m_prices(calc), m_period(period) {}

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
    void slide(long long first, long long bar)
    {
        m_highs.push(bar, m_prices.high(bar));
        m_lows.push(bar, m_prices.low(bar));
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
            m_highs.push(j, m_prices.high(j));
            m_lows.push(j, m_prices.low(j));
        }
    }

    CCalculator& m_calc;
    PriceBars m_prices;
    long long m_period;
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

} // namespace formula::indicators
