// Base functions of series arithmetic: IF, SUM, ESUM, MAX/MIN, SHIFT, VSHIFT, Ref and REC,
// as formulas over six daily bars (close 13 14 12 15 17 16, open 11 13 14 12 15 18).
#include "FamilyFixture.h"

#include <gtest/gtest.h>

TEST(SeriesArithmetic, ConditionsSumsAndExtremes)
{
    CalculatorOnBars run(DailyRows());
    const double esum3 = 19.0 * 2 / 3 + 15;
    const double esum4 = esum3 * 3 / 4 + 17;
    ExpectCases(run, {
            // A missing else-value leaves the false bars empty; names fold case, Korean aliases.
            {"if(c>o,1)", 0, {1, 1, E, 1, 1, E}},
            {"If(C>O,c,o)", 0, {13, 14, 14, 15, 17, 18}},
            {"만일(c>o,1,0)", 0, {1, 1, 0, 1, 1, 0}},
            {"if(c>o,c(1),0)", 1, {13, 0, 12, 15, 0}}, // the latest start of the three
            // Running sums; an empty value restarts the sum after it.
            {"sum(1)", 0, {1, 2, 3, 4, 5, 6}},
            {"accum(c)", 0, {13, 27, 39, 54, 71, 87}},
            {"sum(if(c!=12,c))", 3, {15, 32, 48}},
            // Moving sums, constants and a trailing shift.
            {"sum(1,5)", 4, {5, 5}},
            {"합계(c,3)", 2, {39, 41, 44, 48}},
            {"sum(c,3,2)", 4, {39, 41}},
            // Exponentially fading sums: bar 1 fades bar 0 by 0.
            {"esum(c)", 0, {13, 14, 19, esum3, esum4, esum4 * 4 / 5 + 16}},
            {"esum(c,2)", 1, {27, 25.5, 27.75, 30.875, 31.4375}},
            {"max(c)", 0, {13, 14, 12, 15, 17, 16}},
            {"최대값(c,o)", 0, {13, 14, 14, 15, 17, 18}},
            {"MIN(c,o,12)", 0, {11, 12, 12, 12, 12, 12}},
    });

    // A condition without a value returns nothing, without an error.
    EXPECT_EQ(run.Run("IF(c>o)").GetPacketSize(), 0);
    EXPECT_EQ(ErrorText(run.calculator), "");

    // The text allows a period of 0; the check does not.
    ExpectErrors(run, {{"sum(c,0)", "[Value Error]Sum의 기간값은 0 이상"},
                       {"esum(c,-1)", "[Value Error]ESum의 기간값은 0 이상"}});
}

TEST(SeriesArithmetic, Shifts)
{
    CalculatorOnBars run(DailyRows());
    CPacket later = run.Run("shift(c,3)");
    EXPECT_EQ(later.GetPacketSize(), 9);
    EXPECT_EQ(later.GetShiftXSize(), 3);
    EXPECT_EQ(later.GetStartIndex(), 3);
    EXPECT_EQ(Computed(later), Column(FixtureBars::kClose));

    CPacket earlier = run.Run("좌우이동(c,-2)");
    EXPECT_EQ(earlier.GetPacketSize(), 6);
    EXPECT_EQ(earlier.GetShiftXSize(), -2);
    EXPECT_EQ(Computed(earlier), (Values{12, 15, 17, 16, E, E}));
    EXPECT_EQ(Computed(run.Run("shift(c,0)")), Column(FixtureBars::kClose));

    EXPECT_EQ(Computed(run.Run("ref(c,1)")), (Values{13, 14, 12, 15, 17}));
    EXPECT_EQ(Computed(run.Run("ref(c,-1)")), (Values{14, 12, 15, 17, 16, E}));
    EXPECT_EQ(Computed(run.Run("vshift(c,0)")), Column(FixtureBars::kClose));
    EXPECT_EQ(Computed(run.Run("상하이동(c,2)")), (Values{15, 16, 14, 17, 19, 18}));

    // A further argument after SHIFT's own is refused unless the real-parsing mode is on.
    run.Run("shift(c,1,2)");
    EXPECT_EQ(ErrorText(run.calculator), "");
    run.calculator.SetRealParingMode(0);
    ExpectErrors(run, {{"shift(c,1,2)", "[Syntax Error] 'Shift' variable count more<EX:Shift(C,-5)>"}});

    // A shift that would make the series absurdly long is refused instead of exhausting memory.
    ExpectErrors(run, {{"shift(c,2000000000)", "[Value Error] 'Shift' moves a series at most 1000000 bars ahead"}});
}

TEST(SeriesArithmetic, RecursiveDefinitions)
{
    CalculatorOnBars run(DailyRows());
    ExpectCases(run, {
            // The mean of the value one bar back and the close; the first bar seeds it.
            {"A = (Rec(A(1))+Close)/2", 1, {14, 13, 14, 15.5, 15.75}},
            // Two bars back: two seeds, then the value two bars back minus the close.
            {"A = Rec(A(2)) - Close", 2, {12, 15, -5, -1}},
            // The operand is the whole expression after the operator: here 2 + 1.
            {"A = Rec(A(1)) * 2 + 1", 1, {3, 9, 27, 81, 243}},
            // A remainder by 0 keeps the previous value.
            {"A = Rec(A(1)) % 0", 1, {0, 0, 0, 0, 0}},
            // REC may end its statement; the next statement sees the variable.
            {"A = Rec(A(1)) + c; A * 2", 1, {28, 52, 82, 116, 148}},
    });
    ExpectErrors(run, {{"Rec(A(0))+Close", "Rec함수의 기간이 0이면 무한 루프가 됩니다"},
                       {"A = Rec(A(1))", "Rec함수와 연산할 값이 존재하지 않습니다<EX>A = (Rec(A(1))+Close)/2"}});
}

// A call closed before all its arguments were given is a syntax error: the expression after
// its ')' is no argument of it, also when an enclosing ')' follows that expression.
TEST(SeriesArithmetic, MissingArgumentBeforeTheParenthesis)
{
    CalculatorOnBars run(DailyRows());
    const char* formulas[] = {"Ref(C)+1", "(Ref(C)+1)", "(shift(c)-1)*2", "max((vshift(c) + 3), 1)", "(ValueWhen(1,c>o)+1)"};
    for (const char* formula : formulas) {
        EXPECT_EQ(run.Run(QString::fromUtf8(formula)).GetStartIndex(), CCalculator::kNoValidStart) << formula;
        EXPECT_EQ(ErrorText(run.calculator).rfind("[Syntax Error]", 0), 0u) << formula << ": " << ErrorText(run.calculator);
    }
    // Given in full, the same calls compute.
    EXPECT_EQ(Computed(run.Run("Ref(C,1)+1")), (Values{14, 15, 13, 16, 18}));
    EXPECT_EQ(ErrorText(run.calculator), "");
}
