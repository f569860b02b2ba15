/*
 * Converts between pixels, bar indexes and values for the whole pane, and starts the calculations
 * of its blocks. With m_AnalysisChart set, the work goes to the calc blocks, mostly the first;
 * otherwise a draw block is chosen by arrangement, expansion or mouse position. A conversion that
 * finds no block answers -1 for a position or index and DBL_MAX for a width or value, so callers
 * have to test for these before doing arithmetic. The calculations read the main prices in store
 * 0, and the volume shares of the visible bars go to store 5.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace {

// The block whose horizontal scale the pane's X operations use: the first, or with an
// expanded block the first one marked expanded.
CDrawBlock* ScaleBlock(const QList<CDrawBlock*>& blocks, int expandButton)
{
    if (blocks.isEmpty())
        return nullptr;
    if (expandButton == 1)
        for (CDrawBlock* block : blocks)
            if (block->m_bExpanded == 1)
                return block;
    // Also reached when expansion is on but no block is marked, so the result is null only for an
    // empty list.
    return blocks.first();
}

} // namespace

int CBasicBlock::CalcXPos(int relativeIndex) const
{
    if (m_AnalysisChart) {
        const CCalcBlock* special = m_CalcBlocks[0];
        return special ? special->CalcXPos(relativeIndex, 0) : -1;
    }
    const CDrawBlock* block = ScaleBlock(m_DrawBlocks, m_ExpandExButton);
    return block ? block->CalcXPos(relativeIndex, 0) : -1;
}

int CBasicBlock::CalcXPos(double value, double max, double min) const
{
    if (m_AnalysisChart) {
        const CCalcBlock* special = m_CalcBlocks[0];
        return special ? special->CalcXPosOfValue(value, max, min) : -1;
    }
    // Values are placed on the price block's scale, not on that of the first or expanded block as
    // bar indexes are.
    const CDrawBlock* block = GetDrawBlock(GetPriceBlockIndex());
    return block ? block->CalcValueRatio(value, max, min) : -1;
}

double CBasicBlock::CalcXWidth(int relativeIndex) const
{
    if (m_AnalysisChart) {
        const CCalcBlock* special = m_CalcBlocks[0];
        if (!special)
            return DBL_MAX;
        // Here the width is the bare box size; CalcXIdx adds the one pixel between columns itself.
        if (m_PNFAngleSquare == 1 && m_PriceKind == 11)
            return double(special->m_nPNFBoxPixels);
        return special->CalcXWidth(relativeIndex);
    }
    const CDrawBlock* block = ScaleBlock(m_DrawBlocks, m_ExpandExButton);
    return block ? block->CalcXWidth(relativeIndex) : DBL_MAX;
}

int CBasicBlock::CalcXCenter_EquiItem(int dataIndex) const
{
    if (m_AnalysisChart) {
        const CCalcBlock* special = m_CalcBlocks[0];
        return special ? special->CalcXCenter(dataIndex) : -1;
    }
    const CDrawBlock* block = ScaleBlock(m_DrawBlocks, m_ExpandExButton);
    return block ? block->CalcXCenter(dataIndex) : -1;
}

// Gives the index relative to the first visible bar; callers add m_StartIndex. Fixed-width bars
// are found by dividing by their pitch, the others by asking the block.
int CBasicBlock::CalcXIdx(int x) const
{
    const bool fixedWidth = m_EquiWidthType == 0 || m_EquiWidthType == 1 || m_PriceKind == 11;
    if (m_AnalysisChart) {
        const CCalcBlock* special = m_CalcBlocks[0];
        if (!special)
            return -1;
        // With the block's left at 10 and boxes of 7 pixels, x = 30 gives 20 / 8 = column 2.
        // Requiring at least one pixel also keeps the divisor positive.
        if (m_PNFAngleSquare == 1 && m_PriceKind == 11 && special->m_nPNFBoxPixels >= 1)
            return (x - special->m_rcBlock.left) / (special->m_nPNFBoxPixels + 1);
        if (fixedWidth) {
            // The pitch is the whole part of the width plus one: width 6.4 gives 7, so with the
            // first bar at 10, x = 31 is bar 3. Below one pixel this division would not fit the
            // bars, and DBL_MAX must be excluded before the conversion to int.
            const double w = special->CalcXWidth(0);
            if (w >= 1.0 && w != DBL_MAX)
                return (x - special->CalcXPos(0, 0)) / (int(w) + 1);
        }
        return special->CalcXIdx(x);
    }
    if (m_DrawBlocks.isEmpty())
        return -1;
    const CDrawBlock* block = m_DrawBlocks.first();
    // In these arrangements the block depends on x, so it is looked up at the pane's middle
    // height, which makes the answer independent of the mouse's row.
    if (m_BlockArrangeImp == 1 || (m_BlockArrangeImp == 2 && m_DrawBlocks.size() > 3)) {
        // No block under the pane's middle height: no scale to read, no bar.
        block = GetChtBlockOfPos(CPoint(x, (m_NowBasicBlock.top + m_NowBasicBlock.bottom) / 2), 0);
        if (!block)
            return -1;
    }
    if (fixedWidth) {
        const double w = block->CalcXWidth(0);
        // Candle-volume bars have widths of their own: never the fixed-width shortcut.
        if (w >= 1.0 && w != DBL_MAX && m_PriceKind != 5)
            return (x - block->CalcXPos(0, 0)) / (int(w) + 1);
    }
    return block->CalcXIdx(x);
}

int CBasicBlock::CalcYPos(int block, double value) const
{
    if (m_AnalysisChart) {
        const CCalcBlock* special = GetCalcBlock(block);
        return special ? special->CalcYPos(value) : -1;
    }
    if (!CheckBlockIndex(block, "CalcYPos"))
        return -1;
    return m_DrawBlocks.at(block)->CalcYPos(value, nullptr);
}

double CBasicBlock::CalcYVal(CPoint point, int rowOnly) const
{
    // A point normally has to lie inside the rectangle. On the value axis, or with rowOnly 1, only
    // its height counts, so a point beside the block still finds it.
    const auto takes = [&](const CRect& r) {
        return (r.PtInRect(point) && rowOnly == 0) || ((m_MouseOnYLayer == 1 || rowOnly == 1) && r.top <= point.y && point.y <= r.bottom);
    };
    if (m_AnalysisChart) {
        for (int i = 0; i < m_CalcBlockCount && i < 2; ++i) {
            const CCalcBlock* special = m_CalcBlocks[i];
            if (!special || !takes(special->m_rcBlock))
                continue;
            const double v = special->CalcYVal(point.y - special->m_rcBlock.top);
            // Kind 11 goes on to a result divided by 100, which DrawMouseValueLabels multiplies
            // back; a caller that shows the value has to know this. Other kinds, and a missing
            // value, are returned unchanged.
            if (m_PriceKind != 11 || v == DBL_MAX)
                return v;
            if (special->m_dPNFBoxValue != DBL_MAX)
                return special->m_dPNFBoxValue / 100;
            const CObjectIndex* price = special->GetIndexObject(0);
            const double d = price ? price->GetCalcObjD_Info() : 0.0;
            return (d * 50 + double(qint64(v / 10 * 10))) / 100;
        }
        return DBL_MAX;
    }
    for (const CDrawBlock* block : m_DrawBlocks)
        if (takes(block->m_rcBlock))
            return block->CalcYVal(point.y - block->m_rcBlock.top, m_MouseOnYLayer == 1 ? 1 : 0);
    return DBL_MAX;
}

double CBasicBlock::CalcLeftYVal(CPoint point) const
{
    if (m_AnalysisChart) {
        // Among the special charts only kind 17 answers with a left value.
        const CCalcBlock* special = m_CalcBlocks[0];
        return special && m_PriceKind == 17 ? special->CalcLeftYVal(point.y - special->m_rcBlock.top) : DBL_MAX;
    }
    for (const CDrawBlock* block : m_DrawBlocks)
        if (block->m_rcBlock.PtInRect(point))
            return block->CalcLeftYVal(point.y - block->m_rcBlock.top);
    return DBL_MAX;
}

// Takes the largest shift of any block, starting from 0, so the result is never negative. The time
// label reads it to decide whether there is room to the right of the last bar.
void CBasicBlock::CalcShiftXSize()
{
    m_ShiftXSize = 0;
    if (m_AnalysisChart) {
        for (int i = 0; i < m_CalcBlockCount && i < 2; ++i)
            if (m_CalcBlocks[i])
                m_ShiftXSize = std::max(m_ShiftXSize, m_CalcBlocks[i]->CalcShiftXSize());
        return;
    }
    for (const CDrawBlock* block : std::as_const(m_DrawBlocks))
        m_ShiftXSize = std::max(m_ShiftXSize, block->CalcShiftXSize());
}

void CBasicBlock::AllocVolumeCandle(int count)
{
    m_VolumeCandles.clear();
    // This sets capacity only; the list stays empty until entries are added.
    m_VolumeCandles.reserve(count + 1);
}

// Gives every visible bar its share of the visible volume and the sum of the shares before it.
// Volumes 100, 300, none, 100 give shares 0.2, 0.6, 0, 0.2 and starts 0, 0.2, 0.8, 0.8.
void CBasicBlock::CalculateVolCandle()
{
    CPacketMemory* candles = m_PacketMemory[5];
    const CPacketMemory* main = m_PacketMemory[0];
    if (!candles)
        candles = CreatePacketType(5, PST_OHLCV_EXTRA);
    // Emptied before the data is checked, so that a pane without prices or volume does not keep
    // the shares of an earlier view.
    candles->ClearPacket();
    candles->AllocPacketFirst();
    if (!main || m_StartIndex < 0)
        return;
    double total = 0.0;
    for (int i = m_StartIndex; i <= m_EndIndex; ++i) {
        const double v = main->GetValue(PDT_VOLUME, i);
        if (v != DBL_MAX)
            total += v;
    }
    if (total <= 0)
        return;
    double cumulative = 0.0;
    for (int i = m_StartIndex; i <= m_EndIndex; ++i) {
        const double v = main->GetValue(PDT_VOLUME, i);
        // A bar without volume is still added, with share 0, so that entry k keeps belonging to
        // bar m_StartIndex + k.
        const double share = v != DBL_MAX && v > 0 ? v / total : 0.0;
        tagPacketCoreData bar;
        bar.dClose = share;
        bar.dVolume = cumulative;
        bar.dExtra = 1.0;
        candles->AddBasic(bar);
        cumulative += share;
    }
}

void CBasicBlock::Calculate()
{
    if (!m_PacketMemory[0] || m_PacketMemory[0]->GetPacketSize() <= 0)
        return;
    if (m_AnalysisChart) {
        if (m_CalcBlocks[0])
            m_CalcBlocks[0]->Calculate();
        return;
    }
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->Calculate();
    // A special-chart overlay follows the prices it is computed from.
    if (m_CalcPriceKind != -1)
        AddComplexCalcObject(m_CalcPriceKind, 1);
}

// Real-time update of the draw blocks only; a special chart is updated through CalculateNPReal
// instead.
void CBasicBlock::CalculateReal(ENDataParsingType type, int first, int second)
{
    if (m_AnalysisChart)
        return;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->CalculateReal(type, first, second);
}

void CBasicBlock::CalculateEventReal(ENDataParsingType type, int first)
{
    if (m_AnalysisChart)
        return;
    if (CDrawBlock* price = GetPriceChtBlock(0))
        price->CalculateEventReal(type, first);
}

// Records the time of the update even when there is no calc block, in which case the result is 0.
// The current data index is reset after the calculation, not before it.
int CBasicBlock::CalculateNPReal(ENDataParsingType type, double dateTime, double first, double second)
{
    m_PNFLastDateTime = dateTime;
    const int result = m_CalcBlocks[0] ? m_CalcBlocks[0]->CalculateNPReal(type, dateTime, first, second) : 0;
    m_CurrentDataIndex = -1;
    return result;
}

int CBasicBlock::CalculateNPReal(ENDataParsingType type, const tagPacketCoreData& bar, int flag)
{
    m_PNFLastDateTime = bar.dDateTime;
    const int result = m_CalcBlocks[0] ? m_CalcBlocks[0]->CalculateNPReal(type, bar, flag) : 0;
    m_CurrentDataIndex = -1;
    return result;
}
