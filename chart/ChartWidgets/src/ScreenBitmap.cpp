#include "ChartWidgets/ScreenBitmap.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstring>

namespace {

constexpr COLORREF kNoBackground = 0xFFFFFFFF;
constexpr double kHimetricPerMetre = 100000.0;

QString ResourcePath(const QString& name, const QString& type)
{
    return QStringLiteral(":/%1/%2").arg(type, name);
}

// A picture's HIMETRIC extent from its pixels and its resolution (96 pixels per inch
// when the file gives none).
int Himetric(int pixels, int dotsPerMetre)
{
    const double perMetre = dotsPerMetre > 0 ? dotsPerMetre : 96 / 0.0254;
    return int(pixels / perMetre * kHimetricPerMetre + 0.5);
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
    return Attach(LoadFromBuffer(reinterpret_cast<const BYTE*>(bytes.constData()), int(bytes.size())), background);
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
    return Attach(LoadFromBuffer(reinterpret_cast<const BYTE*>(bytes.constData()), size), background);
}

BOOL CScreenBitmap::Attach(const QImage& picture, COLORREF background)
{
    if (picture.isNull())
        return FALSE;
    const int logX = GetDeviceCaps(nullptr, LOGPIXELSX);
    const int logY = GetDeviceCaps(nullptr, LOGPIXELSY);
    const int width = MulDiv(Himetric(picture.width(), picture.dotsPerMeterX()), logX, 2540);
    const int height = MulDiv(Himetric(picture.height(), picture.dotsPerMeterY()), logY, 2540);
    if (width <= 0 || height <= 0)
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
