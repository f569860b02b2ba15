// The drawn tools' property dialogs: a pane asks this window for its selected tool's dialog,
// the main pane opens it with this window as the receiver of what the user applies, and the
// applied records go to the main pane's selected tool.
#include "ChartWnd.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartDialogs/ToolRecords.h"
#include "ChartKernel/ChartMessages.h"

LRESULT CChartWnd::OnANALPropertyCall(WPARAM wParam, LPARAM lParam)
{
    if (!m_pBasicBlock)
        return 0;
    const int toolKind = int(wParam & 0xFFFF);
    const int pointKind = int(short((wParam >> 16) & 0xFFFF));
    const int block = int(lParam & 0xFFFF);
    const int tool = int((lParam >> 16) & 0xFFFF);
    return m_pBasicBlock->RunANALPropertyDialog(m_hWnd.Get(), toolKind, pointKind, block, tool, m_nPeriodType,
                                                m_strPathChtUser, m_nFXOrderChart);
}

LRESULT CChartWnd::OnANALToolApply(UINT message, LPARAM record)
{
    if (!m_pBasicBlock || !record)
        return 0;
    switch (message) {
    case WM_CHART_ANAL_ONEPOINT_APPLY:
        m_pBasicBlock->ChangeANALOnePointInfo(reinterpret_cast<const tagANALOnePointInfo*>(record));
        break;
    case WM_CHART_ANAL_NPOINT_APPLY:
        m_pBasicBlock->ChangeANALNPointInfo(reinterpret_cast<const tagANALNPointInfo*>(record));
        break;
    case WM_CHART_ANAL_NEXPOINT_APPLY:
        m_pBasicBlock->ChangeANALNExPointInfo(reinterpret_cast<const tagANALNExPointInfo*>(record));
        break;
    // The marks' dialogs.
    case WM_CHART_ANAL_ARROW_APPLY:
        m_pBasicBlock->ChangeANALArrowInfo(reinterpret_cast<const tagANALArrowInfo*>(record));
        break;
    case WM_CHART_ANAL_VALUE_APPLY:
        m_pBasicBlock->ChangeANALValueInfo(reinterpret_cast<const tagANALValueInfo*>(record));
        break;
    case WM_CHART_ANAL_TEXT_APPLY:
        m_pBasicBlock->ChangeANALTextInfo(reinterpret_cast<const tagANALTextInfo*>(record));
        break;
    case WM_CHART_ANAL_SYMBOL_APPLY:
        m_pBasicBlock->ChangeANALSymbolInfo(reinterpret_cast<const tagANALSymbolInfo*>(record), 1);
        break;
    case WM_CHART_ANAL_POINTS_APPLY:
        m_pBasicBlock->ChangeANALPointsInfo(reinterpret_cast<const tagANALPointsInfo*>(record));
        break;
    case WM_CHART_ANAL_SIGNAL_APPLY:
        m_pBasicBlock->ChangeANALSignalInfo(reinterpret_cast<const tagANALSignalInfo*>(record));
        break;
    case WM_CHART_ANAL_FREEPOINT_APPLY:
        m_pBasicBlock->ChangeANALMPointInfo(reinterpret_cast<const tagANALFreePointInfo*>(record));
        break;
    default:
        return 0;
    }
    return 1;
}
