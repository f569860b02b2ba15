// RealTimePathRelay: the reference of the real-time benchmark, a plain relay of the same
// bytes between two processes over a local socket.
//   RealTimePathRelay --sink <socket path> --receivers N
//       listens on the local socket, prints "READY", takes one connection and cuts the
//       frames out of its bytes, noting each record's delivery; answers the terminal side's
//       commands (report, reset, await N, quit) on standard input.
//   RealTimePathRelay --forward <port> <socket path>
//       connects to the benchmark's port on 127.0.0.1 and to the sink's socket and copies
//       every byte from the one to the other.
#include "DeliveryLog.h"
#include "SocketIo.h"

#include <QByteArray>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A frame's length field counts these 16 bytes too, so a frame of length 80 carries a body of 64.
constexpr int kPrefix = 16; // frame length and header

// Flushes after each line: stdout into a pipe is block-buffered, so without the flush a reader
// waiting for READY or REACHED would not see it in time.
void Say(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool FillAddress(sockaddr_un* address, const char* path)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, so a path as long as the array is refused here
    // and strcpy below always has room.
    if (std::strlen(path) >= sizeof address->sun_path)
        return false;
    std::strcpy(address->sun_path, path);
    return true;
}

// Returns 1 when either connection cannot be made and 0 once the bytes end on either side. Reads
// and writes block in one loop, so a slow sink holds back the reading from the port.
int Forward(int port, const char* path)
{
    const int in = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(quint16(port));
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int out = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un local{};
    // The sink is connected before the port, so the way onward is already open when the first
    // bytes come in.
    if (!FillAddress(&local, path) || ::connect(out, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || ::connect(in, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        Say("ERROR cannot connect");
        return 1;
    }
    static char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 is the peer's orderly end. WriteAll sends with MSG_NOSIGNAL, so a sink that
        // has gone gives false here instead of killing the process with SIGPIPE.
        if (got <= 0 || !SocketIo::WriteAll(out, buffer, size_t(got)))
            return 0;
    }
}

// Cuts the frames out of the bytes received so far and notes their records.
void TakeFrames(QByteArray* pending, DeliveryLog* log)
{
    qsizetype at = 0;
    // The length field takes 4 bytes; fewer than that stay in pending until the next read
    // completes them.
    while (pending->size() - at >= 4) {
        const quint32 length = qFromBigEndian<quint32>(pending->constData() + at);
        // A read can end inside a frame. With a length of 80 and 50 bytes there, the loop stops
        // and the 50 bytes wait at the front of pending for the rest.
        if (length < quint32(kPrefix) || pending->size() - at < qsizetype(length))
            break;
        const char* body = pending->constData() + at + kPrefix;
        const int bodyLength = int(length) - kPrefix;
        const std::optional<PathRecords::Stamp> stamp = PathRecords::Read(body, bodyLength);
        // The key is looked at only when the body reaches more than 6 bytes into it; a shorter
        // body gets receiver -1.
        const int receiver = bodyLength > PathRecords::kKeyOffset + 6
            ? PathRecords::CodeIndex(body + PathRecords::kKeyOffset, 12)
            : -1;
        if (stamp)
            log->Arrived(receiver, *stamp, PathRecords::NowNs());
        else
            log->Unknown();
        at += qsizetype(length);
    }
    // The frames taken are removed in one go after the loop, so the remaining bytes move once a
    // read and not once a frame.
    pending->remove(0, at);
}

// One thread serves both the relayed bytes and the commands through poll, so the log and the
// awaited count need no lock.
int Sink(const char* path, int receivers)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un local{};
    ::unlink(path);
    // A socket file left at the path would make bind fail, hence the unlink before it.
    if (!FillAddress(&local, path) || ::bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0
        || ::listen(listener, 1) != 0) {
        Say("ERROR cannot listen");
        return 1;
    }
    // Said only after listen: from here a connect succeeds and waits in the backlog, even before
    // accept is called.
    Say("READY");
    DeliveryLog log(receivers);
    // The record count an await command waits for, or -1 when none is pending. It is cleared
    // before REACHED is said, so each await is answered once.
    std::int64_t awaited = -1;
    log.SetOnArrival([&] {
        if (awaited >= 0 && log.Received() >= awaited) {
            awaited = -1;
            Say("REACHED");
        }
    });
    int connection = -1;
    QByteArray bytes;
    QByteArray commands;
    static char buffer[1 << 16];
    for (;;) {
        // Built anew on every pass because the second slot changes its role: the listener while
        // there is no connection, then the connection itself. A further peer is not accepted until
        // the current one has closed.
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {connection >= 0 ? connection : listener, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        // Any event counts, not just POLLIN: a hang-up also leads to the read, whose result of 0
        // or less closes the connection.
        if (fds[1].revents) {
            if (connection < 0) {
                connection = ::accept(listener, nullptr, nullptr);
            } else {
                const ssize_t got = ::read(connection, buffer, sizeof buffer);
                if (got <= 0) {
                    ::close(connection);
                    connection = -1;
                } else {
                    bytes.append(buffer, got);
                    TakeFrames(&bytes, &log);
                }
            }
        }
        // Commands come after the bytes of the same pass, so a report includes the records just
        // read.
        if (fds[0].revents) {
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // The end of standard input ends the sink as well, so it does not outlive the side
            // that commands it.
            if (got <= 0)
                return 0;
            commands.append(buffer, got);
            qsizetype end;
            // One read may bring several commands or part of one: complete lines are answered in
            // order and an unfinished one stays in the buffer.
            while ((end = commands.indexOf('\n')) >= 0) {
                const QByteArray line = commands.left(end).trimmed();
                commands.remove(0, end + 1);
                if (line == "report") {
                    Say("REPORT " + log.Report().toLatin1());
                } else if (line == "reset") {
                    log.Reset();
                    Say("OK");
                } else if (line.startsWith("await ")) {
                    awaited = line.mid(6).toLongLong();
                    // The records may all be here already, and then no later arrival would trigger
                    // the answer, so the count is checked at once.
                    if (log.Received() >= awaited) {
                        awaited = -1;
                        Say("REACHED");
                    }
                } else if (line == "quit") {
                    ::unlink(path);
                    return 0;
                }
            }
        }
    }
}

} // namespace

// The kernel kills this process when its parent dies, so an aborted benchmark leaves no relay
// behind. Status 2 means wrong arguments; otherwise the chosen role's own result is returned.
int main(int argc, char** argv)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc == 5 && std::strcmp(argv[1], "--sink") == 0 && std::strcmp(argv[3], "--receivers") == 0)
        return Sink(argv[2], std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--forward") == 0)
        return Forward(std::atoi(argv[2]), argv[3]);
    Say("ERROR usage: --sink <path> --receivers N | --forward <port> <path>");
    return 2;
}
