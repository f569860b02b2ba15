// Price bands of codes and stepping a price along them.
#include "CodeTickTable.h"

#include <algorithm>
#include <cmath>

namespace {

void addTickBand(CCodeTickTable& table, const char* lower, const char* upper, const char* tick)
{
    table.lower << QString::fromLatin1(lower);
    table.upper << QString::fromLatin1(upper);
    table.tick << QString::fromLatin1(tick);
}

// Sums of decimal ticks drift in binary; a price keeps eight decimals so that band
// boundaries compare as written.
double roundPrice(double value)
{
    return std::round(value * 1e8) / 1e8;
}

// Moves the price by one tick of the first band that holds it, and stops at that band's edge so
// that the next step is taken with the neighbour's tick. With market type "0", 9995 going up gives
// min(10000, 10005) = 10000, and the step after that uses 50 and gives 10050.
double stepOnce(const CCodeTickTable& table, double price, bool up)
{
    for (qsizetype i = 0; i < table.lower.size(); ++i) {
        const double lower = table.lower[i].toDouble();
        // A list shorter than `lower` yields an empty text here, which reads as 0 instead of
        // failing on the index.
        const double upper = table.upper.value(i).toDouble();
        const double tick = table.tick.value(i).toDouble();
        if (up && lower <= price && price < upper)
            return roundPrice(std::min(upper, price + tick));
        if (!up && lower < price && price <= upper)
            return roundPrice(std::max(lower, price - tick));
    }
    return price;
}

} // namespace

CCodeTickTable CodeTickBands(const QString& productCode, const QString& marketType, int decimals)
{
    CCodeTickTable table;
    table.decimals = decimals;
    // The product code is tested before the market type, so a product named here ignores its
    // market type.
    if (productCode == u"0005") {
        addTickBand(table, "0", "9999999", "0.1");
        table.decimals = 2;
    } else if (productCode == u"0009") {
        addTickBand(table, "0", "9999999", "0.01");
        table.decimals = 2;
    } else if (productCode == u"0007") {
        addTickBand(table, "0", "9999999", "10");
    } else if (marketType == u"0") {
        addTickBand(table, "0", "10000", "10");
        addTickBand(table, "10000", "50000", "50");
        addTickBand(table, "50000", "9999999", "100");
    } else if (marketType == u"1" || marketType == u"3") {
        addTickBand(table, "0", "9999999", "100");
    } else {
        addTickBand(table, "0", "9999999", "1");
    }
    return table;
}

// The decimals stay as CodeTickBands set them; just the three lists are replaced, and together,
// because they are read by a common index.
void ApplyTickOverride(CCodeTickTable& table, const QString& tickSize)
{
    if (tickSize.isEmpty())
        return;
    table.lower = {QStringLiteral("0")};
    table.upper = {QStringLiteral("9999999")};
    table.tick = {tickSize};
}

QString PriceByTick(const CCodeTickTable& table, const QString& price, int ticks)
{
    const QString text = price.trimmed();
    double value = text.isEmpty() ? 0.0 : text.toDouble();
    // The band is looked up again for each tick, so a move may change its tick on the way: 9990 up
    // by 3 gives 10000, 10050, 10100.
    for (int i = 0; i < std::abs(ticks); ++i)
        value = stepOnce(table, value, ticks > 0);
    return QString::asprintf("%.*f", table.decimals, value);
}
