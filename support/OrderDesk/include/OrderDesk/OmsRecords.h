#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The fixed-width order notices and the open-order list pages, read against the length
// that came with them.

// An acceptance notice ("A"): a new, amended, cancelled or rejected order.
struct KAVRA_EXPORT SOmsAcceptNotice {
    QString account;
    QString orderNo;
    QString origOrderNo;
    QString series;
    QString status;     // order status character
    QString process;    // "0" accepted, "1"/"2" amended, "3"/"4" cancelled
    QString priceType;
    QString side;       // side code: "1" for the side character "4", else "2"
    QString sideChar;
    QString time;
    QString price;
    int qty = 0;
    // 'A' accepted, 'N' amended, 'C' cancelled, 'R' rejected.
    char Kind() const;
};

// An execution notice ("M"): the executed quantity of an order so far.
struct SOmsFillNotice {
    QString orderNo;
    int executed = 0;
};

// One row of an open-order list (TR 660020).
struct SOmsListRow {
    QString account;
    QString orderNo;
    QString priceTypeCode;
    QString series;
    QString side;
    QString price;      // "%.2f"
    int orderQty = 0;
    int unfilledQty = 0;
};

struct SOmsListPage {
    QList<SOmsListRow> rows;
    bool more = false;
    // The continuation key to append to the next request, as the page carried it.
    QByteArray nextKey;
    // Rows the count announced that the bytes did not hold.
    int dropped = 0;
};

// Both notice readers return false, filling nothing, for a record shorter than its layout.
KAVRA_EXPORT bool ReadAcceptNotice(const char* data, int length, SOmsAcceptNotice& out);
KAVRA_EXPORT bool ReadFillNotice(const char* data, int length, SOmsFillNotice& out);
// Reads the rows the bytes hold in full; a row cut short ends the page (counted in
// dropped) and no continuation is read after it.
KAVRA_EXPORT SOmsListPage ReadOpenOrderPage(const char* data, int length);
// Order numbers come zero-padded in notices and as numbers in lists: one form for both.
KAVRA_EXPORT QString NormalizeOrderNo(const QString& number);
