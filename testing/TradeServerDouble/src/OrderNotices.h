#pragma once

#include "OrderEntry.h"

#include <QByteArray>

// The order notices the double pushes on the request connection: a body of 5 zero bytes,
// real type 112, the account as key (bytes 6-17, blank-padded), the notice kind (byte 18)
// and the record, fixed-width 8-bit text:
// "A" (311 bytes): account 0-11, order number 12-21, referenced number 22-31, code 32-51,
// status 152 ("3" accepted, "X" refused), quantity 253-267, price 268-282, processing 283
// ("0" new, "1" amended, "3" cancelled), price-type code 284-285 (stocks "01" limit, "02"
// market; derivatives "2" limit, "1" market), side 286 ("4" buy, "8" sell), routing key
// 287-301, time 302-309, "0" at 310.
// "M" (178 bytes, the sample's match-notice layout): order number 0-9, order quantity
// 40-49, quantity left 50-59, fill price 60-74, this fill's quantity 75-89, filled quantity
// so far 90-99, market "0" at 100, side 101 ("4" buy, "8" sell), account 102-113, routing
// key 114-128, the fill's time 129-136, code 137-156, order type 167 ("1" limit, "2" market); the
// other bytes blank.
namespace OrderNotices {

constexpr int kAcceptLength = 311;
// The terminal's notice library reads every "M" notice with the sample's layout and drops a
// shorter record; the ladder reads the order number and the filled quantity.
constexpr int kFillLength = 178;

// An acceptance notice of the order: number at 12, refNumber at 22.
QByteArray Acceptance(const OrderEntry& order, int number, int refNumber, int qty, char processing, char status);
// An execution notice: this fill, made at `time`, and the order's filled quantity so far.
QByteArray Execution(const OrderEntry& order, const QString& priceText, int qty, const QString& time);
// The real-time body of a notice record.
QByteArray Body(char kind, const QString& account, const QByteArray& record);

// The price-type code a notice and the open-order list carry: the codes the terminal reads
// back ("1" limit, "2" market for stocks; "2" limit, "1" market for derivatives).
QString PriceTypeCode(const OrderEntry& order);
// The price-type code at 284-285 of an acceptance notice: a stock's in two digits.
QString NoticePriceTypeCode(const OrderEntry& order);

} // namespace OrderNotices
