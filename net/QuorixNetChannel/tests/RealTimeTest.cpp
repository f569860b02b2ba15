// Real-time pushes and server notices: which window gets what, with which kind and size.
#include "ChannelFixture.h"

#include "BuildPaths.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <thread>

namespace {

// A real-time record: real type at body byte 5, the data from byte 18.
QByteArray record(BYTE realType, const QByteArray& data = "005930  71000")
{
    QByteArray body(18, '\0');
    body[5] = char(realType);
    return body + data;
}

LONG intAt(const QByteArray& data, int offset)
{
    return LocalPacketHeader::readInt(reinterpret_cast<const BYTE*>(data.constData()), offset);
}

} // namespace

TEST_F(ChannelTest, PushesOnTheRequestSocketGoByRealType)
{
    RawPeer peer;
    Recorder market, order;
    MakeChannel();
    m_channel->SetRealHandle(market.hwnd());
    m_channel->SetOrderRealHandle(order.hwnd());
    m_channel->SetRealHandle(market.hwnd()); // twice: still one entry
    ConnectRawRequestSocket(peer);

    const QByteArray market121 = record(121), notice120 = record(120), order150 = record(150);
    peer.Send(ServerFrame(WIRE_MSG_REAL, 0, 1, 0, market121));
    peer.Send(ServerFrame(WIRE_MSG_REAL, 0, 2, 0, notice120));
    peer.Send(ServerFrame(WIRE_MSG_REAL, 0, 3, 0, order150));
    ASSERT_TRUE(WaitUntil([&] { return order.CopyData(PKT_KIND_PLAIN).size() == 1; }));

    const auto pushes = market.CopyData(PKT_KIND_UNPACKED_REAL);
    ASSERT_EQ(pushes.size(), 2u);
    const qsizetype n = market121.size() + 16;
    EXPECT_EQ(pushes[0].data.size(), (n - 4) + 572);
    EXPECT_EQ(BYTE(pushes[0].data[584 + 5]), 123); // 121 becomes 123 on this socket
    EXPECT_EQ(intAt(pushes[0].data, 32), -1);
    EXPECT_EQ(intAt(pushes[0].data, 564), 121);
    EXPECT_EQ(pushes[0].data.mid(0, 2), pushes[0].data.mid(568, 2));
    EXPECT_EQ(pushes[0].data.mid(LocalPacketHeader::kCodeTextOffset, 4), QByteArray("0001"));
    EXPECT_EQ(BYTE(pushes[1].data[584 + 5]), 120);

    // Real type 120 is also a notice to the owner, its local header still zero.
    const auto notices = m_host.CopyData(LCD_REAL_NOTICE);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].data.left(568), QByteArray(568, '\0'));
    // A market record's size counts every byte of the record.
    EXPECT_EQ(notices[0].data.size(), (notice120.size() + 16 - 4) + 572);
    EXPECT_EQ(DeliveredBody(notices[0], notice120.size()), notice120);

    const auto orders = order.CopyData(PKT_KIND_PLAIN);
    EXPECT_EQ(orders[0].data.size(), (order150.size() + 16 - 4) + 572);
    EXPECT_EQ(intAt(orders[0].data, 564), 120);
    EXPECT_EQ(intAt(orders[0].data, 32), -1);
    EXPECT_TRUE(market.CopyData(PKT_KIND_PLAIN).empty());
}

TEST_F(ChannelTest, RealTimeSocketDeliversToLiveMarketWindowsUnlessStopped)
{
    RawPeer peer;
    Recorder first, gone, last;
    MakeChannel();
    // The real-time socket is made anew by its connect and knows the last market window.
    m_channel->SetRealHandle(first.hwnd());
    ASSERT_EQ(ChangePorts(PORT_UNCHANGED, peer.port()), 1);
    ASSERT_TRUE(peer.Accept());
    // Connected: the market window hears it, to register again.
    EXPECT_TRUE(first.HasState(CHANNEL_NET + 1, -103));
    m_channel->SetRealHandle(gone.hwnd());
    m_channel->SetRealHandle(last.hwnd());

    gone.Close();
    const QByteArray push = record(121);
    peer.Send(ServerFrame(WIRE_MSG_REAL, 0, 1, 0, push));
    ASSERT_TRUE(WaitUntil([&] { return last.CopyData(PKT_KIND_UNPACKED_REAL).size() == 1; }));
    const auto got = first.CopyData(PKT_KIND_UNPACKED_REAL);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BYTE(got[0].data[584 + 5]), 121); // unchanged on the real-time socket
    EXPECT_EQ(got[0].data.mid(568, 16), QByteArray(16, '\0'));

    // Stopped: pushes are dropped; a response still goes to its window.
    EXPECT_EQ(SendMessage(m_channel->GetWnd(), WM_LM_SET_REAL_STOP, CHANNEL_NET, 1), 0);
    peer.Send(ServerFrame(WIRE_MSG_REAL, 0, 2, 0, push));
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 3, 0, "response"));
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    EXPECT_EQ(first.CopyData(PKT_KIND_UNPACKED_REAL).size(), 1u);
}

// Whether a window of another process is a window is asked of that process, and the
// messages sent to this thread meanwhile are handled: one that adds a market window while
// an order window is being added must find the window lists free.
TEST_F(ChannelTest, AWindowAddedWhileAnotherProcessIsAskedAboutItsWindowIsKept)
{
    QProcess other;
    const QString title = QStringLiteral("CM_%1/WindowListsTest").arg(GetCurrentProcessId());
    other.setProgram(ProgramFile(QStringLiteral("LinkManager")));
    other.setArguments({QStringLiteral("-main"), QStringLiteral("-run"), title});
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start();
    ASSERT_TRUE(other.waitForStarted(10000));
    HWND remote = 0;
    ASSERT_TRUE(WaitUntil([&] { return (remote = FindWindow({}, title)) != 0; }));

    RawPeer peer;
    Recorder market;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    CMessageWindow adder([&](UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message == WM_APP)
            m_channel->SetRealHandle(market.hwnd());
        return 0;
    });
    // Sent from another thread without waiting for it: the message waits in this thread's
    // queue until this thread next waits, inside the question about the other window.
    std::thread([&] { SendMessageTimeout(adder.GetSafeHwnd(), WM_APP, 0, 0, 0, nullptr); }).join();
    m_channel->SetOrderRealHandle(remote);

    peer.Send(ServerFrame(WIRE_MSG_REAL, 0, 1, 0, record(121)));
    EXPECT_TRUE(WaitUntil([&] { return market.CopyData(PKT_KIND_UNPACKED_REAL).size() == 1; }));

    PostMessage(remote, WM_LM_SHUTDOWN, 0, 0);
    if (!WaitUntil([&] { return other.state() == QProcess::NotRunning; })) {
        other.kill();
        other.waitForFinished(5000);
    }
}

TEST_F(ChannelTest, ServerNoticesOnTheRequestSocket)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    peer.Send(ServerFrame(WIRE_MSG_HEARTBEAT, 0, 0, 0, "    "));
    peer.Send(ServerFrame(WIRE_MSG_DUP_CONNECT, 0, 0, 0, "another login"));
    peer.Send(ServerFrame(WIRE_MSG_FILE, m_client.hwnd(), 4, 0, "file block"));
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 5, 0x81, {}));
    peer.Send(ServerFrame(WIRE_MSG_FORCED_CLOSE, 0, 0, 0, "bye"));
    peer.Send(ServerFrame(0x0064, m_client.hwnd(), 6, 0, "after the close"));

    ASSERT_TRUE(WaitUntil([&] { return m_host.CopyData(LCD_FORCED_CLOSE).size() == 1; }));
    EXPECT_EQ(m_host.CopyData(LCD_DUP_CONNECT).size(), 1u);
    EXPECT_EQ(DeliveredBody(m_host.CopyData(LCD_DUP_CONNECT)[0], 13), QByteArray("another login"));
    ASSERT_EQ(m_client.CopyData(PKT_KIND_FILE).size(), 1u);
    WaitUntil([] { return false; }, 100);
    // No body (0x81) is no delivery, and after the forced close nothing more is read.
    EXPECT_TRUE(m_client.CopyData(PKT_KIND_PLAIN).empty());
}
