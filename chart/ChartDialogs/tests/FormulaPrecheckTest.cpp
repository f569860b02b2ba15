// The formula pages' syntax pre-check, the name rule and the parameter names a function's
// name carries: pure functions, checked over tables of texts.
#include "ChartDialogs/FormulaPrecheck.h"

#include <gtest/gtest.h>

#include <QString>

using namespace formula_manager;

namespace {

struct PrecheckCase {
    const char* formula;
    int variables;
    int baseLines;
    const char* message; // empty: passes
    int milliseconds;
};

const PrecheckCase kPrecheckCases[] = {
    {"ma(c, 5)", -1, -1, "", 0},
    {"ma(c,5) // (unclosed in a comment", -1, -1, "", 0},
    {"ma((c,5)", -1, -1, "[Syntax Error]'('가 1개 더 많습니다", 1500},
    {"ma(c,5))", -1, -1, "[Syntax Error]')'가 1개 더 많습니다", 1500},
    {"(((a", -1, -1, "[Syntax Error]'('가 3개 더 많습니다", 1500},
    {"a\"b\"c\"", -1, -1, "[Syntax Error]\"개수가 일치하지 않습니다", 1500},
    {"a\"b\"", -1, -1, "", 0},
    // Blanks go before counting, so a blank does not part two commas...
    {"f(a, ,b)", -1, -1, "[Syntax Error]',,' 특수문자는 사용할수 없습니다", 1500},
    // ...unless the text has a comment, which keeps the blanks.
    {"f(a, ,b) // note", -1, -1, "", 0},
    {"c..5", -1, -1, "[Syntax Error]'..' 특수문자는 사용할수 없습니다", 1500},
    // A comment is cut at its line's end only: the next line counts again.
    {"a // (\n(b", -1, -1, "[Syntax Error]'('가 1개 더 많습니다", 1500},
    // Lines are joined without separator: "." at a line end meets "." at the next start.
    {"a.// x\n.b", -1, -1, "[Syntax Error]'..' 특수문자는 사용할수 없습니다", 1500},
    {"c", 9, 19, "", 0},
    {"c", 10, 0, "[Error]최대 허용 변수 초과", 2000},
    {"c", 0, 20, "[Error]최대 허용 기준선 초과", 2000},
    {"c", 10, 20, "[Error]최대 허용 변수 초과", 2000},
    // The syntax rules come before the limits.
    {"(c", 10, 20, "[Syntax Error]'('가 1개 더 많습니다", 1500},
};

TEST(FormulaPrecheck, RulesInOrder)
{
    for (const PrecheckCase& c : kPrecheckCases) {
        const PrecheckResult result = PrecheckFormula(QString::fromUtf8(c.formula), c.variables, c.baseLines);
        const QString expected = QString::fromUtf8(c.message);
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(result.ok, expected.isEmpty());
        EXPECT_EQ(result.message.toStdString(), expected.toStdString());
        EXPECT_EQ(result.milliseconds, c.milliseconds);
    }
}

TEST(FormulaPrecheck, CommentAndBlankHandling)
{
    EXPECT_EQ(PrecheckText(QStringLiteral("a + b\r\nc")), QStringLiteral("a+b\r\nc"));
    EXPECT_EQ(PrecheckText(QStringLiteral("a + b // x\r\nc // y")), QStringLiteral("a + b c "));
    EXPECT_EQ(PrecheckText(QStringLiteral("a\t+ b")), QStringLiteral("a\t+b"));
    EXPECT_EQ(PrecheckText(QString()), QString());
}

TEST(FormulaPrecheck, FunctionParameterNames)
{
    struct Case {
        const char* name;
        QStringList params;
    };
    const Case cases[] = {
        {"MyAvg(a, b)", {"a", "b"}},
        {"MyAvg(a ,b )", {"a", "b"}},
        {"MyAvg", {}},
        {"MyAvg()", {}},
        {"a,b", {"a", "b"}},
        {"f(p1,p2,p3,p4,p5,p6,p7,p8,p9,p10,p11)", {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FunctionParameterNames(QString::fromUtf8(c.name)), c.params);
    }
    EXPECT_EQ(FunctionBaseName(QStringLiteral("MyAvg(a, b)")), QStringLiteral("MyAvg"));
    EXPECT_EQ(FunctionBaseName(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

TEST(FormulaPrecheck, NameRule)
{
    for (const char* allowed : {"MyMA", "내 지표", "a.b"})
        EXPECT_TRUE(IsItemNameAllowed(QString::fromUtf8(allowed))) << allowed;
    for (const char* refused : {" MyMA", "MyMA ", "a:b", "a/b", "a\\b", "a*b", "a?b", "a|b", "a<b", "a>b", "..",
                                "a..b", "C:x", ""})
        EXPECT_FALSE(IsItemNameAllowed(QString::fromUtf8(refused))) << refused;
}

} // namespace
