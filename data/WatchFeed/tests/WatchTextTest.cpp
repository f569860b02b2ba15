// The number texts of the watch lists: grouping for display, splitting and reading.
#include "WatchFeed/WatchText.h"

#include <gtest/gtest.h>

namespace {

TEST(WatchText, FormatThousandsGroupsTheIntegerDigits)
{
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"plain", "1234567", "1,234,567"},
        {"leading zeros dropped", "0012345", "12,345"},
        {"zeros after the sign stay", "-001234.50", "-001,234.50"},
        {"zero stays as it came", "0", "0"},
        {"zero with a fraction stays", "0.000", "0.000"},
        {"commas are read away", "1,5", "15"},
        {"regrouped", "12,34,567", "1,234,567"},
        {"a leading dot gets a zero", ".5", "0.5"},
        {"a sign without integer digits", "-.5", "-0.5"},
        {"a plus sign is kept", "+12500", "+12,500"},
        {"a blank before the digits is dropped", " 12500", "12,500"},
        {"three digits need no comma", "125", "125"},
        {"the fraction is not grouped", "1234.56789", "1,234.56789"},
        {"not a number stays", "abc", "abc"},
        {"empty stays", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWatchText::FormatThousands(QString::fromUtf8(c.text)).toStdString(), c.expected) << c.name;
}

TEST(WatchText, SplitTextKeepsEmptyPiecesAndALastOneAfterTheBar)
{
    QStringList pieces{QStringLiteral("stale")};
    EXPECT_EQ(CWatchText::SplitText(QStringLiteral("1|A| 2 ||"), pieces), 1);
    EXPECT_EQ(pieces, (QStringList{"1", "A", " 2 ", "", ""}));
    CWatchText::SplitText(QStringLiteral("no bar"), pieces);
    EXPECT_EQ(pieces, QStringList{"no bar"});
}

TEST(WatchText, NumbersAreReadFromTheLeadingDigitsWithoutCommas)
{
    const struct {
        const char* text;
        int integer;
        double floating;
    } cases[] = {
        {"12,500", 12500, 12500},  {"  -3.75kg", -3, -3.75}, {"abc", 0, 0},     {"", 0, 0},
        {"+7", 7, 7},              {"1e3", 1, 1000},         {".5", 0, 0.5},    {"99999999999", 2147483647, 99999999999.0},
        {"-", 0, 0},               {"1,2.5", 12, 12.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CWatchText::ToInt(QString::fromUtf8(c.text)), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(CWatchText::ToDouble(QString::fromUtf8(c.text)), c.floating) << c.text;
    }
}

} // namespace
