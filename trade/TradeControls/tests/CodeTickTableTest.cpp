// Price bands of codes and stepping prices along them.
#include "CodeTickTable.h"

#include <gtest/gtest.h>

namespace {

// Prices are texts on both sides, so a case checks the number of decimals as well as the value:
// 1234.5 with no tick must come back as 1234.50.
struct TickCase {
    const char* name;
    const char* product;
    const char* market;
    const char* override;
    const char* price;
    int ticks;
    const char* expected;
};

// Each step takes the tick of the band it starts in and stops at the band's edge. From 49990 the
// first step of 50 would give 50040 but is held at 50000; the second uses the next band's 100 and
// gives 50100. Down from 10000 the lower band's 10 applies, hence 9990.
const TickCase kTickCases[] = {
    {"StockUpToBoundary", "0001", "0", "", "9990", 1, "10000"},
    {"StockDownFromBoundaryUsesLowerBand", "0001", "0", "", "10000", -1, "9990"},
    {"StockCappedAtBandTop", "0001", "0", "", "49990", 1, "50000"},
    {"StockTwoTicksAcrossBands", "0001", "0", "", "49990", 2, "50100"},
    {"StockTwoTicksInMiddleBand", "0001", "0", "", "10000", 2, "10100"},
    {"StockOffGridMovesByWholeTicks", "0001", "0", "", "10025", 1, "10075"},
    {"StockAboveAllBandsStays", "0001", "0", "", "10000000", 3, "10000000"},
    {"StockDownToZeroStops", "0001", "0", "", "10", -3, "0"},
    {"EmptyPriceCountsAsZero", "0001", "0", "", "  ", 1, "10"},
    {"FuturesTwoDecimals", "0005", "0", "", "1234.5", 1, "1234.60"},
    {"FuturesNoTickKeepsPrice", "0005", "0", "", "1234.5", 0, "1234.50"},
    {"FuturesManyTicksDoNotDrift", "0005", "0", "", "1234.5", 30, "1237.50"},
    {"IndexHundredths", "0009", "0", "", "1000", -2, "999.98"},
    {"CoveredWarrantTen", "0007", "0", "", "500", 1, "510"},
    {"MarketOneHundred", "0001", "1", "", "500", 1, "600"},
    {"MarketThreeHundred", "0001", "3", "", "500", -1, "400"},
    {"OtherMarketOne", "0001", "2", "", "500", 1, "501"},
    {"OverrideReplacesBands", "0001", "0", "20", "9990", 1, "10010"},
    {"OverrideKeepsFuturesDecimals", "0005", "0", "0.5", "10", 1, "10.50"},
};

class CodeTickTable : public ::testing::TestWithParam<TickCase> {};

TEST_P(CodeTickTable, StepsPrice)
{
    const TickCase& c = GetParam();
    // The order matters: the override changes the table in place, so it has to come after the
    // bands are filled and before the price is stepped.
    CCodeTickTable table = CodeTickBands(QString::fromLatin1(c.product), QString::fromLatin1(c.market), 0);
    ApplyTickOverride(table, QString::fromLatin1(c.override));
    EXPECT_EQ(PriceByTick(table, QString::fromLatin1(c.price), c.ticks), QString::fromLatin1(c.expected));
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the name field of a new case.
INSTANTIATE_TEST_SUITE_P(Cases, CodeTickTable, ::testing::ValuesIn(kTickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeTickBands, WrittenAsDecimalTexts)
{
    const CCodeTickTable stock = CodeTickBands(QStringLiteral("0001"), QStringLiteral("0"), 0);
    // The three lists run in parallel, one index a band, and each upper bound is the next band's
    // lower one. A price of 10000 therefore touches two bands, and the direction of the step
    // decides between them.
    EXPECT_EQ(stock.lower, QStringList({"0", "10000", "50000"}));
    EXPECT_EQ(stock.upper, QStringList({"10000", "50000", "9999999"}));
    EXPECT_EQ(stock.tick, QStringList({"10", "50", "100"}));
    EXPECT_EQ(stock.decimals, 0);

    CCodeTickTable overridden = stock;
    ApplyTickOverride(overridden, QStringLiteral("20"));
    // One band over the whole range leaves no edge at 10000, which is why 9990 with a tick of 20
    // steps straight to 10010.
    EXPECT_EQ(overridden.lower, QStringList({"0"}));
    EXPECT_EQ(overridden.upper, QStringList({"9999999"}));
    EXPECT_EQ(overridden.tick, QStringList({"20"}));

    // An empty override leaves the market's bands.
    CCodeTickTable kept = stock;
    ApplyTickOverride(kept, QString());
    EXPECT_EQ(kept.tick, stock.tick);

    EXPECT_EQ(CodeTickBands(QStringLiteral("0009"), QString(), 0).tick, QStringList({"0.01"}));
    EXPECT_EQ(CodeTickBands(QStringLiteral("0005"), QString(), 0).tick, QStringList({"0.1"}));
}

} // namespace
