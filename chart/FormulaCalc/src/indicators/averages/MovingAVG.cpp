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

// The routine of each kind, called with the same arguments; Source is a series or a column.
// Any other kind computes nothing.
template <typename Source>
void CallKind(CCalculator& calc, Source source, CPacket* output, int period, ENMovingAvgCalcType kind, int s)
{
    switch (kind) {
    case MACT_EXPONENTIAL: calc.Basic_EMA(source, output, period, s); break;
    case MACT_LEAST_SQUARES: calc.Basic_LstSqrMA(source, output, period, s); break;
    case MACT_SIMPLE: calc.Basic_SMA(source, output, period, s); break;
    case MACT_WEIGHTED: calc.Basic_WeightedMA(source, output, period, s); break;
    case MACT_WELLES: calc.Basic_WellesMA(source, output, period, s); break;
    case MACT_TRIANGULAR: calc.Basic_TriangularMA(source, output, period, s); break;
    case MACT_VARIABLE: calc.Basic_VariableMA(source, output, period, s); break;
    case MACT_ZERO_LAG_EXPONENTIAL: calc.Basic_ZeroLagExpMA(source, output, period, s); break;
    case MACT_GEOMETRIC: calc.Basic_HeometricMA(source, output, period, s); break;
    case MACT_HARMONIC: calc.Basic_HarmonicMA(source, output, period, s); break;
    case MACT_ADAPTIVE: calc.Basic_AdaptMA(source, output, period, s); break;
    }
}

} // namespace

int CCalculator::Basic_MovingAVG(CPacket* input, CPacket* output, int period, ENMovingAvgCalcType kind, int start)
{
    if (!IsValidInputPacket(input))
        return -1;
    const int s = FirstBar(start, {input});
    if (!KindChecks(*this, s, period, kind))
        return -1;
    CallKind(*this, input, output, period, kind, s);
    return 0;
}

int CCalculator::Basic_MovingAVG(ENPacketDataType column, CPacket* output, int period, ENMovingAvgCalcType kind,
                                 int start)
{
    if (!KindChecks(*this, start, period, kind))
        return -1;
    CallKind(*this, column, output, period, kind, start);
    return 0;
}
FORMULA_CORE_ROUTINE_OVERLOAD(Basic_MovingAVG, CPacket*, CPacket*, int, ENMovingAvgCalcType, int);
