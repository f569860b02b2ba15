// What a thread keeps for drawing texts and shapes again (the texts' masks, their blends per
// background, their channel tables, the shapes' pixels) stays within the thread's one budget of
// bytes over a long random stream of texts in more fonts than are kept at once, over pictures of
// one value, of a few and of many, with polygons and ellipses among them; while generations are
// let go under it, every picture stays the painter's own.
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include "TextPainter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer's runtime gives it; its header does not come with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define KEPT_TEST_HEAP 1
#elif defined(__GLIBC__)
#include <malloc.h>
#define KEPT_TEST_HEAP 1
#endif

namespace {

#if defined(KEPT_TEST_HEAP)
// The bytes the heap has handed out and not taken back: the sanitizer's allocator stands in for
// the C library's under the address sanitizer, so it is asked there.
long long HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}
#endif

using platform_test::PrepareTextPainter;

// The calling thread's budget set for the test, the default's again after it.
struct BudgetFor {
    explicit BudgetFor(long long bytes) { SetKeptDrawingBudget(bytes); }
    ~BudgetFor() { SetKeptDrawingBudget(0); }
};

std::vector<QFont> ManyFonts()
{
    std::vector<QFont> fonts;
    for (const char* family : {"Noto Sans CJK KR", "DejaVu Sans"})
        for (const int size : {9, 11, 12, 13, 15, 17})
            for (const bool bold : {false, true}) {
                QFont font{QString::fromLatin1(family)};
                font.setPixelSize(size);
                font.setBold(bold);
                fonts.push_back(font);
            }
    return fonts;
}

// Under the texts: one value, a grid of a few, a band of many shades.
void Fill(QImage& image, int kind)
{
    image.fill(QColor(250, 250, 240));
    QPainter p(&image);
    if (kind == 1) {
        for (int x = 0; x < image.width(); x += 9)
            p.fillRect(QRect(x, 0, 1, image.height()), QColor(211, 211, 211));
        p.fillRect(QRect(0, 40, image.width(), 1), QColor(128, 0, 128));
    } else if (kind == 2) {
        for (int x = 0; x < image.width(); ++x)
            p.fillRect(QRect(x, 0, 1, image.height()), QColor((x * 7) % 256, 100, 255 - (x * 5) % 256));
    }
}

} // namespace

TEST(KeptDrawing, WhatIsKeptStaysWithinTheBudgetOverALongStreamOfTexts)
{
    constexpr long long kBudget = 1LL << 20;
    const BudgetFor budget(kBudget);
    ASSERT_EQ(KeptDrawingBudget(), kBudget);
    ASSERT_EQ(KeptDrawingBytes(), 0);
    const std::vector<QFont> fonts = ManyFonts();
    const QString words[] = {QStringLiteral("종가:"), QStringLiteral("시:"), QStringLiteral("거래량"),
                             QStringLiteral("W"), QStringLiteral("\u25B2"), QStringLiteral("10:49:00")};
    const QColor colours[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(17, 130, 200), QColor(255, 255, 255)};
    const QColor red(220, 20, 40), blue(20, 40, 200);
    std::mt19937 random(20270101);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const long long byChannels = TextsDrawnByChannels();
    long long most = 0, largestStep = 0;
    int letGo = 0;
    for (int chunk = 0; chunk < 150; ++chunk) {
        SCOPED_TRACE(testing::Message() << "chunk " << chunk);
        const int kind = chunk % 3;
        const QImage::Format format = chunk % 2 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        QImage ours(220, 90, format), painters(220, 90, format);
        Fill(ours, kind);
        Fill(painters, kind);
        QPainter dc(&ours), theirs(&painters);
        for (int k = 0; k < 50; ++k) {
            // Most texts in a few fonts, the others in any: fonts come and go from the table of
            // the fonts kept.
            const QFont& font = fonts[size_t(pick(4) ? pick(3) : pick(int(fonts.size())))];
            const QColor& colour = colours[pick(4)];
            const bool antialiased = pick(2) == 0;
            // Numbers that change as a market's do, and the same few words again and again.
            const QString text = pick(2) ? QString::number(40000 + pick(20000)) + QLatin1Char(' ') + words[pick(6)]
                                         : words[pick(6)];
            // At any place, in rectangles of a few sizes (a text is kept per size).
            const QRect rect(pick(150) - 10, pick(70) - 5, 60 * (1 + pick(2)), 16 + 4 * pick(2));
            const UINT flags = pick(2) ? 0u : UINT(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            PrepareTextPainter(theirs, font, colour, QRegion(), antialiased);
            theirs.drawText(rect, TextFlagsFromDrawText(flags), text);
            PrepareTextPainter(dc, font, colour, QRegion(), antialiased);
            RECT box{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
            const long long before = KeptDrawingBytes();
            DrawText(&dc, text, &box, flags);
            if (k % 5 == 0) {
                // A small shape, drawn twice (the second time from its kept pixels).
                std::vector<POINT> shape;
                const int count = 3 + pick(4);
                for (int i = 0; i < count; ++i)
                    shape.push_back(POINT{20 + pick(30), 20 + pick(30)});
                QPolygon polygon;
                for (const POINT& p : shape)
                    polygon << QPoint(p.x, p.y);
                const QRect oval(30 + pick(100), 10 + pick(40), 3 + pick(20), 3 + pick(20));
                const QColor& pen = pick(2) ? red : blue;
                for (QPainter* p : {&dc, &theirs}) {
                    p->setPen(QPen(pen, 0));
                    p->setBrush(QBrush(blue));
                }
                for (int twice = 0; twice < 2; ++twice) {
                    Polygon(&dc, shape.data(), count);
                    theirs.drawPolygon(polygon, Qt::OddEvenFill);
                    Ellipse(&dc, RECT{oval.left(), oval.top(), oval.left() + oval.width() + 1, oval.top() + oval.height() + 1});
                    theirs.drawEllipse(oval);
                }
            }
            const long long after = KeptDrawingBytes();
            if (after < before)
                ++letGo;
            else
                largestStep = std::max(largestStep, after - before);
            most = std::max(most, after);
            // The budget's newer half is full before a draw looks anything up; what one draw
            // adds may come on top of either half.
            ASSERT_LE(after, kBudget + 2 * largestStep) << "text " << k;
        }
        dc.end();
        theirs.end();
        ASSERT_TRUE(ours == painters);
    }
    // The stream filled the budget and let its generations go many times, each draw adding
    // little beside it; texts over pixels of many values were drawn from their channel tables.
    EXPECT_GT(most, kBudget / 2);
    EXPECT_GT(letGo, 10);
    EXPECT_LT(largestStep, kBudget / 8);
    EXPECT_GT(TextsDrawnByChannels() - byChannels, 50);
    // What the tables count adds up to what the budget holds, and is what they take of the
    // heap: with every table cleared (the fonts' tables replaced along the stream among them),
    // nothing is left counted, and the heap gives back about what was counted.
    const long long held = KeptDrawingBytes();
#if defined(KEPT_TEST_HEAP)
    const long long inUse = HeapInUse();
#endif
    SetKeptDrawingBudget(kBudget);
    EXPECT_EQ(KeptDrawingBytes(), 0);
#if defined(KEPT_TEST_HEAP)
    const long long freed = inUse - HeapInUse();
    EXPECT_GT(freed, held * 3 / 4);
    EXPECT_LT(freed, held * 5 / 4);
#endif
}

TEST(KeptDrawing, AThreadThatOnlyMeasuresTextsKeepsTheirWidthsWithinTheBudget)
{
    constexpr long long kBudget = 64LL << 10;
    const BudgetFor budget(kBudget);
    QImage image(40, 20, QImage::Format_RGB32);
    QPainter dc(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    dc.setFont(font);
    long long most = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString text = QStringLiteral("거래량 %1").arg(i);
        const CSize size = GetTextExtent(&dc, text);
        ASSERT_EQ(size.cx, QFontMetrics(font, &image).horizontalAdvance(text)) << i;
        most = std::max(most, KeptDrawingBytes());
    }
    EXPECT_GT(most, kBudget / 2);
    EXPECT_LE(most, kBudget + 4096);
}
