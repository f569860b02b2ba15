/*
 * Checks how Windows font sizes and descriptions become Qt fonts: points turn into pixels through
 * the device's pixels per inch, a LOGFONT into a QFont, and a painter's font into text metrics. A
 * negative height is the letter size in pixels, so 9 points at 96 per inch are -12 in a
 * description and 12 in the font. The expected values need the Noto Sans CJK KR and DejaVu Sans
 * families installed and, without a painter, a screen of 96 pixels per inch.
 */
#include "platform/GdiFont.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <climits>

namespace {

// An image whose painter reports the given pixels per inch, as a screen of that setting.
QImage ImageAtDpi(int dpi)
{
    QImage image(40, 20, QImage::Format_RGB32);
    // The image keeps whole dots per metre, and Qt rounds on the way back: 120 per inch becomes
    // 4724, which is 119.99 per inch and reads as 120 again.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

TEST(GdiFont, MulDivRoundsToTheNearestAndRefusesWhatCannotBe)
{
    // Halves go away from zero: 5 * 3 / 2 = 7.5 gives 8, and -7.5 gives -8. A zero denominator or
    // a result beyond int gives -1: 0x40000000 * 4 / 2 is 2147483648, one more than INT_MAX.
    const struct {
        int number, numerator, denominator, result;
    } cases[] = {
        {9, 96, 72, 12},   {9, 120, 72, 15},   {10, 96, 72, 13},  {16, 96, 72, 21},
        {5, 3, 2, 8},      {-5, 3, 2, -8},     {5, -3, 2, -8},    {-5, -3, -2, -8},
        {7, 1, 3, 2},      {1, 1, 0, -1},      {0x40000000, 4, 1, -1},
        {0x40000000, 4, 2, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    EXPECT_EQ(MulDiv(0x40000000, 2, 2), 0x40000000); // the product needs 64 bits
}

TEST(GdiFont, HeightsFromPointsFollowTheDevicesPixelsPerInch)
{
    EXPECT_EQ(FontHeightFromPoints(9, 96), -12);
    EXPECT_EQ(FontHeightFromPoints(9, 120), -15);
    EXPECT_EQ(FontHeightFromPoints(12, 96), -16);
    EXPECT_EQ(FontHeightFromPoints(0, 96), 0);
    // Sizes whose pixels are the least int (a damaged setting's) give the largest height.
    EXPECT_EQ(FontHeightFromPoints(INT_MIN, 72), INT_MAX);
    // -1610612736 * 96 / 72 is -2147483648, whose negative does not fit an int. Two points more
    // give -2147483645.33, rounded to -2147483645, which can be negated as usual.
    EXPECT_EQ(FontHeightFromPoints(-1610612736, 96), INT_MAX);
    EXPECT_EQ(FontHeightFromPoints(-1610612734, 96), 2147483645);

    for (int dpi : {96, 120}) {
        QImage image = ImageAtDpi(dpi);
        QPainter painter(&image);
        EXPECT_EQ(GetDeviceCaps(&painter, LOGPIXELSX), dpi);
        EXPECT_EQ(GetDeviceCaps(&painter, LOGPIXELSY), dpi);
        EXPECT_EQ(GetDeviceCaps(&painter, HORZRES), 40);
        EXPECT_EQ(GetDeviceCaps(&painter, VERTRES), 20);
        EXPECT_EQ(GetDeviceCaps(&painter, BITSPIXEL), 32);
        EXPECT_EQ(FontHeightFromPoints(9, &painter), dpi == 96 ? -12 : -15);
        EXPECT_EQ(CreatePointFont(QStringLiteral("굴림"), 9, &painter).pixelSize(), dpi == 96 ? 12 : 15);
    }
    // Without a device: the primary screen (96 pixels per inch on the offscreen platform).
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(nullptr, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(nullptr, 12345), 0);
}

TEST(GdiFont, DescriptionsBecomeFontsOfTheInstalledKoreanFace)
{
    EXPECT_EQ(FontFamilyForFace(QStringLiteral("굴림")), QStringLiteral("Noto Sans CJK KR"));
    EXPECT_EQ(FontFamilyForFace(QStringLiteral("gulimche")), QStringLiteral("Noto Sans CJK KR"));
    EXPECT_EQ(FontFamilyForFace(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));

    LOGFONT description{};
    description.lfHeight = -12;
    description.lfWeight = FW_SEMIBOLD;
    description.lfItalic = 1;
    description.lfUnderline = 1;
    description.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(description, QStringLiteral("굴림"));
    EXPECT_EQ(LogFontFaceName(description), QStringLiteral("굴림"));
    const QFont font = CreateFontIndirect(description);
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    // QFontInfo names the family really matched, so this fails where the font is not installed;
    // font.family() would only repeat the name asked for.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK KR"));

    // Weight 0 is normal; a height of 0 a default size; a positive height the cell.
    LOGFONT plain{};
    EXPECT_EQ(CreateFontIndirect(plain).weight(), QFont::Normal);
    EXPECT_EQ(CreateFontIndirect(plain).pixelSize(), 12);
    plain.lfHeight = 20;
    const QFont cell = CreateFontIndirect(plain);
    const QFontMetrics metrics(cell);
    // A positive height covers ascent and descent together, so the letter size ends up below 20.
    // The tolerance of 1 is there because whole pixel sizes cannot meet each cell height exactly.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 20, 1);
    EXPECT_LT(cell.pixelSize(), 20);

    // A face longer than the field is cut and stays terminated.
    SetLogFontFaceName(plain, QString(40, u'x'));
    // The field holds 32 characters, the last one for the terminator, so 31 of the 40 remain.
    EXPECT_EQ(LogFontFaceName(plain), QString(31, u'x'));
    EXPECT_EQ(plain.lfFaceName[31], 0);
}

// Fonts made again from the descriptions made last are each description's own: one that
// differs from a font made before in any field the font is made from is not given that font.
TEST(GdiFont, DescriptionsMadeAgainGiveTheirOwnFonts)
{
    LOGFONT base{};
    base.lfHeight = -12;
    base.lfWeight = FW_NORMAL;
    base.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(base, QStringLiteral("굴림"));
    struct Case {
        const char* name;
        void (*change)(LOGFONT&);
    };
    // Each case changes one field of the base, so a lookup that skipped that field would hand back
    // the first font. In the last case the names differ only by the added letter, so the whole
    // name has to be compared.
    const Case cases[] = {
        {"height", [](LOGFONT& d) { d.lfHeight = -13; }},
        {"weight", [](LOGFONT& d) { d.lfWeight = FW_BOLD; }},
        {"italic", [](LOGFONT& d) { d.lfItalic = 1; }},
        {"underline", [](LOGFONT& d) { d.lfUnderline = 1; }},
        {"strike-out", [](LOGFONT& d) { d.lfStrikeOut = 1; }},
        {"quality", [](LOGFONT& d) { d.lfQuality = NONANTIALIASED_QUALITY; }},
        {"face", [](LOGFONT& d) { SetLogFontFaceName(d, QStringLiteral("DejaVu Sans")); }},
        {"face's last letter", [](LOGFONT& d) { SetLogFontFaceName(d, QStringLiteral("굴림X")); }},
    };
    const QFont first = CreateFontIndirect(base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONT changed = base;
        c.change(changed);
        // Made twice: once new, once again, each after the base was made again.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(CreateFontIndirect(base), first);
            const QFont font = CreateFontIndirect(changed);
            EXPECT_NE(font, first);
            EXPECT_EQ(font.pixelSize(), -changed.lfHeight);
            EXPECT_EQ(font.weight(), QFont::Weight(changed.lfWeight));
            EXPECT_EQ(font.italic(), changed.lfItalic != 0);
            EXPECT_EQ(font.underline(), changed.lfUnderline != 0);
            EXPECT_EQ(font.strikeOut(), changed.lfStrikeOut != 0);
            EXPECT_EQ(font.styleStrategy() == QFont::NoAntialias, changed.lfQuality == NONANTIALIASED_QUALITY);
            EXPECT_EQ(font.family(), FontFamilyForFace(LogFontFaceName(changed)));
        }
    }
    // More descriptions than are kept: each still its own font.
    for (int size = 6; size < 30; ++size) {
        LOGFONT d = base;
        d.lfHeight = -size;
        EXPECT_EQ(CreateFontIndirect(d).pixelSize(), size);
    }
    // The base must equal its first font whether it was still kept or had to be made anew.
    EXPECT_EQ(CreateFontIndirect(base), first);
}

TEST(GdiFont, TextMetricsMeasureThePaintersFont)
{
    QImage image = ImageAtDpi(96);
    QPainter painter(&image);
    painter.setFont(CreatePointFont(QStringLiteral("굴림"), 9, &painter, FW_BOLD));
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(&painter, &metrics));
    const QFontMetrics fm(painter.font(), &image);
    EXPECT_EQ(metrics.tmAscent, fm.ascent());
    EXPECT_EQ(metrics.tmDescent, fm.descent());
    EXPECT_EQ(metrics.tmHeight, fm.ascent() + fm.descent());
    // 9 points at 96 per inch are 12 pixels; what the height has beyond them is the internal
    // leading.
    EXPECT_EQ(metrics.tmInternalLeading, metrics.tmHeight - 12);
    EXPECT_GT(metrics.tmAveCharWidth, 0);
    EXPECT_GE(metrics.tmMaxCharWidth, metrics.tmAveCharWidth);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    painter.end();
    // An ended painter has no device to measure on: the call fails and clears the height left by
    // the earlier call.
    EXPECT_FALSE(GetTextMetrics(&painter, &metrics));
    EXPECT_EQ(metrics.tmHeight, 0);
}
