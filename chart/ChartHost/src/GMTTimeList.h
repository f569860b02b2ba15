#pragma once

// The time zones of "GMTTime.ini" (the logic folder of the system chart folder), which the
// GMT task page lists and a chart window shifts its intraday times by. Section "TIME":
// "Count" and the entries "1" .. Count, each "name,offset," with anything after the second
// comma ignored. Entry i of a list is the key i + 1. Read through the platform's INI
// functions (code page 949 or UTF-16LE, names without regard to case).

#include "platform/Export.h"

#include <QList>
#include <QString>

// The offset that stands for the exchange's own zone (the row "거래소 GMT 시간대").
inline constexpr int kGMTExchangeZone = 99;

struct GMTTimeEntry {
    QString name;   // the text before the first comma (empty without one)
    int offset = 0; // the whole hours between the first and the second comma (0 without both)
};

// "<logic folder>GMTTime.ini" of a system chart folder.
KAVRA_EXPORT QString GMTTimeFile(const QString& sysPath);
// One entry's value split by the comma rules.
KAVRA_EXPORT GMTTimeEntry ParseGMTTimeEntry(const QString& value);
// "Count" of "TIME" (0 without the file or the key).
KAVRA_EXPORT int ReadGMTTimeCount(const QString& file);
// The value of entry key (1-based), at most 99 characters as the readers' buffers hold.
KAVRA_EXPORT QString ReadGMTTimeValue(const QString& file, int key);
// The page's rows: entries 1 .. Count up to the first empty value (the exchange row is the
// page's own).
KAVRA_EXPORT QList<GMTTimeEntry> ReadGMTTimeList(const QString& file);
// The chart window's look-ups by 0-based index: the name (empty without a list or an entry)
// and the offset (0 without a list or for an empty entry, 99 for an index outside the list).
KAVRA_EXPORT QString GetGMTTimeName(const QString& file, int index);
KAVRA_EXPORT int GetGMTTimeOffset(const QString& file, int index);
