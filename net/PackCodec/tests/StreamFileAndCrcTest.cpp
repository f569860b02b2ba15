#include "PackCodecTestSupport.h"

#include "BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray sampleText(int size)
{
    QByteArray text;
    for (int i = 0; text.size() < size; ++i)
        text += "line " + QByteArray::number(qint64(i) * 7919 % 100003) + "\n";
    return text.left(size);
}

using StreamFileFixture = CodecFileFixture;

} // namespace

TEST_F(StreamFileFixture, CompressGZFileWritesWhatTheToolWritesAtBlockSize9)
{
    // Sizes around the copy piece and beyond one 900 kB block.
    for (int size : { 0, 1, 4096, 65537, 1200000 }) {
        SCOPED_TRACE(size);
        const QByteArray data = sampleText(size);
        writeFile("plain", data);
        ASSERT_EQ(m_codec.CompressGZFile(path("plain.bz").constData(), path("plain").constData()), 1);
        const QByteArray packed = readFile("plain.bz");
        EXPECT_EQ(packed, bzip2Tool({ "-9", "-c" }, data));
        EXPECT_EQ(bzip2Tool({ "-d", "-c" }, packed), data);
    }
}

TEST_F(StreamFileFixture, UncompressGZFileReadsFilesOfTheTool)
{
    const QByteArray data = sampleText(1500000);
    for (const char* level : { "-1", "-9" }) {
        SCOPED_TRACE(level);
        writeFile("tool.bz", bzip2Tool({ level, "-c" }, data));
        ASSERT_EQ(m_codec.UncompressGZFile(path("tool.out").constData(), path("tool.bz").constData()), 1);
        EXPECT_EQ(readFile("tool.out"), data);
    }
    // Two runs of the tool appended to one file read as their concatenation, like
    // "bzip2 -d" does; bytes after the last stream are ignored.
    const QByteArray second("second part\n");
    writeFile("two.bz", bzip2Tool({ "-c" }, data) + bzip2Tool({ "-c" }, second) + "junk");
    ASSERT_EQ(m_codec.UncompressGZFile(path("two.out").constData(), path("two.bz").constData()), 1);
    EXPECT_EQ(readFile("two.out"), data + second);
}

TEST_F(StreamFileFixture, UncompressGZFileFailures)
{
    const QByteArray packed = bzip2Tool({ "-c" }, sampleText(300000));
    writeFile("truncated.bz", packed.left(packed.size() - 10));
    writeFile("notbz.bz", "this is no bzip2 stream");
    writeFile("empty.bz", QByteArray());
    writeFile("good.bz", packed);
    writeFile("out", "previous contents");

    // A failed read leaves the destination as it was.
    for (const char* source : { "truncated.bz", "notbz.bz", "empty.bz" }) {
        SCOPED_TRACE(source);
        EXPECT_EQ(m_codec.UncompressGZFile(path("out").constData(), path(source).constData()), 0);
        EXPECT_EQ(readFile("out"), QByteArray("previous contents"));
    }
    // A file that cannot be opened gives -1, and a missing source does not touch the
    // destination.
    EXPECT_EQ(m_codec.UncompressGZFile(path("out").constData(), path("missing.bz").constData()), -1);
    EXPECT_EQ(readFile("out"), QByteArray("previous contents"));
    EXPECT_EQ(m_codec.UncompressGZFile(path("no-such-dir/out").constData(), path("good.bz").constData()), -1);
}

// A few bytes that unpack to far more than their file ever holds (1,839 bytes made by the
// tool from 300,000,000 zero bytes) stop at the caller's limit: nothing is left behind, and
// the destination keeps what it held. Data of exactly the limit unpacks; one byte more does
// not, through the limit given and through the service's cap alike.
TEST_F(StreamFileFixture, UncompressGZFileStopsABombAtItsLimit)
{
    QFile bomb(SourceFile(QStringLiteral("data/zeros-300M.bz2")));
    ASSERT_TRUE(bomb.open(QIODevice::ReadOnly));
    writeFile("bomb.bz", bomb.readAll());
    writeFile("out", "previous contents");
    EXPECT_EQ(m_codec.UncompressGZFile(path("out").constData(), path("bomb.bz").constData(), 1 << 20), -2);
    EXPECT_EQ(readFile("out"), QByteArray("previous contents"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no partial file is left";

    const QByteArray data = sampleText(200000);
    writeFile("data.bz", bzip2Tool({ "-c" }, data));
    const struct {
        std::uint64_t limit;
        int result;
    } cases[] = { { 200000, 1 }, { 199999, -2 }, { 0, -2 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        QFile::remove(QFile::decodeName(path("data.out")));
        EXPECT_EQ(m_codec.UncompressGZFile(path("data.out").constData(), path("data.bz").constData(), c.limit), c.result);
        EXPECT_EQ(exists("data.out"), c.result == 1);
    }
    CCompressImpl capped;
    capped.SetMaxDecompressedSize(199999);
    EXPECT_EQ(capped.UncompressGZFile(path("data.out").constData(), path("data.bz").constData()), 0);
    capped.SetMaxDecompressedSize(200000);
    EXPECT_EQ(capped.UncompressGZFile(path("data.out").constData(), path("data.bz").constData()), 1);
    EXPECT_EQ(readFile("data.out"), data);
}

TEST_F(StreamFileFixture, CompressGZFileFailures)
{
    writeFile("plain", "abc");
    EXPECT_EQ(m_codec.CompressGZFile(path("x.bz").constData(), path("missing").constData()), 0);
    EXPECT_FALSE(exists("x.bz"));
    EXPECT_EQ(m_codec.CompressGZFile(path("no-such-dir/x.bz").constData(), path("plain").constData()), 0);
}

TEST_F(StreamFileFixture, GetCRCIsTheStandardCrc32OfTheFile)
{
    writeFile("check", "123456789");
    EXPECT_EQ(m_codec.GetCRC(path("check").constData()), 0xCBF43926L);

    writeFile("empty", QByteArray());
    EXPECT_EQ(m_codec.GetCRC(path("empty").constData()), 0L);
    EXPECT_EQ(m_codec.GetCRC(path("missing").constData()), 0L);
    EXPECT_EQ(m_codec.GetCRC(m_dir.path().toLocal8Bit().constData()), 0L);

    // Larger than the read piece, compared with Python's zlib.
    const QByteArray big = sampleText(3 * 1024 * 1024 + 5);
    writeFile("big", big);
    const ToolRun python = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
        { "-c", "import sys, zlib; print(zlib.crc32(open(sys.argv[1], 'rb').read()))", QFile::decodeName(path("big")) });
    ASSERT_TRUE(python.ok()) << python.err.toStdString();
    EXPECT_EQ(m_codec.GetCRC(path("big").constData()), python.out.trimmed().toLong());
}
