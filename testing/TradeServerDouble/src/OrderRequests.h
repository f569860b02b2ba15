#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An order request as the terminal's order data sources send it: the fields of one input
// record, each a blank-padded text of fixed width, in the order of its layout (docs/trading.md
// lists the three layouts). The wire TR code tells a stock order from a derivative one;
// the body's length tells a derivative new order from an amendment or cancellation.
struct OrderRequest {
    enum Kind { New, Amend, Cancel };

    QString tr;            // the routing key the wire code stands for ("DSBB000801")
    bool derivative = false;
    Kind kind = New;
    QString account;       // whole: a stock account's 10 characters and its 2 of "subno"
    QString password;
    QString code;
    int side = 0;          // 1 buy, 2 sell; 0 when the request carries none (amend, cancel)
    int priceType = 1;     // 1 limit, 2 market
    QString price;
    QString stopPrice;     // a stop order's trigger ("stoppri"); "0" or empty: none
    int qty = 0;
    int refNumber = 0;     // the order an amendment or cancellation names
    QString bankCode;      // a stock order's bank code and bank account ("!!": none)
    QString bankAccount;
};

namespace OrderRequests {

// The routing key of an order TR's wire code (six digits), or an empty text.
QString RoutingOf(const QString& wireTr);

// The request in the body (after the 2-byte application header, when one leads it), or
// nothing with the reason.
std::optional<OrderRequest> Parse(const QString& wireTr, const QByteArray& body, QString* error);

QString KindName(OrderRequest::Kind kind);

} // namespace OrderRequests
