// The bulk download's connection, over POSIX sockets with time-outs so that a silent
// server cannot hold the terminal.
#include "BulkSocket.h"

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The IPv4 address of a dotted address or a host name.
bool resolveHost(const QByteArray& host, in_addr* address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray name = host.trimmed();
    if (name.isEmpty() || getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    *address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

// Waits until the socket is ready or the time-out passes. A signal restarts the wait with the full
// timeoutMs. poll also reports errors and hang-ups as ready, so true does not prove success: the
// caller learns the outcome from its next socket call.
bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

CBulkSocket::~CBulkSocket()
{
    Close();
}

int CBulkSocket::Connect(const QByteArray& host, int port, int timeoutMs)
{
    in_addr address{};
    if (port <= 0 || port > 65535 || !resolveHost(host, &address))
        return -1;
    // Non-blocking at first, so that connect returns at once and timeoutMs bounds the wait instead
    // of the system's own limit.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(quint16(port));
    target.sin_addr = address;
    int error = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        error = errno;
        // When the wait times out, error stays EINPROGRESS and the descriptor is closed below like
        // any other failure.
        if (error == EINPROGRESS && waitFor(fd, POLLOUT, timeoutMs)) {
            socklen_t length = sizeof error;
            // Writability alone does not mean connected. SO_ERROR overwrites error with the final
            // result, 0 on success.
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
        }
    }
    if (error != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The socket is blocking again here, because Send treats every error except EINTR, EAGAIN
    // included, as a failure.
    return fd;
}

bool CBulkSocket::Send(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead of a
        // SIGPIPE that would end the process.
        const ssize_t sent = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        // send may take only part of the bytes, so the next round goes on from here.
        done += sent;
    }
    return true;
}

void CBulkSocket::SetReceiveBufferSize(int size)
{
    // Zero or a negative size, which an unreadable announced number also gives, keeps the system's
    // default.
    if (size > 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

bool CBulkSocket::ReceiveToFile(const QString& path, int idleTimeoutMs, qint64 limit)
{
    // The received bytes land whole or not at all: a session cut off leaves no half file.
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    qint64 total = 0;
    char piece[64 * 1024];
    while (true) {
        // The time-out covers each wait for data, not the whole transfer.
        if (!waitFor(m_fd, POLLIN, idleTimeoutMs))
            return false;
        const ssize_t got = ::recv(m_fd, piece, sizeof piece, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        // The peer's orderly end is the only way to commit. With no bytes received this still
        // returns true, but m_bComplete stays false, which is why RunBulkDownload tests both.
        if (got == 0)
            return file.commit();
        total += got;
        // Counted before writing, so the piece that crosses the limit never reaches the file.
        if (total > limit || file.write(piece, got) != got)
            return false;
        // Any progress counts as completion.
        m_bComplete = true;
    }
}

void CBulkSocket::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Lets the destructor run after an explicit Close without closing a descriptor number that has
    // since been reused.
    m_fd = -1;
}
