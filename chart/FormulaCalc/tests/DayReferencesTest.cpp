// Base functions of trading days: the current day, the previous day and n days back, on
// minute bars of three days, on daily bars, against a numpy grouping of random days, and the
// daily price-limit tests.
#include "FamilyFixture.h"

#include <gtest/gtest.h>

namespace {

const Values kEleven(11, E);

} // namespace

TEST(DayReferences, CurrentAndEarlierDaysOfMinuteBars)
{
    CalculatorOnBars run(ThreeDays(), PPT_MINUTE);
    ExpectCases(run, {
            {"dayindex()", 0, {0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3}},
            // The current-day functions count from the first complete day.
            {"dayopen()", 4, {20, 20, 20, 30, 30, 30, 30}},
            {"dayhigh()", 4, {25, 25, 25, 35, 35, 35, 35}},
            {"daylow()", 4, {18, 18, 18, 26, 26, 26, 26}},
            {"dayclose()", 0, {9, 9, 9, 9, 19, 19, 19, 27, 27, 27, 27}},
            {"dayhighest()", 4, {22, 25, 25, 31, 33, 35, 35}},
            {"daylowest()", 4, {19, 19, 18, 29, 28, 28, 26}},
            {"daysum(v)", 0, {100, 200, 300, 400, 100, 200, 300, 100, 200, 300, 400}},
            {"daysum(1)", 0, {1, 2, 3, 4, 1, 2, 3, 1, 2, 3, 4}},
            // The previous complete day, from the second day change.
            {"predayhigh()", 7, {25, 25, 25, 25}},
            {"predaylow()", 7, {18, 18, 18, 18}},
            {"predayopen()", 7, {20, 20, 20, 20}},
            {"predaydate()", 7, {20240103, 20240103, 20240103, 20240103}},
            // Each day's first bar takes the close of the bar before it.
            {"predayclose()", 4, {9, 9, 9, 19, 19, 19, 19}},
            // Paired with the bars three bars back (the length of the second day).
            {"predayhighest()", 7, {22, 25, 25, 31}},
            {"predaylowest()", 7, {19, 19, 18, 18}},
            {"npredayopen(0)", 4, {20, 20, 20, 30, 30, 30, 30}},
            {"npredayopen(1)", 7, {20, 20, 20, 20}},
            {"npredayhigh(0)", 4, {25, 25, 25, 35, 35, 35, 35}},
            {"npredayhigh(1)", 7, {25, 25, 25, 25}},
            {"npredaylowest(0)", 4, {19, 19, 18, 29, 28, 28, 26}},
            {"npredaydate(0)", 4, {20240103, 20240103, 20240103, 20240104, 20240104, 20240104, 20240104}},
            {"npredaydate(1)", 7, {20240103, 20240103, 20240103, 20240103}},
            // Closes n days back count the incomplete first day.
            {"npredayclose(0)", 0, {9, 9, 9, 9, 19, 19, 19, 27, 27, 27, 27}},
            {"npredayclose(1)", 4, {9, 9, 9, 19, 19, 19, 19}},
            {"npredayclose(2)", 7, {9, 9, 9, 9}},
            {"npredayclose(3)", 11, {}},
            // Too few day changes: empty from the first bar.
            {"npredayhigh(2)", 0, kEleven},
            {"npredayhighest(2)", 0, kEleven},
    });

    // The last day's closes change with every tick: the day-change count says how many bars.
    EXPECT_GE(run.Run("dayclose()").GetDayChangeSize(), 4);
    EXPECT_GE(run.Run("npredayclose(0)").GetDayChangeSize(), 4);
    EXPECT_EQ(run.Run("predayclose()").GetDayChangeSize(), 0);

    // Recalculating the last bars only, the current day is the last day.
    run.calculator.SetCalcDataParsingORG(DPT_LAST_BAR);
    ExpectCases(run, {{"dayhigh()", 7, {35, 35, 35, 35}}, {"dayopen()", 7, {30, 30, 30, 30}}});
    run.calculator.SetCalcDataParsingORG(DPT_WHOLE);

    ExpectErrors(run, {
            {"npredayopen(-1)", "NPreDayOpen 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"npredayclose(-1)", "NPreDayClose 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"npredayhigh(-1)", "NPreDayHigh 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"npredaylow(-2)", "NPreDayLow 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"npredaydate(-1)", "NPreDayDate 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"npredayhighest(-1)", "NPreDayHighest 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"npredaylowest(-1)", "NPreDayLowest 함수의 기간에는 0이상의 정수를 사용하여야 합니다"},
            {"uplimitcandle(1)", "상한가는 일봉에만 적용가능합니다"},
            {"하한가(1)", "하한가는 일봉에만 적용가능합니다"},
    });

    // Without a chart store the day functions say so.
    CCalculator bare;
    bare.m_nDataCount = 3;
    bare.SetCalcInfoFormular("dayopen()");
    bare.Calculate(DPT_WHOLE, -1, 0);
    EXPECT_EQ(ErrorText(bare), "[Packet Error] dayopen Is NULL ");
}

TEST(DayReferences, DailyBars)
{
    CalculatorOnBars run(DailyRows());
    ExpectCases(run, {
            // Dates and extremes of earlier days are the columns shifted by bars.
            {"npredaydate(1)", 1, {20240102, 20240103, 20240104, 20240105, 20240108}},
            {"predaydate()", 1, {20240102, 20240103, 20240104, 20240105, 20240108}},
            {"npredayhighest(-1)", 0, {15, 15, 18, 19, 19, E}},
            {"predaylowest()", 1, {9, 12, 11, 11, 14}},
            {"dayhighest()", 0, {16, 15, 15, 18, 19, 19}},
            // The other functions see one day per bar.
            {"predayhigh()", 2, {15, 15, 18, 19}},
            {"predayclose()", 1, {13, 14, 12, 15, 17}},
            {"npredayopen(2)", 3, {13, 14, 12}},
    });
}

// Random days of 1 to 9 bars: numpy groups the bars by date and takes per-day values.
TEST(DayReferences, AgreeWithNumpyGrouping)
{
    std::vector<std::vector<double>> rows;
    const auto walk = RandomWalkRows(200, 99);
    std::uint32_t seed = 5;
    int day = 0;
    for (std::size_t i = 0; i < walk.size(); ++day) {
        seed = seed * 1664525u + 1013904223u;
        const int length = 1 + static_cast<int>(seed >> 28) % 9;
        const QDate date = QDate(2024, 1, 2).addDays(day);
        for (int minute = 0; minute < length && i < walk.size(); ++minute, ++i) {
            std::vector<double> row = walk[i];
            row[0] = (date.year() * 10000.0 + date.month() * 100 + date.day()) * 1000000 + 90000 + minute * 100;
            rows.push_back(row);
        }
    }
    CalculatorOnBars run(rows, PPT_MINUTE);
    const char* script = R"PY(
import sys
import numpy as np
rows = np.array([[float(v) for v in line.split()] for line in sys.stdin if line.strip()])
dt, o, h, l, c, v = rows.T
n = len(rows)
dates = np.floor(dt / 1e6 + 0.5).astype(np.int64)
starts = np.flatnonzero(np.r_[True, dates[1:] != dates[:-1]])
lengths = np.diff(np.r_[starts, n])
day = np.repeat(np.arange(len(starts)), lengths)
def out(case, start, values):
    print(case, start, ' '.join(repr(float(x)) for x in values[start:]))
def per_day(values, fold):
    return np.array([fold(values[s:s + k]) for s, k in zip(starts, lengths)])
def running(values, fold):
    return np.concatenate([fold.accumulate(values[s:s + k]) for s, k in zip(starts, lengths)])
f = starts[1]
out('dayindex', 0, np.arange(n) - starts[day])
out('dayopen', f, o[starts][day])
out('dayhigh', f, per_day(h, np.max)[day])
out('daylow', f, per_day(l, np.min)[day])
out('dayclose', 0, c[np.r_[starts[1:], n] - 1][day])
out('dayhighest', f, running(h, np.maximum))
out('daylowest', f, running(l, np.minimum))
out('daysum', 0, running(v, np.add))
out('predayhigh', starts[2], per_day(h, np.max)[np.maximum(day - 1, 0)])
out('predaylow', starts[2], per_day(l, np.min)[np.maximum(day - 1, 0)])
out('predayclose', starts[1], c[np.r_[starts[1:], n] - 1][np.maximum(day - 1, 0)])
for k in (2, 3):
    back = np.maximum(day - k, 0)
    out('npredayopen%d' % k, starts[k + 1], o[starts][back])
    out('npredayhigh%d' % k, starts[k + 1], per_day(h, np.max)[back])
    out('npredaylow%d' % k, starts[k + 1], per_day(l, np.min)[back])
    out('npredaydate%d' % k, starts[k + 1], dates[starts][back])
    out('npredayclose%d' % k, starts[k], c[np.r_[starts[1:], n] - 1][back])
)PY";
    QByteArray error;
    const auto reference = RunReference(QString::fromUtf8(script), RowsText(rows), &error);
    ASSERT_FALSE(reference.empty()) << error.toStdString();

    const std::pair<const char*, const char*> cases[] = {
            {"dayindex()", "dayindex"},       {"dayopen()", "dayopen"},
            {"dayhigh()", "dayhigh"},         {"daylow()", "daylow"},
            {"dayclose()", "dayclose"},       {"dayhighest()", "dayhighest"},
            {"daylowest()", "daylowest"},     {"daysum(v)", "daysum"},
            {"predayhigh()", "predayhigh"},   {"predaylow()", "predaylow"},
            {"predayclose()", "predayclose"}, {"npredayopen(2)", "npredayopen2"},
            {"npredayhigh(2)", "npredayhigh2"}, {"npredaylow(3)", "npredaylow3"},
            {"npredaydate(3)", "npredaydate3"}, {"npredayclose(2)", "npredayclose2"},
            {"npredayclose(3)", "npredayclose3"}, {"npredayopen(3)", "npredayopen3"},
    };
    for (const auto& [formula, name] : cases) {
        ASSERT_TRUE(reference.count(name)) << name;
        const Values& expected = reference.at(name);
        const CPacket result = run.Run(formula);
        EXPECT_EQ(ErrorText(run.calculator), "") << formula;
        EXPECT_EQ(result.GetStartIndex(), static_cast<int>(expected.front())) << formula;
        EXPECT_TRUE(Near(Computed(result), Values(expected.begin() + 1, expected.end()), 1e-12)) << formula;
    }
}

namespace {

// The limit price as a trader counts it: whole ticks from the base, each tick taken at the
// price before the step, as far as the bound allows.
double SteppedLimit(ENMarketCategoryType market, double base, bool up)
{
    const double bound = base * (up ? 1.15 : 0.85);
    double price = base;
    for (;;) {
        const double tick = CCalculator::GetMarketTickSize(market, price, -1);
        const double next = up ? price + tick : price - tick;
        if (up ? next > bound : next < bound)
            return price;
        price = next;
    }
}

} // namespace

TEST(DayReferences, DailyPriceLimits)
{
    // A stock market whose tick grows with the price (5 below 5000, 10 below 10000, 50 ...).
    const auto market = static_cast<ENMarketCategoryType>(1014);
    CalculatorOnBars run({{20240102, 0, 0, 0, 10000, 1},
                          {20240103, 0, 0, 0, 11500, 1},
                          {20240104, 0, 0, 0, 4990, 1},
                          {20240105, 0, 0, 0, 5730, 1},
                          {20240108, 0, 0, 0, 5010, 1},
                          {20240109, 0, 0, 0, 4260, 1}});
    run.calculator.SetMarketCategory(market, -1);
    ExpectCases(run, {
            {"uplimitcandle(1)", 1, {1, 0, 1, 0, 0}},
            {"상한가(1)", 1, {1, 0, 1, 0, 0}},
            {"downlimitcandle(1)", 1, {0, 0, 0, 0, 1}},
            {"dnlimitcandle(2)", 2, {0, 0, 0, 0}},
    });

    // Closes at and beside their limits over every tick band agree with stepping tick by tick.
    std::vector<std::vector<double>> rows;
    std::uint32_t seed = 17;
    double close = 3000;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int pick = static_cast<int>(seed >> 29);
        if (pick == 0)
            close = SteppedLimit(market, close, true);
        else if (pick == 1)
            close = SteppedLimit(market, close, false);
        else
            close = std::clamp(std::round(close * (0.9 + (seed >> 8) % 1000 / 5000.0) / 5) * 5, 1000.0, 900000.0);
        rows.push_back({20240101.0 + i, 0, 0, 0, close, 1});
    }
    CalculatorOnBars walk(rows);
    walk.calculator.SetMarketCategory(market, -1);
    for (const bool up : {true, false}) {
        const CPacket result = walk.Run(up ? "uplimitcandle(1)" : "downlimitcandle(1)");
        ASSERT_EQ(result.GetStartIndex(), 1);
        int hits = 0;
        for (int i = 1; i < 300; ++i) {
            const double expected = rows[i][4] == SteppedLimit(market, rows[i - 1][4], up) ? 1 : 0;
            EXPECT_EQ(result.GetValue(i), expected) << i;
            hits += expected == 1;
        }
        EXPECT_GT(hits, 10);
    }

    // Closes from which whole ticks cannot move (no price, a price past the ticks'
    // precision) end the search instead of stepping forever.
    CalculatorOnBars odd({{20240102, 0, 0, 0, E, 1},
                          {20240103, 0, 0, 0, 1e300, 1},
                          {20240104, 0, 0, 0, 1e18, 1},
                          {20240105, 0, 0, 0, -5, 1},
                          {20240108, 0, 0, 0, 0, 1}});
    odd.calculator.SetMarketCategory(market, -1);
    EXPECT_EQ(Computed(odd.Run("uplimitcandle(1)")), (Values{0, 0, 0, 0}));
    EXPECT_EQ(Computed(odd.Run("downlimitcandle(1)")), (Values{0, 0, 0, 0}));

    // One bar has no previous close; no bar has nothing.
    CalculatorOnBars one({{20240102, 0, 0, 0, 100, 1}});
    EXPECT_EQ(one.Run("uplimitcandle(1)").GetStartIndex(), CCalculator::kNoValidStart);
    EXPECT_EQ(ErrorText(one.calculator), "");
}
