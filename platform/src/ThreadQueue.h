#pragma once

#include "platform/WinTypes.h"

#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

namespace kavra::platform::detail {

class ThreadQueue;

// One message handed to the thread that owns its window.
struct SentMessage {
    HWND hWnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
    // The process that sent it (GetMessageSenderProcessId while it is handled).
    DWORD senderPid = 0;
    std::atomic<bool> done{false};
    // Set once the sender has been answered early (ReplyMessage); the result of the
    // procedure is then dropped.
    bool replied = false;
    // Woken when the message is done (the queue of the thread waiting for it), or
    // called instead (for messages that came from another process). Weak: a sender that
    // gave up may have ended, its queue with it, before the message is handled.
    std::weak_ptr<ThreadQueue> waiter;
    std::function<void(LRESULT)> onDone;

    void complete(LRESULT value);
};

// The sent-message queue of one thread. Other threads put messages for the thread's
// windows here; the thread handles them from its event loop, or while it waits for a
// message of its own (so that two threads sending to each other never deadlock).
// A queue is freed when its thread finishes or its QThread is destroyed (a connection
// or worker thread ends long before the process); a sender still holding it then gets
// its message answered with 0.
class ThreadQueue {
public:
    // The queue of the calling thread / of a given thread (made on first use).
    static std::shared_ptr<ThreadQueue> current();
    static std::shared_ptr<ThreadQueue> forThread(QThread* thread);

    void enqueue(std::shared_ptr<SentMessage> message);
    // Handles every queued message on the calling thread (which must own the queue).
    void drain();
    void wake();

    enum class WaitResult { Done, FdReady, Timeout };
    // Waits until done() holds, handling sent messages meanwhile. extraFd (when >= 0)
    // ends the wait as soon as it is readable; timeoutMs < 0 waits without limit.
    WaitResult wait(const std::function<bool()>& done, int extraFd = -1, int timeoutMs = -1);

    QThread* thread() const { return m_thread; }

    // Answers with 0, at once, every message still queued for a window that is gone: its
    // owner may be about to wait for the very thread that sent one (a timer joined while its
    // tick waits for the window), and would otherwise hold it until the send times out.
    static void dropMessagesFor(HWND hWnd);

    ~ThreadQueue();

private:
    explicit ThreadQueue(QThread* thread);
    void postDrain();
    // Drops the queue of a thread that ended: answers what is queued, frees the pump.
    static void release(QThread* thread);
    void close();

    QThread* m_thread;
    std::unique_ptr<QObject> m_pump;
    QMetaObject::Connection m_onFinished;
    QMetaObject::Connection m_onDestroyed;
    int m_eventFd = -1;
    std::mutex m_mutex;
    std::deque<std::shared_ptr<SentMessage>> m_queue;
    bool m_drainPosted = false;
    bool m_closed = false;
};

// Answers the message from another thread that this thread is handling now, before its
// procedure returns; false when there is none or it was answered already.
bool replyCurrent(LRESULT result);

// Runs the window procedure of a local handle on the calling thread (the owner thread),
// with senderPid as the sending process while it runs.
LRESULT dispatchLocal(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD senderPid);

} // namespace kavra::platform::detail
