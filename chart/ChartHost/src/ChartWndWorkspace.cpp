// A frame's chart setting handed over by a restored workspace: the window takes the item,
// the period and the counts of the record as its own and the chart area takes the panes
// and objects.
#include "ChartWnd.h"
#include "ChartWndStatusFields.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BlockChain.h"

using namespace chart_status;

void CChartWnd::ApplyWorkspaceProperty(const CProperty_BASE& record)
{
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    CProperty_BASE& p = *m_pGlobalProperty;
    p.CopyProperty(&record, 0, 1);
    m_strItemCode = WithoutTrailingBlanks(p.m_data.m_itemCode);
    m_strItemName = p.m_data.m_itemName;
    m_strMarketCode = WithoutTrailingBlanks(RecordMarket(p));
    m_strMarketTask = WithoutTrailingBlanks(RecordMarketTask(p));
    m_strCodeGubun = WithoutTrailingBlanks(RecordGubun(p));
    for (int i = 0; i < PERIOD_COUNT; ++i)
        m_arPeriodValue[i] = p.m_data.m_periodValues[size_t(i)];
    const int period = p.m_data.m_periodType;
    if (IsValidPeriodType(period)) {
        m_nPeriodType = period;
        m_CommRequest.nPeriodType = period;
        m_CommRequest.nPrdValue[period] = m_arPeriodValue[period];
        if (p.m_data.m_totalCount > 0)
            m_CommRequest.nTot[period] = m_CommRequest.nTotUser[period] = m_nReqTotCount = p.m_data.m_totalCount;
    }
    if (p.m_data.m_viewCount > 0)
        m_nLastViewSize = p.m_data.m_viewCount;
    // The item came with the workspace, not through a start of a new item: its trend lines
    // are loaded with its first answer as a new item's are.
    if (!m_strItemCode.isEmpty() && m_bItemLink == 1)
        m_bLoadToolsAfterAnswer = 1;
    if (m_pBlockChain)
        m_pBlockChain->ChangeChtGlobalProperty(&p, 0, 1, -1);
    // In workspace mode the status load takes the request from the item set above.
    const int workspaceMode = m_bWorkspacePropMode;
    m_bWorkspacePropMode = 1;
    LoadChartStatus(0, 0, 1, 0);
    m_bWorkspacePropMode = workspaceMode;
}

