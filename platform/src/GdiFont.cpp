/*
 * Carries GDI's font calls over to Qt: a LOGFONT becomes a QFont, and a painter's device and font
 * are read back as GDI measures. A size in points runs through GetDeviceCaps and MulDiv to a
 * negative lfHeight, and CreateFontIndirect then has FontOfDescription build the font, with the
 * face mapped to a family. Fonts whose height is zero or negative are kept per thread and found
 * again with SameLogFont, so a description's unused fields must be filled alike each time.
 */
#include "platform/GdiFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <limits>
#include <cstring>

namespace {

constexpr int kDefaultLogPixels = 96;
constexpr int kDefaultPixelSize = 12;

// Stands in for a painter's device. Without a screen the sizes are 0, but the resolution is still
// 96, so that font heights can be worked out.
int ScreenCaps(int index)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
    case HORZRES:
        return screen ? screen->geometry().width() : 0;
    case VERTRES:
        return screen ? screen->geometry().height() : 0;
    case BITSPIXEL:
        return screen ? screen->depth() : 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
        return screen ? qRound(screen->logicalDotsPerInchX()) : kDefaultLogPixels;
    case LOGPIXELSY:
        return screen ? qRound(screen->logicalDotsPerInchY()) : kDefaultLogPixels;
    default:
        return 0;
    }
}

} // namespace

int GetDeviceCaps(QPainter* dc, int index)
{
    // A painter that has not begun, or has ended, is answered for by the primary screen, as a null
    // one is.
    const QPaintDevice* device = dc && dc->isActive() ? dc->device() : nullptr;
    if (!device)
        return ScreenCaps(index);
    switch (index) {
    case HORZRES:
        return device->width();
    case VERTRES:
        return device->height();
    case BITSPIXEL:
        return device->depth();
    case PLANES:
        return 1;
    case LOGPIXELSX:
        return device->logicalDpiX();
    case LOGPIXELSY:
        return device->logicalDpiY();
    default:
        return 0;
    }
}

// At 96 dpi, 11 points give 11 * 96 / 72 = 14 remainder 48; twice 48 reaches 72, so the result is
// 15. A zero divisor or a result outside int gives -1, which a caller can't tell from a true -1.
int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    long long quotient = product / denominator;
    // Division truncates toward zero and the remainder takes the product's sign, hence the
    // absolute values below and a correction that moves away from zero.
    const long long remainder = product % denominator;
    // Rounds to the nearest; a remainder of half the divisor goes away from zero.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return static_cast<int>(quotient);
}

// A name too long is cut to leave room for the closing zero. The whole array is cleared first
// because SameLogFont compares the units after that zero too.
void SetLogFontFaceName(LOGFONT& font, const QString& face)
{
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    const qsizetype length = std::min<qsizetype>(face.size(), LF_FACESIZE - 1);
    for (qsizetype i = 0; i < length; ++i)
        font.lfFaceName[i] = face[i].unicode();
}

// Stops at the array's end as well, so a name that fills it without a closing zero is not read
// past.
QString LogFontFaceName(const LOGFONT& font)
{
    qsizetype length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length] != 0)
        ++length;
    return QString::fromUtf16(font.lfFaceName, length);
}

// The negative sign marks an em height rather than a cell height: 9 points at 96 dpi give -12.
LONG FontHeightFromPoints(int points, int logPixelsY)
{
    // Negated in 64 bits: the one size an int holds without its negative (the least, of a
    // damaged setting's points) gives the largest height, not an overflow.
    const long long height = -static_cast<long long>(MulDiv(points, logPixelsY, 72));
    return LONG(std::min<long long>(height, std::numeric_limits<LONG>::max()));
}

LONG FontHeightFromPoints(int points, QPainter* dc)
{
    return FontHeightFromPoints(points, GetDeviceCaps(dc, LOGPIXELSY));
}

QString FontFamilyForFace(const QString& face)
{
    static const QStringList korean = {
        QStringLiteral("굴림"), QStringLiteral("굴림체"), QStringLiteral("돋움"), QStringLiteral("돋움체"),
        QStringLiteral("바탕"), QStringLiteral("바탕체"), QStringLiteral("궁서"), QStringLiteral("맑은 고딕"),
        QStringLiteral("Gulim"), QStringLiteral("GulimChe"), QStringLiteral("Dotum"), QStringLiteral("DotumChe"),
        QStringLiteral("Batang"), QStringLiteral("BatangChe"), QStringLiteral("Malgun Gothic"),
    };
    // Trimmed before the test, so a name of spaces alone counts as empty and " gulim " still
    // matches the list.
    const QString name = face.trimmed();
    if (name.isEmpty() || korean.contains(name, Qt::CaseInsensitive))
        return QStringLiteral("Noto Sans CJK KR");
    return name;
}

namespace {

// Reads only the face, weight, style flags, quality and height; the other fields don't change the
// font.
QFont FontOfDescription(const LOGFONT& description)
{
    QFont font(FontFamilyForFace(LogFontFaceName(description)));
    // Zero or less means no preference and becomes normal; 1000 is the heaviest weight Qt takes.
    const LONG weight = description.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(description.lfWeight, 1000);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    if (description.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    const LONG height = description.lfHeight;
    if (height == 0) {
        font.setPixelSize(kDefaultPixelSize);
    } else if (height < 0) {
        // The height is held at -INT_MAX before it is negated, so the result always fits an int:
        // -12 gives 12 pixels.
        font.setPixelSize(std::max<LONG>(1, -std::max<LONG>(height, -INT_MAX)));
    } else {
        // A cell height: the em that gives that much ascent and descent in this family.
        font.setPixelSize(std::max(1, int(height)));
        // Measured at a first guess, then scaled: if a height of 20 measures a cell of 24, the em
        // becomes 20 * 20 / 24, rounded to 17. A cell of zero leaves the guess.
        const QFontMetrics metrics(font);
        const int cell = metrics.ascent() + metrics.descent();
        if (cell > 0)
            font.setPixelSize(std::max(1, int(qRound64(double(height) * height / cell))));
    }
    return font;
}

} // namespace

// The face arrays are compared to their full length, so leftovers after the closing zero make two
// equal names differ.
bool SameLogFont(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement
           && a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic
           && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet
           && a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision
           && a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily
           && std::equal(std::begin(a.lfFaceName), std::end(a.lfFaceName), std::begin(b.lfFaceName));
}

QFont CreateFontIndirect(const LOGFONT& description)
{
    // A chart selects the same few fonts over and over (a title's font for each of its pieces):
    // the last ones made are given again. Only descriptions of a pixel height, whose font
    // follows from the description alone (a cell height measures the family installed).
    if (description.lfHeight > 0)
        return FontOfDescription(description);
    struct Made {
        LOGFONT description;
        QFont font;
    };
    constexpr size_t kKept = 8;
    // One table per thread, so no lock is needed.
    thread_local std::array<Made, kKept> made{};
    thread_local size_t count = 0, next = 0;
    // Only slots already filled are searched; an all-zero description would otherwise match an
    // untouched slot and get its default font.
    for (size_t i = 0; i < count; ++i)
        if (SameLogFont(made[i].description, description))
            return made[i].font;
    // The slots are filled in a ring: the ninth different description replaces the first, however
    // often that one was found since.
    Made& slot = made[next];
    slot.description = description;
    slot.font = FontOfDescription(description);
    next = (next + 1) % kKept;
    count = std::min(count + 1, kKept);
    return slot.font;
}

QFont CreatePointFont(const QString& face, int points, QPainter* dc, LONG weight)
{
    // Zeroed so that the fields not set here compare equal from call to call.
    LOGFONT description{};
    description.lfHeight = FontHeightFromPoints(points, dc);
    description.lfWeight = weight;
    description.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFaceName(description, face);
    return CreateFontIndirect(description);
}

BOOL GetTextMetrics(QPainter* dc, TEXTMETRIC* metrics)
{
    if (!metrics)
        return FALSE;
    *metrics = TEXTMETRIC{};
    // The metrics are already zeroed here, so a caller that ignores FALSE reads zeros, not
    // leftovers.
    if (!dc || !dc->isActive())
        return FALSE;
    const QFont font = dc->font();
    const QFontMetrics fm(font, dc->device());
    metrics->tmAscent = fm.ascent();
    metrics->tmDescent = fm.descent();
    metrics->tmHeight = fm.ascent() + fm.descent();
    // A font sized in points has a pixelSize of -1; its em is then estimated from the line height,
    // 20 giving 17.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : qRound(fm.height() * 0.85);
    // The part of the cell above the em: a height of 17 with an em of 14 leaves 3. An em larger
    // than the cell gives 0.
    metrics->tmInternalLeading = std::max(0, int(metrics->tmHeight) - em);
    metrics->tmExternalLeading = std::max(0, fm.leading());
    metrics->tmAveCharWidth = fm.averageCharWidth();
    metrics->tmMaxCharWidth = fm.maxWidth();
    metrics->tmWeight = font.weight();
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    metrics->tmDigitizedAspectX = dpi;
    metrics->tmDigitizedAspectY = dpi;
    // These four characters are fixed values, not looked up in the font.
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFFFC;
    metrics->tmDefaultChar = 0x1F;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = font.italic() ? 1 : 0;
    metrics->tmUnderlined = font.underline() ? 1 : 0;
    metrics->tmStruckOut = font.strikeOut() ? 1 : 0;
    metrics->tmCharSet = DEFAULT_CHARSET;
    return TRUE;
}
