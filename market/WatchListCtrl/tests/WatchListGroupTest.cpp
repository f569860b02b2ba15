// The watch-list groups: names from the local table InterestCategories, in the order the
// user saved while it still names the same groups.
#include "WatchListFixture.h"

#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"

namespace {

using Groups = WatchListFixture;

TEST_F(Groups, TheSavedOrderHoldsWhileTheGroupsAreTheSame)
{
    SetProperty("OrderedInterestGroupList", QStringLiteral("2|1"));
    EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("InterestGroup"), QStringLiteral("OrderedGroupList")),
              QStringLiteral("2|1"));
    EXPECT_EQ(Property("OrderedInterestGroupList"), QStringLiteral("2=Tech|1=Banks"));

    // A third group in the database: the database order.
    const ToolRun added = runExternalTool(QStringLiteral("sqlite3"), {dir.filePath(QStringLiteral("local.db"))},
                                          "INSERT INTO InterestCategories VALUES ('3', 'Energy', NULL, NULL);");
    ASSERT_TRUE(added.ok()) << added.err.toStdString();
    EXPECT_EQ(Property("OrderedInterestGroupList"), QStringLiteral("1=Banks|2=Tech|3=Energy"));

    // A saved number the database lacks: the database order too.
    SetProperty("OrderedInterestGroupList", QStringLiteral("3|2|9"));
    EXPECT_EQ(Property("OrderedInterestGroupList"), QStringLiteral("1=Banks|2=Tech|3=Energy"));
}

TEST_F(Groups, AFailedQueryReadsEmpty)
{
    const ToolRun dropped = runExternalTool(QStringLiteral("sqlite3"), {dir.filePath(QStringLiteral("local.db"))},
                                            "DROP TABLE InterestCategories;");
    ASSERT_TRUE(dropped.ok());
    EXPECT_EQ(Property("OrderedInterestGroupList"), QString());
}

} // namespace
