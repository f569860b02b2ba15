// The chart window's zoom events: one zoom step in or out, the whole data in view on or
// off, a view count set, and the re-check of whether all data is in view (event 4, the
// window's own). The period's view counts of the request record follow, the frame's slider
// and show-all state too, and the host hears the view count and the total (code 12).

#include "ChartWnd.h"

#include "ChartManager.h"
#include "ChartScrollBar.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

namespace {

constexpr int kRecheckShowAll = 4;
constexpr int kSetViewNoSlider = 5;
constexpr int kShowAll = 0;
constexpr int kHostViewCount = 12;

// Analysis charts of these price kinds count their records like the main data.
bool CountsMainRecords(int priceKind)
{
    return priceKind == 18 || priceKind == 12 || priceKind == 15 || priceKind == 36;
}

} // namespace

LRESULT CChartWnd::OnChartZoomChange(int event, int value)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return 1;
    if (m_bForceSpace)
        SetForceSpaceSize(0);
    if (event != kRecheckShowAll)
        m_pBlockChain->OnZoomChange(ENZoomEventType(event), value, -1, 1, 1);
    const bool analysis = m_pBasicBlock->IsAnalysisChart() == 1;
    const int total = analysis ? m_pBasicBlock->GetPacketTotSize(ENPacketMemoryType(0), ENPacketDataType(4))
                               : m_pBasicBlock->GetPacketTotSize();
    const int view = m_pBasicBlock->GetPacketViewSize();
    if (IsValidPeriodType(m_nPeriodType)) {
        const int p = m_nPeriodType;
        if (event == kShowAll && value != 0) {
            m_CommRequest.nView[p] = total;
            m_CommRequest.nViewUser[p] = -1;
        } else if (event == -1 || event == 1 || event == 2 || event == kRecheckShowAll || event == kSetViewNoSlider
                   || event == kShowAll) {
            m_arShowAllPrev[p] = 0;
            m_CommRequest.nView[p] = view;
            m_CommRequest.nViewUser[p] = view;
        }
    }
    if (event != kSetViewNoSlider && m_pParentMger)
        m_pParentMger->SetSliderPos(0, m_pBasicBlock->GetPacketTotSize(), view);
    if (event != kRecheckShowAll) {
        CalcEquiXWidthSize(view);
    } else {
        const int compared = analysis && !CountsMainRecords(int(m_pBasicBlock->GetPriceKind()))
                                 ? m_pBasicBlock->GetPacketTotSize(ENPacketMemoryType(7), ENPacketDataType(4))
                                 : total;
        const int all = view >= compared ? 1 : 0;
        m_pBasicBlock->SetFullSizeStatus(all);
        m_pBlockChain->SetShowAllStatus(all);
        if (m_pParentMger)
            m_pParentMger->SetShowAllStatus(all);
    }
    SendHostEvent(kHostViewCount, LPARAM(MAKELONG(WORD(view), WORD(total))));
    if (event == kRecheckShowAll)
        RedrawChart();
    return 1;
}

void CChartWnd::DoZoomChange(int kind, int count, int redraw)
{
    if (m_pBlockChain)
        m_pBlockChain->OnZoomChange(ENZoomEventType(kind), count, -1, redraw, 1);
}
