// The left press, release and double click of a pane of special charts, handed to the
// special-chart block under the point: it draws, grabs and copies its tools there.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"

bool CBasicBlock::OfferPressToCalcBlock(UINT flags, CPoint point)
{
    for (int i = 0; i < m_CalcBlockCount && i < int(m_CalcBlocks.size()); ++i) {
        CCalcBlock* block = m_CalcBlocks[i];
        if (!block || !block->m_rcBlock.PtInRect(point))
            continue;
        m_ToolBlockIndex = -1;
        const int taken = block->OnLButtonDown(flags, point);
        FreeAllObjSelected();
        if (taken != 1)
            return false;
        m_ReleaseRedraw = 0;
        m_ToolBlockIndex = i;
        RedrawBlockChain();
        return true;
    }
    return false;
}

bool CBasicBlock::ReleaseToCalcBlock(UINT flags, CPoint point)
{
    CCalcBlock* pressed = m_ToolBlockIndex >= 0 ? GetCalcBlock(m_ToolBlockIndex) : nullptr;
    if (!pressed)
        return true;
    if (GetGrpBlockOfPos(point, 0) == m_ToolBlockIndex) {
        const int ended = pressed->OnLButtonUp(flags, point);
        // A finished placement shows as the chart draws it, not as the rubber band.
        if (ended == 1)
            RedrawBlockChain();
        return ended != 0;
    }
    // Released away from the block that took the press: the tool being drawn is given up.
    pressed->InitANALToolDraw();
    return true;
}

bool CBasicBlock::OfferDblClkToCalcBlock(UINT flags, CPoint point)
{
    // The market map covers its pane: every double click there drills into it.
    CCalcBlock* block = m_PriceKind == 42 ? GetCalcBlock(0) : GetGraphPosBlock(point);
    if (!block)
        return false;
    // The caption buttons took the clicks of a double click as presses of their own: the
    // double click opens no dialog of the tool or object selected below them.
    if (block->CheckBlockButtonPos(point.x, point.y) == 1)
        return true;
    return block->OnLButtonDblClk(flags, point) == 1 || block->m_nPriceKind == 42;
}
