#pragma once

#include <QString>
#include <QStringList>

// The price bands of a code: three parallel lists of decimal texts (lower bound, upper
// bound, tick) and the decimals prices are shown with. Spin edits of a screen step by it.
struct CCodeTickTable {
    QStringList lower;
    QStringList upper;
    QStringList tick;
    int decimals = 0;
};

// The bands of a product code and market type; `decimals` is kept unless the product sets
// its own (futures and indexes show two).
CCodeTickTable CodeTickBands(const QString& productCode, const QString& marketType, int decimals);

// A tick size of the override table replaces every band by one; an empty size changes
// nothing.
void ApplyTickOverride(CCodeTickTable& table, const QString& tickSize);

// The price moved by `ticks` ticks along the bands, formatted with the table's decimals.
// Going up the band with lower <= price < upper is used, going down lower < price <= upper,
// so a price on a band boundary steps down by the lower band's tick. A price in no band
// does not move.
QString PriceByTick(const CCodeTickTable& table, const QString& price, int ticks);
