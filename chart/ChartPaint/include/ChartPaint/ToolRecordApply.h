#pragma once

#include "ChartDialogs/ToolRecords.h"

class CANALDraw;

// What applying a record reads of the pane beyond the snap prices. The answers default to
// "no bar" (-1), for a pane that has no bars to tell of.
class KAVRA_EXPORT ANALRecordSource : public ANALSnapSource {
public:
    // The bar under a screen x; -1 when none lies there.
    virtual int GetXIndexAtX(int) const { return -1; }
    // A bar in the middle of the pane's visible range.
    virtual int GetMiddleVisibleIndex() const { return -1; }
    // The pane's last bar.
    virtual int GetLastIndex() const { return -1; }
};

// Apply a tool dialog's record to a tool: its settings and its points, each point taking
// its snap type, bar index and date-time from the record and its price from the bar (snap
// 1-4), the value-axis range (5, 6) or the record. The pane computes the points' pixels
// afterwards. Only as many line entries as the tool has are taken.
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALArrowInfo& record, const ANALRecordSource& source);
// The free line's turning points are replaced by the record's.
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALFreePointInfo& record, const ANALRecordSource& source);
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALNExPointInfo& record, const ANALRecordSource& source);
// Kinds 13 and 16 then keep the middle of their first two points in the index and value
// intervals.
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALNPointInfo& record, const ANALRecordSource& source);
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALOnePointInfo& record, const ANALRecordSource& source);
// The tool takes the record's kind: a default record (56) makes it a trading signal mark.
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALOrderInfo& record, const ANALRecordSource& source);
// The connected lines' turning points are replaced by the record's.
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALPointsInfo& record, const ANALRecordSource& source);
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALSignalInfo& record, const ANALRecordSource& source);
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALSymbolInfo& record, const ANALRecordSource& source);
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALTextInfo& record, const ANALRecordSource& source);
KAVRA_EXPORT void ApplyANALRecord(CANALDraw& tool, const tagANALValueInfo& record, const ANALRecordSource& source);
