#pragma once

#include "OrderEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The open-order lists: TR 602041 (stock) and 660020 (derivative) requests and their pages
// of at most 50 orders, each page ending with the continuation part the terminal sends
// back with "NEXT" (a flag byte 1, the key as a counted text and a 4-byte number; here the
// key is the index of the page's first order in decimal).
namespace OrderLists {

constexpr int kPageRows = 50;

struct ListRequest {
    QString account;
    QString password;
    QString code;  // stock lists: the code whose orders are asked for (empty: all)
    int start = 0; // the first order of the page
};

// The request (first or continuation) in the body, after the 2-byte application header
// when one leads it; nothing when the body has neither shape.
std::optional<ListRequest> ParseStock(const QByteArray& body);
std::optional<ListRequest> ParseDerivative(const QByteArray& body);

// A page of the orders from request.start; orders are in the order they were accepted.
QByteArray StockPage(const ListRequest& request, const QList<OrderEntry>& orders);
QByteArray DerivativePage(const ListRequest& request, const QList<OrderEntry>& orders);

} // namespace OrderLists
