// The LinkManager program hosting this channel, the trading-server double and a client
// window of this process: requests, answers and pushes across the three processes.
#include "ChannelFixture.h"

#include "BuildPaths.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstring>

namespace {

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_environment.Valid());
        const TestInstall& install = m_environment.install();
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"), R"(<?xml version="1.0" encoding="utf-8"?>
<Config><File><ChannelPlugIn>Data\ChannelPlugIn.xml</ChannelPlugIn></File></Config>
)"));
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/ChannelPlugIn.xml"), R"(<?xml version="1.0" encoding="utf-8"?>
<ChannelPlugIns><Channels>
  <PlugIn ProgID="Channel.QuorixNet.1" Channel="120" ModuleDLL="QuorixNetChannel.dll"/>
</Channels></ChannelPlugIns>
)"));
        ASSERT_TRUE(m_server.Start({QStringLiteral("--session-keys"), QString::fromLatin1(kSessionKeys)}));
        m_environment.WriteLoginSettings(QStringLiteral("127.0.0.1"), m_server.Port(QStringLiteral("login")));

        m_title = QStringLiteral("CM_%1/Bin10/KavraTerminal").arg(install.root());
        m_process.setProgram(ProgramFile(QStringLiteral("LinkManager")));
        m_process.setArguments({QStringLiteral("-main"), QStringLiteral("-run"), m_title});
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start();
        ASSERT_TRUE(m_process.waitForStarted(10000));
        ASSERT_TRUE(WaitUntil([&] { return (m_manager = FindWindow({}, m_title)) != 0; }));
    }

    void TearDown() override
    {
        if (m_manager && IsWindow(m_manager))
            PostMessage(m_manager, WM_LM_SHUTDOWN, 0, 0);
        // Destroying the plug-in ends its sockets' threads; the program then ends by itself.
        const bool ended = WaitUntil([&] { return m_process.state() == QProcess::NotRunning; }, 10000);
        EXPECT_TRUE(ended);
        if (!ended) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    LRESULT CopyData(ULONG_PTR code, const QByteArray& data)
    {
        COPYDATASTRUCT cds{code, DWORD(data.size()), data.isEmpty() ? nullptr : const_cast<char*>(data.constData())};
        return SendMessage(m_manager, WM_COPYDATA, m_client.hwnd(), LPARAM(&cds));
    }

    ChannelEnvironment m_environment;
    ServerDouble m_server;
    QProcess m_process;
    QString m_title;
    HWND m_manager = 0;
    Recorder m_client;
};

} // namespace

TEST_F(EndToEnd, RequestsAnswersAndPushesThroughTheLinkManager)
{
    SendMessage(m_manager, WM_LM_REGISTER_CLIENT, 0, LPARAM(m_client.hwnd()));
    ASSERT_EQ(CopyData(DEF_LOGIN_PRECONNECT, {}), 1);
    ASSERT_TRUE(m_server.WaitForLine(QStringLiteral("CONNECTED login")));

    ASSERT_EQ(CopyData(LCD_SESSION_KEY, SessionBlock(kSessionKeys)), 1);
    QByteArray ports(8, '\0');
    const PortChange change{m_server.Port(QStringLiteral("request")), m_server.Port(QStringLiteral("realtime"))};
    std::memcpy(ports.data(), &change, sizeof change);
    ASSERT_EQ(CopyData(DEF_PORTINFO_CHANGE, ports), 1);
    ASSERT_EQ(CopyData(LCD_REG_REAL, {}), 1);
    ASSERT_TRUE(m_server.WaitForLine(QStringLiteral("CONNECTED realtime")));

    ASSERT_EQ(CopyData(LCD_CHANNEL_PACKET, RequestBytes(1, 100, 200, m_client.hwnd(), 5, 0, "hello")), 1);
    ASSERT_EQ(CopyData(LCD_CHANNEL_PACKET, RequestBytes(1, 100, 201, m_client.hwnd(), 6, 0x40, "secret")), 1);
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 2; }));
    const auto answers = m_client.CopyData(PKT_KIND_PLAIN);
    EXPECT_EQ(DeliveredBody(answers[0], 12), QByteArray("plain answer"));
    EXPECT_EQ(answers[0].data.mid(37, 4), QByteArray("0005"));
    EXPECT_EQ(DeliveredBody(answers[1], 17), QByteArray("enciphered answer"));
    const auto line = m_server.WaitForLine(QStringLiteral("REQUEST request tr=100201"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->endsWith(QStringLiteral("body=") + QString::fromLatin1(QByteArray("secret").toHex())));

    m_server.Command(QStringLiteral("push quote"));
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_UNPACKED_REAL).size() == 1; }));
}

TEST_F(EndToEnd, ChannelRefusesPointerMessagesFromOtherProcesses)
{
    const HWND channel = HWND(SendMessage(m_manager, WM_LM_GET_CHANNEL_WND, CHANNEL_NET, 0));
    ASSERT_NE(channel, 0u);
    // Straight to the channel from this process: refused, nothing connects.
    EXPECT_EQ(SendMessage(channel, WM_CHANNEL_REQUEST, 0, DEF_LOGIN_PRECONNECT), 0);
    EXPECT_TRUE(PostMessage(channel, WM_CHANNEL_REQUEST, WPARAM(0x1234), CHANNEL_REQUEST_PACKET));
    EXPECT_FALSE(m_server.WaitForLine(QStringLiteral("CONNECTED"), 500));
    // Through the LinkManager the same command goes.
    EXPECT_EQ(CopyData(DEF_LOGIN_PRECONNECT, {}), 1);
    EXPECT_TRUE(m_server.WaitForLine(QStringLiteral("CONNECTED login")));
}
