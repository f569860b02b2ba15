// The chart window's share of orders from the chart: the order credentials and the trading
// side's notices go to the main pane unchanged. The pane keeps the credentials in memory for
// its order lines; the window stores, writes and logs neither.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"

void CChartWnd::SetOrderAccount(const QString& account)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetOrderAccount(account);
}

void CChartWnd::SetOrderPassword(const QString& password)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetOrderPassword(password);
}

void CChartWnd::DoOrderAcceptEvent(int event, const QString& key)
{
    if (m_pBasicBlock)
        m_pBasicBlock->DoOrderAcceptEvent(event, key);
}

void CChartWnd::DoOrderAcceptReal(const tagOrderLinkInfo& info)
{
    if (m_pBasicBlock)
        m_pBasicBlock->DoOrderAcceptReal(info);
}

int CChartWnd::DoOrderAddEvent(const tagOrderLinkInfo& info)
{
    return m_pBasicBlock ? m_pBasicBlock->DoOrderAddEvent(info) : 0;
}
