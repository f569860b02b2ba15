#pragma once

#include "PackCodec/ICompress.h"
#include "platform/Export.h"

#include <array>
#include <cstddef>
#include <cstdint>

// bzip2 compression of buffers and files.
//
// Files of CompressFile / DeCompressFile carry a 16-byte header: a 12-byte magic area
// ("KAVRA" and zero bytes) and a little-endian CRC-32 of the uncompressed data, then one
// bzip2 stream of block size 1 (100 kB). The object keeps the header of the file it read
// last and writes that magic area again. The "GZ" operations read and write plain bzip2
// streams of block size 9 (their names are historical; they do not speak gzip).
class KAVRA_EXPORT CCompressImpl : public ICompress {
public:
    static constexpr std::size_t kHeaderSize = 16;
    static constexpr std::size_t kMagicSize = 12;
    // Decompression gives up beyond this many output bytes, so that a small hostile
    // input cannot make the service allocate without end.
    static constexpr UINT kMaxDecompressedSize = 256u * 1024 * 1024;

    CCompressImpl();
    CCompressImpl(const CCompressImpl& other);
    CCompressImpl& operator=(const CCompressImpl& other);

    int Compress(BYTE** ppOut, UINT* pnOut, const BYTE* pIn, UINT nIn) override;
    int Decompress(BYTE** ppOut, UINT* pnOut, const BYTE* pIn, UINT nIn) override;
    int CompressFile(const char* pszDest, const char* pszSource) override;
    int CompressFile(const char* pszDest, const BYTE* pData, UINT nData) override;
    int DeCompressFile(const char* pszDest, const char* pszSource) override;
    BYTE* DeCompressFile(const char* pszSource, UINT* pnOut) override;
    // Unpacks at most MaxDecompressedSize() bytes; more is a read error (0).
    int UncompressGZFile(const char* pszDest, const char* pszSource) override;
    // Unpacks a plain bzip2 file of at most maxBytes unpacked bytes (any size the file
    // system takes, beyond the service's own cap): 1 success, -1 a file could not be
    // opened, 0 a read or write error, -2 no bzip2 stream or one that unpacks to more than
    // maxBytes. The destination is replaced only after a success.
    int UncompressGZFile(const char* pszDest, const char* pszSource, std::uint64_t maxBytes);
    int CompressGZFile(const char* pszDest, const char* pszSource) override;
    long GetCRC(const char* pszPath) override;

    virtual ~CCompressImpl();

    // Releases a buffer handed out by this service.
    static void FreeBuffer(void* pBuffer);

    // The most output bytes Decompress, DeCompressFile and UncompressGZFile give
    // (kMaxDecompressedSize unless set lower): a caller that knows how large its data can be refuses anything larger at
    // the cost of unpacking that much, not kMaxDecompressedSize. 0 or a larger value sets
    // kMaxDecompressedSize.
    void SetMaxDecompressedSize(UINT bytes);
    UINT MaxDecompressedSize() const { return m_maxDecompressedSize; }

private:
    std::array<BYTE, kHeaderSize> m_header {};
    UINT m_maxDecompressedSize = kMaxDecompressedSize;
};
