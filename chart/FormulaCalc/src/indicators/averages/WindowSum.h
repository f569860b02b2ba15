#pragma once

#include "indicators/IndicatorKit.h"
#include "indicators/helpers/CompensatedSum.h"

namespace formula::indicators {

// A running sum over a sliding window that keeps empty values apart: they are counted, not
// added, so that one empty value cannot swallow the digits of the values after it. The sum is
// compensated, so that it does not drift over a long series whose scale changes.
class WindowSum {
public:
    void add(double value)
    {
        if (IsEmptyValue(value))
            ++m_empties;
        else
            m_sum.add(value);
    }
    void remove(double value)
    {
        if (IsEmptyValue(value))
            --m_empties;
        else
            m_sum.add(-value);
    }
    bool holdsEmpty() const { return m_empties > 0; }
    // The sum, or the empty value while the window holds one.
    double sum() const { return holdsEmpty() ? kEmpty : m_sum.value(); }
    double mean(int count) const { return holdsEmpty() ? kEmpty : Ratio0(m_sum.value(), count); }

private:
    CompensatedSum m_sum;
    int m_empties = 0;
};

} // namespace formula::indicators
