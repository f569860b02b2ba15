#include "LayoutLadderFixture.h"

#include "LadderOrder/GridManSpread.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A current-price leg of depth 5 whose book has five levels on each side; a level of
// quantity 0 shows an empty quantity.
void buildLeg(LayoutLadder& leg, int decimals, double mid, double tick, const QList<int>& sellQty,
              const QList<int>& buyQty)
{
    // Prices with decimals are shown as the derivatives market writes them.
    leg.BuildLayout(5, 5, {}, decimals > 0 ? 2 : 1);
    CGridManBase* grid = leg.grid.get();
    grid->ClearTickBands();
    grid->AddTickBand(QStringLiteral("0"), QStringLiteral("1000000"), CGridManBase::FormatPrice(tick, decimals));
    SItemInfo* item = grid->GetItemInfo();
    item->m_dDecimals = decimals;
    item->m_dLowerLimit = mid - 20 * tick;
    item->m_dUpperLimit = mid + 20 * tick;
    item->m_dCurPrice = item->m_dRefPrice = mid;
    grid->BuildPriceRows(item);
    for (int i = 0; i < 5; ++i) {
        item->m_dSellPrice[i] = mid + (i + 1) * tick;
        item->m_dBuyPrice[i] = mid - i * tick;
        item->m_dSellQty[i] = sellQty.value(i);
        item->m_dBuyQty[i] = buyQty.value(i);
    }
    grid->UpdateDepth(0);
}

} // namespace

TEST(SpreadRows, EachRowPairsTheFirstLegWithTheSecondLegsMirrorRow)
{
    LayoutLadder first;
    LayoutLadder second;
    buildLeg(first, 0, 1000, 10, {5, 6, 7, 8, 9}, {15, 16, 17, 18, 19});
    buildLeg(second, 2, 100, 0.05, {25, 26, 27, 28, 29}, {3, 30, 31, 0, 33});
    ASSERT_EQ(first.Cell(2, 0, 19)->GetText(), QStringLiteral("1,050"));
    ASSERT_EQ(second.Cell(2, 9, 19)->GetText(), QStringLiteral("99.80"));

    LayoutLadder spread;
    spread.BuildLayout(11, 5);
    auto* grid = dynamic_cast<CGridManSpread*>(spread.grid.get());
    ASSERT_NE(grid, nullptr);
    grid->CombineLegs(first.grid.get(), second.grid.get());

    // Sell rows take the first leg's sell side against the second leg's buy side; the
    // price has the larger number of decimals and the quantity is the smaller one (an
    // empty quantity counts 0).
    const struct { int row; const char* legA; const char* legB; const char* price; int kind; const char* qty; } rows[] = {
        {0, "1,050", "99.80", "950.20", 15, "9"},  {1, "1,040", "99.85", "940.15", 15, "0"},
        {4, "1,010", "100.00", "910.00", 15, "3"}, {5, "1,000", "100.05", "899.95", 16, "15"},
        {9, "960", "100.25", "859.75", 16, "19"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(spread.Text(2, r.row, 21), QLatin1String(r.legA)) << r.row;
        EXPECT_EQ(spread.Text(2, r.row, 22), QLatin1String(r.legB)) << r.row;
        EXPECT_EQ(spread.Text(2, r.row, 19), QLatin1String(r.price)) << r.row;
        EXPECT_EQ(spread.Text(2, r.row, r.kind), QLatin1String(r.qty)) << r.row;
    }
    // Sell rows read red, buy rows blue.
    EXPECT_EQ(spread.Cell(2, 0, 19)->GetTextColor(), RGB(230, 55, 60));
    EXPECT_EQ(spread.Cell(2, 9, 19)->GetTextColor(), RGB(35, 100, 230));

    // A click on a spread price reports both legs' prices; nothing is ordered.
    ASSERT_TRUE(spread.exposed);
    spread.Click(spread.Centre(2, 4, 19));
    const QStringList texts = spread.ladder.form.Texts(106);
    ASSERT_EQ(texts.size(), 1);
    const QJsonObject bag = QJsonDocument::fromJson(texts[0].toUtf8()).object();
    EXPECT_EQ(bag.value(QStringLiteral("_SPREAD_1_")).toString(), QStringLiteral("1,010"));
    EXPECT_EQ(bag.value(QStringLiteral("_SPREAD_2_")).toString(), QStringLiteral("100.00"));
    EXPECT_EQ(bag.value(QStringLiteral("_NAME_")).toString(), QStringLiteral("ladder1"));
    spread.Click(spread.Centre(2, 4, 15));
    spread.Click(spread.Centre(0, 0, 15));
    EXPECT_EQ(spread.ladder.form.Texts(106).size(), 1);
    EXPECT_TRUE(spread.ladder.sent.isEmpty());
}

TEST(SpreadLegs, AMissingLegLeavesTheRowsAlone)
{
    LayoutLadder first;
    buildLeg(first, 0, 1000, 10, {5, 6, 7, 8, 9}, {15, 16, 17, 18, 19});
    LayoutLadder spread;
    spread.BuildLayout(11, 5);
    auto* grid = dynamic_cast<CGridManSpread*>(spread.grid.get());
    ASSERT_NE(grid, nullptr);
    grid->CombineLegs(first.grid.get(), nullptr);
    grid->CombineLegs(nullptr, first.grid.get());
    EXPECT_EQ(spread.Text(2, 0, 21), QString());
    EXPECT_EQ(spread.Text(2, 0, 19), QString());

    // A leg whose price panel has no price yet counts 0.
    LayoutLadder empty;
    empty.BuildLayout(5, 5);
    grid->CombineLegs(first.grid.get(), empty.grid.get());
    EXPECT_EQ(spread.Text(2, 0, 19), QStringLiteral("1050"));
    EXPECT_EQ(spread.Text(2, 0, 15), QStringLiteral("0"));
}

TEST(SpreadTotals, TheQuoteBlocksTotalsStayOutOfTheSpreadsTotalsRows)
{
    // The spread's totals panel has two rows of its own ("직전" under the price); the
    // current-price totals (sell and buy totals, volumes) have no cells here.
    LayoutLadder spread;
    spread.BuildLayout(11, 5);
    SItemInfo* item = spread.grid->GetItemInfo();
    const int values[] = {91, 92, 98, 100, 101};
    for (const int value : values)
        item->Ref(value) = 1234 + value;
    item->m_strText7 = QStringLiteral("+");
    spread.grid->UpdateTotals();
    spread.grid->UpdateDepth(0);
    for (const int kind : {15, 19, 16}) {
        EXPECT_EQ(spread.Text(4, 0, kind), QString()) << kind;
        EXPECT_EQ(spread.Text(4, 1, kind), kind == 19 ? QStringLiteral("직전") : QString()) << kind;
    }
    // The title cell follows the block as in the current-price layout.
    EXPECT_EQ(spread.Text(0, 0, 19), QStringLiteral("+"));
}
