#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The mini chart's candle store, its request records and its readers of the answers to
// TRs "420001" (day candles) and "420004" (ticks) and of the real-time records of types
// "17" and "40". The readers go through the data hub's decoders, which never read past
// the record they are given.
namespace minichart {

// Entries the store holds; a requested count is clamped to it.
inline constexpr int kStoreCapacity = 100;
// The empty value a fresh store holds in every price, change and rate entry.
inline constexpr double kUnsetValue = -1.0;

// Index 0 is the newest candle or tick.
struct CandleStore {
    int loaded = 0;
    std::array<QString, kStoreCapacity> date;
    std::array<double, kStoreCapacity> open;
    std::array<double, kStoreCapacity> high;
    std::array<double, kStoreCapacity> low;
    std::array<double, kStoreCapacity> close;
    std::array<double, kStoreCapacity> change;
    std::array<double, kStoreCapacity> rate;
    std::array<int, kStoreCapacity> volume;

    CandleStore() { Reset(); }
    void Reset();
};

// The request of TR "420001": the market code and the code as counted texts, then 0,
// today (YYYYMMDD), the count, 0 and 0.
QByteArray DayCandleRequest(const QString& marketCode, const QString& code, int today, int count);
// The request of TR "420004": the two counted texts, then 1, 23595999, 23595999, the
// count, 0 and 0.
QByteArray TickRequest(const QString& marketCode, const QString& code, int count);

// Loads `count` rows of a "420001" answer into the store (rows the answer does not hold
// load as zero candles); the loaded count becomes `count`.
void LoadDayCandles(CandleStore& store, const char* record, long length, int count);
// Loads `count` rows of a "420004" answer; the date key of a tick is `today` (YYYYMMDD)
// followed by the row's time value.
void LoadTicks(CandleStore& store, const char* record, long length, int count, const QString& today);

// The newest close, high and low of a real-time record of type "17" (whole numbers) or
// "40" (single precision); false for any other type. `shiftTicks` moves close, high and
// low one place older first (the tick chart's type "17").
bool ApplyRealRecord(CandleStore& store, const QString& realType, const char* record, long length, bool shiftTicks);

// The five pivot levels R2, R1, P, S1, S2 from the candle before the newest.
std::array<double, 5> PivotLevels(const CandleStore& store);

} // namespace minichart
