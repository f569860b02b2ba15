// Number, date and line-break utilities of the application object.
#include "AppImpl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

#include <cmath>
#include <limits>

TEST(TextUtilities, FormatThousandsGroupsTheIntegerPart)
{
    const struct {
        const char* in;
        int group;
        const char* out;
    } cases[] = {
        {"", 3, ""},
        {"0012345.50", 3, "12,345.50"},
        {"-12345", 3, "-12,345"},
        {"+1234567", 3, "+1,234,567"},
        {".5", 3, "0.5"},
        {"-.5", 3, "-0.5"},
        {"0", 3, "0"},
        {"000", 3, "0"},
        {"123", 3, "123"},
        {"1234", 3, "1,234"},
        {"123456", 3, "123,456"},
        {"9223372036854775807", 3, "9,223,372,036,854,775,807"},
        {"-0012", 3, "-0,012"}, // zeros after the sign are digits
        {" 1000", 3, "1,000"},
        {"12345678", 4, "1234,5678"},
        {"1.123456789012345678901234567890123456", 3, "1.123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.in);
        CAppImpl::FormatThousands(text, c.group);
        EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(TextUtilities, TruncateCutsTowardZeroOnTheDouble)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {1.239, 2, 1.23},
        {-1.239, 2, -1.23},
        {0.29, 2, 0.29},       // 28.999999... times 100 is still 29 hundredths
        {1.005, 2, 1.0},
        {2.675, 2, 2.67},
        {-0.0001, 2, 0.0},
        {123.456, 0, 123.0},
        {1234.5, -2, 1200.0},
        // Far beyond 32 bits once scaled: a 32-bit cast overflowed here.
        {5000000000.129, 2, 5000000000.12},
        {-98765432109.876, 1, -98765432109.8},
        {1e300, 2, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CAppImpl::TruncateDecimals(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    EXPECT_TRUE(std::isnan(CAppImpl::TruncateDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(TextUtilities, DatePatternIsUpperCasedAndFilledInOrder)
{
    const QDate date(2024, 3, 7);
    EXPECT_EQ(CAppImpl::DateInPattern(QStringLiteral("yyyy-mm-dd"), date), QStringLiteral("2024-03-07"));
    EXPECT_EQ(CAppImpl::DateInPattern(QStringLiteral("YYMMDD"), date), QStringLiteral("240307"));
    EXPECT_EQ(CAppImpl::DateInPattern(QStringLiteral("M/D/YYYY"), date), QStringLiteral("3/7/2024"));
    EXPECT_EQ(CAppImpl::DateInPattern(QStringLiteral("YYYY.M.DD"), QDate(2005, 12, 25)), QStringLiteral("2005.12.25"));
    EXPECT_EQ(CAppImpl::DateInPattern(QString(), date), QString());
}

namespace {

// A prefix of the line is too wide when its width less a twelfth reaches the limit.
bool tooWide(const QFontMetrics& metrics, const QString& text, int width)
{
    const int w = metrics.horizontalAdvance(text);
    return w - w / 12 >= width;
}

} // namespace

TEST(TextUtilities, LineFeedBreaksAtTheMeasuredWidth)
{
    const QFontMetrics metrics(QApplication::font());
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog again and again");
    ASSERT_GT(metrics.horizontalAdvance(line), 200) << "the offscreen platform has a real font";
    for (int width : {40, 80, 150}) {
        const QString out = CAppImpl::MakeLineFeed(line, width, QStringLiteral("|"), metrics);
        const QStringList pieces = out.split(u'|');
        ASSERT_GT(pieces.size(), 1) << width;
        EXPECT_EQ(pieces.join(QString()), line);
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            // Each broken piece is the shortest prefix that is too wide.
            EXPECT_TRUE(tooWide(metrics, pieces[i], width)) << width << " " << pieces[i].toStdString();
            EXPECT_FALSE(tooWide(metrics, pieces[i].chopped(1), width)) << width << " " << pieces[i].toStdString();
        }
        // The last piece is kept whole: it fits but for its last character at most.
        EXPECT_FALSE(tooWide(metrics, pieces.last().chopped(2), width)) << width;
    }
}

TEST(TextUtilities, LineFeedKeepsTextThatFits)
{
    const QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(CAppImpl::MakeLineFeed(QStringLiteral("one\\ntwo\r\nthree"), 10000, QStringLiteral("<br>"), metrics),
              QStringLiteral("one<br>two<br>three"));
    EXPECT_EQ(CAppImpl::MakeLineFeed(QString(), 10000, QStringLiteral("<br>"), metrics), QString());
    // A line of two characters is never broken, however narrow the width.
    EXPECT_EQ(CAppImpl::MakeLineFeed(QStringLiteral("WW"), 1, QStringLiteral("|"), metrics), QStringLiteral("WW"));
    EXPECT_EQ(CAppImpl::MakeLineFeed(QStringLiteral("WWWW"), 1, QStringLiteral("|"), metrics),
              QStringLiteral("W|W|WW"));
}
