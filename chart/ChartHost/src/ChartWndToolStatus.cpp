// The on/off state the tool bars show for a function tool of the chart window.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartCtrlBase.h"
#include "ChartPaint/BasicBlock.h"

namespace {

// The owning control's one-scroll-bar mode (130) or scroll synchronisation (131); a frame
// of a graph control reads its graph control, which keeps the same two modes.
template <class Control> int ControlScrollMode(QWidget* owner, int tool)
{
    // A null owner or one of another control type fails the cast and gives -1, the same answer as
    // for an unknown tool.
    auto* control = dynamic_cast<Control*>(owner);
    if (!control)
        return -1;
    return tool == 130 ? control->IsFocusAutoScroll() : control->IsScrollSync();
}

} // namespace

// Answers -1 where no state can be told: no pane, no manager or matching control, or a tool number
// not listed here. Callers must keep -1 apart from 0, which means off.
int CChartWnd::GetFUNCToolStatus(int tool)
{
    if (!m_pBasicBlock)
        return -1;
    const CBasicBlock& pane = *m_pBasicBlock;
    // With trace type -1, tools 112 and 113 both read 0, whatever the mouse-over flag holds.
    const bool traced = pane.GetMouseTraceType() != -1;
    switch (tool) {
    case 104:
        return m_bShowDataTrace;
    case 105:
        return m_bShowDataWatch;
    case 106:
        return m_bShowDataGrid;
    case 107:
    case 108:
    case 109:
        // The three tools share one value, so at most one reads 1: with GetToolTipEx() at 2, only
        // 108 does (108 - 106 = 2).
        return pane.GetToolTipEx() == tool - 106 ? 1 : 0;
    case 110:
        return pane.IsMouseRegionExpand();
    case 112:
        return traced && pane.IsMouseOverTrace() == 1 ? 1 : 0;
    case 113:
        return traced && pane.IsMouseOverTrace() == 0 ? 1 : 0;
    case 114:
        return pane.IsPriceTopMost();
    case 115:
        return pane.IsPriceDependYScale();
    case 116:
        return pane.IsBlockOverlap();
    case 117:
        return pane.IsShowPriceMaxMin();
    case 118:
        return pane.IsShowPriceMaxMinLine();
    case 119:
        return pane.IsShowPriceUpperLower();
    case 128:
        return m_pParentMger ? m_pParentMger->GetShowTitleBar() : -1;
    case 129:
        return m_pParentMger ? m_pParentMger->GetShowScrollBar() : -1;
    case 130:
    case 131:
        if (m_nFrameType == 6)
            return -1;
        // The owner type picks the cast, as the two control bases are unrelated template
        // instances.
        return m_eOwnerType == ChartFrameOwner::Graph ? ControlScrollMode<CChartCtrlBase<IGraphCtrl>>(m_pOwnerCtrl, tool)
                                                      : ControlScrollMode<CChartCtrlBase<IChartCtrl>>(m_pOwnerCtrl, tool);
    case 134:
        return pane.IsShowXLayer();
    case 135:
        // Only -1 counts as no layer, so a result of 0 still reads as on.
        return pane.GetYLayerExist() != -1 ? 1 : 0;
    case 139:
        // Passed on as stored, not reduced to 0 or 1.
        return m_nDataOption;
    default:
        return -1;
    }
}
