// The moving average of a kind chosen by number.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// The variable average needs 13 bars more than its period before its first value.
constexpr long long kVariableDelay = 13;

bool KindChecks(CCalculator& calc, int s, int period, ENMovingAvgCalcType kind)
{
    return VarPeriodOk(calc, s + (kind == MACT_VARIABLE ? kVariableDelay : 0), period - 1LL);
}

bool IsKind(ENMovingAvgCalcType kind)
{
    return kind >= MACT_EXPONENTIAL && kind <= MACT_ADAPTIVE;
}

// The routine of each kind, called with the same arguments; Source is a series or a column.
template <typename Source>
void CallKind(CCalculator& calc, Source source, CPacket* output, int period, ENMovingAvgCalcType kind, int s)
{
    using Routine = int (CCalculator::*)(Source, CPacket*, int, int);
    static constexpr Routine kRoutines[] = {
        &CCalculator::Basic_EMA,        &CCalculator::Basic_LstSqrMA,     &CCalculator::Basic_SMA,
        &CCalculator::Basic_WeightedMA, &CCalculator::Basic_WellesMA,     &CCalculator::Basic_TriangularMA,
        &CCalculator::Basic_VariableMA, &CCalculator::Basic_ZeroLagExpMA, &CCalculator::Basic_HeometricMA,
        &CCalculator::Basic_HarmonicMA, &CCalculator::Basic_AdaptMA,
    };
    (calc.*kRoutines[kind])(source, output, period, s);
}

} // namespace

int CCalculator::Basic_MovingAVG(CPacket* input, CPacket* output, int period, ENMovingAvgCalcType kind, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int s = FirstBar(start, {input});
    if (!KindChecks(*this, s, period, kind))
        return -1;
    if (IsKind(kind))
        CallKind(*this, input, output, period, kind, s);
    return 0;
}

int CCalculator::Basic_MovingAVG(ENPacketDataType column, CPacket* output, int period, ENMovingAvgCalcType kind,
                                 int start)
{
    if (!KindChecks(*this, start, period, kind))
        return -1;
    if (IsKind(kind))
        CallKind(*this, column, output, period, kind, start);
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_MovingAVG, CPacket*, CPacket*, int, ENMovingAvgCalcType, int);
