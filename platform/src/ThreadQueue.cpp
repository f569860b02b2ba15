#include "ThreadQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <unordered_map>
#include <vector>

namespace kavra::platform::detail {

namespace {

std::mutex g_queuesMutex;
// Made once and never destroyed: the main thread's queue lives to the very end of the
// process, and a QThread destroyed during exit still finds the map to drop its queue from.
auto& g_queues = *new std::unordered_map<QThread*, std::shared_ptr<ThreadQueue>>;
// The message from another thread whose procedure runs on this thread now.
thread_local SentMessage* t_currentSent = nullptr;

} // namespace

void SentMessage::complete(LRESULT value)
{
    result = value;
    done.store(true, std::memory_order_release);
    if (onDone)
        onDone(value);
    if (auto queue = waiter.lock())
        queue->wake();
}

bool replyCurrent(LRESULT result)
{
    SentMessage* message = t_currentSent;
    if (!message || message->replied)
        return false;
    message->replied = true;
    message->complete(result);
    return true;
}

ThreadQueue::ThreadQueue(QThread* thread)
    : m_thread(thread)
    , m_eventFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ThreadQueue::~ThreadQueue()
{
    QObject::disconnect(m_onFinished);
    QObject::disconnect(m_onDestroyed);
    if (m_eventFd >= 0)
        ::close(m_eventFd);
}

std::shared_ptr<ThreadQueue> ThreadQueue::current()
{
    return forThread(QThread::currentThread());
}

std::shared_ptr<ThreadQueue> ThreadQueue::forThread(QThread* thread)
{
    if (!thread)
        return nullptr;
    std::lock_guard lock(g_queuesMutex);
    auto it = g_queues.find(thread);
    if (it != g_queues.end())
        return it->second;
    std::shared_ptr<ThreadQueue> queue(new ThreadQueue(thread));
    g_queues.emplace(thread, queue);
    // The queue goes when its thread ends: a thread started with std::thread (whose QThread
    // Qt makes on first use) only finishes, and its QThread outlives it while a QObject of
    // that thread, the queue's pump, is left. Both signals come on the thread that ends or
    // destroys it, so the connections are direct.
    queue->m_onFinished = QObject::connect(thread, &QThread::finished, [thread] { release(thread); });
    queue->m_onDestroyed = QObject::connect(thread, &QObject::destroyed, [thread] { release(thread); });
    return queue;
}

void ThreadQueue::release(QThread* thread)
{
    std::shared_ptr<ThreadQueue> gone;
    {
        std::lock_guard lock(g_queuesMutex);
        auto found = g_queues.find(thread);
        if (found == g_queues.end())
            return;
        gone = std::move(found->second);
        g_queues.erase(found);
    }
    gone->close();
}

void ThreadQueue::close()
{
    QObject::disconnect(m_onFinished);
    QObject::disconnect(m_onDestroyed);
    std::deque<std::shared_ptr<SentMessage>> pending;
    std::unique_ptr<QObject> pump;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        pending.swap(m_queue);
        pump = std::move(m_pump);
    }
    // Messages still queued, and any a sender holding the queue puts in later, are answered with 0.
    for (auto& message : pending)
        message->complete(0);
}

void ThreadQueue::dropMessagesFor(HWND hWnd)
{
    std::vector<std::shared_ptr<ThreadQueue>> queues;
    {
        std::lock_guard lock(g_queuesMutex);
        queues.reserve(g_queues.size());
        for (const auto& entry : g_queues)
            queues.push_back(entry.second);
    }
    std::vector<std::shared_ptr<SentMessage>> dropped;
    for (const auto& queue : queues) {
        std::lock_guard lock(queue->m_mutex);
        auto& pending = queue->m_queue;
        for (auto it = pending.begin(); it != pending.end();) {
            if ((*it)->hWnd == hWnd) {
                dropped.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& message : dropped)
        message->complete(0);
}

void ThreadQueue::enqueue(std::shared_ptr<SentMessage> message)
{
    {
        std::unique_lock lock(m_mutex);
        if (m_closed) {
            lock.unlock();
            message->complete(0);
            return;
        }
        m_queue.push_back(std::move(message));
    }
    wake();
    postDrain();
}

void ThreadQueue::postDrain()
{
    // Posted under the lock: close() on the queue's own thread may free the pump meanwhile.
    std::lock_guard lock(m_mutex);
    if (m_drainPosted || m_closed)
        return;
    m_drainPosted = true;
    if (!m_pump) {
        // The pump object lives in the queue's thread so that its event loop drains.
        m_pump = std::make_unique<QObject>();
        if (m_pump->thread() != m_thread)
            m_pump->moveToThread(m_thread);
    }
    QMetaObject::invokeMethod(
        m_pump.get(),
        [this] {
            {
                std::lock_guard lock(m_mutex);
                m_drainPosted = false;
            }
            drain();
        },
        Qt::QueuedConnection);
}

void ThreadQueue::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(m_eventFd, &one, sizeof one);
}

void ThreadQueue::drain()
{
    for (;;) {
        std::shared_ptr<SentMessage> message;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty())
                return;
            message = std::move(m_queue.front());
            m_queue.pop_front();
        }
        SentMessage* outer = t_currentSent;
        t_currentSent = message.get();
        const LRESULT result = dispatchLocal(message->hWnd, message->message, message->wParam, message->lParam,
                                             message->senderPid);
        t_currentSent = outer;
        if (!message->replied)
            message->complete(result);
    }
}

ThreadQueue::WaitResult ThreadQueue::wait(const std::function<bool()>& done, int extraFd, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        drain();
        if (done())
            return WaitResult::Done;
        int waitMs = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return WaitResult::Timeout;
            waitMs = int(left);
        }
        pollfd fds[2] = {{m_eventFd, POLLIN, 0}, {extraFd, POLLIN, 0}};
        const int count = ::poll(fds, extraFd >= 0 ? 2 : 1, waitMs);
        if (count < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            std::uint64_t value = 0;
            [[maybe_unused]] ssize_t got = ::read(m_eventFd, &value, sizeof value);
        }
        if (extraFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            drain();
            return WaitResult::FdReady;
        }
    }
}

} // namespace kavra::platform::detail
