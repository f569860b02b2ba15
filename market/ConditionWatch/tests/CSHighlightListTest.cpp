// The change highlight of the condition lists: a changed cell stays lit for three ticks.
#include "ConditionWatch/CSColumns.h"
#include "ConditionWatch/CSHighlightList.h"

#include <gtest/gtest.h>

#include <QString>

using namespace ConditionWatch;

namespace {

TEST(CSHighlightList, ALitCellGoesOutOnTheThirdTickAndRelightingRestartsTheCount)
{
    CCSHighlightList list;
    list.Rebuild(2, {5, 7});
    // Only the columns given to Rebuild, here 5 and 7, can be lit; for another column Activate
    // answers false.
    EXPECT_FALSE(list.Activate(0, 1)) << "column 1 takes no part";
    ASSERT_TRUE(list.Activate(1, 7));
    EXPECT_TRUE(list.Tick().isEmpty());
    EXPECT_TRUE(list.Tick().isEmpty());
    // Lit again before it went out: three more ticks.
    list.Activate(1, 7);
    EXPECT_TRUE(list.Tick().isEmpty());
    EXPECT_TRUE(list.Tick().isEmpty());
    EXPECT_TRUE(list.IsActive(1, 7));
    // The reported point holds the column as x and the row as y, the reverse of the row-first
    // order that Activate and IsActive take.
    EXPECT_EQ(list.Tick(), QList<QPoint>{QPoint(7, 1)});
    EXPECT_FALSE(list.IsActive(1, 7));
    EXPECT_TRUE(list.Tick().isEmpty()) << "an unlit cell reports nothing";
}

TEST(CSHighlightList, RemovingARowMovesTheLitCellsBelowItUp)
{
    CCSHighlightList list;
    list.Rebuild(3, {5});
    list.Activate(0, 5);
    list.Activate(2, 5);
    // Row 2 becomes row 1 and takes its lit cell and its count with it, while row 0, above the
    // removed row, stays where it is.
    list.RemoveRow(1);
    EXPECT_TRUE(list.IsActive(0, 5));
    EXPECT_TRUE(list.IsActive(1, 5));
    EXPECT_EQ(list.Entries().size(), 2);
    list.AppendRow(2);
    // The appended row takes index 2, which was lit before the removal, and must start unlit.
    EXPECT_FALSE(list.IsActive(2, 5));
    EXPECT_EQ(list.Tick(), QList<QPoint>{});
    list.Tick();
    EXPECT_EQ(list.Tick(), (QList<QPoint>{QPoint(5, 0), QPoint(5, 1)}));
}

TEST(CSColumns, SignMarksChooseRiseFallOrUnchangedColours)
{
    // A mark outside 1 to 5, such as 9, gets the same colour as 3, while an empty mark yields 0.
    const struct {
        const char* mark;
        int colour;
    } cases[] = {
        {"1", 190}, {"2", 190}, {"3", 292}, {"4", 189}, {"5", 189}, {"9", 292}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignColorId(QString::fromLatin1(c.mark)), c.colour) << "mark '" << c.mark << "'";
}

} // namespace
