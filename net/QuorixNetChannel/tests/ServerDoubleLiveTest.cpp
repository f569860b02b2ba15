// The channel against the double's live pushes: registrations sent through the channel
// reach the double, its per-key market records arrive whole (with the double's spare
// bytes after them), and an order's notice follows its answer to the order window.
#include "ChannelFixture.h"

#include "BuildPaths.h"

#include <QtEndian>

namespace {

QByteArray RegisterBody(const QByteArray& code)
{
    QByteArray body = QByteArray::fromHex("0311") + QByteArray::fromHex("00000001");
    return body + code.leftJustified(12, '\0');
}

} // namespace

TEST_F(ChannelTest, DoubleLivePushesArriveWholeThroughTheChannel)
{
    ServerDouble server;
    ASSERT_TRUE(server.Start({QStringLiteral("--fixtures"), SourceFile(QStringLiteral("data/live-push-fixtures.txt")),
                              QStringLiteral("--seed"), QStringLiteral("5")}));
    Recorder market, orders;
    MakeChannel();
    m_channel->SetRealHandle(market.hwnd());
    m_channel->SetOrderRealHandle(orders.hwnd());
    ASSERT_EQ(ChangePorts(server.Port(QStringLiteral("request")), server.Port(QStringLiteral("realtime"))), 1);
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED request")));
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("CONNECTED realtime")));

    // A registration as the data source's codec sends it, on the request socket.
    ASSERT_EQ(SendRequest(RequestBytes(1, WIRE_MSG_REAL, 0, m_client.hwnd(), 0x10, 0, RegisterBody("005930"))), 1);
    EXPECT_EQ(server.WaitForLine(QStringLiteral("REGISTER")), QStringLiteral("REGISTER request type=17 keys=005930"));

    // Each record arrives with every byte of the record and the double's 3 spare bytes. The
    // price walks by 100 from push to push.
    QList<quint32> prices;
    for (int push = 1; push <= 3; ++push) {
        server.Command(QStringLiteral("push trade"));
        ASSERT_TRUE(WaitUntil([&] { return market.CopyData(PKT_KIND_UNPACKED_REAL).size() == size_t(push); }));
        const QByteArray data = market.CopyData(PKT_KIND_UNPACKED_REAL).back().data;
        const QByteArray body = data.mid(584);
        ASSERT_EQ(body.size(), 18 + 16 + 3) << push;
        EXPECT_EQ(BYTE(body[5]), 17);
        EXPECT_EQ(body.mid(6, 24), QByteArray("005930      005930      "));
        prices << qFromBigEndian<quint32>(body.constData() + 30);
    }
    EXPECT_EQ(prices[0], 71000u);
    EXPECT_EQ(std::abs(qint64(prices[1]) - qint64(prices[0])), 100);
    EXPECT_EQ(std::abs(qint64(prices[2]) - qint64(prices[1])), 100);

    // The order's answer goes to the window that asked, its notice to the order window whole.
    ASSERT_EQ(SendRequest(RequestBytes(1, 100, 201, m_client.hwnd(), 3, 0, "ORDER")), 1);
    ASSERT_TRUE(WaitUntil([&] { return orders.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    EXPECT_EQ(DeliveredBody(m_client.CopyData(PKT_KIND_PLAIN)[0], 11), QByteArray::fromHex("000001") + "ACCEPTED");
    const QByteArray notice = orders.CopyData(PKT_KIND_PLAIN)[0].data.mid(584);
    EXPECT_EQ(BYTE(notice[5]), 112);
    EXPECT_EQ(notice.mid(18), QByteArray("A0001234567"));
}
