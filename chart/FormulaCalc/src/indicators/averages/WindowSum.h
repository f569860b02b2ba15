#pragma once

#include "indicators/IndicatorKit.h"

namespace formula::indicators {

// A running sum over a sliding window that keeps empty values apart: they are counted, not
// added, so that one empty value cannot swallow the digits of the values after it.
class WindowSum {
public:
    void add(double value)
    {
        if (IsEmptyValue(value))
            ++m_empties;
        else
            m_sum += value;
    }
    void remove(double value)
    {
        if (IsEmptyValue(value))
            --m_empties;
        else
            m_sum -= value;
    }
    bool holdsEmpty() const { return m_empties > 0; }
    // The sum, or the empty value while the window holds one.
    double sum() const { return holdsEmpty() ? kEmpty : m_sum; }
    double mean(int count) const { return holdsEmpty() ? kEmpty : Ratio0(m_sum, count); }

private:
    double m_sum = 0.0;
    int m_empties = 0;
};

} // namespace formula::indicators
