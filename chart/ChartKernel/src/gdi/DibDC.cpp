/*
 * Keeps one picture in two forms: a 32-bit surface that a painter draws on, and a block of DIB
 * bytes in the chosen depth for callers that work on raw pixels. Drawing changes only the surface
 * and byte access only the block, so readBlock encodes the surface before bytes are used and
 * writeBlock decodes them back after a change. A new size or depth discards both forms and the
 * selected objects. When creation fails m_pBits is null, and the drawing and pixel methods test it
 * before doing anything.
 */
#include "ChartKernel/DibDC.h"

#include "gdi/BitmapFile.h"
#include "gdi/DibPixels.h"

#include "platform/GdiFont.h"
#include "platform/GdiRaster.h"
#include "platform/MessageBox.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// A block larger than this is an impossible size, as a DIB section the system refuses.
constexpr qint64 kLargestBlock = qint64(256) * 1024 * 1024;
// 14 bytes of file header, 40 of bitmap header and the 4 zero bytes that Save puts before the
// pixels.
constexpr int kPixelsOffset = 58;

int SelectionSlot(int type)
{
    switch (type) {
    case OBJ_PEN:
        return 0;
    case OBJ_BRUSH:
        return 1;
    case OBJ_FONT:
        return 2;
    default:
        return -1;
    }
}

// Gives the painter the object, as selecting it into a device context does. Fonts draw
// without antialiasing on a chart's picture.
void ApplyToPainter(QPainter* dc, const CGdiObject* object)
{
    // The painter takes a copy, so an object that is created anew while selected has no effect
    // until it is selected again.
    switch (object->GetObjectType()) {
    case OBJ_PEN:
        dc->setPen(static_cast<const CPen*>(object)->GetPen());
        break;
    case OBJ_BRUSH:
        dc->setBrush(static_cast<const CBrush*>(object)->GetBrush());
        break;
    case OBJ_FONT: {
        QFont font = static_cast<const CFont*>(object)->GetFont();
        font.setStyleStrategy(QFont::NoAntialias);
        dc->setFont(font);
        break;
    }
    default:
        break;
    }
}

} // namespace

CDibDC::CDibDC(int width, int height, int bitCount)
    : m_nWidth(width), m_nHeight(height), m_nBitCount(bitCount), m_pHeader(std::make_unique<BITMAPINFOHEADER>())
{
    fillHeader();
    CreateDib(1, 0);
}

CDibDC::~CDibDC()
{
    KillDib();
}

DWORD CDibDC::blockSize() const
{
    return DibRowBytes(m_nBitCount, m_nWidth) * DWORD(std::max(m_nHeight, 0));
}

DWORD CDibDC::byteRowBytes() const
{
    return DibRowBytes(8, m_nWidth);
}

// CreateDib does not touch the header, so this must run whenever width, height or depth changes;
// Save takes its sizes from here.
void CDibDC::fillHeader()
{
    *m_pHeader = BITMAPINFOHEADER{};
    m_pHeader->biSize = sizeof(BITMAPINFOHEADER);
    m_pHeader->biWidth = m_nWidth;
    m_pHeader->biHeight = m_nHeight;
    m_pHeader->biPlanes = 1;
    m_pHeader->biBitCount = WORD(m_nBitCount);
    m_pHeader->biCompression = BI_RGB;
    m_pHeader->biSizeImage = m_nWidth > 0 && m_nHeight > 0 ? blockSize() : 0;
}

// Returns 1 when the picture was made, otherwise 0 after a message to the user. The picture starts
// black, with the stock pen, brush and font selected.
int CDibDC::CreateDib(int fill, char value)
{
    // The old picture goes first, so the memory of two is never held at once.
    KillDib();
    // 64-bit arithmetic with negative sizes taken as 0, so the limit below is tested against the
    // true size.
    const qint64 bytes = qint64(DibRowBytes(m_nBitCount, std::max(m_nWidth, 0))) * std::max(m_nHeight, 0);
    if (m_nWidth > 0 && m_nHeight > 0 && dib::IsSupportedBitCount(m_nBitCount) && bytes <= kLargestBlock) {
        m_pSurface = std::make_unique<QImage>(m_nWidth, m_nHeight, QImage::Format_RGB32);
        if (m_pSurface->isNull())
            m_pSurface.reset();
    }
    if (!m_pSurface) {
        AfxMessageBox(QStringLiteral("GDIMemory생성에 실패했습니다\n다른화면을닫고다시실행하세요"), MB_OK);
        return 0;
    }
    // A memory DC compatible with the screen: the screen's pixels per inch.
    const int dotsPerMeterX = qRound(GetDeviceCaps(nullptr, LOGPIXELSX) / 0.0254);
    // At 96 pixels per inch this is 96 / 0.0254, rounded to 3780 per metre.
    const int dotsPerMeterY = qRound(GetDeviceCaps(nullptr, LOGPIXELSY) / 0.0254);
    m_pSurface->setDotsPerMeterX(dotsPerMeterX);
    m_pSurface->setDotsPerMeterY(dotsPerMeterY);
    m_block.assign(size_t(bytes), 0);
    m_pBits = m_block.data();
    m_pSurface->fill(Qt::black);
    m_pDC = std::make_unique<QPainter>(m_pSurface.get());
    m_pDC->setRenderHint(QPainter::Antialiasing, false);
    m_pDC->setRenderHint(QPainter::TextAntialiasing, false);
    // What a new device context holds.
    const int stock[] = {BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT};
    for (int index : stock) {
        CGdiObject* object = GetStockObject(index);
        const int slot = SelectionSlot(object->GetObjectType());
        if (slot >= 0) {
            m_pSelected[slot] = object;
            ApplyToPainter(m_pDC.get(), object);
        }
    }
    if (fill == 1)
        FillBits(value);
    m_bReady = 0;
    return 1;
}

void CDibDC::KillDib()
{
    // The painter must end before its surface is destroyed; the order of these steps matters.
    if (m_pDC && m_pDC->isActive())
        m_pDC->end();
    m_pDC.reset();
    m_pSurface.reset();
    m_block.clear();
    m_block.shrink_to_fit();
    m_pBits = nullptr;
    // Only the pointers are dropped: selected objects belong to whoever made them.
    std::fill(std::begin(m_pSelected), std::end(m_pSelected), nullptr);
}

// With an unchanged size the picture, the selections and pointers from GetBits stay valid;
// otherwise everything is made anew and the old picture is lost.
void CDibDC::ResizeDib(int width, int height, int fill, char value)
{
    if (width == m_nWidth && height == m_nHeight) {
        if (fill)
            FillBits(value);
        return;
    }
    m_nWidth = width;
    m_nHeight = height;
    fillHeader();
    CreateDib(fill, value);
}

void CDibDC::ResizeBitCount(int bitCount, int fill, char value)
{
    if (bitCount == m_nBitCount) {
        if (fill)
            FillBits(value);
        return;
    }
    m_nBitCount = bitCount;
    fillHeader();
    CreateDib(fill, value);
}

void CDibDC::FillBits(char value)
{
    if (!m_pBits)
        return;
    // Sets bytes, not pixels: with 8 bits 0x80 gives grey 128, with 4 bits the same byte is two
    // pixels of values 8 and 0.
    std::memset(m_pBits, static_cast<unsigned char>(value), m_block.size());
    if (m_nBitCount >= 8 && static_cast<unsigned char>(value) == 0)
        m_pSurface->fill(Qt::black); // the common clear, without a pass over every pixel
    else
        dib::DecodeChanges(m_pBits, m_nBitCount, *m_pSurface);
}

void CDibDC::DrawDib(HDC target, CRect r)
{
    if (!m_pBits || !target)
        return;
    // The same rectangle is used in the picture and on the target, so a part lands where it lies
    // in the picture.
    BitBlt(target, r.left, r.top, r.Width(), r.Height(), *m_pSurface, r.left, r.top, SRCCOPY);
}

void CDibDC::DrawDib(HDC, CRect, CRect) {}

QPainter* CDibDC::GetDibCDC() const
{
    return m_pBits ? m_pDC.get() : nullptr;
}

void CDibDC::readBlock()
{
    if (m_pBits)
        dib::EncodeSurface(*m_pSurface, m_nBitCount, m_pBits);
}

void CDibDC::writeBlock()
{
    if (m_pBits)
        dib::DecodeChanges(m_pBits, m_nBitCount, *m_pSurface);
}

// Encodes the whole surface on each call, so the bytes show what has been drawn so far. Changes
// made through the pointer reach the surface only when it is handed to SetBits; without that the
// next readBlock overwrites them.
BYTE* CDibDC::GetBits()
{
    readBlock();
    return m_pBits;
}

void CDibDC::SetBits(const void* source, int byteCount)
{
    if (!m_pBits || !source || byteCount < 4)
        return;
    // Bytes written through GetBits' pointer may be the source: the block is read only
    // where the caller's bytes do not cover it.
    const size_t bytes = std::min(size_t(byteCount / 4) * 4, m_block.size() / 4 * 4);
    if (source != m_pBits) {
        // Copied before readBlock, because a source somewhere inside the block would be
        // overwritten by it.
        std::vector<BYTE> copy(static_cast<const BYTE*>(source), static_cast<const BYTE*>(source) + bytes);
        // Without this the bytes past the copied part would be stale, and writeBlock would undo
        // recent drawing there.
        readBlock();
        std::memcpy(m_pBits, copy.data(), bytes);
    }
    writeBlock();
}

int CDibDC::Save(const QString& path)
{
    if (!m_pHeader || path.isEmpty() || !m_pBits)
        return 0;
    readBlock();
    QByteArray file = dib::FileHeader(m_pHeader->biSizeImage + kPixelsOffset, kPixelsOffset);
    file += dib::HeaderBytes(*m_pHeader);
    file += QByteArray(4, '\0');
    file.append(reinterpret_cast<const char*>(m_pBits), qsizetype(m_pHeader->biSizeImage));
    return dib::WriteWholeFile(path, file) ? 1 : 0;
}

void CDibDC::SetMemDCPoint(int x, int y, BYTE value)
{
    if (!m_pBits || x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight)
        return;
    // y counts from the top while the block starts with the bottom row: with a height of 100, y =
    // 0 is row 99. The row length is that of an 8-bit picture.
    const size_t at = size_t(m_nHeight - y - 1) * byteRowBytes() + size_t(x);
    if (at >= m_block.size())
        return;
    readBlock();
    m_pBits[at] = value;
    writeBlock();
}

// A positive dx moves the content left, a positive dy moves it up, since later rows of the block
// lie higher in the picture. An axis whose step is 0 or reaches the full size is left alone.
void CDibDC::ShiftDibData(int dx, int dy)
{
    if (!m_pBits)
        return;
    const int stepX = std::abs(dx);
    const int stepY = std::abs(dy);
    const bool shiftX = dx != 0 && stepX < m_nWidth;
    const bool shiftY = dy != 0 && stepY < m_nHeight;
    if (!shiftX && !shiftY)
        return;
    // The rows as bytes: only as much of the block as an 8-bit picture of this size covers.
    const size_t stride = byteRowBytes();
    const int rows = int(std::min<size_t>(size_t(m_nHeight), m_block.size() / std::max<size_t>(stride, 1)));
    readBlock();
    if (shiftX) {
        // With a width of 10 and dx = 3, bytes 3 to 9 go to 0 to 6, and 7 to 9 keep their old
        // values; the caller redraws that strip if it must change. The ranges overlap, hence
        // memmove.
        const size_t moved = size_t(m_nWidth - stepX);
        for (int row = 0; row < rows; ++row) {
            BYTE* line = m_pBits + size_t(row) * stride;
            if (dx > 0)
                std::memmove(line, line + stepX, moved);
            else
                std::memmove(line + stepX, line, moved);
        }
    }
    if (shiftY && stepY < rows) {
        const size_t moved = size_t(rows - stepY) * stride;
        if (dy > 0)
            std::memmove(m_pBits + size_t(stepY) * stride, m_pBits, moved);
        else
            std::memmove(m_pBits, m_pBits + size_t(stepY) * stride, moved);
    }
    writeBlock();
}

// Returns the object that was selected before, so that the caller can put it back, or null when
// the new one is refused. Only the pointer is kept: the object must outlive its selection.
CGdiObject* CDibDC::SelectObject(CGdiObject* object)
{
    if (!m_pBits || !object || !object->IsMade())
        return nullptr;
    const int slot = SelectionSlot(object->GetObjectType());
    if (slot < 0)
        return nullptr;
    CGdiObject* displaced = m_pSelected[slot];
    m_pSelected[slot] = object;
    ApplyToPainter(m_pDC.get(), object);
    return displaced;
}

CGdiObject* CDibDC::GetCurrentObject(int type) const
{
    const int slot = SelectionSlot(type);
    return slot < 0 || !m_pBits ? nullptr : m_pSelected[slot];
}
