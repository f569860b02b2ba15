/*
 * Checks the common ladder built on CGridManCommon: its fixed texts and setting marks, market
 * orders from the "MP" buttons, the cancel buttons, and the stop columns that change with the
 * order kind. A test builds a fresh OrderLadder, sets the form's reply where an action asks for
 * confirmation, and then clicks cells found by panel, row and column kind. Requests collect in the
 * sent list and confirmations in the form or a local counter, so both the number of orders and the
 * number of questions can be compared.
 */
#include "OrderLadderFixture.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderOrder/GridManCommon.h"

#include <gtest/gtest.h>

namespace {

// Gives the same "OK" for any code, for tests that need confirmations accepted and do not count
// them in the callback.
QString okReply(int, const QString&)
{
    return QStringLiteral("OK");
}

QString textOf(const OrderLadder& ladder, int panel, int row, int kind)
{
    const CDNCell_Base* cell = ladder.Cell(panel, row, kind);
    return cell ? cell->GetRawText() : QStringLiteral("<none>");
}

} // namespace

TEST(CommonLayout, TitleAndTotalsRowsAndTheSettingMarks)
{
    OrderLadder ladder;
    ladder.Build<CGridManCommon>();
    const struct { int panel; int row; int kind; const char* text; } texts[] = {
        {0, 0, 19, "Alignment"}, {0, 0, 3, "STOP"}, {0, 0, 4, "STOP"}, {0, 0, 5, "Sell"}, {0, 0, 6, "Buy"},
        {0, 0, 15, "Volume"}, {0, 0, 16, "Volume"}, {0, 0, 9, "Orders"}, {0, 0, 10, "Orders"},
        {0, 1, 9, "MP"}, {0, 1, 10, "MP"}, {0, 1, 3, "0"}, {0, 1, 4, "0"},
        {4, 1, 5, "Cancel"}, {4, 1, 6, "Cancel"}, {4, 1, 3, "Cancel"}, {4, 1, 4, "Cancel"}, {4, 1, 19, "Cancel all"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(textOf(ladder, t.panel, t.row, t.kind), QString::fromUtf8(t.text)) << t.panel << t.row << t.kind;
    // Text alone would not show the cell's class: the "MP" cell has to be a button, the input cell
    // a combo and the price row's cell an order cell.
    EXPECT_NE(dynamic_cast<CDNCell_Button*>(ladder.Cell(0, 1, 9)), nullptr);
    EXPECT_NE(dynamic_cast<CDNCell_Combo*>(ladder.Cell(0, 1, 4)), nullptr);
    EXPECT_NE(dynamic_cast<CDNCell_Order*>(ladder.Cell(2, ladder.RowOf(1000), 5)), nullptr);
    EXPECT_EQ(ladder.grid->GetRowMark(0), 0);
    EXPECT_EQ(ladder.grid->GetRowMark(1), 1);

    // The marks keep their spellings, the misspelt one included.
    CParseProperty& bag = ladder.ladder.bag;
    for (const char* key : {"_DISABLE_SHOWPANEL_MICHE_", "_DISALBE_SHOWCOL_STOPJAN_", "_DISABLE_SHOWCOL_X_",
                            "_DISABLE_SHOWCOL_JANGO_"})
        EXPECT_EQ(bag.GetValue(QLatin1String(key), QStringLiteral("unset")), QStringLiteral("1")) << key;
    // The default "unset" tells an absent key from a stored one. The correctly spelt key must stay
    // absent, so correcting the spelling where the mark is written breaks this check and the loop
    // above.
    EXPECT_EQ(bag.GetValue(QStringLiteral("_DISABLE_SHOWCOL_STOPJAN_"), QStringLiteral("unset")), QStringLiteral("unset"));

    // Prices above the reference read blue, below red, equal black.
    ladder.grid->GetItemInfo()->m_dRefPrice = 1000;
    // The reference price is set first, and the colours are applied for panel 2 before the cells
    // are read.
    ladder.grid->ApplyColors(2, 0);
    const auto priceColour = [&](double price) {
        const CDNCell_Base* cell = ladder.Cell(2, ladder.RowOf(price), 19);
        // The fallback has all bits set, which no RGB() value has. A fallback of 0 would equal
        // black and let a missing cell pass the check at 1000.
        return cell ? cell->GetTextColor() : COLORREF(-1);
    };
    EXPECT_EQ(priceColour(1010), RGB(35, 100, 230));
    EXPECT_EQ(priceColour(990), RGB(230, 55, 60));
    EXPECT_EQ(priceColour(1000), RGB(0, 0, 0));
}

TEST(CommonMarketPrice, TheMpButtonsPlaceOneMarketOrderPerAction)
{
    OrderLadder ladder;
    ladder.Build<CGridManCommon>(0);
    ladder.ladder.form.reply = okReply;
    ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
    ladder.grid->SetQuantity(5);

    // One click passes whatever the one-click option says.
    ladder.Click(ladder.Centre(0, 1, 9));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nPriceType, 2);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nSide, 2);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nQty, 5);

    // A double-click places one order, not two.
    ladder.DoubleClick(ladder.Centre(0, 1, 10));
    // The list still holds the first sell order, so 2 means that the double-click added one; the
    // new order is sent[1].
    ASSERT_EQ(ladder.ladder.sent.size(), 2);
    EXPECT_EQ(ladder.ladder.sent[1].record.m_nSide, 1);

    // The right button does nothing; a drag out of the grid places nothing.
    ladder.Click(ladder.Centre(0, 1, 10), Qt::RightButton);
    ladder.Drag(ladder.Centre(0, 1, 10), ladder.PriceCell(1000, 19));
    EXPECT_EQ(ladder.ladder.sent.size(), 2);
    // Two confirmations for two orders: the right click and the drag did not even ask.
    EXPECT_EQ(ladder.ladder.form.Codes(), (QList<int>{1, 1}));
}

TEST(CommonCancel, CancelAllIsOneConfirmationAndCancelKeepsToItsColumn)
{
    OrderLadder ladder;
    ladder.Build<CGridManCommon>();
    int confirmations = 0;
    ladder.ladder.form.reply = [&](int code, const QString&) {
        confirmations += code == 1;
        return QStringLiteral("OK");
    };
    // The mix covers both sides, kinds 0 and 1, and price types 1 and 5. A sell order of kind 0
    // belongs to the sell button whatever its price type, so 2 and 4 match; order 6 is a sell of
    // kind 1 and does not.
    struct { const char* number; int side; const char* price; int omsKind; int priceType; } orders[] = {
        {"1", 1, "980", 0, 1}, {"2", 2, "1030", 0, 1}, {"3", 1, "970", 0, 5}, {"4", 2, "1040", 0, 5},
        {"5", 1, "990", 1, 1}, {"6", 2, "1020", 1, 1},
    };
    for (const auto& o : orders) {
        auto notice = ladder.Notice(QLatin1String(o.number), o.side, QLatin1String(o.price), 1);
        notice->m_nOmsKind = o.omsKind;
        notice->m_nPriceType = o.priceType;
        notice->m_strStopPrice = QLatin1String(o.price);
        ladder.grid->OnOrderAdded(notice.get());
    }
    // The sell orders' own button.
    ladder.Click(ladder.Centre(4, 1, 5));
    QStringList numbers;
    for (const auto& sent : ladder.ladder.sent)
        numbers << sent.record.m_strRefOrderNo;
    // The order in which cancellations go out is not part of the check, so the numbers are sorted
    // before comparing.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(confirmations, 1);

    // Only the requests are cleared. The confirmation counter runs on, which is why the next
    // expected value is 2 and not 1.
    ladder.ladder.sent.clear();
    ladder.DoubleClick(ladder.Centre(4, 1, 19));
    EXPECT_EQ(confirmations, 2) << "one confirmation for every cancellation, and a double-click acts once";
    numbers.clear();
    for (const auto& sent : ladder.ladder.sent) {
        // Process 2 marks the request as a cancellation; m_strRefOrderNo names the order it
        // cancels.
        EXPECT_EQ(sent.record.m_nProcess, 2);
        numbers << sent.record.m_strRefOrderNo;
    }
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("5"), QStringLiteral("6")}));
}

TEST(CommonStopColumns, TheOrderKindRetitlesTheStopColumnsAndTheInputRowSetsTheMitDistance)
{
    OrderLadder ladder;
    ladder.Build<CGridManCommon>();
    ladder.ladder.form.reply = okReply;
    ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
    // Only kind 1 lets the user type into the input cell. Kinds 4 and 6 share the title "TS". Kind
    // 0 comes last to show that it clears the title left by the kind before it, and does not bring
    // back the "STOP" of a new ladder.
    const struct { int kind; const char* title; int editable; } kinds[] = {
        {1, "MIT", 1}, {2, "익절", 0}, {3, "손절", 0}, {4, "TS", 0}, {5, "OCO", 0}, {6, "TS", 0}, {0, "", 0}};
    for (const auto& k : kinds) {
        ladder.grid->SetOrderKind(k.kind);
        // The titles include Korean text, so they are read as UTF-8; a Latin-1 conversion would
        // garble them.
        EXPECT_EQ(textOf(ladder, 0, 0, 3), QString::fromUtf8(k.title)) << k.kind;
        EXPECT_EQ(textOf(ladder, 0, 0, 4), QString::fromUtf8(k.title)) << k.kind;
        const auto* input = dynamic_cast<CDNCell_Combo*>(ladder.Cell(0, 1, 4));
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->IsEditable(), k.editable) << k.kind;
    }

    ladder.grid->SetOrderKind(1);
    CDNCell_Base* input = ladder.Cell(0, 1, 4);
    input->SetText(QStringLiteral("3"), 0);
    // The test reports the edit to the grid itself after setting the cell's text; this is the step
    // after which option 18 must hold the distance 3.
    ladder.grid->OnInputCellChanged(input);
    EXPECT_EQ(ladder.grid->GetOption(18), 3);
    ladder.Click(ladder.PriceCell(980, 4));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nOmsKind, 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strPrice, QStringLiteral("980"));
    // The stop price lies three price steps of 10 above the clicked row: 980 + 3 × 10 = 1010. The
    // order price stays at the clicked 980.
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strStopPrice, QStringLiteral("1010"));
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nEqualComp, 2);
}
