// The stock tick grid by market type, as the exchange takes order prices.
#include "MarketRecords/StockTicks.h"

#include <gtest/gtest.h>

TEST(StockTicks, BandsAndTheNearestGridPrice)
{
    const struct {
        const char* type;
        double price, tick, nearest;
    } rows[] = {
        {"0", 9'994, 10, 9'990},
        {"0", 9'995, 10, 10'000},    // a tie goes up, onto the next band's bound
        {"0", 10'000, 50, 10'000},   // the lower bound belongs to the band
        {"0", 41'624, 50, 41'600},
        {"0", 49'990, 50, 50'000},
        {"0", 70'651.3, 100, 70'700},
        {"1", 70'649.9, 100, 70'600},
        {"3", 150, 100, 200},
        {"2", 1'234.4, 1, 1'234},
        {"", 1'234.6, 1, 1'235},
        {"1", 0, 100, 0},            // no price stays none
        {"1", -5, 100, -5},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(StockTickSize(QString::fromLatin1(row.type), row.price), row.tick) << row.type << " " << row.price;
        EXPECT_EQ(NearestStockTick(QString::fromLatin1(row.type), row.price), row.nearest)
            << row.type << " " << row.price;
    }
}
