// The series class: broadcasting, the dimension error, division and remainder by 0, lags,
// the cached extremes and the rolling and cumulative statistics.
#include "OptionMath/SOVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

SOVector Series(const std::vector<double>& values, int start = 0)
{
    // The int 0 makes an empty series for Add to fill, while a double makes a single value that
    // answers every index.
    SOVector v(0);
    for (double x : values)
        v.Add(x);
    // Elements before the start index keep their places but count as undefined: with start 1, the
    // first value given stays at index 0 and Defined leaves it out.
    v.SetStartIndex(start);
    return v;
}

// The defined elements, from the start index on.
std::vector<double> Defined(const SOVector& v)
{
    std::vector<double> values;
    // A start index at or past the size gives an empty list, which is how a statistic without
    // results shows here.
    for (int i = v.GetStartIndex(); i < v.GetSize(); ++i)
        values.push_back(v[i]);
    return values;
}

TEST(SOVector, OperatorsBroadcastAndRecordTheDimensionError)
{
    const SOVector five = Series({1, 2, 3, 4, 5});
    const SOVector plus = five + 2.0;
    EXPECT_TRUE(plus.IsVector());
    EXPECT_EQ(Defined(plus), (std::vector<double>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Defined(10.0 - five), (std::vector<double>{9, 8, 7, 6, 5}));

    // The shorter operand counts as 0 past its end, so the last two sums are 4 + 0 and 5 + 0; the
    // error is recorded in the result.
    const SOVector sum = five + Series({10, 20, 30});
    EXPECT_EQ(sum.GetSize(), 5);
    EXPECT_EQ(sum.GetLastError(), L"SOVector dimensions do not match in + operator.\n");
    EXPECT_EQ(Defined(sum), (std::vector<double>{11, 22, 33, 4, 5}));
    // A one-element series meets any size without the error.
    EXPECT_EQ((five * Series({2})).GetErrorCount(), 0);

    // The larger start index wins; "/" and "%" by 0 give 0; "%" truncates first.
    const SOVector divisor = Series({1, 0, 2, 0, 4}, 1);
    EXPECT_EQ((five / divisor).GetStartIndex(), 1);
    // From index 1 on: 2 / 0 gives 0, 3 / 2 gives 1.5, 4 / 0 gives 0 and 5 / 4 gives 1.25.
    EXPECT_EQ(Defined(five / divisor), (std::vector<double>{0, 1.5, 0, 1.25}));
    // 7.9 % 2.6 is taken as 7 % 2 = 1, and 0.4 truncates to 0, so the last remainder is one by 0.
    EXPECT_EQ(Defined(Series({7.9, -7.9, 5}) % Series({2.6, 2.6, 0.4})), (std::vector<double>{1, -1, 0}));

    const SOVector a = Series({1, 2, 3, 0});
    const SOVector b = Series({2, 2, 1, 0});
    struct Case {
        const char* name;
        SOVector result;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"<", a < b, {1, 0, 0, 0}},  {"<=", a <= b, {1, 1, 0, 1}}, {">", a > b, {0, 0, 1, 0}},
        {">=", a >= b, {0, 1, 1, 1}}, {"==", a == b, {0, 1, 0, 1}}, {"!=", a != b, {1, 0, 1, 0}},
        {"&&", a && b, {1, 1, 1, 0}}, {"||", a || SOVector(0.0), {1, 1, 1, 0}}, {"!", !a, {0, 0, 0, 1}},
        {"-", -a, {-1, -2, -3, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Defined(c.result), c.expected) << c.name;

    // Compound operators read the right operand writably: its missing index is recorded there.
    SOVector grown = Series({1, 2});
    SOVector right = Series({3, 4, 5});
    grown += right;
    EXPECT_EQ(Defined(grown), (std::vector<double>{4, 6, 5}));
    SOVector scalar(2.0);
    scalar *= right;
    EXPECT_TRUE(scalar.IsVector());
    EXPECT_EQ(Defined(scalar), (std::vector<double>{6, 8, 10}));
    // Elements gained by growing count as 0, whatever an earlier, longer size left there.
    SOVector shrunk = Series({1, 2, 9});
    shrunk.SetSize(2);
    shrunk += right;
    // Had the old 9 survived SetSize, the last element would be 9 + 5 = 14.
    EXPECT_EQ(Defined(shrunk), (std::vector<double>{4, 6, 5}));
    SOVector longer = Series({1, 2, 3, 4});
    longer /= right;
    EXPECT_EQ(right.GetLastError(), L"Index Out Of Range");
    // The divisor missing at index 3 reads as 0, so 4 / 0 gives 0.
    EXPECT_EQ(longer[3], 0);
}

TEST(SOVector, AccessLagsAndStorage)
{
    SOVector v = Series({5, 6, 7, 8});
    // Four elements end at index 3; this single bad read accounts for the error count of 1 below.
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(v.GetLastError(), L"Index Out Of Range");
    EXPECT_EQ(v.GetErrorCount(), 1);
    // A value written through an invalid index never shows at another one.
    v[9] = 42;
    EXPECT_EQ(v[10], 0);

    // A positive lag moves values to later indexes: element i is v[i - 2], so the first two are
    // undefined. A negative lag looks ahead and shortens the series instead.
    const SOVector back = v(2);
    EXPECT_EQ(back.GetStartIndex(), 2);
    EXPECT_EQ(Defined(back), (std::vector<double>{5, 6}));
    const SOVector ahead = v(-1);
    EXPECT_EQ(ahead.GetSize(), 3);
    EXPECT_EQ(Defined(ahead), (std::vector<double>{6, 7, 8}));

    // The second argument counts back from the newest element: 0 is index 3, 3 is index 0, and 4
    // lies before the first element, so that update changes nothing.
    v.Update(1, 0);
    v.Update(2, 3);
    v.Update(9, 4);
    EXPECT_EQ(Defined(v), (std::vector<double>{2, 6, 7, 1}));
    SOVector front = Series({1, 2}, 1);
    // The inserted elements go in front and bring their start index along: v holds 1, 2, 2, 6, 7,
    // 1, with the leading 1 undefined.
    v.Insert(front);
    EXPECT_EQ(v.GetSize(), 6);
    EXPECT_EQ(v.GetStartIndex(), 1);
    EXPECT_EQ(Defined(v), (std::vector<double>{2, 2, 6, 7, 1}));
    // An index is clamped to the defined range, here 1 to 5.
    EXPECT_EQ(v.GetIndexBound(-3), 1);
    EXPECT_EQ(v.GetIndexBound(99), 5);

    // Growth keeps every element across the 1000-element steps.
    SOVector many(0);
    for (int i = 0; i < 2500; ++i)
        many.Add(i);
    EXPECT_EQ(many[0], 0);
    EXPECT_EQ(many[1999], 1999);
    EXPECT_EQ(many[2499], 2499);

    const SOVector single(4.0);
    EXPECT_FALSE(single.IsVector());
    EXPECT_EQ(single[123], 4);
    SOVector copy;
    copy = single;
    EXPECT_EQ(copy[7], 4);
    copy = 3.0;
    EXPECT_EQ(copy[-1], 3);

    const SOVector sorted = Series({1, 3, 3, 8, 12}, 1);
    EXPECT_EQ(sorted.FindPos(8), 3);
    // The value 1 exists only at index 0, before the start index, so it is not found.
    EXPECT_EQ(sorted.FindPos(1), -1);
    EXPECT_EQ(sorted.FindNearPos(0), 1);
    EXPECT_EQ(sorted.FindNearPos(20), 4);
    // Between two elements the higher one is taken, not the closer: 5 is nearer to the 3 at index
    // 2, yet the answer is the 8 at index 3.
    EXPECT_EQ(sorted.FindNearPos(5), 3);
    EXPECT_EQ(sorted.FindNearPos(8), 3);
    const SOVector sparse = Series({0, 0, 4, 0, 6, 0});
    EXPECT_EQ(sparse.GetFirstNonZeroValue(), 4);
    EXPECT_EQ(sparse.FindFirstNonZeroIndex(3), 4);
    EXPECT_EQ(sparse.FindPrevNonZeroIndex(3), 2);
    EXPECT_EQ(sparse.FindPrevNonZeroIndex(1), -1);
}

TEST(SOVector, CachedExtremesFollowGrowthAndAnUpdateOfTheNewest)
{
    SOVector empty(0);
    // With nothing to search, the results are these huge sentinels and the index is -1.
    EXPECT_EQ(empty.GetMin(0, 9, 1), 1e38);
    EXPECT_EQ(empty.GetMinIndex(), -1);
    EXPECT_EQ(empty.GetMax(0, 9, 1), -1e38);

    SOVector v = Series({5, 4, 3});
    // These queries come before the updates on purpose: they fill the cache that the updates must
    // then correct.
    EXPECT_EQ(v.GetMin(0, 2), 3);
    EXPECT_EQ(v.GetMinIndex(), 2);
    EXPECT_EQ(v.GetMax(0, 2), 5);
    // The newest element, the cached minimum, goes up: the minimum is the next lowest.
    v.Update(10, 0);
    EXPECT_EQ(v.GetMin(0, 2), 4);
    EXPECT_EQ(v.GetMinIndex(), 1);
    EXPECT_EQ(v.GetMax(0, 2), 10);
    EXPECT_EQ(v.GetMaxIndex(), 2);
    // And back down: the cache's maximum sits on the newest element.
    v.Update(0, 0);
    EXPECT_EQ(v.GetMax(0, 2), 5);
    EXPECT_EQ(v.GetMin(0, 2), 0);
    // A window that grows at its end scans the new element.
    v.Add(-1);
    v.Add(7);
    EXPECT_EQ(v.GetMin(0, 4), -1);
    EXPECT_EQ(v.GetMinIndex(), 3);
    EXPECT_EQ(v.GetMax(0, 4), 7);
    // A narrower window must not reuse the wider one's 7: indexes 1 to 3 hold 4, 0 and -1.
    EXPECT_EQ(v.GetMax(1, 3), 4);
    EXPECT_EQ(v.GetMax(1, 3, 1), 4);
}

TEST(SOVector, RollingAndCumulativeStatistics)
{
    SOVector avg;
    avg.CalcAvg(Series({1, 2, 3, 4}), 3);
    EXPECT_EQ(avg.GetStartIndex(), 2);
    EXPECT_EQ(Defined(avg), (std::vector<double>{2, 3}));

    SOVector high;
    high.CalcHighest(Series({5, 1, 4}), 2);
    EXPECT_EQ(Defined(high), (std::vector<double>{5, 4}));
    SOVector low;
    low.CalcLowest(Series({1, 5, 4, 6}, 0), 2);
    EXPECT_EQ(Defined(low), (std::vector<double>{1, 4, 4}));
    SOVector one;
    one.CalcLowest(Series({3, 2}), 1);
    EXPECT_EQ(Defined(one), (std::vector<double>{3, 2}));

    SOVector sum;
    // The undefined 9 enters no window, so the first full one is 1 + 2 at index 2.
    sum.CalcSum(Series({9, 1, 2, 3, 4}, 1), 2);
    EXPECT_EQ(sum.GetStartIndex(), 2);
    EXPECT_EQ(Defined(sum), (std::vector<double>{3, 5, 7}));

    SOVector deviation;
    deviation.CalcStdev(Series({2, 4, 4, 4, 5, 5, 7, 9}), 8);
    // The sample deviation: the mean is 5, the squared differences add up to 32, and the divisor
    // is 8 - 1 = 7.
    EXPECT_NEAR(deviation[7], std::sqrt(32.0 / 7), 1e-12);
    deviation.CalcStdev(Series({3, 3, 3}), 2);
    EXPECT_EQ(Defined(deviation), (std::vector<double>{0, 0}));
    deviation.CalcStdev(Series({3, 4}), 1);
    // One term makes the divisor 0, and NaN equals nothing, itself included, so isnan has to test
    // it.
    EXPECT_TRUE(std::isnan(deviation[0]));

    SOVector none;
    none.CalcSum(Series({1, 2}), 0);
    EXPECT_EQ(none.GetLastError(), L"Terms Less Than 1");
    // A start index far beyond the size leaves no element defined.
    EXPECT_EQ(none.GetStartIndex(), 10000000);
    none.CalcAvg(Series({1, 2}), 3);
    EXPECT_EQ(none.GetSize(), 2);
    EXPECT_TRUE(Defined(none).empty());

    // A statistic of the series itself matches the same statistic of a copy.
    using Statistic = void (SOVector::*)(const SOVector&, int);
    const struct {
        const char* name;
        Statistic calc;
    } statistics[] = {
        {"highest", &SOVector::CalcHighest}, {"lowest", &SOVector::CalcLowest}, {"sum", &SOVector::CalcSum},
        {"average", &SOVector::CalcAvg},     {"stdev", &SOVector::CalcStdev},   {"cumulative sum", &SOVector::CalcCumSum},
        {"cumulative average", &SOVector::CalcCumAvg},
    };
    for (const auto& statistic : statistics) {
        const SOVector source = Series({4, 9, 1, 7, 3, 8}, 1);
        SOVector expected;
        (expected.*statistic.calc)(source, 3);
        SOVector itself = source;
        (itself.*statistic.calc)(itself, 3);
        EXPECT_EQ(itself.GetStartIndex(), expected.GetStartIndex()) << statistic.name;
        EXPECT_EQ(Defined(itself), Defined(expected)) << statistic.name;
    }

    SOVector cumulative;
    // A single value has no length of its own, so the last argument sets it.
    cumulative.CalcCumAvg(SOVector(4.0), 3);
    EXPECT_EQ(Defined(cumulative), (std::vector<double>{4, 4, 4}));
    cumulative.CalcCumSum(SOVector(4.0), 3);
    EXPECT_EQ(Defined(cumulative), (std::vector<double>{4, 8, 12}));
    cumulative.CalcCumSum(Series({4}), 3);
    // Unlike the single value above, a one-element series is not repeated: the missing elements
    // add 0 and the sum stays 4.
    EXPECT_EQ(Defined(cumulative), (std::vector<double>{4, 4, 4}));
    cumulative.CalcCumAvg(Series({7, 2, 4, 6}, 1), 0);
    // The running averages skip the undefined 7: 2, then 6 / 2 = 3, then 12 / 3 = 4.
    EXPECT_EQ(Defined(cumulative), (std::vector<double>{2, 3, 4}));
    cumulative.CalcCumSum(SOVector(4.0), -1);
    EXPECT_EQ(cumulative.GetLastError(), L"Max Size Can't Minus");
}

} // namespace
