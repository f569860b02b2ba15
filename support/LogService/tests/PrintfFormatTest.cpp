#include "LogService/PrintfFormat.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(PrintfFormatTest, NumbersMatchTheCLibrary)
{
    char expected[128];
    std::snprintf(expected, sizeof expected, "%d|%5d|%-5d|%05d|%+d|%u|%x|%08X|%o|%.3f|%10.2e|%g|%#x", -12, 34, 56, 78,
                  9, 4000000000u, 255, 0xBEEF, 8, 3.14159, 12345.678, 0.0001, 16);
    EXPECT_EQ(FormatString("%d|%5d|%-5d|%05d|%+d|%u|%x|%08X|%o|%.3f|%10.2e|%g|%#x", -12, 34, 56, 78, 9, 4000000000u,
                           255, 0xBEEF, 8, 3.14159, 12345.678, 0.0001, 16),
              QString::fromLatin1(expected));
}

TEST(PrintfFormatTest, TextsAndLengthModifiers)
{
    const struct {
        QString got;
        QString want;
    } cases[] = {
        {FormatString("%s-%S", QStringLiteral("한글"), "narrow"), QStringLiteral("한글-narrow")},
        {FormatString("[%6s][%-6s][%.2s]", "ab", "cd", "efgh"), "[    ab][cd    ][ef]"},
        {FormatString("%ld %lld %I64d %lu %hd %zu %ls", 1L, 2LL, 3LL, 4UL, short(5), size_t(6), L"wide"),
         "1 2 3 4 5 6 wide"},
        {FormatString("%c%c%c", 'A', u'한', QStringLiteral("xyz")), QStringLiteral("A한x")},
        {FormatString("%*d|%-*d|%.*s", 4, 7, 3, 8, 2, "abc"), "   7|8  |ab"},
        {FormatString("100%% of %d", 5), "100% of 5"},
        {FormatString("%s", static_cast<const char*>(nullptr)), "(null)"},
        // A number where a text is expected and a text where a number is expected.
        {FormatString("%s/%d", 42, QStringLiteral("0101")), "42/0101"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(PrintfFormatTest, MissingArgumentsAndBrokenFormatsAreHarmless)
{
    EXPECT_EQ(FormatString("%s and %d", "one"), "one and %d");
    EXPECT_EQ(FormatString("%d", 1, 2, 3), "1");
    EXPECT_EQ(FormatString("tail %"), "tail %");
    EXPECT_EQ(FormatString("%y %d", 5), "%y 5");
    EXPECT_EQ(FormatString("%*d", 3), "%*d");
    // A long text is never cut by a buffer.
    const QString big(100000, QLatin1Char('x'));
    EXPECT_EQ(FormatString("<%s>", big).size(), big.size() + 2);
}

} // namespace
