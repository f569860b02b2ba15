// Base functions over windows of bars: moving and block extremes, percentiles and
// correlation, on the six daily bars (high 16 15 15 18 19 19, low 9 12 11 11 14 15,
// close 13 14 12 15 17 16) and against numpy on a random walk.
#include "FamilyFixture.h"

#include <gtest/gtest.h>

TEST(WindowFunctions, ExtremesPercentilesAndCorrelation)
{
    CalculatorOnBars run(DailyRows());
    ExpectCases(run, {
            {"highest(h,5)", 4, {19, 19}},
            {"HIGHEST(h,1)", 0, {16, 15, 15, 18, 19, 19}},
            {"최저값(l,2)", 1, {9, 11, 11, 11, 14}},
            // A period longer than the data: the last bar's window reaches before bar 0,
            // which is empty and wins as the highest, loses as the lowest.
            {"highest(c,10)", 5, {E}},
            {"lowest(c,10)", 5, {12}},
            // A period series: from bar 0, the same as the constant period once it fits.
            {"highest(c,c*0+3)", 0, {E, E, 14, 15, 17, 17}},
            {"lowest(c,c*0+3)", 0, {13, 13, 12, 12, 12, 15}},
            // Blocks of four laid forward: the short last block reads past the last bar.
            {"highestperiod(h,4,0)", 0, {18, 18, 18, 18, E, E}},
            {"lowestperiod(l,4,0)", 0, {9, 9, 9, 9, 14, 14}},
            // Laid backward from the last bar: the short block is the first one.
            {"기간최고값(h,4,1)", 0, {16, 16, 19, 19, 19, 19}},
            {"기간최저값(l,4,1)", 0, {9, 9, 11, 11, 11, 11}},
            {"highestperiod(h,1,0)", 0, {16, 15, 15, 18, 19, 19}},
            // The median of five, inclusive and exclusive.
            {"percentile(c,5,0.5,1)", 4, {14, 15}},
            {"Percentile(c,5,0.5,0)", 4, {14, 15}},
            {"percentile(c,5,0.25,0)", 4, {12.5, 13}},
            {"percentile(c,5,1,1)", 4, {17, 17}},
            // An exclusive rank below the first value has no value (not a huge number).
            {"percentile(c,5,0.1,0)", 4, {E, E}},
            {"correlation(c,c,3)", 2, {1, 1, 1, 1}},
            {"correlation(c,-c,4)", 3, {-1, -1, -1}},
    });

    ExpectErrors(run, {
            {"highest(c)", "[Syntax Error] need period"},
            {"lowestperiod(c)", "[Syntax Error] need period"},
            {"percentile(c)", "[Syntax Error] need period"},
            {"percentile(c,5,1.5,1)", "[Syntax Error] 'Percentile' Ratio must be between 0.0 and 1.0"},
            {"percentile(c,5,0.5)", "[Syntax Error] 'Percentile' 변수는 4개입니다.(EX:Percentile(C,Period,Ratio,bINC))"},
            {"percentile(c,5,0.5,1,2)", "[Syntax Error] 'Percentile' 변수는 4개입니다.(EX:Percentile(C,Period,Ratio,bINC))"},
            {"correlation(c,o,0)", "Correlation 함수는 최소기간이 1이상의 값을 사용하여야 합니다"},
    });
}

TEST(WindowFunctions, CorrelationOfWindowsWithoutValues)
{
    // A window that holds an empty value has no correlation; later windows are not spoilt.
    CalculatorOnBars run(RandomWalkRows(12, 7));
    const CPacket result = run.Run("correlation(if(barindex()!=4,c),o,3)");
    EXPECT_EQ(result.GetStartIndex(), 2);
    const Values values = Computed(result);
    ASSERT_EQ(values.size(), 10u);
    for (int i : {2, 3, 4})
        EXPECT_EQ(values[static_cast<std::size_t>(i)], E) << i;
    const CPacket clean = run.Run("correlation(c,o,3)");
    for (int i : {0, 1, 5, 6, 7, 8, 9})
        EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(i)], Computed(clean)[static_cast<std::size_t>(i)]) << i;
}

// Moving sums, extremes (fixed and varying periods), percentiles (short windows sorted, long
// ones sliding) and correlations of 400 random-walk bars against numpy's sliding windows.
TEST(WindowFunctions, AgreeWithNumpy)
{
    const auto rows = RandomWalkRows(400, 20240101);
    CalculatorOnBars run(rows);
    const char* script = R"PY(
import sys
import numpy as np
from numpy.lib.stride_tricks import sliding_window_view as windows
rows = np.array([[float(v) for v in line.split()] for line in sys.stdin if line.strip()])
o, c = rows[:, 1], rows[:, 4]
def out(case, values):
    print(case, ' '.join('E' if v is None else repr(float(v)) for v in values))
for p in (1, 5, 16, 17, 20, 60):
    out('sum%d' % p, windows(c, p).sum(axis=1))
    out('highest%d' % p, windows(c, p).max(axis=1))
    out('lowest%d' % p, windows(c, p).min(axis=1))
    for r in (0.0, 0.3, 0.5, 0.9, 1.0):
        out('pctinc%d_%g' % (p, r), np.percentile(windows(c, p), r * 100, axis=1, method='linear'))
        # the exclusive rank (p + 1) r must stand between the first and the last value
        inside = 1 <= (p + 1) * r <= p
        out('pctexc%d_%g' % (p, r), [np.percentile(w, r * 100, method='weibull') if inside else None
                                     for w in windows(c, p)])
    if p > 1:
        out('corr%d' % p, [np.corrcoef(a, b)[0, 1] for a, b in zip(windows(c, p), windows(o, p))])
# a period that changes with the bar: 1 + bar % 7; windows reaching before bar 0 are empty
# for the highest and shortened for the lowest
hi, lo = [], []
for i in range(len(c)):
    n = 1 + i % 7
    w = c[max(0, i - n + 1):i + 1]
    hi.append(None if i - n + 1 < 0 else w.max())
    lo.append(w.min())
out('highestvar', hi)
out('lowestvar', lo)
)PY";
    QByteArray error;
    const auto reference = RunReference(QString::fromUtf8(script), RowsText(rows), &error);
    ASSERT_FALSE(reference.empty()) << error.toStdString();

    const auto check = [&](const QString& formula, const std::string& name, int start, double tolerance) {
        const CPacket result = run.Run(formula);
        ASSERT_EQ(ErrorText(run.calculator), "") << formula.toStdString();
        ASSERT_TRUE(reference.count(name)) << name;
        EXPECT_EQ(result.GetStartIndex(), start) << formula.toStdString();
        EXPECT_TRUE(Near(Computed(result), reference.at(name), tolerance)) << formula.toStdString();
    };
    for (int p : {1, 5, 16, 17, 20, 60}) {
        const QString n = QString::number(p);
        const std::string suffix = std::to_string(p);
        check("sum(c," + n + ")", "sum" + suffix, p - 1, 1e-12);
        check("highest(c," + n + ")", "highest" + suffix, p - 1, 0);
        check("lowest(c," + n + ")", "lowest" + suffix, p - 1, 0);
        for (const char* r : {"0", "0.3", "0.5", "0.9", "1"}) {
            check("percentile(c," + n + "," + r + ",1)", "pctinc" + suffix + "_" + r, p - 1, 1e-12);
            check("percentile(c," + n + "," + r + ",0)", "pctexc" + suffix + "_" + r, p - 1, 1e-12);
        }
        if (p > 1)
            check("correlation(c,o," + n + ")", "corr" + suffix, p - 1, 1e-9);
    }
    check("highest(c,1+barindex()%7)", "highestvar", 0, 0);
    check("lowest(c,1+barindex()%7)", "lowestvar", 0, 0);
}
