/*
 * Checks the order entry rules and the price alert with plain values, without a grid. A click is
 * described by an OrderClickContext, and FillClickOrder turns it into the fields of a CSet_Order
 * whose side the test normally sets beforehand. The tests share one starting point, a click on row
 * 1000 with the current price at 1020, and change only what a case needs. An alert is armed by Set
 * and then asked by Check, so its steps depend on their order.
 */
#include "LadderGrid/LadderAlert.h"
#include "LadderGrid/OrderEntryRules.h"
#include "LadderGrid/SetOrder.h"

#include <gtest/gtest.h>

namespace {

// A ladder of whole prices 10 apart: n rows favourable for a buy is n rows up.
QString tenApart(const QString& price, int rows, int side)
{
    const int base = price.toInt();
    // A negative count goes the unfavourable way: 3 rows against a buy at 1000 is 970, against a
    // sell 1030. A target of zero or less gives an empty text, meaning no such row.
    const int target = side == 1 ? base + 10 * rows : base - 10 * rows;
    return target > 0 ? QString::number(target) : QString();
}

// The distances are all different (2, 3, 4 and 5 rows), so a wrong price shows which of them was
// used by mistake. The current price lies two rows above the clicked row.
OrderClickContext contextFor(int column, int orderKind)
{
    OrderClickContext context;
    context.columnKind = column;
    context.hasRow = true;
    context.rowPrice = QStringLiteral("1000");
    context.orderKind = orderKind;
    context.takeProfitTicks = 2;
    context.stopLossTicks = 3;
    context.trailingTicks = 4;
    context.mitRows = 5;
    context.currentPrice = 1020;
    context.currentRowPrice = QStringLiteral("1020");
    context.offset = tenApart;
    return context;
}

struct KindCase {
    const char* name;
    int column;
    int side;
    int orderKind;
    int mitRows;
    int priceType;
    const char* price;
    const char* second;
    int trailing;
    int omsKind;
    int mitDirection;
};

} // namespace

TEST(OrderEntry, OneClickGateLetsExactlyOneClickKindThrough)
{
    // option 21, click (1 single, 0 double), at market -> places
    const int cases[][4] = {{0, 1, 0, 0}, {0, 0, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 0}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    // Option 0 lets the double click through and option 1 the single click. The last two rows
    // repeat the clicks that were stopped, this time at market, and they pass.
    for (const auto& c : cases)
        EXPECT_EQ(OrderClickPasses(c[0], c[1], c[2]), c[3] != 0) << c[0] << c[1] << c[2];
}

TEST(OrderEntry, ConditionalKindsBuildTheirPricesFromTheClickedRow)
{
    // Prices are counted from row 1000. A sell here closes a buy: profit is 2 rows up, 1020, and
    // loss 3 rows down, 970. A buy closes a sell, so the same distances turn round to 980 and
    // 1030. Only the trailing kinds, 4 and 6, carry the 4 trailing rows.
    const KindCase cases[] = {
        {"MIT limit, trigger rows away", 4, 1, 1, 5, 1, "1000", "1050", 0, 1, 2},
        {"MIT market", 3, 2, 1, 99989, 2, "1000", "", 0, 1, 2},
        {"MIT above the current price", 3, 2, 1, 5, 1, "1000", "950", 0, 1, 1},
        {"take-profit", 3, 2, 2, 0, 2, "1020", "", 0, 2, 1},
        {"stop-loss", 4, 1, 3, 0, 2, "", "1030", 0, 3, 1},
        {"trailing stop", 4, 1, 4, 0, 2, "", "1030", 4, 4, 1},
        {"OCO", 3, 2, 5, 0, 2, "1020", "970", 0, 5, 1},
        {"OCO with trailing", 4, 1, 6, 0, 2, "980", "1030", 4, 6, 1},
        {"no kind", 4, 1, 0, 0, 0, "", "", 0, 0, 1},
    };
    for (const KindCase& c : cases) {
        OrderClickContext context = contextFor(c.column, c.orderKind);
        context.mitRows = c.mitRows;
        // Moves the current price from 1020 to 990, below the clicked row, which turns the
        // expected direction from 2 to 1.
        if (QByteArray(c.name) == "MIT above the current price")
            context.currentPrice = 990;
        CSet_Order record(1, 0);
        record.m_nSide = c.side;
        FillClickOrder(record, context, 0);
        EXPECT_EQ(record.m_nPriceType, c.priceType) << c.name;
        EXPECT_EQ(record.m_strPrice, QLatin1String(c.price)) << c.name;
        EXPECT_EQ(record.m_strStopPrice, QLatin1String(c.second)) << c.name;
        EXPECT_EQ(record.m_nTrailTick, c.trailing) << c.name;
        EXPECT_EQ(record.m_nOmsKind, c.omsKind) << c.name;
        EXPECT_EQ(record.m_nEqualComp, c.mitDirection) << c.name;
        EXPECT_EQ(record.m_bIfd, 0) << c.name;
    }
}

TEST(OrderEntry, LimitColumnsCarryLegsAndTurnIntoStopsThroughTheCurrentPrice)
{
    // A plain limit at the row.
    CSet_Order plain(1, 0);
    plain.m_nSide = 1;
    // Order kind 5 is set, but without conditional entry column 6 ignores it and the order gets no
    // legs.
    FillClickOrder(plain, contextFor(6, 5), 0);
    EXPECT_EQ(plain.m_nPriceType, 1);
    EXPECT_EQ(plain.m_strPrice, QStringLiteral("1000"));
    EXPECT_TRUE(plain.m_strIfdPrice1.isEmpty());

    // Conditional entry: take-profit +2 rows, stop-loss -3 rows for the side.
    OrderClickContext legs = contextFor(6, 6);
    legs.conditionalEntry = 1;
    CSet_Order buy(1, 0);
    buy.m_nSide = 1;
    FillClickOrder(buy, legs, 0);
    EXPECT_EQ(buy.m_bIfd, 1);
    EXPECT_EQ(buy.m_strIfdPrice1, QStringLiteral("1020"));
    EXPECT_EQ(buy.m_strIfdPrice2, QStringLiteral("970"));
    EXPECT_EQ(buy.m_nTrailTick, 4);
    // Kind 6 gave both legs and the trailing rows; kind 2 is take-profit alone, so the second leg
    // stays empty. For the sell, two good rows from 1000 lead down to 980.
    legs.orderKind = 2;
    CSet_Order sell(1, 0);
    sell.m_nSide = 2;
    FillClickOrder(sell, legs, 0);
    EXPECT_EQ(sell.m_strIfdPrice1, QStringLiteral("980"));
    EXPECT_TRUE(sell.m_strIfdPrice2.isEmpty());

    // Mode 2 with the stop-order option: a buy above / sell below the current price.
    struct { int side; const char* row; int mode; int option; int type; } stops[] = {
        {1, "1030", 2, 1, 5}, {1, "1010", 2, 1, 1}, {2, "1010", 2, 1, 5}, {2, "1030", 2, 1, 1},
        {1, "1030", 1, 1, 1}, {1, "1030", 2, 0, 1},
    };
    for (const auto& s : stops) {
        OrderClickContext context = contextFor(s.side == 1 ? 6 : 5, 0);
        context.rowPrice = QLatin1String(s.row);
        context.marketMode = s.mode;
        context.stopOrderOption = s.option;
        CSet_Order record(s.mode, 0);
        record.m_nSide = s.side;
        FillClickOrder(record, context, 0);
        EXPECT_EQ(record.m_nPriceType, s.type) << s.side << s.row << s.mode << s.option;
        if (s.type == 5) {
            // A stop has only its trigger: the row goes into the stop price and the order price
            // must stay empty.
            EXPECT_TRUE(record.m_strPrice.isEmpty());
            EXPECT_EQ(record.m_strStopPrice, QLatin1String(s.row));
        }
    }
}

TEST(OrderEntry, MarketOrdersAndResidualColumns)
{
    OrderClickContext context = contextFor(5, 3);
    CSet_Order market(1, 0);
    market.m_nSide = 2;
    // The last argument asks for a market order, so the clicked row 1000 is not used as a price.
    FillClickOrder(market, context, 1);
    EXPECT_EQ(market.m_nPriceType, 2);
    EXPECT_TRUE(market.m_strPrice.isEmpty());
    EXPECT_EQ(market.m_bIfd, 0);

    context.conditionalEntry = 1;
    CSet_Order legs(1, 0);
    legs.m_nSide = 2;
    // At market the legs start from the current row, 1020, and not from the clicked one: 1020 + 30
    // = 1050, where row 1000 would give 1030.
    FillClickOrder(legs, context, 1);
    EXPECT_EQ(legs.m_bIfd, 1);
    EXPECT_EQ(legs.m_strIfdPrice2, QStringLiteral("1050"));   // sell: loss is 3 rows up from 1020

    OrderClickContext residual = contextFor(2, 0);
    residual.stopResidual = 7;
    CSet_Order stopResidual(1, 0);
    stopResidual.m_nSide = 1;
    FillClickOrder(stopResidual, residual, 0);
    // The residual setting, 7, goes into both fields, while the price still comes from the clicked
    // row.
    EXPECT_EQ(stopResidual.m_nOmsKind, 7);
    EXPECT_EQ(stopResidual.m_nAux4, 7);
    EXPECT_EQ(stopResidual.m_strPrice, QStringLiteral("1000"));

    OrderClickContext noRow = contextFor(6, 0);
    // The row price is still filled in, so this shows that the flag alone decides: without a row
    // the record stays untouched by it.
    noRow.hasRow = false;
    CSet_Order bare(1, 0);
    FillClickOrder(bare, noRow, 0);
    EXPECT_TRUE(bare.m_strPrice.isEmpty());
    EXPECT_EQ(bare.m_nPriceType, 0);
}

TEST(Alert, ArmsOnlyForAPriceAndFiresOnceFromItsSide)
{
    LadderAlert alert;
    alert.Set(QString(), 100);
    EXPECT_EQ(alert.armed, 0);
    EXPECT_EQ(alert.Check(100), 0);   // a cleared alert never fires
    // A price of zero counts as no price, just like the empty text.
    alert.Set(QStringLiteral("0"), 100);
    EXPECT_EQ(alert.armed, 0);

    alert.Set(QStringLiteral("100"), 100);   // at the current price: fires at the next check
    EXPECT_EQ(alert.Check(100), 1);
    // Firing disarms the alert, so the same price does not set it off again until the next Set.
    EXPECT_EQ(alert.Check(100), 0);

    // The grouping comma is accepted. The target lies above the current price, so direction is 1,
    // and a jump to 1060 that never touches 1050 still fires.
    alert.Set(QStringLiteral("1,050"), 1000);
    EXPECT_EQ(alert.direction, 1);
    EXPECT_EQ(alert.Check(1040), 0);
    EXPECT_EQ(alert.Check(1060), 1);

    // Set arms the same object again after it has fired. The target is now below, so direction is
    // 0, and reaching 950 exactly is enough.
    alert.Set(QStringLiteral("950"), 1000);
    EXPECT_EQ(alert.direction, 0);
    EXPECT_EQ(alert.Check(960), 0);
    EXPECT_EQ(alert.Check(950), 1);
}
