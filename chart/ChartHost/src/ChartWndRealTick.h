#pragma once

#include <QString>

#include <cfloat>

// The FX market: quotes instead of trades, no volume.
inline constexpr int kRealFXMarket = 1193;
// Price kinds of the main pane the real-time path tells apart.
inline constexpr int kRealComparePriceKind = 3;
inline constexpr int kRealCyclePriceKind = 17;
inline constexpr int kRealMarketMapPriceKind = 42;

// The working values of one real-time record, as the intake reads them for the bar step.
struct RealTick {
    int bMain = 0;
    int objKind = -1, objIndex1 = -1, objIndex2 = -1;
    double dtBar = DBL_MAX, dayKey = 0, dTime = 0;
    double dScale = 1.0, dClose = DBL_MAX, dBuy = DBL_MAX, dSell = DBL_MAX;
    double dOpenDay = DBL_MAX, dHighDay = DBL_MAX, dLowDay = DBL_MAX;
    double dTickVolume = 0, dDayVolume = 0, dTradeAmount = 0, dOpenInt = 0;
    double dOpen = 0, dPrice = 0;  // the record's own values, for the open-interest frame and the day's open
    int nRealFlag = 0;
    // The record is a bar of its own (one-tick charts, the first tick of a multi-tick bar).
    int bOwnBar = 0;
};

// What the records of a batch did to the series, for the refresh after each record and at
// the end of the batch.
struct RealBatchMarks {
    int nDrawType = 1;
    int bNewBarCalc = 0;
    int bNewDayBar = 0;
    int nMarker = 0;
    int bAppended = 0;
    int bShifted = 0;  // the last append shifted the oldest bar out
    int bSamePrice = 0;
    int bDateChanged = 0;
    int nBatchDrawType = 1;  // the largest draw type of the batch's records
    double nLastClose = DBL_MAX;
    int nRedraw = 0;
    int bCalcPending = 0;
    int bAllSameClose = 1;
    // The main item's real-time close before the batch: a one-record batch carries the same
    // close only when its close is this one.
    double dCloseBefore = DBL_MAX;
    int nStartCount = 0;   // main records when the batch began
    int bCompareBlock = 0; // a comparison block stood when the batch began
    int realFlag = 0;       // the batch's own flag (10: ticks before the open)
    QString code;           // the batch's item, as the records name it
    int bOpenInterestFrame = 0;
    int oiIndex1 = -1, oiIndex2 = -1;
};
