/*
 * Loads the bar's bitmaps from the current theme folder and recolours their greys to the system
 * colours. Load remembers the folder it used, and LoadForTheme loads again only when that folder
 * has changed. An image that cannot be read stays null, and the drawing code skips it.
 */
#include "LadderGrid/XeScrollBar.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/Paths.h"

namespace {

// The order has to match the index constants of XeScrollBitmaps, since Load stores each image
// under its place here.
const char* const kBitmapNames[XeScrollBitmaps::Count] = {
    "scroll_arrow_up",   "scroll_arrow_down",  "scrollbar_icon",      "vert_channel",
    "scroll_arrow_left", "scroll_arrow_right", "scrollbar_icon_horz", "horz_channel",
};

QString ThemeFolder()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Theme"));
}

} // namespace

QString XeScrollBitmaps::PathOf(const QString& name)
{
    if (name.toUpper().contains(QStringLiteral(".BMP")))
        return name;
    return QStringLiteral("%1\\%2.bmp").arg(ThemeFolder(), name);
}

QImage XeScrollBitmaps::Load3D(const QString& path)
{
    QImage image(ResolvePath(path));
    if (image.isNull())
        return image;
    // One 32-bit QRgb per pixel is what the scan line cast below relies on.
    image = image.convertToFormat(QImage::Format_RGB32);
    const struct {
        QRgb grey;
        int sysColor;
    } map[] = {
        {qRgb(128, 128, 128), COLOR_3DSHADOW},
        {qRgb(192, 192, 192), COLOR_3DFACE},
        {qRgb(223, 223, 223), COLOR_3DLIGHT},
    };
    QRgb to[3];
    for (int i = 0; i < 3; ++i)
        to[i] = ColorFromRef(GetSysColor(map[i].sysColor)).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            for (int i = 0; i < 3; ++i)
                if ((line[x] | 0xFF000000u) == map[i].grey) {
                    line[x] = to[i];
                    // Stops at the first match, so a colour just written is not taken for another
                    // grey and replaced again.
                    break;
                }
    }
    return image;
}

void XeScrollBitmaps::Load()
{
    themeFolder = ThemeFolder();
    for (int i = 0; i < Count; ++i)
        images[i] = Load3D(PathOf(QString::fromLatin1(kBitmapNames[i])));
}

void XeScrollBitmaps::LoadForTheme()
{
    if (ThemeFolder() != themeFolder)
        Load();
}
