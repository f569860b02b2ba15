// The data text of the trace and watch windows and the trace window's placement, as plain
// functions with a text width of 10 pixels a character.
#include "DataWindowTestSupport.h"

#include "data/DataText.h"

#include <climits>
#include <gtest/gtest.h>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace data_text_test {

using namespace data_text;
using data_window_tests::DataTrace;

int TenPerCharacter(const QString& text)
{
    return int(text.size()) * 10;
}

TEST_F(DataTrace, DataTextRowsFromLinesAndHeadings)
{
    const struct {
        const char* name;
        QString text;
        QStringList names, values;
    } cases[] = {
        {"heading then rows", QStringLiteral("가격차트\n@일시:2018/02/27\n종가:1,000\n"),
         {QStringLiteral("가격차트"), QStringLiteral("일시"), QStringLiteral("종가")},
         {QStringLiteral("@"), QStringLiteral("2018/02/27"), QStringLiteral("1,000")}},
        {"heading without @", QStringLiteral("MA 5\n값:12.3\n"), {QStringLiteral("MA 5"), QStringLiteral("값")},
         {QStringLiteral(" "), QStringLiteral("12.3")}},
        {"tail not read", QStringLiteral("시가:1\n고가"), {QStringLiteral("시가")}, {QStringLiteral("1")}},
        {"value keeps its colons", QStringLiteral("시간:10:30\n"), {QStringLiteral("시간")}, {QStringLiteral("10:30")}},
        {"a later heading", QStringLiteral("a:1\nMACD\n@b:2\n"),
         {QStringLiteral("a"), QStringLiteral("MACD"), QStringLiteral("b")},
         {QStringLiteral("1"), QStringLiteral("@"), QStringLiteral("2")}},
    };
    for (const auto& c : cases) {
        const DataRows rows = ParseDataText(c.text, TenPerCharacter);
        EXPECT_EQ(rows.names, c.names) << c.name;
        EXPECT_EQ(rows.values, c.values) << c.name;
    }
    const DataRows none = ParseDataText(QStringLiteral("no line feed"), TenPerCharacter);
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_EQ(none.nameWidth, -1);
    EXPECT_EQ(none.valueWidth, -1);
}

TEST_F(DataTrace, WidthsCapNamesAndOnlyGrowFromTheirStart)
{
    // A 15-character name counts as 120 pixels; a heading's value as a blank.
    const DataRows wide = ParseDataText(QStringLiteral("abcdefghijklmno:1\nHEAD\n"), TenPerCharacter);
    EXPECT_EQ(wide.nameWidth, 120);
    EXPECT_EQ(wide.valueWidth, 10);
    // The watch window starts each text from its kept widths.
    const DataRows kept = ParseDataText(QStringLiteral("abcde:12\n"), TenPerCharacter, 100, 70);
    EXPECT_EQ(kept.nameWidth, 100);
    EXPECT_EQ(kept.valueWidth, 70);
    EXPECT_EQ(ParseDataText(QString(), TenPerCharacter, 100, 70).nameWidth, 100);

    EXPECT_FALSE(TraceNeedsResize(3, 3, 50, 59, 40, 31));
    EXPECT_TRUE(TraceNeedsResize(3, 3, 50, 60, 40, 40));
    EXPECT_TRUE(TraceNeedsResize(3, 3, 50, 50, 40, 30));
    EXPECT_TRUE(TraceNeedsResize(3, 4, 50, 50, 40, 40));
    EXPECT_EQ(CellText(QString(150, u'x')).size(), 99);
    EXPECT_EQ(SizingRowHeight(0, 13), 13);
    EXPECT_EQ(SizingRowHeight(20, 16), 16);
    EXPECT_EQ(SizingRowHeight(15, 13), 15);
}

TEST_F(DataTrace, TraceWindowGoesToTheOtherEdgeNearTheMouse)
{
    const QRect chart(0, 0, 1000, 400);
    EXPECT_EQ(TraceNearZone(1000, 200), 250);
    EXPECT_EQ(TraceNearZone(400, 200), 100);
    EXPECT_EQ(TraceNearZone(500, 200), 100); // 2.5 widths exactly: not wider
    EXPECT_EQ(TraceNearZone(INT_MAX, 200), 250); // a damaged layout's width does not overflow
    EXPECT_EQ(TraceNearZone(-1635075753, 200), 100);
    const struct {
        const char* name;
        int side, mouseX, force;
        bool moved;
        int newSide, x;
    } cases[] = {
        {"left, mouse in the zone", -1, 250, 0, true, 1, 800},
        {"left, mouse just outside", -1, 251, 0, false, -1, 0},
        {"left, forced far away", -1, 900, 1, true, -1, 0},
        {"left, forced in the zone", -1, 100, 1, true, 1, 800},
        {"right, mouse near it", 1, 750, 0, true, -1, 0},
        {"right, forced near it", 1, 990, 1, true, 1, 800},
        {"right, mouse away", 1, 300, 0, false, 1, 0},
        {"not placed yet", 0, 10, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        const TracePlace place = PlaceTraceOnMove(chart, QPoint(c.mouseX, 50), c.side, c.force, 200, 200);
        EXPECT_EQ(place.moved, c.moved) << c.name;
        EXPECT_EQ(place.side, c.newSide) << c.name;
        if (c.moved) {
            EXPECT_EQ(place.x, c.x) << c.name;
        }
    }
    EXPECT_EQ(PlaceTraceFirst(chart, QPoint(499, 0), 200).side, -1);
    EXPECT_EQ(PlaceTraceFirst(chart, QPoint(500, 0), 200).x, 800);
    EXPECT_TRUE(DodgeTrace(chart, QPoint(100, 0), -1, 200, 200).moved);
    EXPECT_FALSE(DodgeTrace(chart, QPoint(101, 0), -1, 200, 200).moved);
    EXPECT_EQ(DodgeTrace(chart, QPoint(900, 0), 1, 200, 200).side, -1);

    // A damaged layout's chart whose edges lie near the ends of int (its width does not fit an
    // int): the window is placed by its 64-bit width and edges, at the nearest int.
    const QRect damaged(QPoint(956301370, 0), QPoint(-1191182279, 400));
    const TracePlace far = PlaceTraceOnMove(damaged, QPoint(0, 50), -1, 0, 200, 200);
    EXPECT_TRUE(far.moved);
    EXPECT_EQ(far.side, 1);
    EXPECT_EQ(far.x, -1191182478);
    const QRect wide(QPoint(-2147483000, 0), QPoint(2147483000, 400));
    EXPECT_EQ(PlaceTraceOnMove(wide, QPoint(2147482900, 50), 1, 0, 200, 200).x, -2147483000);
    EXPECT_EQ(PlaceTraceFirst(wide, QPoint(10, 0), 200).x, 2147482801);
    EXPECT_TRUE(DodgeTrace(wide, QPoint(2147483000, 0), 1, 200, 200).moved);
}

} // namespace data_text_test
