#pragma once

#include "platform/WinTypes.h"

#include <QString>

// Stand-ins of what other branches bring to the objects page, one section per branch; each
// branch deletes its section when its own definitions land.

// ===== the indicator record's defaults (branch objind; the record itself lives above this
// ===== library, in the chart engine, until it moves down)
namespace objects_pending {

// The defaults a new indicator record gives the indicator controls.
struct tagLogicIndicaDB {
    int nFloatPoint = -1;
    int bShowTitle = 1;
    int nTitleDisplay = 0;
    int nSignalPeriod = 5;
    int nSignalCalc = 2; // "단순이평"
    int bSignalBuySell = 0;
    int nMAStart = 9;
    int nMAEnd = 50;
    int nMAStep = 2;
    COLORREF crLine = 0;
    int nLineStyle = 5;
    int nLineWidth = 1;
    int nDrawType = 0;
};

} // namespace objects_pending
