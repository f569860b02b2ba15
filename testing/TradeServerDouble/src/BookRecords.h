#pragma once

#include "MarketBook.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <map>
#include <utility>

// The records a code's market goes out in, laid out as the terminal's decoders read them:
// the quote snapshots (TR 301010 for a stock, 360010 for a derivative), the trade records
// (real types 17, 40) and the ten-level quote records (18, 41). Derivative prices are IEEE
// singles, stock prices 32-bit integers.
namespace BookRecords {

// The double's own open limit orders of a code, quantity by price, which the levels show on
// top of the market's.
struct OwnOrders {
    std::map<qint64, int> buys, sells;
};

// One level as the records show it.
struct Level {
    qint64 price = 0;
    qint64 qty = 0;
};
struct Levels {
    std::array<Level, MarketBook::kLevels> bids, asks;
    qint64 bidTotal = 0, askTotal = 0;
};
// The ten best prices of each side among the market's levels and the own orders, with the
// quantities of both: an own order better than the market's best is the best level. An own
// order that reaches the other side's best price (it rests without cross fills) is left
// out, so that the bid stays below the ask. During an auction the best level of each side
// shows no price.
Levels ShownLevels(const MarketBook& book, const OwnOrders& own);

// The totals of the best count levels of each side (bid, ask).
std::pair<qint64, qint64> BestTotals(const Levels& levels, int count);
// The snapshot's totals beside the levels follow the board the request asks for: 5 the best
// five levels, any other board all ten.
QByteArray Snapshot(const MarketBook& book, const OwnOrders& own, const QString& time, int board = 0);
// A trade record (17, 40) as the trade decoders read it: the limits, the reference, the day's
// average, open, high, low and last prices, the change and its rate, the trade's side and
// quantity, the day's volume and the best bid and ask.
QByteArray Trade(const MarketBook& book, const OwnOrders& own, const QString& time);
QByteArray Quote(const MarketBook& book, const OwnOrders& own, const QString& time);
// A stock's tick record (real type 19): the code in 12 bytes, the time as six digits
// (HHMMSS, from the trade record's "hh:mm:ss"), then the last price, the trade's quantity
// and the day's volume as 32-bit numbers.
QByteArray Tick(const MarketBook& book, const QString& time);

// The real types of a code's trade and quote records: 17 and 18, or 40 and 41.
inline int TradeType(const MarketBook& book) { return book.Derivative() ? 40 : 17; }
inline int QuoteType(const MarketBook& book) { return book.Derivative() ? 41 : 18; }
// The real type of a stock's tick records; derivatives have none.
constexpr int kTickType = 19;

} // namespace BookRecords
