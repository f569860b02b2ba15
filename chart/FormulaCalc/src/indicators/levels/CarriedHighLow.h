#pragma once

#include "indicators/IndicatorKit.h"

namespace formula::indicators {

// The highest high and the lowest low of a window of `period` bars ending at the current
// bar, as the window moves on one bar at a time. The extremes are carried: the window is
// scanned whole at its first bar and whenever an extreme lies at or before the window's
// first bar; otherwise only the new bar is compared.
class CarriedHighLow {
public:
    CarriedHighLow(CCalculator& calc, long long period) : m_calc(calc), m_prices(calc), m_period(period) {}

    void moveTo(long long bar)
    {
        const long long first = bar - m_period + 1;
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
    double low() const { return m_low; }
    double high() const { return m_high; }
    double middle() const { return (m_high + m_low) / 2.0; }

private:
    CCalculator& m_calc;
    PriceBars m_prices;
    long long m_period;
    bool m_scanned = false;
    double m_low = kEmpty;
    double m_high = kEmpty;
    long long m_lowAt = 0;
    long long m_highAt = 0;
};

} // namespace formula::indicators
