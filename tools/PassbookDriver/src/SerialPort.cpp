#include "SerialPort.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace serial {
namespace {

int g_port = -1;

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, at least 0.
int Left(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

bool WaitFor(short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd fd{g_port, events, 0};
        const int ready = ::poll(&fd, 1, Left(deadline));
        if (ready > 0)
            return (fd.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

std::string DevicePath(const std::string& port)
{
    if (port.size() > 3 && port.compare(0, 3, "COM") == 0) {
        char* end = nullptr;
        const long number = std::strtol(port.c_str() + 3, &end, 10);
        if (*end == '\0' && number >= 1 && number <= 256)
            return "/dev/ttyS" + std::to_string(number - 1);
    }
    return port;
}

bool Open(const std::string& port)
{
    // An existing device only, for this process alone.
    const int fd = ::open(DevicePath(port).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    termios line{};
    if (::ioctl(fd, TIOCEXCL) != 0 || ::tcflush(fd, TCIOFLUSH) != 0 || ::tcgetattr(fd, &line) != 0) {
        ::close(fd);
        return false;
    }
    // Bytes as they are (no line editing, echo or translation, as a Windows port has), then
    // 9600 baud, 8 data bits, no parity and no parity check, one stop bit.
    ::cfmakeraw(&line);
    line.c_cflag &= ~(PARENB | CSTOPB | CSIZE);
    line.c_cflag |= CS8 | CREAD | CLOCAL;
    line.c_iflag &= ~INPCK;
    ::cfsetispeed(&line, B9600);
    ::cfsetospeed(&line, B9600);
    if (::tcsetattr(fd, TCSANOW, &line) != 0) {
        ::close(fd);
        return false;
    }
    if (g_port >= 0)
        ::close(g_port);
    g_port = fd;
    return true;
}

bool Close()
{
    if (g_port < 0)
        return false;
    Purge();
    const bool closed = ::close(g_port) == 0;
    g_port = -1;
    return closed;
}

void Purge()
{
    // Every write waits until its bytes are sent, as the design's synchronous writes do,
    // so nothing is left to discard in the output: only unread input goes.
    if (g_port >= 0)
        ::tcflush(g_port, TCIFLUSH);
}

bool Write(const unsigned char* data, int length)
{
    if (g_port < 0 || length < 0 || (length > 0 && !data))
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(5 * length + 1000);
    int written = 0;
    while (written < length) {
        const ssize_t n = ::write(g_port, data + written, size_t(length - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (!WaitFor(POLLOUT, deadline))
            return false;
    }
    ::tcdrain(g_port);
    return true;
}

int Read(unsigned char* buffer, int length)
{
    if (g_port < 0 || length <= 0 || !buffer)
        return 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(5 * length + 3000);
    int got = 0;
    while (got < length) {
        const ssize_t n = ::read(g_port, buffer + got, size_t(length - got));
        if (n > 0) {
            got += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        if (!WaitFor(POLLIN, deadline))
            break;
    }
    return got;
}

} // namespace serial
