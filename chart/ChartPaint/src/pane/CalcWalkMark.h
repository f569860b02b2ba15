#pragma once

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/PaneRecords.h"

#include <any>
#include <cfloat>

// Where a special-chart builder's walk over the price bars stood after one bar: the bar as
// the walk read it, the series (packet 7) it had written by then and the builder's own
// running values. A real-time tick on the newest bar starts the walk again from the mark of
// the bar before it instead of from the first bar: everything before that bar is as the full
// build left it, so the tick costs one bar, not the whole history.
struct CalcWalkMark {
    int bar = -1;
    tagPacketCoreData barRecord;  // the bar's date-time, close and volume as the walk took them
    int seriesSize = 0;
    tagPacketCoreData lastRecord; // the series' last record as it stood then (the newest bar may rewrite it)
    tagPNFPacketDateTime lastBoxes; // the point-and-figure boxes noted under that record
    int boxRows = 0;
    std::any state;

    bool IsSet() const { return bar >= 0 && state.has_value(); }
};

// The marks of the last full walk of one kind: after the bar before the newest and after the
// newest (which a new bar turns into the one before it), with what the walk depended on
// beyond the bars (its first bar, the brick, box or reversal amounts) and the series as the
// last pass left it, so that anything else that touched the series or the bars since
// sends the next tick back to the first bar.
struct CalcWalkMarks {
    int kind = -1;
    int start = -1;
    double startDateTime = DBL_MAX;
    double amount = 0.0;
    double secondAmount = 0.0;
    CalcWalkMark beforeNewest;
    CalcWalkMark newest;
    int leftSize = -1;
    tagPacketCoreData leftLast;
    int leftBoxRows = -1;
};
