// The pane operations the control hands to a frame's chart window by frame id.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <cmath>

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

namespace {

constexpr int kYLayerScaleRatio = 9;
constexpr int kYLayerTopRatio = 17;
constexpr int kYLayerBottomRatio = 18;

} // namespace

void CChartWnd::SetChartBlockRatio(int block, double first, double second, int resize)
{
    // The block index comes from the caller, so it is checked against the pane's present count:
    // with three blocks, 0 to 2 pass, while -1 or 3 leaves the chart untouched.
    if (!m_pBasicBlock || block < 0 || block >= m_pBasicBlock->GetBlockCount())
        return;
    m_pBasicBlock->SetYLayer_PropertyInfo(block, kYLayerTopRatio, first);
    m_pBasicBlock->SetYLayer_PropertyInfo(block, kYLayerBottomRatio, second);
    // Without resize equal to 1 the two ratios are stored and no new layout is started here.
    if (resize == 1)
        m_pBasicBlock->ResizeBasicBlock(CRect(), 4);
}

void CChartWnd::SetChartYScaleRatio(int block, double ratio)
{
    if (!m_pBasicBlock || block < 0 || block >= m_pBasicBlock->GetBlockCount())
        return;
    // The ratio comes in as a fraction and is stored as a whole percentage: 0.256 becomes 26.
    m_pBasicBlock->SetYLayer_PropertyInfo(block, kYLayerScaleRatio, std::round(ratio * 100.0));
}

void CChartWnd::SetShowBlockExBtn(int show, int redraw)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->SetShowBlockExBtn(show);
    // The switch is already set whatever redraw says; update() only queues a repaint, so several
    // calls in a row can share one.
    if (redraw == 1)
        update();
}
