#pragma once

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>

// A market record carries the sub-series of a market item: the record's column k + 1 (open,
// high, low, close, volume, extra) is the item's line k, for as many lines as the item
// has (six at most). A market item of one line, and every other object, takes the whole row.
namespace market_sub_series {

constexpr int kRoom = 6;

inline bool Carries(const CObjectIndex& object)
{
    return object.GetObjectKindType() == OBJECT_KIND_MARKET && object.GetObjYScaleType() != YSCALE_NEWS_NOTICE
           && object.GetObjElementCount() > 1;
}

// Line element's row of the record; its close is empty when the record has no such value.
inline tagPacketCoreData Row(const tagPacketCoreData& bar, int element)
{
    tagPacketCoreData one;
    one.dDateTime = bar.dDateTime;
    one.dClose = bar.field(element + 1);
    one.dExtra = CHART_EMPTY_VALUE;
    return one;
}

inline int Lines(const CObjectIndex& object)
{
    return std::min(object.GetObjElementCount(), kRoom);
}

} // namespace market_sub_series
