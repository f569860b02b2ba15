#pragma once

#include "platform/SharedMemory.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <limits>
#include <functional>
#include <mutex>

// The receive buffer of one socket: received bytes wait here until the work thread cuts
// whole frames out of them. The number of waiting bytes is published in a named shared
// counter ("Socket<n>.shm") that the terminal reads to see whether data is still waiting.
class CReceiveRing {
public:
    static constexpr int kRingFull = -2;
    // The largest capacity: the ring's offsets and counts are ints.
    static constexpr qsizetype kMaxCapacity = std::numeric_limits<int>::max();

    CReceiveRing() = default;
    CReceiveRing(const CReceiveRing&) = delete;
    CReceiveRing& operator=(const CReceiveRing&) = delete;

    // New capacity (kilobytes & 0xFFFFFF) * 1024 bytes, keeping the waiting bytes; nothing
    // changes when they would not fit, or when the capacity is above kMaxCapacity (logged).
    // With a name, the shared counter is created anew and set to 0. False when the counter
    // cannot be made (the ring works without it).
    bool Resize(int kilobytes, const QString& counterName = {});

    // Takes exactly n bytes, or nothing (0) when fewer are waiting; n < 0 takes all.
    int Read(char* destination, int n);
    // Takes the 4-byte frame length when more than 3 bytes wait; false otherwise.
    bool ReadLength(quint32* length);
    // Appends the bytes as if received; 0 when they do not fit (nothing is appended).
    int Write(const char* source, int length);
    // Drops every waiting byte.
    void Clear();

    // The receive thread's write: calls receive(position, room) with room for up to
    // wanted bytes, under the lock, and commits the count it returns when positive. The
    // result is receive's, or kRingFull (receive not called) when there is no room.
    template <typename Receive>
    int ReceiveInto(int wanted, Receive receive)
    {
        std::unique_lock lock(m_mutex);
        char* position = nullptr;
        const int room = GetWriteSpace(wanted, &position);
        if (room <= 0)
            return kRingFull;
        const int got = receive(position, room);
        if (got > 0)
            CommitLocked(got);
        return got;
    }

    // Waits until more than `count` bytes wait or stop() holds; true when the bytes wait.
    // stop() is read under the ring's lock, so a WakeAll after it turned true is never
    // missed, and an idle ring costs no wake-ups.
    bool WaitForMore(int count, const std::function<bool()>& stop);
    // Wakes every waiter (used when the socket stops).
    void WakeAll();

    int Pending() const;
    int Capacity() const;

private:
    // Under the lock: a write position with room for up to wanted bytes (compacting once
    // when needed); the room found.
    int GetWriteSpace(int wanted, char** position);
    void CommitLocked(int count);
    void CompactLocked();
    void PublishLocked();

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    QByteArray m_buffer;
    int m_read = 0;
    int m_write = 0;
    CSharedMemory m_counter;
};
