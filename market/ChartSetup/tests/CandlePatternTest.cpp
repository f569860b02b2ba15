// The candle pattern list a chart hands over and the pattern descriptions.
#include "CandlePatternTokens.h"

#include "CommonKit/XmlParser.h"

#include <gtest/gtest.h>

namespace {

// The last character is the number and the rest is the name. The image is the digit less one, and
// a file number exists for 1 to 4 only. Bb2 gives image 1, group 2 and file 2, while Xx9 gives
// image 8, group 8 and file 0. A 0 or a letter gives -1 for image and group, and a lone "5" leaves
// the name empty.
TEST(CandlePatternList, TokensGiveNameImageGroupAndFile)
{
    struct Case {
        const char* token;
        const char* name;
        int image;
        int group;
        int file;
    };
    // Groups 2 and 3 trade places in the highlight number only.
    const Case cases[] = {{"Aa1", "Aa", 0, 0, 1}, {"Bb2", "Bb", 1, 2, 2}, {"Dd3", "Dd", 2, 1, 3},
                          {"Ee4", "Ee", 3, 3, 4}, {"Xx9", "Xx", 8, 8, 0}, {"Yy0", "Yy", -1, -1, 0},
                          {"Zzq", "Zz", -1, -1, 0}, {"5", "", 4, 4, 0}};
    for (const Case& c : cases) {
        const QList<CandlePatternToken> tokens = ParseCandlePatterns(QString::fromLatin1(c.token));
        ASSERT_EQ(tokens.size(), 1) << c.token;
        EXPECT_EQ(tokens[0].name, QLatin1String(c.name)) << c.token;
        EXPECT_EQ(tokens[0].imageIndex, c.image) << c.token;
        EXPECT_EQ(tokens[0].groupIndex, c.group) << c.token;
        EXPECT_EQ(tokens[0].fileNumber, c.file) << c.token;
    }
}

// Blanks, commas, tabs and line ends count alike, and those at the start or end must not yield
// empty tokens.
TEST(CandlePatternList, AnyRunOfSeparatorsSplitsAndOrderIsKept)
{
    const QList<CandlePatternToken> tokens = ParseCandlePatterns(QStringLiteral("\n Aa1, Bb2\n\tDd3 ,,\r\n"));
    ASSERT_EQ(tokens.size(), 3);
    EXPECT_EQ(tokens[0].name, QStringLiteral("Aa"));
    EXPECT_EQ(tokens[1].name, QStringLiteral("Bb"));
    EXPECT_EQ(tokens[2].name, QStringLiteral("Dd"));
    EXPECT_TRUE(ParseCandlePatterns(QString()).isEmpty());
    EXPECT_TRUE(ParseCandlePatterns(QStringLiteral(" ,\t\n")).isEmpty());
}

// The first Doji node has no overview and is passed over, so the second one wins before "third" is
// reached. That second node is written with lower-case tag and attribute names, which shows that
// only the attribute's value is compared with case.
TEST(CandlePatternList, DescriptionIsTheFirstMatchingNodeWithAnOverview)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<indicators>"
                                              "<NODE NAME='Doji' FULLNAME='x'/>"
                                              "<node name='Doji'><other>no</other><OVERVIEW>second</OVERVIEW></node>"
                                              "<NODE NAME='Doji'><OVERVIEW>third</OVERVIEW></NODE>"
                                              "<NODE NAME='doji'><OVERVIEW>lower</OVERVIEW></NODE>"
                                              "</indicators>")));
    EXPECT_EQ(FindCandleDescription(parser.GetRoot(), QStringLiteral("Doji")), QStringLiteral("second"));
    // The name is compared exactly.
    EXPECT_EQ(FindCandleDescription(parser.GetRoot(), QStringLiteral("doji")), QStringLiteral("lower"));
    EXPECT_EQ(FindCandleDescription(parser.GetRoot(), QStringLiteral("Hammer")), QString());
    CXmlParser other;
    // The node itself would match, but a root with another name gives no description, and neither
    // does an empty node.
    ASSERT_TRUE(other.loadXML(QStringLiteral("<PATTERNS><NODE NAME='Doji'><OVERVIEW>x</OVERVIEW></NODE></PATTERNS>")));
    EXPECT_EQ(FindCandleDescription(other.GetRoot(), QStringLiteral("Doji")), QString());
    EXPECT_EQ(FindCandleDescription(CXmlNode(), QStringLiteral("Doji")), QString());
}

} // namespace
