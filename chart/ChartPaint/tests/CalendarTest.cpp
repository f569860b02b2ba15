// Dates beyond the data: calendar steps after the last visible bar and before the first,
// month lengths and the time axis labels, checked against Python's datetime.
#include "ExternalTool.h"
#include "PaneFixture.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// A one-block pane whose bars carry the given dates. The tests pass period 2 for minutes, 4 for
// daily, 5 for weekly and 6 for monthly bars.
struct CalendarPane : PaneFixture {
    CalendarPane(int period, std::initializer_list<double> dates) : PaneFixture(1)
    {
        pane.SetPacketPeriodType(period);
        Bars(dates);
    }
    int End() const { return pane.GetEndIndex(); }
};

// Python's answers, one "<key> <value>" a line.
QMap<QString, double> Python(const QString& script)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script});
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failed run
    // the callers' checks on the number of answers stop the test.
    EXPECT_TRUE(run.ok()) << run.err.constData();
    QMap<QString, double> answers;
    // Skipping empty parts drops the piece after the last newline. A date-time of 14 digits still
    // fits a double exactly, so the answers can be compared with EXPECT_EQ.
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        answers.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1, 1).toDouble());
    return answers;
}

} // namespace

TEST(Calendar, MonthLengthsFollowTheGregorianCalendar)
{
    const QMap<QString, double> days = Python(QStringLiteral(
        "import calendar\n"
        "for y in (1900, 2000, 2023, 2024, 2100, 2400):\n"
        "    for m in range(1, 13): print(f'{y}{m:02d} {calendar.monthrange(y, m)[1]}')\n"));
    // Six years of twelve months. Without this check an empty answer would let the loop below pass
    // without testing anything.
    ASSERT_EQ(days.size(), 72);
    CalendarPane f(4, {20240102});
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const double month = it.key().toDouble();
        // The key 202402 becomes 20240215, a day in the middle of the month.
        EXPECT_EQ(f.pane.GetMonthDateCount(month * 100 + 15), int(it.value())) << it.key().toStdString();
        // The same month as a 14-digit date-time: 202402 becomes 20240210093000, half past nine on
        // the 10th.
        EXPECT_EQ(f.pane.GetMonthDateCount((month * 100 + 10) * 1000000.0 + 93000), int(it.value()))
            << it.key().toStdString() << " as a date-time";
    }
}

TEST(Calendar, PostSpanStepsMatchPythonDateArithmetic)
{
    // Daily and weekly steps from month ends and a leap day, five-minute steps over midnight
    // and a year end.
    const QMap<QString, double> expected = Python(QStringLiteral(
        "import datetime as dt\n"
        "for last in ('20170131', '20160228', '20161231', '20240229'):\n"
        "    d = dt.datetime.strptime(last, '%Y%m%d')\n"
        "    for n in (1, 3, 29, 40):\n"
        "        print(f'd{last}+{n}', (d + dt.timedelta(days=n)).strftime('%Y%m%d'))\n"
        "        print(f'w{last}+{n}', (d + dt.timedelta(days=7 * n)).strftime('%Y%m%d'))\n"
        "t = dt.datetime(2017, 12, 31, 23, 50)\n"
        "for n in (1, 2, 7, 300):\n"
        "    print(f'm+{n}', (t + dt.timedelta(minutes=5 * n)).strftime('%Y%m%d%H%M%S'))\n"));
    // Four dates by four step counts, daily and weekly, make 32 answers; the minute steps add 4.
    ASSERT_EQ(expected.size(), 36);
    for (const double last : {20170131.0, 20160228.0, 20161231.0, 20240229.0}) {
        // With a single bar the end index is that bar, so End() + n lies n steps past its date.
        CalendarPane daily(4, {last});
        CalendarPane weekly(5, {last});
        for (const int n : {1, 3, 29, 40}) {
            // Format 'f' without decimals writes 20170131 in full, as in Python's keys. The
            // default format would give an exponent, and the lookup would then return 0.
            const QString step = QStringLiteral("%1+%2").arg(last, 0, 'f', 0).arg(n);
            EXPECT_EQ(daily.pane.GetPostSpanDateTime(daily.End() + n), expected.value(QLatin1Char('d') + step))
                << step.toStdString();
            EXPECT_EQ(weekly.pane.GetPostSpanDateTime(weekly.End() + n), expected.value(QLatin1Char('w') + step))
                << step.toStdString();
        }
    }
    CalendarPane minutes(2, {20171231235000});
    // Sets five-minute steps. The longest case, 300 steps, is 25 hours and leads from 23:50 on 31
    // December to 00:50 on 2 January.
    minutes.pane.SetPacketFreqValues(2, 5);
    for (const int n : {1, 2, 7, 300})
        EXPECT_EQ(minutes.pane.GetPostSpanDateTime(minutes.End() + n), expected.value(QStringLiteral("m+%1").arg(n)))
            << n;
}

TEST(Calendar, SpanEdgesBeforeAndAfterTheData)
{
    CalendarPane daily(4, {20170101, 20170120});
    // Makes the first bar the last visible one, so steps count from 20170101 although the data
    // goes on to 20170120.
    daily.pane.SetEndIndex(0);
    EXPECT_EQ(daily.pane.GetPostSpanDateTime(3), 20170104);
    EXPECT_EQ(daily.pane.GetPostSpanDateTime(-3), 20170104) << "left of the last bar: as far right";
    EXPECT_EQ(daily.pane.GetPostSpanDateTimeIndex(20170101), 0) << "the last bar's own date";
    EXPECT_EQ(daily.pane.GetPostSpanDateTimeIndex(20170104), 3);

    // 14 calendar days before the first bar are 10 trading days; one day before is one bar.
    EXPECT_EQ(daily.pane.GetPreSpanDateTimeIndex(20161218), -10);
    // Five trading days in seven would make one calendar day less than a whole bar, yet the
    // expected answer is a full bar back.
    EXPECT_EQ(daily.pane.GetPreSpanDateTimeIndex(20161231), -1);
    CalendarPane special(4, {20170101});
    special.pane.SetAnalysisChart(1);
    EXPECT_EQ(special.pane.GetPreSpanDateTimeIndex(20161231), -1);
    CalendarPane minutes(2, {20170103153000});
    EXPECT_EQ(minutes.pane.GetPreSpanDateTimeIndex(20170103152500), -1) << "intraday";

    CalendarPane monthly(6, {20170201});
    // From 1 February, 28 days lead to 1 March and 28 more to 29 March; the second step does not
    // take March's 31 days.
    EXPECT_EQ(monthly.pane.GetPostSpanDateTime(2), 20170329) << "two steps of February's 28 days";
    // 15 March lies 42 days after the bar, past the first 28-day step but short of the second.
    EXPECT_EQ(monthly.pane.GetPostSpanDateTimeIndex(20170315), 1) << "inside the next month";

    CalendarPane fiveMinutes(2, {20170103153000});
    fiveMinutes.pane.SetPacketFreqValues(2, 5);
    EXPECT_EQ(fiveMinutes.pane.GetPostSpanDateTime(1), 20170103153500);

    // A minute pane whose bar has only the eight digits of a date, which gives the minute steps no
    // time to start from.
    CalendarPane dateOnly(2, {20170103});
    EXPECT_EQ(dateOnly.pane.GetPostSpanDateTime(4), 20170103) << "no time of day: unchanged";
    EXPECT_EQ(dateOnly.pane.GetPostSpanDateTimeIndex(20170102), 0);
    EXPECT_EQ(dateOnly.pane.GetPostSpanDateTimeIndex(20170105), 999);
}

TEST(Calendar, PeriodDifferenceLabels)
{
    // A step from prev to cur and the label expected for it; force 1 asks for a label even where
    // no boundary is crossed.
    struct Case {
        int period;
        double prev, cur;
        int force;
        const char* label;
    };
    // The largest change decides: 20171229 to 20180102 changes both year and month but shows only
    // the year. In minute bars a new day shows day and time, a new hour shows the time, and 09:00
    // to 09:30 stays empty unless forced.
    const Case cases[] = {
        {4, 20171229, 20180102, 0, "2018"},
        {4, 20180131, 20180201, 0, "02/01"},
        {4, 20180102, 20180103, 0, ""},
        {4, 20180102, 20180103, 1, "01/03"},
        {2, 20180102153000, 20180103090000, 0, "03-09:00"},
        {2, 20180103090000, 20180103093000, 0, ""},
        {2, 20180103090000, 20180103093000, 1, "09:30"},
        {2, 20180103093000, 20180103100000, 0, "10:00"},
    };
    for (const Case& c : cases) {
        // Each case gets its own pane, because the period type is set when the pane is built.
        CalendarPane f(c.period, {c.prev});
        EXPECT_EQ(f.pane.GetPeriodDifference(c.prev, c.cur, c.force), QString::fromLatin1(c.label))
            << c.prev << " -> " << c.cur;
    }
}
