// Base functions of crossings, turning points, growth and conditions, on the six daily bars
// (close 13 14 12 15 17 16, open 11 13 14 12 15 18; c>o holds at bars 0, 1, 3 and 4).
#include "FamilyFixture.h"

#include <gtest/gtest.h>

namespace {

// Bars whose closes are given; the other prices repeat the close.
std::vector<std::vector<double>> Closes(std::initializer_list<double> closes)
{
    std::vector<std::vector<double>> rows;
    double date = 20240101;
    for (double close : closes)
        rows.push_back({++date, close, close, close, close, 100});
    return rows;
}

} // namespace

TEST(CrossingsAndConditions, CrossingsKeepATolerance)
{
    // Within 0.00001 (held in single precision) of the level a close has not crossed it.
    CalculatorOnBars run(Closes({99, 100, 99, 100.00001, 100, 101, 100.000005, 101}));
    ExpectCases(run, {
            {"crossup(c,100)", 1, {0, 0, 1, 0, 1, 0, 1}},
            {"상향돌파(c,100)", 1, {0, 0, 1, 0, 1, 0, 1}},
            {"CROSSDOWN(c,100)", 1, {0, 1, 0, 0, 0, 0, 0}},
            {"crossdn(100,c)", 1, {0, 0, 1, 0, 1, 0, 1}},
            // Series against series start one bar after the later of the two.
            {"crossup(c,c(2)+0.5)", 3, {0, 1, 0, 0, 0}},
            // An empty value gives an empty result; a bar after one gives 0.
            {"crossup(if(barindex()!=3,c),100)", 1, {0, 0, E, 0, 1, 0, 1}},
    });
    EXPECT_EQ(run.Run("crossup(5,3)").GetPacketSize(), 0);
    EXPECT_EQ(ErrorText(run.calculator), "");
}

TEST(CrossingsAndConditions, TurnsAndGrowth)
{
    CalculatorOnBars run(DailyRows());
    const CPacket up = run.Run("turnup(c)");
    EXPECT_EQ(up.GetStartIndex(), 1);
    EXPECT_EQ(Computed(up), (Values{0, 1, 0, 0, 0}));
    EXPECT_EQ(up.IsTurnUpDnReal(), 1); // each point depends on the bar after it
    EXPECT_EQ(Computed(run.Run("TurnDn(c)")), (Values{1, 0, 0, 1, 0}));
    EXPECT_EQ(Computed(run.Run("하락전환(c)")), (Values{1, 0, 0, 1, 0}));
    EXPECT_EQ(run.Run("c").IsTurnUpDnReal(), 0);

    CalculatorOnBars flat(Closes({5, 5, 6, 6, 4, 4, 7}));
    ExpectCases(flat, {
            {"grow(c)", 1, {0, 1, 0, 0, 0, 1}},
            {"shrink(c)", 1, {0, 0, 0, 1, 0, 0}},
            {"grow(c,2)", 2, {1, 1, 0, 0, 1}},
            {"turnup(c)", 1, {0, 0, 0, 0, 0, 0}}, // a flat bottom is no turn
    });
    EXPECT_EQ(AllPositions(flat.Run("grow(c(1))"))[0], 0); // bars up to the start hold 0
}

TEST(CrossingsAndConditions, CountsAndValuesSinceAConditionHeld)
{
    CalculatorOnBars run(DailyRows());
    ExpectCases(run, {
            // A bar that resets and counts at once counts 1.
            {"countsince(c>o,c>12)", 0, {1, 1, 1, 1, 1, 2}},
            {"barssince(c<o)", 0, {0, 1, 0, 1, 2, 0}},
            {"valuewhen(1,c>o,c)", 0, {13, 14, 14, 15, 17, 17}},
            {"valuewhen(2,c>o,c)", 1, {13, 13, 14, 15, 15}},
            {"valuepos(c,1)", 0, {13, 13, 13, 13, 13, 13}},
            {"valuepos(c,2)", 0, {14, 14, 14, 14, 14, 14}},
            {"valuepos(c,0)", 0, {13, 14, 12, 15, 17, 16}},
            {"highestsince(1,c>o,h)", 0, {16, 15, 15, 18, 19, 19}},
            {"lowestsince(2,c>o,l)", 1, {12, 11, 11, 14, 14}},
    });
    // Never reset: nothing counted from where the walk began.
    EXPECT_EQ(Computed(run.Run("countsince(c>100,c>12)")), (Values{E, E, E, E, E, E}));

    // Counted from the last bar, every bar changes with the last one.
    const CPacket last = run.Run("valuepos(c,-1)");
    EXPECT_EQ(Computed(last), (Values{16, 16, 16, 16, 16, 16}));
    EXPECT_GE(last.GetDayChangeSize(), 6);

    CalculatorOnBars ten(RandomWalkRows(10, 3));
    EXPECT_EQ(Computed(ten.Run("barssince(barindex()==3 || barindex()==7)")), (Values{0, 1, 2, 0, 1, 2, 3, 0, 1, 2}));

    ExpectErrors(run, {
            {"valuewhen(0,c>o,c)", "첫번째 값은 1이상이어야 합니다"},
            {"highestsince(0,c>o,h)", "HighestSince의 첫번째 값은 1이상이어야 합니다"},
            {"lowestsince(-1,c>o,l)", "LowestSince 첫번째 값은 1이상이어야 합니다"},
            {"valuepos(if(c>o),1)", "[Syntax Error] valuepos Function Data Param Size is 0 "},
    });
}

TEST(CrossingsAndConditions, SwingsComeFromTheSwingRoutine)
{
    CalculatorOnBars run(RandomWalkRows(40, 11));
    CPacket high = run.Run("h");
    const CPacket expected = run.calculator.CalcSwingHighLow(1, 2, high, 2, 12);
    const CPacket swing = run.Run("swinghigh(2,h,2,12)");
    EXPECT_EQ(swing.GetStartIndex(), expected.GetStartIndex());
    EXPECT_EQ(Computed(swing), Computed(expected));
    CPacket low = run.Run("l");
    EXPECT_EQ(Computed(run.Run("swinglow(1,l,1,5)")), Computed(run.calculator.CalcSwingHighLow(0, 1, low, 1, 5)));

    // A strength below 1 gives no valid value, without an error.
    const CPacket none = run.Run("swinghigh(1,h,0,10)");
    EXPECT_EQ(ErrorText(run.calculator), "");
    EXPECT_GE(none.GetStartIndex(), none.GetPacketSize());
}
