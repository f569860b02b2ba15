// The connection states reach the LinkManager window in the order they happened: a socket
// closed and connected again ends "connected", as the clients must see it.
#include "ChannelFixture.h"

#include <QElapsedTimer>

namespace {

// The states of one socket, in the order they arrived.
QList<LPARAM> statesOf(const Recorder& host, WPARAM socketId)
{
    QList<LPARAM> states;
    for (const Recorder::Received& r : host.Of(WM_LM_CONN_STATE)) {
        if (r.wParam == socketId)
            states << r.lParam;
    }
    return states;
}

// Lets queued messages arrive.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    WaitUntil([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

} // namespace

TEST_F(ChannelTest, ReconnectedSocketsReportClosedBeforeConnected)
{
    ServerDouble server;
    ASSERT_TRUE(server.Start({QStringLiteral("--session-keys"), QString::fromLatin1(kSessionKeys)}));
    m_environment->WriteLoginSettings(QStringLiteral("127.0.0.1"), server.Port(QStringLiteral("login")));
    MakeChannel();
    ASSERT_EQ(Command(DEF_LOGIN_PRECONNECT), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED login")));
    SetKeys();

    const LONG request = server.Port(QStringLiteral("request"));
    const LONG realTime = server.Port(QStringLiteral("realtime"));
    ASSERT_EQ(ChangePorts(request, realTime), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED realtime")));
    // The port change closes the open sockets and connects them again.
    ASSERT_EQ(ChangePorts(request, realTime), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED realtime")));
    settle(400);

    for (WPARAM socketId : {WPARAM(CHANNEL_NET), WPARAM(CHANNEL_NET + 1)}) {
        SCOPED_TRACE(socketId);
        const QList<LPARAM> states = statesOf(m_host, socketId);
        // The first change closes the sockets that never connected.
        EXPECT_EQ(states, (QList<LPARAM>{-104, -103, -104, -103}));
    }
}
