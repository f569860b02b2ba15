/*
 * Spreads the traded volume of the visible bars over price bands and marks the band holding the
 * last visible close. It first appends the bands to the pane's packet 4, then adds each bar's
 * volume to the bands containing its close, and finally turns the sums into shares of the total.
 * Bands from earlier calls may precede the new ones, so the code addresses its own by offset.
 */
#include "DrawBlock.h"
#include "PriceBands.h"

#include "axes/YLayer.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <algorithm>
#include <utility>

int CDrawBlock::CalculateVolBand(int autoBand, int, int count)
{
    // Reset first, so an early return does not leave the band of an earlier run; it stays -1 when
    // the last bar falls in no band.
    m_nVolBandState = -1;
    CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* main = pane.GetPacket(0);
    CPacketMemory* bands = pane.GetPacket(4);
    if (!main || !bands)
        return 0;
    double max;
    double min;
    GetCloseRange(*main, max, min);
    const CYLayer* axis = m_pRightYLayer ? m_pRightYLayer : m_pLeftYLayer;
    if (autoBand == 1) {
        if (!axis)
            return 0;
        count = axis->m_nLabelCount;
    }
    // Two bounds at least: one band between two grid values, or a step over count - 1.
    if (count < 2)
        return 0;
    // The grid's bands lie between its values; the equal bands step up from the minimum.
    const int bandCount = autoBand == 1 ? count - 1 : count;
    // A range of 100 to 140 with count 5 gives step 10 and bands 100-110 up to 140-150, so the
    // maximum itself opens the last band.
    const double step = (max - min) / (count - 1);
    for (int i = 0; i < bandCount; ++i) {
        double lower = autoBand == 1 ? axis->m_dLabelValues[i] : min + i * step;
        double upper = autoBand == 1 ? axis->m_dLabelValues[i + 1] : min + (i + 1) * step;
        if (autoBand == 1 && i == 0)
            lower += 0.01;
        // Axis labels may run downwards, but the containment test below needs the lower bound
        // first.
        if (lower > upper)
            std::swap(lower, upper);
        AppendPriceBand(*bands, upper, lower);
    }
    // The bands just appended are the last rows of the packet, so their first row is counted back
    // from its end.
    const int first = bands->GetPacketSize() - bandCount;
    double total = 0;
    const int end = pane.GetEndIndex();
    for (int bar = std::max(pane.GetStartIndex(), 0); bar <= end && bar < main->GetPacketSize(); ++bar) {
        const double close = main->GetValue(PDT_CLOSE, bar);
        const double volume = main->GetValue(PDT_VOLUME, bar);
        if (volume == DBL_MAX)
            continue;
        total += volume;
        for (int i = 0; i < bandCount; ++i) {
            // Both bounds are inclusive: a close on a shared bound adds to both bands, and the
            // later one becomes the state.
            if (bands->GetValue(PDT_LOW, first + i) <= close && close <= bands->GetValue(PDT_HIGH, first + i)) {
                bands->UpdateSum(PDT_CLOSE, volume, first + i);
                if (bar == end)
                    m_nVolBandState = i;
            }
        }
    }
    // Without any volume there is nothing to divide by, so no shares are set.
    if (total <= 0)
        return 0;
    SetPriceBandShares(*bands, first, bandCount, total);
    return 1;
}
