/*
 * Packs and unpacks buffers and files with bzip2, in two file forms. One puts a 16-byte header, 12
 * magic bytes and a CRC-32, before a stream of block size 1 and is handled whole in memory; the
 * other, behind the GZ methods, is a bare bzip2 stream written at block size 9 and piped from file
 * to file. The object carries two things from call to call: the header, which reading a file
 * replaces and writing a file puts out again, and the cap on unpacked size. Files are written
 * through CAtomicFile and count only after commit.
 */
#include "PackCodec/CCompressImpl.h"

#include "Bzip2Buffers.h"
#include "Bzip2Streams.h"
#include "FileCrc32.h"
#include "platform/AtomicFile.h"

#include <QFile>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

using packcodec::MallocBuffer;

// Block sizes (in 100 kB) of the two file formats.
constexpr int kHeaderFileBlockSize = 1;
constexpr int kStreamFileBlockSize = 9;

QString localPath(const char* path)
{
    return path ? QFile::decodeName(path) : QString();
}

// Reads a whole file whose size fits the service's lengths; nothing on any failure or
// short read.
std::optional<QByteArray> readWholeFile(const char* path)
{
    if (!path || !*path)
        return std::nullopt;
    QFile file(localPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    // Callers narrow the size to UINT, which this limit keeps lossless.
    if (size < 0 || size > qint64(UINT(-1)))
        return std::nullopt;
    QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

// Replaces the destination only once it is written completely, so a failure never
// leaves a half-written file or loses the one that was there.
bool writeWholeFile(const char* path, const BYTE* head, std::size_t headSize, const BYTE* body, std::size_t bodySize)
{
    if (!path || !*path)
        return false;
    CAtomicFile file(localPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An empty part is skipped, so its pointer may be null, as DeCompressFile passes for the head.
    if (headSize && file.write(reinterpret_cast<const char*>(head), qint64(headSize)) != qint64(headSize))
        return false;
    if (bodySize && file.write(reinterpret_cast<const char*>(body), qint64(bodySize)) != qint64(bodySize))
        return false;
    return file.commit();
}

// Hands a buffer (or, on failure, nothing) to the caller's receivers.
int handOut(bool ok, const MallocBuffer& out, BYTE** ppOut, UINT* pnOut)
{
    *ppOut = out.data;
    *pnOut = out.size;
    return ok ? 1 : 0;
}

// Frees the buffer on every way out of the scope. A copy would free it a second time.
struct FreeOnExit {
    BYTE* data;
    ~FreeOnExit() { std::free(data); }
};

} // namespace

CCompressImpl::CCompressImpl()
{
    std::memcpy(m_header.data(), "KAVRA", 5);
}

CCompressImpl::CCompressImpl(const CCompressImpl& other) = default;
CCompressImpl& CCompressImpl::operator=(const CCompressImpl& other) = default;
CCompressImpl::~CCompressImpl() = default;

void CCompressImpl::FreeBuffer(void* pBuffer)
{
    std::free(pBuffer);
}

void CCompressImpl::SetMaxDecompressedSize(UINT bytes)
{
    // 0 means the built-in maximum, as does anything above it; 1000 stays 1000.
    m_maxDecompressedSize = bytes == 0 || bytes > kMaxDecompressedSize ? kMaxDecompressedSize : bytes;
}

int CCompressImpl::Compress(BYTE** ppOut, UINT* pnOut, const BYTE* pIn, UINT nIn)
{
    if (!ppOut || !pnOut)
        return 0;
    MallocBuffer out;
    // out is passed by reference, so handOut sees the filled buffer whatever the order in which
    // the arguments are evaluated. On failure it is still empty and the caller's receivers become
    // null and 0; what they held before is not freed.
    return handOut(packcodec::compressBuffer(pIn, nIn, kHeaderFileBlockSize, out), out, ppOut, pnOut);
}

int CCompressImpl::Decompress(BYTE** ppOut, UINT* pnOut, const BYTE* pIn, UINT nIn)
{
    if (!ppOut || !pnOut)
        return 0;
    MallocBuffer out;
    return handOut(packcodec::decompressBuffer(pIn, nIn, m_maxDecompressedSize, out), out, ppOut, pnOut);
}

int CCompressImpl::CompressFile(const char* pszDest, const BYTE* pData, UINT nData)
{
    if (!pData && nData != 0)
        return 0;
    // The CRC field: CRC-32 of the uncompressed data. No reader checks it.
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), pData, nData);
    // Lowest byte first, on any machine: a CRC of 0xCBF43926 is stored as 26 39 F4 CB in bytes 12
    // to 15.
    for (int i = 0; i < 4; ++i)
        m_header[kMagicSize + i] = BYTE(crc >> (8 * i));

    MallocBuffer packed;
    if (!packcodec::compressBuffer(pData, nData, kHeaderFileBlockSize, packed))
        return 0;
    FreeOnExit release { packed.data };
    return writeWholeFile(pszDest, m_header.data(), m_header.size(), packed.data, packed.size) ? 1 : 0;
}

int CCompressImpl::CompressFile(const char* pszDest, const char* pszSource)
{
    const std::optional<QByteArray> bytes = readWholeFile(pszSource);
    if (!bytes)
        return 0;
    return CompressFile(pszDest, reinterpret_cast<const BYTE*>(bytes->constData()), UINT(bytes->size()));
}

BYTE* CCompressImpl::DeCompressFile(const char* pszSource, UINT* pnOut)
{
    if (pnOut)
        *pnOut = 0;
    const std::optional<QByteArray> bytes = readWholeFile(pszSource);
    // A file of exactly 16 bytes passes here and is refused by decompressBuffer, which takes no
    // empty input.
    if (!bytes || bytes->size() < qsizetype(kHeaderSize))
        return nullptr;
    // Kept for the next CompressFile, which replaces the CRC bytes but writes the magic bytes as
    // they were read. The copy comes before unpacking, so it stays even if that fails.
    std::memcpy(m_header.data(), bytes->constData(), kHeaderSize);

    MallocBuffer out;
    const auto* body = reinterpret_cast<const BYTE*>(bytes->constData()) + kHeaderSize;
    if (!packcodec::decompressBuffer(body, UINT(bytes->size() - kHeaderSize), m_maxDecompressedSize, out))
        return nullptr;
    if (pnOut)
        *pnOut = out.size;
    // The caller owns the buffer and releases it with FreeBuffer. Packed empty data gives a
    // non-null pointer with size 0, so null stands for failure only.
    return out.data;
}

int CCompressImpl::DeCompressFile(const char* pszDest, const char* pszSource)
{
    UINT size = 0;
    BYTE* data = DeCompressFile(pszSource, &size);
    if (!data)
        return 0;
    FreeOnExit release { data };
    return writeWholeFile(pszDest, nullptr, 0, data, size) ? 1 : 0;
}

int CCompressImpl::CompressGZFile(const char* pszDest, const char* pszSource)
{
    if (!pszSource || !*pszSource || !pszDest || !*pszDest)
        return 0;
    QFile source(localPath(pszSource));
    if (!source.open(QIODevice::ReadOnly))
        return 0;
    CAtomicFile dest(localPath(pszDest));
    if (!dest.open(QIODevice::WriteOnly))
        return 0;
    if (packcodec::compressStream(source, dest, kStreamFileBlockSize) != packcodec::StreamResult::Ok)
        return 0;
    return dest.commit() ? 1 : 0;
}

int CCompressImpl::UncompressGZFile(const char* pszDest, const char* pszSource)
{
    const int result = UncompressGZFile(pszDest, pszSource, m_maxDecompressedSize);
    // Only -2 is folded into 0; the -1 for a missing name or a file that cannot be opened goes
    // through.
    return result == -2 ? 0 : result;
}

int CCompressImpl::UncompressGZFile(const char* pszDest, const char* pszSource, std::uint64_t maxBytes)
{
    if (!pszSource || !*pszSource || !pszDest || !*pszDest)
        return -1;
    QFile source(localPath(pszSource));
    if (!source.open(QIODevice::ReadOnly))
        return -1;
    CAtomicFile dest(localPath(pszDest));
    if (!dest.open(QIODevice::WriteOnly))
        return -1;
    switch (packcodec::decompressStream(source, dest, maxBytes)) {
    case packcodec::StreamResult::Ok:
        return dest.commit() ? 1 : 0;
    case packcodec::StreamResult::DataError:
    case packcodec::StreamResult::TooLarge:
        return -2;
    case packcodec::StreamResult::ReadError:
    case packcodec::StreamResult::WriteError:
        break;
    }
    return 0;
}

long CCompressImpl::GetCRC(const char* pszPath)
{
    if (!pszPath || !*pszPath)
        return 0;
    // Where long has 32 bits, a CRC from 0x80000000 up comes out negative.
    return long(packcodec::fileCrc32(localPath(pszPath)));
}
