// The binary levels of the grammar, loosest first: logic, comparison, addition,
// multiplication. Each level is left-associative and stops at the first token it does not
// take, the error token included.
#include "FormulaCalc/Calculator.h"
#include "FormulaCalc/SeriesOperators.h"

#include <utility>

namespace {

using SeriesOperation = CPacket (*)(const CPacket&, const CPacket&);

SeriesOperation logicOperation(EnTokenTable token)
{
    switch (token) {
    case TOKEN_AND:
        return SeriesAnd;
    case TOKEN_OR:
        return SeriesOr;
    default:
        return nullptr;
    }
}

SeriesOperation relation(EnTokenTable token)
{
    switch (token) {
    case TOKEN_LESS:
        return SeriesLess;
    case TOKEN_LESS_EQUAL:
        return SeriesLessEqual;
    case TOKEN_GREATER:
        return SeriesGreater;
    case TOKEN_GREATER_EQUAL:
        return SeriesGreaterEqual;
    case TOKEN_EQUAL:
        return SeriesEqual;
    case TOKEN_NOT_EQUAL:
        return SeriesNotEqual;
    default:
        return nullptr;
    }
}

SeriesOperation additive(EnTokenTable token)
{
    switch (token) {
    case TOKEN_PLUS:
        return static_cast<SeriesOperation>(SeriesAdd);
    case TOKEN_MINUS:
        return static_cast<SeriesOperation>(SeriesSubtract);
    default:
        return nullptr;
    }
}

SeriesOperation multiplicative(EnTokenTable token)
{
    switch (token) {
    case TOKEN_MULTIPLY:
        return static_cast<SeriesOperation>(SeriesMultiply);
    case TOKEN_DIVIDE:
        return static_cast<SeriesOperation>(SeriesDivide);
    case TOKEN_REMAINDER:
        return static_cast<SeriesOperation>(SeriesRemainder);
    default:
        return nullptr;
    }
}

// The operator loop of a level: while the current token is one of the level's operators,
// combine the value so far with the next operand.
CPacket continueLevel(CCalculator& calculator, CPacket left, SeriesOperation (*operatorOf)(EnTokenTable),
                      CPacket (CCalculator::*operand)())
{
    while (const SeriesOperation operation = operatorOf(calculator.m_eToken)) {
        calculator.TokenFormular();
        left = operation(left, (calculator.*operand)());
    }
    return left;
}

} // namespace

CPacket CCalculator::ParserFormular()
{
    return ParserFormular(RelateOpt());
}

CPacket CCalculator::ParserFormular(CPacket left)
{
    return continueLevel(*this, std::move(left), logicOperation, &CCalculator::RelateOpt);
}

CPacket CCalculator::RelateOpt()
{
    return RelateOpt(ArithLastOpt());
}

CPacket CCalculator::RelateOpt(CPacket left)
{
    return continueLevel(*this, std::move(left), relation, &CCalculator::ArithLastOpt);
}

CPacket CCalculator::ArithLastOpt()
{
    return ArithLastOpt(ArithFirstOpt());
}

CPacket CCalculator::ArithLastOpt(CPacket left)
{
    return continueLevel(*this, std::move(left), additive, &CCalculator::ArithFirstOpt);
}

CPacket CCalculator::ArithFirstOpt()
{
    return ArithFirstOpt(TokenParserOpt());
}

CPacket CCalculator::ArithFirstOpt(CPacket left)
{
    return continueLevel(*this, std::move(left), multiplicative, &CCalculator::TokenParserOpt);
}
