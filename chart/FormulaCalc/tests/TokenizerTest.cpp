// Text preparation and the tokens of the formula language.
#include "FormulaCalc/Calculator.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<int>;

// The tokens up to and including the first end-of-statement or error.
Tokens TokensOf(CCalculator& calculator)
{
    Tokens tokens;
    for (int i = 0; i < 20; ++i) {
        tokens.push_back(calculator.TokenFormular());
        if (tokens.back() == TOKEN_SEMICOLON || tokens.back() == TOKEN_ERROR)
            break;
    }
    return tokens;
}

// A prepared formula, as SetCalcInfoFormular leaves it.
Tokens Prepared(const QString& text, CCalculator& calculator)
{
    calculator.SetCalcInfoFormular(text);
    return TokensOf(calculator);
}

// A text read as it stands (the text of a user function is not prepared).
Tokens Raw(const std::u16string& text, CCalculator& calculator)
{
    calculator.m_pszFormular = text.c_str();
    calculator.m_eToken = TOKEN_ERROR;
    return TokensOf(calculator);
}

QString Prepared(const QString& text)
{
    CCalculator calculator;
    calculator.SetCalcInfoFormular(text);
    return QString::fromUtf16(calculator.m_szFormular);
}

constexpr int N = TOKEN_NAME;
constexpr int NUM = TOKEN_NUMBER;
constexpr int END = TOKEN_SEMICOLON;
constexpr int ERR = TOKEN_ERROR;

} // namespace

TEST(Tokenizer, TextPreparation)
{
    const struct {
        QString text;
        QString prepared;
    } cases[] = {
        {"A AND B", "a&&b"},
        {"a and\r\nb", "a&&b"},
        {"a\r\nand b", "a&&b"},
        {"x OR y", "x||y"},
        {"x or\r\ny", "x||y"},
        {"x\r\nor y", "x||y"},
        {"Close \t+\v Open", "close+open"},
        {"a b", "ab"},
        {"band or", "bandor"},
        {"line1\nline2", "line1\nline2"},
        {"종가 + 1", "종가+1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Prepared(c.text), c.prepared) << c.text.toStdString();
}

TEST(Tokenizer, Tokens)
{
    const struct {
        QString text;
        Tokens tokens;
    } cases[] = {
        {"a and b", {N, TOKEN_AND, N, END}},
        {"A AND B", {N, TOKEN_AND, N, END}},
        {"a&&b", {N, TOKEN_AND, N, END}},
        {"a\nand\nb", {N, TOKEN_AND, N, END}},
        {"a\n그리고\nb", {N, TOKEN_AND, N, END}},
        {"a||b", {N, TOKEN_OR, N, END}},
        {"a\n또는\nb", {N, TOKEN_OR, N, END}},
        {"not(a)", {TOKEN_NOT, '(', N, ')', END}},
        {"부정\na", {TOKEN_NOT, N, END}},
        {"!a", {TOKEN_NOT, N, END}},
        {"x<>y", {N, TOKEN_NOT_EQUAL, N, END}},
        {"x!=y", {N, TOKEN_NOT_EQUAL, N, END}},
        {"x=y", {N, TOKEN_ASSIGN, N, END}},
        {"x==y", {N, TOKEN_EQUAL, N, END}},
        {"x<y", {N, TOKEN_LESS, N, END}},
        {"x<=y", {N, TOKEN_LESS_EQUAL, N, END}},
        {"x>y", {N, TOKEN_GREATER, N, END}},
        {"x>=y", {N, TOKEN_GREATER_EQUAL, N, END}},
        {"%()+,-^*/;", {'%', '(', ')', '+', ',', '-', '^', '*', '/', END}},
        {"a*/b", {N, '*', '/', N, END}},
        {"a//b", {N, END}},
        {"a//b\n+c", {N, '+', N, END}},
        {"/*/c", {N, END}},
        {"a/*b", {N, END}},
        {"", {END}},
        {"   ", {END}},
        {"/* only */ // a comment", {END}},
        {"1.2.3", {NUM, END}},
        {"3x", {NUM, ERR}},
        {"a\nb", {N, ERR}},
        {"_x", {N, ERR}},
        {"a&b", {N, ERR}},
        {"a|b", {N, ERR}},
        {"\"", {ERR}},
        {"종가", {N, END}},
    };
    for (const auto& c : cases) {
        CCalculator calculator;
        EXPECT_EQ(Prepared(c.text, calculator), c.tokens) << c.text.toStdString();
    }
}

TEST(Tokenizer, ValuesNamesAndMessages)
{
    CCalculator calculator;
    Prepared("1.2.3", calculator);
    EXPECT_EQ(calculator.m_dNumber, 1.2);
    Prepared("5.", calculator);
    EXPECT_EQ(calculator.m_dNumber, 5.0);
    Prepared("12", calculator);
    EXPECT_EQ(calculator.m_dNumber, 12.0);

    // The number reader on its own: a run of dots converts to 0 (no digit to read), a run of
    // neither digits nor dots is no number; the read position moves past the run.
    const struct {
        const char16_t* text;
        double value;
        int consumed;
    } numbers[] = {{u".", 0.0, 1}, {u"..", 0.0, 2}, {u".5", 0.5, 2}, {u"..5", 0.0, 3}, {u"7.25+", 7.25, 4}, {u"+1", DBL_MAX, 0}};
    for (const auto& n : numbers) {
        CCalculator reader;
        reader.SetCalcInfoFormular(QString::fromUtf16(n.text));
        const char16_t* start = reader.m_pszFormular;
        EXPECT_EQ(reader.GetNumber(), n.value) << QString::fromUtf16(n.text).toStdString();
        EXPECT_EQ(reader.m_pszFormular - start, n.consumed) << QString::fromUtf16(n.text).toStdString();
    }

    calculator.m_eToken = TOKEN_ERROR; // as at the start of a calculation
    calculator.SetCalcInfoFormular("Close_2");
    EXPECT_EQ(calculator.TokenFormular(), TOKEN_NAME);
    EXPECT_EQ(QString::fromUtf16(calculator.m_szCurName), "close_2");

    // '_x': an empty name without moving, then the same character again.
    calculator.m_eToken = TOKEN_ERROR;
    calculator.SetCalcInfoFormular("_x");
    EXPECT_EQ(calculator.TokenFormular(), TOKEN_NAME);
    EXPECT_EQ(QString::fromUtf16(calculator.m_szCurName), "");
    EXPECT_EQ(calculator.m_pszFormular, calculator.m_szFormular);

    // At the end of the text the position stays and every call answers the end again.
    calculator.m_eToken = TOKEN_ERROR;
    calculator.SetCalcInfoFormular("a");
    calculator.TokenFormular();
    EXPECT_EQ(calculator.TokenFormular(), TOKEN_SEMICOLON);
    EXPECT_EQ(calculator.TokenFormular(), TOKEN_SEMICOLON);

    const struct {
        QString text;
        QString message;
    } errors[] = {
        {"a&b", "[Syntax Error] '&' 비트 연산은 지원하지 않습니다"},
        {"a|b", "[Syntax Error] '|' 비트 연산은 지원하지 않습니다"},
        {"3x", "[Syntax Error] need operator"},
        {"\"", "[Syntax Error] Incorrect Chart \""},
        {"a#", "[Syntax Error] Incorrect Chart #"},
    };
    for (const auto& e : errors) {
        CCalculator fresh;
        Prepared(e.text, fresh);
        ASSERT_EQ(fresh.GetParsingErrorCount(), 1) << e.text.toStdString();
        EXPECT_EQ(fresh.GetParsingErrorMsg(0), e.message);
        EXPECT_EQ(fresh.IsInCorrectParsing(), 1);
        EXPECT_EQ(fresh.m_eToken, TOKEN_ERROR);
    }
}

TEST(Tokenizer, UnpreparedTextKeepsBlanksAsSeparators)
{
    // The Korean words are keywords by themselves, not by the preparation.
    CCalculator calculator;
    const std::u16string text = u"a 그리고 b 또는 부정 c";
    EXPECT_EQ(Raw(text, calculator), (Tokens{N, TOKEN_AND, N, TOKEN_OR, TOKEN_NOT, N, END}));
    const std::u16string names = u"Close Open";
    EXPECT_EQ(Raw(names, calculator), (Tokens{N, ERR}));
}
