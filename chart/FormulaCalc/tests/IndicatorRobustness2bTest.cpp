// The bands, price-level, difference and moving-statistics indicators with periods, factors
// and kinds far outside their sense: each call computes or is refused, never NaN or infinity.
#include "IndicatorFixture.h"

namespace {

const char* const kBandAndLevelFormulas[] = {
    "AR(%1)", "BR(%1)", "BOP(%1)", "CCI(%1)", "CFTPP_Res1()", "CFTPP_Sup2()", "Demark_Res()", "Demark_Mid()",
    "EnergyIndex_Buy(%1)", "EnergyIndex_Sell(%1)", "ERAYBear(%1)", "ERAYBull(%1)", "CBO_Hi(%1)", "CBO_Mid(%1)",
    "CBO_Lo(%1)", "EnvelopePct_Hi(c,h-l,0,%1)", "EnvelopePct_Lo(c,o-12,0,%1)", "DiffRatio(c,%1)", "DiffValue(c,%1)",
    "BSI(c,%1,%2,%3,%1,%2)", "DownAverage(c,%1)", "Accumulate(c-13)", "AccumSwingIndex(%1)", "CovarianceMv(c,o,%1)",
    "DispersionMv(c-7,%1)", "BetaCoefMv(c,o,%1)", "DeTrend(c-12)", "DPO(c,%1)", "ForecastOscillator(c,%1)",
    "Bollinger_Up(c,%2,%1,%3)", "Bollinger_Mid(c,%1,%2)", "Bollinger_Dn(c,%2,%1,%3)", "BollingerWidth(c,%2,%1)",
    "BWI(c,%2,%1,%3)", "DynamicMI(c,%1,%2)", "BinaryWave(%1,%2,%3,%1,%2,%3)",
};

TEST(IndicatorRobustness, BandsLevelsAndMovingStatisticsStayFinite)
{
    ExpectFiniteWithOutlandishArguments(kBandAndLevelFormulas);
}

} // namespace
