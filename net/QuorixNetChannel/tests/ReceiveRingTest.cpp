// The receive ring's capacity stays within what its int offsets and counts can index, and
// a frame longer than the ring holds is refused from its length alone.
#include "FrameReader.h"
#include "ReceiveRing.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// A reader that never waits and keeps the lengths it refused.
class Reader : public CFrameReader {
public:
    explicit Reader(CReceiveRing& ring)
        : CFrameReader(ring)
    {
    }
    QList<quint32> refused;

private:
    bool StopWaiting() const override { return true; }
    void WaitForMore(int) override {}
    void LengthRead(quint32) override {}
    void LengthRefused(quint32 length, int) override { refused << length; }
    void RestNotTaken(quint32, int) override { ADD_FAILURE() << "rest not taken"; }
};

QByteArray lengthBytes(quint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes;
}

} // namespace

TEST(ReceiveRing, ACapacityPastTheRangeOfItsOffsetsIsRefused)
{
    CReceiveRing ring;
    ASSERT_TRUE(ring.Resize(1));
    ASSERT_EQ(ring.Capacity(), 1024);
    // 2 GB and 16 GB: more than an int counts. The ring keeps its capacity and allocates
    // nothing.
    for (int kilobytes : {0x200000, 0xFFFFFF}) {
        EXPECT_TRUE(ring.Resize(kilobytes)) << kilobytes;
        EXPECT_EQ(ring.Capacity(), 1024) << kilobytes;
    }
}

TEST(ReceiveRing, AFrameLongerThanTheRingIsRefusedFromItsLength)
{
    CReceiveRing ring;
    ASSERT_TRUE(ring.Resize(1));
    Reader reader(ring);
    const struct {
        quint32 length;
        bool refused;
    } cases[] = {
        {1024 + 4, false}, // the rest fills the ring exactly
        {1024 + 5, true},
        {256000000, true},
        {0xFFFFFFFF, true},
    };
    for (const auto& c : cases) {
        reader.DropReceived();
        reader.refused.clear();
        ASSERT_EQ(ring.Write(lengthBytes(c.length).constData(), 4), 1);
        QByteArray frame;
        EXPECT_FALSE(reader.ReadFrame(&frame, false)) << c.length;
        EXPECT_EQ(reader.refused, c.refused ? QList<quint32>{c.length} : QList<quint32>{}) << c.length;
    }
}
