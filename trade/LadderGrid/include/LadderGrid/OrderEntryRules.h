#pragma once

#include "platform/Export.h"

#include <QString>

#include <functional>

class CSet_Order;

// The one-click gate of a ladder click: with the one-click option on only a single click
// places an order, with it off only a double-click (click 0) does. Orders at market from
// a key or a market-price cell always pass.
KAVRA_EXPORT bool OrderClickPasses(int oneClick, int click, int atMarket);

// What a click on an order cell of the price rows needs to know to build its record.
struct KAVRA_EXPORT OrderClickContext {
    int columnKind = 0;        // kind of the clicked column: 1-6
    bool hasRow = false;       // the clicked row has a price
    QString rowPrice;          // price text of the clicked row
    int orderKind = 0;         // the selected conditional kind (0 none ... 6 OCO with trailing stop)
    int conditionalEntry = 0;  // take-profit/stop-loss legs ride on new orders
    int takeProfitTicks = 0;
    int stopLossTicks = 0;
    int trailingTicks = 0;
    int mitRows = 0;           // input-row value of the clicked stop column; 99989 means market
    int stopResidual = 0;      // input-row value of the clicked residual column
    int marketMode = 1;
    int stopOrderOption = 0;   // limit orders through the current price become stop orders
    double currentPrice = 0;
    QString currentRowPrice;   // empty when the current price has no row
    // The price text n rows from a price text, favourable for the side; empty when none.
    std::function<QString(const QString& price, int rows, int side)> offset;
};

// Fills the prices, price type, order kind and legs of one new-order record whose side is
// already set, for a click (atMarket 0) or a market order from a key (atMarket non-zero).
KAVRA_EXPORT void FillClickOrder(CSet_Order& record, const OrderClickContext& context, int atMarket);

// A price text's value as the C run-time reads it, thousands separators ignored.
KAVRA_EXPORT double ReadPriceText(const QString& text);

// 2 when the order price lies more than 5e-9 below the current price, otherwise 1.
KAVRA_EXPORT int MitDirection(const QString& orderPrice, double currentPrice);
