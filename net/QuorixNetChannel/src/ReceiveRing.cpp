/*
 * Holds the waiting bytes as one flat stretch between a read and a write offset; nothing wraps
 * around. Space before the read offset comes back when the last byte is taken, or when a write
 * that lacks room moves the rest to the front. One mutex guards buffer, offsets and counter;
 * GetWriteSpace and the methods ending in Locked expect it held. A changed count is published
 * before the lock is released.
 */
#include "ReceiveRing.h"

#include "WireProtocol/SocketCounter.h"

#include "LogService/Log.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

bool CReceiveRing::Resize(int kilobytes, const QString& counterName)
{
    std::lock_guard lock(m_mutex);
    // Computed as qsizetype because the largest masked value times 1024, about 17 billion,
    // overflows an int; 64 gives 65536.
    const qsizetype capacity = qsizetype(kilobytes & 0xFFFFFF) * 1024;
    const int pending = m_write - m_read;
    if (capacity > kMaxCapacity) {
        CLog::SetInfo(__LINE__, "KavraSocket", CLog::LOG_ERROR);
        CLog::Log("A receive buffer of %lld bytes is refused; it stays at %lld.", qint64(capacity),
                  qint64(m_buffer.size()));
    } else if (capacity != m_buffer.size() && pending <= capacity) {
        QByteArray buffer(capacity, '\0');
        if (pending > 0)
            std::memcpy(buffer.data(), m_buffer.constData() + m_read, size_t(pending));
        m_buffer = buffer;
        m_read = 0;
        m_write = pending;
    }
    // Also reached after a refused capacity, so true does not mean the size changed.
    if (counterName.isEmpty())
        return true;
    m_counter.Close();
    if (!m_counter.Create(counterName, SocketCounter::kMappingSize)) {
        CLog::SetInfo(__LINE__, "KavraSocket", CLog::LOG_ERROR);
        CLog::Log("Failed to generate memory for system load check. '%s'-(%d)", counterName, errno);
        return false;
    }
    std::memset(m_counter.Data(), 0, SocketCounter::kCountSize);
    // Bytes kept by the resize are counted at once, over the zero just written.
    PublishLocked();
    return true;
}

void CReceiveRing::PublishLocked()
{
    if (!m_counter.IsOpen())
        return;
    const qint32 count = m_write - m_read;
    std::memcpy(static_cast<char*>(m_counter.Data()) + SocketCounter::kCountOffset, &count, sizeof count);
}

void CReceiveRing::CompactLocked()
{
    const int pending = m_write - m_read;
    // The ranges may overlap, hence memmove: offsets 2 and 10 become 0 and 8.
    if (m_read > 0 && pending > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_read, size_t(pending));
    m_read = 0;
    m_write = pending;
}

int CReceiveRing::Read(char* destination, int n)
{
    std::lock_guard lock(m_mutex);
    const int pending = m_write - m_read;
    const int take = n < 0 ? pending : n;
    if (take > pending || take == 0)
        return 0;
    std::memcpy(destination, m_buffer.constData() + m_read, size_t(take));
    m_read += take;
    if (m_read == m_write)
        m_read = m_write = 0;
    PublishLocked();
    return take;
}

bool CReceiveRing::ReadLength(quint32* length)
{
    char bytes[4];
    {
        // Released before Read, which locks the same non-recursive mutex and tests the count
        // again, so a Clear in between yields false.
        std::lock_guard lock(m_mutex);
        if (m_write - m_read <= 3)
            return false;
    }
    if (Read(bytes, 4) != 4)
        return false;
    *length = qFromBigEndian<quint32>(bytes);
    return true;
}

int CReceiveRing::Write(const char* source, int length)
{
    if (length <= 0)
        return length == 0 ? 1 : 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_buffer.size() - m_write < length)
            CompactLocked();
        if (m_buffer.size() - m_write < length) {
            CLog::SetInfo(__LINE__, "KavraSocket", CLog::LOG_WARNING);
            CLog::Log(" For TEST - Received Data: BUFFER OVERFLOW   ");
            return 0;
        }
        std::memcpy(m_buffer.data() + m_write, source, size_t(length));
        m_write += length;
        PublishLocked();
    }
    m_arrived.notify_all();
    return 1;
}

void CReceiveRing::Clear()
{
    std::lock_guard lock(m_mutex);
    m_read = m_write = 0;
    PublishLocked();
}

int CReceiveRing::GetWriteSpace(int wanted, char** position)
{
    // With capacity 100, offsets 30 and 90 and 50 wanted, compacting gives offsets 0 and 60, and
    // the room returned is 40. The position holds only while the lock is held.
    if (m_buffer.size() - m_write < wanted)
        CompactLocked();
    const int room = std::min<int>(wanted, int(m_buffer.size()) - m_write);
    *position = m_buffer.data() + m_write;
    return room;
}

void CReceiveRing::CommitLocked(int count)
{
    // The count must not exceed the room GetWriteSpace gave; it is not checked here.
    m_write += count;
    PublishLocked();
    m_arrived.notify_all();
}

bool CReceiveRing::WaitForMore(int count, const std::function<bool()>& stop)
{
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, [&] { return m_write - m_read > count || stop(); });
    // Waiting bytes win over a stop: if both hold, the result is true.
    return m_write - m_read > count;
}

void CReceiveRing::WakeAll()
{
    // Taking the lock orders this after a waiter's test of its stop condition.
    { std::lock_guard lock(m_mutex); }
    m_arrived.notify_all();
}

int CReceiveRing::Pending() const
{
    std::lock_guard lock(m_mutex);
    return m_write - m_read;
}

int CReceiveRing::Capacity() const
{
    std::lock_guard lock(m_mutex);
    return int(m_buffer.size());
}
