// The pane's entry points into the blocks' alignment of compared, market and user series.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"

// Period types 0 to 3 are intraday and take the intraday union; type 4 (daily) and longer take the
// daily one. The block's own result is passed back unchanged.
int CBasicBlock::AlignBlockByPeriod(CDrawBlock* block)
{
    return m_PacketPeriodType < 4 ? block->AdjustDTList_UnionIntraday() : block->AdjustDTList_UnionDaily();
}

// Aligns the price block as a whole, but only when there is something to align: some object in it
// must have close rows, and some object other than the one at position must have rows. Returns 1
// after an alignment, 0 when it was skipped.
int CBasicBlock::AdjustAllDTList(int position)
{
    const int index = GetPriceBlockIndex();
    if (!CheckBlockIndex(index, "AdjustAllDTList"))
        return 0;
    CDrawBlock* block = m_DrawBlocks.at(index);
    bool anyRows = false;
    bool otherRows = false;
    for (int p = 0; p < block->m_arrObject.size(); ++p) {
        const CObjectIndex* object = block->m_arrObject.at(p);
        // The price object counts by the pane's bar total, the others by their own close rows.
        // With position 1 and 500 pane bars, a price object at 0 makes otherRows true.
        const int rows = object->GetObjectKindType() == OBJECT_KIND_PRICE ? m_PacketTotSize
                                                                           : object->GetObjPacketCount(0, PDT_CLOSE);
        anyRows = anyRows || object->GetObjPacketCount(0, PDT_CLOSE) > 0;
        otherRows = otherRows || (p != position && rows > 0);
    }
    if (!anyRows || !otherRows)
        return 0;
    AlignBlockByPeriod(block);
    return 1;
}

int CBasicBlock::AdjustDTList(int block, int position, int oneObject)
{
    // Set before the index check, so the pane counts as compare-aligned even when the block is
    // refused.
    m_CompareAligned = 1;
    if (!CheckBlockIndex(block, "AdjustDTList"))
        return 0;
    CDrawBlock* target = m_DrawBlocks.at(block);
    return oneObject != 0 ? target->AdjustDTList(position) : AlignBlockByPeriod(target);
}

int CBasicBlock::AdjustDTList(const QString& code, QChar market, const QString& task, const QString& division,
                              int timeSeries)
{
    if (m_AnalysisChart)
        return 0;
    m_CompareAligned = 1;
    // The first block that holds the series is aligned as a whole and ends the search.
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        if (block->FindCompareObject(code, market, task, division, timeSeries) >= 0)
            return AlignBlockByPeriod(block);
    return 0;
}

int CBasicBlock::AdjustDTList(const QString& code, int flag, int oneObject)
{
    if (m_AnalysisChart)
        return 0;
    m_CompareAligned = 1;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        const int position = block->FindCompareCode(code, flag);
        if (position < 0)
            continue;
        // The whole block is aligned only if it has a price object; without one, the found object
        // is aligned alone even when oneObject is 0.
        if (oneObject == 0 && block->GetPriceObjIndex() >= 0)
            return AlignBlockByPeriod(block);
        return block->AdjustDTList(position);
    }
    return 0;
}

int CBasicBlock::AdjustMarketDTList()
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        for (CObjectIndex* object : std::as_const(block->m_arrObject))
            if (object->GetObjectKindType() == OBJECT_KIND_MARKET)
                block->AdjustMarketDTList(object, 0);
    return 1;
}

int CBasicBlock::Adjust_DataList_Count(int block, int position)
{
    if (!CheckBlockIndex(block, "Adjust_DataList_Count"))
        return 0;
    CDrawBlock* target = m_DrawBlocks.at(block);
    return target->Adjust_DataList_Count(target->GetIndexObject(position), 1);
}
