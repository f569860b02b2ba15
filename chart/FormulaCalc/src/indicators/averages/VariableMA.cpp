// The variable average: VIDYA with a momentum period of 9.
#include "core/CoreRoutineBinder.h"
#include "FormulaCalc/Calculator.h"

namespace {
constexpr int kMomentumPeriod = 9;
}

int CCalculator::Basic_VariableMA(CPacket* input, CPacket* output, int period, int start)
{
    return Basic_VIDYA(input, output, kMomentumPeriod, period, start);
}

int CCalculator::Basic_VariableMA(ENPacketDataType column, CPacket* output, int period, int start)
{
    return Basic_VIDYA(column, output, kMomentumPeriod, period, start);
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_VariableMA, CPacket*, CPacket*, int, int);
