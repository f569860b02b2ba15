#include "ChartWidgets/ScreenBitmap.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr COLORREF kNoBackground = 0xFFFFFFFF;
constexpr double kHimetricPerMetre = 100000.0;
// The largest side a screen bitmap may have: a file claiming a tiny resolution would
// otherwise ask for a bitmap of millions of pixels a side.
constexpr double kMaxScreenSide = 32767.0;
// The most pixels a screen bitmap may have (256 MB of 32-bit pixels, the image readers' own
// limit for a decoded picture): two sides within the limit could still ask for gigabytes.
constexpr double kMaxScreenPixels = 64.0 * 1024 * 1024;

QString ResourcePath(const QString& name, const QString& type)
{
    return QStringLiteral(":/%1/%2").arg(type, name);
}

// A picture's HIMETRIC extent from its pixels and its resolution (96 pixels per inch
// when the file gives none), as a double: a large extent is refused, not overflowed.
double Himetric(int pixels, int dotsPerMetre)
{
    const double perMetre = dotsPerMetre > 0 ? dotsPerMetre : 96 / 0.0254;
    return std::floor(pixels / perMetre * kHimetricPerMetre + 0.5);
}

// The screen pixels of a HIMETRIC extent (MulDiv's rounding), or -1 past the largest side.
int ScreenPixels(double himetric, int logicalPerInch)
{
    const double pixels = std::floor(himetric * logicalPerInch / 2540.0 + 0.5);
    return pixels > kMaxScreenSide ? -1 : int(pixels);
}

std::uint32_t LittleEndian32(const BYTE* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The most pixels a picture file of these bytes can hold where its format bounds them, or
// -1 where it does not (a GIF's screen around its frames, a run-length bitmap, JPEG and the
// other formats). The image readers allocate the picture a header claims before its data is
// read: a file of a hundred bytes could otherwise make them clear 256 MB. A whole file is
// always within the bound; only one that cannot hold the picture it claims is refused.
double MostPixelsHeld(const QByteArray& format, const BYTE* data, int size)
{
    if (format == "png" && size >= 33 && std::memcmp(data + 12, "IHDR", 4) == 0) {
        // The rows are deflated, which packs at most 1032 bytes into one; a pixel takes its
        // channels times the bit depth.
        static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
        const int depth = data[24];
        const int type = data[25];
        const int channels = type < int(std::size(kChannels)) ? kChannels[type] : 0;
        if (channels == 0 || depth == 0)
            return -1;
        return double(size) * 1032.0 * 8.0 / (channels * depth);
    }
    if (format == "bmp") {
        // A file too short for its headers holds no picture; uncompressed rows (no
        // compression or bit fields) are stored whole.
        if (size < 18)
            return 0;
        const std::uint32_t header = LittleEndian32(data + 14);
        if (header < 12 || size < 14 + std::int64_t(header))
            return 0;
        int bits = 0;
        if (header == 12) {
            bits = data[24] | data[25] << 8;
        } else if (header >= 40) {
            const std::uint32_t compression = LittleEndian32(data + 30);
            if (compression != 0 && compression != 3 && compression != 6)
                return -1;
            bits = data[28] | data[29] << 8;
        }
        if (bits <= 0)
            return -1;
        return double(size) * 8.0 / bits;
    }
    return -1;
}

} // namespace

QImage CScreenBitmap::LoadFromBuffer(const BYTE* data, int size)
{
    if (!data || size <= 0)
        return QImage();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // (A bitmap stored top down claims a negative height.)
    const QSize claimed = reader.size();
    const double most = MostPixelsHeld(reader.format(), data, size);
    if (claimed != QSize() && most >= 0 && std::abs(double(claimed.width())) * std::abs(double(claimed.height())) > most)
        return QImage();
    return reader.read();
}

QSize CScreenBitmap::ScreenSize(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const int logX = GetDeviceCaps(nullptr, LOGPIXELSX);
    const int logY = GetDeviceCaps(nullptr, LOGPIXELSY);
    const int width = ScreenPixels(Himetric(picture.width(), picture.dotsPerMeterX()), logX);
    const int height = ScreenPixels(Himetric(picture.height(), picture.dotsPerMeterY()), logY);
    if (width <= 0 || height <= 0 || double(width) * height > kMaxScreenPixels)
        return {};
    return {width, height};
}

BOOL CScreenBitmap::LoadImageW(const QString& path, COLORREF background)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    const QByteArray bytes = file.readAll();
    if (bytes.size() > std::numeric_limits<int>::max())
        return FALSE;
    return LoadFromMemory(reinterpret_cast<const BYTE*>(bytes.constData()), int(bytes.size()), background);
}

BOOL CScreenBitmap::LoadFromMemory(const BYTE* data, int size, COLORREF background)
{
    return Attach(LoadFromBuffer(data, size), background);
}

BOOL CScreenBitmap::GetResource(const QString& name, const QString& type, void* buffer, int& size)
{
    QFile resource(ResourcePath(name, type));
    if (!resource.open(QIODevice::ReadOnly))
        return FALSE;
    const QByteArray bytes = resource.readAll();
    if (!buffer) {
        size = int(bytes.size());
        return TRUE;
    }
    if (size < bytes.size())
        return FALSE;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return TRUE;
}

BOOL CScreenBitmap::LoadImageW(const QString& name, const QString& type, COLORREF background)
{
    int size = 0;
    if (!GetResource(name, type, nullptr, size) || size <= 0)
        return FALSE;
    QByteArray bytes(size, '\0');
    if (!GetResource(name, type, bytes.data(), size))
        return FALSE;
    return LoadFromMemory(reinterpret_cast<const BYTE*>(bytes.constData()), size, background);
}

BOOL CScreenBitmap::Attach(const QImage& picture, COLORREF background)
{
    const QSize size = ScreenSize(picture);
    if (size.isEmpty())
        return FALSE;
    const int width = size.width();
    const int height = size.height();
    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(background == kNoBackground ? QColor(Qt::transparent) : ColorFromRef(background));
    QPainter dc(&bitmap);
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    dc.drawImage(QRect(0, 0, width, height), picture);
    if (!dc.end())
        return FALSE;
    // Moved, not copied: a low-resolution picture's bitmap may have tens of millions of pixels.
    m_bitmap = QPixmap::fromImage(std::move(bitmap));
    return TRUE;
}
