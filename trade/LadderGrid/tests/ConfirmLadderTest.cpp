/*
 * Drives a complete order ladder with clicks and drags, while a callback plays the screen that
 * answers the confirmation. An action queues orders, the callback gets an event code and the text
 * of the records, and its reply decides whether the orders reach the sent list. The tests check
 * the reply, actions attempted during the confirmation, and the order in which records are shown
 * and sent.
 */
#include "OrderLadderFixture.h"

#include <gtest/gtest.h>

TEST(Confirm, OnlyTheExactReplyOkSends)
{
    for (const char* reply : {"OK", "ok", "", "OK\n"}) {
        SCOPED_TRACE(reply);
        OrderLadder ladder;
        ladder.Build();
        ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
        ladder.ladder.form.reply = [reply](int, const QString&) { return QString::fromLatin1(reply); };
        ladder.Click(ladder.PriceCell(990, 6));
        // Anything but the exact text counts as a refusal, even a different case or a trailing
        // newline. The queue must be empty after either outcome.
        EXPECT_EQ(ladder.ladder.sent.size(), QByteArray(reply) == "OK" ? 1 : 0);
        EXPECT_TRUE(ladder.grid->GetQueue().isEmpty());
        // A refused action leaves nothing behind for the next one.
        ladder.ladder.form.reply = [](int, const QString&) { return QStringLiteral("OK"); };
        ladder.Click(ladder.PriceCell(1010, 5));
        ASSERT_FALSE(ladder.ladder.sent.empty());
        // If the refused order at 990 had stayed queued, it would be sent along with this one and
        // the count would be one too high.
        EXPECT_EQ(ladder.ladder.sent.back().record.m_strPrice, QStringLiteral("1010"));
        EXPECT_EQ(ladder.ladder.sent.size(), QByteArray(reply) == "OK" ? 2 : 1);
    }
}

TEST(Confirm, TheLadderRefusesActionsWhileTheScreenConfirms)
{
    OrderLadder ladder;
    ladder.Build();
    ladder.AddAccount(QStringLiteral("111122223301"), QStringLiteral("Kim"), QString());
    // The live order at 980 gives the nested drag and the cancellation something to act on;
    // without it they would do nothing anyway.
    auto notice = ladder.Notice(QStringLiteral("42"), 1, QStringLiteral("980"), 3);
    ladder.grid->OnOrderAdded(notice.get());
    int nested = 0;
    ladder.ladder.form.reply = [&](int code, const QString&) {
        // The screen's dialog runs its own event loop: the user clicks, drags and cancels.
        if (code == 1 && nested++ == 0) {
            ladder.Click(ladder.PriceCell(1010, 5));
            ladder.DoubleClick(ladder.PriceCell(1020, 5));
            ladder.Drag(ladder.PriceCell(980, 6), ladder.PriceCell(960, 6));
            ladder.grid->CancelOrder(QStringLiteral("42"), 1);
            EXPECT_EQ(ladder.grid->SubmitOrders(), 0);
        }
        return QStringLiteral("OK");
    };
    ladder.Click(ladder.PriceCell(990, 6));
    EXPECT_EQ(nested, 1);
    // A single event code means that none of the nested actions reached a confirmation.
    EXPECT_EQ(ladder.ladder.form.Codes(), QList<int>{1});
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    EXPECT_EQ(ladder.ladder.sent[0].record.m_strPrice, QStringLiteral("990"));
    EXPECT_TRUE(ladder.grid->GetQueue().isEmpty());

    // Afterwards the ladder takes actions again.
    ladder.Click(ladder.PriceCell(1010, 5));
    EXPECT_EQ(ladder.ladder.sent.size(), 2);
}

TEST(Confirm, AHundredCancellationsAreSortedAHundredAndOneAreNot)
{
    for (const int count : {100, 101}) {
        SCOPED_TRACE(count);
        OrderLadder ladder;
        ladder.Build();
        QString shown;
        ladder.ladder.form.reply = [&](int, const QString& text) {
            shown = text;
            return QStringLiteral("OK");
        };
        for (int i = 1; i <= count; ++i) {
            auto notice = ladder.Notice(QString::number(i), 2, QStringLiteral("1030"), 1);
            ladder.grid->OnOrderAdded(notice.get());
        }
        // Dragged out of the grid: every order of the cell is cancelled in one action.
        ladder.Drag(ladder.PriceCell(1030, 5), ladder.PriceCell(1030, 9));
        const auto records = OrderLadder::Records(shown);
        ASSERT_EQ(int(records.size()), count);
        const int first = records.front().value(QStringLiteral("_ORD_NO_")).toString().toInt();
        const int last = records.back().value(QStringLiteral("_ORD_NO_")).toString().toInt();
        // Up to 100 records are shown with the highest order number first, from 100 down to 1.
        // With 101 they keep the queue order, from 1 to 101.
        EXPECT_EQ(first, count == 100 ? 100 : 1);
        EXPECT_EQ(last, count == 100 ? 1 : 101);
        // Any record carries the notice, which counts the others: 99 or 100.
        EXPECT_EQ(records[3].value(QStringLiteral("_POP_MSG_")).toString(),
                  QStringLiteral("There are %1 other cases").arg(count - 1));
        ASSERT_EQ(int(ladder.ladder.sent.size()), count);
        // Sent in queue order, whatever the order shown.
        EXPECT_EQ(ladder.ladder.sent.front().record.m_strRefOrderNo, QStringLiteral("1"));
    }
}
