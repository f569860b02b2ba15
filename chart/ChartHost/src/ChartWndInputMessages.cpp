// The small input messages of the chart window: the task pages hiding the trace while the
// mouse is over them, the continuous-drawing mode the chart's event settings set, a scroll
// range handed in by another window, and an indicator dropped from the tree list.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartWidgets/TreeListCtrl.h"

#include "platform/WinMessages.h"

namespace {

// The task pages' reason: the mouse is over the page.
constexpr WPARAM kHideOverTaskPage = 6;
constexpr int kShowAllRange = 4;

} // namespace

LRESULT CChartWnd::OnTraceToolTipHide(WPARAM reason)
{
    if (reason == kHideOverTaskPage)
        InitTraceToolTip();
    return 1;
}

LRESULT CChartWnd::OnAnalContinueMode(WPARAM value)
{
    m_bContinueDraw = int(value);
    return 1;
}

LRESULT CChartWnd::OnMsgScrollRange(WPARAM kind, LPARAM range)
{
    const int type = int(kind);
    const int start = LOWORD(DWORD(range));
    const int view = HIWORD(DWORD(range));
    if (type == kShowAllRange && start == 1) {
        if (m_pParentMger)
            m_pParentMger->SetShowAllStatus(1);
        return 1;
    }
    if (IsValidPeriodType(m_nPeriodType))
        m_CommRequest.nViewUser[m_nPeriodType] = view;
    if (m_pParentMger) {
        m_pParentMger->SetScrollBoundary(type, start, view, 1, 1);
        if (view == 0)
            m_pParentMger->SetSliderPos(0, start, start);
    }
    return 1;
}

LRESULT CChartWnd::OnMsgIndicaAdd(WPARAM, LPARAM node)
{
    const auto* record = reinterpret_cast<const tagOUTBARTREEINFO*>(node);
    // A folder's root names no object.
    if (!record || !record->hParentItem || record->strName.isEmpty())
        return 0;
    AddFMChartObject(ENObjectKindType(record->nKind), record->nScale, record->strName, 0);
    return 1;
}
