#include "LayoutLadderFixture.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderOrder/GridManMiche.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

void buildUnfilled(LayoutLadder& ladder, int subType)
{
    ladder.BuildLayout(2, subType, {{"_ONECLICK_", "1"}, {"_SHOWCOL_GEON_", "1"}, {"_SHOWCOL_STOP_", "1"},
                                    {"_SHOWCOL_X_", "1"}});
    ladder.grid->SetOption(21, 1);
    ladder.ladder.form.reply = LayoutLadder::AcceptAll;
    ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
    ladder.grid->SetQuantity(2);
}

// Shows the upper and lower order panels, as a screen that offers them does.
void showOrderPanels(LayoutLadder& ladder)
{
    ladder.grid->SetOption(16, 1);
    for (const int index : {1, 3})
        ladder.grid->GetPanel(index)->SetPanelVisible(1);
    ladder.grid->RecalcPanels();
}

QStringList panelPrices(const LayoutLadder& ladder, int panel)
{
    QStringList prices;
    const CGridPanelBase* p = ladder.grid->GetPanel(panel);
    for (int row = 0; row < p->GetRowCount(); ++row)
        prices << p->CellOf(row, ladder.grid->GetColIndex(19))->GetText();
    return prices;
}

QStringList keysIn(const LayoutLadder& ladder, int panel, int row, int kind)
{
    QStringList keys;
    if (const auto* cell = dynamic_cast<const CDNCell_Order*>(ladder.Cell(panel, row, kind)))
        for (const SHWKEYANDTYPE& marker : cell->Markers())
            keys << marker.m_strKey;
    return keys;
}

} // namespace

TEST(UnfilledLayout, TitlesTotalsAndTheSubtypesOfThePriceColumn)
{
    const struct { int subType; int panel; int row; int kind; const char* text; } texts[] = {
        {0, 0, 0, 13, "X"},          {0, 0, 0, 9, "Count"},      {0, 0, 0, 20, "Rate"},  {0, 0, 1, 9, "Market"},
        {0, 0, 1, 10, "Market"},     {0, 0, 0, 19, "Alignment"}, {0, 4, 1, 19, "All Cancel"},
        {0, 4, 1, 1, "Cancel"},      {0, 4, 0, 19, ""},          {3, 4, 0, 19, "All Cancel"},
        {1, 4, 0, 19, "Alignment"},  {1, 4, 1, 19, "All Cancel"}, {5, 4, 1, 19, ""},
    };
    for (const auto& t : texts) {
        LayoutLadder ladder;
        buildUnfilled(ladder, t.subType);
        ASSERT_TRUE(ladder.grid) << t.subType;
        EXPECT_EQ(ladder.Cell(t.panel, t.row, t.kind)->GetText(), QString::fromUtf8(t.text))
            << t.subType << " " << t.panel << t.row << " kind " << t.kind;
    }
    LayoutLadder merged;
    buildUnfilled(merged, 3);
    EXPECT_TRUE(merged.Cell(4, 1, 19)->IsMerged());
    EXPECT_TRUE(merged.Cell(0, 1, 19)->IsMerged());
    EXPECT_EQ(merged.ladder.bag.GetValue(QStringLiteral("_DISABLE_SHOWPANEL_MICHE_"), QString()), QStringLiteral("0"));

    // The "X" cells count the orders of their row's order cell.
    LayoutLadder ladder;
    buildUnfilled(ladder, 0);
    ladder.AddOrder("1", 2, "1030");
    ladder.AddOrder("2", 2, "1030");
    ladder.AddOrder("3", 1, "970");
    EXPECT_EQ(ladder.Cell(2, ladder.RowOf(1030), 13)->GetText(), QStringLiteral("2"));
    EXPECT_EQ(ladder.Cell(2, ladder.RowOf(970), 14)->GetText(), QStringLiteral("1"));
    EXPECT_EQ(ladder.Cell(2, ladder.RowOf(970), 13)->GetText(), QString());
}

TEST(UnfilledClicks, XCellsMarketButtonsAndTheTotalsRow)
{
    LayoutLadder ladder;
    buildUnfilled(ladder, 3);
    int confirmations = 0;
    ladder.ladder.form.reply = [&](int code, const QString&) {
        confirmations += code == 1;
        return QStringLiteral("OK");
    };
    ladder.AddOrder("1", 2, "1030");
    ladder.AddOrder("2", 2, "1030");
    ladder.AddOrder("3", 1, "970");
    ladder.AddOrder("4", 1, "980");

    // The price panel's "X" cancels every order of its cell.
    ladder.Click(ladder.PriceCell(1030, 13));
    EXPECT_EQ(ladder.SentNumbers(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(confirmations, 1);

    // In subtype 3 a market order needs the user's OK.
    QStringList boxes;
    int answer = IDCANCEL;
    const MessageBoxHook old = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT) {
        boxes << caption + QLatin1Char('|') + text;
        return answer;
    });
    ladder.ladder.sent.clear();
    ladder.Click(ladder.Centre(0, 1, 9));
    EXPECT_TRUE(ladder.ladder.sent.isEmpty());
    answer = IDOK;
    ladder.Click(ladder.Centre(0, 1, 10));
    SetMessageBoxHook(old);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Order|This is Market Price Sell Order."),
                                  QStringLiteral("Order|This is Market Price Buy Order.")}));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nPriceType, 2);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nSide, 1);

    // Subtype 3's merged "All Cancel" cancels every working order (no notice has removed
    // the first two yet) in one confirmation.
    ladder.ladder.sent.clear();
    confirmations = 0;
    ladder.Click(ladder.Centre(4, 0, 19));
    EXPECT_EQ(ladder.SentNumbers(),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(confirmations, 1);

    // Subtype 0: no box before a market order, and the totals cell of the price column
    // closes every balance.
    LayoutLadder plain;
    buildUnfilled(plain, 0);
    plain.Click(plain.Centre(0, 1, 9));
    ASSERT_EQ(plain.ladder.sent.size(), 1);
    EXPECT_EQ(plain.ladder.sent[0].record.m_nSide, 2);
    plain.ladder.sent.clear();
    plain.AddBalance(2, "1010", 3);
    plain.AddBalance(1, "990", 5);
    plain.Click(plain.Centre(4, 0, 19));
    ASSERT_EQ(plain.ladder.sent.size(), 2);
    EXPECT_EQ(plain.ladder.sent[0].record.m_nQty + plain.ladder.sent[1].record.m_nQty, 8);
    EXPECT_EQ(plain.ladder.sent[0].record.m_nPriceType, 2);
}

TEST(UnfilledPanels, ScrolledOutOrdersCollectAboveAndBelowOneRowPerPrice)
{
    LayoutLadder ladder;
    buildUnfilled(ladder, 0);
    showOrderPanels(ladder);
    CGridPanelBase* prices = ladder.grid->GetPanel(2);
    const int top = ladder.RowOf(1090);
    prices->ScrollToRow(top);
    ASSERT_EQ(prices->GetFirstRow(), top);
    ASSERT_GT(prices->GetLastRow(), top + 4);
    ladder.AddOrder("1", 2, "1090");
    ladder.AddOrder("2", 1, "1080");
    ladder.AddOrder("3", 2, "1080");
    ladder.AddOrder("5", 2, "1080");
    EXPECT_TRUE(panelPrices(ladder, 1).isEmpty());

    // Down by two rows: the two rows that left the view go to the upper panel.
    prices->ScrollToRow(top + 2);
    EXPECT_EQ(panelPrices(ladder, 1), (QStringList{QStringLiteral("1,090"), QStringLiteral("1,080")}));
    EXPECT_EQ(keysIn(ladder, 1, 0, 5), QStringList{QStringLiteral("1")});
    EXPECT_EQ(keysIn(ladder, 1, 1, 5), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(keysIn(ladder, 1, 1, 6), QStringList{QStringLiteral("2")});

    // The upper panel's "X" cancels only the last order of its cell.
    ladder.Click(ladder.Centre(1, 1, 13));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strRefOrderNo, QStringLiteral("5"));
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strPrice, QStringLiteral("1080"));

    // Back up: the rows come back into view and leave the upper panel.
    prices->ScrollToRow(top);
    EXPECT_TRUE(panelPrices(ladder, 1).isEmpty());

    // Orders below the view stand in the lower panel after a notice, and leave it when
    // scrolled into view.
    const int last = prices->GetLastRow();
    const QString below = CGridManBase::FormatPrice(ladder.grid->GetMapHogaRow()->FindByRow(last + 1)->m_dPrice, 0);
    ladder.AddOrder("6", 1, below.toLatin1().constData());
    EXPECT_EQ(panelPrices(ladder, 3).size(), 1);
    prices->ScrollToRow(top + 3);
    EXPECT_TRUE(panelPrices(ladder, 3).isEmpty());

    // With the panels hidden a notice empties them and nothing is copied back.
    prices->ScrollToRow(top + 2);
    EXPECT_FALSE(panelPrices(ladder, 1).isEmpty());
    ladder.grid->SetOption(16, 0);
    ladder.AddOrder("7", 2, "1000");
    EXPECT_TRUE(panelPrices(ladder, 1).isEmpty());
    EXPECT_TRUE(panelPrices(ladder, 3).isEmpty());
}

TEST(UnfilledAlerts, EachAlertRaisesItsEventOnce)
{
    LayoutLadder ladder;
    buildUnfilled(ladder, 0);
    SItemInfo* item = ladder.grid->GetItemInfo();
    ladder.grid->SetAlertPrice(QStringLiteral("1"), QStringLiteral("1020"));
    ladder.grid->SetAlertPrice(QStringLiteral("3"), QStringLiteral("980"));
    ladder.ladder.form.events.clear();
    for (const double price : {1010.0, 1020.0, 1030.0, 1020.0, 980.0, 970.0}) {
        item->m_dCurPrice = price;
        ladder.grid->UpdateTotals();
    }
    EXPECT_EQ(ladder.ladder.form.Texts(150), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}
