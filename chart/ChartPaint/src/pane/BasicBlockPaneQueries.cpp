// The pane's answers about its news object, its selected object's block, the market-data
// query keys, the point-and-figure box and the time axis' grid position.
#include "ChartPaint/BasicBlock.h"

#include "axes/XLayer.h"
#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

CObjectIndex* CBasicBlock::GetNewsObject() const
{
    const int index = GetNewsBlockIndex();
    // The test has to come before at(), which needs an index inside the list.
    if (index < 0)
        return nullptr;
    const CDrawBlock* block = m_DrawBlocks.at(index);
    return block->GetIndexObject(block->GetNewsObjIndex());
}

CDrawBlock* CBasicBlock::GetSelectedObjChtBlock() const
{
    // The first match in list order wins. A selected swing or issue counts only while it is shown,
    // so a hidden one does not make its block the answer.
    for (CDrawBlock* block : m_DrawBlocks)
        if (block->m_nSelObject >= 0 || (block->m_bShowSwing && block->m_bSwingSelected)
            || (block->m_bShowIssue && block->m_bIssueSelected))
            return block;
    return nullptr;
}

int CBasicBlock::GetMarketQueryInfo(int n, QString& code, QString& market, QString& gubun, QString& mkTask,
                                    int& frequency) const
{
    code.clear();
    market.clear();
    gubun.clear();
    mkTask.clear();
    frequency = 0;
    // Only a negative n gives 0. An n without an object still gives 1, with the strings empty and
    // the frequency 0 from the clearing above, so callers must look at the code itself.
    if (n < 0)
        return 0;
    if (const CObjectIndex* object = GetMarketSubObject(n)) {
        code = object->GetObjCompCode();
        market = object->GetObjCompMarket();
        gubun = object->GetObjCompGubun();
        mkTask = object->GetObjCompMkTask();
        frequency = object->GetObjFrequncy();
    }
    return 1;
}

int CBasicBlock::GetPNFYPixelHeight() const
{
    // -1 means there is no special-chart block to ask.
    return m_CalcBlocks[0] ? m_CalcBlocks[0]->m_nPNFBoxPixels : -1;
}

int CBasicBlock::GetXGridDspPos() const
{
    return m_pXLayer ? m_pXLayer->m_nGridPos : 1;
}
