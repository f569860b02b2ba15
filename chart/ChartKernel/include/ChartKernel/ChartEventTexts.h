#pragma once

#include "platform/Export.h"

#include <QString>

// The texts of the chart's watched events, shared by the event rule dialog (which shows
// them) and the panes (which write their alerts from them). In a text "$" stands for the
// object name, "A선" and "B선" for the indicator's lines, "@값" for the compared value and
// "@" for a value or a time.

// The kinds 0-71 (ENChartObsEventType): below 26 an event of a chart object, from 26 on a
// price event of the chart's item.
constexpr int CHART_OBS_EVENT_KINDS = 72;
constexpr int CHART_OBS_FIRST_COMMON_EVENT = 26;

// The text of an event kind; empty outside 0-71.
KAVRA_EXPORT QString GetChartObsEventText(int kind);

// What a logic event compares with (ENLogicVarPriceType): 0 "종가", 1 "시가", 2 "고가",
// 3 "저가", 4 "(고+저)/2", 5 "(고+저+종)/3", 6 "사용자값" (the user's value); empty for
// another type.
constexpr int LOGIC_VALUE_TYPE_USER = 6;
KAVRA_EXPORT QString GetLogicValueTypeName(int type);
