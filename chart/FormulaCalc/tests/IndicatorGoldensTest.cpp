// The indicators whose definitions agree with a textbook one, compared over 1,000 bars with
// reference values from outside implementations (TA-Lib's C functions, numpy/pandas).
#include "GoldenBars.h"

namespace {

// A row with an empty formula calls the routine directly, and often shares its column with a
// formula row, so both ways in must reach the same numbers. The start index is compared exactly:
// an average over 20 bars starts at 19, while RSI over 14 needs one more bar for the first change
// and starts at 14. NMO has no column of its own and is compared with 2 * RSI - 100, so an RSI of
// 70 stands for 40.
const GoldenCase kIndicatorCases[] = {
    {"talib.csv", "SMA_20", "SMA(C,20)", 19},
    {"talib.csv", "SMA_20", "MA(C,20,단순이평)", 19},
    {"talib.csv", "SMA_20", "", 19, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // The lambda returns the status of the routine, which Direct expects to be 0 before the
         // filled series is compared.
         return b.calculator.Basic_MovingAVG(PDT_CLOSE, out, 20, MACT_SIMPLE, 0);
     })},
    {"talib.csv", "WMA_20", "WMA(C,20)", 19},
    {"talib.csv", "WMA_20", "", 19, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         return b.calculator.Basic_WeightedMA(PDT_CLOSE, out, 20, 0);
     })},
    {"talib.csv", "TRIMA_20", "TMA(C,20)", 19},
    {"talib.csv", "TRIMA_15", "TriangularMA(C,15)", 14},
    {"talib.csv", "TRIMA_15", "", 14, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // Period 15 here and 20 in the TMA row cover an odd and an even window, whose triangular
         // weights peak at one bar and at two.
         return b.calculator.Basic_MovingAVG(PDT_CLOSE, out, 15, MACT_TRIANGULAR, 0);
     })},
    {"talib.csv", "LINEARREG_14", "LstSqrMA(C,14)", 13},
    {"talib.csv", "LINEARREG_14", "", 13, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // The last argument is the start bar, so the first window of 14 ends at 0 + 14 - 1 = 13.
         return b.calculator.Basic_LstSqrMA(PDT_CLOSE, out, 14, 0);
     })},
    {"talib.csv", "RSI_14", "RSI(C,14)", 14},
    {"talib.csv", "RSI_14", "NMO(C,14)", 14, nullptr, [](double r) { return 2.0 * r - 100.0; }},
    {"talib.csv", "ROCR100_10", "Momentum(C,10)", 10},
    {"talib.csv", "ROC_10", "ROC(C,100,10)", 10},
    {"talib.csv", "MOM_10", "NCO(C,10)", 10},
    {"talib.csv", "SUM_10", "MovingSum(C,10)", 9},
    {"talib.csv", "TRANGE", "TR()", 0},
    {"talib.csv", "MEDPRICE", "MedianPrices()", 0},
    {"talib.csv", "TYPPRICE", "TypicalPrices()", 0},
    {"talib.csv", "WCLPRICE", "WeightedCloses()", 0},
    {"talib.csv", "CORREL_20_HL", "", 19, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // Named copies, because the routine takes its two inputs by pointer. Both start at bar 0,
         // so the first full window of 20 ends at bar 19.
         CPacket high = b.Series("high");
         CPacket low = b.Series("low");
         return b.calculator.Basic_CorCoefMv(&high, &low, out, 1, 20, 0);
     })},
    {"talib.csv", "APO_10_30_SMA", "PriceOscillator(C,10,30,단순이평)", 29},
    {"talib.csv", "PPO_10_30_SMA", "PriceOscillatorPct(C,10,30,단순이평)", 29},
    {"talib.csv", "MAX_20_HIGH", "PriceChannel_Hi(20)", 20},
    {"talib.csv", "MIN_20_LOW", "PriceChannel_Lo(20)", 20},
    {"talib.csv", "MIDPRICE_20", "PriceChannel_Mid(20)", 20},
    {"talib.csv", "MIDPRICE_9", "IchimokuTenkan(9,26,26,52,26)", 8},
    {"talib.csv", "MIDPRICE_26", "IchimokuKijun(9,26,26,52,26)", 25},

    {"pandas.csv", "EMA_20", "EMA(C,20)", 19},
    {"pandas.csv", "EMA_20", "", 19, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         return b.calculator.Basic_MovingAVG(PDT_CLOSE, out, 20, MACT_EXPONENTIAL, 0);
     })},
    {"pandas.csv", "DEMA_20", "DEMA(C,20)", 20},
    {"pandas.csv", "TEMA_20", "TEMA(C,20)", 20},
    {"pandas.csv", "T3_5_0.7_3", "T3(C,5,0.7,3)", 0},
    {"pandas.csv", "WILDER_14", "WellesMA(C,14)", 13},
    {"pandas.csv", "WILDER_14", "", 13, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // This average is recursive: a wrong first value would also show in the bars after 13,
         // fading only slowly.
         return b.calculator.Basic_WellesMA(PDT_CLOSE, out, 14, 0);
     })},
    {"pandas.csv", "WELLESSUM_14", "WellesSum(C,14)", 13},
    {"pandas.csv", "GEOMEAN_10", "GAvg(C,10)", 9},
    {"pandas.csv", "GEOMEAN_10", "", 9, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         return b.calculator.Basic_HeometricMA(PDT_CLOSE, out, 10, 0);
     })},
    {"pandas.csv", "HARMEAN_10", "HarmonicMA(C,10)", 9},
    {"pandas.csv", "HARMEAN_10", "", 9, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // For positive prices that are not all equal, the harmonic mean lies below the geometric
         // one and that below the simple one, so a mix-up of these averages shows in the values.
         return b.calculator.Basic_HarmonicMA(PDT_CLOSE, out, 10, 0);
     })},
    {"pandas.csv", "ATR_14", "ATR(14)", 13},
    {"pandas.csv", "DISPARITY_20", "Disparity(C,20)", 19},
    {"pandas.csv", "MACD_12_26", "MACD(C,12,26)", 25},
    {"pandas.csv", "TRIX_15", "TRIX(C,15)", 1},
    {"pandas.csv", "CMO_14", "CMO(C,14)", 14},
    {"pandas.csv", "LINEOSC_HL_10", "LineOscillator(H,L,10)", 9},
    {"pandas.csv", "VWMA_20", "VolAdjustedMA(20)", 19},
    {"pandas.csv", "SMA_10_HIGH", "MAHighLow_Hi(10,단순이평)", 9},
    {"pandas.csv", "SMA_10_LOW", "MAHighLow_Lo(10,단순이평)", 9},
    {"pandas.csv", "SMA_10_MEDIAN", "", 9, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // No price column is passed: the routine takes (high + low) / 2 from the bars itself.
         return b.calculator.Basic_MovingAVG_MD(out, 10, MACT_SIMPLE, 0);
     })},
    {"pandas.csv", "SMA_10_TYPICAL", "", 9, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // As above with (high + low + close) / 3 as the price of each bar.
         return b.calculator.Basic_MovingAVG_TP(out, 10, MACT_SIMPLE, 0);
     })},
    {"pandas.csv", "SONAR_SMA_10_5", "SONAR(C,10,5,단순이평)", 15},
    {"pandas.csv", "PERFORMANCE", "PerformancePct(C)", 0},
};

TEST(IndicatorGoldens, AgreeWithOutsideImplementations)
{
    // All rows share one calculator. A wrong bar count ends the whole comparison at that row,
    // while wrong values are reported up to three times per row and the next row still runs.
    ExpectGoldens(kIndicatorCases);
}

} // namespace
