#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

// Whole buffers over a blocking socket: false when the connection ends or fails first.
namespace SocketIo {

template <typename Move>
bool Whole(char* data, size_t size, Move move)
{
    while (size > 0) {
        const ssize_t n = move(data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

inline bool WriteAll(int fd, const char* data, size_t size)
{
    return Whole(const_cast<char*>(data), size,
                 [fd](char* p, size_t n) { return ::send(fd, p, n, MSG_NOSIGNAL); });
}

inline bool ReadAll(int fd, char* data, size_t size)
{
    return Whole(data, size, [fd](char* p, size_t n) { return ::recv(fd, p, n, 0); });
}

} // namespace SocketIo
