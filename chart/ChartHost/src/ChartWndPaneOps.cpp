// The pane operations the control hands to a frame's chart window by frame id.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

void CChartWnd::ChangeShowXLayer(int show)
{
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeShowXLayer(show);
}

void CChartWnd::ResizeBlockChain(int value)
{
    if (m_pBlockChain)
        m_pBlockChain->ResizeBlockChain(value);
}

void CChartWnd::SetShowBlockExBtn(int show, int redraw)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->SetShowBlockExBtn(show);
    if (redraw == 1)
        update();
}
