#pragma once

#include "ChartKernel/Packet.h"
#include "platform/Export.h"

// The formula calculator: evaluates formulas over a chart's data stores.
class KAVRA_EXPORT CCalculator {
public:
    // Operation codes of the code-driven operators.
    enum ENOperatorCalcType : int {
        CALC_ADD = 0,
        CALC_SUBTRACT = 1,
        CALC_MULTIPLY = 2,
        CALC_DIVIDE = 3,
        CALC_MODULO = 4,
        CALC_MAX = 5, // the larger of the two
        CALC_MIN = 6, // the smaller of the two
    };
    enum ENOperatorLogicType : int {
        LOGIC_AND = 0,
        LOGIC_OR = 1,
    };
    enum ENOperatorRelateType : int {
        RELATE_GREATER = 0,
        RELATE_GREATER_EQUAL = 1,
        RELATE_LESS = 2,
        RELATE_LESS_EQUAL = 3,
        RELATE_EQUAL = 4,
        RELATE_NOT_EQUAL = 5,
    };

    // Code-driven operators with the length and empty-operand rules of the formula
    // operators (FormulaCalc/SeriesOperators.h), except that a divisor of 0 gives the empty
    // value. A code outside its table computes nothing: the positions from the start on
    // hold the empty value.
    static CPacket CalcOperatorBinary1(ENOperatorCalcType code, const CPacket& a, const CPacket& b);
    static CPacket CalcOperatorBinary2(ENOperatorCalcType code, double a, const CPacket& b);
    static CPacket CalcOperatorBinary3(ENOperatorCalcType code, const CPacket& a, double b);
    static CPacket CalcOperatorLogic(ENOperatorLogicType code, const CPacket& a, const CPacket& b);
    static CPacket CalcOperatorRelate(ENOperatorRelateType code, const CPacket& a, const CPacket& b);
};
