// The transient marks over the stored chart picture (cross-hair and region band) taken off
// and put back, the zoom history emptied, and what the mouse handling asks of the point
// under the mouse.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartPaint/BlockChain.h"

void CBasicBlock::InitMouseRegionPos()
{
    m_MouseRegionStart.clear();
    m_MouseRegionEnd.clear();
}

void CBasicBlock::RedrawBlockChain()
{
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CBasicBlock::ReDrawScreenDC(int)
{
    if (m_HighLowLabelHover != 1 && m_MouseStartTracing != 1)
        return;
    m_MouseTraceDrawStart = 0;
    m_HighLowLabelHover = 0;
    InitOldMouseTracePos();
    if (m_pBlockChain)
        m_pBlockChain->CopyToMemDC();
}

int CBasicBlock::IsHighLowestDrawing(CPoint point) const
{
    if (m_HighLowLabelHover != 1 || m_AnalysisChart == 1)
        return 0;
    const CDrawBlock* price = GetPriceChtBlock(0);
    if (!price || price->m_bShowHighLow != 1)
        return 0;
    CRect label = price->m_rcHighLow;
    label.left -= 1;
    label.right += 1;
    return label.PtInRect(point) ? 1 : 0;
}

int CBasicBlock::IsExistPriceRegion(CPoint point) const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = GetGraphPosBlock(point);
        return !special || special->HasPriceObject() ? 1 : 0;
    }
    const CDrawBlock* block = GetChartPosBlock(point);
    return !block || block->GetPriceObjIndex() >= 0 ? 1 : 0;
}
