// The value columns of the index and watch-list tickers: formats, show flags, order
// digits, the vertical layout of a row and the colour of a change.
#include "../src/TickerColumns.h"

#include "LogCapture.h"

#include "ResourceStore/ColorRes.h"

#include <gtest/gtest.h>

namespace {

const QString kWatchFormats[5] = {"%-11.11s", " %10.10s", " %7.7s", " %6.6s", " %15.15s"};
const QString kIndexFormats[5] = {"%-20.20s", " %10.10s", " %7.7s", " %6.6s", " %15s"};

QList<int> Rights(const QList<tickercolumns::ColumnCell>& cells)
{
    QList<int> rights;
    for (const auto& cell : cells)
        rights << cell.right;
    return rights;
}

} // namespace

TEST(TickerWatchList, FormatsCutAndPad)
{
    const struct {
        const char* format;
        const char* text;
        const char* expected;
    } cases[] = {
        {"%-11.11s", "VNM", "VNM        "},
        {"%-11.11s", "VN30F2601XYZ", "VN30F2601XY"},
        {" %7.7s", "-0.50", "   -0.50"},
        {" %6.6s", "1234567", " 123456"},
        {" %15s", "12345678901234567", " 12345678901234567"},
        {"%-20.20s", "", "                    "},
        {"plain", "x", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tickercolumns::FormatText(QString::fromLatin1(c.format), QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.expected))
            << c.format << " " << c.text;
    // Names are cut by characters, not bytes.
    EXPECT_EQ(tickercolumns::FormatText(QStringLiteral("%-4.4s"), QStringLiteral("Chỉ số VN")), QStringLiteral("Chỉ "));
}

TEST(TickerWatchList, ShowFlagsOrderAndSample)
{
    int shown[4];
    int order[4];
    QString sample;
    ASSERT_TRUE(tickercolumns::ApplyColumns({"1111", "1234", "x", "3"}, kWatchFormats, shown, order, &sample));
    EXPECT_EQ(sample.size(), 53);
    EXPECT_EQ(sample, QStringLiteral("TEST            100.01  100.01 100.01          100.01"));

    ASSERT_TRUE(tickercolumns::ApplyColumns({"1010", "4321"}, kWatchFormats, shown, order, &sample));
    EXPECT_EQ(QList<int>(shown, shown + 4), (QList<int>{1, 0, 1, 0}));
    EXPECT_EQ(QList<int>(order, order + 4), (QList<int>{3, 2, 1, 0}));
    EXPECT_EQ(sample, QStringLiteral("TEST            100.01 100.01"));

    ASSERT_TRUE(tickercolumns::ApplyColumns({"11", "1122"}, kIndexFormats, shown, order, &sample));
    EXPECT_EQ(QList<int>(shown, shown + 4), (QList<int>{1, 1, 0, 0})) << "a missing flag hides its column";
    EXPECT_EQ(QList<int>(order, order + 4), (QList<int>{0, 0, 1, 1})) << "repeated digits are kept";

    for (const char* digits : {"12x4", "123", "12a4", "1204", "1254", ""}) {
        LogCapture log;
        EXPECT_FALSE(tickercolumns::ApplyColumns({"1111", QString::fromLatin1(digits)}, kIndexFormats, shown, order,
                                                 &sample))
            << digits;
        EXPECT_EQ(QList<int>(order, order + 4), (QList<int>{0, 1, 2, 3})) << digits;
        const QStringList lines = log.Texts(QStringLiteral("TickerBar"));
        // The log writes each line of the text as a record of its own.
        EXPECT_EQ(lines.join(QLatin1Char('\n')), QStringLiteral("Invalid field order information. Ignore the order.('%1')\nPlease re - set "
                                                "the ticker bar!!!")
                                     .arg(QString::fromLatin1(digits)));
    }
}

TEST(TickerIndex, VerticalColumnsAndChangeColours)
{
    const int natural[4] = {0, 1, 2, 3};
    const int all[4] = {1, 1, 1, 1};
    // The index ticker: cell 400 wide at scale 1, content 303, values from 100, 3 px kept free.
    EXPECT_EQ(Rights(tickercolumns::ColumnCells(303, 100, 300, natural, all)), (QList<int>{148, 188, 228, 284}));
    // The watch list: content 230, values from 60.
    EXPECT_EQ(Rights(tickercolumns::ColumnCells(230, 60, 230, natural, all)), (QList<int>{102, 137, 172, 221}));
    const int reversed[4] = {3, 2, 1, 0};
    const int lastAndRate[4] = {1, 0, 1, 0};
    const auto cells = tickercolumns::ColumnCells(230, 60, 230, reversed, lastAndRate);
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells.at(0).column, 2);
    EXPECT_EQ(cells.at(0).right, 95);
    EXPECT_EQ(cells.at(1).column, 0);
    EXPECT_EQ(cells.at(1).right, 137);
    // Too narrow for the weights: the edges stop at the limit.
    EXPECT_EQ(Rights(tickercolumns::ColumnCells(100, 60, 50, natural, all)), (QList<int>{50, 50, 50, 50}));

    CColorRes up;
    CColorRes down;
    CColorRes flat;
    up = COLORREF(1);
    down = COLORREF(2);
    flat = COLORREF(3);
    const struct {
        float change;
        COLORREF colour;
    } cases[] = {{-0.5f, 2}, {-0.01f, 2}, {0.0f, 3}, {0.01f, 1}, {1.2f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(tickercolumns::ChangeColor(c.change, up, down, flat), c.colour) << c.change;
}
