// The calculator's code-driven operators over series.
#include "FormulaCalc/Calculator.h"

#include "SeriesCombine.h"

#include <iterator>

using formula::ValueOperation;
using formula::ZeroDivisor;

namespace {

// The code is the index into the table, so the entries must stay in the order of the enum's
// values: code 1 gives Subtract, code 3 Divide. A code outside the table gives null, which the
// combine functions take as "compute nothing". The two lookups below work the same way.
ValueOperation arithmetic(CCalculator::ENOperatorCalcType code)
{
    static const ValueOperation table[] = {formula::Add,       formula::Subtract, formula::Multiply,
                                           formula::Divide,    formula::Remainder, formula::Larger,
                                           formula::Smaller};
    return code >= 0 && code < static_cast<int>(std::size(table)) ? table[code] : nullptr;
}

ValueOperation logic(CCalculator::ENOperatorLogicType code)
{
    static const ValueOperation table[] = {formula::And, formula::Or};
    return code >= 0 && code < static_cast<int>(std::size(table)) ? table[code] : nullptr;
}

ValueOperation relation(CCalculator::ENOperatorRelateType code)
{
    static const ValueOperation table[] = {formula::Greater, formula::GreaterEqual, formula::Less,
                                           formula::LessEqual, formula::Equal,       formula::NotEqual};
    return code >= 0 && code < static_cast<int>(std::size(table)) ? table[code] : nullptr;
}

// Here a divisor of 0 leaves a gap instead of repeating a value: 8/2 followed by 6/0 gives 4 and
// then the empty value.
constexpr ZeroDivisor kEmptyOnZeroDivisor = ZeroDivisor::Empty;

} // namespace

CPacket CCalculator::CalcOperatorBinary1(ENOperatorCalcType code, const CPacket& a, const CPacket& b)
{
    return formula::CombineSeries(a, b, arithmetic(code), kEmptyOnZeroDivisor);
}

// The series is passed first, so the flag true puts the number back on the left: Subtract with a =
// 10 and a series value of 3 gives 7, where CalcOperatorBinary3 with the number 10 gives -7.
CPacket CCalculator::CalcOperatorBinary2(ENOperatorCalcType code, double a, const CPacket& b)
{
    return formula::CombineWithNumber(b, a, true, arithmetic(code), kEmptyOnZeroDivisor);
}

CPacket CCalculator::CalcOperatorBinary3(ENOperatorCalcType code, const CPacket& a, double b)
{
    return formula::CombineWithNumber(a, b, false, arithmetic(code), kEmptyOnZeroDivisor);
}

// And and Or accept every pair of values, so the zero divisor rule has no effect here.
CPacket CCalculator::CalcOperatorLogic(ENOperatorLogicType code, const CPacket& a, const CPacket& b)
{
    return formula::CombineSeries(a, b, logic(code), kEmptyOnZeroDivisor);
}

CPacket CCalculator::CalcOperatorRelate(ENOperatorRelateType code, const CPacket& a, const CPacket& b)
{
    return formula::CombineSeries(a, b, relation(code), kEmptyOnZeroDivisor);
}
