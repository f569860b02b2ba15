#include "core/CoreFunctionTable.h"

#include "FormulaCalc/CalculatorTypes.h"
#include "core/CoreRoutineRegistry.h"

#include <cstdlib>
#include <string>
#include <iterator>
#include <string_view>
#include <vector>

namespace formula {

namespace {

// A row as written: the name, the argument kinds, the routine and its parameters in the
// routine's order ("a1".."a6" the formula's arguments, "out" the result, "scratch" a discarded
// work series, "sel" the function's number, "start" the calculation start index, "len-1" the
// last bar, or a number). A second routine, when there is one, is called after the further
// arguments moreKinds are read.
struct RowText {
    const char16_t* name;
    const char* kinds;
    const char* routine;
    const char* params;
    const char* moreKinds = "";
    const char* moreRoutine = nullptr;
    const char* moreParams = "";
};

// Position = ENFormularType. Saved settings rely on the numbers: append, never reorder.
constexpr RowText kRows[] = {
    {u"ABI", "", "Basic_ABI", "out start"},
    {u"AccumDist", "", "Basic_AccumDist", "out start"},
    {u"Accumulate", "s", "Basic_Accumulate", "a1 out start"},
    {u"AccumSwingIndex", "r", "Basic_AccumSwingIndex", "out a1 start"},
    {u"AdaptMA", "si", "Basic_AdaptMA", "a1 out a2 start"},
    {u"ADIssues", "", "Basic_ADIssues", "out start"},
    {u"ADLine", "", "Basic_ADLine", "out start"},
    {u"ADLineBreadth", "", "Basic_ADLineBreadth", "out start"},
    {u"ADRatio", "", "Basic_ADRatio", "out start"},
    {u"ADX", "ii", "Basic_ADX", "out a1 a2 0"},
    {u"ADXR", "iii", "Basic_ADXR", "out a1 a2 a3 0"},
    {u"AR", "i", "Basic_AR", "out a1 start"},
    {u"ARMSIndex", "ii", "Basic_ARMSIndex", "out a1 a2 start"},
    {u"ArmsEMV", "i", "Basic_ArmsEMV", "out a1 start"},
    {u"Aroon", "", nullptr, ""},
    {u"Aroon_Up", "i", "Basic_AroonUp", "out a1 start"},
    {u"Aroon_Dn", "i", "Basic_AroonDn", "out a1 start"},
    {u"AroonOscillator", "i", "Basic_AroonOsc", "out a1 start"},
    {u"ATR", "i", "Basic_ATR", "out a1 start"},
    {u"Avg", "si", "Basic_SMA", "a1 out a2 start"},
    {u"BetaCoefMv", "ssi", "Basic_BetaCoefMv", "a1 a2 out 0 a3 start"},
    {u"BinaryWave", "iiiiii", "Basic_BinaryWave", "out a1 a2 a3 a4 a5 a6 start"},
    {u"Bollinger_Up", "srit", "Basic_BollingerUpDn", "a1 out sel a2 a3 a4 start"},
    {u"Bollinger_Mid", "sit", "Basic_BollingerMid", "a1 out a2 a3 start"},
    {u"Bollinger_Dn", "srit", "Basic_BollingerUpDn", "a1 out sel a2 a3 a4 start"},
    {u"BollingerWidth", "sri", "Basic_BollingerWidth", "a1 out a2 a3 start"},
    {u"BoltonTremblay", "", "Basic_BoltonTremblay", "out start"},
    {u"BOP", "i", "Basic_BOP", "out a1 start"},
    {u"BR", "i", "Basic_BR", "out a1 start"},
    {u"BreadthThrust", "", "Basic_BreadthThrust", "out start"},
    {u"BretzTRIN5", "", "Basic_BretzTRIN5", "out start"},
    {u"BSI", "siiiii", "Basic_BSI", "a1 out a2 a3 a4 a5 a6 start"},
    {u"BWI", "srit", "Basic_BWI", "a1 out a2 a3 a4 start"},
    {u"CBO_Hi", "i", "Basic_CBO", "out a1 sel start"},
    {u"CBO_Mid", "i", "Basic_CBO", "out a1 sel start"},
    {u"CBO_Lo", "i", "Basic_CBO", "out a1 sel start"},
    {u"CCI", "i", "Basic_CCI", "out a1 start"},
    {u"CFTPP", "", nullptr, ""},
    {u"CFTPP_Res1", "", "Basic_CFTPP", "out sel start"},
    {u"CFTPP_Res2", "", "Basic_CFTPP", "out sel start"},
    {u"CFTPP_Sup1", "", "Basic_CFTPP", "out sel start"},
    {u"CFTPP_Sup2", "", "Basic_CFTPP", "out sel start"},
    {u"ChaikinMoneyFlow", "i", "Basic_ChaikinMoneyFlow", "out a1 start"},
    {u"ChaikinOscillator", "ii", "Basic_ChaikinOscillator", "out a1 a2 start"},
    {u"ChaikinVolatility", "i", "Basic_ChaikinVolatility", "out a1 start"},
    {u"CMO", "si", "Basic_CMO", "a1 out a2 start"},
    {u"Compress", "x", nullptr, ""},
    {u"CorCoefMv", "ssi", "Basic_CorCoefMv", "a1 a2 out 0 a3 start"},
    {u"CovarianceMv", "ssi", "Basic_CovarianceMv", "a1 a2 out a3 start"},
    {u"CSIndex", "irrr", "Basic_CSIndex", "out a1 a2 a3 a4 0"},
    {u"CVI", "", "Basic_CVI", "out start"},
    {u"DEMA", "si", "Basic_DEMA", "a1 out a2 start"},
    {u"DemandIdx", "i", "Basic_DemandIdx", "out a1 1 0"},
    {u"Demark", "", nullptr, ""},
    {u"Demark_Res", "", "Basic_Demark", "out sel start"},
    {u"Demark_Mid", "", "Basic_Demark", "out sel start"},
    {u"Demark_Sup", "", "Basic_Demark", "out sel start"},
    {u"DeTrend", "s", "Basic_Detrend", "a1 out 0 len-1"},
    {u"DMI", "", nullptr, ""},
    {u"DIPlus", "i", "Basic_PlusDI", "out a1 0"},
    {u"DIMinus", "i", "Basic_MinusDI", "out a1 0"},
    {u"PlusDI", "i", "Basic_PlusDI", "out a1 0"},
    {u"MinusDI", "i", "Basic_MinusDI", "out a1 0"},
    {u"DiffRatio", "si", "Basic_DiffRatio", "a1 out a2 start"},
    {u"DiffValue", "si", "Basic_DiffValue", "a1 out a2 start"},
    {u"Disparity", "si", "Basic_Disparity", "a1 out a2 start"},
    {u"DispersionMv", "si", "Basic_DispersionMv", "a1 out a2 start"},
    {u"DynamicMI", "sii", "Basic_DynamicMI", "a1 out a2 a3 start"},
    {u"DownAverage", "si", "Basic_DownAverage", "a1 out a2 start"},
    {u"DPO", "si", "Basic_DPO", "a1 out a2 start"},
    {u"DX", "i", "Basic_DX", "out a1 start"},
    {u"EMV", "iii", "Basic_EMV", "out a1 a2 a3 start"},
    {u"EnergyIndex", "", nullptr, ""},
    {u"EnergyIndex_Buy", "i", "Basic_EnergyIndexBS", "out a1 sel start"},
    {u"EnergyIndex_Sell", "i", "Basic_EnergyIndexBS", "out a1 sel start"},
    {u"Envelope", "", nullptr, ""},
    {u"Envelope_Hi", "si", "Basic_SMA", "a1 out a2 start", "r", "Basic_Envelope", "out out a3 sel start"},
    {u"Envelope_Mid", "si", "Basic_SMA", "a1 out a2 start"},
    {u"Envelope_Lo", "si", "Basic_SMA", "a1 out a2 start", "r", "Basic_Envelope", "out out a3 sel start"},
    {u"EnvelopePct", "", nullptr, ""},
    {u"EnvelopePct_Hi", "ssxr", "Basic_EnvelopePct", "a1 a2 out a4 sel start"},
    {u"EnvelopePct_Mid", "si", "Basic_SMA", "a1 out a2 start"},
    {u"EnvelopePct_Lo", "ssxr", "Basic_EnvelopePct", "a1 a2 out a4 sel start"},
    {u"ERAYBear", "i", "Basic_ErayBear", "out a1 start"},
    {u"ERAYBull", "i", "Basic_ErayBull", "out a1 start"},
    {u"EAvg", "si", "Basic_EMA", "a1 out a2 start"},
    {u"EMA", "si", "Basic_EMA", "a1 out a2 start"},
    {u"ExpMA", "si", "Basic_EMA", "a1 out a2 start"},
    {u"FillInterval", "ss", "Basic_FillInterval", "a1 a2 out start"},
    {u"ForceIndex", "ii", "Basic_ForceIndex", "out a1 a2 start"},
    {u"ForecastOscillator", "si", "Basic_ForecastOscillator", "a1 out a2 start"},
    {u"GAvg", "si", "Basic_HeometricMA", "a1 out a2 start"},
    {u"HeometricMA", "si", "Basic_HeometricMA", "a1 out a2 start"},
    {u"HAvg", "si", "Basic_HarmonicMA", "a1 out a2 start"},
    {u"HarmonicMA", "si", "Basic_HarmonicMA", "a1 out a2 start"},
    {u"HerrickPayoffIndex", "srr", "Basic_HerrickPayoffIndex", "a1 out a2 a3 start"},
    {u"Ichimoku", "", nullptr, ""},
    {u"IchimokuTenkan", "iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {u"IchimokuKijun", "iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {u"IchimokuSenkouSpan1", "iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {u"IchimokuSenkouSpan2", "iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {u"IchimokuChikou", "iiiii", "Basic_Ichimoku", "out a1 a2 a3 a4 a5 sel start"},
    {u"IMI", "i", "Basic_IMI", "out a1 start"},
    {u"Inertia", "ii", "Basic_Inertia", "out a1 a2 start"},
    {u"KO", "", "Basic_KO", "out start"},
    {u"KlingerOscillator", "", "Basic_KO", "out start"},
    {u"LineOscillator", "ssi", "Basic_LineOSC", "a1 a2 out a3 start"},
    {u"LstSqrMA", "si", "Basic_LstSqrMA", "a1 out a2 start"},
    {u"MA", "sit", "Basic_MovingAVG", "a1 out a2 a3 start"},
    {u"MACD", "sii", "Basic_MACD", "a1 out a2 a3 start"},
    {u"MACDOscillator", "siii", "Basic_MACDOscillator", "a1 out a2 a3 a4 start"},
    {u"MAEnvelope_Hi", "srit", "Basic_MAEnvelope", "a1 out a2 a3 a4 sel start"},
    {u"MAEnvelope_Lo", "srit", "Basic_MAEnvelope", "a1 out a2 a3 a4 sel start"},
    {u"MAHighLow_Hi", "it", "Basic_MAHighLow", "out a1 a2 sel start"},
    {u"MAHighLow_Lo", "it", "Basic_MAHighLow", "out a1 a2 sel start"},
    {u"MassIndex", "i", "Basic_MassIndex", "out a1 start"},
    {u"McClellanOscillator", "ii", "Basic_McClellanOscillator", "out a1 a2 start"},
    {u"McClellanSummation", "ii", "Basic_McClellanSummation", "out a1 a2 start"},
    {u"MedianPrices", "", "Basic_MedianPrices", "out start"},
    {u"MESAsinewave", "i", "Basic_MESAsinewave", "out a1 sel start"},
    {u"MESAsinewaveLead", "i", "Basic_MESAsinewave", "out a1 sel start"},
    {u"MarketFacilitation", "", "Basic_MarketFacilitation", "out start"},
    {u"MOBV", "", "Basic_MOBV", "out start"},
    {u"Momentum", "si", "Basic_Momentum", "a1 out a2 start"},
    {u"MoneyFlowIndex", "i", "Basic_MoneyFlowIndex", "out a1 start"},
    {u"MovingAverage", "sit", "Basic_MovingAVG", "a1 out a2 a3 start"},
    {u"MovingAverageList", "", nullptr, ""},
    {u"MovingSum", "si", "Basic_MovingSum", "a1 out a2 start"},
    {u"NCO", "si", "Basic_NCO", "a1 out a2 start"},
    {u"NeoPsychology", "sit", "Basic_NeoPsychology", "a1 out a2 a3 start"},
    {u"NewPsychology", "si", "Basic_NewPsychology", "a1 out a2 start"},
    {u"NMO", "si", "Basic_NMO", "a1 out a2 start"},
    {u"NVI", "", "Basic_NVI", "out start"},
    {u"OBOiMv", "i", "Basic_OBOiMv", "out a1 start"},
    {u"OBV", "", "Basic_OBV", "out start"},
    {u"OBVolMv", "i", "Basic_OBVolMv", "out a1 start"},
    {u"OmegaIndex", "sii", "Basic_OmegaIndex", "a1 out a2 a3 start"},
    {u"Open10TRIN", "", "Basic_Open10TRIN", "out start"},
    {u"OverBoughtSold", "i", "Basic_OverBoughtSold", "out a1 start"},
    {u"PerformancePct", "s", "Basic_PerformancePct", "a1 out 0"},
    {u"PFE", "sii", "Basic_PFE", "a1 out a2 a3 start"},
    {u"Pivot", "", nullptr, ""},
    {u"Pivot_Res2", "", "Basic_Pivot", "out sel start"},
    {u"Pivot_Res1", "", "Basic_Pivot", "out sel start"},
    {u"Pivot_Mid", "", "Basic_Pivot", "out sel start"},
    {u"Pivot_Sup1", "", "Basic_Pivot", "out sel start"},
    {u"Pivot_Sup2", "", "Basic_Pivot", "out sel start"},
    {u"PriceChannel_Hi", "i", "Basic_PriceChannels", "out a1 sel start"},
    {u"PriceChannel_Mid", "i", "Basic_PriceChannels", "out a1 sel start"},
    {u"PriceChannel_Lo", "i", "Basic_PriceChannels", "out a1 sel start"},
    {u"PriceOscillator", "siit", "Basic_PriceOscillator", "a1 out a2 a3 a4 start"},
    {u"PriceOscillatorPct", "siit", "Basic_PriceOscillatorPct", "a1 out a2 a3 a4 start"},
    {u"ProjectionBands", "", nullptr, ""},
    {u"ProjectionBand_Hi", "i", "Basic_ProjectionBand", "out a1 sel start"},
    {u"ProjectionBand_Lo", "i", "Basic_ProjectionBand", "out a1 sel start"},
    {u"ProjectionBandwidth", "i", "Basic_ProjectionBandwidth", "out a1 start"},
    {u"ProjectionOscillator", "ii", "Basic_ProjectionOscillator", "out a1 a2 start"},
    {u"PsychologyLine", "si", "Basic_PsychologyLine", "a1 out a2 start"},
    {u"PSAR", "rr", "Basic_PSAR", "out a1 a2 sel start"},
    {u"PSARSign", "rr", "Basic_PSAR", "out a1 a2 sel start"},
    {u"PVI", "", "Basic_PVI", "out start"},
    {u"PVO", "iit", "Basic_PVO", "out a1 a2 a3 start"},
    {u"PVrank", "", "Basic_PVRank", "out start"},
    {u"PVT", "", "Basic_PVT", "out start"},
    {u"QMAO", "siiiit", "Basic_QMAO", "a1 out a2 a3 a4 a5 a6 start"},
    {u"QMAO_UP", "siiiit", "Basic_QMAOUp", "a1 out a2 a3 a4 a5 a6 start"},
    {u"QMAO_DN", "siiiit", "Basic_QMAODn", "a1 out a2 a3 a4 a5 a6 start"},
    {u"Qstick", "i", "Basic_QStick", "out a1 start"},
    {u"RankCorrelation", "si", "Basic_RankCorrelation", "a1 out a2 start"},
    {u"RangeIndicator", "ii", "Basic_RangeIndicator", "out a1 a2 start"},
    {u"RateOfChange", "sri", "Basic_ROC", "a1 out a2 a3 start"},
    {u"ROC", "sri", "Basic_ROC", "a1 out a2 a3 start"},
    {u"RegressionSlopeMv", "si", "Basic_RegressionSlopeConst", "a1 out scratch a2 start -1"},
    {u"RegressionConstMv", "si", "Basic_RegressionSlopeConst", "a1 scratch out a2 start -1"},
    {u"RegressionLineMv", "si", "Basic_RegressionLineMv", "a1 out a2 start -1"},
    {u"RMI", "sii", "Basic_RMI", "a1 out a2 a3 start"},
    {u"RSI", "si", "Basic_RSI", "a1 out a2 start"},
    {u"RSquared", "si", "Basic_RSquaredMv", "a1 out a2 start"},
    {u"RSquaredCoefMv", "ssi", "Basic_RSquaredCoefMv", "a1 a2 out 0 a3 start"},
    {u"RVI", "i", "Basic_RVI", "out a1 start"},
    {u"RVIoriginal", "si", "Basic_RVIOrigin", "a1 out a2 start"},
    {u"RelativeVigorIndex", "i", "Basic_RelativeVigorIndex", "out a1 start"},
    {u"RWI_Hi", "i", "Basic_RWI", "out a1 sel start"},
    {u"RWI_Lo", "i", "Basic_RWI", "out a1 sel start"},
    {u"SMA", "si", "Basic_SMA", "a1 out a2 start"},
    {u"SimpleMA", "si", "Basic_SMA", "a1 out a2 start"},
    {u"SMI", "iii", "Basic_SMI", "out a1 a2 a3 0"},
    {u"SONAR", "siit", "Basic_SONAR", "a1 out a2 a3 a4 start"},
    {u"StdDevMv", "sii", "Basic_StdDevMv", "a1 out a2 a3 start"},
    {u"StdDev", "sii", "Basic_StdDevMv", "a1 out a2 a3 start"},
    {u"StdErrBand_Hi", "sri", "Basic_StdErrBands", "a1 out a2 a3 sel start"},
    {u"StdErrBand_Mid", "sri", "Basic_StdErrBands", "a1 out a2 a3 sel start"},
    {u"StdErrBand_Lo", "sri", "Basic_StdErrBands", "a1 out a2 a3 sel start"},
    {u"StdErrMv", "si", "Basic_StdErrMv", "a1 out a2 start"},
    {u"STIX", "i", "Basic_STIX", "out a1 start"},
    {u"Stochastic", "si", "Basic_Stochastic", "a1 out a2 start"},
    {u"StochasticFast", "i", "Basic_StochasticFast", "out a1 start"},
    {u"StochasticSlow", "iit", "Basic_StochasticSlow", "out a1 a2 a3 start"},
    {u"StochasticOscillator", "iit", "Basic_StochasticOSC", "out a1 a2 a3 start"},
    {u"StochRSI", "si", "Basic_StochasticRSI", "a1 out a2 0"},
    {u"SwingIndex", "r", "Basic_SwingIndex", "out a1 start"},
    {u"T3", "siri", "Basic_T3", "a1 out a2 a3 a4 start"},
    {u"TAvg", "si", "Basic_TriangularMA", "a1 out a2 start"},
    {u"TEMA", "si", "Basic_TEMA", "a1 out a2 start"},
    {u"TrueRange", "", "Basic_TR", "out start"},
    {u"TR", "", "Basic_TR", "out start"},
    {u"TrendScore", "si", "Basic_TrendScore", "a1 out a2 start"},
    {u"TMA", "si", "Basic_TriangularMA", "a1 out a2 start"},
    {u"TriangularMA", "si", "Basic_TriangularMA", "a1 out a2 start"},
    {u"TRIN", "", "Basic_TRIN", "out start"},
    {u"TRIX", "si", "Basic_TRIX", "a1 out a2 start"},
    {u"TSI", "sii", "Basic_TSI", "a1 out a2 a3 start"},
    {u"TypicalPrices", "", "Basic_TypicalPrices", "out start"},
    {u"UltimateOscillator", "iii", "Basic_UltimateOsc", "out a1 a2 a3 start"},
    {u"UpAverage", "si", "Basic_UpAverage", "a1 out a2 start"},
    {u"UpDownRatio", "", "Basic_UpDownRatio", "out start"},
    {u"UpDownVolume", "", "Basic_UpDownVolume", "out start"},
    {u"VAO", "i", "Basic_VAO", "out a1 start"},
    {u"VMA", "si", "Basic_VariableMA", "a1 out a2 start"},
    {u"VariableMA", "si", "Basic_VariableMA", "a1 out a2 start"},
    {u"VHF", "si", "Basic_VHF", "a1 out a2 start"},
    {u"VIDYA", "sii", "Basic_VIDYA", "a1 out a2 a3 start"},
    {u"VolAdjustedMA", "i", "Basic_VolAdjustedMA", "out a1 start"},
    {u"VR", "i", "Basic_VR", "out a1 start"},
    {u"VROC", "ri", "Basic_VROC", "out a1 a2 start"},
    {u"WAvg", "si", "Basic_WeightedMA", "a1 out a2 start"},
    {u"WeightedCloses", "", "Basic_WeightedCloses", "out start"},
    {u"WMA", "si", "Basic_WeightedMA", "a1 out a2 start"},
    {u"WeightedMA", "si", "Basic_WeightedMA", "a1 out a2 start"},
    {u"WellesMA", "si", "Basic_WellesMA", "a1 out a2 start"},
    {u"WellesSum", "si", "Basic_WellesSum", "a1 out a2 start"},
    {u"WellesVolatility_ARC", "ri", "Basic_WellesVolatility", "out a1 a2 sel start"},
    {u"WellesVolatility_SIC", "ri", "Basic_WellesVolatility", "out a1 a2 sel start"},
    {u"WellesVolatility_SAR", "ri", "Basic_WellesVolatility", "out a1 a2 sel 0"},
    {u"WellesVolatility_POS", "ri", "Basic_WellesVolatility", "out a1 a2 sel start"},
    {u"WilliamsAD", "", "Basic_WilliamsAD", "out start"},
    {u"WilliamsR", "i", "Basic_WilliamsR", "out a1 start"},
    {u"ZeroLagExpMA", "si", "Basic_ZeroLagExpMA", "a1 out a2 start"},
    {u"ZigZag", "sri", "Basic_Zigzag", "a1 out a2 a3 start"},
};
static_assert(std::size(kRows) == CORE_FUNCTION_COUNT);

ParamSource parseParam(std::string_view token)
{
    if (token.size() == 2 && token[0] == 'a')
        return {ParamSource::Argument, static_cast<signed char>(token[1] - '1')};
    if (token == "out")
        return {ParamSource::Output, 0};
    if (token == "scratch")
        return {ParamSource::Scratch, 0};
    if (token == "sel")
        return {ParamSource::Selector, 0};
    if (token == "start")
        return {ParamSource::Start, 0};
    if (token == "len-1")
        return {ParamSource::LastBar, 0};
    return {ParamSource::Constant, static_cast<signed char>(std::atoi(std::string(token).c_str()))};
}

RoutineStage parseStage(const char* routine, const char* params, int argumentsRead)
{
    RoutineStage stage;
    stage.routine = routine;
    stage.binding = FindCoreRoutine(routine);
    stage.argumentsRead = argumentsRead;
    std::string_view rest(params);
    while (!rest.empty()) {
        const auto end = rest.find(' ');
        stage.params[stage.paramCount++] = parseParam(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return stage;
}

void appendKinds(CoreFunctionRow& row, const char* kinds)
{
    for (const char* k = kinds; *k; ++k)
        row.kinds[row.argumentCount++] = *k;
}

CoreFunctionRow compile(const RowText& text)
{
    CoreFunctionRow row;
    row.name = text.name;
    appendKinds(row, text.kinds);
    if (text.routine)
        row.stages[row.stageCount++] = parseStage(text.routine, text.params, row.argumentCount);
    appendKinds(row, text.moreKinds);
    if (text.moreRoutine)
        row.stages[row.stageCount++] = parseStage(text.moreRoutine, text.moreParams, row.argumentCount);
    return row;
}

// Compiled on first use, when every built routine has registered itself.
const std::vector<CoreFunctionRow>& compiledRows()
{
    static const std::vector<CoreFunctionRow> rows = [] {
        std::vector<CoreFunctionRow> compiled;
        compiled.reserve(std::size(kRows));
        for (const RowText& text : kRows)
            compiled.push_back(compile(text));
        return compiled;
    }();
    return rows;
}

} // namespace

const CoreFunctionRow& CoreFunction(int number)
{
    return compiledRows()[static_cast<std::size_t>(number)];
}

const NameTable& CoreFunctionNames()
{
    static const NameTable names(CORE_FUNCTION_COUNT, [](int number) { return kRows[number].name; });
    return names;
}

} // namespace formula
