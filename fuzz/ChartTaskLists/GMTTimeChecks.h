#pragma once

// The time zones of "GMTTime.ini" as the GMT page lists them and the chart window looks them
// up: every listed row is the window's entry of the same index (name and offset), a name
// holds no comma and fits the readers' buffer, the page never lists more than "Count", and
// an index at the count is the exchange's own zone (99) whenever there is a list.

#include "FuzzSupport.h"

#include "GMTTimeList.h"

#include <algorithm>

inline void CheckGMTTimeFile(const QString& file)
{
    const int count = ReadGMTTimeCount(file);
    const QList<GMTTimeEntry> rows = ReadGMTTimeList(file);
    FUZZ_CHECK(rows.size() <= std::max(0, count));
    for (int i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(!rows[i].name.contains(QLatin1Char(',')));
        FUZZ_CHECK(rows[i].name.size() < 100);
        FUZZ_CHECK(GetGMTTimeName(file, i) == rows[i].name);
        FUZZ_CHECK(GetGMTTimeOffset(file, i) == rows[i].offset);
    }
    FUZZ_CHECK(GetGMTTimeOffset(file, -1) == (count > 0 ? kGMTExchangeZone : 0));
    if (count > 0 && count < INT_MAX)
        FUZZ_CHECK(GetGMTTimeOffset(file, count) == kGMTExchangeZone);
}
