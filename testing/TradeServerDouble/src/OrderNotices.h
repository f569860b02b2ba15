#pragma once

#include "OrderEntry.h"

#include <QByteArray>

// The order notices the double pushes on the request connection: a body of 5 zero bytes,
// real type 112, the account as key (bytes 6-17, blank-padded), the notice kind (byte 18)
// and the record, fixed-width 8-bit text:
// "A" (311 bytes): account 0-11, order number 12-21, referenced number 22-31, code 32-51,
// status 152, quantity 253-267, price 268-282, processing 283 ("0" new, "1" amended, "3"
// cancelled), price-type code 284-285, side 286 ("4" buy, "1" sell), routing key 287-301,
// time 302-309, "0" at 310.
// "M" (100 bytes): order number 0-9, account 10-21, code 22-41, fill price 42-56, fill
// quantity 57-71, side 72, time 73-80, filled quantity so far 90-99.
namespace OrderNotices {

constexpr int kAcceptLength = 311;
constexpr int kFillLength = 100;
// An execution notice goes out blank-padded to the 141 bytes of the sample's match-notice
// layout: the terminal's notice library reads every "M" notice with that layout and drops a
// shorter record; the ladder reads the first 100.
constexpr int kFillWireLength = 141;

// An acceptance notice of the order: number at 12, refNumber at 22.
QByteArray Acceptance(const OrderEntry& order, int number, int refNumber, int qty, char processing, char status);
// An execution notice: this fill and the order's filled quantity so far.
QByteArray Execution(const OrderEntry& order, const QString& priceText, int qty);
// The real-time body of a notice record.
QByteArray Body(char kind, const QString& account, const QByteArray& record);

// The price-type code a notice and the open-order list carry: the codes the terminal reads
// back ("1" limit, "2" market for stocks; "2" limit, "1" market for derivatives).
QString PriceTypeCode(const OrderEntry& order);

} // namespace OrderNotices
