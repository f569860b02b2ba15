#pragma once

#include <cfloat>

// Values and column numbers shared by every chart library.

// A missing value in a series, a store column or a record. Emptiness is exact equality.
constexpr double CHART_EMPTY_VALUE = DBL_MAX;
// The starting point of every maximum search: -1e30 as a float, widened to double.
constexpr double CHART_NO_MAXIMUM = static_cast<double>(-1e30f);

inline bool IsEmptyValue(double value)
{
    return value == CHART_EMPTY_VALUE;
}

// The columns of a data store.
enum ENPacketDataType : int {
    PDT_DATETIME = 0,
    PDT_OPEN = 1,
    PDT_HIGH = 2,
    PDT_LOW = 3,
    PDT_CLOSE = 4,
    PDT_VOLUME = 5,
    PDT_EXTRA = 6,
    PDT_DATE = 7,
    PDT_TIME = 8,
};
constexpr int PACKET_COLUMN_COUNT = 9;
// A tagPacketCoreData record covers columns 0 to 6.
constexpr int PACKET_BASIC_COLUMN_COUNT = 7;

// Which columns a store holds.
enum ENPacketStructType : int {
    PST_CLOSE = 0,                  // close
    PST_DATETIME_CLOSE = 1,         // date-time, close
    PST_DATETIME_CLOSE_VOLUME = 2,  // date-time, close, volume
    PST_OHLC = 3,                   // date-time, open, high, low, close
    PST_OHLCV = 4,                  // date-time to volume
    PST_OHLCV_EXTRA = 5,            // date-time to extra
    PST_ALL = 6,                    // all nine columns
};

// The bar period of a chart.
enum ENPacketPeriodType : int {
    PPT_TICK = 0,
    PPT_SECOND = 1,
    PPT_MINUTE = 2,
    PPT_HOUR = 3,
    PPT_DAY = 4,
    PPT_WEEK = 5,
    PPT_MONTH = 6,
    PPT_QUARTER = 7,
    PPT_YEAR = 8,
};

// Columns of a market-breadth store (the same nine columns, other meanings).
enum ENPacketIndustryType : int {
    PIT_ADVANCE_ISSUES = 1,
    PIT_DECLINE_ISSUES = 2,
    PIT_UNCHANGED_ISSUES = 3,
    PIT_ADVANCE_VOLUME = 4,
    PIT_DECLINE_VOLUME = 5,
};

// Columns of an open-interest store; its values are column numbers as well.
enum ENPacketOptionType : int {};

// What changed in a chart's data since the last calculation.
enum ENDataParsingType : int {
    DPT_WHOLE = 0,          // the whole series
    DPT_LAST_BAR = 1,       // the last bar, in place
    DPT_APPENDED = 2,       // bars appended
    DPT_APPENDED_DROPPED = 3, // bars appended and as many of the oldest dropped
};

// The side of a one-tick buy/sell chart.
enum EnFXBuySellType : int {
    FXBS_NONE = -1,
    FXBS_BUY = 1,
    FXBS_SELL = 2,
};

// A market category code (the market tables of MarketCodes.h give the values).
enum ENMarketCategoryType : int {};

// One candle of a candle pattern: the shadow style and four levels in quarter grid steps.
struct tagCANDLEPTINFO {
    int nType;
    int nOpen;
    int nHigh;
    int nLow;
    int nClose;
};
