#pragma once

// A clock for the chart windows' timers: the test moves the time on millisecond by
// millisecond, and every period of an armed timer that passes is one WM_TIMER tick, sent
// to the window the way the window timer would deliver it.

#include "ChartWnd.h"

#include "platform/Window.h"

#include <QList>
#include <QMap>
#include <QPair>

class FakeChartClock {
public:
    FakeChartClock()
    {
        CChartWnd::SetChartTimerClock([this](CChartWnd* wnd, UINT_PTR id, int elapse) {
            m_wnd = wnd;
            armed.append({int(id), elapse});
            if (elapse > 0)
                m_timers[id] = {elapse, 0};
            else
                m_timers.remove(id);
            return true;
        });
    }
    ~FakeChartClock() { CChartWnd::SetChartTimerClock({}); }
    FakeChartClock(const FakeChartClock&) = delete;
    FakeChartClock& operator=(const FakeChartClock&) = delete;

    void Advance(int milliseconds)
    {
        for (int t = 0; t < milliseconds && m_wnd; ++t) {
            QList<UINT_PTR> due;
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (++it->second == it->first) {
                    it->second = 0;
                    due.append(it.key());
                }
            // A tick may arm or kill timers; only those still armed are delivered.
            for (UINT_PTR id : due)
                if (m_timers.contains(id))
                    SendMessage(m_wnd->GetSafeHwnd(), WM_TIMER, id, 0);
        }
    }
    bool IsArmed(UINT_PTR id) const { return m_timers.contains(id); }
    int Period(UINT_PTR id) const { return m_timers.value(id).first; }
    // Every start (id, period) and kill (id, 0) in order.
    QList<QPair<int, int>> armed;

private:
    CChartWnd* m_wnd = nullptr;
    // Per timer: its period and the time since its last tick.
    QMap<UINT_PTR, QPair<int, int>> m_timers;
};
