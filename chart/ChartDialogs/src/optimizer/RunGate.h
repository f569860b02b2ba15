#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// The run state that the optimizer dialog and its worker share (-1 idle, 0 running, 1 pause
// requested or paused, 2 stop requested or finished) and the gate a paused worker waits at.
// Every change goes through the mutex and wakes the gate, so a pause, a restart, a stop or a
// close can never slip between the worker reading the state and starting to wait.
class RunGate {
public:
    enum : int { IDLE = -1, RUNNING = 0, PAUSED = 1, STOP = 2 };

    int State() const { return m_state.load(); }
    void Set(int state)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_state.store(state);
        }
        m_wake.notify_all();
    }
    // From `from` to `to` only; whether it changed.
    bool Change(int from, int to)
    {
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_state.load() == from) {
                m_state.store(to);
                changed = true;
            }
        }
        m_wake.notify_all();
        return changed;
    }
    // The worker's check after a combination: waits while paused, then true when a stop
    // request must end the run (the state becomes -1). A worker woken from a pause goes on
    // with its next combination and obeys a stop at the check after it.
    bool Checkpoint()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_state.load() == PAUSED) {
            m_wake.wait(lock, [this] { return m_state.load() != PAUSED; });
            return false;
        }
        if (m_state.load() == STOP) {
            m_state.store(IDLE);
            return true;
        }
        return false;
    }

private:
    std::atomic<int> m_state{IDLE};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};
