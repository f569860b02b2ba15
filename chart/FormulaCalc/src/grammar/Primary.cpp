// The primary level of the grammar: numbers, parentheses, unary operators, assignments and
// names, which resolve in a fixed order among the classes of the language.
#include "FormulaCalc/Calculator.h"
#include "FormulaCalc/SeriesOperators.h"

#include "ChartKernel/ValueRules.h"
#include "Messages.h"
#include "names/NameClasses.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace formula;

namespace {

// A copy of the current name: reading further tokens overwrites the calculator's buffer.
struct NameCopy {
    char16_t text[CCalculator::kNameBufferSize];
    qsizetype size;

    explicit NameCopy(const char16_t* name)
    {
        size = std::char_traits<char16_t>::length(name);
        std::copy_n(name, size + 1, text);
    }
    QStringView view() const { return QStringView(text, size); }
};

} // namespace

CPacket CCalculator::TokenParserOpt()
{
    if (m_nNesting >= kMaxNesting) {
        SetParsingError(QString::fromUtf16(message::kNestedTooDeeply).arg(kMaxNesting));
        return CPacket();
    }
    ++m_nNesting;
    CPacket value = EvaluatePrimary();
    --m_nNesting;
    return value;
}

CPacket CCalculator::EvaluatePrimary()
{
    m_bConstFormular = 0;
    switch (m_eToken) {
    case TOKEN_NUMBER: {
        CPacket value(m_dNumber);
        m_bConstFormular = 1;
        TokenFormular();
        return value;
    }
    case TOKEN_LEFT_PAREN: {
        TokenFormular();
        CPacket value = ParserFormular();
        if (m_eToken == TOKEN_RIGHT_PAREN)
            TokenFormular();
        return value;
    }
    case TOKEN_MINUS: {
        TokenFormular();
        CPacket value = TokenParserOpt();
        // Nothing negated stays nothing (the number form would make it the constant -1).
        return value.GetPacketSize() == 0 ? value : SeriesMultiply(-1.0, value);
    }
    case TOKEN_NOT: {
        TokenFormular();
        return !TokenParserOpt();
    }
    case TOKEN_REMAINDER:
    case TOKEN_RIGHT_PAREN:
    case TOKEN_MULTIPLY:
    case TOKEN_PLUS:
    case TOKEN_COMMA:
    case TOKEN_DIVIDE:
        TokenFormular();
        return TokenParserOpt();
    case TOKEN_SEMICOLON:
        if (m_pszFormular && !*m_pszFormular)
            m_eToken = TOKEN_END;
        else
            TokenFormular();
        return CPacket();
    case TOKEN_END:
        return CPacket();
    case TOKEN_ASSIGN: {
        // '=' after an operator ("x+=1") assigns to the name read last.
        TokenFormular();
        CPacket value = ParserFormular();
        const NameCopy name(m_szCurName);
        if (!IsVariableParam(name.view())) {
            m_strAssignNames.append(name.view().toString());
            m_AssignPackets.push_back(value);
        }
        return value;
    }
    case TOKEN_NAME:
        return ResolveName();
    default:
        if (m_pszFormular && *m_pszFormular)
            ++m_pszFormular;
        SetParsingError(QString::fromUtf16(message::kPrimaryExpected));
        return CPacket();
    }
}

CPacket CCalculator::ResolveName()
{
    const NameCopy copy(m_szCurName);
    const QStringView name = copy.view();

    if (IsConstParam(name)) {
        TokenFormular();
        if (m_eToken == TOKEN_ASSIGN) {
            IsAvailableAssignName(name); // refuses the constant
            return CPacket();
        }
        return ProcessConstParam(name);
    }

    TokenFormular();
    if (m_eToken == TOKEN_ASSIGN) {
        if (!IsAvailableAssignName(name))
            return CPacket();
        TokenFormular();
        CPacket value = ParserFormular();
        // A parameter's assignment is evaluated, not stored; so is one cut short by the end
        // of the text or an error.
        if (m_eToken != TOKEN_END && m_eToken != TOKEN_ERROR && !IsVariableParam(name)) {
            m_strAssignNames.append(name.toString());
            m_AssignPackets.push_back(value);
        }
        return value;
    }

    if (IsVariableParam(name))
        return ApplyBarIndex(LookupVariableParam(name), name, false);
    if (IsDataVariable(name))
        return ApplyBarIndex(ProcessDataVariable(name), name, true);
    if (IsMAVariable(name)) {
        const int kind = MovingAverageKindTable().find(name);
        if (m_eToken == TOKEN_LEFT_PAREN)
            TokenFormular();
        m_dNumber = kind;
        return CPacket(static_cast<double>(kind));
    }
    if (IsMathFunc(name))
        return CallFunction(name, &CCalculator::ProcessMathFunc, CallVariant::Plain);
    if (IsCandleFunc(name))
        return CallFunction(name, &CCalculator::ProcessCandleFunc, CallVariant::Plain);
    if (IsTimeFunc(name))
        return CallFunction(name, &CCalculator::ProcessTimeFunc, CallVariant::Plain);
    if (IsBaseFunc(name))
        return CallFunction(name, &CCalculator::ProcessBaseFunc,
                            SameName(name, u"REC") ? CallVariant::Recursive : CallVariant::Plain);
    if (IsCoreFunc(name))
        return CallFunction(name, &CCalculator::ProcessCoreFunc, CallVariant::Core);
    if (IsBasicFunc(name)) {
        // Without "(" the name stands for the value its last call returned, when there was one.
        if (m_eToken != TOKEN_LEFT_PAREN && GetAssignKey(name) != -1)
            return LookupAssignPacket(GetAssignKey(name));
        return CallFunction(name, &CCalculator::ProcessBasicFunc, CallVariant::User);
    }
    const int key = GetAssignKey(name);
    if (key != -1)
        return ApplyBarIndex(LookupAssignPacket(key), name, false);
    SetParsingError(QString::fromUtf16(message::kUnknownKeyword).arg(name));
    return CPacket();
}

// A value followed by "(n)" is the value n bars earlier.
CPacket CCalculator::ApplyBarIndex(CPacket value, QStringView name, bool dataVariable)
{
    if (m_eToken != TOKEN_LEFT_PAREN)
        return value;
    TokenFormular();
    const CPacket index = ParserFormular();
    if (m_eToken == TOKEN_RIGHT_PAREN || m_eToken == TOKEN_COMMA) {
        TokenFormular();
        return value(TruncateToInt32(index[0]));
    }
    SetParsingError(dataVariable ? QString::fromUtf16(message::kNotAFunction).arg(name, name, name)
                                 : QString::fromUtf16(message::kNeedParen));
    return value;
}

CPacket CCalculator::CallFunction(QStringView name, Evaluator evaluator, CallVariant variant)
{
    if (m_eToken != TOKEN_LEFT_PAREN) {
        SetParsingError(QString::fromUtf16(message::kFunctionDefinition));
        return CPacket();
    }
    TokenFormular();
    CPacket value = (this->*evaluator)(name);

    // One more argument after the function's own shifts the result by that many bars; of the
    // core functions only the moving averages take it.
    if (m_eToken == TOKEN_COMMA) {
        if (variant == CallVariant::Core && !IsMAFunction(name)) {
            SetParsingError(QString::fromUtf16(message::kFunctionNeedParen).arg(name));
            return value;
        }
        const CPacket shift = ParserFormular();
        if (shift.GetPacketSize() < 1)
            return value;
        const int bars = TruncateToInt32(shift[0]);
        if (bars != 0)
            value = value(bars);
    }

    if (m_eToken == TOKEN_END || m_eToken == TOKEN_ERROR)
        return value;
    if (m_eToken == TOKEN_RIGHT_PAREN || m_eToken == TOKEN_COMMA) {
        TokenFormular();
        return value;
    }
    if ((variant == CallVariant::User || variant == CallVariant::Recursive) && m_eToken == TOKEN_SEMICOLON)
        return value;
    SetParsingError(QString::fromUtf16(message::kFunctionNeedParen).arg(name));
    return value;
}
