// Finding objects and bars in a pane: the order of the search is the tie-break.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the pane's searches over objects placed so that several match, which shows which one wins,
// and then over bars with gaps between their dates. Most object searches give their answer twice,
// as a result and as block and object indexes written through references, and the tests check
// both. The bar searches depend on the mode, the start and the direction, and answer -1 when no
// bar fits.
TEST(PaneLookups, TieBreaksAndMisses)
{
    PaneFixture none;
    // Starting from 7 shows that a miss writes -1 into both, and does not leave the old values.
    int block = 7;
    int object = 7;
    EXPECT_EQ(none.pane.FindFmChartObj(QStringLiteral("X"), block, object), -1);
    EXPECT_EQ(block, -1);
    EXPECT_EQ(object, -1);
    // This search answers 1 or 0 for found or not, while the searches by name, code and news
    // answer the object's kind, or -1 for a miss. A kind can itself be 0, so their result must not
    // be tested as true or false.
    EXPECT_EQ(none.pane.FindChartKindObj(2, block, object), 0);
    EXPECT_EQ(none.pane.FindNewsObj(block, object), -1);
    EXPECT_EQ(block, -1);
    EXPECT_EQ(none.pane.FindMarketMapInfo(QStringLiteral("K")).nIndex, -1);

    PaneFixture f(3);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("X"))->SetObjCompCode(QStringLiteral("005930"));
    f.Add(1, OBJECT_KIND_SIGNAL, 2, QStringLiteral("Y"));
    f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("X"))->SetObjCompCode(QStringLiteral("005930"));
    f.Add(2, OBJECT_KIND_MARKET, 5, QStringLiteral("외국인"))->SetObjCompMarket(QStringLiteral("K1"));
    f.Add(2, OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));

    struct Case {
        const char* name;
        int result, block, object;
        int expectedResult, expectedBlock, expectedObject;
    };
    std::vector<Case> cases;
    // The search is an argument of the call, so it has finished before the body copies block and
    // object. Each case therefore keeps its own pair although all of them share the two variables.
    const auto run = [&](const char* name, int result, int expectedResult, int eb, int eo) {
        cases.push_back({name, result, block, object, expectedResult, eb, eo});
    };
    run("by name: the later block wins", f.pane.FindFmChartObj(QStringLiteral("X"), block, object), 2, 1, 1);
    run("by code: the earlier block wins", f.pane.FindChartObj(QStringLiteral("005930"), block, object), 2, 0, 1);
    run("by kind: the last block first", f.pane.FindChartKindObj(2, block, object), 1, 2, 1);
    run("the price object", f.pane.FindChartKindObj(0, block, object), 1, 0, 0);
    // The indicator in block 2 is passed over because it has the news scale, so the next match
    // downwards, in block 1, wins.
    run("kind and scale", f.pane.FindChartKindYScaleObj(2, YSCALE_LOGIC, block, object), 1, 1, 1);
    run("the news object", f.pane.FindNewsObj(block, object), 2, 2, 1);
    run("no such name", f.pane.FindFmChartObj(QStringLiteral("Z"), block, object), -1, -1, -1);
    run("names are case-sensitive", f.pane.FindFmChartObj(QStringLiteral("x"), block, object), -1, -1, -1);
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expectedResult) << c.name;
        EXPECT_EQ(c.block, c.expectedBlock) << c.name;
        EXPECT_EQ(c.object, c.expectedObject) << c.name;
    }
    EXPECT_EQ(f.pane.FindFmChartObjFromBlock(QStringLiteral("Y"), 0, block), OBJECT_KIND_SIGNAL);
    EXPECT_EQ(block, 1);
    EXPECT_EQ(f.pane.FindFmChartObj(QStringLiteral("X"), YSCALE_LOGIC, 1), 1);
    EXPECT_EQ(f.pane.FindFmChartObj(QStringLiteral("Y"), YSCALE_LOGIC, 1), 0); // not in the price block
    // The market is compared by its first letter: "K1" matches K.
    EXPECT_EQ(f.pane.FindMarketChartObj(QString(), u'K', QStringLiteral("외국인")), 1);
    EXPECT_EQ(f.pane.FindMarketChartObj(QString(), u'Q', QStringLiteral("외국인")), 0);

    // A special-chart pane answers the kind searches with its first block at once.
    f.pane.SetAnalysisChart(1);
    // No object here has kind 9, yet the search succeeds with block 0, so on such a pane a hit
    // does not prove that the kind exists.
    EXPECT_EQ(f.pane.FindChartKindObj(9, block, object), 1);
    EXPECT_EQ(block, 0);
    EXPECT_EQ(f.pane.FindMarketChartObj(QString(), u'K', QStringLiteral("외국인")), 0);
}

TEST(PaneLookups, BarsByDateTime)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240103, 20240105});
    // This time falls between bar 1 (the 3rd) and bar 2 (the 5th), so the modes can differ.
    const double four = 20240104000000.0;
    struct Case {
        const char* name;
        double dateTime;
        int start, mode, backward;
        int expected;
    };
    // Going up in mode 1, bars 0 and 1 are earlier and bar 2 is the first that is not, so the
    // answer is 2; mode 3 steps back from there to 1. The bars carry a time of day, so the
    // eight-digit 20240103 is smaller than all the fourteen-digit values and misses. The first bar
    // is found even from a start of 2.
    const Case cases[] = {
        {"mode 0 stops at the later bar", four, 0, 0, 0, -1},
        {"mode 1 takes the first bar not before", four, 0, 1, 0, 2},
        {"mode 2 takes the bar after the gap", four, 0, 2, 0, 2},
        {"mode 3 takes the bar before the gap", four, 0, 3, 0, 1},
        {"an exact bar", 20240103000000.0, 0, 0, 0, 1},
        {"the first bar", 20240101000000.0, 2, 0, 0, 0},
        {"the last bar", 20240105000000.0, 0, 0, 0, 2},
        {"a bare date is below every bar", 20240103, 0, 0, 0, -1},
        {"after the last bar", 20240106000000.0, 0, 1, 0, -1},
        {"downwards, exact", 20240103000000.0, 0, 0, 1, 1},
        {"downwards mode 0 stops below", four, 0, 0, 1, -1},
        {"downwards mode 3 tests nothing", four, 0, 3, 1, -1},
        {"a start past the bars", four, 3, 1, 0, -1},
        {"another mode tests nothing", four, 0, 9, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.FindDateTimeIndex(c.dateTime, c.start, c.mode, c.backward), c.expected) << c.name;
}

} // namespace
