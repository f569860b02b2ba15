#pragma once

#include "platform/WinTypes.h"

// The compression service as its users see it: bzip2 buffers and files, and the CRC-32
// of a file. Paths are narrow file-system paths.
//
// Buffers handed out by Compress, Decompress and the second DeCompressFile come from
// malloc; the caller releases them with free (or CCompressImpl::FreeBuffer).
//
// The object is owned as its implementation class and never deleted through this
// interface, hence the protected, non-virtual destructor.
class ICompress {
public:
    virtual int Compress(BYTE** ppOut, UINT* pnOut, const BYTE* pIn, UINT nIn) = 0;
    virtual int Decompress(BYTE** ppOut, UINT* pnOut, const BYTE* pIn, UINT nIn) = 0;
    virtual int CompressFile(const char* pszDest, const char* pszSource) = 0;
    virtual int CompressFile(const char* pszDest, const BYTE* pData, UINT nData) = 0;
    virtual int DeCompressFile(const char* pszDest, const char* pszSource) = 0;
    virtual BYTE* DeCompressFile(const char* pszSource, UINT* pnOut) = 0;
    // 1 success, 0 read or write error, -1 a file could not be opened.
    virtual int UncompressGZFile(const char* pszDest, const char* pszSource) = 0;
    virtual int CompressGZFile(const char* pszDest, const char* pszSource) = 0;
    // The CRC-32 of the file's bytes (0 to 0xFFFFFFFF); 0 for a missing or empty file.
    virtual long GetCRC(const char* pszPath) = 0;

protected:
    ~ICompress() = default;
};
