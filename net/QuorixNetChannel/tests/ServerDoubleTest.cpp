// The channel against the trading-server double: the login key exchange, the connection
// keys, scripted answers, pushes, heartbeats and the forced close.
#include "ChannelFixture.h"

#include <QFile>

namespace {

// Gives lower-case digits with no separators, the form in which the double's REQUEST lines end
// after "body=".
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// Takes one channel through the login socket first, then the request and real-time sockets.
// Deliveries to m_client are not cleared in between, so the counts run on: 1 and 2 after the login
// requests, 4 once the two frames answering the order are in. An extra test step that makes the
// client receive something shifts every later count and index.
TEST_F(ChannelTest, LoginExchangeAndConnectionKeysAgainstTheDouble)
{
    ServerDouble server;
    ASSERT_TRUE(server.Start({QStringLiteral("--session-keys"), QString::fromLatin1(kSessionKeys)}));
    m_environment->WriteLoginSettings(QStringLiteral("127.0.0.1"), server.Port(QStringLiteral("login")));
    Recorder market;
    MakeChannel();
    m_channel->SetRealHandle(market.hwnd());

    ASSERT_EQ(Command(DEF_LOGIN_PRECONNECT), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED login")));
    // The login socket reports under id 122 (120 + 2), although its SocketIndex is 0.
    EXPECT_TRUE(m_host.HasState(CHANNEL_NET + 2, -103));

    // The login request goes out under the server's public key with a fresh key text;
    // the answer comes back under that key. A second one works the same way.
    const QByteArray login = "USER=tester;PASS=secret";
    for (BYTE seq : {1, 2}) {
        // Selector 0 picks the login socket and 0x40 marks the body as enciphered. The codes 100
        // and 201 show up joined in the double's line as tr=100201.
        ASSERT_EQ(SendRequest(RequestBytes(0, 100, 201, m_client.hwnd(), seq, 0x40, login)), 1);
        const auto line = server.WaitForLine(QStringLiteral("REQUEST login"));
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->contains(QStringLiteral("tr=100201"))) << line->toStdString();
        EXPECT_TRUE(line->endsWith(QStringLiteral("body=") + hex(login))) << line->toStdString();
        ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == seq; }));
        EXPECT_EQ(DeliveredBody(m_client.CopyData(PKT_KIND_PLAIN).back(), 18), QByteArray("enciphered answer"));
    }

    // The connection keys, then the request and real-time sockets.
    SetKeys();
    ASSERT_EQ(ChangePorts(server.Port(QStringLiteral("request")), server.Port(QStringLiteral("realtime"))), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED realtime")));
    const QByteArray order = "ORDER 005930 BUY 10 AT 71000";
    ASSERT_EQ(SendRequest(RequestBytes(1, 100, 202, m_client.hwnd(), 3, 0x40, order)), 1);
    const auto line = server.WaitForLine(QStringLiteral("REQUEST request"));
    ASSERT_TRUE(line);
    // The double logs the body in plain form, so a match shows that both ends use the same
    // connection keys.
    EXPECT_TRUE(line->endsWith(QStringLiteral("body=") + hex(order))) << line->toStdString();
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 4; }));
    const auto answers = m_client.CopyData(PKT_KIND_PLAIN);
    EXPECT_EQ(DeliveredBody(answers[2], 300), QByteArray(300, 'A'));
    // 884 bytes is the size of a body the channel rebuilt: 568 of local header, 16 of frame prefix
    // and 300 of body. Delivered as received, the same body would count 316 + 572 = 888.
    EXPECT_EQ(answers[2].data.size(), 300 + 584);
    EXPECT_EQ(DeliveredBody(answers[3], 12), QByteArray("second frame"));

    // A push on the real-time socket reaches the market window.
    server.Command(QStringLiteral("push quote"));
    ASSERT_TRUE(WaitUntil([&] { return market.CopyData(PKT_KIND_UNPACKED_REAL).size() == 1; }));
    EXPECT_TRUE(market.CopyData(PKT_KIND_UNPACKED_REAL)[0].data.contains("005930 71"));
}

// Checks that an enciphered login request is given up, not sent in plain form, when there is no
// key to encipher it with.
TEST_F(ChannelTest, LoginRequestWithoutServerKeyIsDropped)
{
    ServerDouble server;
    ASSERT_TRUE(server.Start());
    m_environment->WriteLoginSettings(QStringLiteral("127.0.0.1"), server.Port(QStringLiteral("login")));
    // Removed before MakeChannel, so the channel cannot have read the key earlier.
    QFile::remove(m_environment->install().path(QStringLiteral("Data/master/public.pem")));
    MakeChannel();
    ASSERT_EQ(Command(DEF_LOGIN_PRECONNECT), 1);
    // The result 1 does not mean that a frame went out: this request is dropped and still returns
    // 1. Only the host's text tells the two apart.
    ASSERT_EQ(SendRequest(RequestBytes(0, 100, 201, m_client.hwnd(), 1, 0x40, "USER=tester;PASS=secret")), 1);
    EXPECT_TRUE(m_host.Texts().join('\n').contains(QStringLiteral("Login request dropped")));
    // A plain request still goes, and the server never saw the secret.
    ASSERT_EQ(SendRequest(RequestBytes(0, 100, 200, m_client.hwnd(), 2, 0, "hello")), 1);
    // This wait makes the check below meaningful. Both requests use the login connection, which
    // keeps their order, so a frame for 100201 would have reached the double before this one.
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("REQUEST login tr=100200")));
    for (const QString& seen : server.Lines())
        EXPECT_FALSE(seen.contains(QStringLiteral("tr=100201"))) << seen.toStdString();
}

TEST_F(ChannelTest, HeartbeatLossClosesTheRequestSocket)
{
    // Has to be set before MakeChannel, because it is unset again straight after.
    qputenv("KAVRA_CHANNEL_HEARTBEAT_MS", "100");
    ServerDouble server;
    ASSERT_TRUE(server.Start());
    MakeChannel();
    // The environment belongs to the whole process; left set, the short period would reach
    // channels made by later tests.
    qunsetenv("KAVRA_CHANNEL_HEARTBEAT_MS");
    ASSERT_EQ(ChangePorts(server.Port(QStringLiteral("request")), PORT_UNCHANGED), 1);
    // Answered beats keep the connection: well past three periods it is still up.
    for (int beat = 0; beat < 6; ++beat)
        ASSERT_TRUE(server.WaitForLine(QStringLiteral("HEARTBEAT request")));
    EXPECT_FALSE(m_host.HasState(CHANNEL_NET, -105));
    EXPECT_TRUE(m_host.Texts().contains(QStringLiteral("HeartBeat")));

    // The double stays connected and merely stops answering, so the close that follows has to come
    // from the channel.
    server.Command(QStringLiteral("heartbeat off"));
    ASSERT_TRUE(WaitUntil([&] { return m_host.HasState(CHANNEL_NET, -105); }, 5000));
    // Checked without a wait, so -104 must be there by the time -105 is seen.
    EXPECT_TRUE(m_host.HasState(CHANNEL_NET, -104));
    EXPECT_TRUE(server.WaitForLine(QStringLiteral("DISCONNECTED request")));
    // The socket stays closed: a request for it is refused.
    EXPECT_EQ(SendRequest(RequestBytes(1, 100, 200, m_client.hwnd(), 1, 0, "late")), 0);
}

// Both notices go to the host window, not to the client that sends requests. The
// duplicate-connection notice is tested first because the forced close ends the connection it
// needs.
TEST_F(ChannelTest, ForcedCloseFromTheServer)
{
    ServerDouble server;
    ASSERT_TRUE(server.Start());
    MakeChannel();
    ASSERT_EQ(ChangePorts(server.Port(QStringLiteral("request")), PORT_UNCHANGED), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));
    server.Command(QStringLiteral("dup-connect request"));
    ASSERT_TRUE(WaitUntil([&] { return m_host.CopyData(LCD_DUP_CONNECT).size() == 1; }));
    server.Command(QStringLiteral("forced-close request"));
    ASSERT_TRUE(WaitUntil([&] { return m_host.CopyData(LCD_FORCED_CLOSE).size() == 1; }));
    EXPECT_TRUE(server.WaitForLine(QStringLiteral("DISCONNECTED request")));
}

TEST_F(ChannelTest, NoServerConfiguredMeansThisMachine)
{
    ServerDouble server;
    ASSERT_TRUE(server.Start());
    // The settings hold a port but no server address, so the channel has to supply the address
    // itself.
    ASSERT_TRUE(m_environment->install().writeFile(
        QStringLiteral("UserData/qvxlogin.xml"),
        QStringLiteral("<IPconfig><SERVER_INFO><CONNECTPORT>%1</CONNECTPORT></SERVER_INFO></IPconfig>")
            .arg(server.Port(QStringLiteral("login")))
            .toUtf8()));
    MakeChannel();
    EXPECT_EQ(Command(DEF_LOGIN_PRECONNECT), 1);
    // The double runs on this machine, so its CONNECTED line is the proof of which address was
    // used.
    EXPECT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED login")));
}
