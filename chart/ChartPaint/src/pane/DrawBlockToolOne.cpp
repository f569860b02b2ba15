// One analysis tool of the block drawn on its own: its region and clipping, its selected
// state and block index, and the full drawing or, for the box tools being dragged, their
// outline.
#include "DrawBlock.h"
#include "BlockToolDrawing.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/ANALDraw.h"

#include <QPainter>

namespace {

// The text, symbol, value, signal and order tools: dragged, only their outline moves.
bool DragsAsOutline(int kind)
{
    return kind == ANAL_TOOL_TEXT || kind == ANAL_TOOL_SYMBOL || kind == ANAL_TOOL_POSITION_INFO
           || kind == ANAL_TOOL_SIGNAL || kind == ANAL_TOOL_ORDER_LINE;
}

} // namespace

void CDrawBlock::DrawANALToolOne(QPainter* dc, int tool, int rop, int compareBase)
{
    CANALDraw* draw = nullptr;
    if (compareBase)
        draw = m_pCompareBaseLine;
    else if (tool >= 0 && tool < m_arrTool.size())
        draw = m_arrTool.at(tool);
    if (!draw)
        return;
    const int kind = draw->m_eANALToolType;

    // A line-points tool shows no selection while it is dragged, nor while the pane draws
    // tools continuously (its points are still being added).
    const bool selected = !compareBase && tool == m_nSelTool;
    const bool pointsInProgress =
        kind == ANAL_TOOL_POINTS_INFO && (rop == ANAL_DRAW_NOT_XOR || (m_pBasicBlock && m_pBasicBlock->IsANALContinue()));
    BlockToolDraw how{m_rcBlock, m_pBasicBlock, m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr};
    how.fullHeight = draw->m_nFullRegExtend == 1 && ToolRunsFullHeight(kind, false);
    how.outlineOnly = rop == ANAL_DRAW_NOT_XOR && DragsAsOutline(kind);
    how.selected = selected && !pointsInProgress;
    how.blockIndex = m_byBlockIndex;
    DrawBlockToolClipped(*draw, rop, dc, how);
}
