// The three-line-break chart built from closes: lines in the trend's direction, a reversal
// only past the far end of the last N lines, the line count read within 2..5.
#include "SpecialBuildFixture.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<SpecialRecord>;

TEST(SpecialBuildLineBreak, LinesFromTheClosesHandComputed)
{
    struct Case {
        const char* name;
        int lines;
        std::vector<double> closes;
        std::vector<double> volumes;
        Records want;
    };
    const Case cases[] = {
        {"three rising lines, then 9.5 breaks the lowest bottom of the last three",
         3,
         {10, 11, 12, 13, 12, 11, 9.5},
         {},
         {{2, 10, 11, 10, 11, 200, 1}, {3, 11, 12, 11, 12, 100, 1}, {4, 12, 13, 12, 13, 100, 1},
          {7, 12, 12, 9.5, 9.5, 300, -1}}},
        {"closes that never leave the first build nothing", 3, {10, 10, 10}, {}, {}},
        {"equal closes add their volume to the next line but start none",
         3,
         {10, 11, 11, 12},
         {1, 2, 4, 8},
         {{2, 10, 11, 10, 11, 3, 1}, {4, 11, 12, 11, 12, 12, 1}}},
        {"a close at the top of the rising line writes nothing", 3, {10, 11, 11, 11}, {}, {{2, 10, 11, 10, 11, 200, 1}}},
        {"falling first; a rise must pass the highest top of the three, the first close among them",
         3,
         {10, 9, 8, 9.5, 11},
         {},
         {{2, 10, 10, 9, 9, 200, -1}, {3, 9, 9, 8, 8, 100, -1}, {5, 9, 11, 9, 11, 200, 1}}},
        {"with two lines 10.5 breaks the last two", 2, {10, 11, 12, 13, 10.5}, {}, {{2, 10, 11, 10, 11, 200, 1},
         {3, 11, 12, 11, 12, 100, 1}, {4, 12, 13, 12, 13, 100, 1}, {5, 12, 12, 10.5, 10.5, 100, -1}}},
        {"a count of 0 is read as 2", 0, {10, 11, 12, 13, 10.5}, {}, {{2, 10, 11, 10, 11, 200, 1},
         {3, 11, 12, 11, 12, 100, 1}, {4, 12, 13, 12, 13, 100, 1}, {5, 12, 12, 10.5, 10.5, 100, -1}}},
        {"with three the same 10.5 is above the lowest bottom", 3, {10, 11, 12, 13, 10.5}, {},
         {{2, 10, 11, 10, 11, 200, 1}, {3, 11, 12, 11, 12, 100, 1}, {4, 12, 13, 12, 13, 100, 1}}},
    };
    for (const Case& c : cases) {
        SpecialBuildPane p(10);
        p.price->SetCalcObjI_Info(c.lines);
        p.Closes(c.closes, c.volumes);
        EXPECT_EQ(p.Build(), 0) << c.name;
        EXPECT_EQ(p.Series(), c.want) << c.name;
    }
}

// The history keeps five lines: a larger count reads as five, so six rising lines followed by
// a close under all but the oldest bottom turn the trend.
TEST(SpecialBuildLineBreak, ACountAboveFiveReadsAsFive)
{
    for (int lines : {5, 9}) {
        SpecialBuildPane p(10);
        p.price->SetCalcObjI_Info(lines);
        p.Closes({10, 11, 12, 13, 14, 15, 16, 10.5});
        p.Build();
        const Records series = p.Series();
        ASSERT_EQ(series.size(), 7u) << lines;
        EXPECT_EQ(series.back(), (SpecialRecord{8, 15, 15, 10.5, 10.5, 100, -1})) << lines;
    }
}

} // namespace
