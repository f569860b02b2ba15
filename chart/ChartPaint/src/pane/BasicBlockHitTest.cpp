// What a double-click in the pane selected, and where a dragged chart object would land.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include <cfloat>

namespace {

// The selection kinds the pane adds to the objects' own kinds (0-12).
constexpr int SEL_KIND_ISSUE = 7;
constexpr int SEL_KIND_TOOL = 13;
constexpr int SEL_KIND_YAXIS = 14;
constexpr int SEL_KIND_XAXIS = 15;
constexpr int SEL_KIND_SWING = 16;

// The strip along a block's edge that places a dragged object in a new block beside it.
constexpr int EDGE_STRIP = 3;

// A target is one number: i means into block i, i - 0.5 a new block before it and i + 0.5 one
// after it, so 1.5 lies between blocks 1 and 2 from either side. AFTER_LAST is fixed and does not
// follow the block count.
constexpr float NO_TARGET = FLT_MAX;
constexpr float BEFORE_FIRST = -0.5f;
constexpr float AFTER_LAST = 100.5f;

// A template because it reads the same members from CCalcBlock and CDrawBlock; either layer may be
// null, which counts as not hit.
template <typename Block>
bool OnValueAxis(const Block& block, CPoint point)
{
    return (block.m_pLeftYLayer && block.m_pLeftYLayer->m_rcLayer.PtInRect(point))
           || (block.m_pRightYLayer && block.m_pRightYLayer->m_rcLayer.PtInRect(point));
}

} // namespace

// Stops at the first match: the X axis, the Y axes, then what the blocks hold as selected. The
// point matters only for the axes; the rest reads selection state already set. With no match
// m_ChartSELKind keeps and returns its earlier value. m_ChartSELedYIndex is written only together
// with SEL_KIND_YAXIS.
int CBasicBlock::CheckChartSELKind(CPoint point)
{
    if (m_pXLayer && m_pXLayer->m_rcLayer.PtInRect(point)) {
        m_ChartSELKind = SEL_KIND_XAXIS;
        return m_ChartSELKind;
    }
    if (m_AnalysisChart) {
        // Special-chart blocks have no overlays: a selected drawing, then a selected object.
        for (int i = 0; i < int(m_CalcBlocks.size()); ++i) {
            const CCalcBlock* block = m_CalcBlocks[i];
            if (block && !block->m_rcBlock.IsRectEmpty() && OnValueAxis(*block, point)) {
                m_ChartSELKind = SEL_KIND_YAXIS;
                // The index counts within m_CalcBlocks here but within m_DrawBlocks below, so its
                // meaning depends on m_AnalysisChart.
                m_ChartSELedYIndex = i;
                return m_ChartSELKind;
            }
        }
        for (const CCalcBlock* block : m_CalcBlocks) {
            if (!block || block->m_rcBlock.IsRectEmpty())
                continue;
            if (!block->m_arrTool.isEmpty() && block->m_nSelANAL >= 0) {
                m_ChartSELKind = SEL_KIND_TOOL;
                return m_ChartSELKind;
            }
            if (const CObjectIndex* selected = block->GetSelectedObject()) {
                m_ChartSELKind = selected->GetObjectKindType();
                return m_ChartSELKind;
            }
        }
        return m_ChartSELKind;
    }
    // Every block's axes before any block's selection.
    for (int i = 0; i < int(m_DrawBlocks.size()); ++i) {
        const CDrawBlock* block = m_DrawBlocks[i];
        if (!block->m_rcBlock.IsRectEmpty() && OnValueAxis(*block, point)) {
            m_ChartSELKind = SEL_KIND_YAXIS;
            m_ChartSELedYIndex = i;
            return m_ChartSELKind;
        }
    }
    for (const CDrawBlock* block : m_DrawBlocks) {
        if (block->m_rcBlock.IsRectEmpty())
            continue;
        // A tool counts only with a selected part; with part -1 the block's selected object, issue
        // or swing gets its turn.
        if (!block->m_arrTool.isEmpty() && block->m_nSelTool >= 0 && block->m_nSelToolPart != -1) {
            m_ChartSELKind = SEL_KIND_TOOL;
            return m_ChartSELKind;
        }
        if (const CObjectIndex* selected = block->GetSelectedObject()) {
            m_ChartSELKind = selected->GetObjectKindType();
            return m_ChartSELKind;
        }
        if (block->m_bIssueSelected) {
            m_ChartSELKind = SEL_KIND_ISSUE;
            return m_ChartSELKind;
        }
        if (block->m_bSwingSelected) {
            m_ChartSELKind = SEL_KIND_SWING;
            return m_ChartSELKind;
        }
    }
    return m_ChartSELKind;
}

// Positions before or after the whole row or column of blocks are settled first; then the blocks
// are searched in index order and the first strip or middle holding the point wins. Empty blocks
// are passed over but still count in the index.
float CBasicBlock::CheckSelObjBlockIndex(CPoint point) const
{
    const int source = GetSelObjBlockIndex();
    if (source < 0 || source >= int(m_DrawBlocks.size()))
        return NO_TARGET;
    const CDrawBlock* sourceBlock = m_DrawBlocks[source];
    // A lone object dropped into a block of its own would only go back where it was.
    const bool alone = sourceBlock->m_arrObject.size() == 1;
    CRect chart;
    sourceBlock->GetChartRect(chart);

    enum { Stacked, SideBySide, Grid } layout;
    if (IsBlockArrangeHorz())
        layout = Stacked;
    else if (m_BlockArrangeImp == 1)
        layout = SideBySide;
    else
        layout = Grid;

    // Which way the point left the source: 1 before it (above or left), -1 after it.
    int direction = 0;
    // Tiles have no single axis to compare along, so in Grid the direction stays 0 and both edge
    // strips count.
    if (layout != Grid) {
        const bool stacked = layout == Stacked;
        const int p = stacked ? point.y : point.x;
        const int chartStart = stacked ? chart.top : chart.left;
        const int chartEnd = stacked ? chart.bottom : chart.right;
        if (p < chartStart)
            direction = 1;
        else if (p > chartEnd)
            direction = -1;
        const int regionStart = stacked ? m_BlockRegion.top : m_BlockRegion.left;
        const int regionEnd = stacked ? m_BlockRegion.bottom : m_BlockRegion.right;
        const int blocksEnd = stacked ? m_NowBasicBlock.bottom : m_NowBasicBlock.right;
        if (p <= regionStart)
            return BEFORE_FIRST;
        // Free space after the blocks but inside the region. Past the region's end nothing is
        // returned here and the search below decides.
        if (p >= blocksEnd && p <= regionEnd)
            return AFTER_LAST;
        if (direction == 0 && !chart.PtInRect(point) && alone)
            return NO_TARGET;
    }

    for (int i = 0; i < int(m_DrawBlocks.size()); ++i) {
        CRect r = m_DrawBlocks[i]->m_rcBlock;
        if (r.IsRectEmpty())
            continue;
        if (layout == Grid) {
            const bool insideAcross = r.left < point.x && point.x < r.right;
            if (point.y < m_NowBasicBlock.top && r.top <= m_NowBasicBlock.top && insideAcross)
                return i == 0 ? BEFORE_FIRST : i + 0.5f;
            if (point.y > m_NowBasicBlock.bottom && r.bottom >= m_NowBasicBlock.bottom && insideAcross)
                return i + 0.5f;
        }
        CRect first = r, second = r, middle = r;
        if (layout == SideBySide) {
            // Side by side only the horizontal position matters, so the rectangles are stretched
            // to the region's full height.
            r.top = first.top = second.top = middle.top = m_BlockRegion.top;
            r.bottom = first.bottom = second.bottom = middle.bottom = m_BlockRegion.bottom;
            first.right = r.left + EDGE_STRIP;
            second.left = r.right - EDGE_STRIP;
            if (direction == -1)
                middle.right = second.left;
            else
                middle.left = first.right;
        } else {
            if (layout == Stacked) {
                r.left = first.left = second.left = middle.left = m_BlockRegion.left;
                r.right = first.right = second.right = middle.right = m_BlockRegion.right;
            }
            // For a block from 100 to 200 the strips are 100 to 103 and 197 to 200. With direction
            // 1 the middle is 103 to 200 and only the first strip counts; with -1 it is 100 to 197
            // and only the second counts.
            first.bottom = r.top + EDGE_STRIP;
            second.top = r.bottom - EDGE_STRIP;
            if (direction == -1)
                middle.bottom = second.top;
            else
                middle.top = first.bottom;
        }
        // The strips are tested before the middle: with direction 0 the middle still covers the
        // second strip and would otherwise claim it.
        if (first.PtInRect(point) && direction != -1)
            return alone && i == source ? NO_TARGET : i - 0.5f;
        if (second.PtInRect(point) && direction != 1)
            return alone && i == source ? NO_TARGET : i + 0.5f;
        if (middle.PtInRect(point))
            return float(i);
    }
    return NO_TARGET;
}
