#pragma once

#include <QString>

class IDataSource;

// What an order data source's error report means for the order it carried.
enum class OrderErrorKind {
    TimedOut,      // no answer in time after the hand-over: the outcome is unknown
    ServerMessage, // the server's answer, which the data source has shown itself
    Refused,       // the data source did not send the request (busy, invalid input ...)
};

struct OrderSourceError {
    OrderErrorKind kind = OrderErrorKind::Refused;
    QString text;
};

// Reads the data source's last result. Data sources of the screen library expose it; for
// any other the time-out is recognised by its result and the wait error is the text.
OrderSourceError ReadOrderSourceError(IDataSource* source);
