#pragma once

#include <QByteArray>

#include <deque>
#include <mutex>

// The pushes delivered to a real-time manager, between the thread that brings them and the
// manager's thread, which takes them in their order. One notice (a posted message) stands
// for all the pushes that wait: the first push of a burst asks for it, and the taking side
// asks again only when it stops before the queue is empty.
class CRealPacketQueue {
public:
    // Appends a push; true when the manager's thread must be told (no notice is pending).
    bool Push(QByteArray packet)
    {
        std::lock_guard lock(m_mutex);
        m_packets.push_back(std::move(packet));
        if (m_noticePending)
            return false;
        m_noticePending = true;
        return true;
    }
    // The oldest push; false when none waits (the next push asks for a notice again).
    bool Take(QByteArray* packet)
    {
        std::lock_guard lock(m_mutex);
        if (m_packets.empty()) {
            m_noticePending = false;
            return false;
        }
        *packet = std::move(m_packets.front());
        m_packets.pop_front();
        return true;
    }

private:
    std::mutex m_mutex;
    std::deque<QByteArray> m_packets;
    bool m_noticePending = false;
};
