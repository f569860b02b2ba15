#pragma once

#include "platform/WinTypes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class ClientTable;

// The two workers of the LinkManager, each ticking once a second:
//  - keep-alive: sends WM_LM_KEEPALIVE to every client that is still a window;
//  - watchdog: counts the watchdog counter down and, once it is below zero, checks the
//    clients: when none is a window any more it asks the dialog to close.
// Both end when the stop flag becomes non-zero or the running flag goes off.
class LinkWorkers {
public:
    static constexpr int kInitialCounter = 30;
    // The counter after a liveness check that found a client: the next check 3 ticks later.
    static constexpr int kRecheckCounter = 2;

    LinkWorkers(HWND dialog, ClientTable& clients);
    ~LinkWorkers();
    LinkWorkers(const LinkWorkers&) = delete;
    LinkWorkers& operator=(const LinkWorkers&) = delete;

    // The keep-alive worker, then the watchdog.
    void Start();
    // WM_LM_KEEPALIVE from a client: seconds until the next liveness check (0 means 5).
    void SetWatchdogCounter(WPARAM seconds);
    // Any non-zero value ends both workers; 0 does not restart ended ones.
    void SetStopFlag(int value);
    // Ends both workers and waits for the keep-alive worker and then the watchdog. Messages
    // sent to this thread's windows meanwhile are handled, so that a client answering a
    // keep-alive with a message of its own never deadlocks against the wait.
    void Stop();

    // One tick: 1 second, or KAVRA_LINKMANAGER_TICK_MS milliseconds (10 to 1000), which
    // only tests set to make the watchdog quick.
    static std::chrono::milliseconds TickPeriod();

private:
    void KeepAliveLoop();
    void WatchdogLoop();
    bool ShouldRun() const;
    // Waits one tick, or less when Stop wakes it.
    void WaitTick();
    void Wake();
    void WaitForEnd(std::thread& worker, const std::atomic<bool>& ended);

    const HWND m_dialog;
    ClientTable& m_clients;
    const std::chrono::milliseconds m_tick;

    std::atomic<int> m_counter{kInitialCounter};
    std::atomic<int> m_stop{0};
    std::atomic<bool> m_running{true};

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;

    std::thread m_keepAlive;
    std::thread m_watchdog;
    std::atomic<bool> m_keepAliveEnded{false};
    std::atomic<bool> m_watchdogEnded{false};
};
