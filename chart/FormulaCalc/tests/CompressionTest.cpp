// Timeframe compression: candles of calendar units or bar counts, right-aligned on the
// chart's bars, and DeCompress back onto the bars; against a numpy grouping of random bars.
#include "FamilyFixture.h"

#include <gtest/gtest.h>

TEST(Compression, CalendarUnitsAndCounts)
{
    CalculatorOnBars days(ThreeDays(), PPT_MINUTE);
    const CPacket closes = days.Run("compressc(day)");
    EXPECT_EQ(ErrorText(days.calculator), "");
    EXPECT_EQ(closes.GetPacketSize(), 11);
    EXPECT_EQ(closes.GetStartIndex(), 8);
    EXPECT_EQ(Computed(closes), (Values{9, 19, 27}));
    EXPECT_EQ(Computed(days.Run("종가압축(일)")), (Values{9, 19, 27}));
    EXPECT_EQ(Computed(days.Run("CompressO(DAY)")), (Values{10, 20, 30}));
    EXPECT_EQ(Computed(days.Run("compressd(day)")), (Values{20240102090300, 20240103090200, 20240104090300}));
    // Any other word means the hour: every day's 9 o'clock hour is a period of its own.
    EXPECT_EQ(Computed(days.Run("compressc(week)")), (Values{9, 19, 27}));
    EXPECT_EQ(Computed(days.Run("compressl(month)")), (Values{8}));

    // Each bar gets the close of its day; a period series that starts later starts the
    // result at the first bar of its first period.
    EXPECT_EQ(Computed(days.Run("decompress(compressc(day),compressd(day))")),
              (Values{9, 9, 9, 9, 19, 19, 19, 27, 27, 27, 27}));
    const CPacket previous = days.Run("분해(ref(compressc(day),1),compressd(day))");
    EXPECT_EQ(previous.GetStartIndex(), 4);
    EXPECT_EQ(Computed(previous), (Values{9, 9, 9, 19, 19, 19, 19}));

    CalculatorOnBars hours({{20240102090000, 1, 5, 1, 2, 10},
                            {20240102093000, 2, 7, 2, 3, 20},
                            {20240102100000, 3, 6, 3, 4, 30},
                            {20240102103000, 4, 4, 1, 5, 40}},
                           PPT_MINUTE);
    EXPECT_EQ(Computed(hours.Run("compressh(hour)")), (Values{7, 6}));
    EXPECT_EQ(Computed(hours.Run("거래량압축(시)")), (Values{30, 70}));

    // Groups of five from bar 0: 0-4, 5-9 and 10-11.
    CalculatorOnBars twelve(RandomWalkRows(12, 4));
    double v[3] = {0, 0, 0};
    double h[3] = {E, E, E};
    for (int i = 0; i < 12; ++i) {
        v[i / 5] += twelve.store->GetValue(PDT_VOLUME, i);
        h[i / 5] = i % 5 == 0 ? twelve.store->GetValue(PDT_HIGH, i) : std::max(h[i / 5], twelve.store->GetValue(PDT_HIGH, i));
    }
    const CPacket volumes = twelve.Run("compressv(5)");
    EXPECT_EQ(volumes.GetStartIndex(), 9);
    EXPECT_EQ(Computed(volumes), (Values{v[0], v[1], v[2]}));
    EXPECT_EQ(Computed(twelve.Run("compressh(5)")), (Values{h[0], h[1], h[2]}));

    // A count below 1 is refused.
    for (const char* formula : {"compressc(0)", "compressv(0.5)"}) {
        EXPECT_EQ(twelve.Run(formula).GetStartIndex(), CCalculator::kNoValidStart) << formula;
        EXPECT_EQ(ErrorText(twelve.calculator),
                  QString("[Value Error] %1: the number of bars to compress must be 1 or more")
                          .arg(QString(formula).section('(', 0, 0))
                          .toStdString());
    }

    // Without bars there is nothing to compress, and the call still closes cleanly.
    twelve.calculator.m_nDataCount = 0;
    for (const char* formula : {"compressc(day)", "compressv(5)", "decompress(compressc(day),compressd(day))"}) {
        EXPECT_EQ(twelve.Run(formula).GetPacketSize(), 0) << formula;
        EXPECT_EQ(ErrorText(twelve.calculator), "") << formula;
    }
}

// Random minute bars over forty days across a month and a year, 3 to 15 bars a day, 13
// minutes apart: numpy groups them by each unit and by a count.
TEST(Compression, AgreesWithNumpyGrouping)
{
    const auto walk = RandomWalkRows(360, 31);
    std::vector<std::vector<double>> rows;
    std::uint32_t seed = 8;
    for (int day = 0; rows.size() < walk.size(); ++day) {
        seed = seed * 1664525u + 1013904223u;
        const int length = 3 + static_cast<int>(seed >> 28) % 13;
        const QDate date = QDate(2023, 12, 20).addDays(day);
        for (int k = 0; k < length && rows.size() < walk.size(); ++k) {
            std::vector<double> row = walk[rows.size()];
            const int minutes = 9 * 60 + 13 * k;
            row[0] = (date.year() * 10000.0 + date.month() * 100 + date.day()) * 1000000
                     + (minutes / 60) * 10000 + (minutes % 60) * 100;
            rows.push_back(row);
        }
    }
    CalculatorOnBars run(rows, PPT_MINUTE);
    const char* script = R"PY(
import sys
import numpy as np
rows = np.array([[float(v) for v in line.split()] for line in sys.stdin if line.strip()])
n = len(rows)
dt = rows[:, 0].astype(np.int64)
date = dt // 1000000
keys = {'hour': dt // 10000, 'day': date, 'month': date // 100,
        'year': date // 10000, '7': np.arange(n) // 7}
folds = {'o': lambda g: g[0], 'h': np.max, 'l': np.min, 'c': lambda g: g[-1], 'v': np.sum, 'd': lambda g: g[-1]}
columns = {'d': 0, 'o': 1, 'h': 2, 'l': 3, 'c': 4, 'v': 5}
for unit, key in keys.items():
    starts = np.flatnonzero(np.r_[True, key[1:] != key[:-1]])
    for name, fold in folds.items():
        values = [fold(g) for g in np.split(rows[:, columns[name]], starts[1:])]
        print('%s_%s' % (name, unit), n - len(values), ' '.join(repr(float(x)) for x in values))
    # every bar holds the close of its period
    closes = [g[-1] for g in np.split(rows[:, 4], starts[1:])]
    lengths = np.diff(np.r_[starts, n])
    print('back_%s' % unit, 0, ' '.join(repr(float(x)) for x in np.repeat(closes, lengths)))
)PY";
    QByteArray error;
    const auto reference = RunReference(QString::fromUtf8(script), RowsText(rows), &error);
    ASSERT_FALSE(reference.empty()) << error.toStdString();

    for (const char* unit : {"hour", "day", "month", "year", "7"}) {
        for (const char* name : {"o", "h", "l", "c", "v", "d"}) {
            const std::string key = std::string(name) + "_" + unit;
            ASSERT_TRUE(reference.count(key)) << key;
            const Values& expected = reference.at(key);
            const QString formula = QString("compress%1(%2)").arg(name, unit);
            const CPacket result = run.Run(formula);
            EXPECT_EQ(ErrorText(run.calculator), "") << key;
            EXPECT_EQ(result.GetStartIndex(), static_cast<int>(expected.front())) << key;
            EXPECT_TRUE(Near(Computed(result), Values(expected.begin() + 1, expected.end()), 1e-12)) << key;
        }
        const Values& back = reference.at(std::string("back_") + unit);
        const CPacket result = run.Run(QString("decompress(compressc(%1),compressd(%1))").arg(unit));
        EXPECT_EQ(result.GetStartIndex(), 0) << unit;
        EXPECT_EQ(Computed(result), Values(back.begin() + 1, back.end())) << unit;
    }
}

// The same hour of two days is two candles, also when no bar lies between them.
TEST(Compression, HourOfTwoDaysIsTwoCandles)
{
    CalculatorOnBars hours({{20240102150000, 1, 5, 1, 2, 10},
                            {20240103150000, 2, 7, 2, 3, 20},
                            {20240103152000, 3, 6, 3, 4, 30},
                            {20250103150000, 4, 4, 1, 5, 40}},
                           PPT_MINUTE);
    EXPECT_EQ(Computed(hours.Run("compressv(hour)")), (Values{10, 50, 40}));
    EXPECT_EQ(Computed(hours.Run("compressd(시)")), (Values{20240102150000, 20240103152000, 20250103150000}));
    EXPECT_EQ(Computed(hours.Run("decompress(compressc(hour),compressd(hour))")), (Values{2, 4, 4, 5}));
}

// A day is the day of its own month and a month the month of its own year: bars of the same
// day of two months, or the same month of two years, are two candles, also when no bar lies
// between them.
TEST(Compression, DayAndMonthOfTwoPeriodsAreTwoCandles)
{
    struct Case {
        const char* formula;
        Values expected;
    };
    CalculatorOnBars days({{20240115090000, 1, 5, 1, 2, 10},
                           {20240215090000, 2, 7, 2, 3, 20},
                           {20240215093000, 3, 6, 3, 4, 30},
                           {20250215090000, 4, 4, 1, 5, 40}},
                          PPT_MINUTE);
    for (const Case& c : {Case{"compressv(day)", {10, 50, 40}},
                          Case{"compressd(일)", {20240115090000, 20240215093000, 20250215090000}},
                          Case{"decompress(compressc(day),compressd(day))", {2, 4, 4, 5}},
                          Case{"compressv(month)", {10, 50, 40}},
                          Case{"compresso(월)", {1, 2, 4}},
                          Case{"compressv(year)", {60, 40}}}) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(Computed(days.Run(c.formula)), c.expected);
    }
}
