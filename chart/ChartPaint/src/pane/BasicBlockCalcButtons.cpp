// The caption buttons of the special-chart blocks of an analysis-chart pane: shown pressed
// on the press, carried out on the release (the block toggles its own log scale, inverted
// scale and maximised state).
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/PaneMouseCodes.h"

bool CBasicBlock::PressCalcCaptionButton(CPoint point)
{
    for (CCalcBlock* block : m_CalcBlocks) {
        if (!block || block->m_rcBlock.IsRectEmpty() || block->CheckBlockButtons(point.x, point.y, 1) < 0)
            continue;
        m_EventRedrawn = 1;
        RedrawBlockChain();
        return true;
    }
    return false;
}

void CBasicBlock::ReleaseCalcCaptionButton(CPoint point)
{
    if (PaneMouse::FixedFrame(m_ChartFrameType))
        return;
    for (CCalcBlock* block : m_CalcBlocks) {
        if (!block || block->m_rcBlock.IsRectEmpty())
            continue;
        const int button = block->CheckBlockButtons(point.x, point.y, 0);
        if (button < 0)
            continue;
        // The block has toggled its own state; the pane redraws it.
        m_CheckingExStatus = button;
        m_ReleaseRedraw = 1;
        return;
    }
}
