// The core functions: every row of the table reaches its routine with the arguments, the
// selector and the start it names; argument-count and closing errors; routines not built.
#include "CalculatorFixture.h"

#include "core/CoreRoutineBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// It is not 0 on purpose of the expected texts: a routine that gets the calculation start shows a
// 3 as its last argument, while one that is given a fixed start, such as Basic_ADX(out,14,15,0),
// shows a 0.
constexpr int kStart = 3; // the calculation start index of these tests

// "Basic_RSI(#13,out,14,3)": a series by its first value ("out" and "scratch" by role), a
// real number with an "r" in front.
std::string Render(const CoreRoutineCall& call)
{
    // The text starts with the routine's name and lists the parameters in the order of the call,
    // so one string comparison covers the routine, the argument count, the order, the kinds and
    // the values.
    std::string text = std::string(call.routine) + "(";
    for (int i = 0; i < call.paramCount; ++i) {
        const CoreRoutineParam& param = call.params[i];
        if (i > 0)
            text += ",";
        // Output and scratch are recognised by address, before any value is read, because their
        // content says nothing about their role. An output that is fed back as input therefore
        // shows as "out" twice, as in Basic_Envelope(out,out,r2.5,76,3). Other series are told
        // apart by the value at bar 0, which works because the close starts at 13 and the open at
        // 11. QString::number writes a whole double without decimals, so 13.0 becomes "13" and a
        // real 2.0 becomes "r2".
        if (param.kind == CoreRoutineParam::Series)
            text += param.series == call.output    ? "out"
                    : param.series == call.scratch ? "scratch"
                                                   : "#" + QString::number(param.series->GetValue(0)).toStdString();
        else if (param.kind == CoreRoutineParam::Real)
            text += "r" + QString::number(param.real).toStdString();
        else
            text += std::to_string(param.integer);
    }
    return text + ")";
}

// Records every routine call and leaves the output as it is.
struct Recorder {
    // Both lists grow by one entry per call, so the same index in each belongs to the same call.
    std::vector<std::string> calls;
    std::vector<int> selectors;

    // The interceptor keeps a pointer to this recorder, so the recorder must stay alive and must
    // not be moved while the calculator runs formulas.
    void attach(CCalculator& calculator)
    {
        calculator.SetCoreRoutineInterceptor([this](CCalculator&, const CoreRoutineCall& call) {
            // The call is turned into text at once, because it points at packets whose content may
            // change or go away after the routine returns.
            calls.push_back(Render(call));
            selectors.push_back(call.formularType);
            // 0 reports success, so the calculator goes on with the formula and further calls of
            // the same formula are recorded too.
            return 0;
        });
    }
    // Joins the calls with ";" in the order they were made. A formula that reaches no routine
    // gives an empty text, which is what the rows with "" expect.
    std::string joined() const
    {
        std::string text;
        for (const std::string& call : calls)
            text += (text.empty() ? "" : ";") + call;
        return text;
    }
};

// One row of the expected table. A row is used twice: with the recorder to check the call, and
// without it to run the real routine.
struct RowCase {
    // UTF-16 text, because some arguments are Korean words; QString::fromUtf16 reads it up to the
    // closing zero.
    const char16_t* formula;
    // Serves as the function's index in the lookup and as the selector its calls carry. Names that
    // share one routine, such as Pivot_Res2 (142) and Pivot_Res1 (143), are told apart by it.
    int number;
    // The calls as Recorder::joined writes them, several separated by ";" and "" for a name that
    // calls no routine, such as Pivot().
    const char* calls;
};

// One call of every core function: series arguments c (first value 13) and o (11), whole
// numbers from 14 on, reals 2.5, 0.5, 1.5, the moving-average kind 단순이평 (2).
const RowCase kRows[] = {
        {u"ABI()", 0, "Basic_ABI(out,3)"},
        {u"AccumDist()", 1, "Basic_AccumDist(out,3)"},
        {u"Accumulate(c)", 2, "Basic_Accumulate(#13,out,3)"},
        {u"AccumSwingIndex(2.5)", 3, "Basic_AccumSwingIndex(out,r2.5,3)"},
        {u"AdaptMA(c,14)", 4, "Basic_AdaptMA(#13,out,14,3)"},
        {u"ADIssues()", 5, "Basic_ADIssues(out,3)"},
        {u"ADLine()", 6, "Basic_ADLine(out,3)"},
        {u"ADLineBreadth()", 7, "Basic_ADLineBreadth(out,3)"},
        {u"ADRatio()", 8, "Basic_ADRatio(out,3)"},
        {u"ADX(14,15)", 9, "Basic_ADX(out,14,15,0)"},
        {u"ADXR(14,15,16)", 10, "Basic_ADXR(out,14,15,16,0)"},
        {u"AR(14)", 11, "Basic_AR(out,14,3)"},
        {u"ARMSIndex(14,15)", 12, "Basic_ARMSIndex(out,14,15,3)"},
        {u"ArmsEMV(14)", 13, "Basic_ArmsEMV(out,14,3)"},
        {u"Aroon()", 14, ""},
        {u"Aroon_Up(14)", 15, "Basic_AroonUp(out,14,3)"},
        {u"Aroon_Dn(14)", 16, "Basic_AroonDn(out,14,3)"},
        {u"AroonOscillator(14)", 17, "Basic_AroonOsc(out,14,3)"},
        {u"ATR(14)", 18, "Basic_ATR(out,14,3)"},
        {u"Avg(c,14)", 19, "Basic_SMA(#13,out,14,3)"},
        {u"BetaCoefMv(c,o,14)", 20, "Basic_BetaCoefMv(#13,#11,out,0,14,3)"},
        {u"BinaryWave(14,15,16,17,18,19)", 21, "Basic_BinaryWave(out,14,15,16,17,18,19,3)"},
        {u"Bollinger_Up(c,2.5,14,단순이평)", 22, "Basic_BollingerUpDn(#13,out,22,r2.5,14,2,3)"},
        {u"Bollinger_Mid(c,14,단순이평)", 23, "Basic_BollingerMid(#13,out,14,2,3)"},
        {u"Bollinger_Dn(c,2.5,14,단순이평)", 24, "Basic_BollingerUpDn(#13,out,24,r2.5,14,2,3)"},
        {u"BollingerWidth(c,2.5,14)", 25, "Basic_BollingerWidth(#13,out,r2.5,14,3)"},
        {u"BoltonTremblay()", 26, "Basic_BoltonTremblay(out,3)"},
        {u"BOP(14)", 27, "Basic_BOP(out,14,3)"},
        {u"BR(14)", 28, "Basic_BR(out,14,3)"},
        {u"BreadthThrust()", 29, "Basic_BreadthThrust(out,3)"},
        {u"BretzTRIN5()", 30, "Basic_BretzTRIN5(out,3)"},
        {u"BSI(c,14,15,16,17,18)", 31, "Basic_BSI(#13,out,14,15,16,17,18,3)"},
        {u"BWI(c,2.5,14,단순이평)", 32, "Basic_BWI(#13,out,r2.5,14,2,3)"},
        {u"CBO_Hi(14)", 33, "Basic_CBO(out,14,33,3)"},
        {u"CBO_Mid(14)", 34, "Basic_CBO(out,14,34,3)"},
        {u"CBO_Lo(14)", 35, "Basic_CBO(out,14,35,3)"},
        {u"CCI(14)", 36, "Basic_CCI(out,14,3)"},
        {u"CFTPP()", 37, ""},
        {u"CFTPP_Res1()", 38, "Basic_CFTPP(out,38,3)"},
        {u"CFTPP_Res2()", 39, "Basic_CFTPP(out,39,3)"},
        {u"CFTPP_Sup1()", 40, "Basic_CFTPP(out,40,3)"},
        {u"CFTPP_Sup2()", 41, "Basic_CFTPP(out,41,3)"},
        {u"ChaikinMoneyFlow(14)", 42, "Basic_ChaikinMoneyFlow(out,14,3)"},
        {u"ChaikinOscillator(14,15)", 43, "Basic_ChaikinOscillator(out,14,15,3)"},
        {u"ChaikinVolatility(14)", 44, "Basic_ChaikinVolatility(out,14,3)"},
        {u"CMO(c,14)", 45, "Basic_CMO(#13,out,14,3)"},
        {u"Compress(99)", 46, ""},
        {u"CorCoefMv(c,o,14)", 47, "Basic_CorCoefMv(#13,#11,out,0,14,3)"},
        {u"CovarianceMv(c,o,14)", 48, "Basic_CovarianceMv(#13,#11,out,14,3)"},
        {u"CSIndex(14,2.5,0.5,1.5)", 49, "Basic_CSIndex(out,14,r2.5,r0.5,r1.5,0)"},
        {u"CVI()", 50, "Basic_CVI(out,3)"},
        {u"DEMA(c,14)", 51, "Basic_DEMA(#13,out,14,3)"},
        {u"DemandIdx(14)", 52, "Basic_DemandIdx(out,14,1,0)"},
        {u"Demark()", 53, ""},
        {u"Demark_Res()", 54, "Basic_Demark(out,54,3)"},
        {u"Demark_Mid()", 55, "Basic_Demark(out,55,3)"},
        {u"Demark_Sup()", 56, "Basic_Demark(out,56,3)"},
        {u"DeTrend(c)", 57, "Basic_Detrend(#13,out,0,5)"},
        {u"DMI()", 58, ""},
        {u"DIPlus(14)", 59, "Basic_PlusDI(out,14,0)"},
        {u"DIMinus(14)", 60, "Basic_MinusDI(out,14,0)"},
        {u"PlusDI(14)", 61, "Basic_PlusDI(out,14,0)"},
        {u"MinusDI(14)", 62, "Basic_MinusDI(out,14,0)"},
        {u"DiffRatio(c,14)", 63, "Basic_DiffRatio(#13,out,14,3)"},
        {u"DiffValue(c,14)", 64, "Basic_DiffValue(#13,out,14,3)"},
        {u"Disparity(c,14)", 65, "Basic_Disparity(#13,out,14,3)"},
        {u"DispersionMv(c,14)", 66, "Basic_DispersionMv(#13,out,14,3)"},
        {u"DynamicMI(c,14,15)", 67, "Basic_DynamicMI(#13,out,14,15,3)"},
        {u"DownAverage(c,14)", 68, "Basic_DownAverage(#13,out,14,3)"},
        {u"DPO(c,14)", 69, "Basic_DPO(#13,out,14,3)"},
        {u"DX(14)", 70, "Basic_DX(out,14,3)"},
        {u"EMV(14,15,16)", 71, "Basic_EMV(out,14,15,16,3)"},
        {u"EnergyIndex()", 72, ""},
        {u"EnergyIndex_Buy(14)", 73, "Basic_EnergyIndexBS(out,14,73,3)"},
        {u"EnergyIndex_Sell(14)", 74, "Basic_EnergyIndexBS(out,14,74,3)"},
        {u"Envelope()", 75, ""},
        {u"Envelope_Hi(c,14,2.5)", 76, "Basic_SMA(#13,out,14,3);Basic_Envelope(out,out,r2.5,76,3)"},
        {u"Envelope_Mid(c,14)", 77, "Basic_SMA(#13,out,14,3)"},
        {u"Envelope_Lo(c,14,2.5)", 78, "Basic_SMA(#13,out,14,3);Basic_Envelope(out,out,r2.5,78,3)"},
        {u"EnvelopePct()", 79, ""},
        {u"EnvelopePct_Hi(c,o,99,2.5)", 80, "Basic_EnvelopePct(#13,#11,out,r2.5,80,3)"},
        {u"EnvelopePct_Mid(c,14)", 81, "Basic_SMA(#13,out,14,3)"},
        {u"EnvelopePct_Lo(c,o,99,2.5)", 82, "Basic_EnvelopePct(#13,#11,out,r2.5,82,3)"},
        {u"ERAYBear(14)", 83, "Basic_ErayBear(out,14,3)"},
        {u"ERAYBull(14)", 84, "Basic_ErayBull(out,14,3)"},
        {u"EAvg(c,14)", 85, "Basic_EMA(#13,out,14,3)"},
        {u"EMA(c,14)", 86, "Basic_EMA(#13,out,14,3)"},
        {u"ExpMA(c,14)", 87, "Basic_EMA(#13,out,14,3)"},
        {u"FillInterval(c,o)", 88, "Basic_FillInterval(#13,#11,out,3)"},
        {u"ForceIndex(14,15)", 89, "Basic_ForceIndex(out,14,15,3)"},
        {u"ForecastOscillator(c,14)", 90, "Basic_ForecastOscillator(#13,out,14,3)"},
        {u"GAvg(c,14)", 91, "Basic_HeometricMA(#13,out,14,3)"},
        {u"HeometricMA(c,14)", 92, "Basic_HeometricMA(#13,out,14,3)"},
        {u"HAvg(c,14)", 93, "Basic_HarmonicMA(#13,out,14,3)"},
        {u"HarmonicMA(c,14)", 94, "Basic_HarmonicMA(#13,out,14,3)"},
        {u"HerrickPayoffIndex(c,2.5,0.5)", 95, "Basic_HerrickPayoffIndex(#13,out,r2.5,r0.5,3)"},
        {u"Ichimoku()", 96, ""},
        {u"IchimokuTenkan(14,15,16,17,18)", 97, "Basic_Ichimoku(out,14,15,16,17,18,97,3)"},
        {u"IchimokuKijun(14,15,16,17,18)", 98, "Basic_Ichimoku(out,14,15,16,17,18,98,3)"},
        {u"IchimokuSenkouSpan1(14,15,16,17,18)", 99, "Basic_Ichimoku(out,14,15,16,17,18,99,3)"},
        {u"IchimokuSenkouSpan2(14,15,16,17,18)", 100, "Basic_Ichimoku(out,14,15,16,17,18,100,3)"},
        {u"IchimokuChikou(14,15,16,17,18)", 101, "Basic_Ichimoku(out,14,15,16,17,18,101,3)"},
        {u"IMI(14)", 102, "Basic_IMI(out,14,3)"},
        {u"Inertia(14,15)", 103, "Basic_Inertia(out,14,15,3)"},
        {u"KO()", 104, "Basic_KO(out,3)"},
        {u"KlingerOscillator()", 105, "Basic_KO(out,3)"},
        {u"LineOscillator(c,o,14)", 106, "Basic_LineOSC(#13,#11,out,14,3)"},
        {u"LstSqrMA(c,14)", 107, "Basic_LstSqrMA(#13,out,14,3)"},
        {u"MA(c,14,단순이평)", 108, "Basic_MovingAVG(#13,out,14,2,3)"},
        {u"MACD(c,14,15)", 109, "Basic_MACD(#13,out,14,15,3)"},
        {u"MACDOscillator(c,14,15,16)", 110, "Basic_MACDOscillator(#13,out,14,15,16,3)"},
        {u"MAEnvelope_Hi(c,2.5,14,단순이평)", 111, "Basic_MAEnvelope(#13,out,r2.5,14,2,111,3)"},
        {u"MAEnvelope_Lo(c,2.5,14,단순이평)", 112, "Basic_MAEnvelope(#13,out,r2.5,14,2,112,3)"},
        {u"MAHighLow_Hi(14,단순이평)", 113, "Basic_MAHighLow(out,14,2,113,3)"},
        {u"MAHighLow_Lo(14,단순이평)", 114, "Basic_MAHighLow(out,14,2,114,3)"},
        {u"MassIndex(14)", 115, "Basic_MassIndex(out,14,3)"},
        {u"McClellanOscillator(14,15)", 116, "Basic_McClellanOscillator(out,14,15,3)"},
        {u"McClellanSummation(14,15)", 117, "Basic_McClellanSummation(out,14,15,3)"},
        {u"MedianPrices()", 118, "Basic_MedianPrices(out,3)"},
        {u"MESAsinewave(14)", 119, "Basic_MESAsinewave(out,14,119,3)"},
        {u"MESAsinewaveLead(14)", 120, "Basic_MESAsinewave(out,14,120,3)"},
        {u"MarketFacilitation()", 121, "Basic_MarketFacilitation(out,3)"},
        {u"MOBV()", 122, "Basic_MOBV(out,3)"},
        {u"Momentum(c,14)", 123, "Basic_Momentum(#13,out,14,3)"},
        {u"MoneyFlowIndex(14)", 124, "Basic_MoneyFlowIndex(out,14,3)"},
        {u"MovingAverage(c,14,단순이평)", 125, "Basic_MovingAVG(#13,out,14,2,3)"},
        {u"MovingAverageList()", 126, ""},
        {u"MovingSum(c,14)", 127, "Basic_MovingSum(#13,out,14,3)"},
        {u"NCO(c,14)", 128, "Basic_NCO(#13,out,14,3)"},
        {u"NeoPsychology(c,14,단순이평)", 129, "Basic_NeoPsychology(#13,out,14,2,3)"},
        {u"NewPsychology(c,14)", 130, "Basic_NewPsychology(#13,out,14,3)"},
        {u"NMO(c,14)", 131, "Basic_NMO(#13,out,14,3)"},
        {u"NVI()", 132, "Basic_NVI(out,3)"},
        {u"OBOiMv(14)", 133, "Basic_OBOiMv(out,14,3)"},
        {u"OBV()", 134, "Basic_OBV(out,3)"},
        {u"OBVolMv(14)", 135, "Basic_OBVolMv(out,14,3)"},
        {u"OmegaIndex(c,14,15)", 136, "Basic_OmegaIndex(#13,out,14,15,3)"},
        {u"Open10TRIN()", 137, "Basic_Open10TRIN(out,3)"},
        {u"OverBoughtSold(14)", 138, "Basic_OverBoughtSold(out,14,3)"},
        {u"PerformancePct(c)", 139, "Basic_PerformancePct(#13,out,0)"},
        {u"PFE(c,14,15)", 140, "Basic_PFE(#13,out,14,15,3)"},
        {u"Pivot()", 141, ""},
        {u"Pivot_Res2()", 142, "Basic_Pivot(out,142,3)"},
        {u"Pivot_Res1()", 143, "Basic_Pivot(out,143,3)"},
        {u"Pivot_Mid()", 144, "Basic_Pivot(out,144,3)"},
        {u"Pivot_Sup1()", 145, "Basic_Pivot(out,145,3)"},
        {u"Pivot_Sup2()", 146, "Basic_Pivot(out,146,3)"},
        {u"PriceChannel_Hi(14)", 147, "Basic_PriceChannels(out,14,147,3)"},
        {u"PriceChannel_Mid(14)", 148, "Basic_PriceChannels(out,14,148,3)"},
        {u"PriceChannel_Lo(14)", 149, "Basic_PriceChannels(out,14,149,3)"},
        {u"PriceOscillator(c,14,15,단순이평)", 150, "Basic_PriceOscillator(#13,out,14,15,2,3)"},
        {u"PriceOscillatorPct(c,14,15,단순이평)", 151, "Basic_PriceOscillatorPct(#13,out,14,15,2,3)"},
        {u"ProjectionBands()", 152, ""},
        {u"ProjectionBand_Hi(14)", 153, "Basic_ProjectionBand(out,14,153,3)"},
        {u"ProjectionBand_Lo(14)", 154, "Basic_ProjectionBand(out,14,154,3)"},
        {u"ProjectionBandwidth(14)", 155, "Basic_ProjectionBandwidth(out,14,3)"},
        {u"ProjectionOscillator(14,15)", 156, "Basic_ProjectionOscillator(out,14,15,3)"},
        {u"PsychologyLine(c,14)", 157, "Basic_PsychologyLine(#13,out,14,3)"},
        {u"PSAR(2.5,0.5)", 158, "Basic_PSAR(out,r2.5,r0.5,158,3)"},
        {u"PSARSign(2.5,0.5)", 159, "Basic_PSAR(out,r2.5,r0.5,159,3)"},
        {u"PVI()", 160, "Basic_PVI(out,3)"},
        {u"PVO(14,15,단순이평)", 161, "Basic_PVO(out,14,15,2,3)"},
        {u"PVrank()", 162, "Basic_PVRank(out,3)"},
        {u"PVT()", 163, "Basic_PVT(out,3)"},
        {u"QMAO(c,14,15,16,17,단순이평)", 164, "Basic_QMAO(#13,out,14,15,16,17,2,3)"},
        {u"QMAO_UP(c,14,15,16,17,단순이평)", 165, "Basic_QMAOUp(#13,out,14,15,16,17,2,3)"},
        {u"QMAO_DN(c,14,15,16,17,단순이평)", 166, "Basic_QMAODn(#13,out,14,15,16,17,2,3)"},
        {u"Qstick(14)", 167, "Basic_QStick(out,14,3)"},
        {u"RankCorrelation(c,14)", 168, "Basic_RankCorrelation(#13,out,14,3)"},
        {u"RangeIndicator(14,15)", 169, "Basic_RangeIndicator(out,14,15,3)"},
        {u"RateOfChange(c,2.5,14)", 170, "Basic_ROC(#13,out,r2.5,14,3)"},
        {u"ROC(c,2.5,14)", 171, "Basic_ROC(#13,out,r2.5,14,3)"},
        {u"RegressionSlopeMv(c,14)", 172, "Basic_RegressionSlopeConst(#13,out,scratch,14,3,-1)"},
        {u"RegressionConstMv(c,14)", 173, "Basic_RegressionSlopeConst(#13,scratch,out,14,3,-1)"},
        {u"RegressionLineMv(c,14)", 174, "Basic_RegressionLineMv(#13,out,14,3,-1)"},
        {u"RMI(c,14,15)", 175, "Basic_RMI(#13,out,14,15,3)"},
        {u"RSI(c,14)", 176, "Basic_RSI(#13,out,14,3)"},
        {u"RSquared(c,14)", 177, "Basic_RSquaredMv(#13,out,14,3)"},
        {u"RSquaredCoefMv(c,o,14)", 178, "Basic_RSquaredCoefMv(#13,#11,out,0,14,3)"},
        {u"RVI(14)", 179, "Basic_RVI(out,14,3)"},
        {u"RVIoriginal(c,14)", 180, "Basic_RVIOrigin(#13,out,14,3)"},
        {u"RelativeVigorIndex(14)", 181, "Basic_RelativeVigorIndex(out,14,3)"},
        {u"RWI_Hi(14)", 182, "Basic_RWI(out,14,182,3)"},
        {u"RWI_Lo(14)", 183, "Basic_RWI(out,14,183,3)"},
        {u"SMA(c,14)", 184, "Basic_SMA(#13,out,14,3)"},
        {u"SimpleMA(c,14)", 185, "Basic_SMA(#13,out,14,3)"},
        {u"SMI(14,15,16)", 186, "Basic_SMI(out,14,15,16,0)"},
        {u"SONAR(c,14,15,단순이평)", 187, "Basic_SONAR(#13,out,14,15,2,3)"},
        {u"StdDevMv(c,14,15)", 188, "Basic_StdDevMv(#13,out,14,15,3)"},
        {u"StdDev(c,14,15)", 189, "Basic_StdDevMv(#13,out,14,15,3)"},
        {u"StdErrBand_Hi(c,2.5,14)", 190, "Basic_StdErrBands(#13,out,r2.5,14,190,3)"},
        {u"StdErrBand_Mid(c,2.5,14)", 191, "Basic_StdErrBands(#13,out,r2.5,14,191,3)"},
        {u"StdErrBand_Lo(c,2.5,14)", 192, "Basic_StdErrBands(#13,out,r2.5,14,192,3)"},
        {u"StdErrMv(c,14)", 193, "Basic_StdErrMv(#13,out,14,3)"},
        {u"STIX(14)", 194, "Basic_STIX(out,14,3)"},
        {u"Stochastic(c,14)", 195, "Basic_Stochastic(#13,out,14,3)"},
        {u"StochasticFast(14)", 196, "Basic_StochasticFast(out,14,3)"},
        {u"StochasticSlow(14,15,단순이평)", 197, "Basic_StochasticSlow(out,14,15,2,3)"},
        {u"StochasticOscillator(14,15,단순이평)", 198, "Basic_StochasticOSC(out,14,15,2,3)"},
        {u"StochRSI(c,14)", 199, "Basic_StochasticRSI(#13,out,14,0)"},
        {u"SwingIndex(2.5)", 200, "Basic_SwingIndex(out,r2.5,3)"},
        {u"T3(c,14,2.5,15)", 201, "Basic_T3(#13,out,14,r2.5,15,3)"},
        {u"TAvg(c,14)", 202, "Basic_TriangularMA(#13,out,14,3)"},
        {u"TEMA(c,14)", 203, "Basic_TEMA(#13,out,14,3)"},
        {u"TrueRange()", 204, "Basic_TR(out,3)"},
        {u"TR()", 205, "Basic_TR(out,3)"},
        {u"TrendScore(c,14)", 206, "Basic_TrendScore(#13,out,14,3)"},
        {u"TMA(c,14)", 207, "Basic_TriangularMA(#13,out,14,3)"},
        {u"TriangularMA(c,14)", 208, "Basic_TriangularMA(#13,out,14,3)"},
        {u"TRIN()", 209, "Basic_TRIN(out,3)"},
        {u"TRIX(c,14)", 210, "Basic_TRIX(#13,out,14,3)"},
        {u"TSI(c,14,15)", 211, "Basic_TSI(#13,out,14,15,3)"},
        {u"TypicalPrices()", 212, "Basic_TypicalPrices(out,3)"},
        {u"UltimateOscillator(14,15,16)", 213, "Basic_UltimateOsc(out,14,15,16,3)"},
        {u"UpAverage(c,14)", 214, "Basic_UpAverage(#13,out,14,3)"},
        {u"UpDownRatio()", 215, "Basic_UpDownRatio(out,3)"},
        {u"UpDownVolume()", 216, "Basic_UpDownVolume(out,3)"},
        {u"VAO(14)", 217, "Basic_VAO(out,14,3)"},
        {u"VMA(c,14)", 218, "Basic_VariableMA(#13,out,14,3)"},
        {u"VariableMA(c,14)", 219, "Basic_VariableMA(#13,out,14,3)"},
        {u"VHF(c,14)", 220, "Basic_VHF(#13,out,14,3)"},
        {u"VIDYA(c,14,15)", 221, "Basic_VIDYA(#13,out,14,15,3)"},
        {u"VolAdjustedMA(14)", 222, "Basic_VolAdjustedMA(out,14,3)"},
        {u"VR(14)", 223, "Basic_VR(out,14,3)"},
        {u"VROC(2.5,14)", 224, "Basic_VROC(out,r2.5,14,3)"},
        {u"WAvg(c,14)", 225, "Basic_WeightedMA(#13,out,14,3)"},
        {u"WeightedCloses()", 226, "Basic_WeightedCloses(out,3)"},
        {u"WMA(c,14)", 227, "Basic_WeightedMA(#13,out,14,3)"},
        {u"WeightedMA(c,14)", 228, "Basic_WeightedMA(#13,out,14,3)"},
        {u"WellesMA(c,14)", 229, "Basic_WellesMA(#13,out,14,3)"},
        {u"WellesSum(c,14)", 230, "Basic_WellesSum(#13,out,14,3)"},
        {u"WellesVolatility_ARC(2.5,14)", 231, "Basic_WellesVolatility(out,r2.5,14,231,3)"},
        {u"WellesVolatility_SIC(2.5,14)", 232, "Basic_WellesVolatility(out,r2.5,14,232,3)"},
        {u"WellesVolatility_SAR(2.5,14)", 233, "Basic_WellesVolatility(out,r2.5,14,233,0)"},
        {u"WellesVolatility_POS(2.5,14)", 234, "Basic_WellesVolatility(out,r2.5,14,234,3)"},
        {u"WilliamsAD()", 235, "Basic_WilliamsAD(out,3)"},
        {u"WilliamsR(14)", 236, "Basic_WilliamsR(out,14,3)"},
        {u"ZeroLagExpMA(c,14)", 237, "Basic_ZeroLagExpMA(#13,out,14,3)"},
        {u"ZigZag(c,2.5,14)", 238, "Basic_Zigzag(#13,out,r2.5,14,3)"},
};

} // namespace

// Runs each row through the parser with the recorder in place of the routines, so only the way
// from formula to call is tested, not the numbers a routine would compute. For
// Bollinger_Up(c,2.5,14,단순이평) the call must be Basic_BollingerUpDn(#13,out,22,r2.5,14,2,3): the
// close, the result, selector 22, the real 2.5, the length 14, the average kind 2 and the start 3.
TEST(CoreFunctions, EveryRowCallsItsRoutine)
{
    // Rows 0 to 238 make 239. A function added to the calculator's table without a row here stops
    // the test at once instead of going unchecked.
    ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(CORE_FUNCTION_COUNT));
    for (const RowCase& row : kRows) {
        // A new calculator for each row, because the error list and assigned names outlast a
        // calculation and would mix the rows.
        CalculatorOnDailyBars run;
        Recorder recorder;
        recorder.attach(run.calculator);
        const QString formula = QString::fromUtf16(row.formula);
        run.Run(formula, kStart);
        EXPECT_EQ(recorder.joined(), row.calls) << formula.toStdString();
        // The recorder fills no output, so this also shows that a result without values is not in
        // itself reported as an error.
        EXPECT_TRUE(Errors(run.calculator).isEmpty()) << formula.toStdString();
        // Checks every call of the row: both calls of Envelope_Hi must carry 76, not only the
        // last. For a row without calls the loop does nothing.
        for (int selector : recorder.selectors)
            EXPECT_EQ(selector, row.number) << formula.toStdString();
        // This covers the rows without calls as well, where the index is the only trace of which
        // name was found.
        EXPECT_EQ(run.calculator.m_nCoreFuncIndex, row.number) << formula.toStdString();
    }
}

// IsCoreFunc answers through its return value and also stores the index it found, so both are
// checked. Upper and lower case make no difference: three spellings of bollinger_up all give 22.
TEST(CoreFunctions, NameLookup)
{
    CCalculator calculator;
    const struct {
        QString name;
        int index;
    } cases[] = {{"bollinger_up", 22}, {"Bollinger_Up", 22}, {"BOLLINGER_UP", 22}, {"zigzag", 238},
                 {"abi", 0},           {"pivot_res1", 143},  {"sma", 184},           {"nothing", -1}};
    // One calculator serves all the cases. The unknown name comes last, right after sma has stored
    // 184, so the expected -1 shows that a failed lookup overwrites the old index.
    for (const auto& c : cases) {
        EXPECT_EQ(calculator.IsCoreFunc(c.name), c.index != -1) << c.name.toStdString();
        EXPECT_EQ(calculator.m_nCoreFuncIndex, c.index) << c.name.toStdString();
    }
    // wma and wavg call the same routine, Basic_WeightedMA, yet only wma counts as a
    // moving-average function here. The difference shows in the next test: wma(c,10,1) is accepted
    // with a third argument, wavg(c,10,1) is not.
    EXPECT_EQ(calculator.IsMAFunction(u"wma"), 1);
    EXPECT_EQ(calculator.IsMAFunction(u"wavg"), 0);
    EXPECT_EQ(calculator.IsMAFunction(u"ma"), 0);
}

// Follows formulas with unusual, missing or surplus arguments up to the routine call and the error
// list. Both are compared in full, so a case fails on an extra call or message as well as on a
// missing one.
TEST(CoreFunctions, ArgumentsShiftsAndClosingErrors)
{
    const struct {
        // A whole-number argument loses its fraction towards zero: 14.9 becomes 14 and -2.7
        // becomes -2, which is still handed on, as the parser leaves range checks to the routine.
        // A series in that place gives its first value, so rsi(c,c) runs with 13. In
        // sma(c,ema(c,5)) the recorder never fills the inner average, and the length read from it
        // is the smallest int.
        QString formula;
        // With too few arguments the function's own routine is not called, but work done before
        // the gap was noticed stays visible: macd(ema(c,5),12) has already run the inner EMA, and
        // envelope_hi(c,20) its SMA. With one argument too many the routine runs first, and only
        // then is the closing bracket missed, as in atr(14,5).
        const char* calls;
        // Messages are listed in the order they arise: rsi(foo,14) first reports the unknown word
        // and then the argument count. The count message spells the name as the function table
        // does (RSI), the bracket message in lower case as in these formulas (rsi).
        QStringList errors;
    } cases[] = {
        {"ema(c,10)", "Basic_EMA(#13,out,10,3)", {}},
        {"EMA(C,10)", "Basic_EMA(#13,out,10,3)", {}},
        {"pivot_res1()", "Basic_Pivot(out,143,3)", {}},
        {"pivot_sup2()", "Basic_Pivot(out,146,3)", {}},
        {"rsi(c,14.9)", "Basic_RSI(#13,out,14,3)", {}},
        {"rsi(c,c)", "Basic_RSI(#13,out,13,3)", {}},
        {"rsi(c,-2.7)", "Basic_RSI(#13,out,-2,3)", {}},
        {"sma(c,ema(c,5))", "Basic_EMA(#13,out,5,3);Basic_SMA(#13,out,-2147483648,3)", {}},
        {"bollinger_up(c,2,20,단순이평)", "Basic_BollingerUpDn(#13,out,22,r2,20,2,3)", {}},
        {"envelopepct_hi(c,o,1,0.05)", "Basic_EnvelopePct(#13,#11,out,r0.05,80,3)", {}},
        {"wellesvolatility_sar(0.02,14)", "Basic_WellesVolatility(out,r0.02,14,233,0)", {}},
        {"wellesvolatility_arc(0.02,14)", "Basic_WellesVolatility(out,r0.02,14,231,3)", {}},
        {"wma(c,10,1)", "Basic_WeightedMA(#13,out,10,3)", {}},
        {"pivot()", "", {}},
        {"movingaveragelist()", "", {}},
        {"compress(c)", "", {}},
        {"rsi(c)", "", {"[Parameter Error] RSI 함수의 변수 갯수를 확인하세요"}},
        {"adxr(14,14)", "", {"[Parameter Error] ADXR 함수의 변수 갯수를 확인하세요"}},
        {"wellesma(c)", "", {"[Parameter Error] WellesMA 함수의 변수 갯수를 확인하세요"}},
        {"macd(ema(c,5),12)", "Basic_EMA(#13,out,5,3)", {"[Parameter Error] MACD 함수의 변수 갯수를 확인하세요"}},
        {"rsi(foo,14)", "",
         {"[Syntax Error] Unknown Keyword foo", "[Parameter Error] RSI 함수의 변수 갯수를 확인하세요"}},
        {"envelope_hi(c,20)", "Basic_SMA(#13,out,20,3)",
         {"[Parameter Error] Envelope_Hi 함수의 변수 갯수를 확인하세요"}},
        {"atr(14,5)", "Basic_ATR(out,14,3)", {"[Syntax Error]atr need ')'"}},
        {"pivot(1)", "", {"[Syntax Error]pivot need ')'"}},
        {"pivot_res1(5)", "Basic_Pivot(out,143,3)", {"[Syntax Error]pivot_res1 need ')'"}},
        {"envelope_mid(c,20,0.05)", "Basic_SMA(#13,out,20,3)", {"[Syntax Error]envelope_mid need ')'"}},
        {"wavg(c,10,1)", "Basic_WeightedMA(#13,out,10,3)", {"[Syntax Error]wavg need ')'"}},
        {"rsi(c,14", "Basic_RSI(#13,out,14,3)", {"[Syntax Error]rsi need ')'"}},
        {"rsi", "", {"[Syntax Error] 함수정의 오류"}},
    };
    for (const auto& c : cases) {
        // A new calculator for each case, since messages of an earlier case would otherwise still
        // be in the list.
        CalculatorOnDailyBars run;
        Recorder recorder;
        recorder.attach(run.calculator);
        run.Run(c.formula, kStart);
        EXPECT_EQ(recorder.joined(), c.calls) << c.formula.toStdString();
        EXPECT_EQ(Errors(run.calculator), c.errors) << c.formula.toStdString();
    }
}

// Some averages take an optional third argument that moves the result to later bars. The formulas
// run one after another on the same calculator, with an interceptor in place of the real average.
TEST(CoreFunctions, TrailingShiftOfTheMovingAverages)
{
    CalculatorOnDailyBars run;
    // The "average" is its input, so that the shift shows.
    run.calculator.SetCoreRoutineInterceptor([](CCalculator&, const CoreRoutineCall& call) {
        *call.output = *call.params[0].series;
        // Reports success, so the calculator goes on to apply the shift to the copied series.
        return 0;
    });
    const Values close = Column(FixtureBars::kClose);
    EXPECT_EQ(Computed(run.Run("sma(c,5)")), close);
    // A shift of 0 must give the same as no shift at all.
    EXPECT_EQ(Computed(run.Run("sma(c,5,0)")), close);
    // Bar 2 now holds the 13 of bar 0, bar 3 the 14 of bar 1, and so on. The last two closes, 17
    // and 16, would land past the sixth bar and drop out, which leaves four values.
    EXPECT_EQ(Computed(run.Run("sma(c,5,2)")), (Values{13, 14, 12, 15}));
    // The shift may be an expression, and the functions that share a routine under another name,
    // here ExpMA, take it too.
    EXPECT_EQ(Computed(run.Run("ExpMA(c,5,1+1)")), (Values{13, 14, 12, 15}));
    EXPECT_EQ(Computed(run.Run("sma(c,5,)")), close); // an empty shift leaves the average
    // Calculations do not clear the error list, so this one check covers all the formulas above.
    EXPECT_TRUE(Errors(run.calculator).isEmpty());
}

// Here the real routines run, with no recorder attached. Six bars are fewer than the length 14
// that many rows ask for, so the test also drives routines into refusing their input.
TEST(CoreFunctions, RoutinesNotBuiltAndRefusedInput)
{
    // Every row runs its real routine on the six bars: it computes, refuses its input
    // silently, or says that its routine is not built yet, in those words.
    for (const RowCase& row : kRows) {
        CalculatorOnDailyBars run;
        const QString formula = QString::fromUtf16(row.formula);
        run.Run(formula, kStart);
        // The name as written in the row, up to the bracket, since the message repeats it in that
        // spelling.
        const QString name = formula.left(formula.indexOf('('));
        // Takes the name before the first bracket of the expected calls, so for a row with two
        // calls it is the first routine: Basic_SMA for Envelope_Hi. A row without calls gives an
        // empty name.
        const QString routine = QString::fromLatin1(row.calls).section('(', 0, 0);
        const QStringList errors = Errors(run.calculator);
        // A row without messages passes whether it computed or refused silently; the computed
        // values are not compared here. If there is a message, it must be the only one and match
        // to the letter.
        if (!errors.isEmpty()) {
            EXPECT_EQ(errors, QStringList{QString("[Function Error] %1 is not built yet (%2)").arg(name, routine)});
        }
    }

    // A routine that refuses its input sets the error state without a message.
    CalculatorOnDailyBars refusing;
    refusing.calculator.SetCoreRoutineInterceptor([](CCalculator& calculator, const CoreRoutineCall&) {
        // Raises the error state alone. The message list is left untouched, which is what the last
        // check of this test relies on.
        calculator.SetParsingFailed();
        return -1;
    });
    // The "+1" shows that the rest of the formula does not turn a refused result back into a valid
    // one.
    EXPECT_EQ(refusing.Run("rsi(c,14)+1").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(refusing.calculator.IsInCorrectParsing(), 1);
    EXPECT_TRUE(Errors(refusing.calculator).isEmpty());
}

// CalculateSignal computes a moving average over a finished series, using the signal settings
// instead of a formula. Each value prepared here differs from the one it could be confused with,
// so the checks tell where each setting comes from.
TEST(CoreFunctions, SignalLine)
{
    CalculatorOnDailyBars run;
    Recorder recorder;
    recorder.attach(run.calculator);
    // A plain price name calls no core routine, so the recorder is still empty when the signal is
    // calculated.
    CPacket source = run.Run("c");
    // The source starts at 2 and the call below passes 1, so the two starts cannot be mistaken for
    // each other.
    source.SetStartIndex(2);
    run.calculator.SetCalcInfoSignal(9, MACT_EXPONENTIAL);
    // A wrong count on purpose of the check below: the source has six values, so the 6 found
    // afterwards must come from the source and not from this setting.
    run.calculator.m_nDataCount = 4;
    run.calculator.CalculateSignal(DPT_LAST_BAR, &source, 1);
    // 9 and 0 are the period and kind set above, and the final 1 is the start passed in. The
    // series still shows as #13, because its value at bar 0 is read whatever its start index says.
    EXPECT_EQ(recorder.joined(), "Basic_MovingAVG(#13,out,9,0,1)"); // the start as given
    // The calculator's own start index is taken from the source, unlike the start the routine
    // received.
    EXPECT_EQ(run.calculator.m_nStartIndex, 2);
    EXPECT_EQ(run.calculator.m_nDataCount, 6);
    EXPECT_EQ(run.calculator.m_eDataParsing, DPT_LAST_BAR);
    // A null source gives an empty packet.
    EXPECT_TRUE(run.calculator.CalculateSignal(DPT_WHOLE, nullptr, 0).GetPacketSize() == 0);
}

// Checks the table of bound routines against itself, then how a binding takes a call apart, using
// a small member function whose result is easy to predict.
TEST(CoreFunctions, BuiltRoutinesFitTheTable)
{
    EXPECT_EQ(CoreRoutineTableProblems(), QStringList());

    // The binding of a member unpacks the call into its parameters in order.
    using Binder = formula::CoreRoutineBinder<&CCalculator::IsValidVarPeriod>;
    EXPECT_STREQ(Binder::shape, "II");
    // This matches the recorded call Basic_BollingerUpDn(#13,out,22,r2.5,14,2,3) position by
    // position: two series, a whole number, a real and three whole numbers.
    EXPECT_STREQ(formula::CoreRoutineBinder<&CCalculator::Basic_BollingerUpDn>::shape, "SSIRIII");
    CCalculator calculator;
    calculator.m_nDataCount = 15;
    CoreRoutineCall call;
    // The count must agree with the parameters filled in below and with the two letters of the
    // shape.
    call.paramCount = 2;
    // A whole-number parameter carries no series, so the pointer stays null.
    call.params[0] = {CoreRoutineParam::Integer, nullptr, 5};
    call.params[1] = {CoreRoutineParam::Integer, nullptr, 10};
    // invoke passes the member's own return value through: 5 + 10 fits the 15 bars and gives 1.
    EXPECT_EQ(Binder::invoke(calculator, call), 1);
    call.params[1].integer = 11;
    // 5 + 11 asks for 16 bars, one more than there are. The changed answer shows that the second
    // parameter really reaches the member.
    EXPECT_EQ(Binder::invoke(calculator, call), 0);
}
