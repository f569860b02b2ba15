// The LinkManager as a program: its command line, its plug-ins, its workers and its end.
#include "LinkManagerFixture.h"

#include "BuildPaths.h"
#include "LogService/LogScramble.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <thread>

namespace {

const QString kRefusal = QStringLiteral("This program can not run directly. please use launcher program.");

TEST_F(LinkManagerTest, RefusesCommandLinesNotFromTheLauncher)
{
    const QStringList cases[] = {
        {QStringLiteral("-main"), QStringLiteral("-run")},                                  // three words
        {QStringLiteral("-Main"), QStringLiteral("-run"), m_title},                         // capital M
        {QStringLiteral("main"), QStringLiteral("-run"), m_title},                          // no dash
        {QStringLiteral("-run"), QStringLiteral("-main"), m_title},                         // switched
        {QStringLiteral("-main"), QStringLiteral("-run"), m_title, QStringLiteral("more")}, // five words
    };
    for (const QStringList& words : cases) {
        SCOPED_TRACE(words.join(QLatin1Char(' ')).toStdString());
        m_stderr.clear();
        Start(words);
        ASSERT_TRUE(WaitForExit());
        EXPECT_EQ(ExitCode(), 1);
        EXPECT_TRUE(StandardError().contains(kRefusal)) << StandardError().toStdString();
        EXPECT_EQ(FindWindow({}, m_title), 0u);
    }
    EXPECT_TRUE(Records().isEmpty()) << Records().join(QLatin1Char('\n')).toStdString();
    // Started with only the program name.
    m_process = std::make_unique<QProcess>();
    m_process->start(ProgramFile(QStringLiteral("LinkManager")), QStringList());
    ASSERT_TRUE(m_process->waitForStarted(10000));
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitCode(), 1);
}

TEST_F(LinkManagerTest, LoadsThePlugInListAndDestroysEveryPlugInAtTheEnd)
{
    Start();
    // Plug-ins by channel number: the second entry numbered 7 replaced the first.
    const HWND net = ChannelWindow(120);
    const HWND seven = ChannelWindow(7);
    ASSERT_NE(net, 0u);
    ASSERT_NE(seven, 0u);
    EXPECT_EQ(SendMessage(net, TestChannel::WM_TEST_SERIAL), 1);
    EXPECT_EQ(SendMessage(seven, TestChannel::WM_TEST_SERIAL), 3);
    for (int missing : {8, 9, 10, 11, 102})
        EXPECT_EQ(ChannelWindow(missing), 0u) << missing;

    EXPECT_EQ(RecordsUntilMark(net), (QStringList{
                                         QStringLiteral("Channel.Test.1#1 Create channel=120 host=1"),
                                         QStringLiteral("Channel.Test.2#2 Create channel=7 host=1"),
                                         QStringLiteral("Channel.Test.2#3 Create channel=7 host=1"),
                                     }));
    // One box per bad entry; the other entries still load.
    WaitUntil([&] { return StandardError().contains(QStringLiteral("MissingChannel.dll")); });
    const QString errors = StandardError();
    EXPECT_TRUE(errors.contains(QStringLiteral("Can not load Channel PlugIn : Channel.Unknown.1"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Channel PlugIn Has no CreatePlugIn Function")));
    EXPECT_TRUE(errors.contains(QStringLiteral("Can not load Channel PlugIn : MissingChannel.dll")));
    // The ProgIDs were inserted at the top of the status list; the window stays hidden
    // and keeps its title.
    const QStringList report = Report(net);
    ASSERT_GE(report.size(), 5);
    EXPECT_EQ(report.mid(0, 5), (QStringList{QStringLiteral("visible=0"), QStringLiteral("title=") + m_title,
                                             QStringLiteral("Channel.Test.2"), QStringLiteral("Channel.Test.2"),
                                             QStringLiteral("Channel.Test.1")}));

    // The exit command: shutdown, then the program ends with the tray's quit code.
    PostMessage(m_window, WM_COMMAND, 32776, 0);
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitCode(), 18);
    EXPECT_EQ(FindWindow({}, m_title), 0u);
    // In list order, then the plug-in that a later entry replaced.
    QStringList destroyed = Records().filter(QStringLiteral(" Destroy"));
    EXPECT_EQ(destroyed, (QStringList{QStringLiteral("Channel.Test.1#1 Destroy"),
                                      QStringLiteral("Channel.Test.2#3 Destroy"),
                                      QStringLiteral("Channel.Test.2#2 Destroy")}));
}

TEST_F(LinkManagerTest, WithoutAPlugInListEveryPacketIsAnInvalidChannel)
{
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Data/config.xml"), "<Config><File/></Config>"));
    Start();
    FakeClient client;
    Register(client);
    EXPECT_EQ(SendCopyData(LCD_CHANNEL_PACKET, QByteArray(600, 'p'), client.hwnd()), 0);
    EXPECT_EQ(SendCopyData(DEF_LOGIN_PRECONNECT, {}, client.hwnd()), 0);
    EXPECT_EQ(ChannelWindow(120), 0u);
    EXPECT_EQ(SendMessage(m_window, WM_LM_SHUTDOWN), 1);
    ASSERT_TRUE(WaitForExit());
    EXPECT_TRUE(Records().isEmpty());
    // No box is shown for a missing list.
    m_process->waitForReadyRead(0);
    EXPECT_FALSE(StandardError().contains(QStringLiteral("Channel PlugIn"))) << StandardError().toStdString();
}

TEST_F(LinkManagerTest, KeepsAliveItsClientsAndEndsWhenTheLastOneIsGone)
{
    StartWithTick(20);
    FakeClient client;
    FakeClient mainFrame;
    mainFrame.answerKeepAlive = true; // every answer sets the watchdog counter to 5
    Register(client);
    Register(mainFrame);
    ASSERT_EQ(client.Count(WM_LM_REGISTER_CLIENT), 1);
    EXPECT_EQ(client.Of(WM_LM_REGISTER_CLIENT)[0].wParam, 1u);

    // Keep-alives come every tick with the LinkManager's window; the LinkManager stays
    // well past its first liveness check (31 ticks).
    ASSERT_TRUE(WaitUntil([&] { return client.Count(WM_LM_KEEPALIVE) >= 80; }, 30000));
    EXPECT_TRUE(Running());
    for (const auto& keepAlive : client.Of(WM_LM_KEEPALIVE))
        EXPECT_EQ(HWND(keepAlive.wParam), m_window);

    // Without the answers the checks come every 3 ticks and find the other client.
    mainFrame.Close();
    const int before = client.Count(WM_LM_KEEPALIVE);
    ASSERT_TRUE(WaitUntil([&] { return client.Count(WM_LM_KEEPALIVE) >= before + 40; }, 30000));
    EXPECT_TRUE(Running());

    // The last client disappears without closing it: it closes itself at the next check.
    client.Close();
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitCode(), 18);
    EXPECT_EQ(Records().filter(QStringLiteral(" Destroy")).size(), 3);
}

TEST_F(LinkManagerTest, EndsByItselfWhenNoClientEverRegisters)
{
    StartWithTick(10);
    ASSERT_TRUE(WaitForExit(20000));
    EXPECT_EQ(ExitCode(), 18);
    // The log of the process went to the dump folder that stands for "C:\Temp".
    const QStringList logs = QDir(m_config.filePath(QStringLiteral("dump")))
                                 .entryList({QStringLiteral("*_comm.log")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QString expected = m_install.root();
    expected.replace(QLatin1Char('/'), QLatin1Char('_'));
    EXPECT_EQ(logs.front(), expected + QStringLiteral("_comm.log"));
}

TEST_F(LinkManagerTest, ShutdownClosesTheClientsThenItself)
{
    struct Case {
        const char* name;
        bool futuresWindow;
    };
    for (const Case& c : {Case{"clients", false}, Case{"futures window only", true}}) {
        SCOPED_TRACE(c.name);
        Start();
        FakeClient first;
        FakeClient second;
        Register(first);
        Register(second);
        std::unique_ptr<FakeClient> futures;
        if (c.futuresWindow)
            futures = std::make_unique<FakeClient>(QStringLiteral("Valmora Futures"));
        EXPECT_EQ(SendMessage(m_window, WM_LM_SHUTDOWN), 1);
        ASSERT_TRUE(WaitForExit());
        EXPECT_EQ(ExitCode(), 18);
        const int expectedClientCloses = c.futuresWindow ? 0 : 1;
        EXPECT_EQ(first.Count(WM_CLOSE), expectedClientCloses);
        EXPECT_EQ(second.Count(WM_CLOSE), expectedClientCloses);
        if (futures) {
            EXPECT_EQ(futures->Count(WM_CLOSE), 1);
        }
    }
}

} // namespace
