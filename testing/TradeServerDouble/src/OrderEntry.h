#pragma once

#include <QString>

// One order the double accepted, with what it keeps of it until the order ends.
struct OrderEntry {
    int number = 0;
    QString tr; // the routing key it came with
    bool derivative = false;
    QString account;
    QString code;
    int side = 1;      // 1 buy, 2 sell
    int priceType = 1; // 1 limit, 2 market
    qint64 price = 0;  // in the code's price units
    QString priceText;
    int qty = 0;
    int filled = 0;
    int refNumber = 0; // the order it amends
    // A stop order's trigger until the market trades at it (a buy at or above, a sell at or
    // below); 0 for an order in the book.
    qint64 stop = 0;
    QString time;      // "hh:mm:ss"
    bool open = true;

    int Remaining() const { return open ? qty - filled : 0; }
    bool WaitingStop() const { return open && stop > 0; }
};
