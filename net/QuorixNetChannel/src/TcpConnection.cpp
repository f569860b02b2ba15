#include "TcpConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// A send that cannot move any byte for this long counts as failed, so a peer that stops
// reading never freezes the thread that sends.
constexpr int kSendTimeoutSeconds = 5;

bool resolve(const QString& host, in_addr* address)
{
    const QByteArray name = host.trimmed().toLatin1();
    if (name.isEmpty())
        return false;
    if (inet_pton(AF_INET, name.constData(), address) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    *address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

} // namespace

bool IsConnectionLostError(int error)
{
    switch (error) {
    case ENOTSOCK:
    case EOPNOTSUPP:
    case ENETDOWN:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ENOTCONN:
    case ESHUTDOWN:
    case EPIPE:
    case EBADF:
        return true;
    default:
        return false;
    }
}

CTcpConnection::CTcpConnection()
    : m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

CTcpConnection::~CTcpConnection()
{
    Close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

int CTcpConnection::Connect(const QString& host, int port, int timeoutSeconds)
{
    Close();
    if (port <= 0 || port > 65535)
        return EINVAL;
    in_addr address{};
    if (!resolve(host, &address))
        return EHOSTUNREACH;

    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return errno;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(quint16(port));
    peer.sin_addr = address;

    int error = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            const int waitMs = (timeoutSeconds > 0 ? timeoutSeconds : 5) * 1000;
            int ready;
            do {
                ready = ::poll(&p, 1, waitMs);
            } while (ready < 0 && errno == EINTR);
            if (ready == 0) {
                error = ETIMEDOUT;
            } else if (ready < 0) {
                error = errno;
            } else {
                socklen_t length = sizeof error;
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                    error = errno;
            }
        }
    }
    if (error != 0) {
        ::close(fd);
        return error;
    }
    // Blocking from here on; reads are only made when bytes are there.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    timeval sendTimeout{kSendTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    m_remotePort = port;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof text);
    m_remoteAddress = QString::fromLatin1(text);
    m_shutdown = false;
    m_fd = fd;
    return 0;
}

void CTcpConnection::Shutdown()
{
    const int fd = m_fd.load();
    if (fd >= 0 && !m_shutdown.exchange(true))
        ::shutdown(fd, SHUT_RDWR);
}

void CTcpConnection::Close()
{
    Shutdown();
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

int CTcpConnection::WaitReadable(int waitMs, int* error)
{
    const int fd = m_fd.load();
    if (fd < 0) {
        *error = ENOTSOCK;
        return -1;
    }
    pollfd p[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const int ready = ::poll(p, m_wakeFd >= 0 ? 2 : 1, waitMs);
    if (ready <= 0) {
        *error = ready < 0 ? errno : 0;
        return 0;
    }
    if (m_wakeFd >= 0 && (p[1].revents & POLLIN)) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t taken = ::read(m_wakeFd, &count, sizeof count);
        if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            *error = 0;
            return 0;
        }
    }
    int available = 0;
    if (::ioctl(fd, FIONREAD, &available) != 0) {
        *error = errno;
        return -1;
    }
    // Readable with nothing to read: the peer has closed (the receive says so).
    return available > 0 ? available : 1;
}

void CTcpConnection::Interrupt()
{
    const std::uint64_t one = 1;
    if (m_wakeFd >= 0)
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

int CTcpConnection::Receive(char* buffer, int size, int* error)
{
    const int fd = m_fd.load();
    if (fd < 0) {
        *error = ENOTSOCK;
        return -1;
    }
    ssize_t got;
    do {
        got = ::recv(fd, buffer, size_t(size), MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        *error = errno;
        return -1;
    }
    *error = 0;
    return int(got);
}

int CTcpConnection::Send(const char* data, int size, int* error, int* moved)
{
    int sent = 0;
    if (moved)
        *moved = 0;
    const int fd = m_fd.load();
    if (fd < 0 || m_shutdown.load()) {
        *error = ENOTCONN;
        return -1;
    }
    while (sent < size) {
        const auto started = std::chrono::steady_clock::now();
        const ssize_t n = ::send(fd, data + sent, size_t(size - sent), MSG_NOSIGNAL);
        // A call that moved only part of the rest for the whole send time-out found the peer
        // taking (almost) nothing: the connection is stalled, not merely slow.
        if (n >= 0 && n < size - sent
            && std::chrono::steady_clock::now() - started >= std::chrono::seconds(kSendTimeoutSeconds)) {
            sent += int(n);
            *error = EAGAIN;
            if (moved)
                *moved = sent;
            return -1;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            if (moved)
                *moved = sent;
            return -1; // a frame cut short leaves the stream unusable
        }
        if (n == 0)
            break;
        sent += int(n);
    }
    *error = 0;
    if (moved)
        *moved = sent;
    return sent;
}
