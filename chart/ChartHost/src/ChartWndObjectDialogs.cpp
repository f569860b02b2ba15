// The chart objects' property dialogs: a double click on an indicator opens its dialog, and
// what the dialogs apply reaches the main pane's selected object.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/ChartMessages.h"

LRESULT CChartWnd::OnObjectDialogApply(UINT message, LPARAM record)
{
    if (!m_pBasicBlock || !record)
        return 0;
    int result = 0;
    if (message == WM_CHART_INDICA_APPLY)
        result = m_pBasicBlock->ChangeLogicIndicaDB(reinterpret_cast<const tagLogicIndicaDB*>(record));
    else if (message == WM_CHART_MARKET_INDICA_APPLY)
        result = m_pBasicBlock->ChangeLogicMarketDB(reinterpret_cast<const tagLogicIndicaMarketDB*>(record));
    RedrawChart();
    return result;
}

void CChartWnd::OnObjectDoubleClicked()
{
    if (m_pBasicBlock && m_pBasicBlock->GetChartSELKind() == OBJECT_KIND_INDICATOR)
        m_pBasicBlock->CallLogicProperty();
}
