#include "platform/Window.h"

#include "Ipc.h"
#include "RuntimeDir.h"
#include "ThreadQueue.h"
#include "WindowTree.h"
#include "platform/CopyDataReceiver.h"
#include "platform/WinStyles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <dirent.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

Q_LOGGING_CATEGORY(lcWindow, "kavra.platform.window")

using namespace kavra::platform::detail;

namespace {

struct CopyDataSink {
    LRESULT answer = 0;
    CopyDataReceiver receive;
};

struct LocalWindow {
    QObject* owner = nullptr;
    IWindowProc* proc = nullptr;
    QString title;
    QString className;
    bool published = false;
    QMetaObject::Connection destroyedConnection;
    // Copy-data from other threads, taken on theirs (CopyDataReceiver.h).
    std::shared_ptr<const CopyDataSink> copyDataSink;
};

struct TimerEntry {
    QTimer* timer = nullptr;
    TIMERPROC proc = nullptr;
};

std::mutex g_mutex;
std::unordered_map<HWND, LocalWindow> g_windows;
// The windows of each owner, for WindowFromObject: a screen's controls ask for their
// parents' windows on every record, among thousands of windows.
std::unordered_map<const QObject*, std::vector<HWND>> g_windowsByOwner;
std::unordered_map<HWND, std::unordered_map<UINT_PTR, TimerEntry>> g_timers;
std::uint32_t g_block = 0;
std::uint32_t g_nextInBlock = kHandleBlockSize; // forces a block on first use
std::vector<std::uint32_t> g_ownBlocks;
UINT_PTR g_nextThreadTimerId = 0x7F00;
// The sending process of the message the thread is handling (GetMessageSenderProcessId).
thread_local DWORD t_messageSender = 0;

// This process's id, asked of the system once, and once again in a child of a fork: every
// message sent within the process names this process as its sender, and a system call for
// each was a good part of sending one.
std::atomic<pid_t> g_ownPid{0};

void forgetOwnPid()
{
    g_ownPid.store(0, std::memory_order_relaxed);
}

pid_t ownPid()
{
    pid_t pid = g_ownPid.load(std::memory_order_relaxed);
    if (pid == 0) {
        static const int childForgets = pthread_atfork(nullptr, nullptr, forgetOwnPid);
        (void)childForgets;
        pid = getpid();
        g_ownPid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

QString windowFile(HWND hWnd)
{
    return runtimeDir() + QStringLiteral("/windows/%1").arg(hWnd);
}

void releaseOwnBlocks()
{
    std::lock_guard lock(g_mutex);
    const QString dir = runtimeDir();
    if (dir.isEmpty())
        return;
    for (const auto& [hWnd, window] : g_windows) {
        if (window.published)
            QFile::remove(windowFile(hWnd));
    }
    for (std::uint32_t block : g_ownBlocks)
        QFile::remove(dir + QStringLiteral("/blocks/%1").arg(block));
}

HWND allocateHandle()
{
    if (g_nextInBlock >= kHandleBlockSize) {
        std::uint32_t block = allocateHandleBlock();
        if (block == 0) {
            // Without the shared runtime folder handles are still unique in this process.
            qCWarning(lcWindow) << "runtime folder unusable: window handles are private to this process";
            block = std::uint32_t(getpid()) % (kMaxHandleBlocks - 1) + 1;
            while (std::find(g_ownBlocks.begin(), g_ownBlocks.end(), block) != g_ownBlocks.end())
                block = block % (kMaxHandleBlocks - 1) + 1;
        }
        if (g_ownBlocks.empty())
            std::atexit(releaseOwnBlocks);
        g_ownBlocks.push_back(block);
        g_block = block;
        g_nextInBlock = 1;
    }
    return (g_block << kHandleBlockShift) | g_nextInBlock++;
}

bool isOwnHandle(HWND hWnd)
{
    const std::uint32_t block = hWnd >> kHandleBlockShift;
    return std::find(g_ownBlocks.begin(), g_ownBlocks.end(), block) != g_ownBlocks.end();
}

// "pid start" of this process, read once (a window is published at its making and at every
// change of its title).
QByteArray ownerLine()
{
    static pid_t pid = 0;
    static QByteArray line;
    if (pid != getpid()) {
        pid = getpid();
        line = QByteArray::number(pid) + ' ' + QByteArray::number(processStartTime(pid)) + '\n';
    }
    return line;
}

// Published windows: one small file per window, "pid start", class and title lines. Written
// whole under a name of this process's and renamed over the window's file, so that a reader
// never sees half of one; not synced to the disk: a file left by a process that ended is
// stale and removed by its first reader anyway.
void publish(HWND hWnd, const LocalWindow& window)
{
    if (runtimeDir().isEmpty())
        return;
    const QString path = windowFile(hWnd);
    const QString written = path + QStringLiteral(".%1.new").arg(getpid());
    QFile file(written);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QByteArray bytes = ownerLine() + window.className.toUtf8().replace('\n', ' ') + '\n'
        + window.title.toUtf8().replace('\n', ' ') + '\n';
    const bool whole = file.write(bytes) == bytes.size();
    file.close();
    if (!whole || ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(written);
}

struct PublishedWindow {
    HWND hWnd = 0;
    QString className;
    QString title;
};

// Reads a published window of another process; stale entries (dead owner) are removed.
bool readPublished(HWND hWnd, PublishedWindow* out)
{
    if (runtimeDir().isEmpty())
        return false;
    QFile file(windowFile(hWnd));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    if (lines.size() < 3)
        return false;
    const QList<QByteArray> owner = lines[0].split(' ');
    if (owner.size() != 2 || !isProcessAlive(pid_t(owner[0].toLong()), owner[1].toULongLong())) {
        QFile::remove(windowFile(hWnd));
        return false;
    }
    out->hWnd = hWnd;
    out->className = QString::fromUtf8(lines[1]);
    out->title = QString::fromUtf8(lines[2]);
    return true;
}

bool matches(const QString& className, const QString& title, const QString& wantClass, const QString& wantTitle)
{
    if (!wantClass.isEmpty() && className.compare(wantClass, Qt::CaseInsensitive) != 0)
        return false;
    if (!wantTitle.isEmpty() && title != wantTitle)
        return false;
    return true;
}

QObject* ownerOf(HWND hWnd, std::shared_ptr<const CopyDataSink>* sink = nullptr)
{
    std::lock_guard lock(g_mutex);
    auto it = g_windows.find(hWnd);
    if (it == g_windows.end())
        return nullptr;
    if (sink)
        *sink = it->second.copyDataSink;
    return it->second.owner;
}

// Copy-data to a window that takes it at once, on the calling thread.
LRESULT receiveAtOnce(const CopyDataSink& sink, DWORD senderPid, WPARAM sender, const COPYDATASTRUCT* data)
{
    const DWORD outerSender = t_messageSender;
    t_messageSender = senderPid;
    sink.receive(HWND(sender), data);
    t_messageSender = outerSender;
    return sink.answer;
}

void killTimersOf(HWND hWnd)
{
    std::unordered_map<UINT_PTR, TimerEntry> timers;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_timers.find(hWnd);
        if (it == g_timers.end())
            return;
        timers.swap(it->second);
        g_timers.erase(it);
    }
    for (auto& [id, entry] : timers) {
        if (entry.timer->thread() == QThread::currentThread())
            delete entry.timer;
        else
            entry.timer->deleteLater();
    }
}

DWORD tickCount()
{
    return DWORD(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

namespace kavra::platform::detail {

bool isLocalWindow(HWND hWnd)
{
    std::lock_guard lock(g_mutex);
    return g_windows.count(hWnd) != 0;
}

bool receiveCopyDataAtOnce(DWORD senderPid, HWND hWnd, WPARAM sender, const COPYDATASTRUCT* data, LRESULT* answer)
{
    std::shared_ptr<const CopyDataSink> sink;
    if (!ownerOf(hWnd, &sink) || !sink)
        return false;
    *answer = receiveAtOnce(*sink, senderPid, sender, data);
    return true;
}

std::vector<LocalHandle> localHandles()
{
    std::lock_guard lock(g_mutex);
    std::vector<LocalHandle> handles;
    handles.reserve(g_windows.size());
    for (const auto& [hWnd, window] : g_windows)
        handles.push_back({hWnd, window.owner, window.className});
    return handles;
}

LRESULT dispatchLocal(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD senderPid)
{
    if (message == kFindDescendantMessage)
        return isLocalWindow(hWnd) ? findDescendantHere(hWnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam)) : 0;
    IWindowProc* proc = nullptr;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_windows.find(hWnd);
        if (it == g_windows.end())
            return 0;
        proc = it->second.proc;
    }
    // Nested messages (sent while this one is handled) see their own sender, then ours again.
    const DWORD outerSender = t_messageSender;
    t_messageSender = senderPid;
    const LRESULT result =
        proc ? proc->WindowProc(message, wParam, lParam) : DefWindowProc(hWnd, message, wParam, lParam);
    t_messageSender = outerSender;
    return result;
}

BOOL sendMessageFrom(DWORD senderPid, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs,
                     LRESULT* result)
{
    if (result)
        *result = 0;
    const int timeout = timeoutMs == UINT(-1) ? -1 : int(std::min<UINT>(timeoutMs, INT32_MAX));
    std::shared_ptr<const CopyDataSink> sink;
    QObject* owner = ownerOf(hWnd, message == WM_COPYDATA ? &sink : nullptr);
    if (!owner) {
        {
            std::lock_guard lock(g_mutex);
            if (hWnd == 0 || isOwnHandle(hWnd))
                return FALSE;
        }
        LRESULT remote = 0;
        if (!remoteSend(hWnd, message, wParam, lParam, timeout, &remote))
            return FALSE;
        if (result)
            *result = remote;
        return TRUE;
    }
    QThread* ownerThread = owner->thread();
    if (ownerThread == QThread::currentThread()) {
        const LRESULT value = dispatchLocal(hWnd, message, wParam, lParam, senderPid);
        if (result)
            *result = value;
        return TRUE;
    }
    if (sink) {
        const LRESULT value = receiveAtOnce(*sink, senderPid, wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        if (result)
            *result = value;
        return TRUE;
    }
    const auto target = ThreadQueue::forThread(ownerThread);
    const auto self = ThreadQueue::current();
    auto sent = std::make_shared<SentMessage>();
    sent->hWnd = hWnd;
    sent->message = message;
    sent->wParam = wParam;
    sent->lParam = lParam;
    sent->senderPid = senderPid;
    sent->waiter = self;
    target->enqueue(sent);
    const auto outcome = self->wait([&] { return sent->done.load(std::memory_order_acquire); }, -1, timeout);
    if (outcome != ThreadQueue::WaitResult::Done)
        return FALSE;
    if (result)
        *result = sent->result;
    return TRUE;
}

BOOL postMessageFrom(DWORD senderPid, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QObject* owner = ownerOf(hWnd);
    if (!owner) {
        {
            std::lock_guard lock(g_mutex);
            if (hWnd == 0 || isOwnHandle(hWnd))
                return FALSE;
        }
        return remotePost(hWnd, message, wParam, lParam) ? TRUE : FALSE;
    }
    // The handle is looked up again when the message is handled: a window destroyed
    // meanwhile simply misses it.
    QMetaObject::invokeMethod(
        owner,
        [hWnd, message, wParam, lParam, senderPid] { dispatchLocal(hWnd, message, wParam, lParam, senderPid); },
        Qt::QueuedConnection);
    return TRUE;
}

} // namespace kavra::platform::detail

HWND RegisterWindow(QObject* owner, IWindowProc* proc, const QString& title, const QString& className)
{
    if (!owner)
        return 0;
    // Any handle may travel to another process (in a packet, say) and be sent to from there.
    ensureEndpoint();
    std::unique_lock lock(g_mutex);
    const HWND hWnd = allocateHandle();
    if (!hWnd) {
        qCWarning(lcWindow) << "no window handle available";
        return 0;
    }
    LocalWindow window;
    window.owner = owner;
    window.proc = proc;
    window.title = title;
    window.className = className;
    // A window whose owner is deleted without unregistering must not stay reachable.
    window.destroyedConnection = QObject::connect(owner, &QObject::destroyed, [hWnd] { UnregisterWindow(hWnd); });
    window.published = !title.isEmpty() || !className.isEmpty();
    if (window.published)
        publish(hWnd, window);
    g_windows.emplace(hWnd, std::move(window));
    g_windowsByOwner[owner].push_back(hWnd);
    lock.unlock();
    if (auto* widget = qobject_cast<QWidget*>(owner); widget && widget->isWindow() && !title.isEmpty())
        widget->setWindowTitle(title);
    return hWnd;
}

void UnregisterWindow(HWND hWnd)
{
    killTimersOf(hWnd);
    {
        std::lock_guard lock(g_mutex);
        auto it = g_windows.find(hWnd);
        if (it == g_windows.end())
            return;
        QObject::disconnect(it->second.destroyedConnection);
        if (it->second.published)
            QFile::remove(windowFile(hWnd));
        if (auto owned = g_windowsByOwner.find(it->second.owner); owned != g_windowsByOwner.end()) {
            std::erase(owned->second, hWnd);
            if (owned->second.empty())
                g_windowsByOwner.erase(owned);
        }
        g_windows.erase(it);
    }
    // What other threads sent it and its owner has not taken yet is answered now, as the
    // owner would answer it later (a window that is gone answers 0).
    ThreadQueue::dropMessagesFor(hWnd);
}

BOOL SetCopyDataReceiver(HWND hWnd, LRESULT answer, CopyDataReceiver receiver)
{
    std::lock_guard lock(g_mutex);
    auto it = g_windows.find(hWnd);
    if (it == g_windows.end())
        return FALSE;
    it->second.copyDataSink =
        receiver ? std::make_shared<const CopyDataSink>(CopyDataSink{answer, std::move(receiver)}) : nullptr;
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    SendMessageTimeout(hWnd, message, wParam, lParam, UINT(-1), &result);
    return result;
}

BOOL SendMessageTimeout(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs, LRESULT* result)
{
    return sendMessageFrom(GetCurrentProcessId(), hWnd, message, wParam, lParam, timeoutMs, result);
}

BOOL DefSysCommand(QWidget* window, UINT command)
{
    if (!window)
        return FALSE;
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        if (const HWND hWnd = WindowFromObject(window))
            SendMessage(hWnd, WM_CLOSE);
        else
            window->close();
        return TRUE;
    case SC_MINIMIZE:
        window->showMinimized();
        return TRUE;
    case SC_MAXIMIZE:
        window->showMaximized();
        return TRUE;
    case SC_RESTORE:
        window->showNormal();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL ReplyMessage(LRESULT result)
{
    return kavra::platform::detail::replyCurrent(result) ? TRUE : FALSE;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return postMessageFrom(GetCurrentProcessId(), hWnd, message, wParam, lParam);
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR idEvent, UINT elapse, TIMERPROC timerProc)
{
    QObject* owner = nullptr;
    if (hWnd) {
        owner = ownerOf(hWnd);
        if (!owner)
            return 0;
    } else {
        if (!timerProc)
            return 0;
        std::lock_guard lock(g_mutex);
        idEvent = ++g_nextThreadTimerId;
    }
    QThread* thread = owner ? owner->thread() : QThread::currentThread();
    auto create = [=]() -> UINT_PTR {
        {
            std::lock_guard lock(g_mutex);
            auto& timers = g_timers[hWnd];
            auto found = timers.find(idEvent);
            if (found != timers.end()) {
                found->second.proc = timerProc;
                found->second.timer->start(int(std::max<UINT>(elapse, 1)));
                return idEvent ? idEvent : 1;
            }
        }
        auto* timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [hWnd, idEvent] {
            TIMERPROC proc = nullptr;
            {
                std::lock_guard lock(g_mutex);
                auto byWindow = g_timers.find(hWnd);
                if (byWindow == g_timers.end())
                    return;
                auto entry = byWindow->second.find(idEvent);
                if (entry == byWindow->second.end())
                    return;
                proc = entry->second.proc;
            }
            if (proc)
                proc(hWnd, WM_TIMER, idEvent, tickCount());
            else
                dispatchLocal(hWnd, WM_TIMER, idEvent, 0, GetCurrentProcessId());
        });
        {
            std::lock_guard lock(g_mutex);
            g_timers[hWnd][idEvent] = TimerEntry{timer, timerProc};
        }
        timer->start(int(std::max<UINT>(elapse, 1)));
        return idEvent ? idEvent : 1;
    };
    if (thread == QThread::currentThread())
        return create();
    UINT_PTR id = 0;
    QMetaObject::invokeMethod(owner, [&] { id = create(); }, Qt::BlockingQueuedConnection);
    return id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR idEvent)
{
    QTimer* timer = nullptr;
    {
        std::lock_guard lock(g_mutex);
        auto byWindow = g_timers.find(hWnd);
        if (byWindow == g_timers.end())
            return FALSE;
        auto entry = byWindow->second.find(idEvent);
        if (entry == byWindow->second.end())
            return FALSE;
        timer = entry->second.timer;
        byWindow->second.erase(entry);
    }
    if (timer->thread() == QThread::currentThread())
        delete timer;
    else
        QMetaObject::invokeMethod(timer, [timer] { delete timer; }, Qt::QueuedConnection);
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    if (hWnd == 0)
        return FALSE;
    {
        std::lock_guard lock(g_mutex);
        if (g_windows.count(hWnd))
            return TRUE;
        if (isOwnHandle(hWnd))
            return FALSE;
    }
    return remoteIsWindow(hWnd) ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND hWnd)
{
    if (!ownerOf(hWnd))
        return FALSE;
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    SendMessage(hWnd, WM_NCDESTROY, 0, 0);
    UnregisterWindow(hWnd);
    return TRUE;
}

BOOL SetWindowText(HWND hWnd, const QString& text)
{
    QObject* owner = nullptr;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_windows.find(hWnd);
        if (it == g_windows.end())
            return FALSE;
        it->second.title = text;
        owner = it->second.owner;
        const bool publish_ = !text.isEmpty() || !it->second.className.isEmpty();
        if (publish_)
            publish(hWnd, it->second);
        else if (it->second.published)
            QFile::remove(windowFile(hWnd));
        it->second.published = publish_;
    }
    auto* widget = qobject_cast<QWidget*>(owner);
    if (widget && widget->isWindow() && widget->thread() == QThread::currentThread())
        widget->setWindowTitle(text);
    return TRUE;
}

QString GetWindowText(HWND hWnd)
{
    {
        std::lock_guard lock(g_mutex);
        auto it = g_windows.find(hWnd);
        if (it != g_windows.end())
            return it->second.title;
        if (isOwnHandle(hWnd))
            return {};
    }
    PublishedWindow published;
    return readPublished(hWnd, &published) ? published.title : QString();
}

QString GetClassName(HWND hWnd)
{
    {
        std::lock_guard lock(g_mutex);
        auto it = g_windows.find(hWnd);
        if (it != g_windows.end())
            return it->second.className;
        if (isOwnHandle(hWnd))
            return {};
    }
    PublishedWindow published;
    return readPublished(hWnd, &published) ? published.className : QString();
}

HWND FindWindow(const QString& className, const QString& title)
{
    {
        std::lock_guard lock(g_mutex);
        HWND best = 0;
        for (const auto& [hWnd, window] : g_windows) {
            if (window.published && matches(window.className, window.title, className, title) && (!best || hWnd < best))
                best = hWnd;
        }
        if (best)
            return best;
    }
    const QString dir = runtimeDir();
    if (dir.isEmpty())
        return 0;
    // The names are the handles: only the files of other processes' windows are read.
    DIR* windows = ::opendir(QFile::encodeName(dir + QStringLiteral("/windows")).constData());
    if (!windows)
        return 0;
    std::vector<HWND> remote;
    while (const dirent* entry = ::readdir(windows)) {
        char* end = nullptr;
        const unsigned long number = std::strtoul(entry->d_name, &end, 10);
        if (end && *end == '\0' && number > 0 && number <= UINT32_MAX)
            remote.push_back(HWND(number));
    }
    ::closedir(windows);
    HWND best = 0;
    for (const HWND hWnd : remote) {
        if (ownerOf(hWnd) || (best && hWnd > best))
            continue;
        PublishedWindow published;
        if (readPublished(hWnd, &published) && matches(published.className, published.title, className, title))
            best = hWnd;
    }
    return best;
}

UINT RegisterWindowMessage(const QString& name)
{
    static std::mutex cacheMutex;
    static QHash<QString, UINT> cache;
    const QString key = name.toLower();
    {
        std::lock_guard lock(cacheMutex);
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    const UINT number = registeredMessage(name);
    if (number) {
        std::lock_guard lock(cacheMutex);
        cache.insert(key, number);
    }
    return number;
}

DWORD GetCurrentProcessId()
{
    return DWORD(ownPid());
}

DWORD GetMessageSenderProcessId()
{
    return t_messageSender;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* processId)
{
    {
        std::lock_guard lock(g_mutex);
        if (g_windows.count(hWnd)) {
            if (processId)
                *processId = DWORD(ownPid());
            return 1;
        }
    }
    pid_t pid = 0;
    std::uint64_t start = 0;
    if (!handleBlockOwner(hWnd, &pid, &start))
        return 0;
    if (processId)
        *processId = DWORD(pid);
    return 1;
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        return SetWindowText(hWnd, text ? QString::fromUtf16(text) : QString());
    }
    case WM_GETTEXTLENGTH:
        return GetWindowText(hWnd).size();
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const QString text = GetWindowText(hWnd);
        const qsizetype count = std::min<qsizetype>(text.size(), qsizetype(wParam) - 1);
        std::memcpy(buffer, text.utf16(), size_t(count) * sizeof(char16_t));
        buffer[count] = 0;
        return count;
    }
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    default:
        return 0;
    }
}

QObject* WindowOwner(HWND hWnd)
{
    return ownerOf(hWnd);
}

HWND WindowFromObject(const QObject* owner)
{
    if (!owner)
        return 0;
    std::lock_guard lock(g_mutex);
    const auto owned = g_windowsByOwner.find(owner);
    if (owned == g_windowsByOwner.end() || owned->second.empty())
        return 0;
    return *std::min_element(owned->second.begin(), owned->second.end());
}

void ProcessSentMessages()
{
    ThreadQueue::current()->drain();
}

CMessageWindow::CMessageWindow(Handler handler, const QString& title, const QString& className, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    m_hWnd = RegisterWindow(this, this, title, className);
}

CMessageWindow::~CMessageWindow()
{
    UnregisterWindow(m_hWnd);
}

LRESULT CMessageWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_handler)
        return m_handler(message, wParam, lParam);
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}
