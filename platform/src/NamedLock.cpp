// Named locks over lock files of the user's runtime folder. The processes meet at the file
// (flock); the threads of one process meet at a timed recursive mutex per name, because
// flock alone would let two threads of the same open file in together.
#include "platform/NamedLock.h"

#include "RuntimeDir.h"

#include <QFile>
#include <QHash>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr auto kPollStep = std::chrono::milliseconds(10);

} // namespace

struct CNamedLock::State {
    QString name;
    std::recursive_timed_mutex threads;
    // Guarded by `threads`: the nesting depth and the locked file.
    int depth = 0;
    int fd = -1;
};

namespace {

// One state per name in a process, so that two objects of the same name share the
// thread side and the nesting.
std::shared_ptr<CNamedLock::State> StateFor(const QString& name)
{
    static std::mutex guard;
    static QHash<QString, std::weak_ptr<CNamedLock::State>> states;
    std::lock_guard<std::mutex> hold(guard);
    std::shared_ptr<CNamedLock::State> state = states.value(name).lock();
    if (!state) {
        state = std::make_shared<CNamedLock::State>();
        state->name = name;
        states.insert(name, state);
    }
    return state;
}

// The lock file's path; a name is kept to a plain file name.
QString LockFile(const QString& name)
{
    const QString dir = kavra::platform::detail::runtimeDir();
    if (dir.isEmpty())
        return {};
    QString safe = name;
    for (QChar& c : safe)
        if (c == u'/' || c == u'\\' || c.isNull())
            c = u'_';
    return dir + QStringLiteral("/lock-") + safe + QStringLiteral(".lock");
}

} // namespace

CNamedLock::CNamedLock(const QString& name) : m_state(StateFor(name)) {}

CNamedLock::~CNamedLock() = default;

QString CNamedLock::Name() const
{
    return m_state->name;
}

bool CNamedLock::Lock(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    State& s = *m_state;
    if (!s.threads.try_lock_until(deadline))
        return false;
    if (s.depth > 0) {
        ++s.depth;
        return true;
    }
    const QString path = LockFile(s.name);
    const int fd = path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        s.threads.unlock();
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (Clock::now() >= deadline) {
            ::close(fd);
            s.threads.unlock();
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    s.fd = fd;
    s.depth = 1;
    return true;
}

void CNamedLock::Unlock()
{
    State& s = *m_state;
    // Only the holding thread may give a level back; for any other thread the try fails
    // or finds depth 0.
    if (!s.threads.try_lock())
        return;
    if (s.depth > 0 && --s.depth == 0) {
        ::flock(s.fd, LOCK_UN);
        ::close(s.fd);
        s.fd = -1;
        s.threads.unlock();
    } else if (s.depth > 0) {
        s.threads.unlock();
    }
    s.threads.unlock();
}

bool CNamedLock::IsHeldByThisThread() const
{
    State& s = *m_state;
    if (!s.threads.try_lock())
        return false;
    const bool held = s.depth > 0;
    s.threads.unlock();
    return held;
}
