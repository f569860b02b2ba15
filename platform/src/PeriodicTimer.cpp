#include "platform/PeriodicTimer.h"

#include <chrono>

namespace {
std::atomic<UINT> g_nextTimerId{1};
}

CPeriodicTimer::~CPeriodicTimer()
{
    Stop();
}

UINT CPeriodicTimer::Start(UINT periodMs, Callback callback)
{
    Stop();
    if (m_thread.joinable()) // restarted from inside its own callback
        m_thread.detach();
    {
        std::lock_guard lock(m_mutex);
        m_timerThread = {};
        m_stop = false;
        m_callback = std::move(callback);
        m_id = g_nextTimerId++;
        if (m_id == 0)
            m_id = g_nextTimerId++;
    }
    m_running = true;
    m_thread = std::thread(&CPeriodicTimer::Run, this, periodMs == 0 ? 1 : periodMs);
    return m_id;
}

void CPeriodicTimer::Stop()
{
    bool fromCallback = false;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        fromCallback = std::this_thread::get_id() == m_timerThread;
    }
    m_wake.notify_all();
    m_running = false;
    // From inside the callback the thread ends by itself; whoever stops or destroys the
    // timer next from another thread joins it.
    if (!fromCallback && m_thread.joinable())
        m_thread.join();
}

void CPeriodicTimer::Run(UINT periodMs)
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(periodMs);
    auto next = Clock::now() + period;
    std::unique_lock lock(m_mutex);
    m_timerThread = std::this_thread::get_id();
    while (!m_stop) {
        if (m_wake.wait_until(lock, next, [this] { return m_stop; }))
            break;
        const Callback callback = m_callback;
        const UINT id = m_id;
        lock.unlock();
        if (callback)
            callback(id);
        lock.lock();
        next += period;
        // After a long stall, skip the missed ticks instead of firing them in a burst.
        const auto now = Clock::now();
        if (next < now)
            next = now + period;
    }
}
