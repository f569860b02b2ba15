#pragma once

#include "platform/WinTypes.h"

#include <QList>

#include <map>
#include <mutex>

// The registered client windows. The workers read it while the user-interface thread
// changes it, so every access takes the lock; passes work on a copy, so that no message
// is ever sent while the lock is held.
class ClientTable {
public:
    // Adds the window when absent; true when it was added.
    bool Add(HWND window);
    void Remove(const QList<HWND>& windows);
    QList<HWND> Snapshot() const;

private:
    mutable std::mutex m_mutex;
    std::map<HWND, HWND> m_clients;
};
