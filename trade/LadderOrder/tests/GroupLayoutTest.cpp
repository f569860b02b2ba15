/*
 * Drives a ladder with a group of accounts through clicks and drags, then checks which order
 * records leave it, what the form was asked to confirm and which message boxes appeared. Each test
 * first builds the columns and the group, then adds the accounts, because a click turns into
 * records by reading the checked accounts and their quantities. Market mode decides the outcome:
 * in mode 2 a group order is confirmed and sent, in mode 1 it is refused before the confirmation.
 * The list of sent records grows over a test, so it is cleared wherever a later step counts from
 * zero.
 */
#include "LayoutLadderFixture.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

void buildGroup(LayoutLadder& ladder, int marketMode)
{
    ladder.BuildLayout(2, 1, {{"_ONECLICK_", "1"}, {"_SHOWCOL_GEON_", "1"}, {"_SHOWCOL_STOP_", "1"},
                              {"_SHOWCOL_X_", "1"}},
                       marketMode);
    ladder.grid->SetOption(21, 1);
    // The form answers OK to whatever it is asked, so a confirmation does not hold an order back;
    // a test that finds nothing sent has met an earlier stop.
    ladder.ladder.form.reply = [](int, const QString&) { return QStringLiteral("OK"); };
    ladder.grid->SetGroupName(QStringLiteral("Team A"));
}

// Three accounts: one checked with a quantity, one unchecked, one with quantity 0.
void addAccounts(LayoutLadder& ladder)
{
    // Only the second account can produce an order: the first is checked but has quantity 0, the
    // third has quantity 5 but is not checked.
    const struct { const char* account; int check; int quantity; } accounts[] = {
        {"111100000001", 1, 0}, {"111100000002", 1, 7}, {"111100000003", 0, 5}};
    CAccountInfo* list = ladder.grid->GetAccountInfo();
    for (const auto& a : accounts) {
        ladder.AddAccount(QLatin1String(a.account), QStringLiteral("Kim"), QStringLiteral("pw"));
        list->SetCheck(QLatin1String(a.account), a.check);
        list->SetOwnQuantity(QLatin1String(a.account), a.quantity);
    }
}

} // namespace

TEST(GroupOrders, OneRecordPerCheckedAccountWithItsOwnQuantity)
{
    LayoutLadder ladder;
    buildGroup(ladder, 2);
    addAccounts(ladder);
    ladder.Click(ladder.PriceCell(1020, 5));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    const auto& sent = ladder.ladder.sent[0];
    EXPECT_EQ(sent.call, QStringLiteral("SendDerivNewOrder"));
    EXPECT_EQ(sent.record.m_strAccount, QStringLiteral("111100000002"));
    // The index is the account's place in the list, counted from 0 and including accounts that are
    // skipped, so the second account gives 1.
    EXPECT_EQ(sent.record.m_nAcctIndex, 1);
    EXPECT_EQ(sent.record.m_nQty, 7);
    EXPECT_EQ(sent.record.m_strAux3, QStringLiteral("Team A"));
    EXPECT_EQ(sent.record.m_bGroupOrder, 1);
    EXPECT_EQ(sent.record.m_strPrice, QStringLiteral("1020"));
    EXPECT_EQ(sent.record.m_nPriceType, 1);
    // The confirmation names the group.
    ASSERT_EQ(ladder.ladder.form.events.size(), 1);
    const QString confirmation = ladder.ladder.form.events[0].text;
    EXPECT_TRUE(confirmation.contains(QStringLiteral("_GROUP_NM_"))) << confirmation.toStdString();
    EXPECT_TRUE(confirmation.contains(QStringLiteral("_CHE_TP_"))) << confirmation.toStdString();

    // A cancellation in market mode 2 goes out as an amend/cancel record.
    ladder.AddOrder("9", 2, "1030");
    // The new order's record is dropped here so that the count after the drag covers the
    // cancellation alone.
    ladder.ladder.sent.clear();
    ladder.Drag(ladder.PriceCell(1030, 5), ladder.PriceCell(1030, 15));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].call, QStringLiteral("SendAmendCancelOrder"));
}

TEST(GroupOrders, StockGroupOrdersAreRefusedBeforeTheConfirmation)
{
    LayoutLadder ladder;
    buildGroup(ladder, 1);
    addAccounts(ladder);
    QStringList boxes;
    // The hook collects the texts in a local list and answers IDOK in place of a real box, which
    // would wait for a user.
    const MessageBoxHook old = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    ladder.Click(ladder.PriceCell(1020, 5));
    ladder.Click(ladder.Centre(0, 1, 10));
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Group orders cannot be sent."),
                                  QStringLiteral("Group orders cannot be sent.")}));
    EXPECT_TRUE(ladder.ladder.sent.isEmpty());
    EXPECT_TRUE(ladder.ladder.form.events.isEmpty()) << "nothing is confirmed";
    EXPECT_TRUE(ladder.grid->GetQueue().isEmpty());
    // Each of the two clicks gets as far as the one account that is checked and has a quantity,
    // and stops there, so the same account is listed twice.
    EXPECT_EQ(ladder.control.askedToSend, (QStringList{QStringLiteral("111100000002"), QStringLiteral("111100000002")}))
        << "the ladder hears of the order each send stops at";

    // An MIT order of a stop column is a plain record and goes out as a stock order.
    ladder.grid->SetOrderKind(1);
    ladder.Click(ladder.PriceCell(1040, 3));
    // The old hook goes back before the next ASSERT, which may leave the test early; the lambda
    // refers to the local list and must not outlive it.
    SetMessageBoxHook(old);
    EXPECT_EQ(boxes.size(), 2);
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].call, QStringLiteral("SendStockOrder"));
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nOmsKind, 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_nQty, 7);
    EXPECT_EQ(ladder.control.askedToSend.size(), 2) << "a send that goes out is not stopped";
}

TEST(GroupButtons, AlignmentTogglesAndTheXCancelsTheLastOrder)
{
    LayoutLadder ladder;
    buildGroup(ladder, 2);
    addAccounts(ladder);
    // The first click stores "1" and the second "0". The default is a null string, so a key that
    // was not written fails the comparison too.
    for (const char* expected : {"1", "0"}) {
        ladder.Click(ladder.Centre(4, 0, 19));
        EXPECT_EQ(ladder.ladder.bag.GetValue(QStringLiteral("_FIXHOGA_"), QString()), QLatin1String(expected));
    }
    ladder.Click(ladder.Centre(4, 0, 15));
    EXPECT_TRUE(ladder.ladder.sent.isEmpty());
    EXPECT_EQ(ladder.ladder.bag.GetValue(QStringLiteral("_DISALBE_SHOWCOL_STOPJAN_"), QString()), QStringLiteral("1"));

    ladder.AddOrder("1", 2, "1030");
    ladder.AddOrder("2", 2, "1030");
    // Both orders share side and price, so only the order in which they were added tells them
    // apart: one click sends one record, and it refers to "2".
    ladder.Click(ladder.PriceCell(1030, 13));
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strRefOrderNo, QStringLiteral("2"));

    // Balance notices make no marker: the layout has no balance columns.
    ladder.AddBalance(2, "1010", 3);
    EXPECT_EQ(ladder.grid->GetShowerMan()->Count(4), 0);
}
