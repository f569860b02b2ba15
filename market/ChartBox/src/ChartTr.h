#pragma once

#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The chart data TR ("420010") between the chart form control and the server: the request
// of one page of bars and its answer. Both are CPacketData records (big-endian numbers,
// texts with a 16-bit length in front):
//
// request: text market code, text item code, long period type (0 tick ... 8 year), long
//   period value (bars of N units), long count (rows wanted, 1-500), long end date
//   (YYYYMMDD, 99999999 for the newest), text next key (empty for the first page).
// answer: text item code, text item name, long period type, long period value, long
//   decimals (prices are the numbers / 10^decimals), the item's day summary (text price
//   format; long today's open, high, low, the previous day's open, high, low, close, in
//   10^-decimals; long ratio in hundredths; long upper and lower price limit in
//   10^-decimals, 0 for none), word row count (at most 500), then per
//   row newest first: long date (YYYYMMDD), long time (HHMMSS, 0 on daily and longer
//   periods), long open, long high, long low, long close (signed), long volume, long
//   traded value (in thousands); then text next key (empty when nothing older exists);
//   then, optionally, the page's price adjustments: word count, per adjustment word row
//   (its place among the rows), long kind code, long rate in millionths.
namespace chartbox {

constexpr const char* kChartTrCode = "420010";
constexpr int kChartTrMaxRows = 500;
// The day summary's ratio is in hundredths whatever the prices' decimals.
constexpr int kChartTrRatioDecimals = 2;

struct ChartTrRequest {
    QString marketCode;
    QString code;
    int periodType = 4;
    int periodValue = 1;
    int count = 0;
    int endDate = 99999999;
    QString nextKey;
};

struct ChartTrRow {
    double dateTime = 0;  // YYYYMMDD, or YYYYMMDDhhmmss on intraday periods
    double open = 0, high = 0, low = 0, close = 0, volume = 0;
    // The bar's traded value in thousands (the chart TR's rows carry it; side answers none).
    double amount = 0;
    // A price adjustment on this bar (ex-rights, ex-dividend, split, ...): the kind code, one
    // decimal digit per kind (units: rights, tens: dividend, ...), and the adjustment rate;
    // 0 and 0 for none.
    quint32 adjustKind = 0;
    double adjustRate = 0;
};

// The item's day summary an answer carries before its rows: what the chart's head record
// holds.
struct ChartTrHead {
    // The price format: "0" to "8" decimals shown, or a letter naming a fraction notation.
    QString priceFormat;
    double todayOpen = 0, todayHigh = 0, todayLow = 0;
    double prevOpen = 0, prevHigh = 0, prevLow = 0, prevClose = 0;
    // A stock's volume against the day before in percent; on other markets a reference value.
    double ratio = 0;
    // The day's price limits; 0 when the market has none.
    double upperLimit = 0, lowerLimit = 0;
};

struct ChartTrAnswer {
    bool ok = false;
    QString error;  // why the bytes were refused, for the log
    QString code, name;
    int periodType = -1;
    int periodValue = 0;
    int decimals = 0;
    ChartTrHead head;
    QList<ChartTrRow> rows;  // newest first, as they came
    QString nextKey;
};

// A count outside 1-500 goes as the nearer end.
QByteArray EncodeChartRequest(const ChartTrRequest& request);
// The answer as the server sends it; the box only reads answers: tests and the fuzz
// corpus write them (test seam).
QByteArray EncodeChartAnswer(const ChartTrAnswer& answer);
// Reads an answer: never past the bytes, no more rows than they hold; ok false with the
// reason (and no rows) when they are not an answer: a text, the day summary or a row cut
// short, a period type
// outside 0-8, a period value below 1, decimals outside 0-9, more than 500 rows, a row
// whose date is no calendar day or (intraday) whose time is no time of day. Bytes after
// the next key are left unread, but for a whole list of adjustments: one cut short, or
// naming a row the page lacks, is dropped. Daily and longer rows take the date alone.
ChartTrAnswer DecodeChartAnswer(const char* bytes, long length);
// The answer's rows as the chart control's records (date-time to volume; what the store
// held before is dropped), newest first (the chart window's intake walks them from the last).
void FillPacketMemory(const ChartTrAnswer& answer, CPacketMemory& records);
// The rows' adjustment kinds and rates, one value a row in the records' order; false (both
// left empty) when no row carries an adjustment.
bool FillAdjustments(const ChartTrAnswer& answer, CPacket& kinds, CPacket& rates);

// The chart side data TR ("420011"): what a chart asks for besides prices, in the same
// records:
//
// request: text market code, text item code, long kind (4 an industry's market data, 21 the
//   FX market's second daily list, 24 currency rates, 25 the rates before those held), long
//   period type of the rows, long count (1-500), long end date (YYYYMMDD, 99999999 for the
//   newest), text currency (kinds 24 and 25; "USD" when empty).
// answer: text item code, long kind, long period type, long decimals, word row count (at
//   most 500), then per row newest first: long date, long time (HHMMSS, 0 on daily and longer
//   periods), four longs and a long volume: kind 4 the advancing, declining and unchanged
//   issues (whole numbers), the index (in 10^-decimals) and its volume; kind 21 the other
//   price side's open, high, low and close; kinds 24 and 25 the rate four times (in
//   10^-decimals) and 0.
constexpr const char* kChartSideTrCode = "420011";
constexpr int kSideMarketData = 4, kSideSecondDaily = 21, kSideRates = 24, kSideOlderRates = 25;

struct ChartSideRequest {
    QString marketCode;
    QString code;
    int kind = kSideRates;
    int periodType = 4;
    int count = 0;
    int endDate = 99999999;
    QString currency;
};

struct ChartSideAnswer {
    bool ok = false;
    QString error;
    QString code;
    int kind = 0;
    int periodType = 4;
    int decimals = 0;
    // As the chart takes them: open, high, low, close and volume in their units (kind 4's
    // counts as they are).
    QList<ChartTrRow> rows;
};

// A count outside 1-500 goes as the nearer end.
QByteArray EncodeSideRequest(const ChartSideRequest& request);
// The answer as the server sends it; the box only reads answers: tests and the fuzz
// target write them (test seam).
QByteArray EncodeSideAnswer(const ChartSideAnswer& answer);
// Reads an answer as DecodeChartAnswer does (never past the bytes; refused whole with the
// reason): also refused are a kind other than 4, 21, 24 and 25.
ChartSideAnswer DecodeSideAnswer(const char* bytes, long length);
void FillPacketMemory(const ChartSideAnswer& answer, CPacketMemory& records);

// The market map TR ("420012"): the items of the market an item trades on, in groups, for a
// chart shown as a market map. Same records:
//
// request: text market code, text item code (the item whose market is mapped), long count
//   (items wanted, 1-500).
// answer: text item code, long decimals, word item count (at most 500), then per item: text
//   key (a group's name, or the group's key, "@" and the member's code), text name (a
//   member's as "group@name"), long weight (the share of the map's area, 0 or more), long
//   change rate in hundredths of a percent (signed), long price and long change (signed), in
//   10^-decimals, long volume.
constexpr const char* kMarketMapTrCode = "420012";
constexpr int kMarketMapMaxItems = 500;
struct MarketMapRequest {
    QString marketCode;
    QString code;
    int count = kMarketMapMaxItems;
};
struct MarketMapItem {
    QString key, name;
    double weight = 0, rate = 0, price = 0, change = 0, volume = 0;
};
struct MarketMapAnswer {
    bool ok = false;
    QString error;
    QString code;
    int decimals = 0;
    QList<MarketMapItem> items;
};
// A count outside 1-500 goes as the nearer end.
QByteArray EncodeMarketMapRequest(const MarketMapRequest& request);
// The answer as the server sends it (test seam: tests and the fuzz target write them).
QByteArray EncodeMarketMapAnswer(const MarketMapAnswer& answer);
// Reads an answer as DecodeChartAnswer does (never past the bytes; refused whole with the
// reason): also refused are decimals outside 0-9, more than 500 items, an item without a key
// and a negative weight.
MarketMapAnswer DecodeMarketMapAnswer(const char* bytes, long length);
// The items as the chart's market map reads its records, the last item first as every
// answer's records come: one record an item (date-time its position from 1, open the weight, high the rate, low the change, close the price, volume).
void FillPacketMemory(const MarketMapAnswer& answer, CPacketMemory& records);

} // namespace chartbox
