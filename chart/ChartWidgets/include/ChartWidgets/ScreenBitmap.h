#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QPixmap>

class QImage;

// A picture from an image file, a resource or bytes, in any format the image readers know,
// rendered at the screen's resolution: its physical size (HIMETRIC, 0.01 mm) becomes
// pixels at the screen's pixels per inch.
class KAVRA_EXPORT CScreenBitmap {
public:
    // Background 0xFFFFFFFF leaves transparent parts transparent; another colour fills them.
    BOOL LoadImageW(const QString& path, COLORREF background);
    // A resource of the name and type ("<type>/<name>" among the program's resources).
    BOOL LoadImageW(const QString& name, const QString& type, COLORREF background);
    // Without a buffer stores the resource's size; with one copies it when size is enough.
    static BOOL GetResource(const QString& name, const QString& type, void* buffer, int& size);
    // The decoded picture, null on failure; also null for a file too short to hold the
    // picture its header claims, where the format bounds that (PNG, uncompressed BMP).
    static QImage LoadFromBuffer(const BYTE* data, int size);
    // The size of the bitmap a picture is rendered to; empty when it would be refused
    // (wider or higher than 32767 pixels, or more than 64 million).
    static QSize ScreenSize(const QImage& picture);
    // Decodes and renders the bytes of a picture file; a picture whose screen size would be
    // wider or higher than 32767 pixels is refused. On failure the bitmap stays as it was.
    BOOL LoadFromMemory(const BYTE* data, int size, COLORREF background);

    const QPixmap& GetBitmap() const { return m_bitmap; }
    bool IsLoaded() const { return !m_bitmap.isNull(); }

private:
    BOOL Attach(const QImage& picture, COLORREF background);

    QPixmap m_bitmap;
};
