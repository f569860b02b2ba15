// The pane's tool anchors and keyboard moves, handed to its blocks.
#include "DrawBlock.h"

void CBasicBlock::ReSetANALLists(int nearest)
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->ReSetANALLists(nearest);
}

void CBasicBlock::InitSetANALLists(int dataIndex)
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->InitSetANALLists(dataIndex);
}

// Each tool moves once by its own position: a selected tool would otherwise be moved once
// for every position. The date-time line's own move and the current data index it sets
// come with the pane's tool moves.
int CBasicBlock::MoveAllANALXIndex(int direction, int bars)
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        const int selected = block->m_nSelTool;
        block->m_nSelTool = -1;
        const int count = block->GetANALCount(0);
        for (int position = 0; position < count; ++position)
            block->MoveANALXIndex(direction, bars, position);
        block->m_nSelTool = selected;
    }
    return 1;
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

int CBasicBlock::MoveANALXIndex(int direction, int bars)
{
    CDrawBlock* block = SelectedToolBlock(m_DrawBlocks);
    return block ? block->MoveANALXIndex(direction, bars, -1) : 0;
}

int CBasicBlock::MoveANALYValue(int direction)
{
    CDrawBlock* block = SelectedToolBlock(m_DrawBlocks);
    return block ? block->MoveANALYValue(direction) : 0;
}
