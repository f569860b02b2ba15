// Stochastics, ranges, moving statistics, directional movement and volume flow compared over
// 1,000 bars with TA-Lib's C functions and with numpy/pandas, where the definitions agree.
#include "GoldenBars.h"

namespace {

// The first differences of a line (empty at bar 0), to compare lines that differ only by
// where they start counting.
CPacket Differences(const CPacket& line)
{
    CPacket out = line;
    // Runs from the last bar down, so line.GetValue(i - 1) is still an undifferenced value when it
    // is read, even if the copy shared its storage with the line. Values 5, 8, 6 give -2 at bar 2
    // first, then 3 at bar 1; bar 0 has no predecessor and keeps what was copied.
    for (int i = line.GetPacketSize() - 1; i >= 1; --i)
        out.GetPacket()[i] = line.GetValue(i) - line.GetValue(i - 1);
    return out;
}

// The number in each row is the first bar with a value, and it follows from the windows: 5 bars
// are full at bar 4, and smoothing over 3 more gives 4 + 2 = 6. Directional lines also need the
// previous bar, so they start at 14; ADX averages 14 of those, 14 + 13 = 27, and ADXR looks 14
// bars further back, 41.
const GoldenCase kStochasticAndVolumeCases[] = {
    {"talib2a.csv", "STOCHF_5_K", "StochasticFast(5)", 4},
    {"talib2a.csv", "STOCH_5_3_SMA_K", "StochasticSlow(5,3,단순이평)", 6},
    {"talib2a.csv", "STOCHF_14_K_CLOSE", "Stochastic(C,14)", 13},
    {"talib2a.csv", "WILLR_14", "WilliamsR(14)", 13},
    // The ultimate oscillator is the weighted ratio itself, not in percent.
    {"talib2a.csv", "ULTOSC_7_14_28", "UltimateOscillator(7,14,28)", 28, nullptr, [](double r) { return r / 100.0; }},
    {"talib2a.csv", "STDDEV_20", "StdDev(C,0,20)", 19},
    {"talib2a.csv", "LINEARREG_SLOPE_14", "RegressionSlopeMv(C,14)", 13},
    {"talib2a.csv", "LINEARREG_INTERCEPT_14", "RegressionLineMv(C,14)", 13},
    {"talib2a.csv", "LINEARREG_INTERCEPT_14_LESS_SLOPE", "RegressionConstMv(C,14)", 13},
    {"talib2a.csv", "OBV_DIFF", "", 0, [](CalculatorOnGoldenBars& b) { return Differences(b.Run("OBV()")); }},
    {"talib2a.csv", "AD", "AccumDist()", 0},
    {"talib2a.csv", "MFI_14", "MoneyFlowIndex(14)", 14},
    {"talib2a.csv", "ADOSC_3_10", "ChaikinOscillator(3,10)", 9},

    {"pandas2a.csv", "PLUS_DI_EMA_14", "PlusDI(14)", 14},
    {"pandas2a.csv", "MINUS_DI_EMA_14", "DIMinus(14)", 14},
    {"pandas2a.csv", "PLUS_DI_EMA_14", "", 14, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // One call fills both directional lines. The minus line is dropped here, and the plus
         // line must match the same reference column as the PlusDI formula above.
         CPacket minus;
         return b.calculator.Basic_DMI(out, &minus, 14, 0);
     })},
    {"pandas2a.csv", "DX_EMA_14", "DX(14)", 14},
    {"pandas2a.csv", "ADX_EMA_14_14", "ADX(14,14)", 27},
    {"pandas2a.csv", "ADXR_EMA_14_14_14", "ADXR(14,14,14)", 41},
    {"pandas2a.csv", "AROON_UP_14", "Aroon_Up(14)", 14},
    {"pandas2a.csv", "AROON_DOWN_14", "Aroon_Dn(14)", 14},
    {"pandas2a.csv", "AROON_OSC_14", "AroonOscillator(14)", 14},
    {"pandas2a.csv", "AROON_DOWN_14", "", 14, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         // The up line comes first in the argument list, so the line under comparison goes in
         // second place.
         CPacket up;
         return b.calculator.Basic_Aroon(&up, out, 14, 0);
     })},
    {"pandas2a.csv", "CMF_20", "ChaikinMoneyFlow(20)", 19},
    {"pandas2a.csv", "MASS_INDEX_25", "MassIndex(25)", 25},
    {"pandas2a.csv", "VHF_28", "VHF(C,28)", 28},
    {"pandas2a.csv", "RSQUARED_14", "RSquared(C,14)", 13},
    {"pandas2a.csv", "STDERR_14", "StdErrMv(C,14)", 13},
    {"pandas2a.csv", "CHAIKIN_VOLATILITY_10", "ChaikinVolatility(10)", 19},
    {"pandas2a.csv", "EMV_14_SMA_10000", "EMV(14,단순이평,10000)", 14},
    {"pandas2a.csv", "FORCE_13_EMA", "ForceIndex(13,지수이평)", 13},
    {"pandas2a.csv", "PVO_12_26_SMA", "PVO(12,26,단순이평)", 25},
    {"pandas2a.csv", "OBV_WINDOW_10", "OBVolMv(10)", 9},
};

// A new comparison needs only a row in the table.
TEST(StochasticsAndVolumeGoldens, AgreeWithOutsideImplementations)
{
    ExpectGoldens(kStochasticAndVolumeCases);
}

} // namespace
