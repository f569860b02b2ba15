// Selection, mouse and Delete-key services the chart area calls whose own work has not
// landed yet: until it does, no stored tool counts as selected, nothing is put back on the
// screen and the mouse and the Delete key do nothing.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"

int CBasicBlock::IsANALSelected() const { return 0; }
void CBasicBlock::ReDrawScreenDC() {}
void CBasicBlock::InitMouseRegionPos() {}
void CBasicBlock::SetRBlockCursor(int type) { m_RBlockCursor = type; }
int CBasicBlock::DeleteKeyEvent() { return -1; }

void CBasicBlock::RedrawBlockChain()
{
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
