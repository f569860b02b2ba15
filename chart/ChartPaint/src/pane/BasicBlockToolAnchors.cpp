// The pane's tool anchors and keyboard moves, handed to its blocks.
#include "CalcBlock.h"
#include "DrawBlock.h"

void CBasicBlock::ReSetANALLists(int nearest)
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->ReSetANALLists(nearest);
    for (CCalcBlock* special : std::as_const(m_CalcBlocks))
        if (special)
            special->ReSetANALLists(nearest);
}

void CBasicBlock::InitSetANALLists(int dataIndex)
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->InitSetANALLists(dataIndex);
}

// Each tool moves once by its own position: a selected tool would otherwise be moved once
// for every position. The tools of special charts move with those charts.
int CBasicBlock::MoveAllANALXIndex(int direction, int bars)
{
    bool lineMoved = false;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        const int selected = block->m_nSelTool;
        block->m_nSelTool = -1;
        const int count = block->GetANALCount(0);
        for (int position = 0; position < count; ++position)
            block->MoveANALXIndex(direction, bars, position);
        block->m_nSelTool = selected;
        // The count takes in the date-time line where it is the compare base line.
        lineMoved = lineMoved || (block == GetPriceChtBlock(0) && count > block->m_arrTool.size());
    }
    if (m_ShowDateTimeLine == 1) {
        if (!lineMoved)
            MoveDateTimeLine(direction, bars);
        else if (const CDrawBlock* price = GetPriceChtBlock(0))
            m_CurrentDataIndex = price->GetANALFirstXIndex();
    }
    return 1;
}

int CBasicBlock::MoveDateTimeLine(int direction, int bars)
{
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return 0;
    // The selected position one past the list names the block's date-time line.
    const int selected = price->m_nSelTool;
    price->m_nSelTool = int(price->m_arrTool.size());
    const int moved = price->MoveANALXIndex(direction, bars, -1);
    price->m_nSelTool = selected;
    m_CurrentDataIndex = price->GetANALFirstXIndex();
    return moved;
}

namespace {

// The first block with a selected tool (a hit part too), or null.
CDrawBlock* SelectedToolBlock(const QList<CDrawBlock*>& blocks)
{
    for (CDrawBlock* block : blocks)
        if (block->GetANALCount(0) >= 1 && block->m_nSelTool >= 0 && block->m_nSelToolPart != -1)
            return block;
    return nullptr;
}

} // namespace

namespace {

// The special-chart block whose tool the keyboard moves: the first one with a selection.
CCalcBlock* SelectedSpecialBlock(const std::array<CCalcBlock*, 2>& blocks)
{
    for (CCalcBlock* block : blocks)
        if (block && block->m_nSelANAL >= 0 && block->m_nSelANAL < block->GetANALCount(0))
            return block;
    return nullptr;
}

} // namespace

int CBasicBlock::MoveANALXIndex(int direction, int bars)
{
    if (m_AnalysisChart == 1) {
        CCalcBlock* special = SelectedSpecialBlock(m_CalcBlocks);
        return special ? special->MoveANALXIndex(direction, bars) : 0;
    }
    if (CDrawBlock* block = SelectedToolBlock(m_DrawBlocks))
        if (const int moved = block->MoveANALXIndex(direction, bars, -1))
            return moved;
    return m_ShowDateTimeLine == 1 ? MoveDateTimeLine(direction, bars) : 0;
}

int CBasicBlock::MoveANALYValue(int direction)
{
    if (m_AnalysisChart == 1) {
        CCalcBlock* special = SelectedSpecialBlock(m_CalcBlocks);
        return special ? special->MoveANALYValue(direction) : 0;
    }
    CDrawBlock* block = SelectedToolBlock(m_DrawBlocks);
    return block ? block->MoveANALYValue(direction) : 0;
}
