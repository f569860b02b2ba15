// The running double's series lists: a list request (after the data source's application
// header) is answered from the series fixture; the price watch's request of the same TR
// number goes to the fixture files.
#include "DoubleProcess.h"
#include "FrameClient.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QByteArray kWatchFixture = R"(
[tr 000001]
reply
text watch
)";

struct SeriesSession {
    bool Start()
    {
        QFile file(folder.filePath(QStringLiteral("fixtures.txt")));
        return file.open(QIODevice::WriteOnly) && file.write(kWatchFixture) == kWatchFixture.size()
            && (file.close(), process.Start({QStringLiteral("--fixtures"), file.fileName()}))
            && client.Connect(quint16(process.Port(QStringLiteral("request"))));
    }
    QByteArray Ask(int svcId, const QByteArray& body)
    {
        WireHeader header;
        header.messageCode = 0;
        header.secondWord = WORD(svcId);
        header.window = 0x01020304;
        client.Send(header, body);
        return client.ReadFrame().mid(WirePacket::kPrefixSize);
    }

    QTemporaryDir folder;
    DoubleProcess process;
    FrameClient client;
};

} // namespace

TEST(SeriesService, ListsComeFromTheSeriesFixture)
{
    SeriesSession s;
    ASSERT_TRUE(s.Start());
    const QByteArray header(2, '\0');

    // Domestic: two known series and one the fixture does not hold.
    const QByteArray domestic = s.Ask(1, header + QByteArray("3\0\0\0", 4) + "101KR4101      " + "101KR4102      "
                                             + "101KR4199      ");
    ASSERT_EQ(domestic.size(), 3 + 23 + 2 * 452);
    EXPECT_EQ(domestic.left(3), QByteArray("\0\0\x01", 3)) << "the answer's header: data follows";
    const QByteArray list = domestic.mid(3);
    EXPECT_EQ(list.left(4), QByteArray("0002"));
    EXPECT_EQ(list.mid(4, 8), QByteArray("KR4101  ")) << "a futures list refers to its first series";
    EXPECT_EQ(list.mid(23, 12), QByteArray("KR4101      "));
    EXPECT_EQ(list.mid(23 + 12, 12), QByteArray("KKR4101     "));
    EXPECT_EQ(list.mid(23 + 66, 8).trimmed(), QByteArray("1.25"));
    EXPECT_EQ(list.mid(23 + 452, 12), QByteArray("KR4102      "));

    // Option lists refer to the underlying's price.
    const QByteArray options = s.Ask(1, header + QByteArray("1\0\0\0", 4) + "2012KR41C250   ").mid(3);
    EXPECT_EQ(options.mid(4, 8), QByteArray("251.30  "));

    // Overseas: 48-byte entries, 92-byte records from byte 44.
    const QByteArray overseas =
        s.Ask(11, QByteArray("1\0\0\0", 4) + QByteArray("CME     ESH5                ES                  "))
            .mid(3);
    ASSERT_EQ(overseas.size(), 44 + 92);
    EXPECT_EQ(overseas.mid(44, 4), QByteArray("ESH5"));
    EXPECT_EQ(overseas.mid(44 + 42, 12).trimmed(), QByteArray("5012.25"));

    // The price watch's request (no zero byte in its first four) is the fixture's.
    EXPECT_EQ(s.Ask(1, header + "0001101KR4101      "), QByteArray("watch"));
}
