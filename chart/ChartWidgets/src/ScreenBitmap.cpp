#include "ChartWidgets/ScreenBitmap.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <limits>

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

} // namespace

QImage CScreenBitmap::LoadFromBuffer(const BYTE* data, int size)
{
    if (!data || size <= 0)
        return QImage();
    QByteArray bytes(reinterpret_cast<const char*>(data), size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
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
    if (picture.isNull())
        return FALSE;
    const int logX = GetDeviceCaps(nullptr, LOGPIXELSX);
    const int logY = GetDeviceCaps(nullptr, LOGPIXELSY);
    const int width = ScreenPixels(Himetric(picture.width(), picture.dotsPerMeterX()), logX);
    const int height = ScreenPixels(Himetric(picture.height(), picture.dotsPerMeterY()), logY);
    if (width <= 0 || height <= 0 || double(width) * height > kMaxScreenPixels)
        return FALSE;
    QImage bitmap(width, height, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(background == kNoBackground ? QColor(Qt::transparent) : ColorFromRef(background));
    QPainter dc(&bitmap);
    dc.setRenderHint(QPainter::SmoothPixmapTransform);
    dc.drawImage(QRect(0, 0, width, height), picture);
    if (!dc.end())
        return FALSE;
    m_bitmap = QPixmap::fromImage(bitmap);
    return TRUE;
}
