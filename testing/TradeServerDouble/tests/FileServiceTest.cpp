// The running double's file transfer: downloads answered with file packets of a fixture
// file (made by the real gzip), uploads logged chunk by chunk, and a bulk download served
// on its own port after an announcement.
#include "DoubleProcess.h"
#include "FrameClient.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Each name that clients ask for maps to a source file in the fixture folder. quotes.txt.gz is
// served from quotes.gz, so a download finds its file by the block's name and not by the name on
// disk.
const QByteArray kFixtures = R"(
[file quotes.txt.gz]
source quotes.gz

[file notes.txt]
source notes.txt

# A request that announces a bulk download of the packed file.
[tr 100300]
reply
bulk quotes.txt.gz
)";

// Text longer than the size is cut, so the result has exactly that many bytes and the fields
// behind it keep their offsets.
QByteArray blanks(const QByteArray& text, int size)
{
    return text.leftJustified(size, ' ', true);
}

struct FileSession {
    bool Start()
    {
        // Random bytes hardly compress, so the packed file stays near 40000 bytes and fills the
        // three packets that the download test expects. The fixed seed gives the same bytes on
        // every run, and -n keeps file name and time out of the gzip header.
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-n"), QStringLiteral("-c")});
        QRandomGenerator random(5);
        plain.resize(40000);
        for (char& c : plain)
            c = char(random.bounded(256));
        gzip.write(plain);
        // This gives gzip its end of input. Without it gzip would wait for more bytes and
        // waitForFinished would run into its timeout.
        gzip.closeWriteChannel();
        if (!gzip.waitForFinished(20000) || gzip.exitCode() != 0)
            return false;
        packed = gzip.readAllStandardOutput();
        // The && chain fixes the order: the files are written before the double is given the
        // fixture path, and its request port is asked for only once it has started. The first
        // failure ends the chain.
        return Write(QStringLiteral("quotes.gz"), packed) && Write(QStringLiteral("notes.txt"), "hello")
            && Write(QStringLiteral("fixtures.txt"), kFixtures)
            && process.Start({QStringLiteral("--fixtures"), folder.filePath(QStringLiteral("fixtures.txt"))})
            && client.Connect(quint16(process.Port(QStringLiteral("request"))));
    }
    bool Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // The two ids form the request's number: 100 and 300 reach the block [tr 100300], while the
    // defaults 100 and 200 carry the file transfers. The download test looks for the code byte 7
    // in each reply.
    void Send(const QByteArray& body, int procId = 100, int svcId = 200)
    {
        WireHeader header;
        header.messageCode = WORD(procId);
        header.secondWord = WORD(svcId);
        header.window = 0x01020304;
        header.codeByte = 7;
        client.Send(header, body);
    }

    // Members are destroyed in reverse order, so the client and the process go before the folder
    // they depend on.
    QTemporaryDir folder;
    QByteArray plain, packed;
    DoubleProcess process;
    FrameClient client;
};

// Bytes 0-3 hold the frame length and the code follows in big-endian order. The frame must not be
// empty, which callers assert first.
quint16 CodeOf(const QByteArray& frame)
{
    return qFromBigEndian<quint16>(frame.constData() + 4);
}

} // namespace

TEST(FileService, DownloadComesInFilePacketsOfTheFixtureFile)
{
    FileSession s;
    ASSERT_TRUE(s.Start());
    // The application header may stand before the block.
    s.Send(QByteArray(2, '\0') + blanks("quotes.txt.gz", 204));
    QByteArray received;
    for (int chunk = 1; chunk <= 3; ++chunk) {
        const QByteArray frame = s.client.ReadFrame();
        ASSERT_FALSE(frame.isEmpty()) << chunk;
        EXPECT_EQ(CodeOf(frame), 0x7FD2);
        EXPECT_EQ(quint8(frame.at(12)), 7) << "the request's sequence byte goes back";
        const QByteArray body = frame.mid(WirePacket::kPrefixSize);
        EXPECT_EQ(body.left(80), blanks("quotes.txt.gz", 80));
        EXPECT_EQ(body.mid(80, 4), QByteArray::number(chunk).rightJustified(4, '0'));
        EXPECT_EQ(body.mid(84, 12), QByteArray::number(s.packed.size()).rightJustified(12, '0'));
        EXPECT_EQ(body.mid(122, 2), QByteArray("10")) << "packed, no error";
        // The file bytes stand between the 204-byte block and one closing byte, hence the 205: a
        // body of 1205 bytes yields 1000.
        received += body.mid(204, body.size() - 205);
        // This field counts the bytes sent so far with this packet included, so it is compared
        // after the append.
        EXPECT_EQ(body.mid(96, 12), QByteArray::number(received.size()).rightJustified(12, '0'));
    }
    EXPECT_EQ(received, s.packed);
    EXPECT_TRUE(s.client.Silent());
    EXPECT_EQ(s.process.WaitForLine(QStringLiteral("GETF")),
              QStringLiteral("GETF quotes.txt.gz bytes=%1 chunks=3").arg(s.packed.size()));

    // A plain file in one packet; a missing one is an error block.
    s.Send(blanks("notes.txt", 204));
    const QByteArray notes = s.client.ReadFrame().mid(WirePacket::kPrefixSize);
    EXPECT_EQ(notes.mid(204), QByteArray("hello") + '\0');
    EXPECT_EQ(notes.at(122), '0');
    s.Send(blanks("nothing.txt", 204));
    const QByteArray missing = s.client.ReadFrame().mid(WirePacket::kPrefixSize);
    EXPECT_EQ(missing.at(123), '1');
    EXPECT_EQ(missing.mid(124, 12), QByteArray("No such file"));
}

TEST(FileService, UploadChunksAreLogged)
{
    FileSession s;
    ASSERT_TRUE(s.Start());
    // The fields add up to the same 204 bytes: 80 name, 4 chunk number, 12 total, 12 sent, 14
    // time, 2 flags and 80 message. The flags are therefore bytes 122 and 123, and the message
    // starts at 124.
    const QByteArray block = blanks("up/orders.csv", 80) + "0002" + "000000030000" + "000000030000" + "20261218093000"
        + "00" + QByteArray(80, ' ');
    s.Send(block + QByteArray(14640, 'x'));
    EXPECT_EQ(s.process.WaitForLine(QStringLiteral("PUTF")),
              QStringLiteral("PUTF up/orders.csv chunk=2 total=30000 sent=30000 bytes=14640"));
    QByteArray error = block;
    error[123] = '1';
    // The new text is exactly 16 characters long, so the block keeps its length. The log line
    // drops the trailing blank.
    error.replace(124, 16, "file read error ");
    s.Send(error);
    EXPECT_EQ(s.process.WaitForLine(QStringLiteral("PUTF")), QStringLiteral("PUTF up/orders.csv error=file read error"));
    EXPECT_TRUE(s.client.Silent()) << "uploads are not answered";
}

TEST(FileService, BulkDownloadAfterAnAnnouncement)
{
    FileSession s;
    ASSERT_TRUE(s.Start());
    s.Send("any", 100, 300);
    const QByteArray frame = s.client.ReadFrame();
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_EQ(CodeOf(frame), 0x00D2);
    // Four bytes, then the counted texts host, port, path, buffer size and flag.
    QByteArray body = frame.mid(WirePacket::kPrefixSize + 4);
    QList<QByteArray> texts;
    while (body.size() >= 2) {
        const int count = qFromBigEndian<quint16>(body.constData());
        texts << body.mid(2, count);
        body.remove(0, 2 + count);
    }
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0], QByteArray("127.0.0.1"));
    EXPECT_EQ(texts[1].toInt(), s.process.Port(QStringLiteral("bulk")));
    EXPECT_EQ(texts[2], QByteArray("quotes.txt.gz"));

    QTcpSocket bulk;
    bulk.connectToHost(QStringLiteral("127.0.0.1"), quint16(texts[1].toInt()));
    ASSERT_TRUE(bulk.waitForConnected(5000));
    bulk.write(QByteArray::fromHex("00000114D37F0000") + "1000" + QByteArray(4, '\0') + texts[2].leftJustified(256, '\0')
               + QByteArray(5, '\0'));
    QByteArray served;
    // The file ends when the double closes the connection. Bytes that arrive together with the
    // close are still buffered when the loop stops, so the readAll after it is needed.
    while (bulk.state() == QAbstractSocket::ConnectedState && bulk.waitForReadyRead(5000))
        served += bulk.readAll();
    served += bulk.readAll();
    EXPECT_EQ(served, s.packed);
    EXPECT_EQ(s.process.WaitForLine(QStringLiteral("BULK")),
              QStringLiteral("BULK quotes.txt.gz bytes=%1").arg(s.packed.size()));
}
