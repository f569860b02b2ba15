/*
 * Maps each core function number to its spelling by array position alone, as compile-time data
 * with no code to run and no state that changes. A reader that has a number indexes the table
 * directly; one that has a name walks it from the front, and the index where it stops is the
 * number. The walk can be bounded by the count or by the empty last entry, and both give the same
 * 239 names. Being inline, the table is one shared object however many sources include the header.
 */
#pragma once

// The names of the formula language's core functions (the indicator library), in the order
// of their numbers (ENFormularType: 0 "ABI" to 238 "ZigZag"), followed by the empty name that
// ends a search. Saved settings rely on the numbers: append, never reorder. The calculator's
// table of routines and the formula editor's colouring and completion read the same list.
inline constexpr int kCoreFunctionNameCount = 239;
// The position is the number: "ABI" is 0, the seven names of the first row take 0 to 6, so
// "ADLineBreadth" is 7 and "Aroon" 14. The extra element holds the empty name at index 239, which
// is therefore no function number. A new name goes just before it and the count rises by one: with
// the count left alone the initializer has too many entries and does not compile, while a count
// raised too far leaves null pointers after the empty name. The order is not strictly alphabetical
// ("PlusDI" follows "DIMinus"), so a binary search would miss names, and some names begin others
// ("MA", "MACD"), so a match has to cover the whole name.
inline constexpr const char16_t* kCoreFunctionNames[kCoreFunctionNameCount + 1] = {
    u"ABI", u"AccumDist", u"Accumulate", u"AccumSwingIndex", u"AdaptMA", u"ADIssues", u"ADLine",
    u"ADLineBreadth", u"ADRatio", u"ADX", u"ADXR", u"AR", u"ARMSIndex", u"ArmsEMV", u"Aroon",
    u"Aroon_Up", u"Aroon_Dn", u"AroonOscillator", u"ATR", u"Avg", u"BetaCoefMv", u"BinaryWave",
    u"Bollinger_Up", u"Bollinger_Mid", u"Bollinger_Dn", u"BollingerWidth", u"BoltonTremblay",
    u"BOP", u"BR", u"BreadthThrust", u"BretzTRIN5", u"BSI", u"BWI", u"CBO_Hi", u"CBO_Mid",
    u"CBO_Lo", u"CCI", u"CFTPP", u"CFTPP_Res1", u"CFTPP_Res2", u"CFTPP_Sup1", u"CFTPP_Sup2",
    u"ChaikinMoneyFlow", u"ChaikinOscillator", u"ChaikinVolatility", u"CMO", u"Compress",
    u"CorCoefMv", u"CovarianceMv", u"CSIndex", u"CVI", u"DEMA", u"DemandIdx", u"Demark",
    u"Demark_Res", u"Demark_Mid", u"Demark_Sup", u"DeTrend", u"DMI", u"DIPlus", u"DIMinus",
    u"PlusDI", u"MinusDI", u"DiffRatio", u"DiffValue", u"Disparity", u"DispersionMv", u"DynamicMI",
    u"DownAverage", u"DPO", u"DX", u"EMV", u"EnergyIndex", u"EnergyIndex_Buy", u"EnergyIndex_Sell",
    u"Envelope", u"Envelope_Hi", u"Envelope_Mid", u"Envelope_Lo", u"EnvelopePct", u"EnvelopePct_Hi",
    u"EnvelopePct_Mid", u"EnvelopePct_Lo", u"ERAYBear", u"ERAYBull", u"EAvg", u"EMA", u"ExpMA",
    u"FillInterval", u"ForceIndex", u"ForecastOscillator", u"GAvg", u"HeometricMA", u"HAvg",
    u"HarmonicMA", u"HerrickPayoffIndex", u"Ichimoku", u"IchimokuTenkan", u"IchimokuKijun",
    u"IchimokuSenkouSpan1", u"IchimokuSenkouSpan2", u"IchimokuChikou", u"IMI", u"Inertia", u"KO",
    u"KlingerOscillator", u"LineOscillator", u"LstSqrMA", u"MA", u"MACD", u"MACDOscillator",
    u"MAEnvelope_Hi", u"MAEnvelope_Lo", u"MAHighLow_Hi", u"MAHighLow_Lo", u"MassIndex",
    u"McClellanOscillator", u"McClellanSummation", u"MedianPrices", u"MESAsinewave",
    u"MESAsinewaveLead", u"MarketFacilitation", u"MOBV", u"Momentum", u"MoneyFlowIndex",
    u"MovingAverage", u"MovingAverageList", u"MovingSum", u"NCO", u"NeoPsychology",
    u"NewPsychology", u"NMO", u"NVI", u"OBOiMv", u"OBV", u"OBVolMv", u"OmegaIndex", u"Open10TRIN",
    u"OverBoughtSold", u"PerformancePct", u"PFE", u"Pivot", u"Pivot_Res2", u"Pivot_Res1",
    u"Pivot_Mid", u"Pivot_Sup1", u"Pivot_Sup2", u"PriceChannel_Hi", u"PriceChannel_Mid",
    u"PriceChannel_Lo", u"PriceOscillator", u"PriceOscillatorPct", u"ProjectionBands",
    u"ProjectionBand_Hi", u"ProjectionBand_Lo", u"ProjectionBandwidth", u"ProjectionOscillator",
    u"PsychologyLine", u"PSAR", u"PSARSign", u"PVI", u"PVO", u"PVrank", u"PVT", u"QMAO", u"QMAO_UP",
    u"QMAO_DN", u"Qstick", u"RankCorrelation", u"RangeIndicator", u"RateOfChange", u"ROC",
    u"RegressionSlopeMv", u"RegressionConstMv", u"RegressionLineMv", u"RMI", u"RSI", u"RSquared",
    u"RSquaredCoefMv", u"RVI", u"RVIoriginal", u"RelativeVigorIndex", u"RWI_Hi", u"RWI_Lo", u"SMA",
    u"SimpleMA", u"SMI", u"SONAR", u"StdDevMv", u"StdDev", u"StdErrBand_Hi", u"StdErrBand_Mid",
    u"StdErrBand_Lo", u"StdErrMv", u"STIX", u"Stochastic", u"StochasticFast", u"StochasticSlow",
    u"StochasticOscillator", u"StochRSI", u"SwingIndex", u"T3", u"TAvg", u"TEMA", u"TrueRange",
    u"TR", u"TrendScore", u"TMA", u"TriangularMA", u"TRIN", u"TRIX", u"TSI", u"TypicalPrices",
    u"UltimateOscillator", u"UpAverage", u"UpDownRatio", u"UpDownVolume", u"VAO", u"VMA",
    u"VariableMA", u"VHF", u"VIDYA", u"VolAdjustedMA", u"VR", u"VROC", u"WAvg", u"WeightedCloses",
    u"WMA", u"WeightedMA", u"WellesMA", u"WellesSum", u"WellesVolatility_ARC",
    u"WellesVolatility_SIC", u"WellesVolatility_SAR", u"WellesVolatility_POS", u"WilliamsAD",
    u"WilliamsR", u"ZeroLagExpMA", u"ZigZag", u"",
};
