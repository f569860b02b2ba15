/*
 * Turns a mouse point into what lies under it: a draggable border, a price block, a special-chart
 * block, a data index, a region or a number of decimals. Ordinary panes are searched through
 * m_DrawBlocks and special charts through m_CalcBlocks, with m_AnalysisChart choosing between them
 * where a method serves both. The arrangement m_BlockArrangeImp and the overlap flag decide
 * whether both coordinates count or just one. Searches run in list order and stop at the first
 * hit, so the order of the blocks settles ties. The methods are const and change no pane state,
 * but their "nothing found" answers differ.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "BlockAxisLink.h"
#include "DrawBlock.h"

#include <cstdlib>

namespace {

constexpr int kBorderTolerance = 3;

bool Near(int a, int b)
{
    return std::abs(a - b) <= kBorderTolerance;
}

} // namespace

int CBasicBlock::IsBlockArrangeHorz() const
{
    // The && binds before the ||, and the whole condition feeds the ?:. Arrangement 2 without
    // overlap therefore gives 1 for three blocks and 0 for four.
    return m_BlockArrangeImp == 0 || m_BlockOverlap || (m_BlockArrangeImp == 2 && m_DrawBlocks.size() <= 3) ? 1 : 0;
}

int CBasicBlock::GetBoundaryIndex(CPoint point) const
{
    return GetBoundaryIndex(point, nullptr);
}

// The result shares one number range: 10000 is the high-low box, 1000 a value-axis edge, 2000 the
// time-axis edge, -1 nothing, and small numbers are block borders. The tests run in priority
// order, so a block border beats an axis edge at the same point. The side is nonzero only for an
// overlap border.
int CBasicBlock::GetBoundaryIndex(CPoint point, int* side) const
{
    if (side)
        *side = 0;
    const CDrawBlock* price = GetPriceChtBlock(0);
    if (price && price->m_bShowHighLow && price->m_rcHighLow.PtInRect(point))
        return 10000;
    // The drawing rectangle: the plotting area between the value axes, above the time axis.
    const CRect& drawing = m_BasicBlockRegion;
    if (point.y >= drawing.top && point.y <= drawing.bottom) {
        if (!m_BlockOverlap && !m_AnalysisChart) {
            // Counts just the blocks whose width covers the point, so the answer is a place within
            // that column, not an index into m_DrawBlocks. If blocks 0 and 2 cover point.x and
            // block 1 does not, a hit on block 2's bottom gives 1.
            int counter = 0;
            for (int i = 0; i + 1 < m_DrawBlocks.size(); ++i) {
                const CRect& r = m_DrawBlocks.at(i)->m_rcBlock;
                if (point.x < r.left || point.x > r.right)
                    continue;
                if (Near(r.bottom, point.y))
                    return counter;
                ++counter;
            }
        } else if (m_BlockOverlap && !m_AnalysisChart) {
            int overlapSide = 0;
            const int border = OverlapBoundaryIndex(point, &overlapSide);
            if (border >= 0) {
                if (side)
                    *side = overlapSide;
                return border;
            }
        }
        const int axes = GetYLayerExist();
        const bool left = axes == 1 || axes == 0 || (axes == 3 && m_YLayerLeft_Auto);
        const bool right = axes == 2 || axes == 3 || axes == 0;
        // The left edge can be dragged only if the drawing area starts right of the block region,
        // which means there is room for an axis.
        if (left && drawing.left > m_BlockRegion.left && Near(point.x, drawing.left))
            return 1000;
        if (right && Near(point.x, drawing.right))
            return 1000;
    }
    // Kept outside the height test above, because the tolerance also reaches 3 pixels below
    // drawing.bottom.
    if (m_pXLayer && m_ShowXLayer && Near(point.y, drawing.bottom))
        return 2000;
    return -1;
}

CDrawBlock* CBasicBlock::GetChartPosBlock(CPoint point) const
{
    for (CDrawBlock* block : m_DrawBlocks) {
        // One extra pixel on both sides lets a point just off the block's left or right edge still
        // find it.
        CRect widened = block->m_rcBlock;
        widened.left -= 1;
        widened.right += 1;
        if (widened.PtInRect(point))
            return block;
    }
    return nullptr;
}

CDrawBlock* CBasicBlock::GetChtBlockOfPos(CPoint point, int band) const
{
    for (CDrawBlock* block : m_DrawBlocks) {
        const CRect& r = block->m_rcBlock;
        // With band 1 only one coordinate is tested: y for horizontal arrangements, x otherwise.
        // Arrangement 2 needs the full rectangle, since its blocks can share a row or a column.
        if (band == 1 && m_BlockArrangeImp != 2) {
            if (IsBlockArrangeHorz() ? (r.top <= point.y && point.y <= r.bottom) : (r.left <= point.x && point.x <= r.right))
                return block;
        } else if (r.PtInRect(point)) {
            return block;
        }
    }
    return nullptr;
}

int CBasicBlock::GetChtBlockIndex(CPoint point, int band) const
{
    // A miss gives -1 on a special chart but 0 on an ordinary pane, where 0 may also be a real hit
    // on the first block.
    if (m_AnalysisChart)
        return m_CalcBlocks[0] && m_CalcBlocks[0]->m_rcBlock.PtInRect(point) ? 0 : -1;
    const CDrawBlock* block = GetChtBlockOfPos(point, band);
    return block ? int(m_DrawBlocks.indexOf(const_cast<CDrawBlock*>(block))) : 0;
}

int CBasicBlock::GetCurrentPosIndex(CPoint point, int fromEnd) const
{
    const int rel = CalcXIdx(point.x);
    if (rel < 0)
        return -1;
    const int index = m_StartIndex + rel;
    // Counts back from the end, shift included. With 100 packets and a shift of 5, index 99 gives
    // 5 + 100 - 99 - 1 = 5.
    if (fromEnd == 1 && index >= 0)
        return m_ShiftXSize + m_PacketTotSize - index - 1;
    return index;
}

CRect CBasicBlock::GetBasicBlockRegion(CPoint point) const
{
    // Tested first, so this arrangement returns the whole region even for a point outside it; the
    // later branches can return an empty rectangle.
    if (m_BlockArrangeImp == 0)
        return m_BasicBlockRegion;
    if (m_AnalysisChart)
        return m_BasicBlockRegion.PtInRect(point) ? m_BasicBlockRegion : CRect();
    if (m_BlockArrangeImp == 1) {
        for (const CDrawBlock* block : m_DrawBlocks)
            if (block->m_rcBlock.PtInRect(point))
                return block->m_rcBlock;
        return CRect();
    }
    // Joins the heights of the blocks above and below the point; left and right come from the
    // first one found. Blocks spanning 0 to 100 and 100 to 250 give 0 to 250.
    CRect column;
    bool found = false;
    for (const CDrawBlock* block : m_DrawBlocks) {
        const CRect& r = block->m_rcBlock;
        if (point.x < r.left || point.x > r.right)
            continue;
        if (!found) {
            column = r;
            found = true;
        }
        column.top = std::min(column.top, r.top);
        column.bottom = std::max(column.bottom, r.bottom);
    }
    return found ? column : CRect();
}

CRect CBasicBlock::GetBasicBlockRegion(int block) const
{
    CRect region = m_BasicBlockRegion;
    if (const CDrawBlock* target = GetDrawBlock(block)) {
        region.left = target->m_rcBlock.left;
        region.right = target->m_rcBlock.right;
    }
    return region;
}

int CBasicBlock::GetLastChartTopPos() const
{
    if (m_AnalysisChart)
        return m_CalcBlocks[0] ? m_CalcBlocks[0]->m_rcBlock.top : -1;
    return m_DrawBlocks.isEmpty() ? -1 : m_DrawBlocks.last()->m_rcBlock.top;
}

CCalcBlock* CBasicBlock::GetGraphPosBlock(CPoint point) const
{
    // At most two slots are read, whatever m_CalcBlockCount holds, and an empty slot is passed
    // over.
    for (int i = 0; i < m_CalcBlockCount && i < 2; ++i) {
        CCalcBlock* special = m_CalcBlocks[i];
        if (!special)
            continue;
        CRect widened = special->m_rcBlock;
        widened.left -= 1;
        widened.right += 1;
        if (widened.PtInRect(point))
            return special;
    }
    return nullptr;
}

int CBasicBlock::GetGrpBlockOfPos(CPoint point, int band) const
{
    for (int i = 0; i < m_CalcBlockCount && i < 2; ++i) {
        const CCalcBlock* special = m_CalcBlocks[i];
        if (!special)
            continue;
        const CRect& r = special->m_rcBlock;
        if (band == 1 ? (r.top <= point.y && point.y <= r.bottom) : r.PtInRect(point))
            return i;
    }
    return -1;
}

int CBasicBlock::GetBlockFloatPoint(CPoint point) const
{
    // The block's forced decimals, else those of its first series: an indicator's labels
    // keep the indicator's decimals, not the price's.
    const CDrawBlock* block = GetChtBlockOfPos(point, 0);
    if (!block)
        return m_PacketFloatingPoint;
    if (block->m_nForcedDecimals >= 0)
        return block->m_nForcedDecimals;
    const int decimals = block->GetFirstFloatPoint();
    return decimals >= 0 ? decimals : m_PacketFloatingPoint;
}

int CBasicBlock::GetBlockFirstFloatPoint(int block) const
{
    int decimals = -1;
    if (m_AnalysisChart) {
        if (const CCalcBlock* special = GetCalcBlock(0))
            decimals = special->GetFirstFloatPoint();
    } else if (const CDrawBlock* target = GetDrawBlock(block)) {
        decimals = target->GetFirstFloatPoint();
    }
    // A negative count means no series supplied decimals, so the pane's own are used.
    return decimals >= 0 ? decimals : m_PacketFloatingPoint;
}

int CBasicBlock::GetBlockFirstFloatPoint(CPoint point) const
{
    if (m_AnalysisChart)
        return GetBlockFirstFloatPoint(0);
    const CDrawBlock* block = GetChtBlockOfPos(point, 0);
    const int decimals = block ? block->GetFirstFloatPoint() : -1;
    return decimals >= 0 ? decimals : m_PacketFloatingPoint;
}
