#pragma once

#include "PackCodec/ICompress.h"
#include "platform/Export.h"

#include <array>
#include <cstddef>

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
    int UncompressGZFile(const char* pszDest, const char* pszSource) override;
    int CompressGZFile(const char* pszDest, const char* pszSource) override;
    long GetCRC(const char* pszPath) override;

    virtual ~CCompressImpl();

    // Releases a buffer handed out by this service.
    static void FreeBuffer(void* pBuffer);

    // The most output bytes Decompress and DeCompressFile give (kMaxDecompressedSize unless
    // set lower): a caller that knows how large its data can be refuses anything larger at
    // the cost of unpacking that much, not kMaxDecompressedSize. 0 or a larger value sets
    // kMaxDecompressedSize.
    void SetMaxDecompressedSize(UINT bytes);
    UINT MaxDecompressedSize() const { return m_maxDecompressedSize; }

private:
    std::array<BYTE, kHeaderSize> m_header {};
    UINT m_maxDecompressedSize = kMaxDecompressedSize;
};
