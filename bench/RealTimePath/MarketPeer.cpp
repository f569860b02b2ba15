/*
 * Plays the server on three loopback ports: frames are built once in the constructor, background
 * threads accept and read connections, and Push sends stamped copies from its caller's thread.
 * m_mutex guards the connections, the registrations and the stop flag, and m_changed wakes the
 * Await calls. The frames, the running number and m_lastSent have no lock, so Push and LastSum
 * belong on one thread. Listen comes first, and Push returns 0 while its target has no connection.
 */
#include "MarketPeer.h"

#include "PathRecords.h"
#include "SocketIo.h"

#include "BookRecords.h"
#include "MarketBook.h"

#include "WireProtocol/WirePacket.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>

namespace {

constexpr int kMovesPerCode = 4;
constexpr int kSpareBytes = 3;
constexpr int kBodyOffset = WirePacket::kPrefixSize;

// A push frame of a record: the real type and the key before it, the spare bytes after.
QByteArray PushFrame(int realType, const QByteArray& code, const QByteArray& record)
{
    // Five zero bytes put the type at byte 5, the key at 6 to 17 and the record at 18, the offsets
    // PathRecords reads by.
    QByteArray body(PathRecords::kRealTypeOffset, '\0');
    body += char(realType);
    // Padded or cut to exactly 12 bytes, since another length would shift the record and its
    // stamp.
    body += code.leftJustified(12, ' ', true);
    body += record;
    body += QByteArray(kSpareBytes, '\0');
    WireHeader header;
    header.messageCode = WIRE_MSG_REAL;
    return WirePacket::build(header, body);
}

// Returns at once when the time has passed. A signal can end nanosleep early; Push works out what
// is due from the clock again, so that does no more than cost an extra turn of its loop.
void Sleep(std::chrono::steady_clock::time_point until)
{
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::nanoseconds(0))
        return;
    timespec pause{};
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    pause.tv_sec = time_t(ns / 1000000000);
    pause.tv_nsec = long(ns % 1000000000);
    nanosleep(&pause, nullptr);
}

} // namespace

// Shared by m_all, m_current, a reader thread and a running Push. The descriptor is closed when
// the last of them lets go, so none of them can meet a reused number.
struct MarketPeer::Connection {
    int fd = -1;
    // Keeps a heartbeat answer from a reader thread out of the middle of a batch that Push is
    // writing.
    std::mutex writing;
    ~Connection()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool Write(const QByteArray& bytes)
    {
        std::lock_guard lock(writing);
        return SocketIo::WriteAll(fd, bytes.constData(), size_t(bytes.size()));
    }
};

MarketPeer::MarketPeer(int codes)
    : m_codes(codes)
    , m_frames(size_t(codes))
    , m_lastSent(size_t(codes), 0)
{
    const BookRecords::OwnOrders noOwnOrders;
    for (int i = 0; i < codes; ++i) {
        const QByteArray code = PathRecords::CodeName(i);
        // The last value repeats every 40 codes: code 3 and code 43 both get 48150.
        MarketBook book(MarketSetup{QString::fromLatin1(code), false, QStringLiteral("0"), 48000.0 + 50 * (i % 40)},
                        quint32(i + 1));
        for (int move = 0; move < kMovesPerCode; ++move) {
            book.Move();
            const QString time = QStringLiteral("09:%1:00").arg(move, 2, 10, QLatin1Char('0'));
            // Trade and quote go in as a pair, so move m has its trade at index 2m and its quote
            // at 2m + 1, which NextFrame counts on.
            m_frames[size_t(i)].push_back(PushFrame(PathRecords::kTradeType, code, BookRecords::Trade(book, noOwnOrders, time)));
            m_frames[size_t(i)].push_back(
                PushFrame(PathRecords::kQuoteType, code, BookRecords::Quote(book, noOwnOrders, time)));
        }
    }
}

MarketPeer::~MarketPeer()
{
    {
        // AcceptLoop checks m_stopping under this lock before it adds a thread, so m_threads no
        // longer changes once the joins below begin.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const auto& connection : m_all)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    // On Linux a shutdown wakes a thread blocked in accept4. The close waits until after the
    // joins, so the descriptor stays valid while AcceptLoop may still use it.
    for (int fd : m_listeners) {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& thread : m_threads)
        thread.join();
    for (int fd : m_listeners) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool MarketPeer::Listen()
{
    for (int which = 0; which < 3; ++which) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, so the system picks a free one, and getsockname reads it back into the
        // same address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // Listeners made in earlier rounds stay in m_listeners, and the destructor ends them.
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        m_listeners[which] = fd;
        m_ports[which] = ntohs(address.sin_port);
        // Started after the descriptor is stored, since AcceptLoop reads it from m_listeners.
        m_threads.emplace_back([this, which] { AcceptLoop(which); });
    }
    return true;
}

void MarketPeer::AcceptLoop(int which)
{
    for (;;) {
        const int fd = ::accept4(m_listeners[which], nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // A signal or a client that gave up early is no reason to stop; other errors, such as
            // the one after the destructor's shutdown, end the thread.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Without this, small batches could be held back to be joined with later ones, and the
        // wait would show up as latency.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A receiver that takes nothing for two seconds ends the push instead of the run.
        timeval stall{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &stall, sizeof stall);
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
        // A later connection takes the place of the earlier one for new pushes; m_all holds both,
        // so the destructor can shut both down.
        m_current[which] = connection;
        m_all.push_back(connection);
        m_changed.notify_all();
        if (which != kRelay)
            m_threads.emplace_back([this, connection] { ReadLoop(connection); });
    }
}

void MarketPeer::ReadLoop(std::shared_ptr<Connection> connection)
{
    for (;;) {
        char prefix[WirePacket::kPrefixSize];
        if (!SocketIo::ReadAll(connection->fd, prefix, sizeof prefix))
            return;
        const quint32 length = qFromBigEndian<quint32>(prefix);
        // The length counts its own prefix, so a smaller one would give a negative body size. The
        // upper bound of 64 MiB limits what a single frame can make the next line allocate.
        if (length < quint32(WirePacket::kPrefixSize) || length > (64u << 20))
            return;
        QByteArray body(qsizetype(length) - WirePacket::kPrefixSize, Qt::Uninitialized);
        if (!SocketIo::ReadAll(connection->fd, body.data(), size_t(body.size())))
            return;
        const WireHeader header = WireHeader::read(reinterpret_cast<const BYTE*>(prefix) + WirePacket::kLengthSize);
        if (header.messageCode == WIRE_MSG_HEARTBEAT)
            connection->Write(WirePacket::heartbeat());
        else if (header.messageCode == WIRE_MSG_REAL)
            Registration(body);
    }
}

void MarketPeer::Registration(const QByteArray& body)
{
    // 3 register or 4 release, the real type, the big-endian count, then 12-byte keys.
    if (body.size() < 6 || (body[0] != 3 && body[0] != 4))
        return;
    const int realType = quint8(body[1]);
    const quint32 count = qFromBigEndian<quint32>(body.constData() + 2);
    std::lock_guard lock(m_mutex);
    // The body's size limits the loop as well as the count: 30 bytes hold two keys (6 + 2 * 12),
    // whatever the count says.
    for (quint32 i = 0; i < count && 6 + qsizetype(i + 1) * 12 <= body.size(); ++i) {
        QByteArray key = body.mid(6 + qsizetype(i) * 12, 12);
        // Cut at the first zero and then trimmed, so zero-padded and blank-padded keys both equal
        // the names CodeName makes.
        key.truncate(qstrnlen(key.constData(), 12));
        if (body[0] == 3)
            m_registered.insert({realType, key.trimmed()});
        else
            m_registered.erase({realType, key.trimmed()});
    }
    m_changed.notify_all();
}

bool MarketPeer::AwaitRegistrations(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before the first wait, so registrations that came earlier count.
    // Three codes need six entries, a trade and a quote for each.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (int type : {PathRecords::kTradeType, PathRecords::kQuoteType}) {
            for (int i = 0; i < m_codes; ++i) {
                if (!m_registered.count({type, PathRecords::CodeName(i)}))
                    return false;
            }
        }
        return true;
    });
}

// True means a connection has been accepted at some time; m_current is not cleared when the other
// side closes.
bool MarketPeer::AwaitConnection(Target target, int timeoutMs)
{
    const int which = target == Channel ? kRealTime : kRelay;
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_current[which] != nullptr; });
}

std::shared_ptr<MarketPeer::Connection> MarketPeer::Current(int which)
{
    std::lock_guard lock(m_mutex);
    return m_current[which];
}

QByteArray MarketPeer::NextFrame()
{
    // Record n (from 1): the codes in turn, each with a trade and then a quote.
    const std::uint32_t number = ++m_number;
    // With 3 codes, records 1 and 2 are the trade and quote of code 0, 3 and 4 those of code 1,
    // and record 7 (index 6) is code 0 again with move 1. After 24 records the moves start over
    // with new stamps.
    const std::uint32_t index = number - 1;
    const int code = int((index / 2) % std::uint32_t(m_codes));
    const std::vector<QByteArray>& frames = m_frames[size_t(code)];
    const int move = int((index / 2 / std::uint32_t(m_codes)) % kMovesPerCode);
    // Writing through data() detaches this copy, so the stored frame keeps its content.
    QByteArray frame = frames[size_t(move * 2 + int(index % 2))];
    const int realType = index % 2 == 0 ? PathRecords::kTradeType : PathRecords::kQuoteType;
    PathRecords::Write(frame.data() + kBodyOffset + PathRecords::kRecordOffset, realType,
                       {number, PathRecords::NowNs()});
    m_lastSent[size_t(code)] = number;
    return frame;
}

std::int64_t MarketPeer::Push(Target target, int rate, double seconds)
{
    // Holding the pointer keeps the descriptor open for the whole push, even when a newer
    // connection replaces it.
    const std::shared_ptr<Connection> connection = Current(target == Channel ? kRealTime : kRelay);
    if (!connection || rate <= 0)
        return 0;
    using Clock = std::chrono::steady_clock;
    const std::int64_t total = std::llround(rate * seconds);
    const auto start = Clock::now();
    const auto dueAt = [&](std::int64_t record) {
        return start + std::chrono::nanoseconds(record * 1000000000 / rate);
    };
    std::int64_t sent = 0;
    QByteArray batch;
    while (sent < total) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // The + 1 makes record 0 due at the start: at 1000 records a second and 2.5 ms elapsed,
        // records 0 to 2 are due, so this is 3. After a late wake the batch simply holds more
        // records.
        const std::int64_t due = std::min<std::int64_t>(total, std::int64_t(elapsed * rate) + 1);
        batch.clear();
        for (std::int64_t i = sent; i < due; ++i)
            batch += NextFrame();
        // A batch that fails is left out of the count, even if some of its bytes went out.
        if (!connection->Write(batch))
            return sent;
        sent = due;
        if (sent < total)
            Sleep(dueAt(sent));
    }
    return sent;
}

std::uint64_t MarketPeer::LastSum() const
{
    // After 6 records to 3 codes the last numbers are 2, 4 and 6, and the sum is 12.
    std::uint64_t sum = 0;
    for (std::uint32_t last : m_lastSent)
        sum += last;
    return sum;
}
