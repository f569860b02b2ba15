#pragma once

// A drawing tool stored in the chart's settings record, as the tool record the pane makes
// the tool from. The record's numbered options carry each tool family's settings.
#include "ChartDialogs/ToolRecords.h"

#include <variant>
#include <vector>

class CProperty_ANAL;

// The free line and the connected lines take a list of any length: the list lives with
// the record, and Record() hands the record pointing at it.
template <class Info> struct StoredPointList {
    Info info;
    std::vector<tagANALDataPoints> points;

    Info Record() const
    {
        Info record = info;
        record.nPointCount = int(points.size());
        record.pPoints = points.empty() ? nullptr : points.data();
        return record;
    }
};

using StoredToolRecord =
    std::variant<std::monostate, tagANALSymbolInfo, tagANALTextInfo, tagANALSignalInfo, tagANALValueInfo,
                 tagANALOrderInfo, tagANALArrowInfo, StoredPointList<tagANALFreePointInfo>, StoredPointList<tagANALPointsInfo>,
                 tagANALOnePointInfo, tagANALNExPointInfo, tagANALNPointInfo>;

// The record of a stored tool for the block; an order line only with orderLines (the Y
// layers leave them to their own records), else nothing (monostate). A record holds at
// most four points and ten lines; the free and connected lines hold all their points.
StoredToolRecord StoredToolToRecord(const CProperty_ANAL& tool, int block, bool orderLines);
