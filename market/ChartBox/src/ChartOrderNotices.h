#pragma once

#include "ChartPaint/PaneRecords.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace chartbox {

// An order number as the chart's order lines key their orders: its digits without the
// leading zeros, right-aligned with zeros in 19 places (a line shows places 5 to 18 as its
// order number), so that "1001" and "0000001001" name one order. Empty for a text that is
// no number.
QString OrderLineKey(const QString& number);
// The order number of a line's key ("1001"); empty for a key that is none.
QString OrderNumberOfKey(const QString& key);

// What one order notice of the account tells the chart's order lines and trade marks.
struct ChartOrderNotice {
    QString account;
    QString code;
    // For DoOrderAcceptReal, in this order: an accepted order's line (added when no line
    // has its key), the line of an order amended, cancelled or filled whole (quantity 0:
    // it goes), a fill's position report (side 4 buy, 5 sell) with the quantity left open.
    QList<tagOrderLinkInfo> lines;
    // A fill: its mark (side 1 buy, -1 sell; the fill's date-time, price and quantity).
    std::optional<CTradeItem> trade;
    // A fill: the filled order's line key and number, side (1 buy, 2 sell), the fill's
    // quantity and price, and what the order still has open.
    struct Fill {
        QString orderKey;
        QString orderNumber;
        int side = 0;
        int quantity = 0;
        double price = 0;
        int left = 0;
    };
    std::optional<Fill> fill;
};

// Reads an order notice as the trading side sends it (fixed-width 8-bit texts): kind "A",
// an acceptance of 311 bytes (account 0-11, order number 12-21, the order it refers to
// 22-31, code 32-51, status 152 "X" refused, quantity 253-267, price 268-282, processing
// 283 "0" new, "1"/"2" amended, "3"/"4" cancelled, price type 284-285 "02" or "1" a market
// order, side 286 "4" buy, "8" sell), or kind "M", an execution of 178 bytes (order number
// 0-9, quantity left 50-59, fill price 60-74, the fill's quantity 75-89, side 101, account
// 102-113, the fill's time 129-136 "hh:mm:ss", code 137-156). A refused order gives no
// line (the relay's refusal takes its line away); a market order's acceptance none either
// (it has no price to stand at). Nothing for another kind, a record too short, or one
// without an order number, a code or a side.
std::optional<ChartOrderNotice> ReadOrderNotice(const QString& kind, const char* bytes, int length, const QDate& day);

} // namespace chartbox
