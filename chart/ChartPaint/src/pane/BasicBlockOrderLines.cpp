// The host's order events and the order signal, handed to the price block. A special-chart
// pane has no order lines.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartPaint/BlockChain.h"

int CBasicBlock::AddOrderSignal(CPoint point, int side, int redraw)
{
    CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    return block ? block->AddOrderSignal(point, side, redraw) : 0;
}

int CBasicBlock::DoOrderAddEvent(tagOrderLinkInfo info)
{
    CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    // Having no price block gives -1 here but 0 in AddOrderSignal, so a caller must not test the
    // two results the same way.
    return block ? block->DoOrderAddEvent(info) : -1;
}

void CBasicBlock::DoOrderAcceptEvent(int code, const QString& key)
{
    if (CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0))
        block->DoOrderAcceptEvent(code, key);
}

void CBasicBlock::DoOrderAcceptReal(tagOrderLinkInfo info)
{
    if (CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0))
        block->DoOrderAcceptReal(info);
    // This stands outside the block test: the chain is redrawn even when no price block took the
    // order. DoOrderAcceptEvent asks for no redraw of its own.
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CBasicBlock::DoOrderDeleteEvent(int mode)
{
    CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    // Leaving here also skips the redraw at the end, unlike DoOrderAcceptReal.
    if (!block)
        return;
    // Mode 1 alone deletes by tool kind; any other value, 0 or 2 alike, takes the error path with
    // code 0.
    if (mode == 1)
        block->DeleteKindANALTool(ANAL_TOOL_ORDER_LINE, 0);
    else
        block->DoOrderErrorEvent(0, 0); // the pending line of the last request, no other tool
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CBasicBlock::DoOrderErrorEvent(int code)
{
    CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0);
    // Other codes, such as 3, are dropped silently.
    if (block && (code == 0 || code == 1 || code == 2 || code == 7))
        block->DoOrderErrorEvent(code, 1);
}
