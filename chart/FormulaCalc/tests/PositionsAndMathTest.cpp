// Bar positions, calendar values and the mathematical functions, on the six daily bars
// (close 13 14 12 15 17 16) and a few dated bars.
#include "FamilyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// One calculator serves every formula here, so the order matters: the full calculations run first,
// and the switch to DPT_LAST_BAR applies to those after it.
TEST(BarPositions, MarkersAndIndex)
{
    CalculatorOnBars run(DailyRows());
    const CPacket first = run.Run("barpos(1,0)");
    EXPECT_EQ(AllPositions(first), (Values{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first.GetStartIndex(), 0);
    EXPECT_EQ(first.GetDayChangeSize(), 2147483647); // every bar may change with the last
    // A second argument of 1 counts from the end, with 1 being the last bar. The series then
    // starts at the marked bar, here 5, not at bar 0.
    const CPacket last = run.Run("barpos(1,1)");
    EXPECT_EQ(AllPositions(last), (Values{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(last.GetStartIndex(), 5);
    const CPacket beyond = run.Run("barpos(6,0)");
    EXPECT_EQ(AllPositions(beyond), (Values{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(beyond.GetDayChangeSize(), 0);

    // From the second bar, three bars long: bars 1 to 3. Counted from the end, the next region
    // begins at the third last bar (6 - 3 = 3) and still runs forward, over bars 3 and 4.
    EXPECT_EQ(AllPositions(run.Run("barregion(2,3,0)")), (Values{0, 1, 1, 1, 0, 0}));
    const CPacket region = run.Run("barregion(3,2,1)");
    EXPECT_EQ(AllPositions(region), (Values{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(region.GetDayChangeSize(), 2147483647);
    EXPECT_EQ(Computed(run.Run("barindex()")), (Values{0, 1, 2, 3, 4, 5}));

    // Recalculating the last bar only: positions from the first bar are not computed.
    run.calculator.SetCalcDataParsingORG(DPT_LAST_BAR);
    EXPECT_EQ(run.Run("barpos(3,0)").GetPacketSize(), 0);
    const CPacket third = run.Run("barpos(3,1)");
    EXPECT_EQ(AllPositions(third), (Values{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(third.GetDayChangeSize(), 0);
    // Counting from the end does not help a region: it is skipped in this mode like barpos(3,0),
    // with an empty packet and no error text.
    EXPECT_EQ(run.Run("barregion(3,2,1)").GetPacketSize(), 0);
    EXPECT_EQ(ErrorText(run.calculator), "");
}

TEST(BarPositions, CalendarValues)
{
    // A Sunday, a Tuesday, the same Tuesday at 14:30, the last day of a leap year, and a number
    // that is no date.
    CalculatorOnBars run({{20240107, 1, 1, 1, 1, 1},
                          {20240109, 1, 1, 1, 1, 1},
                          {20240109143000, 1, 1, 1, 1, 1},
                          {20241231, 1, 1, 1, 1, 1},
                          {2024, 1, 1, 1, 1, 1}});
    // Days count from Sunday as 1. The value that is no date gives -1 here and in the week and day
    // counts, but hour 0.
    EXPECT_EQ(Computed(run.Run("dayofweek()")), (Values{1, 3, 3, 3, -1}));
    EXPECT_EQ(Computed(run.Run("hourofday()")), (Values{0, 0, 14, 0, 0}));
    // Weeks begin on Sunday and the first may be partial: 1 January 2024 is a Monday, so Sunday
    // the 7th already opens week 2.
    EXPECT_EQ(Computed(run.Run("weekofyear()")), (Values{2, 2, 2, 53, -1}));
    EXPECT_EQ(Computed(run.Run("dayofyear()")), (Values{7, 9, 9, 366, -1}));
    EXPECT_EQ(Computed(run.Run("weekofmonth()")), (Values{2, 2, 2, 5, -1}));
}

TEST(MathFunctions, PowersAndRounding)
{
    CalculatorOnBars run(DailyRows());
    // Constant formulas yield a single value, formulas over c one per bar. Halves round towards
    // plus infinity, so -2.5 gives -2, and negative digits round left of the decimal point.
    const struct {
        const char* formula;
        Values computed;
    } cases[] = {
            {"pow(2,3)", {8}},
            {"POW(c)", {169, 196, 144, 225, 289, 256}},
            {"square(c)", {169, 196, 144, 225, 289, 256}},
            {"pow(2,c-10)", {8, 16, 4, 32, 128, 64}},
            {"pow(c-10,0.5)", {std::sqrt(3.0), 2, std::sqrt(2.0), std::sqrt(5.0), std::sqrt(7.0), std::sqrt(6.0)}},
            {"SQUARE(3)", {9}},
            {"round(5.2567,2)", {5.26}},
            {"roundup(5.2567,2)", {5.26}},
            {"rounddown(5.2567,2)", {5.25}},
            {"round(-2.5)", {-2}},
            {"rounddown(-2.5)", {-3}},
            {"roundup(-2.5)", {-2}},
            {"round(1234,-2)", {1200}},
            {"round(c/4)", {3, 4, 3, 4, 4, 4}},
            {"rounddown(c/4,1)", {3.2, 3.5, 3, 3.7, 4.2, 4}},
            {"abs(10-c)", {3, 4, 2, 5, 7, 6}},
            {"floor(c/4)", {3, 3, 3, 3, 4, 4}},
            {"Ceil(c/4)", {4, 4, 3, 4, 5, 4}},
            // A second argument of a one-argument function shifts the result.
            {"sqrt(c*c,2)", {13, 14, 12, 15}},
    };
    for (const auto& c : cases) {
        const CPacket result = run.Run(QString::fromUtf8(c.formula));
        EXPECT_EQ(ErrorText(run.calculator), "") << c.formula;
        EXPECT_EQ(Computed(result), c.computed) << c.formula;
    }
    // The shift of 2 moves the first close to bar 2, so only four of the six values still fit and
    // 17 and 16 drop out.
    EXPECT_EQ(run.Run("sqrt(c*c,2)").GetStartIndex(), 2);

    // Functions of the standard library, value by value, whatever the domain gives.
    const struct {
        const char* name;
        // The pointer type picks the double overload of each overloaded library function.
        double (*routine)(double);
    } routines[] = {{"log", std::log},   {"log10", std::log10}, {"sin", std::sin},   {"cos", std::cos},
                    {"tan", std::tan},   {"asin", std::asin},   {"acos", std::acos}, {"atan", std::atan},
                    {"sinh", std::sinh}, {"cosh", std::cosh},   {"tanh", std::tanh}};
    // c/20 lies between 0.6 and 0.85, inside the domain of asin and acos. A NaN would fail the
    // comparison below, as it never equals itself.
    for (const auto& r : routines) {
        const Values values = Computed(run.Run(QString("%1(c/20)").arg(r.name)));
        ASSERT_EQ(values.size(), 6u) << r.name;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(values[static_cast<std::size_t>(i)], r.routine(FixtureBars::kClose[i] / 20.0)) << r.name;
    }
    EXPECT_EQ(Computed(run.Run("log(0)")), Values{-std::numeric_limits<double>::infinity()});
    EXPECT_TRUE(std::isnan(Computed(run.Run("sqrt(-1)"))[0]));
    EXPECT_EQ(ErrorText(run.calculator), "");

    // Digits must be one number.
    run.Run("round(c,o)");
    EXPECT_EQ(ErrorText(run.calculator), "[Syntax Error]RoundUp's Parameter is not available<EX:RoundUp<5.2567,2>");
    // Called directly, without a formula. RoundDown goes towards minus infinity, not zero: -12.1
    // hundredths become -13.
    EXPECT_EQ(CCalculator::Round(2.5, 0), 3);
    EXPECT_EQ(CCalculator::RoundUp(0.121, 2), 0.13);
    EXPECT_EQ(CCalculator::RoundDown(-0.121, 2), -0.13);
}
