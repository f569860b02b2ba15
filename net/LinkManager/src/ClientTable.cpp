#include "ClientTable.h"

bool ClientTable::Add(HWND window)
{
    std::lock_guard lock(m_mutex);
    return m_clients.emplace(window, window).second;
}

void ClientTable::Remove(const QList<HWND>& windows)
{
    std::lock_guard lock(m_mutex);
    for (HWND window : windows)
        m_clients.erase(window);
}

QList<HWND> ClientTable::Snapshot() const
{
    std::lock_guard lock(m_mutex);
    QList<HWND> windows;
    windows.reserve(qsizetype(m_clients.size()));
    for (const auto& entry : m_clients)
        windows.append(entry.first);
    return windows;
}
