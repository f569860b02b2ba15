/*
 * Pins down how windows exchange messages within one thread and between threads: sending waits for
 * the receiver's answer, posting only queues, and timers deliver periodically. Handlers given as
 * lambdas record what arrives, and the tests compare that with what was sent. The tests run on the
 * main thread; a worker window with its own event loop, or a bare thread, plays the other side.
 * Posted messages and timers reach a window of the main thread only while that thread processes
 * events, hence the waits that do so.
 */
#include "platform/PeriodicTimer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>
#include "TestMain/QtTry.h"

namespace {

// Numbers from WM_USER up are for a program's own use, so these do not clash with system messages
// such as WM_CLOSE.
constexpr UINT WM_TEST_ADD = WM_USER + 1;
constexpr UINT WM_TEST_BOUNCE = WM_USER + 2;
constexpr UINT WM_TEST_SLEEP = WM_USER + 3;

// Owns a window on a thread of its own with a running event loop.
class WorkerWindow {
public:
    // The window is created on the calling thread and then handed over, since moveToThread has to
    // be called from the thread that an object lives on. Its handle can be read as soon as the
    // constructor returns.
    explicit WorkerWindow(CMessageWindow::Handler handler)
    {
        m_thread.start();
        m_window = new CMessageWindow(std::move(handler));
        m_window->moveToThread(&m_thread);
    }
    ~WorkerWindow()
    {
        // The window has to be deleted on the thread it lives on, and the blocking call waits
        // until that is done. Quitting the loop first would leave nobody to run the deletion, and
        // this call would never return. For the same reason the destructor must not run on the
        // worker thread itself.
        QMetaObject::invokeMethod(m_window, [w = m_window] { delete w; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        // A QThread must not be destroyed while it is still running.
        m_thread.wait();
    }
    HWND hwnd() const { return m_window->GetSafeHwnd(); }
    QThread& thread() { return m_thread; }

private:
    QThread m_thread;
    CMessageWindow* m_window = nullptr;
};

TEST(WindowMessages, SendOnOwnThreadCallsProcedureAndReturnsResult)
{
    std::vector<UINT> seen;
    CMessageWindow window([&](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        seen.push_back(msg);
        return msg == WM_TEST_ADD ? LRESULT(w) + l : 0;
    });
    ASSERT_NE(window.GetSafeHwnd(), 0u);
    EXPECT_EQ(SendMessage(window.GetSafeHwnd(), WM_TEST_ADD, 40, 2), 42);
    // Exactly one entry: creating the window brought nothing to the handler, and the send ran it
    // once before returning.
    EXPECT_EQ(seen, std::vector<UINT>{WM_TEST_ADD});
    EXPECT_EQ(SendMessage(0, WM_TEST_ADD, 1, 1), 0);
}

TEST(WindowMessages, SendAcrossThreadsWaitsAndHandlesNestedSendBack)
{
    // The worker's handler sends back to a window of the main thread before answering;
    // the main thread is blocked in SendMessage meanwhile and must still handle it.
    CMessageWindow mainWindow([](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        return msg == WM_TEST_ADD ? LRESULT(w) * 10 : 0;
    });
    const HWND mainHwnd = mainWindow.GetSafeHwnd();
    std::atomic<QThread*> handledOn{nullptr};
    WorkerWindow worker([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        handledOn = QThread::currentThread();
        if (msg == WM_TEST_BOUNCE)
            return SendMessage(mainHwnd, WM_TEST_ADD, w, 0) + 1;
        return 0;
    });
    // The worker sends the 7 back to the main window, which answers 7 * 10 = 70, and the worker
    // adds 1.
    EXPECT_EQ(SendMessage(worker.hwnd(), WM_TEST_BOUNCE, 7, 0), 71);
    EXPECT_EQ(handledOn.load(), &worker.thread());
}

TEST(WindowMessages, TwoThreadsSendingToEachOtherDoNotDeadlock)
{
    std::atomic<HWND> otherHwnd{0};
    std::atomic<int> depth{0};
    auto handler = [&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg != WM_TEST_BOUNCE)
            return 0;
        ++depth;
        // Each level passes on w - 1 and adds 1 to the answer it gets. Starting from 4, the calls
        // see 4, 3, 2, 1 and 0; the last answers 1, which has grown to 5 when it reaches the first
        // sender.
        return w == 0 ? 1 : SendMessage(otherHwnd, WM_TEST_BOUNCE, w - 1, 0) + 1;
    };
    WorkerWindow a(handler);
    CMessageWindow b(handler);
    // Must be set before the first send: with 0 in it the first handler would get 0 back and the
    // answer would be 1, not 5.
    otherHwnd = b.GetSafeHwnd();
    // main -> a -> b (main) -> ... five levels deep, alternating between the two threads.
    EXPECT_EQ(SendMessage(a.hwnd(), WM_TEST_BOUNCE, 4, 0), 5);
    EXPECT_EQ(depth.load(), 5);
}

TEST(WindowMessages, SendTimeoutGivesUpWhenOwnerIsBusy)
{
    // The owner stays inside one message until the test lets it go.
    std::atomic<bool> busy{false};
    // Both flags are declared before the worker so that they outlive it: its destructor runs first
    // and waits for a handler that may still be reading them.
    std::atomic<bool> release{false};
    WorkerWindow worker([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_TEST_SLEEP) {
            busy = true;
            // A way out in case the test ends early without setting the flag; otherwise the
            // worker's destructor would wait for this loop for ever.
            QDeadlineTimer deadline(10000);
            while (!release && !deadline.hasExpired())
                QThread::msleep(1);
        }
        return 5;
    });
    PostMessage(worker.hwnd(), WM_TEST_SLEEP);
    // Only when the owner is known to be inside the handler is the 50 ms send certain to find it
    // busy.
    QTRY_VERIFY_WITH_TIMEOUT(busy.load(), 10000);
    LRESULT result = -1;
    EXPECT_FALSE(SendMessageTimeout(worker.hwnd(), WM_TEST_ADD, 0, 0, 50, &result));
    release = true;
    // The abandoned send must not spoil a later one: this waits for the sleeping message to end
    // and then gets the answer 5.
    EXPECT_TRUE(SendMessageTimeout(worker.hwnd(), WM_TEST_ADD, 0, 0, 5000, &result));
    EXPECT_EQ(result, 5);
}

TEST(WindowMessages, ReplyMessageLetsTheSenderGoOnBeforeTheProcedureEnds)
{
    // The procedure answers early and then waits for the sender, which could not happen
    // unless the sender was let go by the early answer.
    QSemaphore senderWentOn;
    std::atomic<int> lateReply{-1};
    WorkerWindow worker([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg != WM_TEST_SLEEP)
            return 0;
        if (!ReplyMessage(7))
            return 1;
        const bool released = senderWentOn.tryAcquire(1, 5000);
        // The sender already has its 7, so a second reply has nobody to reach and answers FALSE.
        // The value returned below does not reach the sender either.
        lateReply = ReplyMessage(8);
        return released ? 2 : 3;
    });
    EXPECT_EQ(SendMessage(worker.hwnd(), WM_TEST_SLEEP), 7);
    senderWentOn.release();
    // Handled after the sleeping message: its procedure has ended by then.
    EXPECT_EQ(SendMessage(worker.hwnd(), WM_TEST_ADD), 0);
    EXPECT_EQ(lateReply.load(), FALSE);

    // On the sender's own thread there is nobody to let go.
    CMessageWindow local([](UINT, WPARAM, LPARAM) -> LRESULT { return ReplyMessage(5) ? 1 : 2; });
    // The 2 shows both that ReplyMessage answered FALSE and that the procedure's own return value,
    // not the 5, is what the sender receives.
    EXPECT_EQ(SendMessage(local.GetSafeHwnd(), WM_TEST_ADD), 2);
}

// Each thread's sent-message queue holds an eventfd: the count of open ones shows the
// queues that are alive.
int openEventFds()
{
    int count = 0;
    // With an error code, read_symlink gives an empty path for a descriptor that has gone since it
    // was listed, and such an entry simply does not count. For a live one Linux gives a text such
    // as "anon_inode:[eventfd]".
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error))
        count += std::filesystem::read_symlink(fd.path(), error).string().find("eventfd") != std::string::npos;
    return count;
}

TEST(WindowMessages, AThreadsQueueIsFreedWhenTheThreadEnds)
{
    CMessageWindow mainWindow([](UINT msg, WPARAM w, LPARAM) -> LRESULT { return msg == WM_TEST_ADD ? LRESULT(w) : 0; });
    const HWND mainHwnd = mainWindow.GetSafeHwnd();
    std::atomic<bool> busy{false};
    std::atomic<bool> letGo{false};
    std::atomic<int> added{0};
    WorkerWindow worker([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_TEST_SLEEP) {
            busy = true;
            QDeadlineTimer deadline(10000);
            while (!letGo && !deadline.hasExpired())
                QThread::msleep(1);
        }
        added += msg == WM_TEST_ADD;
        return 0;
    });
    // Sent once so that the main thread's and the worker's queues exist before counting.
    SendMessage(worker.hwnd(), WM_TEST_ADD);
    // Event loops can hold eventfds of their own, so the checks below compare with this count and
    // expect no fixed number.
    const int before = openEventFds();

    // Threads that are not QThreads (connection and worker threads) each get a queue for
    // their sends; it goes when the thread ends.
    for (int i = 1; i <= 5; ++i) {
        std::atomic<LRESULT> answer{0};
        std::thread sender([&] { answer = SendMessage(mainHwnd, WM_TEST_ADD, WPARAM(i), 0); });
        // The answer is waited for before the join, because this thread has to process events to
        // handle the very message the sender is waiting on. Joining at once would leave each
        // thread waiting for the other.
        QTRY_VERIFY_WITH_TIMEOUT(answer.load() == i, 10000);
        sender.join();
        EXPECT_EQ(openEventFds(), before) << "after sender " << i;
    }

    // A sender that gave up and ended before its message was handled: the message is
    // still answered, with nobody left to wake.
    PostMessage(worker.hwnd(), WM_TEST_SLEEP);
    // With the worker held in its handler, the 20 ms send below is bound to give up, and its
    // thread ends while the message is still queued.
    QTRY_VERIFY_WITH_TIMEOUT(busy.load(), 10000);
    std::thread impatient([&] { EXPECT_FALSE(SendMessageTimeout(worker.hwnd(), WM_TEST_ADD, 0, 0, 20, nullptr)); });
    impatient.join();
    letGo = true;
    // One from the send before the count and one from the abandoned message, which the worker
    // still handles after its sender has gone.
    QTRY_VERIFY_WITH_TIMEOUT(added.load() == 2, 10000);
    EXPECT_EQ(openEventFds(), before);
}

// A window destroyed before its thread took a message another thread sent it answers that
// sender at once, so an owner that goes on to wait for the sender (a timer stopped while its
// tick waits for the window) does not wait for the send to time out.
TEST(WindowMessages, AWindowDestroyedBeforeItTookASentMessageAnswersTheSenderAtOnce)
{
    auto* target = new CMessageWindow([](UINT msg, WPARAM, LPARAM) -> LRESULT { return msg == WM_TEST_ADD ? 5 : 0; });
    const HWND targetHwnd = target->GetSafeHwnd();
    std::atomic<bool> answered{false};
    std::atomic<bool> sendReturned{false};
    std::atomic<LRESULT> value{-1};
    WorkerWindow sender([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_TEST_BOUNCE) {
            LRESULT result = -1;
            // The send allows 60 seconds but the wait below only 30, so an answer seen in time
            // cannot come from the send timing out.
            sendReturned = SendMessageTimeout(targetHwnd, WM_TEST_ADD, 0, 0, 60000, &result) != FALSE;
            value = result;
            // Set last, so that whoever sees it true also finds the two results above already
            // stored.
            answered = true;
        }
        return msg == WM_TEST_ADD ? 1 : 0;
    });
    // The worker takes the posted bounce first; a send to it from a third thread is only
    // answered while the worker waits for its own send, so once it returns, the worker's
    // message is queued on this thread, which has not taken it.
    PostMessage(sender.hwnd(), WM_TEST_BOUNCE);
    std::thread ping([&] { EXPECT_EQ(SendMessage(sender.hwnd(), WM_TEST_ADD), 1); });
    ping.join();
    delete target;
    // Waited for without handling this thread's messages.
    QDeadlineTimer deadline(30000);
    while (!answered && !deadline.hasExpired())
        std::this_thread::yield();
    EXPECT_TRUE(answered.load());
    QTRY_VERIFY_WITH_TIMEOUT(answered.load(), 60000);
    EXPECT_TRUE(sendReturned.load());
    // The handler would have answered 5, so 0 shows that it did not run; -1 would mean that the
    // send left the result untouched.
    EXPECT_EQ(value.load(), 0);
}

TEST(WindowMessages, PostQueuesOnOwnerThreadInOrder)
{
    std::vector<WPARAM> order;
    CMessageWindow window([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == WM_TEST_ADD)
            order.push_back(w);
        return 0;
    });
    EXPECT_TRUE(PostMessage(window.GetSafeHwnd(), WM_TEST_ADD, 1));
    EXPECT_TRUE(PostMessage(window.GetSafeHwnd(), WM_TEST_ADD, 2));
    EXPECT_TRUE(PostMessage(window.GetSafeHwnd(), WM_TEST_ADD, 3));
    EXPECT_TRUE(order.empty()) << "posting must not run the procedure at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 3}));
    EXPECT_FALSE(PostMessage(0, WM_TEST_ADD, 1));
}

TEST(WindowMessages, PostFromWorkerThreadRunsOnOwnerThread)
{
    // Needs no atomic: the handler is expected to run on this thread, inside the wait below, and
    // the poster has already been joined.
    QThread* ranOn = nullptr;
    CMessageWindow window([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_TEST_ADD)
            ranOn = QThread::currentThread();
        return 0;
    });
    const HWND hwnd = window.GetSafeHwnd();
    std::thread poster([hwnd] { PostMessage(hwnd, WM_TEST_ADD); });
    poster.join();
    QTRY_VERIFY_WITH_TIMEOUT(ranOn != nullptr, 2000);
    EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST(WindowMessages, MessagesToDestroyedWindowAreDropped)
{
    std::vector<UINT> seen;
    auto* window = new CMessageWindow([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        seen.push_back(msg);
        return 0;
    });
    const HWND hwnd = window->GetSafeHwnd();
    EXPECT_TRUE(IsWindow(hwnd));
    // Still queued when the window is destroyed. It has to be dropped, so the handler sees the two
    // destruction messages and nothing more, even after events are processed.
    PostMessage(hwnd, WM_TEST_ADD);
    EXPECT_TRUE(DestroyWindow(hwnd));
    EXPECT_EQ(seen, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(hwnd));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(SendMessage(hwnd, WM_TEST_ADD), 0);
    // DestroyWindow ended the handle, not the C++ object, which the test still has to delete.
    delete window;
}

TEST(WindowMessages, DeletingOwnerRemovesHandle)
{
    auto* widget = new QWidget;
    struct Proc : IWindowProc {
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 9; }
    } proc;
    const HWND hwnd = RegisterWindow(widget, &proc);
    EXPECT_EQ(SendMessage(hwnd, WM_TEST_ADD), 9);
    // Deleting the owner is enough to end the handle; no UnregisterWindow is called here.
    delete widget;
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(WindowMessages, WindowFromObjectFindsTheOwnersHandle)
{
    QWidget widget;
    QWidget other;
    struct Proc : IWindowProc {
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    } proc;
    EXPECT_EQ(WindowFromObject(&widget), HWND(0));
    EXPECT_EQ(WindowFromObject(nullptr), HWND(0));
    const HWND hwnd = RegisterWindow(&widget, &proc);
    EXPECT_EQ(WindowFromObject(&widget), hwnd);
    EXPECT_EQ(WindowFromObject(&other), HWND(0));
    UnregisterWindow(hwnd);
    EXPECT_EQ(WindowFromObject(&widget), HWND(0));
}

TEST(WindowMessages, HandlesAreUniqueNonZeroAndPositive)
{
    // Keeps the windows alive together, so that no handle can be given out again and the set must
    // end up with 5000 entries.
    std::vector<std::unique_ptr<CMessageWindow>> windows;
    QSet<HWND> handles;
    // More than one handle block's worth.
    for (int i = 0; i < 5000; ++i) {
        windows.push_back(std::make_unique<CMessageWindow>());
        const HWND hwnd = windows.back()->GetSafeHwnd();
        ASSERT_NE(hwnd, 0u);
        // The top bit has to stay clear so that a handle remains positive when held in a signed
        // 32-bit integer.
        ASSERT_GT(std::int32_t(hwnd), 0);
        handles.insert(hwnd);
    }
    EXPECT_EQ(handles.size(), 5000);
}

TEST(WindowMessages, TimerDeliversWmTimerUntilKilled)
{
    std::vector<WPARAM> ids;
    CMessageWindow window([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == WM_TIMER)
            ids.push_back(w);
        return 0;
    });
    const HWND hwnd = window.GetSafeHwnd();
    EXPECT_EQ(SetTimer(hwnd, 9000, 10), 9000u);
    QTRY_VERIFY_WITH_TIMEOUT(ids.size() >= 3, 2000);
    EXPECT_TRUE(KillTimer(hwnd, 9000));
    EXPECT_FALSE(KillTimer(hwnd, 9000));
    const size_t count = ids.size();
    // Six periods of the 10 ms timer: a tick that was still on its way when the timer was killed
    // would raise the count.
    QTest::qWait(60);
    EXPECT_EQ(ids.size(), count);
    for (WPARAM id : ids)
        EXPECT_EQ(id, 9000u);
}

TEST(WindowMessages, TimerWithCallbackAndTimersDieWithWindow)
{
    // Static so that the lambda can use it without a capture, which keeps it convertible to a
    // plain function pointer. It is reset below because a repeated run in the same process would
    // start from the old count.
    static std::atomic<int> calls{0};
    calls = 0;
    auto* window = new CMessageWindow;
    const HWND hwnd = window->GetSafeHwnd();
    SetTimer(hwnd, 1, 5, [](HWND, UINT msg, UINT_PTR id, DWORD) {
        if (msg == WM_TIMER && id == 1)
            ++calls;
    });
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 2, 2000);
    delete window;
    const int count = calls;
    // Eight periods of the 5 ms timer. There was no KillTimer, so the end of the window alone has
    // to have stopped it.
    QTest::qWait(40);
    EXPECT_EQ(calls.load(), count);
}

TEST(WindowMessages, TitlesTextMessagesAndFindWindow)
{
    CMessageWindow window({}, QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell"), QStringLiteral("Kavra.LinkManager.1"));
    const HWND hwnd = window.GetSafeHwnd();
    EXPECT_EQ(GetWindowText(hwnd), QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell"));
    EXPECT_EQ(FindWindow({}, QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell")), hwnd);
    EXPECT_EQ(FindWindow(QStringLiteral("kavra.linkmanager.1"), {}), hwnd) << "class names ignore case";
    EXPECT_EQ(FindWindow({}, QStringLiteral("cm_/opt/kavra/bin10/screenshell")), 0u) << "titles are exact";

    const QString hangul = QStringLiteral("시세 화면");
    // The text passes as a bare pointer to UTF-16 units. The sender waits for the answer, so the
    // string outlives its use.
    EXPECT_TRUE(SendMessage(hwnd, WM_SETTEXT, 0, LPARAM(hangul.utf16())));
    EXPECT_EQ(GetWindowText(hwnd), hangul);
    EXPECT_EQ(SendMessage(hwnd, WM_GETTEXTLENGTH), hangul.size());
    char16_t buffer[4] = {};
    // The size of 4 includes the terminating null, so 3 of the 5 characters fit and 3 is the
    // answer.
    EXPECT_EQ(SendMessage(hwnd, WM_GETTEXT, 4, LPARAM(buffer)), 3);
    EXPECT_EQ(QString::fromUtf16(buffer), hangul.left(3));
    EXPECT_EQ(FindWindow({}, hangul), hwnd);
}

TEST(WindowMessages, CloseDestroysThroughDefaultProcedure)
{
    auto* window = new CMessageWindow;
    const HWND hwnd = window->GetSafeHwnd();
    SendMessage(hwnd, WM_CLOSE);
    EXPECT_FALSE(IsWindow(hwnd));
    delete window;
}

TEST(WindowMessages, CopyDataWithinProcessIsReadDuringCall)
{
    QByteArray received;
    ULONG_PTR code = 0;
    CMessageWindow target([&](UINT msg, WPARAM, LPARAM l) -> LRESULT {
        if (msg != WM_COPYDATA)
            return 0;
        // The structure and its bytes belong to the sender and are sure to last only for the call,
        // so the handler copies them.
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(l);
        code = cds->dwData;
        received = QByteArray(static_cast<const char*>(cds->lpData), int(cds->cbData));
        return 1;
    });
    // The explicit length keeps the zero byte in the payload; taken as a C string it would end
    // after two bytes.
    QByteArray payload("\x01\x02\x00\x03", 4);
    COPYDATASTRUCT cds{120, DWORD(payload.size()), payload.data()};
    EXPECT_EQ(SendMessage(target.GetSafeHwnd(), WM_COPYDATA, 0, LPARAM(&cds)), 1);
    EXPECT_EQ(code, 120u);
    EXPECT_EQ(received, payload);
}

TEST(WindowMessages, RegisteredMessagesAreStableAndCaseInsensitive)
{
    const UINT a = RegisterWindowMessage(QStringLiteral("KAVRA_TEST_MESSAGE_A"));
    const UINT b = RegisterWindowMessage(QStringLiteral("KAVRA_TEST_MESSAGE_B"));
    // Registered messages lie from 0xC000 to 0xFFFF, apart from the WM_USER numbers that a window
    // uses privately.
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_NE(a, b);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("kavra_test_message_a")), a);
}

TEST(PeriodicTimer, TicksOnItsOwnThreadAndPostsToWindow)
{
    std::vector<WPARAM> ticks;
    CMessageWindow window([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == WM_TIMER)
            ticks.push_back(w);
        return 0;
    });
    const HWND hwnd = window.GetSafeHwnd();
    // Starts true and can only be cleared, so a single tick on the main thread is enough to fail
    // the check.
    std::atomic<bool> offMainThread{true};
    QThread* mainThread = QThread::currentThread();
    CPeriodicTimer timer;
    const UINT id = timer.Start(5, [&](UINT timerId) {
        if (QThread::currentThread() == mainThread)
            offMainThread = false;
        PostMessage(hwnd, WM_TIMER, timerId, 0);
    });
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(timer.IsRunning());
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 3, 2000);
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    // Stop prevents new ticks, but messages posted before it may still be queued. They are
    // delivered here, so that the count below does not take them for late ticks.
    QCoreApplication::processEvents();
    const size_t count = ticks.size();
    QTest::qWait(30);
    EXPECT_EQ(ticks.size(), count);
    EXPECT_TRUE(offMainThread.load());
    EXPECT_EQ(ticks.front(), id);
}

TEST(PeriodicTimer, StopFromInsideCallbackDoesNotDeadlock)
{
    CPeriodicTimer timer;
    std::atomic<int> calls{0};
    timer.Start(2, [&](UINT) {
        // Stops the timer from within its own tick: a Stop that waited here for the running
        // callback to end would be waiting for itself.
        if (++calls == 2)
            timer.Stop();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!timer.IsRunning(), 2000);
    QTest::qWait(20);
    // Ten periods of 2 ms have passed since the stop, and the second call must have been the last.
    EXPECT_EQ(calls.load(), 2);
}

} // namespace
