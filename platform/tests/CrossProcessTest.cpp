#include "platform/SharedMemory.h"
#include "BuildPaths.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include "TestMain/QtTry.h"

namespace {

// The helper program on the other side, killed when the test ends.
class Peer {
public:
    explicit Peer(const QString& title, const QStringList& extra = {})
    {
        m_process.setProgram(ProgramFile(QStringLiteral("PlatformTestPeer")));
        m_process.setArguments(QStringList{title} + extra);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        while (m_process.waitForReadyRead(10000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("READY ")) {
                m_hwnd = line.mid(6).toUInt();
                break;
            }
        }
    }
    ~Peer() { Kill(); }
    HWND hwnd() const { return m_hwnd; }
    qint64 pid() const { return m_process.processId(); }
    void Kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool WaitForExit() { return m_process.waitForFinished(10000); }

private:
    QProcess m_process;
    HWND m_hwnd = 0;
};

constexpr UINT WM_PEER_ADD = WM_USER + 10;
constexpr UINT WM_PEER_POST_BACK = WM_USER + 11;
constexpr UINT WM_PEER_POSTED = WM_USER + 12;
constexpr UINT WM_PEER_SLEEP = WM_USER + 13;
constexpr UINT WM_PEER_PING = WM_USER + 14;
constexpr UINT WM_PEER_MAKE_AT_ONCE = WM_USER + 15;
constexpr UINT WM_PEER_TAKEN = WM_USER + 16;
constexpr UINT WM_PEER_DROP_AT_ONCE = WM_USER + 17;

TEST(CrossProcess, FindSendAndPostToWindowOfAnotherProcess)
{
    Peer peer(QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell"));
    ASSERT_NE(peer.hwnd(), 0u);
    EXPECT_EQ(FindWindow({}, QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell")), peer.hwnd());
    EXPECT_EQ(GetWindowText(peer.hwnd()), QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell"));
    EXPECT_TRUE(IsWindow(peer.hwnd()));
    DWORD pid = 0;
    EXPECT_TRUE(GetWindowThreadProcessId(peer.hwnd(), &pid));
    EXPECT_EQ(qint64(pid), peer.pid());

    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_ADD, 1000, -1), 999);
    // A text pointer means nothing in another process: refused, the peer keeps running.
    const QString text = QStringLiteral("new title");
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_SETTEXT, 0, LPARAM(text.utf16())), 0);
    EXPECT_EQ(GetWindowText(peer.hwnd()), QStringLiteral("CM_/opt/kavra/Bin10/ScreenShell"));
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_ADD, 1, 1), 2);

    std::vector<WPARAM> posted;
    CMessageWindow self([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == WM_PEER_POSTED)
            posted.push_back(w);
        return 0;
    });
    // Handles are unique among the user's processes.
    EXPECT_NE(self.GetSafeHwnd(), peer.hwnd());
    EXPECT_NE(self.GetSafeHwnd() >> 12, peer.hwnd() >> 12);
    EXPECT_TRUE(PostMessage(peer.hwnd(), WM_PEER_POST_BACK, self.GetSafeHwnd(), 77));
    QTRY_COMPARE_WITH_TIMEOUT(posted.size(), size_t(1), 5000);
    EXPECT_EQ(posted.front(), 77u);
}

TEST(CrossProcess, CopyDataBytesCrossBothWays)
{
    Peer peer(QStringLiteral("copy-data peer"));
    ASSERT_NE(peer.hwnd(), 0u);
    QByteArray payload;
    for (int i = 0; i < 70000; ++i)
        payload.append(char(i % 251));
    LRESULT sum = 0;
    for (unsigned char c : payload)
        sum += c;
    COPYDATASTRUCT cds{120, DWORD(payload.size()), payload.data()};
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_COPYDATA, 0, LPARAM(&cds)), sum + 120 * 1000);

    COPYDATASTRUCT empty{5, 0, nullptr};
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_COPYDATA, 0, LPARAM(&empty)), 5000);

    QByteArray received;
    ULONG_PTR code = 0;
    HWND from = 0;
    std::uintptr_t alignment = 1;
    CMessageWindow self([&](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        if (msg != WM_COPYDATA)
            return 0;
        const auto* in = reinterpret_cast<const COPYDATASTRUCT*>(l);
        code = in->dwData;
        from = HWND(w);
        received = QByteArray(static_cast<const char*>(in->lpData), int(in->cbData));
        // A receiver may read the bytes as the structures or UTF-16 text they hold.
        alignment = reinterpret_cast<std::uintptr_t>(in->lpData) % alignof(std::max_align_t);
        return 31;
    });
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_PING, self.GetSafeHwnd(), 0), 31);
    EXPECT_EQ(received, QByteArray("pong"));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(from, peer.hwnd());
    EXPECT_EQ(alignment, 0u);
}

TEST(CrossProcess, HandlerSeesTheProcessThatSentOrPosted)
{
    Peer peer(QStringLiteral("sender peer"));
    ASSERT_NE(peer.hwnd(), 0u);
    std::vector<std::pair<UINT, DWORD>> seen;
    CMessageWindow self([&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        seen.emplace_back(msg, GetMessageSenderProcessId());
        return 1;
    });
    EXPECT_EQ(GetMessageSenderProcessId(), 0u);
    // A copy-data sent back by the peer, and a message it posts to us.
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_PING, self.GetSafeHwnd(), 0), 1);
    EXPECT_TRUE(PostMessage(peer.hwnd(), WM_PEER_POST_BACK, self.GetSafeHwnd(), 5));
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), size_t(2), 5000);
    EXPECT_EQ(seen[0], std::make_pair(UINT(WM_COPYDATA), DWORD(peer.pid())));
    EXPECT_EQ(seen[1], std::make_pair(WM_PEER_POSTED, DWORD(peer.pid())));
    // Our own messages, from this thread and from another one.
    SendMessage(self.GetSafeHwnd(), WM_USER);
    std::thread other([&] { SendMessage(self.GetSafeHwnd(), WM_USER + 1); });
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), size_t(4), 5000);
    other.join();
    EXPECT_EQ(seen[2].second, GetCurrentProcessId());
    EXPECT_EQ(seen[3].second, GetCurrentProcessId());
    EXPECT_EQ(GetMessageSenderProcessId(), 0u);
}

TEST(CrossProcess, BlockedSenderHandlesNestedSendBack)
{
    // The peer sends 1225 back to us before it answers our copy-data 123; we are blocked in
    // SendMessage meanwhile and must handle it.
    Peer peer(QStringLiteral("nested peer"));
    ASSERT_NE(peer.hwnd(), 0u);
    int nestedCalls = 0;
    CMessageWindow self([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == 1225 && w == 42) {
            ++nestedCalls;
            return 7;
        }
        return 0;
    });
    QByteArray body("\x01\x02", 2);
    COPYDATASTRUCT cds{123, DWORD(body.size()), body.data()};
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_COPYDATA, self.GetSafeHwnd(), LPARAM(&cds)), 3 + 123000 + 7000000);
    EXPECT_EQ(nestedCalls, 1);

    // The same from a worker thread whose window lives on that thread.
    std::atomic<LRESULT> fromThread{0};
    std::thread worker([&] {
        CMessageWindow inner([](UINT msg, WPARAM, LPARAM) -> LRESULT { return msg == 1225 ? 9 : 0; });
        COPYDATASTRUCT again{123, 0, nullptr};
        fromThread = SendMessage(peer.hwnd(), WM_COPYDATA, inner.GetSafeHwnd(), LPARAM(&again));
    });
    worker.join();
    EXPECT_EQ(fromThread.load(), 123000 + 9000000);
}

TEST(CrossProcess, DeadPeerFailsPromptlyAndLeavesNoStaleWindow)
{
    auto peer = std::make_unique<Peer>(QStringLiteral("doomed peer"));
    const HWND hwnd = peer->hwnd();
    ASSERT_NE(hwnd, 0u);

    // Killed while we wait for an answer: the send returns instead of hanging.
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(pid_t(peer->pid()), SIGKILL);
    });
    LRESULT result = -1;
    EXPECT_FALSE(SendMessageTimeout(hwnd, WM_PEER_SLEEP, 0, 60000, UINT(-1), &result));
    killer.join();
    peer->WaitForExit();

    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(FindWindow({}, QStringLiteral("doomed peer")), 0u);
    EXPECT_EQ(SendMessage(hwnd, WM_PEER_ADD, 1, 2), 0);
    EXPECT_FALSE(PostMessage(hwnd, WM_PEER_ADD, 1, 2));
    EXPECT_TRUE(GetWindowText(hwnd).isEmpty());
}

// The file in the shared runtime folder that names the owner of a handle's block.
QString BlockFile(HWND hwnd)
{
    return QString::fromLocal8Bit(qgetenv("KAVRA_RUNTIME_DIR")) + QStringLiteral("/blocks/%1").arg(hwnd >> 12);
}

TEST(CrossProcess, OwnerKnownFromItsConnectionIsNotReadAgainForEveryMessage)
{
    Peer peer(QStringLiteral("owner peer"));
    ASSERT_NE(peer.hwnd(), 0u);
    ASSERT_EQ(SendMessage(peer.hwnd(), WM_PEER_ADD, 2, 3), 5);
    // With the block's file gone, only the connection tells who owns the window.
    QFile block(BlockFile(peer.hwnd()));
    const QByteArray owner = block.open(QIODevice::ReadOnly) ? block.readAll() : QByteArray();
    block.close();
    ASSERT_FALSE(owner.isEmpty());
    ASSERT_TRUE(block.remove());
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(SendMessage(peer.hwnd(), WM_PEER_ADD, WPARAM(i), 1), i + 1);
    EXPECT_TRUE(IsWindow(peer.hwnd()));
    std::vector<WPARAM> posted;
    CMessageWindow self([&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == WM_PEER_POSTED)
            posted.push_back(w);
        return 0;
    });
    EXPECT_TRUE(PostMessage(peer.hwnd(), WM_PEER_POST_BACK, self.GetSafeHwnd(), 9));
    QTRY_COMPARE_WITH_TIMEOUT(posted.size(), size_t(1), 5000);
    // Put back, so that the peer's end finds what it leaves.
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.write(owner);
}

TEST(CrossProcess, WindowOfAnEndedOwnerIsDeadAndItsBlockReachesTheNewOwner)
{
    auto first = std::make_unique<Peer>(QStringLiteral("first owner"));
    const HWND hwnd = first->hwnd();
    ASSERT_NE(hwnd, 0u);
    ASSERT_EQ(SendMessage(hwnd, WM_PEER_ADD, 1, 1), 2);
    ASSERT_TRUE(IsWindow(hwnd));
    // Killed: its block file stays behind, naming a process that is gone.
    first->Kill();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_PEER_ADD, 1, 1), 0);
    EXPECT_FALSE(PostMessage(hwnd, WM_PEER_ADD, 1, 1));

    // The next process is given the dead process's block, and with it the same handle.
    QFile next(QString::fromLocal8Bit(qgetenv("KAVRA_RUNTIME_DIR")) + QStringLiteral("/blocks.next"));
    ASSERT_TRUE(next.open(QIODevice::WriteOnly | QIODevice::Truncate));
    next.write(QByteArray::number(hwnd >> 12));
    next.close();
    Peer second(QStringLiteral("second owner"));
    ASSERT_EQ(second.hwnd(), hwnd);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(SendMessage(hwnd, WM_PEER_ADD, 20, 1), 21);
    EXPECT_EQ(GetWindowText(hwnd), QStringLiteral("second owner"));
}

LRESULT SendNumber(HWND hwnd, long number)
{
    QByteArray text = QByteArray::number(qlonglong(number));
    COPYDATASTRUCT cds{1, DWORD(text.size()), text.data()};
    LRESULT answer = -1;
    return SendMessageTimeout(hwnd, WM_COPYDATA, 0, LPARAM(&cds), UINT(-1), &answer) ? answer : -1;
}

TEST(CrossProcess, CopyDataTakenAtOnceArrivesWholeAndInOrderAtAnyRate)
{
    Peer peer(QStringLiteral("at-once peer"));
    ASSERT_NE(peer.hwnd(), 0u);
    const HWND atOnce = HWND(SendMessage(peer.hwnd(), WM_PEER_MAKE_AT_ONCE));
    ASSERT_NE(atOnce, 0u);
    // As fast as this thread can send: every one is answered with the window's answer, the
    // first after the window took it, the others as soon as they are written.
    constexpr long kCount = 20000;
    for (long number = 1; number <= kCount; ++number)
        ASSERT_EQ(SendNumber(atOnce, number), 77) << number;
    // Other messages of this thread come after them: by then the window took them all.
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_TAKEN, 0), kCount);
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_TAKEN, 1), kCount);
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_TAKEN, 2), 0);

    // From another thread: in its own order, before that thread's next message.
    LRESULT takenThen = 0;
    std::thread other([&] {
        for (long number = kCount + 1; number <= kCount + 1000; ++number)
            SendNumber(atOnce, number);
        takenThen = SendMessage(peer.hwnd(), WM_PEER_TAKEN, 0);
    });
    other.join();
    EXPECT_EQ(takenThen, kCount + 1000);
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_TAKEN, 2), 0);
}

TEST(CrossProcess, CopyDataToAWindowThatStoppedTakingItAtOnceFails)
{
    Peer peer(QStringLiteral("at-once peer going"));
    ASSERT_NE(peer.hwnd(), 0u);
    const HWND atOnce = HWND(SendMessage(peer.hwnd(), WM_PEER_MAKE_AT_ONCE));
    ASSERT_EQ(SendNumber(atOnce, 1), 77);
    ASSERT_EQ(SendNumber(atOnce, 2), 77);
    ASSERT_EQ(SendMessage(peer.hwnd(), WM_PEER_DROP_AT_ONCE), 1);
    // What went out before the sender heard of it is lost with the window; then the sends fail,
    // as sends to a window that is gone do.
    bool failed = false;
    for (int i = 0; i < 1000 && !failed; ++i)
        failed = SendNumber(atOnce, 3 + i) == -1;
    EXPECT_TRUE(failed);
    EXPECT_EQ(SendNumber(atOnce, 5000), -1);
    EXPECT_FALSE(IsWindow(atOnce));
    EXPECT_EQ(SendMessage(peer.hwnd(), WM_PEER_ADD, 2, 2), 4);
}

TEST(CrossProcess, CopyDataTakenAtOnceStopsWithItsProcess)
{
    auto peer = std::make_unique<Peer>(QStringLiteral("at-once peer killed"));
    ASSERT_NE(peer->hwnd(), 0u);
    const HWND atOnce = HWND(SendMessage(peer->hwnd(), WM_PEER_MAKE_AT_ONCE));
    ASSERT_EQ(SendNumber(atOnce, 1), 77);
    ASSERT_EQ(SendNumber(atOnce, 2), 77);
    peer->Kill();
    EXPECT_EQ(SendNumber(atOnce, 3), -1);
    EXPECT_FALSE(IsWindow(atOnce));
}

TEST(CrossProcess, ClosedWindowIsGoneForOthers)
{
    Peer peer(QStringLiteral("closing peer"));
    ASSERT_NE(peer.hwnd(), 0u);
    PostMessage(peer.hwnd(), WM_CLOSE);
    EXPECT_TRUE(peer.WaitForExit());
    EXPECT_FALSE(IsWindow(peer.hwnd()));
    EXPECT_EQ(FindWindow({}, QStringLiteral("closing peer")), 0u);
}

TEST(CrossProcess, ConnectionFromAnotherUserIsRefused)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    CMessageWindow self([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    const QString dir = QString::fromLocal8Bit(qgetenv("KAVRA_RUNTIME_DIR"));
    const QByteArray socketPath = QFile::encodeName(dir + QStringLiteral("/sockets/%1").arg(getpid()));
    // Let the other user reach the socket file, so that only the peer check stands between.
    ::chmod(QFile::encodeName(dir).constData(), 0711);
    ::chmod(QFile::encodeName(dir + QStringLiteral("/sockets")).constData(), 0711);
    ::chmod(socketPath.constData(), 0666);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            _exit(11);
        // A send request for our window: a refused connection is closed without an answer.
        unsigned char frame[4 + 29] = {};
        const std::uint32_t length = 29;
        std::memcpy(frame, &length, 4);
        frame[4] = 1;
        const HWND target = self.GetSafeHwnd();
        std::memcpy(frame + 5, &target, 4);
        ::send(fd, frame, sizeof frame, MSG_NOSIGNAL);
        char answer[16];
        const ssize_t got = ::recv(fd, answer, sizeof answer, 0);
        _exit(got <= 0 ? 0 : 12); // closed or reset, never answered
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    ::chmod(QFile::encodeName(dir + QStringLiteral("/sockets")).constData(), 0700);
    ::chmod(socketPath.constData(), 0600);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "exit 12 means the other user got an answer";
}

TEST(SharedMemory, NamedBlockIsSharedAndGoneWithItsLastUser)
{
    {
        auto peer = std::make_unique<Peer>(QStringLiteral("shm peer"),
                                           QStringList{QStringLiteral("--shm"), QStringLiteral("Socket1.shm"),
                                                       QStringLiteral("hello")});
        ASSERT_NE(peer->hwnd(), 0u);
        CSharedMemory block;
        ASSERT_TRUE(block.Open(QStringLiteral("Socket1.shm")));
        EXPECT_EQ(block.Size(), 256u);
        EXPECT_STREQ(static_cast<const char*>(block.Data()), "hello");
        peer->Kill();
        // We still hold it: it survives the creator.
        CSharedMemory again;
        EXPECT_TRUE(again.Open(QStringLiteral("Socket1.shm")));
        EXPECT_STREQ(static_cast<const char*>(again.Data()), "hello");
    }
    CSharedMemory gone;
    EXPECT_FALSE(gone.Open(QStringLiteral("Socket1.shm")));

    CSharedMemory first;
    ASSERT_TRUE(first.Create(QStringLiteral("Socket2.shm"), 256));
    EXPECT_FALSE(first.AlreadyExisted());
    static_cast<char*>(first.Data())[0] = 'x';
    CSharedMemory second;
    ASSERT_TRUE(second.Create(QStringLiteral("Socket2.shm"), 256));
    EXPECT_TRUE(second.AlreadyExisted());
    EXPECT_EQ(static_cast<char*>(second.Data())[0], 'x');
    first.Close();
    CSharedMemory third;
    EXPECT_TRUE(third.Open(QStringLiteral("Socket2.shm")));
    second.Close();
    third.Close();
    EXPECT_FALSE(third.Open(QStringLiteral("Socket2.shm")));
}

} // namespace
