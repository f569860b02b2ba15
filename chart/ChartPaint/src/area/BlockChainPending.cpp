// Chart-area services the set-up calls whose own work has not landed yet: until it does,
// there is no live sheet to close.
#include "ChartPaint/BlockChain.h"

void CBlockChain::CloseAllExcel()
{
    m_bExcelOpened = 0;
}
