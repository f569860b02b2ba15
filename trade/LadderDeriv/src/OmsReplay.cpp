// The replay of the order-management data controls after a series list: the new rows
// get the open orders and positions the controls hold, open orders first.
#include "LadderDerivBase.h"

#include "MyOmsDataCtrl.h"

namespace LadderDeriv {

void CLadderDerivBase::ReplayOmsControls()
{
    if (m_pOmsOrders)
        m_pOmsOrders->OnRcvList(0);
    if (m_pOmsPositions)
        m_pOmsPositions->OnRcvList(0);
}

} // namespace LadderDeriv
