#include "MarketRecords/StockTicks.h"

#include <cmath>

namespace {

struct TickBand {
    double upper; // the band holds prices below it
    double tick;
};

constexpr double kTop = 1e18;
constexpr TickBand kSteppedBands[] = {{10000, 10}, {50000, 50}, {kTop, 100}};

} // namespace

double StockTickSize(const QString& marketType, double price)
{
    if (marketType == QLatin1String("0")) {
        for (const TickBand& band : kSteppedBands)
            if (price < band.upper)
                return band.tick;
        return kSteppedBands[2].tick;
    }
    if (marketType == QLatin1String("1") || marketType == QLatin1String("3"))
        return 100;
    return 1;
}

double NearestStockTick(const QString& marketType, double price)
{
    if (!(price > 0) || !std::isfinite(price))
        return price;
    // The bands' bounds lie on the grids of both bands beside them, so rounding on the
    // price's own band never leaves the grid.
    const double tick = StockTickSize(marketType, price);
    const double down = std::floor(price / tick) * tick;
    const double up = down + tick;
    return price - down < up - price ? down : up;
}
