#pragma once

#include "ChartDialogs/ToolRecords.h"

#include <QList>

class CANALDraw;

// Reading a tool back into its dialog's record: the record's defaults, then the tool's
// settings and points. Each point entry carries the point's snap type, bar index, date-time
// and value. The records with a point array (free line, connected lines) get one allocated
// with new[], one entry per turning point (none: a null array and count 0); whoever holds
// the record frees it with delete[].
KAVRA_EXPORT tagANALArrowInfo ReadANALArrowInfo(const CANALDraw& tool);
KAVRA_EXPORT tagANALFreePointInfo ReadANALFreePointInfo(const CANALDraw& tool);
// The price change line (19) also gives its three extension switches.
KAVRA_EXPORT tagANALNExPointInfo ReadANALNExPointInfo(const CANALDraw& tool);
// Three points for three-point tools and the two-point kinds 13, 16, 43, 44, 45, else two;
// the trend line (4) also gives its price alert.
KAVRA_EXPORT tagANALNPointInfo ReadANALNPointInfo(const CANALDraw& tool);
// The arrows (65-68) give their text colour as the line colour; the horizontal line (5)
// its price alert.
KAVRA_EXPORT tagANALOnePointInfo ReadANALOnePointInfo(const CANALDraw& tool);
KAVRA_EXPORT tagANALPointsInfo ReadANALPointsInfo(const CANALDraw& tool);
KAVRA_EXPORT tagANALSignalInfo ReadANALSignalInfo(const CANALDraw& tool);
// The symbol index is -1 when the tool's text is none of the marks.
KAVRA_EXPORT tagANALSymbolInfo ReadANALSymbolInfo(const CANALDraw& tool);
KAVRA_EXPORT tagANALTextInfo ReadANALTextInfo(const CANALDraw& tool);
KAVRA_EXPORT tagANALValueInfo ReadANALValueInfo(const CANALDraw& tool);

// The record read of the tool at a position of a list; the record's defaults for a
// position outside it.
template <typename Reader>
auto ReadANALRecordAt(const QList<CANALDraw*>& tools, int position, Reader read) -> decltype(read(*tools.value(0)))
{
    const CANALDraw* tool = tools.value(position, nullptr);
    return tool ? read(*tool) : decltype(read(*tool))();
}
