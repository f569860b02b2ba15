/*
 * Sends the timer starts and stops of controls to an installed clock, or to the window timers
 * while none is installed.
 */
#include "FormControls/CtrlTimerClock.h"

#include "CtrlTimers.h"
#include "platform/Window.h"

namespace {

ICtrlTimerClock* g_clock = nullptr;

} // namespace

// Running timers are not moved to the new clock; null returns to window timers.
ICtrlTimerClock* SetCtrlTimerClock(ICtrlTimerClock* clock)
{
    ICtrlTimerClock* previous = g_clock;
    g_clock = clock;
    return previous;
}

namespace formcontrols {

void StartCtrlTimer(HWND window, UINT_PTR id, UINT elapse)
{
    if (!window)
        return;
    if (g_clock)
        g_clock->Start(window, id, elapse);
    else
        SetTimer(window, id, elapse);
}

void StopCtrlTimer(HWND window, UINT_PTR id)
{
    if (!window)
        return;
    if (g_clock)
        g_clock->Stop(window, id);
    else
        KillTimer(window, id);
}

} // namespace formcontrols
