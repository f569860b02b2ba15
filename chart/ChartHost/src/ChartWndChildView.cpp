// The chart window's side of the bars' child view and of the mini-chart indicator dialog.

#include "ChartAddOwnerOf.h"
#include "ChartManager.h"
#include "ChartWnd.h"
#include "MiniChartIndicaAdd.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostResources.h"

#include "ChartPaint/BasicBlock.h"

int CChartWnd::GetCalcPriceKind()
{
    return m_pBasicBlock ? int(m_pBasicBlock->GetCalcPriceKind()) : -1;
}

int CChartWnd::ChangePriceKind(int kind, int overlap)
{
    if (!m_pBasicBlock)
        return -1;
    const int before = GetObjPriceType();
    if (overlap != 1)
        return ChangePriceKindType(kind, 0);
    // The overlap kind as the window's own menu rows set it.
    m_pBasicBlock->SetCalcPriceKind(ENPriceKindType(kind));
    RedrawChart();
    return before;
}

void CChartWnd::ShowUserMessage(const QString& text, int milliseconds)
{
    ShowChartMessage(text, milliseconds);
}

int CChartWnd::IsFrameSync()
{
    return m_pParentMger ? m_pParentMger->IsFrameSync() : 0;
}

int CChartWnd::CallMiniChartIndicaAdd()
{
    ChartAddOwnerOf<CChartCtrl> owner(OwnerChartCtrl());
    chart_host::DllInstanceSwitcher resources;
    CMiniChartIndicaAdd dialog(this);
    dialog.m_pChartWnd = this;
    dialog.m_pChartCtrl = &owner;
    dialog.m_strPathChtSys = m_strPathChtSys;
    dialog.m_strPathChtUser = m_strPathChtUser;
    dialog.m_strChtTRNumber = m_strChtTRNumber;
    dialog.DoModal();
    return 1;
}
