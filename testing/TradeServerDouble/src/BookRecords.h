#pragma once

#include "MarketBook.h"

#include <QByteArray>

#include <functional>

// The records a code's market goes out in, laid out as the terminal's decoders read them:
// the quote snapshots (TR 301010 for a stock, 360010 for a derivative), the trade records
// (real types 17, 40) and the ten-level quote records (18, 41). Derivative prices are IEEE
// singles, stock prices 32-bit integers.
namespace BookRecords {

// The quantity of the double's own open orders at a side (1 buy, 2 sell) and price, which
// the levels show on top of the market's.
using OwnQty = std::function<int(int side, qint64 price)>;

QByteArray Snapshot(const MarketBook& book, const OwnQty& own, const QString& time);
QByteArray Trade(const MarketBook& book, const QString& time);
QByteArray Quote(const MarketBook& book, const OwnQty& own, const QString& time);

// The real types of a code's trade and quote records: 17 and 18, or 40 and 41.
inline int TradeType(const MarketBook& book) { return book.Derivative() ? 40 : 17; }
inline int QuoteType(const MarketBook& book) { return book.Derivative() ? 41 : 18; }

} // namespace BookRecords
