// Element-wise operators, the lag operator, searches and extremes of a value series.
#include "SeriesTestUtil.h"

#include <gtest/gtest.h>

// Each row pairs a captureless lambda with the exact series it must give, so a new rule needs one
// row; the name is what a failure prints.
TEST(PacketArithmetic, OperatorTable)
{
    struct Case {
        const char* name;
        CPacket (*compute)();
        Values expected;
    };
    // A one-value operand is repeated along the other, while a longer one that runs out yields the
    // empty value. A zero divisor repeats the previous quotient: {6,4,2} / {2,0,1} gives 3, 3
    // again, then 2, and empty if no quotient came before. The remainder works on truncated ints:
    // 7.9 % 2.5 is 7 % 2 = 1, and 0.5 truncates to 0, so it gives empty. 1e12 does not fit an int;
    // the expected value is the lowest int's remainder by 7, which is -2.
    const Case cases[] = {
        {"broadcast right", [] { return MakeSeries({1, 2, 3}) + MakeSeries({10}); }, {11, 12, 13}},
        {"broadcast left", [] { return MakeSeries({10}) + MakeSeries({1, 2, 3}); }, {11, 12, 13}},
        {"number", [] { return MakeSeries({1, 2, 3}) * 2.0; }, {2, 4, 6}},
        {"shorter right runs out", [] { return MakeSeries({1, 2, 3}) + MakeSeries({10, 20}); }, {11, 22, E}},
        {"shorter left runs out", [] { return MakeSeries({1, 2}) - MakeSeries({1, 1, 1}); }, {0, 1, E}},
        {"empty operand", [] { return MakeSeries({1, E, 3}) * MakeSeries({2, 2, 2}); }, {2, E, 6}},
        {"divide by zero repeats", [] { return MakeSeries({6, 4, 2}) / MakeSeries({2, 0, 1}); }, {3, 3, 2}},
        {"divide by zero first", [] { return MakeSeries({6, 4, 2}) / MakeSeries({0, 2, 1}); }, {E, 2, 2}},
        {"divide number zero", [] { return MakeSeries({6, 4}) / 0.0; }, {E, E}},
        {"remainder", [] { return MakeSeries({7, 7}) % MakeSeries({2, 0}); }, {1, E}},
        {"remainder truncates", [] { return MakeSeries({7.9}) % 2.5; }, {1}},
        {"remainder sign", [] { return MakeSeries({-7}) % 2.0; }, {-1}},
        {"remainder by -1", [] { return MakeSeries({-2147483648.0}) % -1.0; }, {0}},
        {"remainder by a fraction", [] { return MakeSeries({7}) % 0.5; }, {E}},
        {"remainder out of range", [] { return MakeSeries({1e12}) % 7.0; }, {-2147483648.0 - (-2147483648LL / 7) * 7.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputedValuesOf(c.compute()), c.expected) << c.name;
}

TEST(PacketArithmetic, EmptyOperands)
{
    // The operators are not symmetric here: an empty left side gives an empty result, while an
    // empty right side leaves the left values as they were.
    const CPacket empty;
    const CPacket r1 = empty + MakeSeries({1, 2});
    EXPECT_EQ(r1.GetPacketSize(), 0);
    EXPECT_EQ(ValuesOf(MakeSeries({1, 2}) + empty), (Values{1, 2}));
    EXPECT_EQ((empty + empty).GetPacketSize(), 0);
}

TEST(PacketArithmetic, StartAndEndIndices)
{
    // The result starts at 1 with the left operand, and the later positions still pair by
    // position: 2 - 1 = 1 and 3 - 1 = 2.
    CPacket left = MakeSeries({1, 2, 3});
    left.SetStartIndex(1);
    const CPacket r = left - MakeSeries({1, 1, 1});
    EXPECT_EQ(r.GetStartIndex(), 1);
    EXPECT_EQ(r.GetValue(1), 1);
    EXPECT_EQ(r.GetValue(2), 2);

    // The left operand is read directly, below its start index too; the right one is not.
    CPacket right = MakeSeries({1, 1, 1});
    // The later start wins again, now from the right operand, so the first readable sum is 7 + 1 =
    // 8.
    right.SetStartIndex(2);
    const CPacket s = MakeSeries({5, 6, 7}) + right;
    EXPECT_EQ(s.GetStartIndex(), 2);
    EXPECT_EQ(s.GetValue(2), 8);

    // Two appended values leave the end index at 1, so the 4 of the other operand is the larger
    // and goes to the result, though it lies past the three values.
    const CPacket a = AppendedSeries({1, 2});
    CPacket b = MakeSeries({1, 2, 3});
    b.SetEndIndex(4);
    EXPECT_EQ((a + b).GetEndIndex(), 4);
}

TEST(PacketArithmetic, InPlaceOperators)
{
    // Dividing a single value by zero in place gives the empty value, as there is no earlier
    // quotient to repeat.
    CPacket p = MakeSeries({4});
    p.CalcOperator2(CPacket::OCT_DIVIDE, MakeSeries({0}));
    EXPECT_EQ(ValuesOf(p), (Values{E}));

    CPacket q = MakeSeries({4, 8});
    q /= MakeSeries({2});
    EXPECT_EQ(ValuesOf(q), (Values{2, 4}));
    // Here the in-place form parts from the binary operator, which would repeat an earlier
    // quotient.
    q /= MakeSeries({0, 1});
    EXPECT_EQ(ValuesOf(q), (Values{E, 4})); // the in-place form gives the empty value
    q += MakeSeries({1});
    EXPECT_EQ(ValuesOf(q), (Values{E, 5}));
    // A longer right side does not lengthen the series: two values stay two, 5 * 2 = 10 and the
    // empty one stays empty.
    q *= MakeSeries({2, 2, 2});
    EXPECT_EQ(ValuesOf(q), (Values{E, 10}));
    // 10 - 1 = 9, and 9 % 4 = 1.
    q -= MakeSeries({1});
    q %= MakeSeries({4});
    EXPECT_EQ(ValuesOf(q), (Values{E, 1}));
    q += MakeSeries({1});
    // An empty right side empties every position here, whereas the binary + returns the left
    // values unchanged.
    q += CPacket(); // the other series runs out at once
    EXPECT_EQ(ValuesOf(q), (Values{E, E}));

    // A one-value series with an empty operand stays empty instead of becoming a number.
    CPacket one = MakeSeries({3});
    one *= MakeSeries({E});
    EXPECT_EQ(ValuesOf(one), (Values{E}));

    // The narrower index range of the right side is taken over: positions 0 and 1 read as empty
    // and position 2 holds 3 + 1 = 4.
    CPacket indices = MakeSeries({1, 2, 3});
    CPacket other = MakeSeries({1, 1, 1});
    other.SetStartIndex(2);
    other.SetEndIndex(2);
    indices += other;
    EXPECT_EQ(indices.GetStartIndex(), 2);
    EXPECT_EQ(indices.GetEndIndex(), 2);
    EXPECT_EQ(ValuesOf(indices), (Values{E, E, 4}));
}

TEST(PacketArithmetic, Not)
{
    // The empty value counts as not zero, so its negation is 0 and not empty; the start index is
    // carried over to the result.
    const CPacket r = !MakeSeries({0, 1, E});
    EXPECT_EQ(ValuesOf(r), (Values{1, 0, 0}));
    CPacket s = MakeSeries({0, 0});
    s.SetStartIndex(1);
    EXPECT_EQ((!s).GetStartIndex(), 1);
    EXPECT_EQ((!s).GetValue(1), 1);
    EXPECT_EQ((!CPacket()).GetPacketSize(), 0);
}

TEST(PacketArithmetic, LagAndLead)
{
    const CPacket p = AppendedSeries({1, 2, 3});
    // A positive argument looks back: position i takes the value from i - 1, and the start index
    // moves to 1 because position 0 has nothing before it.
    const CPacket lag = p(1);
    EXPECT_EQ(ValuesOf(lag), (Values{E, 1, 2}));
    EXPECT_EQ(lag.GetStartIndex(), 1);
    EXPECT_EQ(lag.GetEndIndex(), -1);
    EXPECT_EQ(lag.GetShiftXSize(), 0);

    // A negative argument looks ahead and records the distance as a shift of -1, which a lag does
    // not do.
    const CPacket lead = p(-1);
    EXPECT_EQ(ValuesOf(lead), (Values{2, 3, E}));
    EXPECT_EQ(lead.GetShiftXSize(), -1);
    EXPECT_EQ(lead.GetEndIndex(), 5);
    // The end index of a lead lies past the last position; scans stop at the last one.
    EXPECT_EQ(lead.GetLastAvailIndex(), 1);

    // A lag longer than the series leaves nothing to read; the start index then stays 0 instead of
    // moving past the end.
    const CPacket far = p(5);
    EXPECT_EQ(ValuesOf(far), (Values{E, E, E}));
    EXPECT_EQ(far.GetStartIndex(), 0);
    EXPECT_EQ(CPacket()(1).GetPacketSize(), 0);
    // Start index taken into account: a calculator result with no valid value.
    CPacket none = MakeSeries({1, 2});
    // This start index is the largest int, so adding the lag of 3 to it would overflow; the result
    // must simply be empty throughout.
    none.SetStartIndex(0x7FFFFFFF);
    EXPECT_EQ(ValuesOf(none(3)), (Values{E, E}));
}

TEST(PacketArithmetic, AccumPacket)
{
    // Each position holds the sum of the values before it, not including its own: 0, 1, 1+2, 3+3.
    // The last value, 4, therefore appears in no sum.
    CPacket source = AppendedSeries({1, 2, 3, 4});
    source.SetDayChangeSize(2);
    CPacket sums;
    EXPECT_EQ(sums.AccumPacket(&source), 1);
    EXPECT_EQ(ValuesOf(sums), (Values{0, 1, 3, 6}));
    EXPECT_EQ(sums.GetDayChangeSize(), 2);
    // A null source clears the earlier result as well as returning 0.
    EXPECT_EQ(sums.AccumPacket(nullptr), 0);
    EXPECT_EQ(sums.GetPacketSize(), 0);

    // An end index past the last value sums no further than the series.
    source.SetEndIndex(40);
    EXPECT_EQ(sums.AccumPacket(&source), 1);
    EXPECT_EQ(ValuesOf(sums), (Values{0, 1, 3, 6}));
    // Source and destination are the same series, so each value has to be read before its sum
    // overwrites it: {0,1,3,6} gives 0, 0, 1, 4.
    EXPECT_EQ(sums.AccumPacket(&sums), 1);
    EXPECT_EQ(ValuesOf(sums), (Values{0, 0, 1, 4}));

    // An empty value adds nothing to the running sum.
    const CPacket gaps = AppendedSeries({1, E, 2, 3});
    EXPECT_EQ(sums.AccumPacket(&gaps), 1);
    EXPECT_EQ(ValuesOf(sums), (Values{0, 1, 1, 3}));
}

TEST(PacketArithmetic, Searches)
{
    const CPacket p = MakeSeries({1, 2, 3, 2});
    int first = 9, last = 9;
    // The two positions are the outermost matches, and values between them may lie outside the
    // bounds, as the 3 at position 2 does.
    EXPECT_EQ(p.FindIndexsBetweenValues(2, 2, first, last), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 3);
    // Reversed bounds fail but still write both outputs, so read them only after a result of 1.
    EXPECT_EQ(p.FindIndexsBetweenValues(3, 1, first, last), 0);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, -1);
    first = last = 9;
    EXPECT_EQ(CPacket().FindIndexsBetweenValues(1, 1, first, last), 0);
    EXPECT_EQ(first, 9); // untouched

    // 3 is the value just below 5 and its position is the answer; a series lying wholly above the
    // number, like {6, 7}, gives -1.
    EXPECT_EQ(MakeSeries({1, 3, 7}).FindIndexClosestValues(5), 1);
    EXPECT_EQ(MakeSeries({1, 3, 4}).FindIndexClosestValues(5), 1);
    EXPECT_EQ(MakeSeries({6, 7}).FindIndexClosestValues(5), -1);
    EXPECT_EQ(MakeSeries({1, 3}).FindIndexClosestValues(E), -1);

    EXPECT_EQ(p.FindIndexBetweenValues(2.5, 3.5), 2);
    EXPECT_EQ(p.FindIndexBetweenValues(5, 6), -1);
    EXPECT_EQ(p.FindIndexBetweenValues(1, E), -1);
    // A value equal to the limit counts as over it, so 2 is found at position 1.
    EXPECT_EQ(p.FindIndexOverValue(2), 1);
    EXPECT_EQ(p.FindIndexOverValue(E), -1);
    // An empty position is never the answer.
    EXPECT_EQ(MakeSeries({1, E, 3}).FindIndexOverValue(2), 2);
    EXPECT_EQ(MakeSeries({1, E}).FindIndexOverValue(2), -1);
    // The second argument sets the direction: 1 finds the first match, 0 the last.
    EXPECT_EQ(p.FindValuePos(2, 1), 1);
    EXPECT_EQ(p.FindValuePos(2, 0), 3);
    EXPECT_EQ(p.FindValuePos(9, 1), -1);

    CPacket started = MakeSeries({2, 1, 2});
    started.SetStartIndex(1);
    EXPECT_EQ(started.FindIndexOverValue(2), 2);
    EXPECT_EQ(started.FindValuePos(2, 1), 0); // FindValuePos ignores the start index
}

TEST(PacketArithmetic, SortAndReverse)
{
    CPacket p = MakeSeries({3, E, 1});
    // The empty value sorts as a number larger than the others: last in ascending order (1), first
    // in descending order (0).
    EXPECT_EQ(p.SortPacket(1), 1);
    EXPECT_EQ(ValuesOf(p), (Values{1, 3, E}));
    EXPECT_EQ(p.SortPacket(0), 1);
    EXPECT_EQ(ValuesOf(p), (Values{E, 3, 1}));

    CPacket q = AppendedSeries({1, 2, 3, 4});
    EXPECT_EQ(q.ReversePacket(), 1);
    EXPECT_EQ(ValuesOf(q), (Values{4, 3, 2, 1}));
    CPacket r = AppendedSeries({1, 2, 3, 4});
    // Positions mirror around the whole series, not around the start index: position 1 reads 4 - 1
    // - 1 = 2. Position 0 is left as it was.
    r.SetStartIndex(1); // positions 1..3 take the values at 2, 1, 0
    r.ReversePacket();
    EXPECT_EQ(ValuesOf(r), (Values{1, 3, 2, 1}));
    CPacket lead = AppendedSeries({1, 2, 3})(-1); // end index past the last position
    lead.SetStartIndex(0);
    lead.ReversePacket();
    EXPECT_EQ(ValuesOf(lead), (Values{E, 3, 2}));
}

TEST(PacketArithmetic, Extremes)
{
    CPacket p = MakeSeries({5, E, 5, 2});
    // Of equal values the first position wins, and the position forms keep both the position and
    // the value for the later calls without a range.
    EXPECT_EQ(p.GetMaxIndex(0, 3), 0);
    EXPECT_EQ(p.GetMaxPacketIndex(), 0);
    EXPECT_EQ(p.GetMaxPacketValue(), 5);
    EXPECT_EQ(p.GetMinIndex(0, 3), 3);
    int index = -9;
    // The range 1..3 skips the empty value at 1 and finds the second 5, at position 2.
    EXPECT_EQ(p.GetMaxValueIndex(1, 3, index, 0), 5);
    EXPECT_EQ(index, 2);

    // Value forms store the value, not the position.
    CPacket q = MakeSeries({1, 9, -4});
    EXPECT_EQ(q.GetMaxValue(0, 2, 1), 9);
    EXPECT_EQ(q.GetMaxPacketValue(), 9);
    EXPECT_EQ(q.GetMaxPacketIndex(), -1);
    // A last argument of 0 returns the minimum without keeping it, so the stored minimum is still
    // the empty value.
    EXPECT_EQ(q.GetMinValue(0, 2, 0), -4);
    EXPECT_EQ(q.GetMinPacketValue(), E);
    double max, min;
    int maxIndex, minIndex;
    // The result is the spread, 9 - (-4) = 13. The last argument, 1, keeps the two values, while
    // the kept minimum's position stays -1.
    EXPECT_EQ(q.GetMaxMinValueIndex(0, 2, max, min, maxIndex, minIndex, 1), 13);
    EXPECT_EQ(maxIndex, 1);
    EXPECT_EQ(minIndex, 2);
    EXPECT_EQ(q.GetMaxMinValue(max, min), 13);
    EXPECT_EQ(q.GetMinValueIndex(index), -4);
    EXPECT_EQ(index, -1);

    // The first available value counts whatever it is, even below the no-maximum value.
    EXPECT_EQ(MakeSeries({-1e31}).GetMaxValue(0, 0, 0), -1e31);

    // A backwards range visits nothing.
    EXPECT_EQ(q.GetMaxMinValue(2, 1, max, min, 0), -E);
    EXPECT_EQ(max, CHART_NO_MAXIMUM);
    EXPECT_EQ(min, E);
    // A position search that visits nothing still overwrites what was kept, resetting it to the
    // defaults.
    EXPECT_EQ(q.GetMaxIndex(2, 1), -1);
    EXPECT_EQ(q.GetMaxPacketIndex(), -1);
    EXPECT_EQ(q.GetMaxPacketValue(), CHART_NO_MAXIMUM);

    // Unusable ranges.
    EXPECT_EQ(q.GetMaxValue(-1, 2, 0), CHART_NO_MAXIMUM);
    EXPECT_EQ(q.GetMinValue(0, 3, 0), E);
    // A range outside the series returns E, which tells it apart from the -E of a backwards range.
    EXPECT_EQ(q.GetMaxMinValueIndex(0, 3, max, min, maxIndex, minIndex, 0), E);
    EXPECT_EQ(maxIndex, -1);
    EXPECT_EQ(CPacket().GetMaxIndex(0, 0), -1);
}
