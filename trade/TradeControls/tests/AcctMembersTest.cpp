/*
 * Compares the account combo's member table with a golden file of 18 rows, counting from the first
 * entry after those of a bare core object, and checks that the core's rows lead unchanged.
 */
#include "MemberTable.h"
#include "BuildPaths.h"
#include "TradeControls/AcctCtrl.h"

#include <gtest/gtest.h>

namespace {

TEST(AcctMembers, TheScriptSeesTheCoreMembersThenExactlyTheAccountCombos)
{
    CCtrlBindableBase core;
    core.InitTypeLibrary();
    CAcctCtrl acct;
    acct.InitTypeLibrary();
    const QStringList golden = ReadMemberTable(SourceFile(QStringLiteral("golden/AcctCtrlMembers.tsv")));
    ASSERT_EQ(golden.size(), 18);
    EXPECT_EQ(MemberTableRows(acct, core.GetTypeCount()), golden);
    // The core's members come first, as the core registers them.
    EXPECT_EQ(MemberTableRows(acct).mid(0, int(core.GetTypeCount())), MemberTableRows(core));
}

} // namespace
