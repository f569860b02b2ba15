// Bands, price-level, difference and moving-statistics indicators compared over 1,000 bars
// with TA-Lib's C functions and numpy/pandas (goldens/talib2b.csv, goldens/pandas2b.csv).
#include "GoldenBars.h"

namespace {

const GoldenCase kBandAndLevelCases[] = {
    {"talib2b.csv", "CCI_14", "CCI(14)", 13},
    {"talib2b.csv", "BBANDS_UP_20_2", "Bollinger_Up(C,2,20,단순이평)", 19},
    {"talib2b.csv", "BBANDS_MID_20_2", "Bollinger_Mid(C,20,단순이평)", 19},
    {"talib2b.csv", "BBANDS_DN_20_2", "Bollinger_Dn(C,2,20,단순이평)", 19},
    {"talib2b.csv", "BBANDS_UP_20_2", "", 19, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         CPacket close = b.Series("close");
         CPacket middle;
         CPacket lower;
         return b.calculator.Basic_BollingerBands(&close, out, &middle, &lower, 2.0, 20, MACT_SIMPLE, 0);
     })},
    {"talib2b.csv", "BBANDS_DN_20_2", "", 19, Direct([](CalculatorOnGoldenBars& b, CPacket* out) {
         CPacket close = b.Series("close");
         CPacket upper;
         CPacket middle;
         return b.calculator.Basic_BollingerBands(&close, &upper, &middle, out, 2.0, 20, MACT_SIMPLE, 0);
     })},
    {"talib2b.csv", "BBANDS_WIDTH_20_2", "BollingerWidth(C,2,20)", 19},
    {"talib2b.csv", "BWI_20_2", "BWI(C,2,20,단순이평)", 19},
    {"talib2b.csv", "FORECASTOSC_14", "ForecastOscillator(C,14)", 14},
    {"talib2b.csv", "CBO_HI_10", "CBO_Hi(10)", 9},
    {"talib2b.csv", "CBO_LO_10", "CBO_Lo(10)", 9},

    {"pandas2b.csv", "AR_26", "AR(26)", 25},
    {"pandas2b.csv", "AR_26", "EnergyIndex_Buy(26)", 25},
    {"pandas2b.csv", "BR_26", "BR(26)", 26},
    {"pandas2b.csv", "BOP_14", "BOP(14)", 14},
    {"pandas2b.csv", "ENERGY_SELL_14", "EnergyIndex_Sell(14)", 13},
    {"pandas2b.csv", "ERAYBULL_13", "ERAYBull(13)", 12},
    {"pandas2b.csv", "ERAYBEAR_13", "ERAYBear(13)", 12},
    {"pandas2b.csv", "DIFFVALUE_10", "DiffValue(C,10)", 10},
    {"pandas2b.csv", "DIFFRATIO_10", "DiffRatio(C,10)", 10},
    {"pandas2b.csv", "ACCUMULATE", "Accumulate(C)", 0},
    {"pandas2b.csv", "DOWNAVERAGE_14", "DownAverage(C,14)", 14},
    {"pandas2b.csv", "BSI_5_10_20_30_60", "BSI(C,5,10,20,30,60)", 60},
    {"pandas2b.csv", "DPO_20", "DPO(C,20)", 30},
    {"pandas2b.csv", "COVARIANCE_20_HL", "CovarianceMv(H,L,20)", 19},
    {"pandas2b.csv", "DISPERSION_20", "DispersionMv(C,20)", 19},
    {"pandas2b.csv", "BETA_20_HL", "BetaCoefMv(H,L,20)", 19},
    {"pandas2b.csv", "DETREND", "DeTrend(C)", 0},
};

TEST(IndicatorGoldens, BandsLevelsAndMovingStatistics)
{
    ExpectGoldens(kBandAndLevelCases);
}

} // namespace
