/*
 * Checks the codec against outside references: its packed bytes must equal those of the bzip2
 * command-line tool, each must read what the other wrote, and the header's CRC must match Python's
 * zlib. The fixture supplies m_codec and helpers that read and write files by short names. Other
 * tests feed broken, oversized or missing input and look at what stays behind: null and 0 in the
 * receivers, an untouched destination file. Buffer frees what the codec hands out, also when an
 * ASSERT leaves the test early.
 */
#include "PackCodecTestSupport.h"

#include "BuildPaths.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <thread>

namespace {

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// Text with enough repetition to compress, and longer than one 100 kB block.
QByteArray multiBlockText()
{
    // Stops at the first row that reaches 250000 bytes: three blocks at block size 1, a single one
    // at 9.
    QByteArray text;
    for (int i = 0; text.size() < 250000; ++i)
        text += "row " + QByteArray::number(i) + " price " + QByteArray::number(i * 37 % 1000) + "\r\n";
    return text;
}

// Owns one result of the codec. Take a new one for each call: the codec overwrites data without
// freeing it, and a copy would free the same pointer twice.
struct Buffer {
    BYTE* data = nullptr;
    UINT size = 0;
    ~Buffer() { CCompressImpl::FreeBuffer(data); }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)); }
};

using CompressFixture = CodecFileFixture;

struct Sample {
    const char* name;
    QByteArray bytes;
};

std::vector<Sample> samples()
{
    // Empty input packs to a stream longer than itself, so it depends on the minimum capacity in
    // compressBuffer.
    return {
        { "empty", QByteArray() },
        { "1000 identical bytes", QByteArray(1000, 'A') },
        { "incompressible", randomBytes(20000, 7) },
        { "several blocks", multiBlockText() },
    };
}

} // namespace

// Equal bytes need equal settings: the codec packs at block size 1 with bzlib's default work
// factor, as the tool does with -1.
TEST_F(CompressFixture, BuffersMatchTheBzip2ToolAtBlockSize1)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        Buffer packed;
        ASSERT_EQ(m_codec.Compress(&packed.data, &packed.size, bytesOf(sample.bytes), UINT(sample.bytes.size())), 1);
        EXPECT_EQ(packed.bytes(), bzip2Tool({ "-1", "-c" }, sample.bytes));
        EXPECT_EQ(bzip2Tool({ "-d", "-c" }, packed.bytes()), sample.bytes);

        Buffer unpacked;
        ASSERT_EQ(m_codec.Decompress(&unpacked.data, &unpacked.size, packed.data, packed.size), 1);
        EXPECT_EQ(unpacked.size, UINT(sample.bytes.size()));
        EXPECT_EQ(unpacked.bytes(), sample.bytes);
    }
}

// The work tables a pack or unpack leaves are taken by the next one of the thread: packing
// after unpacking streams of other block sizes, round after round and on another thread,
// still gives the tool's bytes.
TEST_F(CompressFixture, PacksAfterOtherStreamsOfTheThreadStillMatchTheTool)
{
    const QByteArray text = multiBlockText();
    const QByteArray expected = bzip2Tool({ "-1", "-c" }, text);
    const QByteArray ninePacked = bzip2Tool({ "-9", "-c" }, text);
    // Reports through its result, because ASSERT macros only work in functions that return void.
    // From the second pass on, packing gets the tables that the pass before filled, since Take
    // hands them out by exact size and does not clear them.
    const auto round = [&] {
        for (int i = 0; i < 3; ++i) {
            Buffer unpacked;
            if (m_codec.Decompress(&unpacked.data, &unpacked.size, bytesOf(ninePacked), UINT(ninePacked.size())) != 1
                || unpacked.bytes() != text)
                return false;
            Buffer packed;
            if (m_codec.Compress(&packed.data, &packed.size, bytesOf(text), UINT(text.size())) != 1
                || packed.bytes() != expected)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(round());
    bool other = false;
    // The new thread starts with no kept tables, as the store is thread_local. Joining at once
    // keeps m_codec and other from being used by two threads at a time.
    std::thread([&] { other = round(); }).join();
    EXPECT_TRUE(other);
    EXPECT_TRUE(round());
}

// The buffer starts at 5000 bytes, which the packed stream exceeds, so compressBuffer has to throw
// away its first attempt and pack again with 10000.
TEST_F(CompressFixture, IncompressibleInputGrowsTheOutputBuffer)
{
    const QByteArray input = randomBytes(5000, 11);
    Buffer packed;
    ASSERT_EQ(m_codec.Compress(&packed.data, &packed.size, bytesOf(input), UINT(input.size())), 1);
    EXPECT_GT(packed.size, UINT(input.size()));
}

TEST_F(CompressFixture, DecompressReadsStreamsOfTheTool)
{
    // Any block size the tool writes reads back, including a stream that expands far
    // beyond five times its size.
    const QByteArray zeros(3000000, '\0');
    for (const char* level : { "-1", "-9" }) {
        SCOPED_TRACE(level);
        for (const QByteArray& original : { multiBlockText(), zeros }) {
            const QByteArray packed = bzip2Tool({ level, "-c" }, original);
            Buffer unpacked;
            ASSERT_EQ(m_codec.Decompress(&unpacked.data, &unpacked.size, bytesOf(packed), UINT(packed.size())), 1);
            EXPECT_EQ(unpacked.bytes(), original);
        }
    }
}

TEST_F(CompressFixture, DecompressRejectsBrokenInput)
{
    const QByteArray good = bzip2Tool({ "-1", "-c" }, multiBlockText());
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
    // Empty input is refused before bzlib sees it. The truncated stream and the bare header run
    // out of input with room left: BZh1 is 4 bytes, the buffer starts at 64, and after one call
    // nothing is left to read.
    const Sample cases[] = {
        { "empty", QByteArray() },
        { "not bzip2", QByteArray("plain text, no stream here") },
        { "truncated", good.left(good.size() / 2) },
        { "corrupted", flipped },
        { "header only", QByteArray("BZh1") },
    };
    for (const Sample& sample : cases) {
        SCOPED_TRACE(sample.name);
        Buffer out;
        out.data = reinterpret_cast<BYTE*>(0x1); // must be replaced, not freed
        out.size = 77;
        // Were the receiver left alone, the destructor of out would pass 0x1 to free.
        EXPECT_EQ(m_codec.Decompress(&out.data, &out.size, bytesOf(sample.bytes), UINT(sample.bytes.size())), 0);
        EXPECT_EQ(out.data, nullptr);
        EXPECT_EQ(out.size, 0u);
    }
}

TEST_F(CompressFixture, DecompressStopsAtItsUpperBound)
{
    // 1,839 bytes made by the tool from 300,000,000 zero bytes.
    QFile bomb(SourceFile(QStringLiteral("data/zeros-300M.bz2")));
    ASSERT_TRUE(bomb.open(QIODevice::ReadOnly));
    const QByteArray packed = bomb.readAll();
    // The test needs a stream that unpacks past the default cap; a cap of 300000000 or more would
    // call for a larger data file.
    static_assert(CCompressImpl::kMaxDecompressedSize < 300000000u);
    Buffer out;
    // The buffer starts at 5 * 1839 = 9195 bytes and doubles up to the cap; there the stream still
    // goes on, so the buffer is freed and nothing is handed out.
    EXPECT_EQ(m_codec.Decompress(&out.data, &out.size, bytesOf(packed), UINT(packed.size())), 0);
    EXPECT_EQ(out.data, nullptr);
}

TEST_F(CompressFixture, ALowerCapRefusesLargerOutputAndKeepsWhatFits)
{
    const QByteArray data(1000, 'A');
    Buffer packed;
    ASSERT_EQ(m_codec.Compress(&packed.data, &packed.size, bytesOf(data), UINT(data.size())), 1);
    const QByteArray file = path("capped.bin");
    ASSERT_EQ(m_codec.CompressFile(file.constData(), bytesOf(data), UINT(data.size())), 1);
    // cap goes into the setter, expected is what the getter then reports, and taken says whether
    // the 1000 bytes come through. The limit is inclusive: 1000 passes, 999 does not.
    const struct {
        UINT cap;
        UINT expected;
        bool taken;
    } cases[] = {
        {999, 999, false},
        {1000, 1000, true},
        {0, CCompressImpl::kMaxDecompressedSize, true},
        {CCompressImpl::kMaxDecompressedSize + 1u, CCompressImpl::kMaxDecompressedSize, true},
    };
    for (const auto& c : cases) {
        CCompressImpl codec;
        codec.SetMaxDecompressedSize(c.cap);
        EXPECT_EQ(codec.MaxDecompressedSize(), c.expected) << c.cap;
        Buffer out;
        EXPECT_EQ(codec.Decompress(&out.data, &out.size, packed.data, packed.size), c.taken ? 1 : 0) << c.cap;
        EXPECT_EQ(out.bytes(), c.taken ? data : QByteArray()) << c.cap;
        Buffer fromFile;
        fromFile.data = codec.DeCompressFile(file.constData(), &fromFile.size);
        EXPECT_EQ(fromFile.bytes(), c.taken ? data : QByteArray()) << c.cap;
    }
}

TEST_F(CompressFixture, CompressFileWritesHeaderAndBlockSize1Stream)
{
    const QByteArray data = multiBlockText();
    ASSERT_EQ(m_codec.CompressFile(path("form.bin").constData(), bytesOf(data), UINT(data.size())), 1);
    const QByteArray file = readFile("form.bin");
    ASSERT_GE(file.size(), 20);
    // The length is given because the text has zero bytes in it, and a QByteArray made without one
    // stops at the first.
    EXPECT_EQ(file.left(12), QByteArray("KAVRA\0\0\0\0\0\0\0", 12));
    // The CRC field is the little-endian CRC-32 of the data, as Python's zlib has it.
    const ToolRun crc = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
        { "-c", "import sys, zlib, struct; sys.stdout.buffer.write(struct.pack('<I', zlib.crc32(sys.stdin.buffer.read())))" },
        data);
    ASSERT_TRUE(crc.ok()) << crc.err.toStdString();
    EXPECT_EQ(file.mid(12, 4), crc.out);
    EXPECT_EQ(file.mid(16, 4), QByteArray("BZh1"));
    EXPECT_EQ(file.mid(16), bzip2Tool({ "-1", "-c" }, data));

    // The file form reads the source whole and writes the same bytes.
    writeFile("source.txt", data);
    ASSERT_EQ(m_codec.CompressFile(path("form2.bin").constData(), path("source.txt").constData()), 1);
    EXPECT_EQ(readFile("form2.bin"), file);
}

TEST_F(CompressFixture, CompressFileFailureKeepsTheDestination)
{
    writeFile("keep.bin", "previous contents");
    // Fails while reading the source, before the destination is touched.
    EXPECT_EQ(m_codec.CompressFile(path("keep.bin").constData(), path("missing.txt").constData()), 0);
    EXPECT_EQ(readFile("keep.bin"), QByteArray("previous contents"));
    EXPECT_EQ(m_codec.CompressFile(path("new.bin").constData(), path("missing.txt").constData()), 0);
    EXPECT_FALSE(exists("new.bin"));
    EXPECT_EQ(m_codec.CompressFile(path("no-such-dir/x.bin").constData(), bytesOf("abc"), 3), 0);
}

TEST_F(CompressFixture, DeCompressFileRoundTripsAndReadsHeaderlessTail)
{
    const QByteArray data = multiBlockText();
    ASSERT_EQ(m_codec.CompressFile(path("a.bin").constData(), bytesOf(data), UINT(data.size())), 1);

    UINT size = 0;
    std::unique_ptr<BYTE, decltype(&CCompressImpl::FreeBuffer)> bytes(
        m_codec.DeCompressFile(path("a.bin").constData(), &size), &CCompressImpl::FreeBuffer);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.get()), size), data);

    ASSERT_EQ(m_codec.DeCompressFile(path("a.txt").constData(), path("a.bin").constData()), 1);
    EXPECT_EQ(readFile("a.txt"), data);

    // The header is not checked: any 16 bytes in front of a stream of the tool will do.
    writeFile("tool.bin", QByteArray(16, 'x') + bzip2Tool({ "-9", "-c" }, data));
    ASSERT_EQ(m_codec.DeCompressFile(path("tool.txt").constData(), path("tool.bin").constData()), 1);
    EXPECT_EQ(readFile("tool.txt"), data);
}

TEST_F(CompressFixture, DeCompressFileFailures)
{
    // One byte short of a header; the next file is a whole header with nothing after it, which
    // gets as far as decompressBuffer.
    writeFile("short.bin", QByteArray("KAVRA\0\0\0\0\0\0\0\1\2\3", 15));
    writeFile("bare.bin", QByteArray("KAVRA\0\0\0\0\0\0\0\1\2\3\4", 16));
    writeFile("broken.bin", QByteArray(16, '\0') + "BZh1 not really");
    writeFile("out.txt", "previous contents");
    for (const char* source : { "short.bin", "bare.bin", "broken.bin", "missing.bin" }) {
        SCOPED_TRACE(source);
        // A nonzero start shows that failure sets the size to 0, even for a file that cannot be
        // read.
        UINT size = 99;
        EXPECT_EQ(m_codec.DeCompressFile(path(source).constData(), &size), nullptr);
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(m_codec.DeCompressFile(path("out.txt").constData(), path(source).constData()), 0);
        EXPECT_EQ(readFile("out.txt"), QByteArray("previous contents"));
    }
}

TEST_F(CompressFixture, MagicAreaOfTheLastFileReadIsWrittenAgainAndCopied)
{
    const QByteArray data("form contents");
    writeFile("other.bin", QByteArray("OTHER\0\0\0\0\0\0\x01" "\0\0\0\0", 16) + bzip2Tool({ "-1", "-c" }, data));
    UINT size = 0;
    // Only the side effect is wanted: the read leaves the file's first 16 bytes in m_codec.
    CCompressImpl::FreeBuffer(m_codec.DeCompressFile(path("other.bin").constData(), &size));
    ASSERT_EQ(size, UINT(data.size()));

    CCompressImpl copy(m_codec);
    CCompressImpl assigned;
    assigned = m_codec;
    for (CCompressImpl* codec : { &m_codec, &copy, &assigned }) {
        ASSERT_EQ(codec->CompressFile(path("again.bin").constData(), bytesOf(data), UINT(data.size())), 1);
        // The 1 in the twelfth byte shows that the whole magic area is kept, not just its letters.
        EXPECT_EQ(readFile("again.bin").left(12), QByteArray("OTHER\0\0\0\0\0\0\x01", 12));
    }
}
