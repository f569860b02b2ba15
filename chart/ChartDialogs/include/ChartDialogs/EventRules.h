#pragma once

#include "ChartKernel/EventHistoryInfo.h"

#include "platform/Export.h"

#include <QString>

// The event rules of a chart control's frames as the event rule dialog keeps them: one rule
// set holding the rules of every frame in the order they were added, a frame's rules being
// those whose nChartIndex names it (the n-th rule of a frame is the n-th such rule). The
// dialog's operations of the same names act on its working set through these.
namespace event_rules {

// The dialog admits at most this many rules per chart frame.
constexpr int kMostRulesPerChart = 10;

// Appends the rule; its index in the whole set.
KAVRA_EXPORT int AddEventHistoryData(tagEventHistoryCate& set, const tagEventHistoryInfo& rule);
// A copy of the n-th rule of the chart; a default rule when there is none.
KAVRA_EXPORT tagEventHistoryInfo GetEventHistoryData(const tagEventHistoryCate& set, int chart, int n);
// Replaces the n-th rule of the rule's own chart; nothing when there is none.
KAVRA_EXPORT void SetEventHistoryData(tagEventHistoryCate& set, int n, const tagEventHistoryInfo& rule);
// Removes the n-th rule of the chart; nothing when there is none.
KAVRA_EXPORT void DelEventHistoryData(tagEventHistoryCate& set, int chart, int n);
// Removes the chart's rules; every rule for a chart below 0.
KAVRA_EXPORT void InitEventHistoryData(tagEventHistoryCate& set, int chart);
// The number of the chart's rules; of all rules for a chart below 0.
KAVRA_EXPORT int GetEventHistorySize(const tagEventHistoryCate& set, int chart);
// 100 when the set holds a rule equal to this one (IsSameEventRule), else -1.
KAVRA_EXPORT int CheckEventHistoryExist(const tagEventHistoryCate& set, const tagEventHistoryInfo& rule);

// Two rules watch the same: the same chart and event and, for a price event, the same two
// values; for an object's event the same object, lines (by name, case-sensitive), value type
// and value.
KAVRA_EXPORT bool IsSameEventRule(const tagEventHistoryInfo& a, const tagEventHistoryInfo& b);

// The rule's text in the rule list: the event's text with the object's name, its lines and
// the compared value or the price event's value or time put in ("K지표 K1선 K2선
// 골드크로스", "이벤트 감시 시작 09:05"); empty for a rule without an event.
KAVRA_EXPORT QString MakeEventHistoryName(const tagEventHistoryInfo& rule);

// "%f" of the value without trailing zeros and a trailing point (20 gives "20", 0.5 "0.5").
KAVRA_EXPORT QString ShortNumberText(double value);

// The first event kind of the run an object offers: 0 for an indicator of one line, 4 for
// one of several, 12 a strategy, 8 a signal, 11 a pattern, 9 a region or fill; 0 otherwise.
KAVRA_EXPORT int FirstEventKindOfObject(int objectKind, int lineCount);

} // namespace event_rules
