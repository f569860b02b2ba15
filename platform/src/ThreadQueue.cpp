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

namespace kavra::platform::detail {

namespace {

std::mutex g_queuesMutex;
std::unordered_map<QThread*, ThreadQueue*> g_queues;
// The message from another thread whose procedure runs on this thread now.
thread_local SentMessage* t_currentSent = nullptr;

} // namespace

void SentMessage::complete(LRESULT value)
{
    result = value;
    done.store(true, std::memory_order_release);
    if (onDone)
        onDone(value);
    if (waiter)
        waiter->wake();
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
    if (m_eventFd >= 0)
        ::close(m_eventFd);
}

ThreadQueue* ThreadQueue::current()
{
    return forThread(QThread::currentThread());
}

ThreadQueue* ThreadQueue::forThread(QThread* thread)
{
    if (!thread)
        return nullptr;
    std::lock_guard lock(g_queuesMutex);
    auto it = g_queues.find(thread);
    if (it != g_queues.end())
        return it->second;
    auto* queue = new ThreadQueue(thread);
    g_queues.emplace(thread, queue);
    // The queue goes with its thread. Messages still queued are answered with 0.
    QObject::connect(thread, &QObject::destroyed, [thread] {
        ThreadQueue* gone = nullptr;
        {
            std::lock_guard lock(g_queuesMutex);
            auto found = g_queues.find(thread);
            if (found == g_queues.end())
                return;
            gone = found->second;
            g_queues.erase(found);
        }
        std::deque<std::shared_ptr<SentMessage>> pending;
        {
            std::lock_guard lock(gone->m_mutex);
            pending.swap(gone->m_queue);
        }
        for (auto& message : pending)
            message->complete(0);
        delete gone->m_pump;
        delete gone;
    });
    return queue;
}

void ThreadQueue::enqueue(std::shared_ptr<SentMessage> message)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(message));
    }
    wake();
    postDrain();
}

void ThreadQueue::postDrain()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_drainPosted)
            return;
        m_drainPosted = true;
        if (!m_pump) {
            // The pump object lives in the queue's thread so that its event loop drains.
            m_pump = new QObject;
            if (m_pump->thread() != m_thread)
                m_pump->moveToThread(m_thread);
        }
    }
    QMetaObject::invokeMethod(
        m_pump,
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
