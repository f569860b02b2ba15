// The send step of the boards: nothing goes out, and the user hears why.
#include "BoardRig.h"
#include "BlockSend.h"

#include "LadderGrid/AccountInfo.h"
#include "LadderGrid/SetOrder.h"
#include "OrderDesk/OmsStore.h"

#include <gtest/gtest.h>

// Calls the send step directly, once per row of the table. Orders in the queue always raise event
// 400 and leave the queue empty, whichever account is used; an empty queue raises nothing.
TEST(BlockSend, QueuedOrdersAreReportedUnsentNeverSent)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    const struct {
        const char* name;
        QString account;
        int orders;
        QList<int> events;
        // The expected block_ordcnt setting: the order count is stored for the general account
        // only.
        QString blockCount;
    } cases[] = {
        {"general account, two orders", QStringLiteral("0001-1234567"), 2, {400}, QStringLiteral("2")},
        {"account not general", QStringLiteral("0009-9999999"), 1, {400}, QString()},
        {"general account, empty queue", QStringLiteral("0001-1234567"), 0, {}, QString()},
    };
    for (const auto& c : cases) {
        BoardRig rig(4, 0, db.app());
        // The store is shared by the whole process, so the setting is cleared for each case;
        // otherwise the "2" of the first would still be there in the second, which expects it
        // empty.
        COmsStore::Instance().SetSetting(QStringLiteral("block_ordcnt"), QString());
        CGridManBase* grid = rig.ladder->GetGridMan();
        grid->GetAccountInfo()->AddAccount(c.account);
        for (int i = 0; i < c.orders; ++i)
            grid->QueueOrder(new CSet_Order(2, 0, LadderDialect::Deriv));
        EXPECT_EQ(LadderDeriv::SubmitDerivBlock(grid, rig.ladder), 0) << c.name;
        EXPECT_EQ(rig.form.userEventCodes, c.events) << c.name;
        EXPECT_TRUE(grid->GetQueue().isEmpty()) << c.name;
        EXPECT_TRUE(rig.link.calls.isEmpty()) << c.name << ": nothing on the wire";
        EXPECT_EQ(COmsStore::Instance().GetSetting(QStringLiteral("block_ordcnt")), c.blockCount) << c.name;
        if (c.account == QStringLiteral("0009-9999999")) {
            // value(0) gives an empty text when no event came, so the check fails instead of
            // reading past the list.
            EXPECT_EQ(rig.form.userEventTexts.value(0), LadderDeriv::kGeneralAccountOnly);
        }
    }
}

// Goes through the grid's own SendOrders instead of SubmitDerivBlock, which shows that each listed
// board type is wired to the same step: result 0, one event 400, an empty queue and no request.
TEST(BlockSend, EveryBoardsSendStepIsTheBlockSend)
{
    MasterDatabase db;
    ASSERT_TRUE(db.ok());
    for (int type : {3, 4, 6, 7, 8, 9, 10}) {
        BoardRig rig(type, 0, db.app());
        CGridManBase* grid = rig.ladder->GetGridMan();
        grid->GetAccountInfo()->AddAccount(QStringLiteral("0001-1234567"));
        grid->QueueOrder(new CSet_Order(2, 0, LadderDialect::Deriv));
        EXPECT_EQ(grid->SendOrders(), 0) << type;
        EXPECT_EQ(rig.form.userEventCodes, QList<int>{400}) << type << ": the user hears the order was not sent";
        EXPECT_TRUE(grid->GetQueue().isEmpty()) << type;
        EXPECT_TRUE(rig.link.Requests().isEmpty()) << type;
    }
}
