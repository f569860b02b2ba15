#pragma once

#include "ChartKernel/EventHistoryInfo.h"

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringList>

// The event rule dialog's files, in the event folder of a chart folder ("<chart
// folder>\Event\"), INI text in code page 949 or UTF-16LE through the private-profile
// functions:
// - "EventHistoryCate.inf", the names of the saved rule lists: [EVENT] "Count" and
//   "Name0" ... "Name<Count-1>". The system chart folder's file is only read; the user's is
//   the one written.
// - "<name>_EventHistoryList.inf", one rule list: [EVENT] "Count" and per rule i the keys
//   "OrderCheck%d" ... "CommonValue2%d" (doubles as "%f", an empty text for no value).
//
// A list name goes into a file name: one that is empty or could leave the event folder
// ("\", "/", "..", a drive) is refused by every operation here.
namespace event_rules {

// Texts and numbers are read through the rule files' 50-character buffers.
constexpr int kMostNameLength = 49;

KAVRA_EXPORT bool IsEventListName(const QString& name);
KAVRA_EXPORT QString EventCategoryFile(const QString& chartFolder);
// Empty for a refused name.
KAVRA_EXPORT QString EventListFile(const QString& chartFolder, const QString& name);

// The list names of a category file in key order: empty names and refused names are left
// out (a refused name could name no file); at most kMostNameLength characters each.
KAVRA_EXPORT QStringList ReadEventListNames(const QString& categoryFile);
// Appends the name: "Count" one more and the name under the old count (the file made when
// missing). False for a refused name or a failed write.
KAVRA_EXPORT bool AppendEventListName(const QString& categoryFile, const QString& name);
// Removes the name's own key: the names after it move one key down, the last key goes and
// "Count" is one less. False, changing nothing, when the file does not list the name.
KAVRA_EXPORT bool RemoveEventListName(const QString& categoryFile, const QString& name);

// The rules of a list file, each taking the chart index given; at most as many as a chart
// may hold. False for a missing file.
KAVRA_EXPORT bool ReadEventRuleList(const QString& path, int chartIndex, QList<tagEventHistoryInfo>* rules);
// Writes the rules as the list file: the new file replaces an old one only when complete.
KAVRA_EXPORT bool WriteEventRuleList(const QString& path, const QList<tagEventHistoryInfo>& rules);

// A number as the rule files write it: "%f", and an empty text for no value (DBL_MAX).
KAVRA_EXPORT QString RuleNumberText(double value);
// A number as they read it: the number the text starts with (after blanks); 0 for a text
// that does not start with one; no value for an empty text or one too large for a double.
KAVRA_EXPORT double RuleNumberValue(const QString& text);

} // namespace event_rules
