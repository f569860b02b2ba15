#pragma once

#include "ChartKernel/DibTypes.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <cstdint>

class QImage;
class QIODevice;

// A picture of a window written to a BMP or GIF file. The object holds one image at a time
// as a packed DIB (header, colour table, rows bottom-up) and has its own GIF encoder: GIF87a
// with a graphic control extension and one image of variable-width LZW codes in packets of
// at most 254 bytes. The encoder's tables belong to the object, so encoders on several
// threads do not meet.
class KAVRA_EXPORT CCaptureWndToFile {
public:
    enum : DWORD { TypeBmp = 0, TypeGif = 1 };

    CCaptureWndToFile();
    ~CCaptureWndToFile();
    CCaptureWndToFile(const CCaptureWndToFile&) = delete;
    CCaptureWndToFile& operator=(const CCaptureWndToFile&) = delete;

    // The window's client area (frames cannot be captured), as a 24-bit image of its size
    // (mode 0) or of 800 x 600 (mode 1: a window at least that large gives its top left
    // part, a smaller one is stretched). 0 when there is no such window or no picture.
    int Capture(HWND window, int mode);
    // Type 0 BMP, 1 GIF (8 bits or less). False, with no file written, for another type,
    // an image the encoder refuses or a write that fails.
    bool SaveFile(const QString& path, DWORD type);

    void Startup(DWORD type);
    // A new image, zero-filled, of 1, 4, 8 or 24 bits (other depths round up); null when it
    // cannot be made.
    void* Create(DWORD width, DWORD height, WORD bits, DWORD type);
    // A new 24-bit image of the bitmap's pixels.
    void CreateFromHBITMAP(const QImage* bitmap);
    bool EncodeBMP(QIODevice* file);
    bool EncodeGIF(QIODevice* file);

    BYTE* GetBits() const;
    RGBQUAD* GetPalette() const;
    DWORD GetPaletteSize() const;
    // 40 + colour table bytes + image bytes; 0 without an image.
    long GetSize() const;
    // The colour index at x and block row y (0 the bottom row); the transparent index (or
    // 0) outside the image.
    BYTE GetPixelIndex(long x, long y) const;
    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    // What the last failing step said ("GetDIBits failed", "GIF Images must be 8 bit or
    // less" ...), empty when none failed.
    QString GetLastError() const { return m_strLastError; }

protected:
    void compress(int initBits, QIODevice* file);
    void output(int code);
    void cl_block();
    void cl_hash(long size);
    void char_init();
    void char_out(int byte);
    void flush_char();
    int GIFNextPixel();
    void BumpPixel();
    void Putword(int value, QIODevice* file);

private:
    static constexpr int kHashSize = 5003;

    void freeImage();
    bool write(QIODevice* file, const char* bytes, qint64 count);

    BYTE* m_pBlock = nullptr;
    BITMAPINFOHEADER m_header{};
    DWORD m_dwEffWidth = 0;
    BYTE* m_pPixels = nullptr;
    DWORD m_dwType = 0;
    QString m_strLastError;
    long m_nTransparentIndex = -1;
    WORD m_wFrameDelay = 0;

    // The GIF walk.
    int m_nGifWidth = 0;
    int m_nGifHeight = 0;
    int m_nCurX = 0;
    int m_nCurY = 0;
    int m_nBitsPerPixel = 0;
    long m_nCountDown = 0;
    // Codes not yet written as whole bytes.
    unsigned long m_nCurAccum = 0;
    int m_nCurBits = 0;

    // The LZW encoder.
    std::int32_t m_htab[kHashSize] = {};
    unsigned short m_codetab[kHashSize] = {};
    char m_accum[256] = {};
    int m_nAccumCount = 0;
    int m_nBits = 0;
    int m_nMaxCode = 0;
    int m_nClearCode = 0;
    int m_nEOFCode = 0;
    int m_nFreeEnt = 0;
    bool m_bClearFlag = false;
    int m_nInitBits = 0;
    QIODevice* m_pOutFile = nullptr;
    bool m_bWriteFailed = false;
};
