#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

// The window timers of the standard controls (the marquee's scroll, the timer control's
// period) start and stop through one clock. By default it is the platform's SetTimer and
// KillTimer, which deliver WM_TIMER to the window; a test installs a clock of its own and
// sends the WM_TIMER messages itself as its time goes on.
class ICtrlTimerClock {
public:
    virtual void Start(HWND window, UINT_PTR id, UINT elapse) = 0;
    virtual void Stop(HWND window, UINT_PTR id) = 0;

protected:
    ~ICtrlTimerClock() = default;
};

// Installs the clock (null: the platform's timers again) and answers the one it replaces.
KAVRA_EXPORT ICtrlTimerClock* SetCtrlTimerClock(ICtrlTimerClock* clock); // test seam
