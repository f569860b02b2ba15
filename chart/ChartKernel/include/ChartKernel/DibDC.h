#pragma once

#include "ChartKernel/DibTypes.h"
#include "ChartKernel/GdiObjects.h"

#include "platform/Export.h"
#include "platform/GdiTypes.h"

#include <QString>

#include <memory>
#include <vector>

class QImage;

// An off-screen device context whose picture a chart draws first and then copies to its
// window. The surface is an RGB32 image with a painter (the DIB's DC, GetDibCDC) that
// draws without antialiasing; GDI objects are selected into it with SelectObject, which
// keeps what a device context holds (the stock black pen, white brush and system font at
// first).
//
// The byte-level operations (GetBits, SetBits, SetMemDCPoint, ShiftDibData, Save) see the
// picture as a DIB section does: a bottom-up block of rows in the bit count (1, 4 and 8 as
// grey levels, 16 as 5-5-5, 24 and 32 as blue, green, red), taken from the surface when
// read and given back to it when written. Only the pixels whose value the write changed
// are given back, so a read and a write of the same bytes leave the picture as it was.
class KAVRA_EXPORT CDibDC {
public:
    CDibDC(int width, int height, int bitCount);
    virtual ~CDibDC();
    CDibDC(const CDibDC&) = delete;
    CDibDC& operator=(const CDibDC&) = delete;

    // The same size only fills (when fill is set); another one re-creates the DIB, and the
    // DC and block pointers handed out before are no longer valid.
    void ResizeDib(int width, int height, int fill, char value);
    void ResizeBitCount(int bitCount, int fill, char value);
    // Sets every byte of the block to value (0: black).
    void FillBits(char value);

    // Copies the picture under r to the same rectangle of target.
    void DrawDib(HDC target, CRect r);
    void DrawDib(HDC target, CRect source, CRect destination);

    // Both are the painter on the surface (a device context and its MFC wrapper are one
    // painter here); null when the DIB has no pixels.
    QPainter* GetDibCDC() const;
    HDC GetDibHDC() const { return GetDibCDC(); }

    // The block, taken from the surface now. Bytes written through the pointer reach the
    // picture with SetBits(GetBits(), size).
    BYTE* GetBits();
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitCount() const { return m_nBitCount; }
    // The surface, or null when the DIB has no pixels.
    const QImage* GetHBitmap() const { return m_pSurface.get(); }
    const BITMAPINFOHEADER* GetHeader() const { return m_pHeader.get(); }
    int IsDIBReady() const { return m_bReady; }
    void SetReady(int ready) { m_bReady = ready; }

    // Copies byteCount / 4 words to the start of the block (at most the block's size).
    void SetBits(const void* source, int byteCount);
    // Writes a BMP file: the file header, the 40-byte header, 4 zero bytes and the block
    // from offset 58. 0 when there is no path, no pixels or the file cannot be written.
    int Save(const QString& path);

    // One byte per pixel, rows padded to four bytes (the layout of an 8-bit picture); y
    // counted from the top.
    void SetMemDCPoint(int x, int y, BYTE value);
    void ShiftDibData(int dx, int dy);

    // Selects a made object into the DC and answers the object of its kind that it
    // displaced; null (nothing changed) for a null or unmade object or without pixels.
    CGdiObject* SelectObject(CGdiObject* object);
    // The object of that kind (OBJ_PEN, OBJ_BRUSH, OBJ_FONT) selected now.
    CGdiObject* GetCurrentObject(int type) const;

protected:
    int CreateDib(int fill, char value);
    void KillDib();

private:
    DWORD blockSize() const;
    DWORD byteRowBytes() const;
    void readBlock();
    void writeBlock();
    void fillHeader();

    BYTE* m_pBits = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 0;
    std::unique_ptr<BITMAPINFOHEADER> m_pHeader;
    std::unique_ptr<QImage> m_pSurface;
    std::unique_ptr<QPainter> m_pDC;
    std::vector<BYTE> m_block;
    CGdiObject* m_pSelected[3] = {nullptr, nullptr, nullptr};
    int m_bReady = 1;
};
