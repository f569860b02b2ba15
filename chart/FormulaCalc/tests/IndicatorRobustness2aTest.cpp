// The stochastics, statistics, directional, volume and breadth indicators with periods,
// factors and kinds far outside their sense: each call computes or is refused, and no value
// it writes is NaN or infinite.
#include "IndicatorFixture.h"

namespace {

// Lists indicator calls as formula text, with %1, %2 and %3 where periods, factors and kinds go,
// and hands the whole list to ExpectFiniteWithOutlandishArguments, which does the filling in and
// the checking. An indicator is covered by adding its call to the table. Calls with more than
// three numbers repeat a placeholder, as CSIndex does with %1, and QMAO_DN takes them in another
// order than QMAO_UP, so the same value lands on different parameters.
const char* const kOscillatorFormulas[] = {
    "Stochastic(c,%1)", "StochasticFast(%1)", "StochasticSlow(%1,%2,%3)", "StochasticOscillator(%1,%2,%3)",
    "StochRSI(c,%1)", "WilliamsR(%1)", "SMI(%1,%2,%3)", "UltimateOscillator(%1,%2,%3)", "RangeIndicator(%1,%2)",
    "RWI_Hi(%1)", "RWI_Lo(%1)", "VHF(c,%1)", "MassIndex(%1)", "RVI(%1)", "RVIoriginal(c,%1)", "Inertia(%1,%2)",
    "RelativeVigorIndex(%1)", "IMI(%1)", "PlusDI(%1)", "MinusDI(%1)", "DX(%1)", "ADX(%1,%2)", "ADXR(%1,%2,%3)",
    "CSIndex(%1,%2,%3,%1)", "Aroon_Up(%1)", "Aroon_Dn(%1)", "AroonOscillator(%1)", "StdDev(c,%1,%2)",
    "StdErrMv(c,%1)", "StdErrBand_Hi(c,%1,%2)", "StdErrBand_Lo(c,%1,%2)", "RSquared(c,%1)", "RSquaredCoefMv(c,o,%1)",
    "RegressionLineMv(c,%1)", "RegressionSlopeMv(c,%1)", "RegressionConstMv(c,%1)", "RankCorrelation(c,%1)",
    "ProjectionBand_Hi(%1)", "ProjectionBand_Lo(%1)", "ProjectionBandwidth(%1)", "ProjectionOscillator(%1,%2)",
    "PFE(c,%1,%2)", "MESAsinewave(%1)", "MESAsinewaveLead(%1)", "TrendScore(c,%1)", "PsychologyLine(c,%1)",
    "NewPsychology(c,%1)", "NeoPsychology(c,%1,%2)", "QMAO(c,%1,%2,%3,%1,%2)", "QMAO_UP(c,%1,%2,%3,%1,%2)",
    "QMAO_DN(c,%3,%2,%1,%2,%1)", "MAEnvelope_Hi(c,%1,%2,%3)", "OBV()", "OBVolMv(%1)", "NVI()", "PVI()", "PVT()",
    "PVrank()", "PVO(%1,%2,%3)", "MoneyFlowIndex(%1)", "MarketFacilitation()", "VAO(%1)", "VR(%1)", "VROC(%1,%2)",
    "KO()", "WilliamsAD()", "AccumDist()", "ArmsEMV(%1)", "ChaikinMoneyFlow(%1)", "ChaikinOscillator(%1,%2)",
    "ChaikinVolatility(%1)", "DemandIdx(%1)", "EMV(%1,%2,%3)", "ForceIndex(%1,%2)", "HerrickPayoffIndex(c,%1,%2)",
};

// IndicatorRobustnessTest.cpp has a test of this same name, so the suite name must differ:
// googletest builds a class name from both, and two equal ones clash when compiled together.
TEST(IndicatorRobustness2a, OutlandishArgumentsNeverGiveNaNOrInfinity)
{
    ExpectFiniteWithOutlandishArguments(kOscillatorFormulas);
}

} // namespace
