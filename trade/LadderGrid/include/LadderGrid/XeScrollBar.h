#pragma once

#include "LadderGrid/XeScrollBarBase.h"
#include "platform/Export.h"

#include <QImage>
#include <QString>

// The theme bitmaps of the skinned scroll bars, one set for all bars of the process.
struct XeScrollBitmaps {
    enum Index { ArrowUp, ArrowDown, ThumbVert, ChannelVert, ArrowLeft, ArrowRight, ThumbHorz, ChannelHorz, Count };

    // The file of a bitmap name: a name without ".BMP" is taken from the theme folder
    // (Directory::Theme) as "<theme>\<name>.bmp".
    static QString PathOf(const QString& name);
    // Reads the file with the greys of the 3D scheme mapped to the system colours, as a
    // bitmap loaded with LR_LOADMAP3DCOLORS; a null image when the file cannot be read.
    static QImage Load3D(const QString& path);

    void Load();
    // Loads them again when the theme folder is another than the one they were read from:
    // a ladder applies its theme again at every quote snapshot, and a theme's files stay.
    void LoadForTheme();

    QImage images[Count];
    QString themeFolder; // the folder the images were read from
};

// The ladder's skinned scroll bar: painted from eight theme bitmaps shared by all its
// instances (loaded with the first bar, released with the last).
class KAVRA_EXPORT CXeScrollBar : public CXeScrollBarBase {
public:
    CXeScrollBar();
    ~CXeScrollBar() override;

    void DrawScrollBar(QPainter* dc) override;
    // Reads the shared bitmaps again when the theme changed, and repaints.
    void ReloadBitmaps();

    // The shared set while any bar exists, else null.
    static const XeScrollBitmaps* SharedBitmaps(); // test seam
    // How many bars share the set.
    static int InstanceCount(); // test seam

private:
    void DrawArrow(QPainter* dc, const QImage& image, const CRect& rect, int state) const;
    void DrawChannel(QPainter* dc, const QImage& image, const CRect& rect) const;
    void DrawThumb(QPainter* dc, const QImage& image, const CRect& rect, int state) const;
};
