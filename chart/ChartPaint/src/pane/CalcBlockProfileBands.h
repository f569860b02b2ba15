#pragma once

#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <algorithm>
#include <array>

class CCalcBlock;

// What the market profile's renderers share: the colours of the day's time slots, the slot
// count of the block's slot length, and the pixel rows of a price band.

// The colour of time slot s of the day (the table repeats after 18 slots).
COLORREF ProfileSlotColor(int slot);

// The slot length in minutes of the block's slot index; 0 for an unknown index.
int ProfileSlotMinutes(const CCalcBlock& block);
// The slots of a day at the block's slot length (19, 13, 10, 7 or 4); 0 for an unknown length.
int ProfileSlotCount(const CCalcBlock& block);

// The rows of a band's upper and lower edge clamped to the block: ytop the upper edge's row
// (limited by the block's top, or its bottom on an inverted scale), ybot the lower edge's.
struct ProfileBandRows {
    int ytop = 0;
    int ybot = 0;
    int High() const { return std::min(ytop, ybot); }
    int Low() const { return std::max(ytop, ybot); }
    // The band's box rows: one empty row from each neighbour, except the edges kept whole.
    CRect Box(int left, int right, bool keepTop, bool keepBottom) const
    {
        return CRect(std::min(left, right), keepTop ? High() : High() + 1, std::max(left, right),
                     keepBottom ? Low() : Low() - 1);
    }
};
ProfileBandRows BandRowsOf(const CCalcBlock& block, double upper, double lower);

// The share label's percentage, "%.2f%%" of share x 100.
QString ProfileShareText(double share);

// The intraday series the time slots apply to.
bool IsProfileIntraday(const CCalcBlock& block);
