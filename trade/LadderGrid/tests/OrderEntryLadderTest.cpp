/*
 * Plays mouse and key input on a complete order ladder and checks the order records that come out.
 * Input on the grid raises an event on the form, the form's reply decides whether the order goes
 * on, and the finished records collect in sent. Accounts have to be added before the input, and
 * orders or balances to act on are fed in through OnOrderAdded. Each test, and each row of the
 * click table, builds a new ladder, so the counts start from zero.
 */
#include "OrderLadderFixture.h"

#include "LadderGrid/ShortKeyMan.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

const QString kAccountA = QStringLiteral("111122223301");
const QString kAccountB = QStringLiteral("555566667702");

// Answers every event alike, whatever its code, so a confirmation never holds an order back.
QString okReply(int, const QString&)
{
    return QStringLiteral("OK");
}

enum class Press { Click, DoubleClick };

// One row of the click table: first the click and the settings, then what must come out. The field
// records counts one record per account, and secondPrice is compared with the record's stop price.
struct EntryCase {
    const char* name;
    int kind;
    double price;
    Press press;
    int oneClick;
    int orderKind;
    int accounts;
    int mode;
    int stopOption;
    // expected
    int records;
    const char* call;
    int priceType;
    const char* orderPrice;
    const char* secondPrice;
};

} // namespace

TEST(OrderEntry, ClicksOnThePriceRowsBecomeConfirmedRecords)
{
    // Rows are 10 apart. In the last case the second price 1000 lies two rows above the clicked
    // 980, matching the 2 given to option 18 below. In mode 2 the clicked 1030 moves to the stop
    // price and leaves the order price empty, while 970 stays an ordinary price.
    const EntryCase cases[] = {
        {"one-click buy limit", 6, 980, Press::Click, 1, 0, 1, 1, 0, 1, "SendStockOrder", 1, "980", ""},
        {"one-click off: a click places nothing", 6, 980, Press::Click, 0, 0, 1, 1, 0, 0, "", 0, "", ""},
        {"one-click off: a double-click places one", 5, 1020, Press::DoubleClick, 0, 0, 1, 1, 0, 1, "SendStockOrder", 1, "1020", ""},
        {"one-click on: a double-click places one", 5, 1020, Press::DoubleClick, 1, 0, 1, 1, 0, 1, "SendStockOrder", 1, "1020", ""},
        {"two accounts, two records", 6, 990, Press::Click, 1, 0, 2, 1, 0, 2, "SendStockOrder", 1, "990", ""},
        {"mode 2 buy above the price becomes a stop", 6, 1030, Press::Click, 1, 0, 1, 2, 1, 1, "SendDerivNewOrder", 5, "", "1030"},
        {"mode 2 buy below stays a limit", 6, 970, Press::Click, 1, 0, 1, 2, 1, 1, "SendDerivNewOrder", 1, "970", ""},
        {"MIT in the buy stop column", 4, 980, Press::Click, 1, 1, 1, 1, 0, 1, "SendStockOrder", 1, "980", "1000"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderLadder ladder;
        ladder.Build(c.oneClick);
        ladder.ladder.form.reply = okReply;
        ladder.grid->SetMarketMode(c.mode);
        ladder.grid->SetOption(24, c.stopOption);
        ladder.grid->SetOption(18, 2);
        ladder.grid->SetOrderKind(c.orderKind);
        ladder.grid->SetQuantity(7);
        ladder.AddAccount(kAccountA, QStringLiteral("Kim"), QStringLiteral("pw-a"));
        if (c.accounts > 1)
            ladder.AddAccount(kAccountB, QStringLiteral("Lee"), QString());
        const QPoint at = ladder.PriceCell(c.price, c.kind);
        if (c.press == Press::Click)
            ladder.Click(at);
        else
            ladder.DoubleClick(at);

        ASSERT_EQ(int(ladder.ladder.sent.size()), c.records);
        // Two accounts give two records but a single event, so the user is asked once for the
        // whole group. A click that places nothing asks nothing.
        EXPECT_EQ(int(ladder.ladder.form.events.size()), c.records ? 1 : 0);
        for (int i = 0; i < c.records; ++i) {
            const CSet_Order& sent = ladder.ladder.sent[i].record;
            EXPECT_EQ(ladder.ladder.sent[i].call, QLatin1String(c.call));
            EXPECT_EQ(sent.m_strAccount, i == 0 ? kAccountA : kAccountB);
            EXPECT_EQ(sent.m_strPassword, i == 0 ? QStringLiteral("pw-a") : QString());
            // The column decides the side: odd kinds sell (2), even kinds buy (1).
            EXPECT_EQ(sent.m_nSide, c.kind % 2 ? 2 : 1);
            EXPECT_EQ(sent.m_nPriceType, c.priceType);
            EXPECT_EQ(sent.m_strPrice, QLatin1String(c.orderPrice));
            EXPECT_EQ(sent.m_strStopPrice, QLatin1String(c.secondPrice));
            EXPECT_EQ(sent.m_nQty, 7);
            EXPECT_EQ(sent.m_strCode, QStringLiteral("VNM"));
        }
        if (c.records) {
            const int expected = c.mode == 1 ? 1 : 11;   // the confirmation option is on by default
            EXPECT_EQ(ladder.ladder.form.events.front().code, expected);
            // The password travels in the record only and must not show up in the text handed to
            // the form.
            EXPECT_FALSE(ladder.ladder.form.events.front().text.contains(QLatin1String("pw-a")));
        }
    }
}

TEST(OrderEntry, StopColumnsNeedTheOppositeBalanceAndPriceClicksReport)
{
    OrderLadder ladder;
    ladder.Build();
    ladder.ladder.form.reply = okReply;
    ladder.AddAccount(kAccountA, QStringLiteral("Kim"), QString());
    // Order kind 3 is a stop-loss, which needs a position to close. With no balance the click ends
    // in event 400 and no record.
    ladder.grid->SetOrderKind(3);
    ladder.Click(ladder.PriceCell(1010, 3));
    EXPECT_EQ(ladder.ladder.form.Codes(), QList<int>{400});
    EXPECT_TRUE(ladder.ladder.sent.empty());

    // With a buy balance shown the sell stop column places a stop-loss.
    auto balance = ladder.Notice(QString(), 1, QStringLiteral("990"), 5);
    // Record kind 2 makes this notice a balance, although it enters through OnOrderAdded just like
    // an order.
    balance->m_nRecordKind = 2;
    ladder.grid->OnOrderAdded(balance.get());
    ladder.ladder.form.events.clear();
    // The second number is the stop-loss distance in rows: 1010 - 2 x 10 = 990, as down is the
    // good direction for a sell.
    ladder.grid->SetTicks(1, 2);
    ladder.Click(ladder.PriceCell(1010, 3));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nOmsKind, 3);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strStopPrice, QStringLiteral("990"));   // two rows favourable for a sell

    // The price column only reports its price.
    ladder.ladder.form.events.clear();
    ladder.Click(ladder.PriceCell(1040, 19));
    ASSERT_EQ(ladder.ladder.form.events.size(), 1);
    EXPECT_EQ(ladder.ladder.form.events[0].code, 51);
    EXPECT_EQ(ladder.ladder.form.events[0].text, QStringLiteral("1040"));
}

TEST(OrderEntry, DragsModifyAndCancelOwnOrdersExceptOnHsx)
{
    OrderLadder ladder;
    ladder.Build();
    ladder.ladder.form.reply = okReply;
    ladder.AddAccount(kAccountA, QStringLiteral("Kim"), QStringLiteral("pw"));
    // Order 42 is a buy of 3 at 980, so it sits in column 6, where the drags below start.
    auto notice = ladder.Notice(QStringLiteral("42"), 1, QStringLiteral("980"), 3);
    ladder.grid->OnOrderAdded(notice.get());

    ladder.Drag(ladder.PriceCell(980, 6), ladder.PriceCell(960, 6));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    // The reference is read only up to the next drag, which may add to sent.
    const CSet_Order& modify = ladder.ladder.sent[0].record;
    // Process 1 is a modification: it refers to the old order by number, carries the price of the
    // row it was dropped on and keeps the order's own quantity.
    EXPECT_EQ(modify.m_nProcess, 1);
    EXPECT_EQ(modify.m_strRefOrderNo, QStringLiteral("42"));
    EXPECT_EQ(modify.m_strPrice, QStringLiteral("960"));
    EXPECT_EQ(modify.m_strAccount, kAccountA);
    EXPECT_EQ(modify.m_strPassword, QStringLiteral("pw"));
    EXPECT_EQ(modify.m_nQty, 3);

    // Dragged away and released back on the same cell: neither modified nor cancelled.
    ladder.DragVia(ladder.PriceCell(980, 6), {ladder.PriceCell(970, 6), ladder.PriceCell(980, 6)});
    EXPECT_EQ(ladder.ladder.sent.size(), 1);

    // Dragged out of the grid (onto another column): cancelled at its row.
    ladder.Drag(ladder.PriceCell(980, 6), ladder.PriceCell(980, 15));
    ASSERT_EQ(ladder.ladder.sent.size(), 2);
    // Process 2 is a cancellation, and it carries the order's own price, not one taken from where
    // the drag ended.
    EXPECT_EQ(ladder.ladder.sent[1].record.m_nProcess, 2);
    EXPECT_EQ(ladder.ladder.sent[1].record.m_strPrice, QStringLiteral("980"));

    // The HSX market refuses modifications before any record is built.
    QStringList boxes;
    // The hook keeps a reference to boxes, so the former hook must be put back before the test
    // ends.
    const MessageBoxHook old = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT) {
        boxes << caption + QLatin1Char('|') + text;
        return IDOK;
    });
    ladder.grid->GetItemInfo()->m_strMarketType = QStringLiteral("1");
    ladder.ladder.form.events.clear();
    ladder.Drag(ladder.PriceCell(980, 6), ladder.PriceCell(960, 6));
    SetMessageBoxHook(old);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Order|HSX order cannot be modified.")});
    EXPECT_TRUE(ladder.ladder.form.events.empty());
    // The count is still 2: the refusal leaves neither a record nor a form event, only the message
    // box.
    EXPECT_EQ(ladder.ladder.sent.size(), 2);
}

TEST(OrderEntry, RightDragsLetTheScreenChooseTheOrders)
{
    OrderLadder ladder;
    ladder.Build();
    ladder.AddAccount(kAccountA, QStringLiteral("Kim"), QString());
    // Both sell orders have the same price, so one drag from that cell picks up two orders.
    for (const char* number : {"7", "8"}) {
        auto notice = ladder.Notice(QLatin1String(number), 2, QStringLiteral("1030"), 4);
        ladder.grid->OnOrderAdded(notice.get());
    }
    QString choice;
    ladder.ladder.form.reply = [&](int code, const QString& text) {
        // Code 20 asks which orders to take. The reply has one line for each order, and
        // _ORD_SELECT_ keeps 8 and drops 7; events with other codes just get OK.
        if (code == 20) {
            choice = text;
            return QStringLiteral("#_ORD_NO_,7#_ORD_SELECT_,0\n#_ORD_NO_,8#_ORD_SELECT_,1");
        }
        return QStringLiteral("OK");
    };
    ladder.Drag(ladder.PriceCell(1030, 5), ladder.PriceCell(1050, 5), Qt::RightButton);
    const auto records = OrderLadder::Records(choice);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].value(QStringLiteral("_ORD_NO_")).toString(), QStringLiteral("7"));
    EXPECT_EQ(records[0].value(QStringLiteral("_QUANTITY_")).toString(), QStringLiteral("4"));
    EXPECT_EQ(records[0].value(QStringLiteral("_MODI_CNCL_")).toString(), QStringLiteral("2"));
    EXPECT_EQ(records[0].value(QStringLiteral("_BUYSELL_")).toString(), QStringLiteral("2"));
    // The question carries the price the orders have now, 1030. The target price, 1050, appears in
    // the record that is sent.
    EXPECT_EQ(records[0].value(QStringLiteral("_PRICE_")).toString(), QStringLiteral("1030"));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strRefOrderNo, QStringLiteral("8"));
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strPrice, QStringLiteral("1050"));
}

TEST(OrderEntry, AnOrderKeyHeldDownPlacesOnceAndItsRepeatsNothing)
{
    OrderLadder ladder;
    ladder.Build();
    ladder.ladder.form.reply = okReply;
    ladder.AddAccount(kAccountA, QStringLiteral("Kim"), QString());
    ladder.grid->SetOption(23, 1);
    CShortKeyMan* keys = ladder.grid->GetShortKeyMan();
    keys->LoadShortKeys(&ladder.ladder.bag);
    ASSERT_TRUE(keys->SetShortKey(QStringLiteral("editMaesuOrd1"), QStringLiteral("F9")));
    // A combo keeps its choice as the code of its name: choice 1, the current price.
    ASSERT_TRUE(keys->SetShortKey(QStringLiteral("comboMaesuOrd1"), QString(QChar(1))));
    // The handler takes key codes, so the bound name F9 is turned into its code here.
    const int f9 = keys->GetShortKey(QStringLiteral("editMaesuOrd1"));

    // The first press buys at the current price; the repeats of the held key are taken
    // (the key goes no further) but place nothing; the next fresh press places again.
    const struct {
        int repeated;
        size_t sent;
    } presses[] = {{0, 1}, {1, 1}, {1, 1}, {0, 2}};
    for (const auto& p : presses) {
        EXPECT_EQ(ladder.grid->HandleShortKey(f9, p.repeated), 1) << p.repeated;
        EXPECT_EQ(ladder.ladder.sent.size(), p.sent) << p.repeated;
    }
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strPrice, QStringLiteral("1000"));
    // A repeat of a key bound to nothing is not taken.
    EXPECT_EQ(ladder.grid->HandleShortKey(f9 + 1, 1), 0);
}
