// The frame's real-time state and the end of its timed message window, which can cancel the
// frame's requests or stop its real-time feed through the owning control.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartHostTypes.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

namespace {

constexpr UINT WM_CHART_DATA_EVENT_TO_CONTROL = WM_USER + 1064;
constexpr WPARAM kCancelRequests = 0x140008; // data event 20, sub-code 8

} // namespace

int CChartWnd::SetRealCommStatus(int state)
{
    if (m_strChtTRNumber.toInt() == 5311)
        return 5311;
    m_nRealCommStatus = state;
    m_CommRequest.nRealComm = state;
    return m_pParentMger ? m_pParentMger->SetRealCommStatus(state) : -1;
}

LRESULT CChartWnd::OnMessageDlgEnd(WPARAM code, LPARAM text)
{
    const HWND control = m_pOwnerCtrl ? WindowFromObject(m_pOwnerCtrl) : HWND(0);
    if (code == 21) {
        SetRealCommStatus(0);
        if (control)
            ::SendMessage(control, WM_CHART_DATA_EVENT_TO_CONTROL, CHART_DATA_EVENT_STOP_REAL, 0);
    } else if (code == 20 && control) {
        ::SendMessage(control, WM_CHART_DATA_EVENT_TO_CONTROL, kCancelRequests, text);
    }
    return 1;
}
