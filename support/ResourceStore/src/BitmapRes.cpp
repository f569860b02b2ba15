/*
 * Loads pictures and picture strips by theme number, file name or property text, and draws them
 * whole or one cell at a time. The bitmap loaders empty the object, turn their input into a path
 * and end in loadFile, which hands the decoded image to SetBitmap. Drawing goes through drawPart,
 * which checks the cell and picks either the plain pixmap or the keyed copy. The image list cuts
 * such a bitmap into equal pixmaps and remembers where they came from, so that it can be written
 * back as property text.
 */
#include "ResourceStore/BitmapRes.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "Theme.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

using namespace kavra::resources;

namespace {

// Opaque magenta, the colour that marks see-through pixels in a picture.
constexpr QRgb kTransparentKey = 0xFFFF00FF;

QImage withTransparentKey(const QImage& image)
{
    // Converting to ARGB32 makes each pixel one 32-bit word, which the cast of the scan line to
    // QRgb below relies on.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha is forced to opaque before comparing, so 0x00FF00FF matches as well as
            // 0xFFFF00FF.
            if ((line[x] | 0xFF000000) == kTransparentKey)
                line[x] = 0;
        }
    }
    return out;
}

} // namespace

BOOL CBitmapRes::FromID(int id)
{
    // The old picture goes first, so a failed load leaves the object empty and not showing the
    // previous picture.
    DeleteObject();
    const QString file = BitmapFile(id);
    return !file.isEmpty() && loadFile(file);
}

// Tries an existing absolute path, then the image folder, then the theme's folders. When none has
// the file it still returns the path under the image folder, so a non-empty result does not mean
// that the file exists; loadFile finds that out.
QString CBitmapRes::lookup(const QString& input) const
{
    QString name = input.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        return {};
    const QFileInfo info(name);
    // An absolute name that does not exist goes on to the relative search: "/icons/a.bmp" is then
    // looked for as "icons/a.bmp".
    if (info.isAbsolute() && info.exists())
        return name;
    if (!m_useImageDir)
        return ResolvePath(name);
    QString relative = name;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    const QString underImages = ResolvePath(CMemoryImpl::GetImageDir() + QLatin1Char('/') + relative);
    if (QFileInfo::exists(underImages))
        return underImages;
    const QString themed = ThemePictureFile(relative);
    return themed.isEmpty() ? underImages : themed;
}

BOOL CBitmapRes::FromString(const QString& name)
{
    DeleteObject();
    const QString path = lookup(name);
    return !path.isEmpty() && loadFile(path);
}

BOOL CBitmapRes::FromPropertyString(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(kResourcePrefix, Qt::CaseInsensitive)) {
        bool ok = false;
        const int id = t.mid(kResourcePrefix.size()).toInt(&ok);
        if (!ok) {
            // A bad number empties the object too, so it ends up as it does after any other failed
            // load.
            DeleteObject();
            return FALSE;
        }
        return FromID(id);
    }
    return FromString(t);
}

int CBitmapRes::Load(const QString& path)
{
    return FromString(path);
}

int CBitmapRes::Load2(const QString& path)
{
    return FromString(path);
}

bool CBitmapRes::loadFile(const QString& path)
{
    QImageReader reader(path);
    // The format is taken from the file's content, so a picture with the wrong extension still
    // loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    SetBitmap(image);
    return true;
}

// Keeps the image and both pixmaps in step. The keyed copy is only dropped here, and
// GetTransparentPixmap builds it again when it is next asked for. A null image empties all three.
void CBitmapRes::SetBitmap(const QImage& image)
{
    m_image = image;
    m_pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    m_transparent = QPixmap();
}

void CBitmapRes::DeleteObject()
{
    SetBitmap(QImage());
}

QPixmap CBitmapRes::GetTransparentPixmap() const
{
    // Built on first use and kept until the next SetBitmap, so repeated transparent drawing
    // converts the image once.
    if (m_transparent.isNull() && !m_image.isNull())
        m_transparent = QPixmap::fromImage(withTransparentKey(m_image));
    return m_transparent;
}

BOOL CBitmapRes::drawPart(QPainter* painter, const QRect& target, int cell, int cellCount, int transparent) const
{
    // The count is checked before the division below, which would otherwise divide by zero.
    if (!painter || m_image.isNull() || cellCount < 1 || cell < 0 || cell >= cellCount)
        return FALSE;
    // Whole pixels only: 100 pixels in 3 cells gives a width of 33, cell 2 starts at 66 and the
    // last column is not drawn. An image with fewer columns than cells gives 0 and is refused.
    const int cellWidth = m_image.width() / cellCount;
    if (cellWidth < 1)
        return FALSE;
    const QRect source(cell * cellWidth, 0, cellWidth, m_image.height());
    painter->drawPixmap(target, transparent ? GetTransparentPixmap() : m_pixmap, source);
    return TRUE;
}

BOOL CBitmapRes::Draw(QPainter* painter, const QPoint& point, int reserved, int transparent) const
{
    return Draw(painter, 0, point, reserved, transparent, 1);
}

BOOL CBitmapRes::Draw(QPainter* painter, int cell, const QPoint& point, int, int transparent, int cellCount) const
{
    // A count of zero or less gets width 0 here to avoid the division; drawPart then refuses it.
    const int cellWidth = cellCount > 0 ? m_image.width() / cellCount : 0;
    return drawPart(painter, QRect(point, QSize(cellWidth, m_image.height())), cell, cellCount, transparent);
}

BOOL CBitmapRes::Stretch(QPainter* painter, const QPoint& point, const QSize& size, int reserved, int transparent) const
{
    return Stretch(painter, 0, point, size, reserved, transparent, 1);
}

BOOL CBitmapRes::Stretch(QPainter* painter, int cell, const QPoint& point, const QSize& size, int, int transparent,
                         int cellCount) const
{
    return drawPart(painter, QRect(point, size), cell, cellCount, transparent);
}

// Cuts the strip from left to right; a width of 0 or less means square images as high as the
// strip. A 70 by 16 strip with width 0 gives four images, and the last 6 columns are left out. A
// refusal leaves the old images alone, and m_id and m_file are left to the caller.
BOOL CImageListRes::FromBitmap(const CBitmapRes& bitmap, int imageWidth)
{
    const QImage strip = bitmap.GetImage();
    if (strip.isNull())
        return FALSE;
    const int width = imageWidth > 0 ? imageWidth : strip.height();
    if (width < 1 || width > strip.width())
        return FALSE;
    const QImage keyed = withTransparentKey(strip);
    m_images.clear();
    for (int x = 0; x + width <= keyed.width(); x += width)
        m_images << QPixmap::fromImage(keyed.copy(x, 0, width, keyed.height()));
    m_size = QSize(width, strip.height());
    // Keeps the width as asked for, not as worked out, so ToPropertyString can leave it out for
    // square images.
    m_width = imageWidth;
    return TRUE;
}

BOOL CImageListRes::FromID(int id)
{
    ThemeImageList list;
    if (LookupImageList(id, &list)) {
        CBitmapRes bitmap;
        const QString file = ThemePictureFile(list.file);
        if (!file.isEmpty() && bitmap.FromString(file) && FromBitmap(bitmap, list.width)) {
            m_id = id;
            m_file.clear();
            return TRUE;
        }
    }
    // Only number 0 has a fallback when the theme has no usable strip for it, and the style's
    // icons need a running application.
    if (id != 0 || !qApp)
        return FALSE;
    // The built-in tree images.
    QStyle* style = QApplication::style();
    const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_DirClosedIcon, QStyle::SP_DirOpenIcon, QStyle::SP_FileIcon};
    m_images.clear();
    for (QStyle::StandardPixmap p : pixmaps)
        m_images << style->standardIcon(p).pixmap(16, 16);
    m_size = QSize(16, 16);
    m_id = 0;
    m_file.clear();
    return TRUE;
}

BOOL CImageListRes::FromPropertyString(const QString& input)
{
    const QString text = input.trimmed();
    if (text.startsWith(kResourcePrefix, Qt::CaseInsensitive)) {
        bool ok = false;
        const int id = text.mid(kResourcePrefix.size()).toInt(&ok);
        return ok ? FromID(id) : FALSE;
    }
    // The last comma separates the width: "tree.bmp,24" gives the file "tree.bmp" and width 24.
    // With no width, or one that is not a number, 0 is passed on and the images are square.
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    const QString file = comma >= 0 ? text.left(comma).trimmed() : text;
    const int width = comma >= 0 ? text.mid(comma + 1).trimmed().toInt() : 0;
    CBitmapRes bitmap;
    if (!bitmap.FromString(file) || !FromBitmap(bitmap, width))
        return FALSE;
    // -1 marks a list that came from a file, which makes ToPropertyString write m_file and not a
    // number.
    m_id = -1;
    m_file = file;
    return TRUE;
}

QString CImageListRes::ToPropertyString() const
{
    if (m_id >= 0)
        return kResourcePrefix + QString::number(m_id);
    if (m_file.isEmpty())
        return {};
    return m_width > 0 ? m_file + QLatin1Char(',') + QString::number(m_width) : m_file;
}

QBrush CBrushRes::FromRGB(COLORREF color)
{
    return QBrush(ColorFromRef(color));
}
