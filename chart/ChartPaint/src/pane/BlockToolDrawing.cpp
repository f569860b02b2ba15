/*
 * Tells which drawing tools span the pane's whole height and draws one tool clipped to its region.
 * The region is the block's rectangle, with top and bottom taken from the pane when full height is
 * asked for.
 */
#include "BlockToolDrawing.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"

bool ToolRunsFullHeight(int kind, bool specialBlock)
{
    switch (kind) {
    case ANAL_TOOL_EXT_CROSS_LINE:
        return !specialBlock;
    case ANAL_TOOL_AUTO_TREND:
        return specialBlock;
    case ANAL_TOOL_VERT_LINE:
    case ANAL_TOOL_CROSS_LINE:
    case ANAL_TOOL_VERT_BAND:
    case ANAL_TOOL_FIBO_VRETRACE:
    case ANAL_TOOL_FIBO_TIME_ZONE:
    case ANAL_TOOL_TIME_CYCLE:
    case ANAL_TOOL_GANN_GRID:
    case ANAL_TOOL_TARGET_RETURN:
    case ANAL_TOOL_STOP_LOSS:
    case ANAL_TOOL_TURN_LINE:
    case ANAL_TOOL_TURN_FAN:
    case ANAL_TOOL_ILMOK_TIME_ZONE:
        return true;
    default:
        return false;
    }
}

void DrawBlockToolClipped(CANALDraw& tool, int rop, QPainter* dc, const BlockToolDraw& how)
{
    CRect region = how.block;
    if (how.fullHeight && how.pane) {
        const CRect whole = how.pane->GetBasicBlockRegion();
        region.top = whole.top;
        region.bottom = whole.bottom;
    }
    tool.m_rcANALRegion = region;
    // Has to stay a named local: its destructor puts the old clipping back on both ways out, the
    // early return included.
    const ToolClip clip(dc ? dc : how.surface, region);
    if (how.outlineOnly) {
        tool.DrawANALMovingRect(rop, dc);
        return;
    }
    // Reached only for a full drawing; an outline leaves the tool's selected flag and block index
    // as they were.
    tool.m_bANALSelected = how.selected ? 1 : 0;
    tool.m_nBlockIndex = how.blockIndex;
    tool.DrawANALTool(rop, dc);
    if (how.selected && tool.m_eANALToolType != ANAL_TOOL_FREE_LINE)
        tool.DrawANALSelected(rop, dc);
}
