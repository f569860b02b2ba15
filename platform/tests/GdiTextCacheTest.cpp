// DrawText writes texts it has drawn before from the pixels it kept (single-colour masks, and
// blended glyphs kept per colour and background, also over pixels of a few values; antialiased
// text too): each case is drawn through DrawText
// twice, on fresh pictures at two places, and compared pixel for pixel with the painter's own
// drawText of the same call, under the same clip.
#include "platform/GdiText.h"

#include "TextPainter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using platform_test::PrepareTextPainter;

// What lies under the texts besides the background.
enum class Under {
    Background, // nothing: one value
    Stripe, // a stripe of another colour across the text's rows
    Grid, // dotted lines of two colours across and along the rows, as a chart's grid and lines
    Shades, // a band of many shades, more values than the kept texts are drawn over
};

struct Picture {
    QImage image;
    QImage::Format format;
    QColor background;
    Under under;
};

QImage Fresh(const Picture& picture)
{
    QImage image(160, 48, picture.format);
    image.fill(picture.background);
    QPainter p(&image);
    switch (picture.under) {
    case Under::Background: break;
    case Under::Stripe: p.fillRect(QRect(30, 0, 3, 48), QColor(200, 40, 90)); break;
    case Under::Grid:
        for (int i = 0; i < 48; i += 2)
            p.fillRect(QRect(24, i, 1, 1), QColor(211, 211, 211));
        for (int i = 0; i < 160; i += 3)
            p.fillRect(QRect(i, 22, 1, 1), QColor(128, 0, 128));
        p.fillRect(QRect(40, 12, 30, 1), QColor(0, 128, 0));
        break;
    case Under::Shades:
        for (int i = 0; i < 12; ++i)
            p.fillRect(QRect(18 + i, 0, 1, 48), QColor(20 * i, 100, 255 - 20 * i));
        break;
    }
    return image;
}


// Every case drawn through DrawText (twice: the second time from what the first kept) equals the
// painter's drawText; whether some glyph pixel was neither the background nor the colour.
bool KeptTextsMatchThePainter(bool antialiased)
{
    QFont korean(QStringLiteral("Noto Sans CJK KR"));
    korean.setPixelSize(12);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(11);
    bold.setBold(true);
    const std::vector<QFont> fonts{korean, bold, QFont()};
    const std::vector<QString> texts{QStringLiteral("종가:"), QStringLiteral("49,845 "),
                                     QStringLiteral("10:49:00 종가:49,830("), QStringLiteral("시:49,850 고:49,860"),
                                     QStringLiteral("W")};
    const std::vector<QColor> colours{QColor(0, 0, 0), QColor(255, 0, 0), QColor(17, 130, 200)};
    const std::vector<Picture> pictures{
        {QImage(), QImage::Format_RGB32, QColor(255, 255, 255), Under::Background},
        {QImage(), QImage::Format_RGB32, QColor(20, 20, 30), Under::Background},
        {QImage(), QImage::Format_ARGB32_Premultiplied, QColor(240, 236, 200), Under::Background},
        {QImage(), QImage::Format_RGB32, QColor(255, 255, 255), Under::Stripe},
        {QImage(), QImage::Format_RGB32, QColor(255, 255, 255), Under::Grid},
        {QImage(), QImage::Format_ARGB32_Premultiplied, QColor(240, 236, 200), Under::Grid},
        {QImage(), QImage::Format_RGB32, QColor(255, 255, 255), Under::Shades},
    };
    // Clips relative to the text's rectangle: none, a rectangle cutting through the text, two
    // rectangles (a partial redraw's parts), one missing the text.
    const std::vector<std::function<QRegion(QPoint)>> clips{
        [](QPoint) { return QRegion(); },
        [](QPoint at) { return QRegion(at.x() + 7, at.y(), 40, 9); },
        [](QPoint at) { return QRegion(at.x(), at.y(), 12, 30) + QRegion(at.x() + 20, at.y() + 4, 30, 30); },
        [](QPoint at) { return QRegion(at.x() + 130, at.y() + 30, 5, 5); },
        // Right of the band of shades (and of a title's piece before it a partial redraw
        // leaves as it was): only the pixels under the text the clip shows count.
        [](QPoint at) { return QRegion(at.x() + 30, at.y(), 100, 30); },
        [](QPoint at) { return QRegion(at.x(), at.y(), 9, 30) + QRegion(at.x() + 30, at.y() + 2, 60, 9); },
    };
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    bool sawBlendedGlyphs = false;
    for (size_t f = 0; f < fonts.size(); ++f)
        for (size_t t = 0; t < texts.size(); ++t)
            for (size_t c = 0; c < colours.size(); ++c)
                for (size_t k = 0; k < pictures.size(); ++k)
                    for (size_t r = 0; r < clips.size(); ++r)
                        for (const QPoint at : {QPoint(4, 3), QPoint(11, 17)}) {
                            SCOPED_TRACE(testing::Message() << "font " << f << " text " << t << " colour " << c
                                                            << " picture " << k << " clip " << r << " at "
                                                            << at.x() << "," << at.y());
                            const QRect rect(at, QSize(140, 18));
                            const QRegion clip = clips[r](at);
                            QImage expected = Fresh(pictures[k]);
                            QRect drawn;
                            {
                                QPainter p(&expected);
                                PrepareTextPainter(p, fonts[f], colours[c], clip, antialiased);
                                p.drawText(rect, TextFlagsFromDrawText(format), texts[t], &drawn);
                            }
                            QImage image = Fresh(pictures[k]);
                            int height = 0;
                            {
                                QPainter p(&image);
                                PrepareTextPainter(p, fonts[f], colours[c], clip, antialiased);
                                RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
                                height = DrawText(&p, texts[t], &box, format);
                            }
                            EXPECT_EQ(height, drawn.height());
                            EXPECT_EQ(image, expected);
                            if (image != expected)
                                return sawBlendedGlyphs;
                            if (f == 0 && r == 0 && pictures[k].under == Under::Background) {
                                const QRgb back = Fresh(pictures[k]).pixel(0, 0);
                                for (int y = 0; y < expected.height(); ++y)
                                    for (int x = 0; x < expected.width(); ++x) {
                                        const QRgb pixel = expected.pixel(x, y);
                                        sawBlendedGlyphs = sawBlendedGlyphs
                                            || (pixel != back && pixel != colours[c].rgb());
                                    }
                            }
                        }
    return sawBlendedGlyphs;
}

} // namespace

TEST(GdiText, KeptTextsDrawTheSamePixelsAsThePainter)
{
    // The Korean font's glyph edges are blended with the background: the kept-per-background
    // texts were drawn.
    EXPECT_TRUE(KeptTextsMatchThePainter(false));
}

// Antialiased texts (a fresh painter's, as the ladders' cells draw them) are kept per colour
// and background.
TEST(GdiText, KeptAntialiasedTextsDrawTheSamePixelsAsThePainter)
{
    EXPECT_TRUE(KeptTextsMatchThePainter(true));
}

TEST(GdiText, TextsKeptWhileManyNewOnesComeDrawTheSamePixels)
{
    // A text drawn on every repaint among texts that are new each time (a growing volume),
    // more of them than a table of kept texts holds: the kept text, taken from generation to
    // generation, and each new one are what the painter draws.
    QFont korean(QStringLiteral("Noto Sans CJK KR"));
    korean.setPixelSize(12);
    const Picture picture{QImage(), QImage::Format_RGB32, QColor(255, 255, 255), Under::Grid};
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const QRect rect(QPoint(4, 3), QSize(140, 18));
    const auto same = [&](const QString& text) {
        QImage expected = Fresh(picture);
        {
            QPainter p(&expected);
            PrepareTextPainter(p, korean, QColor(17, 130, 200), QRegion());
            p.drawText(rect, TextFlagsFromDrawText(format), text);
        }
        QImage image = Fresh(picture);
        {
            QPainter p(&image);
            PrepareTextPainter(p, korean, QColor(17, 130, 200), QRegion());
            RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
            DrawText(&p, text, &box, format);
        }
        return image == expected;
    };
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(same(QStringLiteral("%1 ").arg(4160 + i))) << i;
        if (i % 7 == 0)
            ASSERT_TRUE(same(QStringLiteral("10:49:00 종가:49,830("))) << i;
    }
}

namespace {

// A picture of random opaque pixels with bars of a few colours over it, as a dense chart's
// candles under the marks drawn on its bars.
QImage RandomPicture(QImage::Format format, std::uint64_t& seed)
{
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(seed >> 33);
    };
    QImage image(120, 60, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | (next() & 0xFFFFFFu));
    QPainter p(&image);
    const QColor bars[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 255)};
    for (int x = 2; x < image.width(); x += 5)
        p.fillRect(QRect(x, int(next() % 30), 2, 10 + int(next() % 20)), bars[next() % 3]);
    return image;
}

} // namespace

TEST(GdiText, BlendedTextsOverPixelsOfManyValuesDrawThePaintersPixels)
{
    // Marks drawn over one another and over pixels of random values (more than the kept texts
    // are drawn over one value at a time): through DrawText and through the painter's own
    // drawText, text after text at random places under random clips, the pictures equal.
    QFont korean(QStringLiteral("Noto Sans CJK KR"));
    korean.setPixelSize(12);
    QFont larger(QStringLiteral("Noto Sans CJK KR"));
    larger.setPixelSize(15);
    larger.setBold(true);
    const std::vector<QFont> fonts{korean, larger, QFont()};
    const std::vector<QString> texts{QStringLiteral("\u2192"), QStringLiteral("\u25B2"), QStringLiteral("\u2191"),
                                     QStringLiteral("종가:"), QStringLiteral("W"), QStringLiteral("49,845")};
    const std::vector<QColor> colours{QColor(255, 0, 0), QColor(17, 130, 200), QColor(0, 0, 0),
                                      QColor(255, 255, 255)};
    const long long before = TextsDrawnByChannels();
    std::uint64_t seed = 20270101;
    const auto next = [&seed](int n) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((seed >> 33) % std::uint64_t(n));
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const bool antialiased : {false, true})
            for (size_t f = 0; f < fonts.size(); ++f)
                for (size_t t = 0; t < texts.size(); ++t)
                    for (size_t c = 0; c < colours.size(); ++c) {
                        SCOPED_TRACE(testing::Message() << "format " << format << " antialiased " << antialiased
                                                        << " font " << f << " text " << t << " colour " << c);
                        const QImage start = RandomPicture(format, seed);
                        QImage expected = start, image = start;
                        for (int k = 0; k < 24; ++k) {
                            const QRect rect(next(110) - 5, next(56) - 5, 10 + next(30), 14 + next(6));
                            QRegion clip;
                            if (next(3) == 0)
                                clip = QRegion(next(60), 0, 20 + next(60), 60) + QRegion(0, next(40), 120, 8);
                            const UINT flags = next(2) ? 0u : UINT(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
                            QRect drawn;
                            {
                                QPainter p(&expected);
                                PrepareTextPainter(p, fonts[f], colours[c], clip, antialiased);
                                p.drawText(rect, TextFlagsFromDrawText(flags), texts[t], &drawn);
                            }
                            int height = 0;
                            {
                                QPainter p(&image);
                                PrepareTextPainter(p, fonts[f], colours[c], clip, antialiased);
                                RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
                                height = DrawText(&p, texts[t], &box, flags);
                            }
                            ASSERT_EQ(height, drawn.height()) << "text " << k;
                            ASSERT_EQ(image, expected) << "text " << k;
                        }
                    }
    // The blended texts were written from their channel tables, not left to the painter.
    EXPECT_GT(TextsDrawnByChannels() - before, 500);
}
