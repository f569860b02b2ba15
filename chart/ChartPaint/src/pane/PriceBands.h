#pragma once

#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cfloat>

// The price-band table both kinds of block build in the pane's packet 4 before they draw
// volume at price: one row per band with its upper edge (high), lower edge (low), the volume
// traded in it (close) and its share of the range's volume (open).

// The highest and lowest close of the whole series; (CHART_UNSET_MAXIMUM, DBL_MAX) when no
// bar has one.
inline void GetCloseRange(const CPacketMemory& prices, double& max, double& min)
{
    max = CHART_UNSET_MAXIMUM;
    min = DBL_MAX;
    for (int bar = 0; bar < prices.GetPacketSize(); ++bar) {
        const double close = prices.GetValue(PDT_CLOSE, bar);
        if (close == DBL_MAX)
            continue;
        max = std::max(max, close);
        min = std::min(min, close);
    }
}

// One band appended without volume or share yet.
inline void AppendPriceBand(CPacketMemory& bands, double upper, double lower)
{
    tagPacketCoreData band;
    band.dDateTime = DBL_MAX;
    band.dHigh = upper;
    band.dLow = lower;
    band.dClose = 0.0;
    band.dOpen = 0.0;
    band.dVolume = DBL_MAX;
    band.dExtra = 1.0;
    bands.AddBasic(band);
}

// Each of the count bands from first on takes its volume's share of the total; 0 when the
// total is not positive.
inline void SetPriceBandShares(CPacketMemory& bands, int first, int count, double total)
{
    for (int i = first; i < first + count; ++i)
        bands.SetValue(PDT_OPEN, i, total > 0.0 ? bands.GetValue(PDT_CLOSE, i) / total : 0.0);
}
