#pragma once

#include "LiveUpdates/RealFrameworkExport.h"
#include "platform/PeriodicTimer.h"
#include "platform/WinTypes.h"

#include <functional>

// What paces the real-time manager: a periodic timer whose tick runs on a thread of its
// own. The manager's tick only counts and sends WM_TIMER to its window.
class KAVRA_REAL_EXPORT IRealTickSource {
public:
    using Tick = std::function<void(UINT timerId)>;
    virtual ~IRealTickSource() = default;
    // Starts ticking every periodMs milliseconds; the timer id (never 0).
    virtual UINT Start(UINT periodMs, Tick tick) = 0;
    // Stops and waits until no tick runs any more.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

// The platform's periodic timer thread.
class KAVRA_REAL_EXPORT CPeriodicTickSource : public IRealTickSource {
public:
    UINT Start(UINT periodMs, Tick tick) override { return m_timer.Start(periodMs, std::move(tick)); }
    void Stop() override { m_timer.Stop(); }
    bool IsRunning() const override { return m_timer.IsRunning(); }

private:
    CPeriodicTimer m_timer;
};
