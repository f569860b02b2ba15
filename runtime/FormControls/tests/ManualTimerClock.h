#pragma once

#include "FormControls/CtrlTimerClock.h"
#include "platform/Window.h"

#include <algorithm>
#include <vector>

// A clock for the controls' window timers that moves only when the test advances it; each
// period that passes sends WM_TIMER to the timer's window, in time order. Installed for
// its lifetime.
class ManualTimerClock : public ICtrlTimerClock {
public:
    struct Timer {
        HWND window = 0;
        UINT_PTR id = 0;
        UINT elapse = 0;
        long long due = 0;
    };

    ManualTimerClock() : m_previous(SetCtrlTimerClock(this)) {}
    ~ManualTimerClock() { SetCtrlTimerClock(m_previous); }

    void Start(HWND window, UINT_PTR id, UINT elapse) override
    {
        Stop(window, id);
        timers.push_back({window, id, elapse, now + std::max<UINT>(elapse, 1)});
    }
    void Stop(HWND window, UINT_PTR id) override
    {
        std::erase_if(timers, [&](const Timer& t) { return t.window == window && t.id == id; });
    }

    // Moves the time on by ms milliseconds, delivering every tick that falls due.
    void Advance(long long ms)
    {
        const long long end = now + ms;
        for (;;) {
            auto next = std::min_element(timers.begin(), timers.end(),
                                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
            if (next == timers.end() || next->due > end)
                break;
            now = next->due;
            next->due += std::max<UINT>(next->elapse, 1);
            const Timer tick = *next;
            SendMessage(tick.window, WM_TIMER, tick.id, 0);
        }
        now = end;
    }

    // The period of the running timer, 0 when it does not run.
    UINT ElapseOf(HWND window, UINT_PTR id) const
    {
        for (const Timer& t : timers) {
            if (t.window == window && t.id == id)
                return t.elapse;
        }
        return 0;
    }

    long long now = 0;
    std::vector<Timer> timers;

private:
    ICtrlTimerClock* m_previous;
};
