// The chart window's timers and their one handler: the replay step (10) and its pause mark
// (11), the comparison rotation step (12), the tool tip's delayed detail request (100) and
// the real-time draw put off to the end of its 120 ms (101).
// Every timer is started and killed through ArmChartTimer, so that a test's clock can stand
// in for the window timers.

#include "ChartWnd.h"

#include "ChartToolKinds.h"

#include "platform/Window.h"

#include <utility>

namespace {

CChartWnd::ChartTimerClock& ClockHook()
{
    static CChartWnd::ChartTimerClock hook;
    return hook;
}

} // namespace

void CChartWnd::SetChartTimerClock(ChartTimerClock clock)
{
    ClockHook() = std::move(clock);
}

void CChartWnd::ArmChartTimer(UINT_PTR id, int elapse)
{
    if (const ChartTimerClock& hook = ClockHook(); hook && hook(this, id, elapse))
        return;
    const HWND hwnd = GetSafeHwnd();
    if (!hwnd)
        return;
    if (elapse > 0)
        SetTimer(hwnd, id, UINT(elapse));
    else
        KillTimer(hwnd, id);
}

int CChartWnd::OnTimer(UINT_PTR id)
{
    switch (id) {
    case kReplayStepTimer:
        return OnReplayStep();
    case chart_tools::kRotateTimerId:
        RotateCompareItem();
        return 0;
    case kRealDrawTimer:
        OnRealDrawTimer();
        return 0;
    case kReRequestTimer:
        // Once only: the tool tip's bar stayed, its period detail is asked for now.
        m_bReRequestPending = 0;
        ArmChartTimer(kReRequestTimer, 0);
        ReRequestCommData(10, 19, GetPacketViewSize(), -1);
        return 0;
    default:
        // The pause mark (11) and any other timer only take the default processing.
        return 0;
    }
}
