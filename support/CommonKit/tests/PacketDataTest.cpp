#include "CommonKit/PacketData.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// The bytes Python's struct and codecs make for the same record.
QByteArray PythonBytes(const QString& expression)
{
    const ToolRun run = runExternalTool(
        QStringLiteral("python3"),
        {QStringLiteral("-c"), QStringLiteral("import struct, sys\nsys.stdout.write((%1).hex())").arg(expression)});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QByteArray::fromHex(run.out);
}

QByteArray Bytes(const CPacketData& p)
{
    return QByteArray(p.GetData(), int(p.GetLength()));
}

} // namespace

TEST(PacketData, WritesTheBytesOfPythonStruct)
{
    CPacketData p;
    p.AddWord(0x7FF3);
    p.AddLong(20);
    p.AddLong(ULONG(-2));
    p.AddDouble(-1234.5625);
    p.AddDouble(0.1);
    p.AddBinary("\x01\x00\xFF", 3);
    p.AddString(QStringLiteral("AB"), 5, ' ');
    p.AddString(QStringLiteral("ABCDEF"), 3, 0);
    p.AddString(QStringLiteral("삼성전자"), -1, 0);
    p.AddString(QStringLiteral("한"), 6, '*');
    const QByteArray expected = PythonBytes(QStringLiteral(
        "struct.pack('>HIidd', 0x7FF3, 20, -2, -1234.5625, 0.1) + b'\\x01\\x00\\xff' + b'AB   ' + b'ABC'"
        " + '삼성전자'.encode('cp949') + '한'.encode('cp949').ljust(6, b'*')"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(Bytes(p).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(p.GetLength(), expected.size());
}

TEST(PacketData, ReadsARecordThatPythonPacked)
{
    const QByteArray record = PythonBytes(QStringLiteral(
        "struct.pack('>HhiId', 65535, -2, -100000, 4000000000, 2.75) + '주식'.encode('cp949').ljust(10, b'\\0')"
        " + b'X\\0YZ'"));
    ASSERT_EQ(record.size(), 2 + 2 + 4 + 4 + 8 + 10 + 4);
    CPacketData p;
    p.SetReadBuffer(record.constData(), record.size());
    EXPECT_EQ(p.GetWord(), 65535);
    EXPECT_EQ(p.GetShort(), -2);
    EXPECT_EQ(p.GetLong(), -100000);
    EXPECT_EQ(p.GetULong(), 4000000000u);
    EXPECT_DOUBLE_EQ(p.GetDouble(), 2.75);
    EXPECT_EQ(p.GetString(10), QStringLiteral("주식"));
    EXPECT_EQ(p.GetString(4), QStringLiteral("X")) << "stops at the first zero byte";
    EXPECT_EQ(p.GetCursor(), record.size()) << "advances by the bytes read, text included";
    EXPECT_FALSE(p.ReadPastEnd());
}

TEST(PacketData, ReadsBackWhatAnotherBufferWrote)
{
    CPacketData writer;
    writer.AddWord(1);
    writer.AddString(QStringLiteral("005930"), 6, ' ');
    CPacketData reader;
    reader.SetReadBuffer(writer.GetData());
    EXPECT_EQ(reader.GetShort(), 1);
    EXPECT_EQ(reader.GetString(6), QStringLiteral("005930"));
    EXPECT_EQ(reader.GetData(), static_cast<const char*>(writer.GetData())) << "attached, not copied";
}

TEST(PacketData, RereadingItsOwnBufferKeepsTheBytes)
{
    CPacketData p;
    p.AddLong(0x01020304);
    p.AddWord(7);
    p.SetReadBuffer(p.GetData());
    EXPECT_EQ(p.GetLong(), 0x01020304);
    EXPECT_EQ(p.GetWord(), 7);
    EXPECT_EQ(p.GetLength(), 6);
}

TEST(PacketData, GrowsAndKeepsWhatWasWritten)
{
    CPacketData p;
    QByteArray expected;
    for (int i = 0; i < 5000; ++i) {
        p.AddWord(WORD(i));
        expected.append(char(i >> 8)).append(char(i & 0xFF));
        if (i % 997 == 0) {
            const QByteArray block(3000, char(i));
            p.AddBinary(block.constData(), block.size());
            expected += block;
        }
    }
    EXPECT_EQ(Bytes(p), expected);
}

TEST(PacketData, TruncatedRecordReadsZerosInsteadOfOverrunning)
{
    const char record[] = {0x00, 0x05, 0x41};
    CPacketData p;
    p.SetReadBuffer(record, 3);
    EXPECT_EQ(p.GetWord(), 5);
    EXPECT_EQ(p.GetLong(), 0x41000000) << "the one byte there, zeros for the missing ones";
    EXPECT_TRUE(p.ReadPastEnd());
    EXPECT_EQ(p.GetCursor(), 3);
    EXPECT_EQ(p.GetString(1 << 30), QString()) << "a huge length from the peer allocates nothing";
    EXPECT_DOUBLE_EQ(p.GetDouble(), 0.0);
}

TEST(PacketData, ClearForgetsEverythingAndWritingDetachesFromAForeignBuffer)
{
    CPacketData p;
    p.AddLong(1);
    p.Clear();
    EXPECT_EQ(p.GetLength(), 0);
    EXPECT_EQ(p.GetData(), nullptr);

    const char foreign[4] = {1, 2, 3, 4};
    p.SetReadBuffer(foreign, 4);
    p.AddWord(0xABCD);
    EXPECT_EQ(foreign[0], 1) << "an attached buffer is never written";
    EXPECT_EQ(Bytes(p), QByteArray("\xAB\xCD", 2));
}
