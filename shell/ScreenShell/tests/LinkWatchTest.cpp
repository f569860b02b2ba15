// The frame and the LinkManager: registration at start-up, the keep-alive both ways, the
// 5-second watch that restarts a LinkManager that went away or closes the terminal, the
// refresh-rate throttle, the data-load counters and the idle event.
#include "FrameLifeFixture.h"

#include "../src/LinkRecord.h"
#include "BuildPaths.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/ProcessorMeter.h"
#include "platform/SharedMemory.h"

#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <mutex>

namespace {

using LinkWatchTest = FrameLifeTest;

TEST_F(LinkWatchTest, RefreshRateFollowsProcessorUsageAndWaitingData)
{
    const quint32 six = 629142;   // 6 units of 104,857 bytes
    const quint32 three = 314571; // 3 units
    const quint32 none = 0;
    const struct {
        int usage;
        const quint32* load1;
        const quint32* load2;
        int rate;
    } cases[] = {
        {0, nullptr, nullptr, -1},   {69, nullptr, nullptr, -1}, {-9, nullptr, nullptr, -1},
        {70, nullptr, nullptr, 2},   {85, nullptr, nullptr, 3},  {93, nullptr, nullptr, 30},
        {94, nullptr, nullptr, 60},  {96, nullptr, nullptr, 60}, {97, nullptr, nullptr, 90},
        {120, nullptr, nullptr, 90}, {-10, nullptr, nullptr, 90},
        // v = 6: 60 more, then 2 x 120 - 120 / 6.
        {95, &six, &none, 220},
        // v = 3: -1 becomes 2 x (-1) - (-1) / 3.
        {50, &none, &three, -2},
        // Only one counter mapped: the data load is ignored.
        {95, &six, nullptr, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefreshRateFor(c.usage, c.load1, c.load2), c.rate) << c.usage;
}

TEST_F(LinkWatchTest, RegistrationIsConfirmedByTheLinkManager)
{
    LinkManagerPeer peer;
    application.linkManager = [&] { return peer.hwnd(); };
    ASSERT_TRUE(makeFrame());
    EXPECT_EQ(frame->GetRegistrationConfirmed(), 1);
    const auto registrations = peer.Of(WM_LM_REGISTER_CLIENT);
    ASSERT_EQ(registrations.size(), 1);
    EXPECT_EQ(registrations[0].wParam, 0u);
    EXPECT_EQ(HWND(registrations[0].lParam), frame->GetSafeHwnd());
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("CloseLinkManager")).isEmpty());
    // The login runs after the first registration.
    EXPECT_EQ(application.calls.mid(0, 2), (QStringList{QStringLiteral("GetLinkManagerWnd"), QStringLiteral("Login")}));
}

TEST_F(LinkWatchTest, ALinkManagerThatNeverAnswersIsClosedAndSoughtAgain)
{
    LinkManagerPeer silent(false);
    application.linkManager = [&] { return silent.hwnd(); };
    ASSERT_TRUE(makeFrame());
    EXPECT_EQ(frame->GetRegistrationConfirmed(), 0);
    // The first registration and five more attempts, each unanswered one closed.
    EXPECT_EQ(silent.Of(WM_LM_REGISTER_CLIENT).size(), 6);
    EXPECT_EQ(application.CallsStartingWith(QStringLiteral("CloseLinkManager")).size(), 5);
}

TEST_F(LinkWatchTest, RefusedLoginClosesTheLinkManagerAndFailsTheCreation)
{
    LinkManagerPeer peer;
    application.linkManager = [&] { return peer.hwnd(); };
    application.loginAnswer = FALSE;
    EXPECT_FALSE(makeFrame());
    EXPECT_EQ(application.calls.mid(0, 3), (QStringList{QStringLiteral("GetLinkManagerWnd"), QStringLiteral("Login"),
                                                        QStringLiteral("CloseLinkManager")}));
}

TEST_F(LinkWatchTest, KeepAliveIsEchoedOnlyOnceTheLinkTimerRuns)
{
    LinkManagerPeer peer;
    ASSERT_TRUE(makeFrame());
    const int state = MainFrameLifeAccess::linkTimerState(*frame);
    ASSERT_NE(state, 0);

    MainFrameLifeAccess::linkTimerState(*frame) = 0;
    EXPECT_EQ(send(WM_LM_KEEPALIVE, WPARAM(peer.hwnd())), 0);
    EXPECT_TRUE(peer.Of(WM_LM_KEEPALIVE).isEmpty());

    MainFrameLifeAccess::linkTimerState(*frame) = state;
    EXPECT_EQ(send(WM_LM_KEEPALIVE, WPARAM(peer.hwnd())), 1);
    ASSERT_EQ(peer.Of(WM_LM_KEEPALIVE).size(), 1);
    EXPECT_EQ(peer.Of(WM_LM_KEEPALIVE)[0].wParam, 5u);

    // From now on the link timer feeds the LinkManager's watchdog with 20 seconds.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& r : peer.Of(WM_LM_KEEPALIVE)) {
            if (r.wParam == 20)
                return true;
        }
        return false;
    }));
}

TEST_F(LinkWatchTest, WatchQueriesAPresentLinkManager)
{
    LinkManagerPeer peer;
    ASSERT_TRUE(makeFrame());
    send(WM_TIMER, TM_CHECK_CONNECT);
    ASSERT_TRUE(waitFor([&] { return peer.Of(WM_LM_QUERY_CONN_STATE).size() == 3; }));
    const auto queries = peer.Of(WM_LM_QUERY_CONN_STATE);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(queries[i].wParam, WPARAM(120 + i));
        EXPECT_EQ(HWND(queries[i].lParam), frame->GetSafeHwnd());
    }
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(LinkWatchTest, AVanishedLinkManagerIsRestartedAndRegisteredAgain)
{
    auto first = std::make_unique<LinkManagerPeer>();
    ASSERT_TRUE(makeFrame());
    first->Vanish();
    LinkManagerPeer restarted(true, QStringLiteral("LinkManager (restarted)"));
    application.linkManager = [&] { return restarted.hwnd(); };
    LogCapture log;
    send(WM_TIMER, TM_CHECK_CONNECT);
    EXPECT_TRUE(log.Texts(QStringLiteral("MainFrm")).contains(QStringLiteral("TM_CHECK_CONNECT LinkManager Null!!!")));
    ASSERT_EQ(restarted.Of(WM_LM_REGISTER_CLIENT).size(), 1);
    EXPECT_EQ(HWND(restarted.Of(WM_LM_REGISTER_CLIENT)[0].lParam), frame->GetSafeHwnd());
    // The link timer keeps the new window for its keep-alive.
    ASSERT_NE(g_pLinkRecord, nullptr);
    EXPECT_EQ(g_pLinkRecord->linkManager.load(), restarted.hwnd());
    QTest::qWait(50);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("MessageBox")).isEmpty());
}

TEST_F(LinkWatchTest, NoLinkManagerToRestartShutsTheTerminalDownWithoutAsking)
{
    ASSERT_TRUE(makeFrame());
    send(WM_SHELL_APP_START);
    ASSERT_NE(MainFrameLifeAccess::linkWatchTimer(*frame), 0u);
    send(WM_TIMER, TM_CHECK_CONNECT);
    EXPECT_EQ(MainFrameLifeAccess::linkWatchTimer(*frame), 0u);
    EXPECT_EQ(application.CallsStartingWith(QStringLiteral("MessageBox")),
              QStringList{QStringLiteral("MessageBox|Network shutdown|Network session is closed.\nWe will exit "
                                         "program.\nPlease relogin or check your network condition.|"
                                         "width=320|height=130|type=ok")});
    EXPECT_FALSE(application.CallsStartingWith(QStringLiteral("CloseModelessDialogs")).isEmpty());
    ASSERT_TRUE(waitFor([&] { return !frame->isVisible(); }));
    // The close asked nothing.
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("CloseDialog")).isEmpty());
}

TEST_F(LinkWatchTest, DataLoadCheckLogsTheBlockThatIsMissing)
{
    CSharedMemory socket1;
    ASSERT_TRUE(socket1.Create(QStringLiteral("Socket1.shm"), 256));
    // Warnings are logged at this level.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LogLevel"), QStringLiteral("W"));
    LogCapture log;
    ASSERT_TRUE(makeFrame());
    const QStringList texts = log.Texts(QStringLiteral("MainFrm"));
    EXPECT_EQ(texts.filter(QStringLiteral("Failed to allocate shared memory for data load check.(id: 1, err: ")).size(),
              1)
        << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("(id: 0,")).isEmpty());
    // With one counter missing the throttle ignores the data load.
    ASSERT_NE(g_pLinkRecord, nullptr);
    EXPECT_NE(g_pLinkRecord->loadView1, nullptr);
    EXPECT_EQ(g_pLinkRecord->loadView2, nullptr);
}

TEST_F(LinkWatchTest, EverySixtiethTimerTickRaisesTheIdleEvent)
{
    useApplicationScript();
    ASSERT_TRUE(makeFrame());
    script.calls.clear();

    const struct {
        int before;
        UINT_PTR timer;
        bool raised;
    } cases[] = {{59, TM_IDLE_TICK, true}, {60, TM_IDLE_TICK, false}, {119, 4711, true}, {0, TM_USER_ALARM, false}};
    for (const auto& c : cases) {
        script.calls.clear();
        application.userValue = c.before;
        send(WM_TIMER, c.timer);
        EXPECT_EQ(application.userValue, c.before + 1);
        ASSERT_EQ(script.calls.size(), c.raised ? 1 : 0) << c.before;
        if (c.raised) {
            EXPECT_EQ(script.calls[0].function, u"Application_OnIdle");
            EXPECT_EQ(script.calls[0].self, u"Application");
            EXPECT_EQ(script.calls[0].format, u"i");
            EXPECT_EQ(script.calls[0].args, QVariantList{c.before + 1});
        }
    }
}

} // namespace

namespace {

TEST_F(LinkWatchTest, NoticesShorterThanTheirRecordAreRefused)
{
    ASSERT_TRUE(makeFrame());
    const struct {
        DWORD code;
        int size;
        char kind; // the real notice's kind byte (offset 571)
        const char* refusal; // start of the log line, or null when the notice is taken
    } cases[] = {
        // The notice record begins at 602, after the frame's bytes and the real-time head.
        {10000, 609, 'x', "Real notice size is wrong"},
        {10000, 610, 'x', nullptr},
        {10000, 741, '0', "Real notice size is wrong"}, // an alarm's body starts at 742
        {10000, 742, '0', nullptr},
        {10000, 629, '7', "Real notice size is wrong"},
        {10000, 630, '7', nullptr},
        {20000, 622, 'x', "Login notice size is wrong"},
        {20001, 623, 'x', nullptr},
        {20002, 100, 'x', "Login notice size is wrong"},
        {10001, 111, 'x', "Market operation information size is wrong"},
        {10001, 500, 'x', nullptr},
        {12345, 3, 'x', nullptr},
    };
    for (const auto& c : cases) {
        QByteArray bytes(c.size, '\x01');
        if (c.size > 605)
            bytes[605] = c.kind;
        COPYDATASTRUCT copy{c.code, DWORD(bytes.size()), bytes.data()};
        LogCapture log;
        EXPECT_EQ(send(WM_COPYDATA, 0, LPARAM(&copy)), TRUE);
        // The copies posted to the frame are freed by their handlers.
        QCoreApplication::processEvents();
        QStringList errors;
        for (const LogCapture::Record& record : log.RecordsAt(QStringLiteral("ERROR"))) {
            if (record.source == u"MainFrm")
                errors.append(record.text);
        }
        if (c.refusal) {
            ASSERT_EQ(errors.size(), 1) << c.code << " " << c.size;
            EXPECT_TRUE(errors[0].startsWith(QString::fromLatin1(c.refusal)));
            EXPECT_TRUE(errors[0].endsWith(QStringLiteral("(size; %1)").arg(c.size)));
        } else {
            EXPECT_TRUE(errors.isEmpty()) << c.code << " " << c.size;
        }
    }
}

} // namespace

namespace {

// The LinkManager program itself, in a process of its own.
TEST_F(LinkWatchTest, ARealLinkManagerConfirmsKeepsTheLinkAliveAndEndsWithTheFrame)
{
    QProcess linkManager;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KAVRA_LINKMANAGER_TICK_MS"), QStringLiteral("100"));
    linkManager.setProcessEnvironment(environment);
    linkManager.start(ProgramFile(QStringLiteral("LinkManager")),
                      {QStringLiteral("-main"), QStringLiteral("-run"), QStringLiteral("LinkManager")});
    ASSERT_TRUE(linkManager.waitForStarted(10000));
    struct Stop {
        QProcess& process;
        ~Stop()
        {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    } stop{linkManager};
    HWND window = 0;
    ASSERT_TRUE(waitFor([&] { return (window = FindWindow(QString(), QStringLiteral("LinkManager"))) != 0; }));
    application.linkManager = [&] { return window; };

    ASSERT_TRUE(makeFrame());
    EXPECT_EQ(frame->GetRegistrationConfirmed(), 1);
    // Its keep-alive is answered, and from then on the frame knows its window.
    ASSERT_TRUE(waitFor([&] { return g_pLinkRecord && g_pLinkRecord->linkManager.load() == window; }));

    // Closed without the confirmation form (the link watch runs by now).
    MainFrameLifeAccess::confirmClose(*frame) = 0;
    ASSERT_TRUE(frame->close());
    EXPECT_TRUE(application.CallsStartingWith(QStringLiteral("CloseLinkManager")).isEmpty());
    ASSERT_TRUE(waitFor([&] { return linkManager.state() == QProcess::NotRunning; }));
}

} // namespace

namespace {

// A process whose processor use the test sets, on a real clock (the link timer samples it
// from its own thread).
class BusyProcessSource : public CProcessorMeter::Source {
public:
    std::atomic<int> percent{0};

    quint32 Ticks() override { return quint32(clock.elapsed()); }
    void Take(CProcessorMeter::Sample* sample, bool) override
    {
        std::lock_guard guard(lock);
        const qint64 now = clock.elapsed() * kUnitsPerMs + kUnitsPerMs;
        used += (now - wall) * percent.load() / 100;
        wall = now;
        *sample = {};
        sample->wallClock = now;
        sample->processUser = used;
    }
    bool HasSystemTimes() override { return false; }

private:
    static constexpr qint64 kUnitsPerMs = 10000;
    QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    std::mutex lock;
    qint64 wall = 0;
    qint64 used = 0;
};

TEST_F(LinkWatchTest, TheLinkTimerThrottlesTheRealTimeRefreshByTheProcessorUsage)
{
    BusyProcessSource source;
    CProcessorMeter::SetSource(&source);
    const int before = CMemoryImpl::m_nRefreshRate;
    // The frame's link timer stops before the source goes.
    struct Restore {
        std::unique_ptr<CMainFrame>& frame;
        int rate;
        ~Restore()
        {
            frame.reset();
            CProcessorMeter::SetSource(nullptr);
            CMemoryImpl::m_nRefreshRate = rate;
        }
    } restore{frame, before};

    // Two processors kept busy: the refresh slows to every 91st tick.
    source.percent = 200;
    ASSERT_TRUE(makeFrame());
    ASSERT_TRUE(waitFor([] { return CMemoryImpl::m_nRefreshRate == 90; }));
    // Idle again: once the busy samples leave the five-sample average, every tick refreshes.
    source.percent = 0;
    ASSERT_TRUE(waitFor([] { return CMemoryImpl::m_nRefreshRate == -1; }));
}

} // namespace
