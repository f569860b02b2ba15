#pragma once

#include "ChartKernel/TimeValues.h"

#include <algorithm>
#include <cfloat>

// Where a day, month or year label unit can change among bars dated in order: each such unit
// is a function of a whole number that only grows with the date-time (the date, the month or
// the year counted from year 0, as GetCompDate, GetCompMonth and GetCompYear give it), so
// between two bars with the same number every bar has it too. The axis then looks only at
// the bars where one of its two units' numbers grows, found by halving, instead of at every bar.
class DateUnitSteps {
public:
    // The unit codes of the axis (day, month and year; any other leaves the steps unused).
    enum Unit { Day = 4, Month = 7, Year = 9 };

    // dates[0..readable) the date column; the steps are used when bars first..last are all
    // dated (no empty value, no NaN), in order, and all with a time or all without.
    DateUnitSteps(const double* dates, int readable, int first, int last, int minor, int major)
        : m_dates(dates), m_minor(minor), m_major(major), m_last(last)
    {
        if (!dates || first < 0 || last >= readable || first > last || !Known(minor) || !Known(major))
            return;
        constexpr double dateOnly = 100000000.0; // at most this, a date without a time
        const bool timed = dates[first] > dateOnly;
        if (timed != (dates[last] > dateOnly))
            return;
        bool ordered = true;
        for (int i = first + 1; i <= last; ++i)
            ordered &= dates[i] >= dates[i - 1];
        m_used = ordered && dates[last] != DBL_MAX;
    }

    bool Used() const { return m_used; }

    // The first bar after `from` at which either unit's number differs from bar from's;
    // last + 1 when none does.
    int NextStep(int from) const
    {
        const int minor = Number(m_minor, m_dates[from]), major = Number(m_major, m_dates[from]);
        const auto same = [&](int i) {
            return Number(m_minor, m_dates[i]) == minor && Number(m_major, m_dates[i]) == major;
        };
        // Gallop out from `from`, then halve between the last bar found the same and the
        // first found otherwise.
        int low = from, step = 1;
        int high = m_last + 1;
        while (low + step <= m_last) {
            if (!same(low + step)) {
                high = low + step;
                break;
            }
            low += step;
            step *= 2;
        }
        if (high == m_last + 1 && !same(m_last))
            high = m_last;
        while (high - low > 1) {
            const int mid = low + (high - low) / 2;
            if (same(mid))
                low = mid;
            else
                high = mid;
        }
        return high;
    }

private:
    static bool Known(int unit) { return unit == Day || unit == Month || unit == Year; }
    static int Number(int unit, double dateTime)
    {
        return unit == Day ? GetCompDate(dateTime) : unit == Month ? GetCompMonth(dateTime) : GetCompYear(dateTime);
    }

    const double* m_dates;
    int m_minor, m_major, m_last;
    bool m_used = false;
};
