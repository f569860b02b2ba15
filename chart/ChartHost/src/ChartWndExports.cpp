// The chart window's exports, as its menu commands call them.
#include "ChartWnd.h"

#include "ChartPaint/BlockChain.h"

QString CChartWnd::ExportChartPdf()
{
    if (!m_pBlockChain)
        return {};
    return m_pBlockChain->PrintAsPDF(GetSafeHwnd(), m_pBlockChain->GetWindowSurface().Image());
}
