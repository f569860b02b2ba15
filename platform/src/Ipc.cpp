#include "Ipc.h"
#include "WindowTree.h"

#include "RuntimeDir.h"
#include "ThreadQueue.h"

#include "platform/Window.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

Q_LOGGING_CATEGORY(lcIpc, "kavra.platform.ipc")

// Every process that owns windows listens on "<runtime folder>/sockets/<pid>". A message to
// a window of another process travels as one frame on a connection to that socket:
//   u32 length of the rest, u8 kind, u32 handle, u32 message, u64 wParam, i64 lParam,
//   and for WM_COPYDATA: u64 dwData, u32 cbData, cbData bytes.
// A sent message is answered with: u32 length (9), u8 handled, i64 result.
// Frames are in the machine's byte order: both ends are processes of this machine.

namespace kavra::platform::detail {

namespace {

enum : std::uint8_t { kSend = 1, kPost = 2, kIsWindow = 3 };
constexpr std::uint32_t kMaxFrame = 256u << 20;

#pragma pack(push, 1)
struct RequestHead {
    std::uint8_t kind;
    std::uint32_t hWnd;
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
};
struct CopyDataHead {
    std::uint64_t dwData;
    std::uint32_t cbData;
};
struct Reply {
    std::uint8_t handled;
    std::int64_t result;
};
#pragma pack(pop)

bool writeAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool readAll(int fd, void* data, size_t size)
{
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::recv(fd, p, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

// The kernel's word on the peer, so a message's sender cannot be forged by its contents.
bool peerIsSameUser(int fd, pid_t* peerPid = nullptr)
{
    ucred cred {};
    socklen_t length = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    if (peerPid)
        *peerPid = cred.pid;
    return cred.uid == getuid();
}

QByteArray socketPath(pid_t pid)
{
    return QFile::encodeName(runtimeDir() + QStringLiteral("/sockets/%1").arg(pid));
}

bool fillAddress(sockaddr_un* address, const QByteArray& path)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// ---- receiving side ------------------------------------------------------------

void answer(int fd, bool handled, LRESULT result)
{
    const std::uint32_t length = sizeof(Reply);
    const Reply reply{std::uint8_t(handled ? 1 : 0), std::int64_t(result)};
    QByteArray frame(reinterpret_cast<const char*>(&length), sizeof length);
    frame.append(reinterpret_cast<const char*>(&reply), sizeof reply);
    writeAll(fd, frame.constData(), size_t(frame.size()));
}

// Standard messages whose lParam points into the sender's memory. From another process
// that address means nothing here (and dereferencing it could crash), so they are refused.
bool carriesForeignPointer(UINT message)
{
    switch (message) {
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_NOTIFY:
    case WM_HELP:
    case WM_GETMINMAXINFO:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_SIZING:
    case WM_MOVING:
        return true;
    default:
        return false;
    }
}

void serveConnection(int fd, pid_t peerPid)
{
    const DWORD sender = DWORD(peerPid);
    for (;;) {
        std::uint32_t length = 0;
        if (!readAll(fd, &length, sizeof length) || length < sizeof(RequestHead) || length > kMaxFrame)
            break;
        QByteArray body(qsizetype(length), Qt::Uninitialized);
        if (!readAll(fd, body.data(), length))
            break;
        RequestHead head {};
        std::memcpy(&head, body.constData(), sizeof head);
        const HWND hWnd = head.hWnd;

        if (head.kind == kIsWindow) {
            answer(fd, true, isLocalWindow(hWnd) ? 1 : 0);
            continue;
        }
        if (!isLocalWindow(hWnd)) {
            if (head.kind == kSend)
                answer(fd, false, 0);
            continue;
        }
        if (carriesForeignPointer(head.message)) {
            qCWarning(lcIpc) << "refused pointer-carrying message" << head.message << "from process" << peerPid;
            if (head.kind == kSend)
                answer(fd, false, 0);
            continue;
        }
        if (head.kind == kPost) {
            postMessageFrom(sender, hWnd, head.message, WPARAM(head.wParam), LPARAM(head.lParam));
            continue;
        }
        if (head.kind != kSend)
            break;

        LRESULT result = 0;
        BOOL handled = FALSE;
        if (carriesCopyData(head.message)) {
            CopyDataHead copy {};
            const qsizetype offset = qsizetype(sizeof head);
            if (body.size() < offset + qsizetype(sizeof copy))
                break;
            std::memcpy(&copy, body.constData() + offset, sizeof copy);
            const qsizetype dataOffset = offset + qsizetype(sizeof copy);
            if (qsizetype(copy.cbData) != body.size() - dataOffset)
                break;
            // The receiver sees its own copy of the bytes, valid during the call and aligned as an
            // allocation is (in the frame they follow an odd-sized head), so that it may read them
            // as the structures or UTF-16 text they hold.
            std::vector<std::max_align_t> data((copy.cbData + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
            if (copy.cbData)
                std::memcpy(data.data(), body.constData() + dataOffset, copy.cbData);
            COPYDATASTRUCT cds{ULONG_PTR(copy.dwData), copy.cbData, copy.cbData ? data.data() : nullptr};
            handled = sendMessageFrom(sender, hWnd, head.message, WPARAM(head.wParam), LPARAM(&cds), UINT(-1), &result);
        } else {
            handled = sendMessageFrom(sender, hWnd, head.message, WPARAM(head.wParam), LPARAM(head.lParam), UINT(-1),
                                      &result);
        }
        answer(fd, handled, result);
    }
    ::close(fd);
}

struct Endpoint {
    std::once_flag started;
    bool running = false;
    QByteArray path;
};

Endpoint& endpoint()
{
    // Never destroyed: connection threads may still run while the process exits.
    static Endpoint* instance = new Endpoint;
    return *instance;
}

void removeSocketFile()
{
    if (!endpoint().path.isEmpty())
        ::unlink(endpoint().path.constData());
}

void acceptLoop(int listenFd)
{
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            qCWarning(lcIpc) << "message endpoint stopped:" << strerror(errno);
            return;
        }
        pid_t peerPid = 0;
        if (!peerIsSameUser(fd, &peerPid)) {
            qCWarning(lcIpc) << "refused a message connection from another user";
            ::close(fd);
            continue;
        }
        std::thread(serveConnection, fd, peerPid).detach();
    }
}

bool startEndpoint()
{
    if (runtimeDir().isEmpty())
        return false;
    const QByteArray path = socketPath(getpid());
    sockaddr_un address {};
    if (!fillAddress(&address, path)) {
        qCWarning(lcIpc) << "socket path too long:" << path;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ::unlink(path.constData()); // left by an earlier process with the same pid
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
        qCWarning(lcIpc) << "cannot listen on" << path << strerror(errno);
        ::close(fd);
        return false;
    }
    ::chmod(path.constData(), 0600);
    endpoint().path = path;
    std::atexit(removeSocketFile);
    std::thread(acceptLoop, fd).detach();
    return true;
}

// ---- sending side ----------------------------------------------------------------

// Idle connections by peer process, reused by later messages. A connection in use is
// never shared, so a nested send to the same process opens a connection of its own.
std::mutex g_poolMutex;
std::unordered_map<pid_t, std::vector<int>> g_pool;

int connectTo(pid_t pid)
{
    sockaddr_un address {};
    if (!fillAddress(&address, socketPath(pid)))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !peerIsSameUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int takeConnection(pid_t pid, bool* pooled)
{
    {
        std::lock_guard lock(g_poolMutex);
        auto& idle = g_pool[pid];
        if (!idle.empty()) {
            const int fd = idle.back();
            idle.pop_back();
            *pooled = true;
            return fd;
        }
    }
    *pooled = false;
    return connectTo(pid);
}

void giveBack(pid_t pid, int fd)
{
    std::lock_guard lock(g_poolMutex);
    g_pool[pid].push_back(fd);
}

bool ownerOfRemote(HWND hWnd, pid_t* pid)
{
    std::uint64_t start = 0;
    return handleBlockOwner(hWnd, pid, &start) && *pid != getpid();
}

// Writes a frame, retrying once on a fresh connection when a pooled one turns out dead.
int sendFrame(pid_t pid, const QByteArray& frame)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool pooled = false;
        const int fd = takeConnection(pid, &pooled);
        if (fd < 0)
            return -1;
        if (writeAll(fd, frame.constData(), size_t(frame.size())))
            return fd;
        ::close(fd);
        if (!pooled)
            return -1;
    }
    return -1;
}

QByteArray makeFrame(std::uint8_t kind, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RequestHead head{kind, hWnd, message, std::uint64_t(wParam), std::int64_t(lParam)};
    QByteArray body(reinterpret_cast<const char*>(&head), sizeof head);
    if (kind == kSend && carriesCopyData(message)) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        CopyDataHead copy{cds ? std::uint64_t(cds->dwData) : 0, cds && cds->lpData ? cds->cbData : 0};
        body.append(reinterpret_cast<const char*>(&copy), sizeof copy);
        if (copy.cbData)
            body.append(static_cast<const char*>(cds->lpData), qsizetype(copy.cbData));
    }
    const std::uint32_t length = std::uint32_t(body.size());
    return QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + body;
}

// Sends a request and waits for its answer, handling messages sent to this thread meanwhile.
bool request(pid_t pid, const QByteArray& frame, int timeoutMs, Reply* reply)
{
    const int fd = sendFrame(pid, frame);
    if (fd < 0)
        return false;
    bool answered = false;
    bool broken = false;
    const auto self = ThreadQueue::current();
    for (;;) {
        const auto outcome = self->wait([&] { return answered || broken; }, fd, timeoutMs);
        if (outcome == ThreadQueue::WaitResult::Done)
            break;
        if (outcome == ThreadQueue::WaitResult::Timeout) {
            // The answer may still come later on this connection: it cannot be reused.
            ::close(fd);
            return false;
        }
        std::uint32_t length = 0;
        if (!readAll(fd, &length, sizeof length) || length != sizeof(Reply) || !readAll(fd, reply, sizeof *reply))
            broken = true;
        else
            answered = true;
    }
    if (broken) {
        ::close(fd);
        return false;
    }
    giveBack(pid, fd);
    return true;
}

} // namespace

bool ensureEndpoint()
{
    Endpoint& e = endpoint();
    std::call_once(e.started, [&e] { e.running = startEndpoint(); });
    return e.running;
}

bool remoteSend(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, int timeoutMs, LRESULT* result)
{
    pid_t pid = 0;
    if (!ownerOfRemote(hWnd, &pid))
        return false;
    if (carriesCopyData(message)) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (cds && cds->cbData > kMaxFrame - sizeof(RequestHead) - sizeof(CopyDataHead)) {
            qCWarning(lcIpc) << "copy-data too large to send:" << cds->cbData;
            return false;
        }
    }
    Reply reply {};
    if (!request(pid, makeFrame(kSend, hWnd, message, wParam, lParam), timeoutMs, &reply) || !reply.handled)
        return false;
    if (result)
        *result = LRESULT(reply.result);
    return true;
}

bool remotePost(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Copy-data lives only as long as a sent call; Windows refuses to post it too.
    if (message == WM_COPYDATA)
        return false;
    pid_t pid = 0;
    if (!ownerOfRemote(hWnd, &pid))
        return false;
    const int fd = sendFrame(pid, makeFrame(kPost, hWnd, message, wParam, lParam));
    if (fd < 0)
        return false;
    giveBack(pid, fd);
    return true;
}

bool remoteIsWindow(HWND hWnd)
{
    pid_t pid = 0;
    if (!ownerOfRemote(hWnd, &pid))
        return false;
    Reply reply {};
    return request(pid, makeFrame(kIsWindow, hWnd, 0, 0, 0), 5000, &reply) && reply.result == 1;
}

} // namespace kavra::platform::detail
