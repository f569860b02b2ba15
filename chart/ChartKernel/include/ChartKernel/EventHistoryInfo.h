#pragma once

#include "ChartKernel/RecordByValue.h"

#include <QList>
#include <QString>

#include <cfloat>

// One watched event of a chart frame: what the event rule dialog makes, the chart control
// hands to the chart window of the rule's frame, and the pane tests on every tick. Doubles
// hold DBL_MAX when nothing was entered.
struct tagEventHistoryInfo {
    KAVRA_RECORD_BY_VALUE(tagEventHistoryInfo)
    int nChartIndex = -1;       // the chart frame the rule belongs to
    int nOrderCheck = 0;        // 1 when ticked: all ticked rules together raise the action
    int nExtra = 0;             // the pane's fired flag (1 once the rule fired)
    QString strExtra;           // the pane's last alert text of the rule
    int nEventKind = -1;        // 0-25 an event of a chart object, 26-71 a price event
    int nObjectKind = -1;       // 2 indicator, 8 strategy, 9 signal, 10 pattern, 11 region, 12 fill
    QString strObjectName;
    int nElmIndex1 = -1;        // the indicator's line A
    QString strElmName1;
    int nElmIndex2 = -1;        // the indicator's line B
    QString strElmName2;
    int nLogicValueType = -1;   // 0-5 a price series, 6 the user value
    double dLogicValue = DBL_MAX;
    double dCommonValue1 = DBL_MAX; // a price event's value, or the hour of kinds 70 and 71
    double dCommonValue2 = DBL_MAX; // the minutes of kinds 70 and 71
};

// The rules of every frame of a chart control, in the order they were added, and the action
// the ticked rules raise (0 none, 1 message, 2 alarm window, 3 order window; -1 unset).
struct tagEventHistoryCate {
    KAVRA_RECORD_BY_VALUE(tagEventHistoryCate)
    int nEventOrder = -1;
    QList<tagEventHistoryInfo> arEventHistory;
};
