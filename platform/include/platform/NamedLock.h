#pragma once

#include "platform/Export.h"

#include <QString>

#include <memory>

// A lock shared by every process of the user under one name, standing in for a named
// mutex: a lock file in the user's runtime folder held with flock. It is recursive for the
// thread that holds it (a nested Lock only counts), and every wait is bounded, so that a
// process that keeps the lock can never freeze its peers' user interfaces.
class KAVRA_EXPORT CNamedLock {
public:
    explicit CNamedLock(const QString& name);
    ~CNamedLock();
    CNamedLock(const CNamedLock&) = delete;
    CNamedLock& operator=(const CNamedLock&) = delete;

    // True when this thread holds the lock within timeoutMs (0: one try). Every true
    // result needs one Unlock.
    bool Lock(int timeoutMs);
    // Gives one level back; the last one frees the lock for the others.
    void Unlock();
    // True while this thread holds the lock.
    bool IsHeldByThisThread() const;
    QString Name() const;

    // The lock's shared part: one per name in a process.
    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Holds a named lock for a scope when it could be taken in time.
class KAVRA_EXPORT CNamedLockGuard {
public:
    CNamedLockGuard(CNamedLock& lock, int timeoutMs) : m_lock(lock), m_locked(lock.Lock(timeoutMs)) {}
    ~CNamedLockGuard()
    {
        if (m_locked)
            m_lock.Unlock();
    }
    CNamedLockGuard(const CNamedLockGuard&) = delete;
    CNamedLockGuard& operator=(const CNamedLockGuard&) = delete;
    bool Locked() const { return m_locked; }

private:
    CNamedLock& m_lock;
    bool m_locked;
};
