// Every indicator with periods, factors and kinds far outside their sense: each call either
// computes or is refused, and no value it writes is NaN or infinite.
#include "IndicatorFixture.h"

namespace {

// Lists average, range and momentum calls as formula text with %1 to %3 for the outlandish
// numbers, and one test passes the list to the shared helper that fills in and checks them. Calls
// such as TR() have no placeholder and run as written, while PerformancePct(c-13) takes a computed
// series as its source.
const char* const kAverageAndRangeFormulas[] = {
    "SMA(c,%1)", "EMA(c,%1)", "WMA(c,%1)", "WellesMA(c,%1)", "TMA(c,%1)", "VMA(c,%1)", "ZeroLagExpMA(c,%1)",
    "GAvg(c,%1)", "HAvg(c,%1)", "AdaptMA(c,%1)", "LstSqrMA(c,%1)", "MA(c,%1,%2)", "VIDYA(c,%1,%2)", "CMO(c,%1)",
    "DEMA(c,%1)", "TEMA(c,%1)", "T3(c,%1,%2,%3)", "WellesSum(c,%1)", "VolAdjustedMA(%1)", "MAHighLow_Hi(%1,%2)",
    "ATR(%1)", "TR()", "Disparity(c,%1)", "Envelope_Hi(c,%1,%2)", "FillInterval(c,o-12)", "CorCoefMv(c,o,%1)",
    "Pivot_Mid()", "IchimokuTenkan(%1,%2,%3,%1,%2)", "IchimokuKijun(%2,%1,%3,%2,%1)",
    "IchimokuSenkouSpan1(%1,%2,%3,%1,%2)", "IchimokuSenkouSpan2(%1,%2,%3,%2,%3)", "IchimokuChikou(%1,%2,%3,%1,%3)",
    "PSAR(%1,%2)", "PSARSign(%1,%2)", "WellesVolatility_ARC(%1,%2)", "WellesVolatility_SAR(%1,%2)",
    "WellesVolatility_POS(%1,%2)", "ZigZag(c,%1,%2)", "PriceChannel_Mid(%1)", "SwingIndex(%1)", "Momentum(c,%1)",
    "ROC(c,%1,%2)", "NCO(c,%1)", "PerformancePct(c-13)", "LineOscillator(c,o,%1)", "MACD(c,%1,%2)",
    "MACDOscillator(c,%1,%2,%3)", "PriceOscillator(c,%1,%2,%3)", "PriceOscillatorPct(c,%1,%2,%3)", "TRIX(c,%1)",
    "TSI(c,%1,%2)", "MovingSum(c,%1)", "SONAR(c,%1,%2,%3)", "UpAverage(c,%1)", "RMI(c,%1,%2)", "RSI(c,%1)",
    "NMO(c,%1)", "OmegaIndex(c,%1,%2)", "Qstick(%1)",
};

TEST(IndicatorRobustness, OutlandishArgumentsNeverGiveNaNOrInfinity)
{
    // The array goes in by its own name and without a count, so its length comes from its type; a
    // plain pointer to the table would lose it.
    ExpectFiniteWithOutlandishArguments(kAverageAndRangeFormulas);
}

} // namespace
