/*
 * Tests the account list, the link between the grid's order quantity and an account's own
 * quantity, and the access to SItemInfo members by index. The tests share no objects; each builds
 * its own.
 */
#include "LadderControlFake.h"

#include <gtest/gtest.h>

TEST(AccountInfo, AnAccountIsListedOnceAndValuesStickOnlyToListedAccounts)
{
    CAccountInfo info;
    info.AddAccount(u"123456789001"_qs);
    info.AddAccount(u"555555555502"_qs);
    // A repeated number and a blank one must both leave the list alone, hence the count of 2
    // below, with the order of first entry kept.
    info.AddAccount(u"123456789001"_qs);
    info.AddAccount(QString());
    EXPECT_EQ(info.GetCount(), 2);
    QStringList accounts;
    info.CopyAccounts(accounts);
    EXPECT_EQ(accounts, (QStringList{u"123456789001"_qs, u"555555555502"_qs}));
    EXPECT_EQ(info.IndexOf(u"555555555502"_qs), 1);
    EXPECT_EQ(info.IndexOf(u"999"_qs), -1);
    // With two accounts the valid indexes are 0 and 1, so 2 and -1 probe just outside both ends.
    EXPECT_EQ(info.GetAccount(2), QString());
    EXPECT_EQ(info.GetAccount(-1), QString());

    const QString listed = u"123456789001"_qs;
    const QString other = u"000000000000"_qs;
    // The same setters run for a listed, an unlisted and a blank account; only the listed one may
    // keep the values, and the setters must not add the others.
    for (const QString& account : {listed, other, QString()}) {
        info.SetName(account, u"Kim"_qs);
        info.SetPassword(account, u"pw"_qs);
        info.SetBankCode(account, u"088"_qs);
        info.SetBankAccount(account, u"110-22"_qs);
        info.SetOwnQuantity(account, 30);
        info.SetCheck(account, 1);
    }
    EXPECT_EQ(info.GetName(listed), u"Kim"_qs);
    EXPECT_EQ(info.GetPassword(listed), u"pw"_qs);
    EXPECT_EQ(info.GetBankCode(listed), u"088"_qs);
    EXPECT_EQ(info.GetBankAccount(listed), u"110-22"_qs);
    EXPECT_EQ(info.GetOwnQuantity(listed), 30);
    EXPECT_EQ(info.GetCheck(listed), 1);
    for (const QString& account : {other, QString()}) {
        EXPECT_EQ(info.GetName(account), QString());
        EXPECT_EQ(info.GetPassword(account), QString());
        EXPECT_EQ(info.GetOwnQuantity(account), 0);
    }

    info.RemoveAll();
    EXPECT_EQ(info.GetCount(), 0);
    EXPECT_EQ(info.GetName(listed), QString());
}

// While one account is listed, the order quantity is copied to it. With a second one, 9 reaches
// the grid only: the first account keeps 7 and the new one stays at 0.
TEST(AccountInfo, TheOrderQuantityBecomesTheOnlyAccountsOwnQuantity)
{
    RecordingLadder ladder;
    CGridManBase grid(&ladder, nullptr, nullptr);
    CAccountInfo* info = grid.GetAccountInfo();
    info->AddAccount(u"123456789001"_qs);
    grid.SetDefaultOrderQty(7);
    EXPECT_EQ(grid.GetQuantity(), 7);
    EXPECT_EQ(info->GetOwnQuantity(u"123456789001"_qs), 7);

    info->AddAccount(u"555555555502"_qs);
    grid.SetQuantity(9);
    EXPECT_EQ(grid.GetQuantity(), 9);
    EXPECT_EQ(info->GetOwnQuantity(u"123456789001"_qs), 7);
    EXPECT_EQ(info->GetOwnQuantity(u"555555555502"_qs), 0);
    EXPECT_EQ(grid.FindAccount(u"555555555502"_qs), 1);
}

TEST(GridManItemInfo, IndexesAddressTheNamedMembers)
{
    SItemInfo info;
    // The rows pin single members and array borders, for example sell prices from 11 to 20, so a
    // shifted block shows up.
    const struct {
        int index;
        double* member;
    } table[] = {
        {0, &info.m_dUpperLimit}, {1, &info.m_dLowerLimit}, {2, &info.m_dLow},           {3, &info.m_dHigh},
        {4, &info.m_dDecimals},   {6, &info.m_dCurPrice},   {9, &info.m_dRefPrice},      {10, &info.m_dMarkPrice},
        {11, &info.m_dSellPrice[0]}, {20, &info.m_dSellPrice[9]}, {21, &info.m_dBuyPrice[0]},
        {31, &info.m_dSellQty[0]},   {41, &info.m_dBuyQty[0]},    {51, &info.m_dSellCount[0]},
        {61, &info.m_dBuyCount[0]},  {70, &info.m_dBuyCount[9]},  {91, &info.m_dTotalSellQty},
        {94, &info.m_dTotalBuyCount}, {105, &info.m_dProjectedPrice}, {111, &info.m_dTail[5]},
    };
    for (const auto& row : table) {
        // The value differs for each row, and its half would be lost in an integer. It is read
        // back through the member itself and through Value, which checks both directions.
        info.Ref(row.index) = row.index + 0.5;
        EXPECT_EQ(*row.member, row.index + 0.5) << row.index;
        EXPECT_EQ(info.Value(row.index), row.index + 0.5) << row.index;
    }
    // Index 111 is the last valid one. Writing outside the range must be harmless, and reading
    // there gives 0.
    info.Ref(112) = 3;
    info.Ref(-1) = 3;
    EXPECT_EQ(info.Value(112), 0.0);
    EXPECT_EQ(info.Value(-1), 0.0);
}
