#pragma once

#include <QByteArray>

#include <deque>
#include <mutex>

// The pushes delivered to a real-time manager, between the thread that brings them and the
// manager's thread, which takes them in their order. One notice (a posted message) stands
// for all the pushes that wait: the first push of a burst asks for it, and the taking side
// asks again only when it stops before the queue is empty. The taking side moves all the
// pushes that wait to its own side in one step under the lock, and hands them out from
// there without it, so that a burst costs the bringing thread one wait for the lock, not
// one a push.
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
    // The oldest push; false when none waits (the next push asks for a notice again). Called
    // on the taking thread only (also from within the handling of a push it took).
    bool Take(QByteArray* packet)
    {
        if (m_taken.empty()) {
            std::lock_guard lock(m_mutex);
            if (m_packets.empty()) {
                m_noticePending = false;
                return false;
            }
            m_taken.swap(m_packets);
        }
        *packet = std::move(m_taken.front());
        m_taken.pop_front();
        return true;
    }

private:
    std::mutex m_mutex;
    std::deque<QByteArray> m_packets;
    bool m_noticePending = false;
    // The taking thread's side: pushes moved out of m_packets, older than any still there.
    std::deque<QByteArray> m_taken;
};
