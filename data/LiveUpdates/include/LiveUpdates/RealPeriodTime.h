#pragma once

#include "platform/Export.h"

#include <QString>

// The start of the period a trade at time falls in, given the start of the current
// period and the period length in minutes. Times are six-digit texts (HHMMSS). The first
// period starts at the exact time of the first trade; later ones at that minute plus
// multiples of the period; a clock that went back (a new day) starts a period on a
// multiple of the period. Texts shorter than six characters, or an hour above 23, leave
// the time as it is.
KAVRA_EXPORT QString BucketTime(const QString& current, const QString& time, int period);

// The settings of the period control that scripts write. A period below one minute has
// no meaning and is refused, keeping the previous one.
class KAVRA_EXPORT CRealPeriodSettings {
public:
    // Writes "TimePeriod" from its decimal text; false (nothing changed) when the text is
    // not a number of at least 1.
    bool SetTimePeriod(const QString& text);
    int GetTimePeriod() const { return m_nTimePeriod; }

    QString m_strTimeField;
    QString m_strCPriceField;
    QString m_strPriceField;
    QString m_strQtyField;

private:
    int m_nTimePeriod = 1;
};
