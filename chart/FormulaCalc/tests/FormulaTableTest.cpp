// Formulas over the daily fixture: the grammar, the name classes and their errors.
#include "CalculatorFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The closes are 13, 14, 12, 15, 17, 16, so the literal rows below can be checked by hand: !(c-13)
// is 1 on the first bar alone, and c>=15 on the last three.
const Values kClose = Column(FixtureBars::kClose);
const Values kOpen = Column(FixtureBars::kOpen);
const Values kHigh = Column(FixtureBars::kHigh);

// f is a plain function pointer, so a lambda passed here must not capture; factors such as 1024
// are written into its body.
Values Map(const Values& values, double (*f)(double))
{
    Values mapped;
    for (double v : values)
        mapped.push_back(f(v));
    return mapped;
}

struct TableCase {
    QString formula;
    // Shorter than the six bars when the result starts late: CLOSE(1) has no earlier bar at bar 0
    // and leaves five values. Ignored when errors is not empty.
    Values expected;      // the result from its start index on (when no errors)
    QStringList errors;   // the exact error list; non-empty: the calculation fails
};

// Each row gets its own calculator, so neither a variable such as x nor an error message can carry
// over from one row to the next.
void Check(const TableCase& c)
{
    CalculatorOnDailyBars run;
    const CPacket result = run.Run(c.formula);
    EXPECT_EQ(Errors(run.calculator), c.errors) << c.formula.toStdString();
    // The branch follows the expected errors, not the reported ones, so an unexpected error still
    // has the values and the flag compared.
    if (c.errors.isEmpty()) {
        EXPECT_EQ(Computed(result), c.expected) << c.formula.toStdString();
        EXPECT_EQ(run.calculator.IsInCorrectParsing(), 0) << c.formula.toStdString();
    } else {
        // A failed calculation must show in two places, the start index and the parsing flag,
        // besides its messages.
        EXPECT_EQ(result.GetStartIndex(), CCalculator::kNoValidStart) << c.formula.toStdString();
        EXPECT_EQ(run.calculator.IsInCorrectParsing(), 1) << c.formula.toStdString();
    }
}

} // namespace

// Operators of a kind group from the left: 8-3-2 is 3 and 1<2<0 is (1<2)<0 = 0. "or" and "and"
// share one level, so 1 or 0 and 0 is (1 or 0) and 0 = 0. The last statement gives the result. A
// line break alone does not end a statement, but after a closing bracket the next name starts a
// new one.
TEST(FormulaTable, ArithmeticLogicAndStatements)
{
    const TableCase cases[] = {
        {"1+2*3", {7}, {}},
        {"(1+2)*3", {9}, {}},
        {"8-3-2", {3}, {}},
        {"8/4/2", {1}, {}},
        {"7%4", {3}, {}},
        {"1 or 0 and 0", {0}, {}},
        {"1 OR 0 AND 0", {0}, {}},
        {"c > o && v > 0", {1, 1, 0, 1, 1, 0}, {}},
        {"c>o\n그리고\nv>0", {1, 1, 0, 1, 1, 0}, {}},
        {"1<2<0", {0}, {}},
        {"-c*2", Map(kClose, [](double v) { return -2 * v; }), {}},
        {"!(c-13)", {1, 0, 0, 0, 0, 0}, {}},
        {"not(c-13)", {1, 0, 0, 0, 0, 0}, {}},
        {"c>o", {1, 1, 0, 1, 1, 0}, {}},
        {"c<>o", {1, 1, 1, 1, 1, 1}, {}},
        {"c>=15", {0, 0, 0, 1, 1, 1}, {}},
        {"2^3", {3}, {}},
        {"1;2;3", {3}, {}},
        {"c;", kClose, {}},
        {"c;;", kClose, {}},
        {"(c", kClose, {}},
        {"+5", {5}, {}},
        {",5", {5}, {}},
        {"", {}, {}},
        {"   ", {}, {}},
        {"// only a comment", {}, {}},
        {"c // close price", kClose, {}},
        {"c /* note */ + 1", Map(kClose, [](double v) { return v + 1; }), {}},
        {"/*/c", kClose, {}},
        {"c*/*open comment", kClose, {}},
        {"x=(c)\ny=o", kOpen, {}},
        {"x=(c)\no", kOpen, {}}, // the last name of the text is a statement of its own
        {"1+", {1}, {}},
        {"^3", {}, {"[Syntax Error] primary expected"}},
        {"x=c\ny=o", {}, {"[Syntax Error] need operator"}},
        {"3x", {}, {"[Syntax Error] need operator"}},
        {"c & o", {}, {"[Syntax Error] '&' 비트 연산은 지원하지 않습니다"}},
        {"c | o", {}, {"[Syntax Error] '|' 비트 연산은 지원하지 않습니다"}},
        {"\"", {}, {"[Syntax Error] Incorrect Chart \"", "[Syntax Error] primary expected"}},
    };
    for (const TableCase& c : cases)
        Check(c);
}

// Names ignore case and appear in lower case in the messages. A bracket after a series counts bars
// back, so CLOSE(1) reads 13 at bar 1; c(-1) reads ahead and leaves the last bar empty. The first
// assignment to a name stays: X=1;X=2;X gives 1. Names of columns, functions and constants cannot
// be assigned.
TEST(FormulaTable, NamesAndAssignments)
{
    const TableCase cases[] = {
        {"c", kClose, {}},
        {"C", kClose, {}},
        {"close", kClose, {}},
        {"CLOSE", kClose, {}},
        {"종가", kClose, {}},
        {"h", kHigh, {}},
        {"고가", kHigh, {}},
        {"v", Column(FixtureBars::kVolume), {}},
        {"date", Column(FixtureBars::kDateTime), {}},
        {"CLOSE(1)", {13, 14, 12, 15, 17}, {}},
        {"c(c-c+2)", {13, 14, 12, 15}, {}},
        {"c(-1)", {14, 12, 15, 17, 16, E}, {}},
        {"X=CLOSE+1;X", Map(kClose, [](double v) { return v + 1; }), {}},
        {"X=1;X=2;X", {1}, {}},
        {"x=c;x=o;x", kClose, {}},
        {"x=c;x(1)", {13, 14, 12, 15, 17}, {}},
        {"c+=1", Map(kClose, [](double v) { return v + 1; }), {}},
        {"TRUE", {1}, {}},
        {"true", {1}, {}},
        {"FALSE", {0}, {}},
        {"지수이평", {0}, {}},
        {"단순이평", {2}, {}},
        {"적합이평", {10}, {}},
        {"단순이평(", {2}, {}},
        {"NULL", {E, E, E, E, E, E}, {}},
        {"CLOSE(1", {}, {"[Syntax Error] close는 함수가 아닙니다.ex>close(5),close"}},
        {"x=c;x(1", {}, {"[Syntax Error] need ')'"}},
        {"CLOSE=1", {}, {"[Assign Error]close명은 할당변수로 사용할수 없습니다"}},
        {"true=1", {}, {"[Assign Error]true명은 할당변수로 사용할수 없습니다"}},
        {"sum=1", {}, {"[Assign Error]sum명은 할당변수로 사용할수 없습니다"}},
        {"rsi=1", {}, {"[Assign Error]rsi명은 할당변수로 사용할수 없습니다"}},
        {"단순이평=1", {}, {"[Assign Error]단순이평명은 할당변수로 사용할수 없습니다"}},
        {"ABS+1", {}, {"[Syntax Error] 함수정의 오류"}},
        {"FOO", {}, {"[Syntax Error] Unknown Keyword foo"}},
        {"OI", {}, {"[Packet Error] oi Is NULL "}},
        {"ADV", {}, {"[Packet Error] adv Is NULL "}},
        {"amount", {}, {"[Packet Error] amount Is NULL "}},
    };
    for (const TableCase& c : cases)
        Check(c);
}

// Rows stand on both sides of each limit: a name of 99 characters is merely unknown, one of 100 is
// too long. The nesting rows stay below 2047 characters, so the depth limit is what refuses them.
// 999 minus signs are an odd number and leave -c.
TEST(FormulaTable, InputTooLargeForTheBuffersIsRefused)
{
    const QString name99(99, u'n');
    const QString name100(100, u'n');
    QString sum2047 = "c";
    // One character plus 1023 times two makes 2047, the longest formula accepted, and it adds up
    // 1024 closes. The extra semicolon in the row after it goes one over.
    for (int i = 0; i < 1023; ++i)
        sum2047 += "+c";
    const TableCase cases[] = {
        {name99, {}, {"[Syntax Error] Unknown Keyword " + name99}},
        {name100 + "+1",
         {},
         {"[Syntax Error] Name Is Longer Than 99 Characters: " + name99 + "...", "[Syntax Error] primary expected"}},
        {QString(100, u'1'), {}, {"[Syntax Error] Number Is Longer Than 99 Characters", "[Syntax Error] primary expected"}},
        {"1" + QString(3000, u' ') + "+1", {2}, {}}, // blanks are removed before the length counts
        {sum2047, Map(kClose, [](double v) { return 1024 * v; }), {}},
        {sum2047 + ";", {}, {"[Syntax Error] Formula Is Longer Than 2047 Characters"}},
        {QString(999, u'(') + "c", kClose, {}},
        {QString(999, u'-') + "c", Map(kClose, [](double v) { return -v; }), {}},
        {QString(1000, u'(') + "c", {}, {"[Syntax Error] Formula Is Nested More Than 1000 Levels Deep"}},
        {QString(1500, u'-') + "1", {}, {"[Syntax Error] Formula Is Nested More Than 1000 Levels Deep"}},
    };
    for (const TableCase& c : cases)
        Check(c);

    // A refused formula does not leave the one before it in force; a valid one replaces it.
    CalculatorOnDailyBars run;
    EXPECT_EQ(Computed(run.Run("c")), kClose);
    // 3000 characters are refused; values here would mean that "c" from the run before was
    // calculated again.
    EXPECT_EQ(run.Run(QString(3000, u'c')).GetStartIndex(), CCalculator::kNoValidStart);
    // Clears the message of the refusal, so that the last check speaks for "o" alone.
    run.calculator.InitErrorLists();
    // The opens differ from the closes on every bar, so a formula left over from the first run
    // could not pass here.
    EXPECT_EQ(Computed(run.Run("o")), kOpen);
    EXPECT_TRUE(Errors(run.calculator).isEmpty());
}
