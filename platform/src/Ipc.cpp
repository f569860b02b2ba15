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
// A sent message is answered with: u32 length (9), u8 handled, i64 result. Handled 2 says
// that the window takes copy-data at once with that answer (CopyDataReceiver.h): from then
// on the sender may send it copy-data as kind 4, which is not answered; a kind 4 the window
// no longer takes is refused on the same connection: u32 length (5), u8 0, u32 handle.
// Frames are in the machine's byte order: both ends are processes of this machine.

namespace kavra::platform::detail {

namespace {

enum : std::uint8_t { kSend = 1, kPost = 2, kIsWindow = 3, kCopyDataAtOnce = 4 };
enum : std::uint8_t { kNotHandled = 0, kHandled = 1, kHandledAtOnce = 2 };
constexpr std::uint32_t kMaxFrame = 256u << 20;
constexpr std::uint8_t kRefusedNote = 0;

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
struct RefusedNote {
    std::uint8_t kind;
    std::uint32_t hWnd;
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

template <typename Record>
void writeRecord(int fd, const Record& record)
{
    const std::uint32_t length = sizeof record;
    char frame[sizeof length + sizeof record];
    std::memcpy(frame, &length, sizeof length);
    std::memcpy(frame + sizeof length, &record, sizeof record);
    writeAll(fd, frame, sizeof frame);
}

void answer(int fd, std::uint8_t handled, LRESULT result)
{
    writeRecord(fd, Reply{handled, std::int64_t(result)});
}

void refuse(int fd, HWND hWnd)
{
    writeRecord(fd, RefusedNote{kRefusedNote, hWnd});
}

// Reads a connection in large pieces and cuts the frames out of them, so that frames that
// came together (copy-data sent without waiting for each answer) cost one read.
class FrameInput {
public:
    explicit FrameInput(int fd)
        : m_fd(fd)
    {
    }
    // The next frame's bytes after its length; false when the connection ends or the length
    // cannot be a request's.
    bool next(QByteArray* body)
    {
        for (;;) {
            const qsizetype waiting = m_buffer.size() - m_start;
            if (waiting >= qsizetype(sizeof(std::uint32_t))) {
                std::uint32_t length = 0;
                std::memcpy(&length, m_buffer.constData() + m_start, sizeof length);
                if (length < sizeof(RequestHead) || length > kMaxFrame)
                    return false;
                if (waiting >= qsizetype(sizeof length + length)) {
                    *body = m_buffer.mid(m_start + qsizetype(sizeof length), qsizetype(length));
                    m_start += qsizetype(sizeof length + length);
                    return true;
                }
            }
            if (!readMore())
                return false;
        }
    }

private:
    bool readMore()
    {
        if (m_start > 0) {
            m_buffer.remove(0, m_start);
            m_start = 0;
        }
        constexpr qsizetype kPiece = 64 * 1024;
        const qsizetype had = m_buffer.size();
        m_buffer.resize(had + kPiece);
        ssize_t got;
        do {
            got = ::recv(m_fd, m_buffer.data() + had, size_t(kPiece), 0);
        } while (got < 0 && errno == EINTR);
        m_buffer.resize(had + std::max<ssize_t>(got, 0));
        return got > 0;
    }

    int m_fd;
    QByteArray m_buffer;
    qsizetype m_start = 0;
};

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
    FrameInput input(fd);
    QByteArray body;
    while (input.next(&body)) {
        RequestHead head {};
        std::memcpy(&head, body.constData(), sizeof head);
        const HWND hWnd = head.hWnd;

        if (head.kind == kIsWindow) {
            answer(fd, kHandled, isLocalWindow(hWnd) ? 1 : 0);
            continue;
        }
        if (!isLocalWindow(hWnd)) {
            if (head.kind == kSend)
                answer(fd, kNotHandled, 0);
            else if (head.kind == kCopyDataAtOnce)
                refuse(fd, hWnd);
            continue;
        }
        if (carriesForeignPointer(head.message)) {
            qCWarning(lcIpc) << "refused pointer-carrying message" << head.message << "from process" << peerPid;
            if (head.kind == kSend)
                answer(fd, kNotHandled, 0);
            continue;
        }
        if (head.kind == kPost) {
            postMessageFrom(sender, hWnd, head.message, WPARAM(head.wParam), LPARAM(head.lParam));
            continue;
        }
        if (head.kind != kSend && head.kind != kCopyDataAtOnce)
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
            const bool atOnce = head.message == WM_COPYDATA
                && receiveCopyDataAtOnce(sender, hWnd, WPARAM(head.wParam), &cds, &result);
            if (head.kind == kCopyDataAtOnce) {
                if (!atOnce)
                    refuse(fd, hWnd);
                continue;
            }
            if (atOnce) {
                answer(fd, kHandledAtOnce, result);
                continue;
            }
            handled = sendMessageFrom(sender, hWnd, head.message, WPARAM(head.wParam), LPARAM(&cds), UINT(-1), &result);
        } else {
            if (head.kind != kSend)
                break;
            handled = sendMessageFrom(sender, hWnd, head.message, WPARAM(head.wParam), LPARAM(head.lParam), UINT(-1),
                                      &result);
        }
        answer(fd, handled ? kHandled : kNotHandled, result);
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

// The process that owns a handle block of another process, as the runtime folder named it.
struct Owner {
    pid_t pid = 0;
    std::uint64_t start = 0;
};

// Owners are read from the runtime folder once and then known from the connections to
// them: while a connection to the process holds, the process lives and its blocks stay its
// own. A connection that breaks, or a new one that reaches another process under the same
// pid, drops what was known of that pid, and the next message reads the folder again.
std::mutex g_ownerMutex;
std::unordered_map<std::uint32_t, Owner> g_owners; // by block index

// Idle connections by peer process, reused by later messages. A connection in use is
// never shared, so a nested send to the same process opens a connection of its own.
std::mutex g_poolMutex;
std::unordered_map<pid_t, std::vector<int>> g_pool;

// Windows of other processes that answered copy-data as taking it at once, with that
// answer: later copy-data is sent to them without waiting.
struct AtOnceWindow {
    pid_t pid = 0;
    LRESULT answer = 0;
};
std::mutex g_atOnceMutex;
std::unordered_map<HWND, AtOnceWindow> g_atOnce;

// The connection a thread keeps to each process it sent copy-data at once: its later
// messages to that process go on it too, so that the process handles them in the order
// they were sent. Refusals of copy-data come back on it (notes).
struct Stream {
    int fd = -1;
    bool busy = false;          // a request of the thread waits for its answer on it
    bool closeWhenFree = false; // the owner was forgotten meanwhile (by a nested message)
    QByteArray notes;
};
struct ThreadStreams {
    std::unordered_map<pid_t, Stream> byPid;
    ~ThreadStreams()
    {
        for (auto& [pid, stream] : byPid) {
            if (stream.fd >= 0)
                ::close(stream.fd);
        }
    }
};
thread_local ThreadStreams t_streams;

// A stream a request still waits on is closed when that request is done with it.
void closeStream(pid_t pid, bool evenIfBusy = false)
{
    auto found = t_streams.byPid.find(pid);
    if (found == t_streams.byPid.end())
        return;
    if (found->second.busy && !evenIfBusy) {
        found->second.closeWhenFree = true;
        return;
    }
    if (found->second.fd >= 0)
        ::close(found->second.fd);
    t_streams.byPid.erase(found);
}

void forgetOwner(pid_t pid)
{
    {
        std::lock_guard lock(g_ownerMutex);
        for (auto it = g_owners.begin(); it != g_owners.end();) {
            if (it->second.pid == pid)
                it = g_owners.erase(it);
            else
                ++it;
        }
    }
    {
        std::lock_guard lock(g_atOnceMutex);
        for (auto it = g_atOnce.begin(); it != g_atOnce.end();) {
            if (it->second.pid == pid)
                it = g_atOnce.erase(it);
            else
                ++it;
        }
    }
    // The idle connections went to the same process: they are of no further use.
    std::vector<int> idle;
    {
        std::lock_guard lock(g_poolMutex);
        auto found = g_pool.find(pid);
        if (found != g_pool.end()) {
            idle.swap(found->second);
            g_pool.erase(found);
        }
    }
    for (int fd : idle)
        ::close(fd);
    closeStream(pid);
}

void learnAtOnce(HWND hWnd, pid_t pid, LRESULT answer)
{
    std::lock_guard lock(g_atOnceMutex);
    g_atOnce[hWnd] = AtOnceWindow{pid, answer};
}

void unlearnAtOnce(HWND hWnd)
{
    std::lock_guard lock(g_atOnceMutex);
    g_atOnce.erase(hWnd);
}

bool takesCopyDataAtOnce(HWND hWnd, LRESULT* answer)
{
    std::lock_guard lock(g_atOnceMutex);
    const auto found = g_atOnce.find(hWnd);
    if (found == g_atOnce.end())
        return false;
    *answer = found->second.answer;
    return true;
}

// The refusals that came back on a stream so far, without waiting; false when the
// connection has ended.
bool takeNotes(Stream& stream)
{
    char buffer[256];
    int error = 0;
    for (;;) {
        const ssize_t got = ::recv(stream.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0)
            return false;
        if (got < 0) {
            error = errno;
            break;
        }
        stream.notes.append(buffer, qsizetype(got));
    }
    constexpr qsizetype kNote = qsizetype(sizeof(std::uint32_t) + sizeof(RefusedNote));
    qsizetype at = 0;
    for (; stream.notes.size() - at >= kNote; at += kNote) {
        RefusedNote note {};
        std::memcpy(&note, stream.notes.constData() + at + sizeof(std::uint32_t), sizeof note);
        unlearnAtOnce(note.hWnd);
    }
    stream.notes.remove(0, at);
    return error == EAGAIN || error == EWOULDBLOCK;
}

// The owner of a handle of another process; *known tells whether it came from what the
// connections vouch for rather than from the runtime folder just now.
bool ownerOfRemote(HWND hWnd, Owner* owner, bool* known)
{
    const std::uint32_t block = hWnd >> kHandleBlockShift;
    {
        std::lock_guard lock(g_ownerMutex);
        const auto found = g_owners.find(block);
        if (found != g_owners.end()) {
            *owner = found->second;
            *known = true;
            return true;
        }
    }
    *known = false;
    if (!handleBlockOwner(hWnd, &owner->pid, &owner->start) || owner->pid == getpid())
        return false;
    std::lock_guard lock(g_ownerMutex);
    g_owners[block] = *owner;
    return true;
}

int connectTo(const Owner& owner)
{
    sockaddr_un address {};
    if (!fillAddress(&address, socketPath(owner.pid)))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    pid_t peer = 0;
    // Once per connection: the process listening there is the one that owns the block, not
    // a later one that was given the same pid.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !peerIsSameUser(fd, &peer)
        || peer != owner.pid || processStartTime(owner.pid) != owner.start) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A connection for one request: the thread's stream to the process when it has one that
// is free, else an idle or new one. *stream is set for the thread's stream.
int takeConnection(const Owner& owner, bool* pooled, Stream** stream)
{
    *stream = nullptr;
    auto own = t_streams.byPid.find(owner.pid);
    if (own != t_streams.byPid.end() && !own->second.busy && own->second.fd >= 0) {
        *stream = &own->second;
        *pooled = true;
        return own->second.fd;
    }
    {
        std::lock_guard lock(g_poolMutex);
        auto& idle = g_pool[owner.pid];
        if (!idle.empty()) {
            const int fd = idle.back();
            idle.pop_back();
            *pooled = true;
            return fd;
        }
    }
    *pooled = false;
    return connectTo(owner);
}

void giveBack(pid_t pid, int fd, Stream* stream)
{
    if (stream) {
        stream->busy = false;
        if (stream->closeWhenFree)
            closeStream(pid);
        return;
    }
    std::lock_guard lock(g_poolMutex);
    g_pool[pid].push_back(fd);
}

// Writes a frame, retrying once on a fresh connection when a kept one turns out dead.
// -1 when no connection to the owner carries it: the owner is then forgotten.
int sendFrame(const Owner& owner, const QByteArray& frame, Stream** stream)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool pooled = false;
        const int fd = takeConnection(owner, &pooled, stream);
        if (fd < 0)
            break;
        if (writeAll(fd, frame.constData(), size_t(frame.size()))) {
            if (*stream)
                (*stream)->busy = true;
            return fd;
        }
        if (*stream)
            closeStream(owner.pid);
        else
            ::close(fd);
        if (!pooled)
            break;
    }
    forgetOwner(owner.pid);
    return -1;
}

QByteArray makeFrame(std::uint8_t kind, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RequestHead head{kind, hWnd, message, std::uint64_t(wParam), std::int64_t(lParam)};
    QByteArray body(reinterpret_cast<const char*>(&head), sizeof head);
    if ((kind == kSend || kind == kCopyDataAtOnce) && carriesCopyData(message)) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        CopyDataHead copy{cds ? std::uint64_t(cds->dwData) : 0, cds && cds->lpData ? cds->cbData : 0};
        body.append(reinterpret_cast<const char*>(&copy), sizeof copy);
        if (copy.cbData)
            body.append(static_cast<const char*>(cds->lpData), qsizetype(copy.cbData));
    }
    const std::uint32_t length = std::uint32_t(body.size());
    return QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + body;
}

enum class Outcome { Answered, Unreachable, Failed, NotAtOnce };

// Sends a request and waits for its answer, handling messages sent to this thread meanwhile.
// An answer that tells the window takes copy-data at once is remembered.
Outcome request(const Owner& owner, HWND hWnd, const QByteArray& frame, int timeoutMs, Reply* reply)
{
    Stream* stream = nullptr;
    const int fd = sendFrame(owner, frame, &stream);
    if (fd < 0)
        return Outcome::Unreachable;
    bool answered = false;
    bool broken = false;
    const auto self = ThreadQueue::current();
    for (;;) {
        const auto outcome = self->wait([&] { return answered || broken; }, fd, timeoutMs);
        if (outcome == ThreadQueue::WaitResult::Done)
            break;
        if (outcome == ThreadQueue::WaitResult::Timeout) {
            // The answer may still come later on this connection: it cannot be reused.
            if (stream)
                closeStream(owner.pid, true);
            else
                ::close(fd);
            return Outcome::Failed;
        }
        std::uint32_t length = 0;
        RefusedNote note {};
        if (!readAll(fd, &length, sizeof length))
            broken = true;
        else if (length == sizeof note && readAll(fd, &note, sizeof note))
            unlearnAtOnce(note.hWnd); // a refusal of earlier copy-data on the thread's stream
        else if (length != sizeof(Reply) || !readAll(fd, reply, sizeof *reply))
            broken = true;
        else
            answered = true;
    }
    if (broken) {
        // The owner ended while it handled the request (it may have acted on it).
        if (stream)
            closeStream(owner.pid, true);
        else
            ::close(fd);
        forgetOwner(owner.pid);
        return Outcome::Failed;
    }
    giveBack(owner.pid, fd, stream);
    if (reply->handled == kHandledAtOnce)
        learnAtOnce(hWnd, owner.pid, LRESULT(reply->result));
    return Outcome::Answered;
}

// Copy-data to a window known to take it at once: written on the thread's stream to the
// owner without waiting. NotAtOnce when it must go as an ordinary send after all (the
// window refused earlier copy-data, or the stream waits for an answer of this thread).
Outcome sendAtOnce(const Owner& owner, HWND hWnd, const QByteArray& frame)
{
    Stream& stream = t_streams.byPid[owner.pid];
    if (stream.busy)
        return Outcome::NotAtOnce;
    if (stream.fd < 0 && (stream.fd = connectTo(owner)) < 0) {
        forgetOwner(owner.pid);
        return Outcome::Unreachable;
    }
    LRESULT answer = 0;
    if (!takeNotes(stream)) {
        forgetOwner(owner.pid);
        return Outcome::Unreachable;
    }
    if (!takesCopyDataAtOnce(hWnd, &answer))
        return Outcome::NotAtOnce;
    if (!writeAll(stream.fd, frame.constData(), size_t(frame.size()))) {
        forgetOwner(owner.pid);
        return Outcome::Unreachable;
    }
    return Outcome::Answered;
}

// Runs the exchange with the handle's owner. When the owner known from earlier
// connections cannot be reached any more, it is read from the runtime folder once more
// (the block may have gone to another process) and the exchange runs again: nothing had
// reached the old owner.
template <typename Exchange>
Outcome withOwner(HWND hWnd, Exchange exchange)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        Owner owner;
        bool known = false;
        if (!ownerOfRemote(hWnd, &owner, &known))
            return Outcome::Unreachable;
        const Outcome outcome = exchange(owner);
        if (outcome != Outcome::Unreachable || !known)
            return outcome;
    }
    return Outcome::Unreachable;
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
    if (carriesCopyData(message)) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (cds && cds->cbData > kMaxFrame - sizeof(RequestHead) - sizeof(CopyDataHead)) {
            qCWarning(lcIpc) << "copy-data too large to send:" << cds->cbData;
            return false;
        }
    }
    QByteArray frame = makeFrame(kSend, hWnd, message, wParam, lParam);
    Reply reply {};
    const Outcome outcome = withOwner(hWnd, [&](const Owner& owner) {
        LRESULT answer = 0;
        if (message == WM_COPYDATA && takesCopyDataAtOnce(hWnd, &answer)) {
            frame[qsizetype(sizeof(std::uint32_t))] = char(kCopyDataAtOnce);
            const Outcome atOnce = sendAtOnce(owner, hWnd, frame);
            frame[qsizetype(sizeof(std::uint32_t))] = char(kSend);
            if (atOnce != Outcome::NotAtOnce) {
                reply = Reply{kHandled, std::int64_t(answer)};
                return atOnce;
            }
        }
        return request(owner, hWnd, frame, timeoutMs, &reply);
    });
    if (outcome != Outcome::Answered || reply.handled == kNotHandled)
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
    const QByteArray frame = makeFrame(kPost, hWnd, message, wParam, lParam);
    return withOwner(hWnd,
                     [&](const Owner& owner) {
                         Stream* stream = nullptr;
                         const int fd = sendFrame(owner, frame, &stream);
                         if (fd < 0)
                             return Outcome::Unreachable;
                         giveBack(owner.pid, fd, stream);
                         return Outcome::Answered;
                     })
        == Outcome::Answered;
}

bool remoteIsWindow(HWND hWnd)
{
    const QByteArray frame = makeFrame(kIsWindow, hWnd, 0, 0, 0);
    Reply reply {};
    return withOwner(hWnd, [&](const Owner& owner) { return request(owner, hWnd, frame, 5000, &reply); })
            == Outcome::Answered
        && reply.result == 1;
}

} // namespace kavra::platform::detail
