#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"
#include "RuntimeInterfaces/IDataSource.h"

#include <QDate>
#include <QList>
#include <QString>

class CSet_Order;

// The request fields of one order, in the order they are written to the screen's data
// source. Every part of an order writes its whole list again before it is submitted, so
// that no field of another order sent in between can travel with it.
struct OrderField {
    QString name;
    QString value;
};
using OrderFieldList = QList<OrderField>;

// What a stock order takes from outside the record: the quote block's stock and market
// types and the branch of the logged-in user.
struct StockOrderContext {
    QString stockType;
    QString marketType;
    QString branch;
};

// Shares of one part of a split stock order; larger new orders in market type "1" go out
// in parts of at most this many.
constexpr int kOrderSplitQty = 500000;
// The wait before each part of a split order, in milliseconds.
constexpr int kOrderSplitIntervalMs = 300;

KAVRA_EXPORT OrderFieldList StockOrderFields(const CSet_Order& record, const StockOrderContext& context);
KAVRA_EXPORT OrderFieldList DerivNewOrderFields(const CSet_Order& record, const QDate& today);
KAVRA_EXPORT OrderFieldList AmendCancelOrderFields(const CSet_Order& record);

// The quantities a stock order goes out with: one entry for an order sent once, one per
// part for a new order above kOrderSplitQty shares in market type "1".
KAVRA_EXPORT QList<int> StockOrderParts(const CSet_Order& record, const QString& marketType);
// The list with the value of every field of that name replaced.
KAVRA_EXPORT OrderFieldList WithFieldValue(OrderFieldList fields, const QString& name, const QString& value);

// The field tables carry no trigger, legs or special price type: a new or amending record
// that needs one must not go out as a plain order. Returns what the record is (for the
// user's message), empty for a record that may be sent. Cancellations are always sendable.
KAVRA_EXPORT QString ConditionalOrderKind(const CSet_Order& record);

// "<item> <side> <quantity>" as the user's messages name an order.
KAVRA_EXPORT QString DescribeOrder(const CSet_Order& record, const QString& itemName);

// The request options of an order, before its fields: custom parsing, the record's TR code
// as routing, service "SERV", server 1, not busy, the common header, the account index as
// sequence number.
KAVRA_EXPORT void ApplyOrderRequestOptions(IDataSource* source, const CSet_Order& record);
// Writes the fields at index 0 under "<data source>.Inbound0.<field>"; a field the data
// source does not have is skipped. Returns the number written.
KAVRA_EXPORT int WriteOrderFields(IDataSource* source, const OrderFieldList& fields);
