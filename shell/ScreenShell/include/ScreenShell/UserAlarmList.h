#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The user's time-of-day alarms, kept in MainConfig / UserAlarm as "Count" and the entries
// "List0" ... "List<Count-1>": up to thirteen comma-separated fields, a half-day word and an
// "h:m:s" time first.

// The alarm record of an entry: thirteen strings; [0] the translated half-day word, [1] the
// time as "HHMMSS" in 24-hour form (empty when the entry has no time field), [2]-[12] the
// entry's fields as they stand.
QStringList DecodeUserAlarmEntry(const QString& entry);

// The first entry due at the time "HHMMSS", with its entry number in `index` (-1 and null
// when none is due).
std::unique_ptr<QStringList> FindUserAlarm(const QString& time, int* index);

// Removes entry n: the later entries move up one key, "Count" shrinks and MainConfig is
// saved.
void RemoveUserAlarm(int n);
