/*
 * Drives the balance ladder with simulated clicks and drags, then checks cell texts, outgoing
 * requests and scroll position. The tests share buildBalance for setup, add orders or balances,
 * and act on cells addressed by panel, row and column kind. Panel 0 holds the title rows, panel 2
 * the prices and panel 4 the totals. Requests pile up in the fixture's sent list, so a loop that
 * counts them per click clears the list first. The form's reply callback answers the confirmations
 * that an action raises.
 */
#include "LayoutLadderFixture.h"

#include <gtest/gtest.h>

namespace {

// The balance ladder with every column shown and one account.
void buildBalance(LayoutLadder& ladder)
{
    ladder.BuildLayout(1, 0, {{"_ONECLICK_", "1"}, {"_SHOWCOL_GEON_", "1"}, {"_SHOWCOL_STOP_", "1"},
                              {"_SHOWCOL_JANGO_", "1"}});
    ladder.grid->SetOption(21, 1);
    ladder.ladder.form.reply = LayoutLadder::AcceptAll;
    ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
    // Price and "MP" clicks must send this 4 as their quantity. Closing a balance ignores it and
    // sends the balance's own quantity, 3 or 2 in the tests below.
    ladder.grid->SetQuantity(4);
}

} // namespace

TEST(BalanceLayout, TitlesButtonsAndTheSidesOfBothHalves)
{
    LayoutLadder ladder;
    buildBalance(ladder);
    ASSERT_TRUE(ladder.exposed);
    const struct { int panel; int row; int kind; const char* text; } texts[] = {
        {0, 0, 9, "Sell"},      {0, 0, 10, "Buy"},        {0, 1, 19, "Alignment"}, {0, 1, 17, "Position"},
        {0, 1, 18, "Position"}, {0, 1, 5, "Order"},       {0, 1, 3, "OMS"},        {0, 1, 16, "Volume"},
        {0, 1, 10, "Orders"},   {0, 2, 9, "MP"},          {0, 2, 10, "MP"},        {0, 2, 4, "0"},
        {4, 1, 19, "Alignment"}, {4, 1, 5, "Cancel"},     {4, 1, 4, "Cancel"},     {4, 1, 17, "Closed"},
        {4, 1, 18, "Closed"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(ladder.Text(t.panel, t.row, t.kind), QString::fromUtf8(t.text)) << t.panel << t.row << t.kind;
    // "0" marks the balance columns as available in this layout; the common ladder stores "1"
    // under the same key.
    EXPECT_EQ(ladder.ladder.bag.GetValue(QStringLiteral("_DISABLE_SHOWCOL_JANGO_"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ladder.ladder.bag.GetValue(QStringLiteral("_DISABLE_SHOWCOL_X_"), QString()), QStringLiteral("1"));

    // The left half sells and the right half buys, in the price rows and on both halves
    // of each merged "MP" button.
    const struct { QPoint at; int side; int priceType; } clicks[] = {
        {ladder.PriceCell(1020, 5), 2, 1}, {ladder.PriceCell(980, 6), 1, 1}, {ladder.Centre(0, 2, 9), 2, 2},
        {ladder.Centre(0, 2, 15), 2, 2},   {ladder.Centre(0, 2, 16), 1, 2},  {ladder.Centre(0, 2, 10), 1, 2},
    };
    for (const auto& c : clicks) {
        ladder.ladder.sent.clear();
        ladder.Click(c.at);
        // The list was emptied before the click, so a size of 1 means exactly one order per click.
        // The ASSERT also stops the test before sent[0] is read from an empty list.
        ASSERT_EQ(ladder.ladder.sent.size(), 1) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(ladder.ladder.sent[0].record.m_nSide, c.side) << c.at.x();
        EXPECT_EQ(ladder.ladder.sent[0].record.m_nPriceType, c.priceType) << c.at.x();
        EXPECT_EQ(ladder.ladder.sent[0].record.m_nQty, 4);
    }
}

TEST(BalanceButtons, CancelClosedAndAlignmentOfTheTotalsRow)
{
    LayoutLadder ladder;
    buildBalance(ladder);
    ladder.AddOrder("1", 2, "1030");
    ladder.AddOrder("2", 1, "970");
    // A remaining-quantity stop and an MIT order in the sell stop column.
    for (const auto& [number, omsKind] : {std::pair{"3", 7}, std::pair{"4", 1}}) {
        auto notice = ladder.Notice(QLatin1String(number), 2, QStringLiteral("1040"), 1);
        // The two notices differ only in number and kind (7 and 1), so the stop column's button
        // has to pick up both kinds.
        notice->m_nOmsKind = omsKind;
        notice->m_strStopPrice = QStringLiteral("1040");
        ladder.grid->OnOrderAdded(notice.get());
    }
    // Side 2 is the sell balance and shows its 3 in column 17 of the totals row; side 1 is the buy
    // balance and shows its 2 in column 18.
    ladder.AddBalance(2, "1010", 3);
    ladder.AddBalance(1, "990", 2);
    EXPECT_EQ(ladder.Text(4, 0, 17), QStringLiteral("3"));
    EXPECT_EQ(ladder.Text(4, 0, 18), QStringLiteral("2"));

    // Each button keeps to its own column: 5 takes sell order 1, 6 takes buy order 2, and 3 takes
    // the stops 3 and 4. Stop orders are on the sell side too, yet button 5 must leave them alone.
    const struct { int kind; QStringList numbers; } cancels[] = {
        {5, {QStringLiteral("1")}}, {6, {QStringLiteral("2")}}, {3, {QStringLiteral("3"), QStringLiteral("4")}}};
    for (const auto& c : cancels) {
        ladder.ladder.sent.clear();
        ladder.Click(ladder.Centre(4, 1, c.kind));
        EXPECT_EQ(ladder.SentNumbers(), c.numbers) << c.kind;
    }

    // "Closed" closes one side's balance at market.
    const struct { int kind; int quantity; } closers[] = {{17, 3}, {18, 2}};
    // One request per click shows that the other side's balance stays open: column 17 closes 3 and
    // column 18 closes 2, both with price type 2, the market type.
    for (const auto& c : closers) {
        ladder.ladder.sent.clear();
        ladder.Click(ladder.Centre(4, 1, c.kind));
        ASSERT_EQ(ladder.ladder.sent.size(), 1) << c.kind;
        EXPECT_EQ(ladder.ladder.sent[0].record.m_nPriceType, 2);
        EXPECT_EQ(ladder.ladder.sent[0].record.m_nQty, c.quantity);
    }

    // "Alignment" toggles the fixed-quote setting through the control's bag.
    ladder.ladder.sent.clear();
    // The setting starts switched off, so the first click must give "1" and the second "0". Option
    // 22 has to follow the bag after each click, because the two are kept in step.
    for (const char* expected : {"1", "0"}) {
        ladder.Click(ladder.Centre(4, 1, 19));
        EXPECT_EQ(ladder.ladder.bag.GetValue(QStringLiteral("_FIXHOGA_"), QString()), QLatin1String(expected));
        EXPECT_EQ(ladder.grid->GetOption(22), QString::fromLatin1(expected).toInt());
    }
    EXPECT_TRUE(ladder.ladder.sent.isEmpty());
}

TEST(BalanceDrag, ABalanceDraggedOutClosesBothSidesInOneSubmission)
{
    LayoutLadder ladder;
    buildBalance(ladder);
    int confirmations = 0;
    ladder.ladder.form.reply = [&](int code, const QString&) {
        // Code 1 is the confirmation; other codes are answered as well but not counted.
        confirmations += code == 1;
        return QStringLiteral("OK");
    };
    ladder.AddBalance(2, "1010", 3);
    ladder.AddBalance(1, "990", 2);

    // An empty balance cell does nothing, a click on a balance neither.
    ladder.Drag(ladder.PriceCell(1000, 17), ladder.PriceCell(1000, 9));
    ladder.Click(ladder.PriceCell(1010, 17));
    EXPECT_TRUE(ladder.ladder.sent.isEmpty());

    // Only the sell balance at 1010 is dragged, yet the buy balance at 990 is closed with it: two
    // orders, with a single confirmation for both.
    ladder.Drag(ladder.PriceCell(1010, 17), ladder.PriceCell(1010, 9));
    ASSERT_EQ(ladder.ladder.sent.size(), 2);
    EXPECT_EQ(confirmations, 1);
    QList<int> quantities{ladder.ladder.sent[0].record.m_nQty, ladder.ladder.sent[1].record.m_nQty};
    // Sorting makes the check independent of which side is sent first.
    std::sort(quantities.begin(), quantities.end());
    EXPECT_EQ(quantities, (QList<int>{2, 3}));
}

TEST(BalanceTitles, PositionTitlesCentreOnTheBuyBalanceElseTheSellBalance)
{
    LayoutLadder ladder;
    buildBalance(ladder);
    CGridPanelBase* prices = ladder.grid->GetPanel(2);
    // The row in the middle of the visible part: with first row 40 and 20 rows in view it is 50.
    const auto middleRow = [&] { return prices->GetFirstRow() + prices->GetVisibleRowSpan() / 2; };
    prices->ScrollToRow(0);

    // Without a balance nothing moves.
    ladder.Click(ladder.Centre(0, 1, 17));
    EXPECT_EQ(prices->GetFirstRow(), 0);

    // With only a sell balance, the title of column 18 has to fall back to it and centre on 1090.
    ladder.AddBalance(2, "1090", 3);
    ladder.Click(ladder.Centre(0, 1, 18));
    EXPECT_EQ(middleRow(), ladder.RowOf(1090));

    ladder.AddBalance(1, "910", 2);
    // Back at the top, so that the next centring has to move the panel itself. Both balances now
    // exist, and the buy balance at 910 wins although the title of column 17 is clicked.
    prices->ScrollToRow(0);
    ladder.Click(ladder.Centre(0, 1, 17));
    EXPECT_EQ(middleRow(), ladder.RowOf(910));
}
