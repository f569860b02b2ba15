// The LinkManager's own window: status list, visibility, menu commands, the worker stop.
#include "LinkManagerFixture.h"

#include <QThread>

namespace {

constexpr UINT WM_TRAY_NOTIFY = 0x8001;

TEST_F(LinkManagerTest, StatusTextsVisibilityAndCommands)
{
    Start();
    const HWND net = ChannelWindow(120);
    ASSERT_NE(net, 0u);

    // A channel's status text is appended and selected; the title stays.
    EXPECT_EQ(SendMessage(net, TestChannel::WM_TEST_STATUS_TEXT, 1), 1);
    EXPECT_EQ(SendMessage(net, TestChannel::WM_TEST_STATUS_TEXT, 2), 1);
    QStringList report = Report(net);
    ASSERT_GE(report.size(), 4);
    EXPECT_EQ(report[1], QStringLiteral("title=") + m_title);
    EXPECT_EQ(report[report.size() - 3], QStringLiteral("status 1"));
    EXPECT_EQ(report[report.size() - 2], QStringLiteral("status 2"));
    EXPECT_EQ(report.back(), QStringLiteral("selected=%1").arg(report.size() - 4));
    EXPECT_EQ(FindWindow({}, m_title), m_window);
    // Text messages from another process carry addresses of that process: ignored.
    EXPECT_EQ(SendMessage(m_window, WM_SETTEXT, 0, 1), 0);
    EXPECT_EQ(SendMessage(m_window, WM_GETTEXT, 100, 1), 0);
    EXPECT_EQ(Report(net).mid(0, 2), report.mid(0, 2));

    // Double clicks on the tray icon show and hide the window; OK hides it.
    const auto visible = [&] { return Report(net).value(0); };
    EXPECT_EQ(visible(), QStringLiteral("visible=0"));
    PostMessage(m_window, WM_TRAY_NOTIFY, 100, WM_LBUTTONDOWN);
    EXPECT_EQ(visible(), QStringLiteral("visible=0"));
    EXPECT_EQ(SendMessage(m_window, WM_TRAY_NOTIFY, 100, WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(visible(), QStringLiteral("visible=1"));
    SendMessage(m_window, WM_TRAY_NOTIFY, 100, WM_LBUTTONDBLCLK);
    EXPECT_EQ(visible(), QStringLiteral("visible=0"));
    SendMessage(m_window, WM_TRAY_NOTIFY, 100, WM_LBUTTONDBLCLK);
    SendMessage(m_window, WM_COMMAND, 1 /* IDOK */, 0);
    EXPECT_EQ(visible(), QStringLiteral("visible=0"));

    // Simulation and dump toggle on the trading channel.
    RecordsUntilMark(net);
    for (WPARAM command : {32778, 32778, 32775})
        SendMessage(m_window, WM_COMMAND, command, 0);
    EXPECT_EQ(RecordsUntilMark(net), (QStringList{QStringLiteral("Channel.Test.1#1 Simulation 1"),
                                                  QStringLiteral("Channel.Test.1#1 Simulation 0"),
                                                  QStringLiteral("Channel.Test.1#1 Dump 1")}));
    // The remote-support program is not installed here.
    SendMessage(m_window, WM_COMMAND, 32774, 0);
    EXPECT_TRUE(WaitUntil([&] { return StandardError().contains(QStringLiteral("The specified file can not run.")); }));
}

TEST_F(LinkManagerTest, RealTimeLogFollowsTheSettingAndTheLastRegistration)
{
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Data/MainConfig.xml"),
                                    "<Config><System><LogPacket>yes</LogPacket></System></Config>"));
    Start();
    const HWND net = ChannelWindow(120);
    const auto logLines = [&] { return Report(net).filter(QStringLiteral("OnCopyData (")).size(); };
    // "System::LogPacket" is "Yes": log records go to the status list.
    FakeClient client;
    EXPECT_EQ(SendCopyData(118, {}, client.hwnd()), 1);
    EXPECT_TRUE(WaitUntil([&] { return logLines() == 1; }));
    // A registration with log mode 0 switches it off, one with mode 1 on again.
    Register(client, 0);
    EXPECT_EQ(SendCopyData(118, {}, client.hwnd()), 1);
    Register(client, 1);
    EXPECT_EQ(SendCopyData(118, {}, client.hwnd()), 1);
    EXPECT_TRUE(WaitUntil([&] { return logLines() == 2; }));
    EXPECT_EQ(logLines(), 2);
}

TEST_F(LinkManagerTest, ExternalInterfacesStopTheWorkers)
{
    StartWithTick(10);
    FakeClient client;
    Register(client);
    ASSERT_TRUE(WaitUntil([&] { return client.Count(WM_LM_KEEPALIVE) >= 2; }));
    EXPECT_EQ(SendCopyData(LCD_EXT_INTERFACE_COUNT, QByteArray(1, '\0'), 0), 1);
    const QStringList report = Report(ChannelWindow(120));
    ASSERT_GE(report.size(), 3);
    EXPECT_EQ(report[2], QStringLiteral("** External Interface ** : 1"));

    // No keep-alives and no watchdog any more: it outlives its last client until closed.
    const int keepAlives = client.Count(WM_LM_KEEPALIVE);
    client.Close();
    WaitUntil([] { return false; }, 1000); // 100 ticks: far past any liveness check
    EXPECT_TRUE(Running());
    EXPECT_LE(client.Count(WM_LM_KEEPALIVE), keepAlives + 1);
    // 0 does not bring them back.
    EXPECT_EQ(SendCopyData(LCD_EXT_INTERFACE_COUNT, {}, 0), 1);
    EXPECT_EQ(SendMessage(m_window, WM_CLOSE), 0);
    ASSERT_TRUE(WaitForExit());
    EXPECT_EQ(ExitCode(), 18);
}

} // namespace
