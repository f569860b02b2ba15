// Cutting received bytes into frames on the request socket, against a raw loopback peer.
#include "ChannelFixture.h"

#include "LogCapture.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <QThread>
#include <QtEndian>

namespace {

QByteArray responseFrame(HWND window, BYTE seq, const QByteArray& body)
{
    return ServerFrame(0x0064, window, seq, 0, body);
}

} // namespace

TEST_F(ChannelTest, ThreeFramesInOneSegmentArriveInOrder)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    const QList<QByteArray> bodies{"first", QByteArray(1000, 'b'), "third"};
    QByteArray segment;
    for (int i = 0; i < bodies.size(); ++i)
        segment += responseFrame(m_client.hwnd(), BYTE(7 + i), bodies[i]);
    peer.Send(segment);

    ASSERT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 3; }));
    const auto delivered = m_client.CopyData(PKT_KIND_PLAIN);
    for (int i = 0; i < 3; ++i) {
        const qsizetype n = bodies[i].size() + 16;
        EXPECT_EQ(delivered[i].data.size(), n + 572) << i;
        EXPECT_EQ(DeliveredBody(delivered[i], bodies[i].size()), bodies[i]);
        EXPECT_EQ(delivered[i].data.mid(LocalPacketHeader::kCodeTextOffset, 4), QByteArray::number(7 + i).rightJustified(4, '0'));
        EXPECT_EQ(delivered[i].data.mid(568, 16), segment.mid(i == 0 ? 0 : (i == 1 ? 21 : 21 + 1016), 16));
    }
    EXPECT_EQ(SharedCount(1), 0);
}

TEST_F(ChannelTest, FrameSentByteByByteIsDeliveredOnce)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    const QByteArray frame = responseFrame(m_client.hwnd(), 1, "split over many receives");
    for (char byte : frame) {
        peer.Send(QByteArray(1, byte));
        QThread::msleep(2);
    }
    ASSERT_TRUE(WaitUntil([&] { return !m_client.CopyData(PKT_KIND_PLAIN).empty(); }));
    WaitUntil([] { return false; }, 100);
    ASSERT_EQ(m_client.CopyData(PKT_KIND_PLAIN).size(), 1u);
    EXPECT_EQ(DeliveredBody(m_client.CopyData(PKT_KIND_PLAIN)[0], 24), QByteArray("split over many receives"));
}

TEST_F(ChannelTest, BadLengthsEmptyTheRingAndTheNextFrameIsRead)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    // After the socket chose its own log file.
    LogCapture log;
    const auto refusals = [&] {
        int count = 0;
        for (const LogCapture::Record& record : log.Records())
            count += record.text.contains(QLatin1String(" refused; "));
        return count;
    };
    // Lengths that cannot be a frame, and one longer than the 1 MB ring can ever hold.
    const quint32 lengths[] = {0, 256000001, 7, 15, 0xFFFFFFFF, 2 * 1024 * 1024};
    int delivered = 0;
    for (quint32 length : lengths) {
        QByteArray bad(4, '\0');
        qToBigEndian<quint32>(length, bad.data());
        peer.Send(bad + QByteArray(20, 'x'));
        // The good frame goes only once the bad bytes were dropped: arriving with them,
        // it would be dropped too.
        ASSERT_TRUE(WaitUntil([&] { return refusals() > delivered; })) << length;
        ASSERT_TRUE(WaitUntil([&] { return SharedCount(1) == 0; })) << length;
        peer.Send(responseFrame(m_client.hwnd(), 1, "good"));
        ++delivered;
        ASSERT_TRUE(WaitUntil([&] { return int(m_client.CopyData(PKT_KIND_PLAIN).size()) == delivered; })) << length;
        EXPECT_EQ(DeliveredBody(m_client.CopyData(PKT_KIND_PLAIN).back(), 4), QByteArray("good"));
    }
}

TEST_F(ChannelTest, CounterShowsBytesWaitingForTheirFrame)
{
    RawPeer peer;
    MakeChannel();
    ConnectRawRequestSocket(peer);
    const QByteArray frame = responseFrame(m_client.hwnd(), 1, QByteArray(100, 'z'));
    peer.Send(frame.left(50));
    // The length is taken out; the rest waits until the frame is whole.
    EXPECT_TRUE(WaitUntil([&] { return SharedCount(1) == 46; }));
    peer.Send(frame.mid(50));
    EXPECT_TRUE(WaitUntil([&] { return m_client.CopyData(PKT_KIND_PLAIN).size() == 1; }));
    EXPECT_EQ(SharedCount(1), 0);
}
