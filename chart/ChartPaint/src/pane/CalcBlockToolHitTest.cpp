// Which analysis tool of a special-chart block lies under the mouse, with the cursor it
// shows and, on a press, the grabbed point and a copy of the tool for the drag.

#include "CalcBlock.h"
#include "PaneToolLink.h"

#include "ChartPaint/ANALDraw.h"

namespace {

constexpr int kCursorArrow = 1;
constexpr int kCursorResize = 15;
constexpr int kCursorMove = 16;

int CursorOfHit(int hit, int mode)
{
    if (hit == ANAL_SELECT_SEGMENT)
        return mode == 1 ? kCursorArrow : kCursorMove;
    return hit >= 0 && hit <= 3 ? kCursorResize : kCursorMove;
}

} // namespace

int CCalcBlock::CheckSelectANALTool(int x, int y, int mode)
{
    if (mode == 1)
        m_nANALHitPoint = -1;
    const int count = GetANALCount(0);
    if (count < 1 || m_pBasicBlock->GetPacketTotSize() < 1 || m_pBasicBlock->GetPacketViewSize() < 1)
        return -1;
    for (int i = count - 1; i >= 0; --i) {
        // Past the listed tools comes the base line; a slot without a tool is a miss.
        CANALDraw* tool = i < m_arrTool.size() ? m_arrTool.at(i) : m_pBaseLineTool;
        if (!tool)
            continue;
        const int hit = tool->CheckSelectANALPos(CPoint(x, y), mode);
        if (hit == ANAL_SELECT_NONE)
            continue;
        if (mode == 1 && tool->m_eANALToolType != ANAL_TOOL_FREE_LINE)
            m_nANALHitPoint = hit;
        m_pBasicBlock->SetRBlockCursor(CursorOfHit(hit, mode));
        if (mode == 1) {
            if (!m_pANALBackup)
                m_pANALBackup = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, tool->m_eANALToolType, 1);
            m_pANALBackup->CopyANALDraw(tool, 0);
        }
        return i;
    }
    return -1;
}
