// The chart objects' property dialogs: a double click on an indicator, a signal, a pattern or
// a region opens its dialog, and what the dialogs apply reaches the main pane's selected
// object.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/ChartMessages.h"

LRESULT CChartWnd::OnObjectDialogApply(UINT message, WPARAM save, LPARAM record)
{
    if (!m_pBlockChain || !record)
        return 0;
    // The chart area applies the record to the selected object and, on OK (save 1), writes
    // the user's default copy of the indicator that the next chart starts from.
    int result = 1;
    if (message == WM_CHART_INDICA_APPLY)
        result = m_pBlockChain->ChangeLogicIndicaDB(reinterpret_cast<const tagLogicIndicaDB*>(record), int(save));
    else if (message == WM_CHART_MARKET_INDICA_APPLY)
        m_pBlockChain->ChangeLogicMarketDB(reinterpret_cast<const tagLogicIndicaMarketDB*>(record), int(save));
    RedrawChart();
    return result;
}

void CChartWnd::OnObjectDoubleClicked()
{
    if (!m_pBasicBlock)
        return;
    // Indicators, market items, compare analyses and the signal, pattern and region objects
    // have their own dialogs; a strategy's double click opens its conditions (the window's
    // optimizer) instead.
    switch (m_pBasicBlock->GetChartSELKind()) {
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_MARKET:
    case OBJECT_KIND_COMPARE_ANALYSIS:
    case OBJECT_KIND_SIGNAL:
    case OBJECT_KIND_PATTERN:
    case OBJECT_KIND_REGION:
        m_pBasicBlock->CallLogicProperty();
        break;
    default:
        break;
    }
}
