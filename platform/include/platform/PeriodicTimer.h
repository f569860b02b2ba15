#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A periodic timer on a thread of its own, standing in for the multimedia timers of the
// design. Its callback runs on the timer thread; callers only send or post a message from it.
// Ticks keep their period on average: a late tick does not shift the ones after it.
class KAVRA_EXPORT CPeriodicTimer {
public:
    using Callback = std::function<void(UINT timerId)>;

    CPeriodicTimer() = default;
    ~CPeriodicTimer();
    CPeriodicTimer(const CPeriodicTimer&) = delete;
    CPeriodicTimer& operator=(const CPeriodicTimer&) = delete;

    // Starts ticking every periodMs milliseconds; returns the timer id (never 0).
    UINT Start(UINT periodMs, Callback callback);
    // Stops and waits until no callback runs any more (safe to call from the callback).
    void Stop();
    bool IsRunning() const { return m_running.load(); }

private:
    void Run(UINT periodMs);

    std::thread m_thread;
    std::thread::id m_timerThread; // guarded by m_mutex
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_running{false};
    bool m_stop = false;
    Callback m_callback;
    UINT m_id = 0;
};
