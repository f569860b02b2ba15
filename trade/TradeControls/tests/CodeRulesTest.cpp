// The typing rule of the code edit, the search arguments and the history notices.
#include "CodeKeyRules.h"
#include "CodeSearchArgs.h"
#include "CodeSql.h"

#include <gtest/gtest.h>

namespace {

// One key press: the edit's text and selection before it, the character, and the expected verdict.
// passed is compared even when the key is swallowed.
struct CharCase {
    const char* name;
    const char* text;
    int selStart;
    int selEnd;
    char16_t ch;
    bool swallow;
    char16_t passed;
};

// The limit counts the text left after the selection is replaced. Eleven characters plus one fit,
// twelve plus one do not, and twelve fully selected shrink to one. A selection given backwards as
// 5 to 4 still frees one place, so 12 - 1 + 1 fits. Characters outside the rule's range, such as
// the hyphen and the brace, pass even at full length.
const CharCase kCharCases[] = {
    {"LowerLetterUpperCased", "VN", 2, 2, u'm', false, u'M'},
    {"DigitPasses", "VNM", 3, 3, u'1', false, u'1'},
    {"TwelfthCharacterFits", "ABCDEFGHIJK", 11, 11, u'l', false, u'L'},
    {"ThirteenthRefused", "ABCDEFGHIJKL", 12, 12, u'M', true, u'M'},
    {"SelectionIsReplaced", "ABCDEFGHIJKL", 0, 12, u'x', false, u'X'},
    {"ReversedSelection", "ABCDEFGHIJKL", 5, 4, u'q', false, u'Q'},
    {"OutsideRangePassesUnchanged", "ABCDEFGHIJKL", 12, 12, u'-', false, u'-'},
    {"BraceAfterZPassesUnchanged", "ABCDEFGHIJKL", 12, 12, u'{', false, u'{'},
    {"UnderscoreInRangeNotCased", "A", 1, 1, u'_', false, u'_'},
    {"QuoteBelowRangePasses", "A", 1, 1, u'\'', false, u'\''},
};

class CodeCharRuleTest : public ::testing::TestWithParam<CharCase> {};

TEST_P(CodeCharRuleTest, Applies)
{
    const CharCase& c = GetParam();
    const CCodeCharRule rule = CodeCharRule(QString::fromLatin1(c.text), c.selStart, c.selEnd, QChar(c.ch));
    EXPECT_EQ(rule.swallow, c.swallow);
    EXPECT_EQ(rule.ch, QChar(c.passed));
}

// The case name becomes part of the test name, so it has to be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CodeCharRuleTest, ::testing::ValuesIn(kCharCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeSearchArgs, FilterAndPopupText)
{
    EXPECT_EQ(CodeSearchPopupArgs(5, QString(), QStringLiteral("VN"), 1), QStringLiteral("5|VN|NoEnableSearch:1"));
    // A non-empty item filter replaces the type number in the first part; the number 5 no longer
    // appears.
    EXPECT_EQ(CodeSearchPopupArgs(5, QStringLiteral("SF"), QStringLiteral("V"), 0),
              QStringLiteral("Combinate:SF|V|NoEnableSearch:0"));
    EXPECT_EQ(CodeSearchFilter(11, QString()), QStringLiteral("11"));
    // Placed below the combo unless that reaches past the main window's bottom.
    EXPECT_EQ(CodeSearchDialogTop(100, 120, 600), 120);
    // The place below, 520, is too low for a bottom of 600, so the result moves up to 350, which
    // is 150 above the first argument.
    EXPECT_EQ(CodeSearchDialogTop(500, 520, 600), 350);
}

// Types 0 and 2 tell both kinds of listener, 4 sends just 1, and the other listed types send just
// 0. For 12 and -1 the list is empty, so clearing sends no notice.
TEST(CodeHistoryNotices, ByCodeDialogType)
{
    const struct {
        int type;
        QList<int> lParams;
    } cases[] = {{0, {0, 1}}, {2, {0, 1}}, {4, {1}}, {1, {0}}, {3, {0}}, {5, {0}}, {11, {0}}, {12, {}}, {-1, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(HistoryClearedNotices(c.type), c.lParams) << "type " << c.type;
}

} // namespace
