// The drawn tools' property dialogs: a pane asks this window for its selected tool's dialog,
// the main pane opens it with this window as the receiver of what the user applies, and the
// applied records go to the main pane's selected tool.
#include "ChartWnd.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartDialogs/ToolRecords.h"
#include "ChartKernel/ChartMessages.h"

namespace {

// The symbol tool, whose settings the symbol picker edits too.
constexpr int kSymbolToolKind = 39;

} // namespace

LRESULT CChartWnd::OnANALPropertyCall(WPARAM wParam, LPARAM lParam)
{
    if (!m_pBasicBlock)
        return 0;
    const int toolKind = int(wParam & 0xFFFF);
    const int pointKind = int(short((wParam >> 16) & 0xFFFF));
    const int block = int(lParam & 0xFFFF);
    const int tool = int((lParam >> 16) & 0xFFFF);
    // A symbol's properties and the symbol picker would edit the same settings at once.
    if (toolKind == kSymbolToolKind) {
        if (const CChartCtrl* control = OwnerChartCtrl(); control && control->IsShowSymbolDlg() == 1) {
            m_pBasicBlock->MessageDisplay(QStringLiteral("Symbol선택창과 속성 창을 동시에 로딩할수 없습니다"), 0);
            return 0;
        }
    }
    return m_pBasicBlock->RunANALPropertyDialog(m_hWnd.Get(), toolKind, pointKind, block, tool, m_nPeriodType,
                                                m_strPathChtUser, m_nFXOrderChart);
}

LRESULT CChartWnd::OnANALToolApply(UINT message, WPARAM result, LPARAM record)
{
    if (!m_pBlockChain || !record)
        return 0;
    // The chart area applies the record to the selected tool and, for the dialog's OK
    // (result 1), keeps it as the kind's defaults.
    CBlockChain& chain = *m_pBlockChain;
    const int save = int(result);
    switch (message) {
    case WM_CHART_ANAL_ONEPOINT_APPLY:
        chain.ChangeANALInfo_One(reinterpret_cast<const tagANALOnePointInfo*>(record), save);
        break;
    case WM_CHART_ANAL_NPOINT_APPLY:
        chain.ChangeANALInfo_N(reinterpret_cast<const tagANALNPointInfo*>(record), save);
        break;
    case WM_CHART_ANAL_NEXPOINT_APPLY:
        chain.ChangeANALInfo_NEX(reinterpret_cast<const tagANALNExPointInfo*>(record), save);
        break;
    // The marks' dialogs.
    case WM_CHART_ANAL_ARROW_APPLY:
        chain.ChangeANALInfo_Arrow(reinterpret_cast<const tagANALArrowInfo*>(record), save);
        break;
    case WM_CHART_ANAL_VALUE_APPLY:
        chain.ChangeANALInfo_Value(reinterpret_cast<const tagANALValueInfo*>(record), save);
        break;
    case WM_CHART_ANAL_TEXT_APPLY:
        chain.ChangeANALInfo_Text(reinterpret_cast<const tagANALTextInfo*>(record), save);
        break;
    case WM_CHART_ANAL_SYMBOL_APPLY:
        // A cancelled dialog's symbol only becomes the next symbol's settings.
        chain.ChangeANALInfo_Symbol(reinterpret_cast<const tagANALSymbolInfo*>(record), save, save < 0 ? 0 : 1);
        break;
    case WM_CHART_ANAL_POINTS_APPLY:
        chain.ChangeANALInfo_Points(reinterpret_cast<const tagANALPointsInfo*>(record), save);
        break;
    case WM_CHART_ANAL_SIGNAL_APPLY:
        chain.ChangeANALInfo_Signal(reinterpret_cast<const tagANALSignalInfo*>(record), save);
        break;
    case WM_CHART_ANAL_FREEPOINT_APPLY:
        chain.ChangeANALInfo_M(reinterpret_cast<const tagANALFreePointInfo*>(record), save);
        break;
    default:
        return 0;
    }
    return 1;
}
