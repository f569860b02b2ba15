#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// The current theme: numbered colours (the palette), fonts, bitmaps, image lists and
// texts. Until a theme resource file is loaded a built-in theme answers.
//
// A theme resource file is XML; its root (any name) holds, in any order:
//   <Color id="12" name="GridHeadBack">#D6DCE4</Color>
//   <Font id="0" name="Standard" face="Noto Sans CJK KR" size="9" weight="400" italic="0"/>
//   <Bitmap id="100" file="frame_bg.bmp"/>
//   <ImageList id="0" file="TreeImages.bmp" width="16"/>
//   <Text id="Name">Blue</Text>
// Bitmap files are taken from the theme's picture folder (Memory "Directory::Theme"),
// else from the folder of the resource file, else from the image folder. In bitmaps and
// image lists magenta (255, 0, 255) is the transparent colour.

// The palette of the current theme, as cached by the factory.
class KAVRA_EXPORT CColorPalette {
public:
    // Palette numbers in ascending order.
    QList<int> GetIDs() const;
    // One name per palette number, in number order.
    QStringList GetColorNames() const;
    int GetCount() const;
    bool HasColor(int id) const;
    QColor GetColor(int id) const;
    QString GetName(int id) const;
};

class KAVRA_EXPORT CResourceFactory {
public:
    // Loads the theme of the resource file; a missing or broken file is logged and the
    // current theme stays. TRUE when the file was loaded.
    static BOOL DoThemeChange(const QString& resourceFile);
    // The colour table dialog's switch of the process's colour table to that of a file:
    // the same load as DoThemeChange.
    static BOOL OnThemeChange(const QString& resourceFile) { return DoThemeChange(resourceFile); }
    // Back to the built-in theme.
    static void ResetTheme();
    // The resource file of the current theme; empty for the built-in theme.
    static QString GetThemeFile();
    // Grows with every theme change, so that holders of drawn resources can refresh.
    static int GetThemeGeneration();

    static const CColorPalette& GetCachedColor();
    static QString GetThemeText(const QString& id, const QString& defaultText = QString());
};
