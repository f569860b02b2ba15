#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QBrush>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

// A bitmap: a theme bitmap by number or a picture file. Magenta (255, 0, 255) is its
// transparent colour when it is drawn transparently. A bitmap may be a horizontal strip
// of equal cells, drawn one cell at a time.
//
// The int arguments of Draw and Stretch that the callers pass as 0 or 1 before the
// transparent flag are kept for them and have no effect.
class KAVRA_EXPORT CBitmapRes {
public:
    CBitmapRes() = default;

    // The theme bitmap of that number; FALSE (and empty) when there is none.
    BOOL FromID(int id);
    // A picture file: an absolute path, or a name below the image folder (see
    // SetUseDefImgDir) or the theme folders. FALSE (and empty) when it cannot be read.
    BOOL FromString(const QString& name);
    // "res:N" for a theme bitmap, anything else as FromString.
    BOOL FromPropertyString(const QString& text);
    // Relative names are looked up below the image folder (on, the default) or taken
    // from the installation root (off).
    void SetUseDefImgDir(BOOL use) { m_useImageDir = use; }
    // A file under the image folder ("Chart/ChartProp.bmp", "/Chart/x.bmp") or a full
    // path; non-zero when loaded.
    int Load(const QString& path);
    // The same lookup for pictures of any format the image readers know.
    int Load2(const QString& path);
    void SetBitmap(const QImage& image);
    void DeleteObject();

    // Null when nothing is loaded.
    const QPixmap* GetSafeHandle() const { return m_pixmap.isNull() ? nullptr : &m_pixmap; }
    operator const QPixmap*() const { return GetSafeHandle(); }
    const QImage& GetImage() const { return m_image; }
    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }
    QSize GetSize() const { return m_image.size(); }
    // The bitmap with magenta made transparent.
    QPixmap GetTransparentPixmap() const;

    // Draws the whole bitmap with its top-left at the point.
    BOOL Draw(QPainter* painter, const QPoint& point, int reserved = 0, int transparent = 0) const;
    // Draws cell `cell` of a strip of cellCount equal cells.
    BOOL Draw(QPainter* painter, int cell, const QPoint& point, int reserved, int transparent, int cellCount) const;
    BOOL Stretch(QPainter* painter, const QPoint& point, const QSize& size, int reserved = 0, int transparent = 0) const;
    BOOL Stretch(QPainter* painter, int cell, const QPoint& point, const QSize& size, int reserved, int transparent,
                 int cellCount) const;

private:
    bool loadFile(const QString& path);
    QString lookup(const QString& name) const;
    BOOL drawPart(QPainter* painter, const QRect& target, int cell, int cellCount, int transparent) const;

    QImage m_image;
    QPixmap m_pixmap;
    mutable QPixmap m_transparent;
    bool m_useImageDir = true;
};

// A list of equal images cut from a bitmap strip (magenta transparent); the images of
// a tree or a list.
class KAVRA_EXPORT CImageListRes {
public:
    // The theme image list of that number. Image list 0 has a built-in default: 0 a
    // closed folder, 1 an open folder, 2 a screen.
    BOOL FromID(int id);
    // "res:N", or "file.bmp" / "file.bmp,16" (a strip of images of that width; the
    // height when no width is given).
    BOOL FromPropertyString(const QString& text);
    QString ToPropertyString() const;
    void ToPropertyString(QString& text) const { text = ToPropertyString(); }
    // Cuts a strip into images of the given width (the strip's height when 0).
    BOOL FromBitmap(const CBitmapRes& bitmap, int imageWidth = 0);

    int GetImageCount() const { return int(m_images.size()); }
    QSize GetImageSize() const { return m_size; }
    QPixmap GetPixmap(int index) const { return m_images.value(index); }
    QIcon GetIcon(int index) const { return QIcon(m_images.value(index)); }
    const QList<QPixmap>& GetImages() const { return m_images; }

private:
    QList<QPixmap> m_images;
    QSize m_size;
    int m_id = -1;
    QString m_file;
    int m_width = 0;
};

class KAVRA_EXPORT CBrushRes {
public:
    static QBrush FromRGB(COLORREF color);
};
