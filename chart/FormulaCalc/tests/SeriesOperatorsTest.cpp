// The formula language's operators over series and the calculator's code-driven operators.
#include "CalculatorFixture.h"

#include "FormulaCalc/SeriesOperators.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Builds an operand from literal values. They are written from position 0 whatever the start, so
// with start 3 the first three are set too, and tests can check that an operator skips them.
CPacket Series(std::initializer_list<double> values, int shift = 0, int start = 0)
{
    CPacket series(static_cast<int>(values.size()), 0);
    int p = 0;
    for (double v : values)
        series.SetValue(p++, v);
    // The shift is set beside the values and does not move them: {1, 2, 3} with shift 1 still adds
    // its 1 to the first value of the other operand.
    series.SetShiftXSize(shift);
    series.SetStartIndex(start);
    return series;
}

} // namespace

TEST(SeriesOperators, Table)
{
    // A plain function pointer takes only lambdas without captures, so each row has to build its
    // operands inside its own lambda.
    struct Case {
        const char* name;
        CPacket (*compute)();
        Values expected;
    };
    // Rows worth knowing before changing an operator: unequal lengths give the longer one with an
    // empty tail, but a shift of -1 on the left operand gives the shorter. A zero divisor repeats
    // the previous result, so {6, 4, 2} / {2, 0, 1} is 3, 3, 2, and is empty where nothing
    // precedes it; the coded operators give empty there instead. A remainder by 0.5 behaves like
    // one by 0, as a divisor cut to an integer would. An empty value on either side leaves that
    // bar empty, also in comparisons and logic. Codes outside the enums yield empty bars, not an
    // error.
    const Case cases[] = {
        {"broadcast right", [] { return SeriesAdd(Series({1, 2, 3}), Series({10})); }, {11, 12, 13}},
        {"broadcast left", [] { return SeriesAdd(Series({10}), Series({1, 2, 3})); }, {11, 12, 13}},
        {"unshifted, shorter", [] { return SeriesAdd(Series({1, 2, 3}), Series({10, 20})); }, {11, 22, E}},
        {"lead takes the shorter length", [] { return SeriesAdd(Series({1, 2, 3}, -1), Series({10, 20})); }, {11, 22}},
        {"both shifted forward", [] { return SeriesAdd(Series({1, 2, 3}, 1), Series({10, 20}, 2)); }, {11, 22, E}},
        {"empty left", [] { return SeriesAdd(CPacket(), Series({1, 2})); }, {1, 2}},
        {"empty right", [] { return SeriesAdd(Series({1, 2}), CPacket()); }, {1, 2}},
        {"empty plus number", [] { return SeriesAdd(CPacket(), 5.0); }, {5}},
        {"number minus empty", [] { return SeriesSubtract(5.0, CPacket()); }, {5}},
        {"number minus series", [] { return SeriesSubtract(10.0, Series({1, E, 3})); }, {9, E, 7}},
        {"series times number", [] { return SeriesMultiply(Series({1, 2}), -1.0); }, {-1, -2}},
        {"divide by zero repeats", [] { return SeriesDivide(Series({6, 4, 2}), Series({2, 0, 1})); }, {3, 3, 2}},
        {"divide by zero first", [] { return SeriesDivide(Series({6, 4, 2}), Series({0, 2, 1})); }, {E, 2, 2}},
        {"number divided by series", [] { return SeriesDivide(12.0, Series({4, 0, 3})); }, {3, 3, 4}},
        {"series divided by zero", [] { return SeriesDivide(Series({4, 8}), 0.0); }, {E, E}},
        {"remainder", [] { return SeriesRemainder(Series({7, -7}), Series({2, 2})); }, {1, -1}},
        {"remainder by a fraction", [] { return SeriesRemainder(Series({7}), 0.5); }, {E}},
        {"remainder repeats", [] { return SeriesRemainder(Series({7, 9}), Series({4, 0.5})); }, {3, 3}},
        {"remainder by -1", [] { return SeriesRemainder(-2147483648.0, Series({-1})); }, {0}},
        {"greater", [] { return SeriesGreater(Series({1, E, 3}), Series({0, 0, 5})); }, {1, E, 0}},
        {"greater equal", [] { return SeriesGreaterEqual(Series({1, 2}), Series({2})); }, {0, 1}},
        {"less", [] { return SeriesLess(Series({1, 2}), Series({2})); }, {1, 0}},
        {"less equal", [] { return SeriesLessEqual(Series({1, 2, 3}), Series({2})); }, {1, 1, 0}},
        {"equal", [] { return SeriesEqual(Series({1, 2}), Series({2, 2})); }, {0, 1}},
        {"not equal", [] { return SeriesNotEqual(Series({1, 2}), Series({2, 2})); }, {1, 0}},
        {"and", [] { return SeriesAnd(Series({0, 2}), Series({5, 0})); }, {0, 0}},
        {"and, both", [] { return SeriesAnd(Series({3, 2}), Series({5, E})); }, {1, E}},
        {"or", [] { return SeriesOr(Series({0, 2}), Series({0, 0})); }, {0, 1}},
        {"larger", [] { return CCalculator::CalcOperatorBinary1(CCalculator::CALC_MAX, Series({1, 9}), Series({4, 4})); }, {4, 9}},
        {"smaller", [] { return CCalculator::CalcOperatorBinary1(CCalculator::CALC_MIN, Series({1, 9}), Series({4, 4})); }, {1, 4}},
        {"coded divide by zero", [] { return CCalculator::CalcOperatorBinary1(CCalculator::CALC_DIVIDE, Series({6, 4}), Series({2, 0})); }, {3, E}},
        {"coded remainder by zero", [] { return CCalculator::CalcOperatorBinary3(CCalculator::CALC_MODULO, Series({7, 8}), 0.0); }, {E, E}},
        {"coded number left", [] { return CCalculator::CalcOperatorBinary2(CCalculator::CALC_SUBTRACT, 10.0, Series({1, 2})); }, {9, 8}},
        {"coded number right", [] { return CCalculator::CalcOperatorBinary3(CCalculator::CALC_DIVIDE, Series({1, 2}), 2.0); }, {0.5, 1}},
        {"coded empty series", [] { return CCalculator::CalcOperatorBinary2(CCalculator::CALC_MAX, 3.0, CPacket()); }, {3}},
        {"coded logic", [] { return CCalculator::CalcOperatorLogic(CCalculator::LOGIC_OR, Series({0, 2}), Series({0, 0})); }, {0, 1}},
        {"coded relation", [] { return CCalculator::CalcOperatorRelate(CCalculator::RELATE_NOT_EQUAL, Series({1, 2}), Series({2})); }, {1, 0}},
        {"code outside the table", [] { return CCalculator::CalcOperatorBinary1(static_cast<CCalculator::ENOperatorCalcType>(7), Series({1, 2}), Series({3, 4})); }, {E, E}},
        {"logic outside the table", [] { return CCalculator::CalcOperatorLogic(static_cast<CCalculator::ENOperatorLogicType>(2), Series({1}), Series({1})); }, {E}},
        {"relation outside the table", [] { return CCalculator::CalcOperatorRelate(static_cast<CCalculator::ENOperatorRelateType>(6), Series({1}), Series({1})); }, {E}},
    };
    // The comparison is exact, so expected values need an exact binary form, as 0.5 has. A failing
    // row prints its name and the later rows still run.
    for (const Case& c : cases)
        EXPECT_EQ(Computed(c.compute()), c.expected) << c.name;
}

TEST(SeriesOperators, StartEndAndShiftOfTheResult)
{
    // The result starts at the later of the two starts, max(3, 1) = 3, which leaves 4 + 1 and 5 +
    // 1.
    const CPacket left = Series({1, 2, 3, 4, 5}, 0, 3);
    const CPacket right = Series({1, 1, 1, 1, 1}, 0, 1);
    const CPacket r = SeriesAdd(left, right);
    EXPECT_EQ(r.GetStartIndex(), 3);
    EXPECT_EQ(Computed(r), (Values{5, 6}));
    EXPECT_EQ(r.GetEndIndex(), -1);
    EXPECT_EQ(r.GetShiftXSize(), 0);

    // A one-value operand: the other's start index.
    EXPECT_EQ(SeriesMultiply(Series({2}), right).GetStartIndex(), 1);
    // The same must hold with the operands swapped, since a single value can stand on either side.
    EXPECT_EQ(SeriesMultiply(right, Series({2})).GetStartIndex(), 1);
    EXPECT_EQ(SeriesMultiply(right, 2.0).GetStartIndex(), 1);
    EXPECT_EQ(SeriesMultiply(Series({2}), Series({3})).GetStartIndex(), 0);

    // Both operands are read through element access: below a start index there is no value.
    CPacket lead = Series({1, 2, 3}, -1, 0);
    // An end index past the three bars must not lengthen the result. Bars still pair by position
    // despite the shift, so bar 2 is 3 + 30 = 33.
    lead.SetEndIndex(5);
    const CPacket s = SeriesAdd(lead, Series({10, 20, 30}, 0, 2));
    EXPECT_EQ(s.GetPacketSize(), 3);
    EXPECT_EQ(s.GetStartIndex(), 2);
    EXPECT_EQ(s.GetValue(2), 33);
}

// The two forms of addition are not interchangeable: replacing one by the other changes the
// result's size for empty or shifted operands.
TEST(SeriesOperators, DifferFromTheMemberOperators)
{
    // An empty left operand: the member form copies the left one, the formula form the right.
    EXPECT_EQ((CPacket() + Series({1, 2})).GetPacketSize(), 0);
    EXPECT_EQ(SeriesAdd(CPacket(), Series({1, 2})).GetPacketSize(), 2);
    // The member form ignores shift sizes.
    EXPECT_EQ((Series({1, 2, 3}, -1) + Series({1, 2})).GetPacketSize(), 3);
    // The shift of -1 selects the shorter length, min(3, 2) = 2; unshifted, the same operands
    // would give three bars with the last one empty.
    EXPECT_EQ(SeriesAdd(Series({1, 2, 3}, -1), Series({1, 2})).GetPacketSize(), 2);
}
