#pragma once

#include "ChartHost/CommRequest.h"

#include "platform/Export.h"

#include <QString>

// The frame's request sizes as the text of "CommProperty.cfg": six lines "Tot", "TotUser",
// "View", "ViewUser", "PrdValue" (each "/%d" for tick, second, minute, hour, day, week,
// month and year; the quarter is never stored) and "Today" (tick to hour).

// The periods the file holds, in line order.
constexpr int COMM_PROPERTY_PERIODS[] = {0, 1, 2, 3, 4, 5, 6, 8};

// The six lines of the record's values, each ended by a line break.
KAVRA_EXPORT QString CommPropertyText(const tagCommRequest& request);

// What a text gave: which lines were found.
struct CommPropertyLines {
    bool tot = false, totUser = false, view = false, viewUser = false, prdValue = false, today = false;
};

// Reads the lines of a text into the record: a line of fewer values gives its last value to
// every remaining period, a missing line leaves its fields, a value that is no number reads
// 0. A second-period unit count of 1 reads 30.
KAVRA_EXPORT CommPropertyLines ReadCommPropertyText(const QString& text, tagCommRequest& request);
