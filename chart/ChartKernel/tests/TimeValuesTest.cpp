/*
 * Checks the functions that keep a time as decimal digits in a double, 20180227 for a date and
 * 20180227093000 for a date with its time. Tables run the field and calendar functions through one
 * pointer type; the stepping functions are checked call by call, since seconds, minutes and days
 * have to carry into the digits above them. Most inputs are fixed, but one test reads the real
 * clock and another changes the time zone of the whole process for its duration.
 */
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/TimeValues.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

// One row of a table: functions of the same signature can share a loop, and the name tells which
// row failed.
struct FieldCase {
    const char* name;
    int (*function)(double);
    double value;
    int expected;
};

// Runs a body with the machine's time zone set to a zone that changes its clocks for
// daylight saving (a rule written out, so no zone files are needed), then restores it.
void withDaylightSavingZone(const std::function<void()>& body)
{
    const QByteArray old = qgetenv("TZ");
    // qgetenv gives the same empty array for an unset variable and an empty one, so whether it was
    // set is kept apart and an unset TZ is unset again.
    const bool had = qEnvironmentVariableIsSet("TZ");
    // Clocks change on the second Sunday of March and the first Sunday of November: 11 March and 4
    // November in 2018, the days the test below uses.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    // The C library takes over a changed TZ here, and again after the restore.
    tzset();
    body();
    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace

TEST(TimeValues, FieldsUseTheirRoundingConstants)
{
    // 27 February 2018, 09:30:00. The results are digit groups too: GetDay gives yymmdd,
    // GetHalfHour rounds 09:45 down to 930, and GetCompHalfHour puts the day in front, 270930, so
    // that the same half hour of two days in a month differs.
    const double dateTime = 20180227093000.0;
    const FieldCase cases[] = {
        {"GetYear", GetYear, dateTime, 2018},
        {"GetYear2", GetYear2, dateTime, 18},
        {"GetMonth", GetMonth, dateTime, 2},
        {"GetDate", GetDate, dateTime, 27},
        {"GetHour", GetHour, dateTime, 9},
        {"GetMinute", GetMinute, dateTime, 30},
        {"GetSecond", GetSecond, dateTime, 0},
        {"GetTime", GetTime, dateTime, 93000},
        {"GetYearMonthDay", GetYearMonthDay, dateTime, 20180227},
        {"GetDay", GetDay, dateTime, 180227},
        {"GetHalfHour", GetHalfHour, 20180227094500.0, 930},
        {"GetHalfHour 10:00", GetHalfHour, 20180227100000.0, 1000},
        {"GetCompHalfHour", GetCompHalfHour, 20180227094500.0, 270930},
        {"GetCompMinute", GetCompMinute, 20180227094500.0, 945},
        {"GetCompMonth", GetCompMonth, 20180227094500.0, 201802},
        {"GetCompYear", GetCompYear, 20180227.0, 2018},
        {"GetCompDate", GetCompDate, 20180227235959.0, 20180227},
        {"GetCompHour", GetCompHour, 20180227235959.0, 23},
        {"GetCompSecond", GetCompSecond, 20180227235959.0, 235959},
        {"GetSecond 59", GetSecond, 20180227235959.0, 59},
        // A date has no time part.
        {"GetHour of a date", GetHour, 20180227.0, 0},
        {"GetTime of a date", GetTime, 20180227.0, 0},
        {"GetHalfHour of a date", GetHalfHour, 20180227.0, 0},
        {"GetCompHalfHour of a date", GetCompHalfHour, 20180227.0, 0},
        {"GetCompSecond of a date", GetCompSecond, 20180227.0, 0},
        {"GetDate of a date", GetDate, 20180227.0, 27},
        // Exactly 1e8 is a date.
        {"GetHour(1e8)", GetHour, 100000000.0, 0},
        {"GetYear(1e8)", GetYear, 100000000.0, 10000},
        // The small constants absorb binary fractions just below the digits.
        {"GetYearMonthDay below", GetYearMonthDay, 20180226.9999999, 20180227},
        {"GetMonth below", GetMonth, 20180226.99995, 2},
        {"GetDate rounds", GetDate, 20180226.6, 27},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.function(c.value), c.expected) << c.name;
}

TEST(TimeValues, FieldsOfTheEmptyValueDoNotCrash)
{
    for (auto* function : {GetYear, GetMonth, GetDate, GetDay, GetTime, GetHour, GetHalfHour, GetCompHalfHour})
        function(CHART_EMPTY_VALUE);
    // No result is compared; the test pins just that the calls return.
    SUCCEED();
}

TEST(TimeValues, CalendarNumbers)
{
    // Days of the week run from 1 for Sunday to 7 for Saturday. Weeks of a month start on Sunday:
    // 1 February 2018 is a Thursday, so Sunday the 4th opens week 2 and the 27th is in week 5. The
    // weeks of the year fit day / 7 + 1 in whole numbers: 58 / 7 + 1 = 9, 7 / 7 + 1 = 2, 6 / 7 + 1
    // = 1. GetDayOfYear refuses month 13 with -1, while GetWeek carries it into January 2019, a
    // Tuesday, and 30 February to Friday 2 March.
    const FieldCase cases[] = {
        {"Tuesday", GetDayOfWeek, 20180227.0, 3},
        {"Sunday", GetDayOfWeek, 20180225.0, 1},
        {"Saturday 2000", GetDayOfWeek, 20000101.0, 7},
        {"date-time", GetDayOfWeek, 20180227093000.0, 3},
        {"four digits", GetDayOfWeek, 2018.0, -1},
        {"week of month", GetWeekOfMonth, 20180227.0, 5},
        {"week of month, 1st", GetWeekOfMonth, 20180201.0, 1},
        {"week of month, first Sunday", GetWeekOfMonth, 20180204.0, 2},
        {"week of month, short", GetWeekOfMonth, 201802.0, -1},
        {"week of year", GetWeekOfYear, 20180227.0, 9},
        {"week of year, day 7", GetWeekOfYear, 20180107.0, 2},
        {"week of year, day 6", GetWeekOfYear, 20180106.0, 1},
        {"week of year, short", GetWeekOfYear, 2018.0, -1},
        {"week of year, no date", GetWeekOfYear, 20181332.0, 1},
        {"day of year", GetDayOfYear, 20180227.0, 58},
        {"day of year, leap", GetDayOfYear, 20201231.0, 366},
        {"day of year, month 13", GetDayOfYear, 20181301.0, -1},
        {"day of year, short", GetDayOfYear, 1231.0, -1},
        {"GetWeek", GetWeek, 20180227.0, 3},
        {"GetWeek, month 13", GetWeek, 20181301.0, 3},
        {"GetWeek, 30 February", GetWeek, 20180230.0, 6},
        {"GetWeek before 1970", GetWeek, 19691231.0, 0},
        {"GetWeek 1970", GetWeek, 19700101.0, 5},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.function(c.value), c.expected) << c.name;
}

TEST(TimeValues, ClockTimesAndSeconds)
{
    // Hours do not wrap at 24: 90000 seconds are 25 hours, written 250000. 3725 seconds are 1
    // hour, 2 minutes and 5 seconds.
    const struct {
        int seconds;
        int hhmmss;
    } pairs[] = {{59, 59}, {3600, 10000}, {3725, 10205}, {90000, 250000}, {0, 0}};
    for (const auto& p : pairs) {
        EXPECT_EQ(GetSecToTime(p.seconds), p.hhmmss) << p.seconds;
        EXPECT_EQ(GetTimeToSec(p.hhmmss), p.seconds) << p.hhmmss;
    }
    // 75 in the minutes' place is taken as it stands: 75 * 60 = 4500.
    EXPECT_EQ(GetTimeToSec(7500), 4500);
    // Numbers too large for the digit form do not wrap around.
    EXPECT_EQ(GetSecToTime(INT_MAX), INT_MAX);
    EXPECT_EQ(GetDiffCycleCount(20180227100500.0, 0, 235959, INT_MAX, 1), INT_MAX);
    // Just the direction is checked: an overflow in the minutes would show as a step back in time.
    EXPECT_GT(GetNextCycleTime(20180227093000.0, 0, INT_MAX), 20180227093000.0);
}

TEST(TimeValues, SteppingByCalendar)
{
    // The period cuts off the finer fields before the seconds are added: by minute 09:30:15
    // becomes 09:30:00 and then 09:31:00, by hour 09:00:00 and then 09:01:00. PPT_TICK cuts
    // nothing, and PPT_DAY starts from midnight.
    EXPECT_EQ(CalcNextDateTime(20180227093015.0, 60, PPT_MINUTE), 20180227093100.0);
    EXPECT_EQ(CalcNextDateTime(20180227093015.0, 60, PPT_HOUR), 20180227090100.0);
    EXPECT_EQ(CalcNextDateTime(20180227093015.0, 60, PPT_TICK), 20180227093115.0);
    EXPECT_EQ(CalcNextDateTime(20181231235900.0, 60, PPT_TICK), 20190101000000.0);
    EXPECT_EQ(CalcNextDateTime(20180301000000.0, -1, PPT_TICK), 20180228235959.0);
    EXPECT_EQ(CalcNextDateTime(20180227.0, 90, PPT_DAY), 20180227000130.0);
    // 30 February runs on into March, as a calendar normalises it.
    EXPECT_EQ(CalcNextDateTime(20180230120000.0, 0, PPT_TICK), 20180302120000.0);

    EXPECT_EQ(GetNextYearMonthDay(20180228.0), 20180301);
    EXPECT_EQ(GetNextYearMonthDay(20200228.0), 20200229);
    // The time part is dropped; the result is a date.
    EXPECT_EQ(GetNextYearMonthDay(20181231093000.0), 20190101);

    EXPECT_EQ(GetNextCycleTime(20180227235930.0, 1, 0), 20180228000000.0);
    EXPECT_EQ(GetNextCycleTime(20180227093000.0, 0, 5), 20180227093500.0);
    // The minutes are added as they are, not aligned to a multiple of five: 09:58 goes to 10:03.
    EXPECT_EQ(GetNextCycleTime(20180227095800.0, 0, 5), 20180227100300.0);
    EXPECT_EQ(GetNextCycleTime(20181231235800.0, 0, 5), 20190101000300.0);
    EXPECT_EQ(GetNextCycleTime(20180227.0, 0, 5), 20180227000500.0);
    // A step of an hour or more rolls over the date too.
    EXPECT_EQ(GetNextCycleTime(20180227233000.0, 0, 90), 20180228010000.0);
}

TEST(TimeValues, FieldsOutsideTheCalendarAreRefused)
{
    // One field out of range in each: month 13 and 0, day 0 and 32, hour 24, minute 60, second 60,
    // year 1899. Days are held to 1 to 31 and not to the month's length, which is why 30 February
    // passes in the stepping test.
    const double refused[] = {20181301000000.0, 20180001000000.0, 20180200000000.0, 20180232000000.0,
                              20180227240000.0, 20180227096000.0, 20180227093060.0, 18991231000000.0};
    // The cast makes a failing row print all its digits instead of an exponent form.
    for (const double value : refused)
        EXPECT_EQ(CalcNextDateTime(value, 1, PPT_TICK), CHART_EMPTY_VALUE) << qint64(value);
    // The functions returning int report a refused date as 0, those returning double as the empty
    // value.
    EXPECT_EQ(GetNextYearMonthDay(20181301.0), 0);
    EXPECT_EQ(GetNextYearMonthDay(18991231.0), 0);
    EXPECT_EQ(GetNextCycleTime(20181301235930.0, 1, 0), CHART_EMPTY_VALUE);
}

TEST(TimeValues, DaylightSavingDaysAreOrdinaryDays)
{
    withDaylightSavingZone([] {
        // The autumn day of 25 hours and the spring day of 23 hours.
        EXPECT_EQ(GetNextYearMonthDay(20181104.0), 20181105);
        EXPECT_EQ(GetNextYearMonthDay(20180311.0), 20180312);
        // Arithmetic stays on the written clock. Counted in the zone's real time, 86400 seconds
        // after this midnight would be 23:00 of the same day.
        EXPECT_EQ(CalcNextDateTime(20181104000000.0, 86400, PPT_TICK), 20181105000000.0);
        EXPECT_EQ(CalcNextDateTime(20181104013000.0, 3600, PPT_TICK), 20181104023000.0);
        // 02:00:30 does not exist on local clocks that day, yet it is the expected answer.
        EXPECT_EQ(CalcNextDateTime(20180311015930.0, 60, PPT_TICK), 20180311020030.0);
        EXPECT_EQ(GetNextCycleTime(20181104235930.0, 1, 0), 20181105000000.0);
        EXPECT_EQ(GetWeek(20181104.0), 1);
    });
}

TEST(TimeValues, CyclesOverTradingDays)
{
    // 08:30 to 15:30 is 25200 seconds, 84 cycles of 300, or 85 with both ends counted. The second
    // day has run 5700 seconds to 10:05, 19 cycles and again one more: 85 + 20 = 105.
    EXPECT_EQ(GetDiffCycleCount(20180227100500.0, 83000, 153000, 2, 300), 105);
    EXPECT_EQ(GetDiffCycleCount(20180227083000.0, 83000, 153000, 1, 300), 1);
    // A cycle length of zero gives 0 instead of a division by zero.
    EXPECT_EQ(GetDiffCycleCount(20180227100500.0, 83000, 153000, 1, 0), 0);
}

TEST(TimeValues, TodayAndNowAreDigitsOfTheLocalClock)
{
    // The date is read before and after the call, so the test also passes when midnight falls in
    // between.
    const QDate before = QDate::currentDate();
    const QString today = GetToday();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(today == before.toString(QStringLiteral("yyyyMMdd")) || today == after.toString(QStringLiteral("yyyyMMdd")));
    const QDate day = QDate::fromString(today, QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(day.isValid());
    const QString next = GetNextDay();
    const QString previous = GetPrevDay();
    // Counted from the day read above, the next day is one ahead, or two if midnight has passed
    // since; the previous day is one behind, or that same day.
    EXPECT_TRUE(next == day.addDays(1).toString(QStringLiteral("yyyyMMdd")) || next == day.addDays(2).toString(QStringLiteral("yyyyMMdd")));
    EXPECT_TRUE(previous == day.addDays(-1).toString(QStringLiteral("yyyyMMdd")) || previous == day.toString(QStringLiteral("yyyyMMdd")));

    const QString now = GetCurrentLocalTime();
    // Six characters also before ten o'clock, so the leading zero must be kept.
    ASSERT_EQ(now.size(), 6);
    EXPECT_TRUE(QTime::fromString(now, QStringLiteral("hhmmss")).isValid()) << now.toStdString();
}

TEST(TimeValues, NamesAndPeriodCodes)
{
    EXPECT_EQ(GetEnglishNameOfMonth(1), QStringLiteral("Jan"));
    EXPECT_EQ(GetEnglishNameOfMonth(12), QStringLiteral("Dec"));
    EXPECT_TRUE(GetEnglishNameOfMonth(13).isEmpty());
    EXPECT_TRUE(GetEnglishNameOfMonth(0).isEmpty());

    const QString list = QStringLiteral("@2@4@");
    EXPECT_EQ(GetTRQueryPeriodCode(list, 1), 2);
    // The position counts the @ signs, so 1 is the number after the first one.
    EXPECT_EQ(GetTRQueryPeriodCode(list, 2), 4);
    EXPECT_EQ(GetTRQueryPeriodCode(list, 0), -1);
    // Past the last entry the number at the start of the whole text counts: none here gives 0,
    // "15" gives 15 and "9@2@4@" gives 9. Position 0, an empty entry and an empty list give -1.
    EXPECT_EQ(GetTRQueryPeriodCode(list, 3), 0);
    EXPECT_EQ(GetTRQueryPeriodCode(list, 5), 0);
    EXPECT_EQ(GetTRQueryPeriodCode(QStringLiteral("@2@@4@"), 2), -1);
    EXPECT_EQ(GetTRQueryPeriodCode(QStringLiteral("15"), 3), 15);
    EXPECT_EQ(GetTRQueryPeriodCode(QString(), 1), -1);
    EXPECT_EQ(GetTRQueryPeriodCode(QStringLiteral("9@2@4@"), 4), 9);
}
