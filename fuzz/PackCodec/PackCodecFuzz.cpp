// The bzip2 service with bytes from outside, as a packed buffer, a packed file (the 16-byte
// header and a stream), plain bzip2 streams read piece by piece, and data to pack.
// Whatever unpacks packs again and comes back the same; data packed into a buffer, a file
// or a stream comes back the same; a file's CRC is zlib's CRC-32 of its bytes.
// Seeds: a text, bzip2's streams of it (one, and two in a row), the packed file that
// CompressFile writes for it (made with Python's bz2 and zlib), and an empty file.
#include "FuzzSupport.h"

#include "Bzip2Streams.h"
#include "PackCodec/CCompressImpl.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

namespace {

// A buffer the service handed out.
struct Buffer {
    BYTE* data = nullptr;
    UINT size = 0;
    ~Buffer() { CCompressImpl::FreeBuffer(data); }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)); }
};

const BYTE* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const BYTE*>(bytes.constData());
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an input may unpack to: the work of an input stays in proportion to its size, so
// that a few hundred bytes that unpack to the service's cap (256 MB) cost no more than
// ordinary data. Past it the buffer and file forms refuse, the stream stops (TooLarge).
UINT unpackLimit(std::size_t size)
{
    return UINT(std::min<std::size_t>(size, 1 << 20) * 16 + 4096);
}

// Read piece by piece from a device, at most `limit` bytes unpacked.
packcodec::StreamResult unpackStream(const QByteArray& packed, QBuffer& dest,
                                     std::uint64_t limit = std::numeric_limits<std::uint64_t>::max())
{
    QBuffer source;
    source.setData(packed);
    source.open(QIODevice::ReadOnly);
    dest.open(QIODevice::WriteOnly);
    return packcodec::decompressStream(source, dest, limit);
}

// Packed into a buffer and unpacked again, the data comes back.
void checkBufferRoundTrip(CCompressImpl& codec, const QByteArray& data)
{
    Buffer packed;
    FUZZ_CHECK(codec.Compress(&packed.data, &packed.size, bytesOf(data), UINT(data.size())) == 1);
    Buffer unpacked;
    FUZZ_CHECK(codec.Decompress(&unpacked.data, &unpacked.size, packed.data, packed.size) == 1);
    FUZZ_CHECK(unpacked.bytes() == data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QByteArray input = FuzzBytes(data, size);
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("input.bin")));
    const QByteArray out = QFile::encodeName(folder.filePath(QStringLiteral("out.bin")));
    const QByteArray back = QFile::encodeName(folder.filePath(QStringLiteral("back.bin")));
    CCompressImpl codec;
    codec.SetMaxDecompressedSize(unpackLimit(size));

    // One of the service's three forms an input, as the bytes' sum picks it: buffers, files
    // or streams (each form packs and unpacks a few times; together they were ten passes).
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const unsigned form = sum % 3;

    // The input as a packed buffer: refused, or unpacked to data that makes the round trip;
    // then the input as data.
    if (form == 0) {
        Buffer unpacked;
        if (codec.Decompress(&unpacked.data, &unpacked.size, data, UINT(size)) == 1)
            checkBufferRoundTrip(codec, unpacked.bytes());
        else
            FUZZ_CHECK(!unpacked.data);
        checkBufferRoundTrip(codec, input);
        return 0;
    }

    // The input as a packed file, then as the data of one.
    if (form == 1) {
        FUZZ_CHECK(writeFile(QFile::decodeName(file), input));
        FUZZ_CHECK(codec.GetCRC(file.constData())
                   == long(crc32_z(crc32(0L, Z_NULL, 0), bytesOf(input), size_t(input.size()))));
        {
            Buffer unpacked;
            unpacked.data = codec.DeCompressFile(file.constData(), &unpacked.size);
            if (unpacked.data)
                checkBufferRoundTrip(codec, unpacked.bytes());
        }
        FUZZ_CHECK(codec.CompressFile(out.constData(), bytesOf(input), UINT(input.size())) == 1);
        FUZZ_CHECK(codec.DeCompressFile(back.constData(), out.constData()) == 1);
        FUZZ_CHECK(readFile(QFile::decodeName(back)) == input);
        return 0;
    }

    // The input as plain bzip2 streams: refused or unpacked; as data packed into a stream
    // (the form of the plain bzip2 files), it comes back.
    QBuffer unpacked;
    const packcodec::StreamResult result = unpackStream(input, unpacked, unpackLimit(size));
    // The stream stops at its limit: never more is written.
    FUZZ_CHECK(unpacked.size() <= qint64(unpackLimit(size)));
    FUZZ_CHECK(result != packcodec::StreamResult::WriteError);
    QBuffer source;
    source.setData(input);
    source.open(QIODevice::ReadOnly);
    QBuffer packed;
    packed.open(QIODevice::WriteOnly);
    // Block size 1 (100 kB) holds every input of a run whole; the 900 kB blocks of the plain
    // files would cost their 8 MB of tables for each input and add nothing to check.
    FUZZ_CHECK(packcodec::compressStream(source, packed, 1) == packcodec::StreamResult::Ok);
    QBuffer again;
    FUZZ_CHECK(unpackStream(packed.data(), again) == packcodec::StreamResult::Ok);
    FUZZ_CHECK(again.data() == input);
    return 0;
}
