// Numbers DrawText writes and GetTextExtent measures from their glyphs (fonts drawn without
// antialiasing, proven once to give Qt's results) are Qt's own: thousands of numbers of every
// digit count, with signs, separators, decimals, a percent sign and a trailing space, in the
// fonts and sizes the chart draws its marks, labels and titles in, each drawn once through
// DrawText (a number new to it, as a growing volume's) and compared pixel for pixel with the
// painter's drawText of the same call, and measured against QFontMetrics.
#include "platform/GdiText.h"

#include "TextPainter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <vector>

namespace {

using platform_test::PrepareTextPainter;

QFont NumberFont(const QString& family, int pixels, bool antialiased, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (!antialiased)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Numbers as the chart writes them: every digit count from 1 to 12, thousands separators or
// none, a sign, decimals, a rate's percent sign, a title piece's trailing space.
std::vector<QString> ChartNumbers()
{
    std::vector<QString> numbers;
    const QLocale english(QLocale::English);
    quint64 seed = 88172645463325252ull;
    const auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int digits = 1; digits <= 12; ++digits)
        for (int k = 0; k < 40; ++k) {
            qint64 top = 1;
            for (int d = 1; d < digits; ++d)
                top *= 10;
            const qint64 value = digits == 1 ? qint64(next() % 10) : top + qint64(next() % quint64(9 * top));
            QString text = k % 4 == 1 ? QString::number(value) : english.toString(value);
            switch (k % 5) {
            case 1: text.prepend(QLatin1Char('-')); break;
            case 2: text.prepend(QLatin1Char('+')); break;
            default: break;
            }
            if (k % 3 == 1)
                text += QStringLiteral(".%1").arg(next() % 100, 2, 10, QLatin1Char('0'));
            if (k % 7 == 3)
                text += QLatin1Char('%');
            if (k % 6 == 5)
                text += QLatin1Char(' ');
            numbers.push_back(text);
        }
    for (const char* text : {"0", "0.00", "-0.07%", "100.00%", "1,000", "11,111", "88,888,888", ", .-+%", "+9", "9,254",
                             "-1,234,567.89%", "0123456789"})
        numbers.push_back(QString::fromLatin1(text));
    return numbers;
}

struct NumberLayout {
    UINT format;
    QSize size; // the text's rectangle; an empty width: the text's own width
    bool clipped; // a partial redraw's part cutting through the text
    bool lines; // a grid line and an indicator's dotted line under the text
};

} // namespace

TEST(GdiNumberGlyphs, NumbersDrawAndMeasureAsThePainterDoes)
{
    // A number whose glyphs touch one pixel in that rectangle (Qt blends the later glyph over
    // what the earlier left there).
    struct Touching {
        const char* text;
        QSize size;
        UINT format;
    };
    struct Case {
        QFont font;
        bool composed; // the chart's fonts without antialiasing are proven: composed from glyphs
        std::vector<Touching> touching = {}; // composed as well
    };
    const QString korean = QStringLiteral("Noto Sans CJK KR");
    std::vector<Case> cases;
    for (int pixels = 9; pixels <= 16; ++pixels)
        cases.push_back({NumberFont(korean, pixels, false), true});
    cases.push_back({NumberFont(korean, 12, false, true), true});
    cases.push_back({NumberFont(QStringLiteral("DejaVu Sans"), 11, false), true});
    // Fonts whose narrowest and widest characters differ most (the glyphs are drawn alone on
    // pictures as wide as the widest), plain and blended; compared whether composed or not.
    cases.push_back({NumberFont(QStringLiteral("DejaVu Sans"), 16, false, true), false});
    cases.push_back({NumberFont(QStringLiteral("DejaVu Sans"), 10, true), false});
    cases.push_back({NumberFont(korean, 20, true, true), false});
    // Blended glyph edges (the title rows' font): composed per value under them, also where
    // two glyphs touch one pixel.
    cases.push_back({NumberFont(korean, 12, true), true,
                     {{"88,888,888", QSize(60, 17), DT_LEFT}, {"+9", QSize(34, 17), DT_LEFT | DT_NOPREFIX},
                      {"-1,234,567.89%", QSize(86, 17), DT_LEFT | DT_SINGLELINE}}});
    cases.push_back({NumberFont(korean, 13, true), true,
                     {{"9,254", QSize(61, 20), DT_RIGHT | DT_VCENTER | DT_SINGLELINE},
                      {"0123456789", QSize(74, 20), DT_LEFT | DT_SINGLELINE}}});
    // The mark's centred rows, the title's pieces (left, top), right-aligned labels, tight
    // rectangles and narrow ones a long number overflows.
    const std::vector<NumberLayout> layouts{
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, QSize(54, 17), false, false},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, QSize(55, 17), true, false},
        {DT_LEFT, QSize(0, 17), false, false},
        {DT_LEFT | DT_NOPREFIX, QSize(34, 17), false, true},
        {DT_LEFT, QSize(60, 17), true, true},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, QSize(61, 20), false, false},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, QSize(0, 15), false, true},
        {DT_CENTER | DT_SINGLELINE, QSize(0, 12), false, false},
    };
    const std::vector<QString> numbers = ChartNumbers();
    const QColor colours[] = {QColor(255, 255, 255), QColor(0, 0, 0), QColor(17, 130, 200)};
    const QColor back(90, 20, 140);
    const QPoint at(13, 9);
    for (size_t c = 0; c < cases.size(); ++c) {
        const QFont& font = cases[c].font;
        {
            QImage probe(8, 8, QImage::Format_RGB32);
            QPainter p(&probe);
            PrepareTextPainter(p, font, colours[0], QRegion());
            if (cases[c].composed) {
                EXPECT_TRUE(DrawsNumbersFromGlyphs(&p)) << "case " << c;
            }
        }
        for (const Touching& number : cases[c].touching) {
            QImage picture(200, 40, QImage::Format_RGB32);
            picture.fill(back);
            QPainter p(&picture);
            PrepareTextPainter(p, font, colours[0], QRegion());
            const RECT box{13, 9, 13 + number.size.width(), 9 + number.size.height()};
            EXPECT_TRUE(DrawsNumberFromGlyphs(&p, QString::fromLatin1(number.text), box, number.format))
                << "case " << c << " \"" << number.text << "\"";
        }
        for (size_t l = 0; l < layouts.size(); ++l)
            for (size_t n = 0; n < numbers.size(); ++n) {
                const QString& text = numbers[n];
                SCOPED_TRACE(testing::Message() << "case " << c << " layout " << l << " number \"" << text.toStdString()
                                                << "\"");
                const QColor& colour = colours[(n + l) % 3];
                QImage expected(200, 40, QImage::Format_RGB32);
                expected.fill(back);
                if (layouts[l].lines) {
                    QPainter p(&expected);
                    p.fillRect(QRect(at.x() + 8, 0, 1, 40), QColor(211, 211, 211));
                    for (int x = 0; x < 200; x += 3)
                        p.fillRect(QRect(x, at.y() + 7, 1, 1), QColor(128, 0, 128));
                }
                QSize size = layouts[l].size;
                if (size.width() == 0)
                    size.setWidth(QFontMetrics(font, &expected).horizontalAdvance(text));
                const QRect rect(at, size);
                const QRegion clip = layouts[l].clipped ? QRegion(at.x() + 9, at.y() - 3, 17, 30) : QRegion();
                const int flags = TextFlagsFromDrawText(layouts[l].format);
                QImage image = expected;
                QRect drawn;
                {
                    QPainter p(&expected);
                    PrepareTextPainter(p, font, colour, clip);
                    p.drawText(rect, flags, text, &drawn);
                }
                int height = 0;
                int width = 0;
                {
                    QPainter p(&image);
                    PrepareTextPainter(p, font, colour, clip);
                    RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
                    height = DrawText(&p, text, &box, layouts[l].format);
                    width = GetTextExtent(&p, text).cx;
                }
                EXPECT_EQ(width, QFontMetrics(font, &image).horizontalAdvance(text));
                EXPECT_EQ(height, drawn.height());
                ASSERT_EQ(image, expected);
            }
    }
}

// A font new to the thread is proven in steps over its first draws: each number drawn before
// its proof ends and after it is the painter's own, and a proof taken up where it stopped
// holds where the whole one does.
TEST(GdiNumberGlyphs, NumbersDrawnWhileAFontIsProvenInStepsAreThePaintersOwn)
{
    struct Case {
        QFont font;
        bool composed; // proven to compose from its glyphs once the proof ends
    };
    const QString korean = QStringLiteral("Noto Sans CJK KR");
    // Sizes no other case of this program draws in: their proofs start with these draws.
    const std::vector<Case> cases{
        {NumberFont(korean, 17, false), true},
        {NumberFont(korean, 18, false, true), true},
        {NumberFont(korean, 17, true), true},
        {NumberFont(korean, 19, true, true), false},
        {NumberFont(QStringLiteral("DejaVu Sans"), 17, false), false},
        {NumberFont(QStringLiteral("DejaVu Sans"), 15, true), false},
    };
    const QColor colours[] = {QColor(255, 255, 255), QColor(0, 0, 0), QColor(17, 130, 200), QColor(240, 90, 30)};
    const QColor back(90, 20, 140);
    const std::vector<QString> numbers = ChartNumbers();
    const auto drawAll = [&](const Case& c, size_t from, size_t count) {
        for (size_t n = from; n < from + count && n < numbers.size(); ++n) {
            const QString& text = numbers[n];
            SCOPED_TRACE(testing::Message() << c.font.family().toStdString() << ' ' << c.font.pixelSize() << " number \""
                                            << text.toStdString() << "\"");
            const QColor& colour = colours[n % std::size(colours)];
            QImage expected(220, 44, QImage::Format_RGB32);
            expected.fill(back);
            QImage image = expected;
            const QRect rect(11, 7, QFontMetrics(c.font, &expected).horizontalAdvance(text) + int(n % 5), 24);
            const UINT format = n % 2 ? (DT_RIGHT | DT_VCENTER | DT_SINGLELINE) : DT_LEFT;
            QRect drawn;
            {
                QPainter p(&expected);
                PrepareTextPainter(p, c.font, colour, QRegion());
                p.drawText(rect, TextFlagsFromDrawText(format), text, &drawn);
            }
            int height = 0;
            {
                QPainter p(&image);
                PrepareTextPainter(p, c.font, colour, QRegion());
                RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
                height = DrawText(&p, text, &box, format);
            }
            EXPECT_EQ(height, drawn.height());
            ASSERT_EQ(image, expected);
        }
    };
    for (const Case& c : cases) {
        drawAll(c, 0, 40);
        {
            QImage probe(8, 8, QImage::Format_RGB32);
            QPainter p(&probe);
            PrepareTextPainter(p, c.font, colours[0], QRegion());
            if (c.composed) {
                EXPECT_TRUE(DrawsNumbersFromGlyphs(&p)) << c.font.pixelSize();
            }
        }
        drawAll(c, 40, 200);
    }
}
