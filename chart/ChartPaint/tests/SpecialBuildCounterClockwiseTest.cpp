// The counter-clockwise curve's series: the moving averages of close and volume, one point
// a price bar, computed by the formula calculator.
#include "SpecialSeriesPane.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using special_series::kCounterClockwise;
// Marks a value that isn't there, both in the volumes fed in and in the averages expected back.
constexpr double kNoAverage = DBL_MAX;

// One type and one period serve both averages, close and volume. Type 2 weighs the bars equally,
// type 3 by 1, 2, 3 with the newest heaviest. Set them before the build that is to use them.
void SetCounterClockwiseAverages(SpecialSeriesPane& f, int type, int period)
{
    f.price->SetCalcObj_Type(type);
    f.price->SetCalcObjI_Info(period);
}

// One column over all points, oldest first, so a whole series compares with a plain list.
std::vector<double> CounterClockwiseColumn(const SpecialSeriesPane& f, ENPacketDataType column)
{
    std::vector<double> out;
    for (const tagPacketCoreData& r : f.Records())
        out.push_back(r.field(column));
    return out;
}

// Closes 10 to 22 by 3; the first volume missing, so the volume average starts a bar later.
TEST(SpecialBuildCounterClockwise, EveryBarCarriesBothAveragesFromTheirOwnFirstBar)
{
    struct Case {
        const char* name;
        int type;
        std::vector<double> prices, volumes;
    };
    // With period 3 the first price average falls on the third bar: (10 + 13 + 16) / 3 = 13, or
    // weighted (10 + 2*13 + 3*16) / 6 = 14. The first volume average needs 100, 400 and 700, so it
    // falls on the fourth: 400, or weighted 3000 / 6 = 500.
    const Case cases[] = {
        {"simple", 2, {kNoAverage, kNoAverage, 13, 16, 19}, {kNoAverage, kNoAverage, kNoAverage, 400, 700}},
        {"weighted 1, 2, 3", 3, {kNoAverage, kNoAverage, 14, 17, 20}, {kNoAverage, kNoAverage, kNoAverage, 500, 800}},
    };
    for (const Case& c : cases) {
        SpecialSeriesPane f(kCounterClockwise);
        f.Closes({10, 13, 16, 19, 22}, {kNoAverage, 100, 400, 700, 1000});
        SetCounterClockwiseAverages(f, c.type, 3);
        EXPECT_EQ(f.block->CalcCounterClockwiseData(f.price, DPT_WHOLE, 0), 0) << c.name;
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_CLOSE), c.prices) << c.name;
        // In a full build the low repeats the price average, while open and high stay empty.
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_LOW), c.prices) << c.name;
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_VOLUME), c.volumes) << c.name;
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_DATETIME), (std::vector<double>{1, 2, 3, 4, 5})) << c.name;
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_OPEN), std::vector<double>(5, kNoAverage)) << c.name;
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_HIGH), std::vector<double>(5, kNoAverage)) << c.name;
        EXPECT_EQ(CounterClockwiseColumn(f, PDT_EXTRA), std::vector<double>(5, 0.0)) << c.name;
        // The valid start follows the price average at index 2, though volume begins at index 3.
        EXPECT_EQ(f.Series()->GetValidStartIndex(), 2) << c.name;
    }
}

TEST(SpecialBuildCounterClockwise, ANewBarAppendsAPointAndATickRewritesTheLast)
{
    SpecialSeriesPane f(kCounterClockwise);
    f.Closes({10, 11, 12, 13, 14}, {100, 200, 300, 400, 500});
    SetCounterClockwiseAverages(f, 2, 3);
    // The full build lays down five points for the passes below to extend.
    f.block->CalcCounterClockwiseData(f.price, DPT_WHOLE, 0);

    f.AppendBar(15, 600);
    EXPECT_EQ(f.block->CalcCounterClockwiseData(f.price, DPT_APPENDED, 0), 1);
    ASSERT_EQ(f.Series()->GetPacketSize(), 6);
    // (13 + 14 + 15) / 3 = 14 and (400 + 500 + 600) / 3 = 500.
    EXPECT_EQ(special_series::Describe(f.Records().back()), "6: none -> 14 (0) high none low 14 volume 500");

    // The tick's point loses its high and low, where a full build keeps the low.
    f.Tick(18, 900);
    EXPECT_EQ(f.block->CalcCounterClockwiseData(f.price, DPT_LAST_BAR, 0), 0);
    ASSERT_EQ(f.Series()->GetPacketSize(), 6);
    // The tick replaces the bar's 15 and 600: (13 + 14 + 18) / 3 = 15 and (400 + 500 + 900) / 3 =
    // 600.
    EXPECT_EQ(special_series::Describe(f.Records().back()), "6: none -> 15 (0) high none low none volume 600");

    EXPECT_EQ(f.block->CalcCounterClockwiseData(f.price, DPT_APPENDED_DROPPED, 0), 0);
    EXPECT_EQ(f.Series()->GetPacketSize(), 6) << "another kind of pass writes nothing";
}

TEST(SpecialBuildCounterClockwise, OneBarOrNoAverageBuildsNothing)
{
    struct Case {
        const char* name;
        std::vector<double> closes;
        int period;
    };
    // A period of 1 has its average on the single bar, so there the bar count alone stops the
    // build.
    const Case cases[] = {
        {"a single bar", {10}, 1},
        {"a period longer than the bars", {10, 11, 12}, 5},
    };
    for (const Case& c : cases) {
        SpecialSeriesPane f(kCounterClockwise);
        for (double close : c.closes)
            f.AppendBar(close);
        SetCounterClockwiseAverages(f, 2, c.period);
        EXPECT_EQ(f.block->CalcCounterClockwiseData(f.price, DPT_WHOLE, 0), 0) << c.name;
        EXPECT_EQ(f.Series()->GetPacketSize(), 0) << c.name;
    }
}

} // namespace
