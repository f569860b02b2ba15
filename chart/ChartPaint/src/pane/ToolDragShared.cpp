/*
 * Decides from a tool's type, and for two types from a setting of the tool as well, whether its
 * third point follows a move of the whole tool; unlisted types answer false.
 */
#include "ToolDragShared.h"

#include "ChartPaint/ANALDraw.h"

namespace tool_drag {

bool MovesThirdWithBody(const CANALDraw& tool)
{
    switch (tool.m_eANALToolType) {
    case ANAL_TOOL_DOUBLE_TREND:
    case ANAL_TOOL_DOUBLE_BAND:
    case ANAL_TOOL_FIBO_TARGET:
    case ANAL_TOOL_ANDREW_PITCHFORK:
    case ANAL_TOOL_SILVER_RULE:
    case ANAL_TOOL_DOUBLING_RULE:
    case ANAL_TOOL_TARGET_ENV:
    case ANAL_TOOL_TARGET_NT:
    case ANAL_TOOL_TEXT:
        return true;
    case ANAL_TOOL_POSITION_INFO:
        // Extended to the left, the box keeps its third point out of the move.
        return tool.m_nLeftExtend != 1;
    case ANAL_TOOL_SHAPE_TRIANGLE:
        return tool.m_nFullMoving == 1;
    default:
        return false;
    }
}

} // namespace tool_drag
