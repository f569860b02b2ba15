// The chart window's horizontal scrolling as the scroll bar and the chart area ask for it,
// and the view range another frame of a synchronised control hands it.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartMessages.h"

#include <algorithm>

LRESULT CChartWnd::OnChartHScroll(WPARAM code, LPARAM position)
{
    if (!m_pBlockChain)
        return 0;
    m_pBlockChain->OnHScroll(UINT(code), UINT(position), 0);
    // The other linked frames of the control follow the view.
    const auto* control =
        m_eOwnerType == ChartFrameOwner::Chart ? dynamic_cast<const CChartCtrl*>(m_pOwnerCtrl) : nullptr;
    if (control && control->IsScrollSync() && m_pParentMger && m_pParentMger->IsFrameSync())
        SendToControl(WM_CHART_SCROLL_SYNC, WPARAM(m_nFrameIndex),
                      LPARAM(DWORD(WORD(code)) | (DWORD(WORD(position)) << 16)));
    return 0;
}

void CChartWnd::DoMatchViewDateTime(double start, double end, int mode, int)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    const int total = m_pBasicBlock->GetPacketTotSize();
    const int first = m_pBasicBlock->SetStartDTIndex(start);
    if (first < 0 || (first == 0 && (mode == 0 || mode == 2)))
        return;
    if (m_pBasicBlock->GetEndIndex() >= total - 1 && (mode == 1 || mode == 3))
        return;
    const int last = m_pBasicBlock->SetEndDTIndex(end);
    if (last < 0 || last >= total || first >= last)
        return;
    const int count = std::min(last - first + 1, total);
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, total, count, 0, 1);
    m_pBlockChain->OnZoomChange(2, count, -1, 0, 1);
    RedrawChart();
}
