// The capture's image and its BMP file; the GIF encoder is in GifEncoder.cpp.
#include "ChartKernel/CaptureWndToFile.h"

#include "gdi/BitmapFile.h"
#include "gdi/DibPixels.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kModeWidth = 800;
constexpr int kModeHeight = 600;
// An image larger than this is not made (the block is one allocation).
constexpr qint64 kLargestImage = qint64(512) * 1024 * 1024;

// The window's client area as an image of its size in pixels of the window.
QImage GrabClientArea(QWidget* widget, const QRect& area)
{
    const QPixmap pixmap = widget->grab(area);
    if (pixmap.isNull())
        return QImage();
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // On a screen with a pixel ratio of 2 a 400 x 300 area is grabbed as 800 x 600 pixels; it is
    // scaled back so that the image has the window's own measure.
    if (image.size() != area.size())
        image = image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

CCaptureWndToFile::CCaptureWndToFile()
{
    Startup(0);
}

CCaptureWndToFile::~CCaptureWndToFile()
{
    freeImage();
}

void CCaptureWndToFile::freeImage()
{
    std::free(m_pBlock);
    m_pBlock = nullptr;
    m_pPixels = nullptr;
}

void CCaptureWndToFile::Startup(DWORD type)
{
    freeImage();
    m_header = BITMAPINFOHEADER{};
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_dwEffWidth = 0;
    m_dwType = type;
    m_nTransparentIndex = -1;
    m_wFrameDelay = 0;
    m_strLastError.clear();
}

// Makes one block of header, colour table and pixel rows, in that order. The old block is freed
// before the new size is checked, so a refused call leaves no image at all. The result belongs to
// this object and is valid until the next freeImage.
void* CCaptureWndToFile::Create(DWORD width, DWORD height, WORD bits, DWORD type)
{
    freeImage();
    // Depths are rounded up to 1, 4 or 8, and whatever exceeds 8 becomes 24: a request for 16 bits
    // gives 24 and no colour table.
    const WORD depth = bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
    const DWORD entries = depth == 1 ? 2 : depth == 4 ? 16 : depth == 8 ? 256 : 0;
    m_dwType = type;
    m_dwEffWidth = DibRowBytes(depth, int(std::min<DWORD>(width, 0x7FFFFFFF)));
    // Computed in 64 bits, because width times height of a large request would wrap in a DWORD and
    // slip under the limit.
    const qint64 imageBytes = qint64(m_dwEffWidth) * height;
    const qint64 blockBytes = qint64(sizeof(BITMAPINFOHEADER)) + entries * 4 + imageBytes;
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF || blockBytes > kLargestImage)
        return nullptr;
    m_header = BITMAPINFOHEADER{};
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biWidth = LONG(width);
    m_header.biHeight = LONG(height);
    m_header.biPlanes = 1;
    m_header.biBitCount = depth;
    m_header.biCompression = BI_RGB;
    m_header.biSizeImage = DWORD(imageBytes);
    m_header.biClrUsed = entries;
    // Zeroed: a colour table or rows nobody fills are black, not what the heap held.
    m_pBlock = static_cast<BYTE*>(std::calloc(size_t(blockBytes), 1));
    if (!m_pBlock)
        return nullptr;
    std::memcpy(m_pBlock, &m_header, sizeof m_header);
    // The rows follow the colour table: with 8 bits they start at 40 + 256 * 4 = 1064, with 24
    // bits at 40.
    m_pPixels = m_pBlock + sizeof(BITMAPINFOHEADER) + entries * 4;
    return m_pBlock;
}

// A null pointer just drops the current image; a null image also sets the error text. Otherwise
// the pixels are copied, so the caller keeps its bitmap.
void CCaptureWndToFile::CreateFromHBITMAP(const QImage* bitmap)
{
    freeImage();
    if (!bitmap)
        return;
    if (bitmap->isNull()) {
        m_strLastError = QStringLiteral("GetDIBits failed");
        return;
    }
    // The 16 becomes 24 in Create, which is why the pixels are encoded with 24 below; the two
    // depths must agree, or the rows would not fit the block.
    if (!Create(DWORD(bitmap->width()), DWORD(bitmap->height()), 16, 0))
        return;
    dib::EncodeSurface(bitmap->convertToFormat(QImage::Format_RGB32), 24, m_pPixels);
}

// Returns 1 when an image was made. A handle without a widget leaves an earlier image in place,
// while a failed grab frees it.
int CCaptureWndToFile::Capture(HWND window, int mode)
{
    auto* widget = qobject_cast<QWidget*>(WindowOwner(window));
    if (!widget)
        return 0;
    const QSize size = widget->size();
    QImage picture;
    if (mode == 1) {
        // Mode 1 always yields 800 x 600. A 1000 x 700 window is cut to its top left part without
        // scaling; a 1000 x 300 window is cut to 800 x 300 and then stretched to 600 rows, without
        // keeping its proportions.
        const QSize limited(std::min(size.width(), kModeWidth), std::min(size.height(), kModeHeight));
        const QImage part = GrabClientArea(widget, QRect(QPoint(0, 0), limited));
        if (!part.isNull() && (size.width() < kModeWidth || size.height() < kModeHeight))
            picture = part.scaled(kModeWidth, kModeHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        else
            picture = part;
    } else {
        picture = GrabClientArea(widget, QRect(QPoint(0, 0), size));
    }
    if (picture.isNull()) {
        m_strLastError = QStringLiteral("GetDIBits failed");
        freeImage();
        return 0;
    }
    CreateFromHBITMAP(&picture);
    return m_pBlock ? 1 : 0;
}

bool CCaptureWndToFile::SaveFile(const QString& path, DWORD type)
{
    if (path.isEmpty() || (type != TypeBmp && type != TypeGif))
        return false;
    // Written beside the target and moved over it only when complete: a refused or failed
    // encode leaves no file (and an older file as it was).
    CAtomicFile file(ResolvePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool encoded = type == TypeBmp ? EncodeBMP(&file) : EncodeGIF(&file);
    if (!encoded) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The failure flag stays set until an encoder clears it, so after one short write the later calls
// report false too, even if their own bytes got through.
bool CCaptureWndToFile::write(QIODevice* file, const char* bytes, qint64 count)
{
    if (file->write(bytes, count) != count)
        m_bWriteFailed = true;
    return !m_bWriteFailed;
}

bool CCaptureWndToFile::EncodeBMP(QIODevice* file)
{
    if (!file || !m_pBlock)
        return false;
    // Brings the block's copy of the header up to date with m_header, which is the one the other
    // methods read.
    std::memcpy(m_pBlock, &m_header, sizeof m_header);
    // The offset of the pixels: 14 + 40 + 1024 = 1078 with 256 colours, 14 + 40 = 54 with 24 bits.
    const quint32 before = quint32(14 + sizeof(BITMAPINFOHEADER) + GetPaletteSize());
    QByteArray bytes = dib::FileHeader(quint32(14 + GetSize()), before);
    bytes += dib::HeaderBytes(m_header);
    // The block's own header is skipped, since HeaderBytes has just written those 40 bytes.
    bytes.append(reinterpret_cast<const char*>(m_pBlock) + sizeof(BITMAPINFOHEADER),
                 qsizetype(GetSize() - long(sizeof(BITMAPINFOHEADER))));
    m_bWriteFailed = false;
    return write(file, bytes.constData(), bytes.size());
}

BYTE* CCaptureWndToFile::GetBits() const
{
    return m_pPixels;
}

RGBQUAD* CCaptureWndToFile::GetPalette() const
{
    if (!m_pBlock || m_header.biClrUsed == 0)
        return nullptr;
    // Points into the block, so it is valid no longer than the image is.
    return reinterpret_cast<RGBQUAD*>(m_pBlock + sizeof(BITMAPINFOHEADER));
}

DWORD CCaptureWndToFile::GetPaletteSize() const
{
    return m_header.biClrUsed * DWORD(sizeof(RGBQUAD));
}

long CCaptureWndToFile::GetSize() const
{
    if (!m_pBlock)
        return 0;
    return long(sizeof(BITMAPINFOHEADER) + GetPaletteSize() + m_header.biSizeImage);
}

// The colour index at x, y, with y counted in stored rows: row 0 is the bottom line of the
// picture. Images without a colour table give 0.
BYTE CCaptureWndToFile::GetPixelIndex(long x, long y) const
{
    if (!m_pBlock || !GetPalette())
        return 0;
    // Outside the image the transparent index stands in when one is set, so a reader may step over
    // the edge.
    if (x < 0 || y < 0 || x >= m_header.biWidth || y >= m_header.biHeight)
        return m_nTransparentIndex >= 0 ? BYTE(m_nTransparentIndex) : 0;
    const BYTE* row = m_pPixels + size_t(y) * m_dwEffWidth;
    switch (m_header.biBitCount) {
    case 8:
        return row[x];
    case 4: {
        const BYTE pair = row[x / 2];
        // The left pixel of a pair is in the high four bits: x = 5 is the low half of byte 2.
        return x % 2 ? BYTE(pair & 0x0F) : BYTE(pair >> 4);
    }
    case 1:
        // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
        return BYTE((row[x / 8] >> (7 - x % 8)) & 1);
    default:
        return 0;
    }
}
