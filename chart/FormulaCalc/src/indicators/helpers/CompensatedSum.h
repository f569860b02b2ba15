#pragma once

#include <cmath>

namespace formula::indicators {

// A running sum that carries the rounding error of every addition (Knuth's two-sum), so that a
// sum slid over a million values (each added once and taken away once) stays within a few
// units in the last place of the exact window sum instead of drifting with the series' scale.
class CompensatedSum {
public:
    void add(double value)
    {
        const double total = m_sum + value;
        const double part = total - m_sum;
        m_carry += (m_sum - (total - part)) + (value - part);
        m_sum = total;
    }
    double value() const { return m_sum + m_carry; }
    void reset() { m_sum = m_carry = 0.0; }

private:
    double m_sum = 0.0;
    double m_carry = 0.0;
};

} // namespace formula::indicators
