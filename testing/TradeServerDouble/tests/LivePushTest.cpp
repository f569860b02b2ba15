// The running double against real sockets: registration frames logged and kept, one push
// frame per registered key with its bytes in place, walking numbers and order notices.
#include "DoubleProcess.h"
#include "FrameClient.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

const QByteArray kLiveFixtures = R"(
# Real type 17: code (6), time (6), price (4-byte number); the key goes into the code.
[push trade]
per-key 17
key-at 0 6
text ------090000
hex 00 01 15 58
walk 12 50

# Real type 37 registers 4-byte keys.
[push index]
per-key 37
key-at 0 4
text ----
hex 00 00 00 64

# An order and the notice of its fill on the request socket.
[tr 100201]
reply
hex 00 00 01
text ACCEPTED
then push filled

[push filled]
socket request
hex 00 00 00 00 00 70 00 00 00 00 00 00 00 00 00 00 00 00
text A20240101000123
)";

WireHeader RegistrationHeader()
{
    WireHeader header;
    header.messageCode = WIRE_MSG_REAL;
    header.window = 0x0A0B0C0D;
    header.codeByte = 0x10;
    header.trailingWord = 3010;
    return header;
}

// A per-key push as the terminal receives it: real type, key, record, spare bytes.
QByteArray PushFrame(int realType, const QByteArray& key, const QByteArray& record)
{
    WireHeader header;
    header.messageCode = WIRE_MSG_REAL;
    const QByteArray body =
        QByteArray(5, '\0') + char(realType) + key.leftJustified(12, ' ') + record + QByteArray(3, '\0');
    return WirePacket::build(header, body);
}

quint32 PriceOf(const QByteArray& frame)
{
    return qFromBigEndian<quint32>(frame.constData() + WirePacket::kPrefixSize + 18 + 12);
}

// The double with a client on its request and one on its real-time socket.
class LiveSession {
public:
    bool Start(const QStringList& arguments = {})
    {
        QFile fixtures(m_folder.filePath(QStringLiteral("fixtures.txt")));
        if (!fixtures.open(QIODevice::WriteOnly) || fixtures.write(kLiveFixtures) != kLiveFixtures.size())
            return false;
        fixtures.close();
        return m_double.Start(QStringList{QStringLiteral("--fixtures"), fixtures.fileName()} + arguments)
            && m_request.Connect(m_double.Port(QStringLiteral("request")))
            && m_realTime.Connect(m_double.Port(QStringLiteral("realtime")))
            && m_double.WaitForLine(QStringLiteral("CONNECTED request"))
            && m_double.WaitForLine(QStringLiteral("CONNECTED realtime"));
    }
    void Register(bool on, int realType, const QStringList& keys, int width = 12)
    {
        m_request.Send(RegistrationHeader(), RegistrationBody(on, realType, keys, width));
    }
    // The prices of the trade pushes for one registered key.
    QList<quint32> WalkedPrices(const QStringList& arguments, int pushes)
    {
        EXPECT_TRUE(Start(arguments));
        Register(true, 17, {QStringLiteral("005930")});
        EXPECT_TRUE(m_double.WaitForLine(QStringLiteral("REGISTER")));
        QList<quint32> prices;
        for (int i = 0; i < pushes; ++i) {
            m_double.Command(QStringLiteral("push trade"));
            const QByteArray frame = m_realTime.ReadFrame();
            if (frame.isEmpty())
                break;
            prices << PriceOf(frame);
        }
        return prices;
    }

    QTemporaryDir m_folder;
    DoubleProcess m_double;
    FrameClient m_request;
    FrameClient m_realTime;
};

using LivePushTest = ::testing::Test;

} // namespace

TEST_F(LivePushTest, OneFramePerRegisteredKeyUntilReleased)
{
    LiveSession live;
    ASSERT_TRUE(live.Start());
    live.Register(true, 17, {QStringLiteral("005930"), QStringLiteral("000660")});
    EXPECT_EQ(live.m_double.WaitForLine(QStringLiteral("REGISTER")), QStringLiteral("REGISTER request type=17 keys=005930,000660"));
    live.Register(true, 37, {QStringLiteral("AB")}, 4);
    EXPECT_EQ(live.m_double.WaitForLine(QStringLiteral("REGISTER")), QStringLiteral("REGISTER request type=37 keys=AB"));

    live.m_double.Command(QStringLiteral("push trade"));
    const QByteArray price = QByteArray::fromHex("00011558");
    EXPECT_EQ(live.m_realTime.ReadFrame(), PushFrame(17, "005930", "005930090000" + price));
    EXPECT_EQ(live.m_realTime.ReadFrame(), PushFrame(17, "000660", "000660090000" + price));
    EXPECT_EQ(live.m_double.WaitForLine(QStringLiteral("PUSHED")), QStringLiteral("PUSHED trade 005930"));
    EXPECT_EQ(live.m_double.WaitForLine(QStringLiteral("PUSHED")), QStringLiteral("PUSHED trade 000660"));
    EXPECT_TRUE(live.m_realTime.Silent());

    // A 4-byte key fills the key field and is blank-padded where the hub reads it.
    live.m_double.Command(QStringLiteral("push index"));
    EXPECT_EQ(live.m_realTime.ReadFrame(), PushFrame(37, "AB", QByteArray("AB  ") + QByteArray::fromHex("00000064")));

    // A release stops that key's frames; registering a key again does not double them.
    live.Register(false, 17, {QStringLiteral("005930")});
    EXPECT_EQ(live.m_double.WaitForLine(QStringLiteral("RELEASE")), QStringLiteral("RELEASE request type=17 keys=005930"));
    live.Register(true, 17, {QStringLiteral("000660")});
    ASSERT_TRUE(live.m_double.WaitForLine(QStringLiteral("REGISTER")));
    live.m_double.Command(QStringLiteral("push trade"));
    const QByteArray frame = live.m_realTime.ReadFrame();
    EXPECT_EQ(frame.mid(WirePacket::kPrefixSize + 6, 18), QByteArray("000660      000660"));
    EXPECT_TRUE(live.m_realTime.Silent());

    // A type nobody registered sends nothing; a body that is no registration is an error.
    live.Register(false, 37, {QStringLiteral("AB")}, 4);
    ASSERT_TRUE(live.m_double.WaitForLine(QStringLiteral("RELEASE request type=37")));
    live.m_double.Command(QStringLiteral("push index"));
    EXPECT_TRUE(live.m_realTime.Silent());
    live.m_request.Send(RegistrationHeader(), RegistrationBody(true, 17, {QStringLiteral("005930")}).left(10));
    EXPECT_TRUE(live.m_double.WaitForLine(QStringLiteral("ERROR request registration of 1 keys in 10 bytes")));
}

TEST_F(LivePushTest, PricesWalkBySeededSteps)
{
    const QList<quint32> prices = LiveSession().WalkedPrices({QStringLiteral("--seed"), QStringLiteral("7")}, 8);
    ASSERT_EQ(prices.size(), 8);
    EXPECT_EQ(prices[0], 71000u); // the first push sends the record as written
    for (int i = 1; i < prices.size(); ++i)
        EXPECT_EQ(std::abs(qint64(prices[i]) - qint64(prices[i - 1])), 50) << i;

    // The same seed walks the same way; another seed another way.
    EXPECT_EQ(LiveSession().WalkedPrices({QStringLiteral("--seed"), QStringLiteral("7")}, 8), prices);
    EXPECT_NE(LiveSession().WalkedPrices({QStringLiteral("--seed"), QStringLiteral("8")}, 8), prices);
}

TEST_F(LivePushTest, OrderNoticeFollowsTheOrderAnswerOnTheRequestSocket)
{
    LiveSession live;
    ASSERT_TRUE(live.Start());
    WireHeader order;
    order.messageCode = 100;
    order.secondWord = 201;
    order.window = 0x00C0FFEE;
    order.codeByte = 4;
    order.trailingWord = 7;
    live.m_request.Send(order, "ORDER 005930 BUY 10");

    const QByteArray answer = live.m_request.ReadFrame();
    ASSERT_EQ(WirePacket::readHeader(answer), order);
    EXPECT_EQ(WirePacket::body(answer)->toByteArray(), QByteArray::fromHex("000001") + "ACCEPTED");

    // Real type 112, the kind at byte 18, and no spare bytes: the body as the block wrote it.
    const QByteArray notice = live.m_request.ReadFrame();
    WireHeader push;
    push.messageCode = WIRE_MSG_REAL;
    EXPECT_EQ(notice, WirePacket::build(push, QByteArray(5, '\0') + char(112) + QByteArray(12, '\0') + "A20240101000123"));
    EXPECT_TRUE(live.m_double.WaitForLine(QStringLiteral("PUSHED filled")));
    EXPECT_TRUE(live.m_realTime.Silent());
}
