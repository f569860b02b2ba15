// Chart-area services the set-up and drawing call whose own work has not landed yet: until
// it does, the scroll bar is left as it is and there is no live sheet to close.
#include "ChartPaint/BlockChain.h"

void CBlockChain::SetHScrollRange(int, int, int, int) {}
void CBlockChain::ResizePacketScroll(int, int) {}
void CBlockChain::CloseAllExcel()
{
    m_bExcelOpened = 0;
}
