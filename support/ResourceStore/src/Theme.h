#pragma once

#include "platform/WinTypes.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QString>

namespace kavra::resources {

// What a property text of a resource number (colour, font, bitmap) starts with.
inline const QString kResourcePrefix = QStringLiteral("res:");

struct ThemeColor {
    QString name;
    QColor color;
};

struct ThemeFont {
    QString name;
    QFont font;
};

struct ThemeImageList {
    QString file;
    int width = 16; // width of one image; the strip's height is the image height
};

struct Theme {
    QString file; // empty for the built-in theme
    QMap<int, ThemeColor> colors;
    QMap<int, ThemeFont> fonts;
    QMap<int, QString> bitmaps;
    QMap<int, ThemeImageList> imageLists;
    QHash<QString, QString> texts;
};

// Copies of the current theme's entries (any thread).
bool LookupColor(int id, ThemeColor* color);
// The colour alone (no copy of its name: controls look colours up for every cell).
bool LookupColorValue(int id, QColor* color);
// The colour as a COLORREF, without taking the theme's lock for the common numbers.
bool LookupColorRef(int id, COLORREF* color);
bool LookupFont(int id, QFont* font);
// The file of a theme bitmap or image list as a real path; empty when the id is unknown.
QString BitmapFile(int id);
bool LookupImageList(int id, ThemeImageList* list);

// A picture file resolved as the theme resolves its own files: an existing absolute path
// as it is, else below the theme's picture folder, the theme file's folder or the image
// folder (the first that has it).
QString ThemePictureFile(const QString& name);

// Parses "#RRGGBB" (also "RRGGBB"), "R,G,B", "RGB(R,G,B)" or a decimal COLORREF.
bool ParseColorText(const QString& text, QColor* color);

} // namespace kavra::resources
