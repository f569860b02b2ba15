// The plug-in's exports, its window and the commands that need no server.
#include "ChannelFixture.h"

#include "WireProtocol/LocalPacketHeader.h"

extern "C" IChannelPlugIn* CreatePlugIn(LPCWSTR typeId);
extern "C" void DestroyPlugIn(IChannelPlugIn* plugIn);

TEST(PlugIn, MadeOnlyForItsExactTypeName)
{
    EXPECT_EQ(CreatePlugIn(u"channel.quorixnet.1"), nullptr);
    EXPECT_EQ(CreatePlugIn(u"Channel.QuorixNet.2"), nullptr);
    EXPECT_EQ(CreatePlugIn(nullptr), nullptr);
    IChannelPlugIn* channel = CreatePlugIn(u"Channel.QuorixNet.1");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->GetTypeName(), QStringLiteral("Channel.QuorixNet.1"));
    DestroyPlugIn(channel);
    DestroyPlugIn(nullptr);
}

TEST_F(ChannelTest, CommandsWithoutServer)
{
    MakeChannel();
    const HWND window = m_channel->GetWnd();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(GetClassName(window), QStringLiteral("STATIC"));

    // Closing an unknown socket only pauses; 99 closes all three.
    EXPECT_EQ(Command(DEF_IPINFO_DISCONNECT, 5), 1);
    EXPECT_EQ(Command(DEF_IPINFO_DISCONNECT, DISCONNECT_ALL_SOCKETS), 1);
    EXPECT_TRUE(WaitUntil([&] {
        return m_host.HasState(CHANNEL_NET, -104) && m_host.HasState(CHANNEL_NET + 1, -104)
            && m_host.HasState(CHANNEL_NET + 2, -104);
    }));

    // With the sockets gone every request is dropped, and the record released.
    const QByteArray request = RequestBytes(1, 100, 200, m_client.hwnd(), 1, 0, "body");
    for (LONG selector : {0, 1, 2, 3}) {
        QByteArray bytes = request;
        LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(bytes.data()), LocalPacketHeader::kSelectorOffset, selector);
        EXPECT_EQ(SendRequest(bytes), 0) << selector;
    }
    // A request too short to hold a frame, and none at all.
    EXPECT_EQ(SendRequest(QByteArray(100, '\0')), 0);
    EXPECT_EQ(Command(CHANNEL_REQUEST_PACKET, 0), 0);

    // No login server: the pre-connect fails and says so.
    m_environment->WriteLoginSettings(QStringLiteral("127.0.0.1"), 1);
    EXPECT_EQ(Command(DEF_LOGIN_PRECONNECT), 0);
    EXPECT_TRUE(m_host.Texts().contains(QStringLiteral("connect fail..")));
    EXPECT_TRUE(m_host.HasState(CHANNEL_NET + 2, -105));
}

TEST_F(ChannelTest, RequestForUnconnectedRealTimeSocketIsDropped)
{
    MakeChannel();
    EXPECT_EQ(SendRequest(RequestBytes(2, 100, 200, m_client.hwnd(), 1, 0, "x")), 0);
    // The request socket exists but never connected: closed and reported as lost.
    EXPECT_EQ(SendRequest(RequestBytes(1, 100, 200, m_client.hwnd(), 1, 0, "x")), 0);
    EXPECT_TRUE(WaitUntil([&] { return m_host.HasState(CHANNEL_NET, -105); }));
}

TEST_F(ChannelTest, ProxyPortTakesEveryConnection)
{
    RawPeer proxy;
    MakeChannel();
    m_environment->WriteLoginSettings(QStringLiteral("127.0.0.1"), 1); // nothing listens there
    EXPECT_EQ(Command(LCD_PROXY_INFO, WPARAM(proxy.port())), 0);
    EXPECT_EQ(Command(DEF_LOGIN_PRECONNECT), 1);
    EXPECT_TRUE(proxy.Accept());
    EXPECT_EQ(ChangePorts(2, 3), 1); // both go to the proxy too
    EXPECT_TRUE(proxy.Accept());
    EXPECT_TRUE(proxy.Accept());
    EXPECT_EQ(Command(LCD_PROXY_INFO, 0), 0);
    EXPECT_EQ(ChangePorts(1, PORT_UNCHANGED), 0); // port 1: refused
}
