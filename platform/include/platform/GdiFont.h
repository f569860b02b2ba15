#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

#include <QFont>
#include <QString>

// Fonts as GDI describes them (LOGFONT, sizes in device units made from points) and what a
// device tells about itself.

// GetDeviceCaps indices.
enum : int {
    HORZRES = 8,
    VERTRES = 10,
    BITSPIXEL = 12,
    PLANES = 14,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
};

// The painter's device's size in pixels, bits per pixel (32 for images and screens, the
// image's depth otherwise), planes (1) and logical pixels per inch; a null or inactive
// painter answers for the primary screen (96 pixels per inch without one). 0 for an
// unknown index.
KAVRA_EXPORT int GetDeviceCaps(QPainter* dc, int index);

// number * numerator / denominator with a 64-bit product, rounded to the nearest integer
// (halves away from zero); -1 when denominator is 0 or the result does not fit an int.
KAVRA_EXPORT int MulDiv(int number, int numerator, int denominator);

constexpr int LF_FACESIZE = 32;

enum : LONG {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_LIGHT = 300,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_HEAVY = 900,
};

enum : BYTE {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    HANGEUL_CHARSET = 129,
};

enum : BYTE {
    DEFAULT_QUALITY = 0,
    NONANTIALIASED_QUALITY = 3,
    ANTIALIASED_QUALITY = 4,
};

// A font description with the layout files and records keep (92 bytes). lfHeight below 0
// is the character height (the em) in device units, above 0 the cell height (ascent plus
// descent), 0 a default size; escapement and orientation in tenths of a degree.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONT) == 92, "LOGFONT keeps its stored size");

// Copies at most LF_FACESIZE - 1 characters of the face and terminates it.
KAVRA_EXPORT void SetLogFontFaceName(LOGFONT& font, const QString& face);
KAVRA_EXPORT QString LogFontFaceName(const LOGFONT& font);

// The height of a font of that many points: -MulDiv(points, logPixelsY, 72) (9 points at
// 96 pixels per inch: -12).
KAVRA_EXPORT LONG FontHeightFromPoints(int points, int logPixelsY);
// The same with the vertical pixels per inch of the painter's device (GetDeviceCaps).
KAVRA_EXPORT LONG FontHeightFromPoints(int points, QPainter* dc);

// The installed family that draws a face name of the screens: the Korean faces of Windows
// ("굴림", "굴림체", "돋움", "바탕" and their Latin names) are Noto Sans CJK KR; any other
// face is taken as it is written.
KAVRA_EXPORT QString FontFamilyForFace(const QString& face);

// The font of a description (CreateFontIndirect): the family for the face, the pixel size
// from the height (a default of 12 pixels for 0), the weight (0 is normal), italic,
// underline and strike-out; NONANTIALIASED_QUALITY draws without antialiasing. Escapement
// and orientation are not part of a QFont: a painter that draws turned text rotates itself.
KAVRA_EXPORT QFont CreateFontIndirect(const LOGFONT& font);
// Whether two descriptions are the same in every field.
KAVRA_EXPORT bool SameLogFont(const LOGFONT& a, const LOGFONT& b);
// A font of that many points on the painter's device (the primary screen for none): the
// description of the face, FontHeightFromPoints and the weight, made by CreateFontIndirect.
KAVRA_EXPORT QFont CreatePointFont(const QString& face, int points, QPainter* dc = nullptr, LONG weight = FW_NORMAL);

// The measures of the painter's font on its device, in pixels.
struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

// FALSE (metrics zeroed) for a null or inactive painter.
KAVRA_EXPORT BOOL GetTextMetrics(QPainter* dc, TEXTMETRIC* metrics);
