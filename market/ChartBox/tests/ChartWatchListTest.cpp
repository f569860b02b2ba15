// The user's interest groups as the chart's watch-list folder takes them from the rows of the
// local table.
#include "ChartWatchList.h"

#include <gtest/gtest.h>

namespace {

using chartbox::WatchGroup;

// Flattens the groups into one string so that a single comparison covers group order, item order
// and every field: group 03 without items gives "03 Empty[]". The separators are not escaped, so
// test names must avoid = , ; and brackets.
QString Describe(const QList<WatchGroup>& groups)
{
    QStringList out;
    for (const WatchGroup& group : groups) {
        QStringList items;
        for (const WatchGroup::Item& item : group.items)
            items << item.code + QLatin1Char('=') + item.name;
        out << group.number + QLatin1Char(' ') + group.name + QLatin1Char('[') + items.join(u',') + QLatin1Char(']');
    }
    return out.join(u';');
}

TEST(ChartWatchList, GroupsAndTheirItemsFromTheTablesRows)
{
    const struct {
        const char* what;
        // Each row holds group number, group name, item code and item name; the text "NULL" marks
        // a field without a value.
        MASTER_RESULT rows;
        // An empty string matches only an empty list, since even a group with blank fields would
        // print " []".
        const char* groups;
    } cases[] = {
        {"group rows open their groups, item rows follow",
         {{"01", "관심종목", "NULL", "NULL"},
          {"01", "관심종목", "VNM", "Vinamilk"},
          {"01", "관심종목", "FPT", "FPT Corp"},
          {"02", "Banks", "NULL", "NULL"},
          {"02", "Banks", "ACB", "ACB Bank"}},
         "01 관심종목[VNM=Vinamilk,FPT=FPT Corp];02 Banks[ACB=ACB Bank]"},
        {"a group without items stays, empty",
         {{"03", "Empty", "NULL", "NULL"}, {"04", "Next", "SSI", "SSI"}},
         "03 Empty[];04 Next[SSI=SSI]"},
        {"an item without a name shows its code; one without a code is left out",
         {{"01", "G", "VNM", "NULL"}, {"01", "G", "NULL", "Nameless"}, {"01", "G", " ", "Blank"}},
         "01 G[VNM=VNM]"},
        {"a row without a group number is no group",
         {{"NULL", "Lost", "VNM", "Vinamilk"}, {"", "Lost", "FPT", "FPT"}},
         ""},
        {"nothing", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // toStdString gives UTF-8, which the Korean group name needs to match its literal; EXPECT
        // lets the remaining cases run after a mismatch.
        EXPECT_EQ(Describe(chartbox::WatchGroupsOf(c.rows)).toStdString(), std::string(c.groups));
    }
}

} // namespace
