// The market profile's slot colours, slot count and band rows (see CalcBlockProfileBands.h).
#include "CalcBlockProfileBands.h"
#include "CalcBlock.h"

#include <QString>

#include <iterator>

namespace {

constexpr COLORREF kTPOColorTable[] = {0xFFB771, 0xA8A8FF, 0xFF7189, 0xFF71B8, 0xFF71E7, 0xB771FF,
                                       0x7172FF, 0x71A1FF, 0x1FB0FC, 0x42D3F3, 0x42F3D7, 0x42F39C,
                                       0x4EDD7F, 0x96F342, 0xEEF342, 0xF3CA42, 0xF38F42, 0xF36242};
// The slot lengths in minutes the profile's unit index chooses from, and the trading day
// they divide (one slot more than fits, for the closing minutes).
constexpr int kProfileSlotMinutes[] = {20, 30, 40, 60, 120};
constexpr int kProfileDayMinutes = 360;

} // namespace

COLORREF ProfileSlotColor(int slot)
{
    const int n = int(std::size(kTPOColorTable));
    return kTPOColorTable[((slot % n) + n) % n];
}

int ProfileSlotMinutes(const CCalcBlock& block)
{
    const int index = block.m_nMPSlotIndex;
    return index >= 0 && index < int(std::size(kProfileSlotMinutes)) ? kProfileSlotMinutes[index] : 0;
}

int ProfileSlotCount(const CCalcBlock& block)
{
    const int minutes = ProfileSlotMinutes(block);
    return minutes > 0 ? kProfileDayMinutes / minutes + 1 : 0;
}

ProfileBandRows BandRowsOf(const CCalcBlock& block, double upper, double lower)
{
    const CRect& r = block.m_rcBlock;
    const int yUpper = block.CalcYPos(upper);
    const int yLower = block.CalcYPos(lower);
    if (block.m_bInvertScale == 1)
        return {std::min<int>(r.bottom, yUpper), std::max<int>(r.top, yLower)};
    return {std::max<int>(r.top, yUpper), std::min<int>(r.bottom, yLower)};
}

QString ProfileShareText(double share)
{
    return QString::asprintf("%.2f%%", share * 100.0);
}

bool IsProfileIntraday(const CCalcBlock& block)
{
    return block.m_pBasicBlock && block.m_pBasicBlock->GetPacketPeriodType() < 4;
}
