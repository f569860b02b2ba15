// The keys of a market item file's section: "%d" is the number of the line, and a section
// reads its lines by those keys.
#include "ChartDataStore/MarketItemSection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <climits>

// The number is written plainly, with its sign and no padding, and it replaces every "%d":
// "A%dB%d" with 2 gives "A2B2". A format without one comes back unchanged.
TEST(MarketItemSection, KeysCarryTheNumberOfTheirLine)
{
    struct Case {
        const char* format;
        int number;
        const char* key;
    };
    const Case cases[] = {
        {"SUBDB_Color%d", 1, "SUBDB_Color1"},   {"BASE_Value%d", 20, "BASE_Value20"},
        {"%d_Name", 7, "7_Name"},               {"VAR_Data%d", 0, "VAR_Data0"},
        {"X%d", -3, "X-3"},                     {"X%d", INT_MIN, "X-2147483648"},
        {"X%d", INT_MAX, "X2147483647"},        {"A%dB%d", 2, "A2B2"},
        {"Plain", 5, "Plain"},                  {"%d", 10, "10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMarketItemSection::Key(c.format, c.number), QString::fromLatin1(c.key)) << c.format << c.number;
}

TEST(MarketItemSection, ASectionReadsItsLinesByTheirKeysAndSaysWhetherItsFileCouldBeRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("item.ind"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[PRICE_YSCALE]\r\nSUBDB_Color2=77\r\nSUBDB_Style2=3\r\nSUBDB_SubType32=9\r\nBASE_CNT=1\r\n"
               "BASE_Value1=1.5\r\n");
    // Closing flushes the text to disk before the section opens the same path.
    file.close();

    const CMarketItemSection read(path, QStringLiteral("PRICE_YSCALE"));
    EXPECT_TRUE(read.Found());
    EXPECT_TRUE(read.Readable());
    MarketItemLine line = read.Line(2, 255);
    // The options go into the record that Line returned, so this call has to come second.
    read.LineOptions(2, line);
    EXPECT_EQ(line.crColor, 77u);
    EXPECT_EQ(line.nStyle, 3);
    EXPECT_EQ(line.nSubType3, 9);
    EXPECT_EQ(read.Line(1, 255).crColor, 255u);
    // A fatal check, because at(0) below needs an entry to exist.
    ASSERT_EQ(read.Bases().size(), 1);
    EXPECT_EQ(read.Bases().at(0).dValue, 1.5);

    // A missing file is not there; a folder is there but cannot be read.
    const CMarketItemSection missing(dir.filePath(QStringLiteral("none.ind")), QStringLiteral("PRICE_YSCALE"));
    EXPECT_FALSE(missing.Found());
    EXPECT_FALSE(missing.Readable());
    const CMarketItemSection folder(dir.path(), QStringLiteral("PRICE_YSCALE"));
    EXPECT_TRUE(folder.Found());
    EXPECT_FALSE(folder.Readable());
}
