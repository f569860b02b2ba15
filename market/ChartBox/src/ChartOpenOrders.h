#pragma once

#include "ChartPaint/PaneRecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class IChartCtrl;

namespace chartbox {

// The stock open-order list the ladder asks for too.
constexpr const char* kOpenOrdersTrCode = "602041";

// One page of the open-order list (after the answer header) as the chart's order lines: each
// order of the item, at most 50, with its key (the order number in 19 digits), side (1 buy,
// 2 sell), price and the quantity still open, an open limit order of the account; orders of
// another item, without a number, price or open quantity are left out. A page cut short
// gives no line and no key (whole false); more and next: the key of the following page.
struct OpenOrderPage {
    QList<tagOrderLinkInfo> lines;
    bool whole = false;
    bool more = false;
    QByteArray next;
};
OpenOrderPage ReadOpenOrderPage(const char* data, long length, const QString& account, const QString& code);

// The account's orders still open when the chart shows an item (the screen opens, the item
// changes, the account or password is given): the open-order list of the account for the
// item, page after page, each order becomes an order line of the item's frames
// (DoOrderAddEvent: its key, side, price and the quantity still open; a line that already
// has the key stays as it is), so that the orders placed before, on the ladder or another
// screen, show and follow their notices as the chart's own lines do. The password goes
// with the requests only: it is never logged or kept beyond the one asked with.
class ChartOpenOrders {
public:
    // Sends a list request (the record of the TR) and gives its sequence number, -1 when it
    // cannot go; today's date as the list takes it ("YYYYMMDD").
    using Send = std::function<int(const QByteArray& record)>;
    using Today = std::function<QString()>;

    ChartOpenOrders(IChartCtrl& chart, Send send, Today today);

    // Asks for the open orders of the account for the item; nothing without an account, a
    // password or an item.
    void Ask(const QString& account, const QString& password, const QString& code);
    // A page of the list; false when it answers no request of this one's.
    bool OnAnswer(int seq, const char* data, long length);

private:
    struct Asked {
        QString account;
        QString password;
        QString code;
    };
    void RequestPage(const Asked& asked, const QByteArray& key);

    IChartCtrl& m_chart;
    Send m_send;
    Today m_today;
    // The requests on their way, by sequence number.
    QHash<int, Asked> m_asked;
};

} // namespace chartbox
