#pragma once

#include "platform/Export.h"

#include <QString>

// The tick grid of a stock's prices by the market type of the master tables: type "0" steps
// by 10 below 10,000, by 50 below 50,000 and by 100 above; types "1" and "3" by 100; any
// other by 1. Orders at a price off the grid are refused by the exchange.

// The tick at a price (the band that holds it, its lower bound included).
KAVRA_EXPORT double StockTickSize(const QString& marketType, double price);
// The grid price nearest to price (ties go up); a price of 0 or less stays as it is.
KAVRA_EXPORT double NearestStockTick(const QString& marketType, double price);
