/*
 * Dates and clock times travel as plain doubles: 20240131 is a date, and 20240131094500 is the
 * same date at 09:45:00. Small helpers split such a number at its sixth digit from the right, and
 * the field getters cut years, months, hours and the like out of the two halves. The stepping
 * functions gather those fields, go through the calendar for day and month ends, and build the
 * number up again. Weekday, day and week functions read the date from the written digits instead.
 * No state is kept between calls.
 */
#include "ChartKernel/TimeValues.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ValueRules.h"
#include "util/CalendarMath.h"
#include "util/NumberText.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <limits>

using chart_calendar::CalendarFields;
using chart_calendar::FromCalendar;
using chart_calendar::ToCalendar;

namespace {

constexpr double kDateLimit = 100000000.0; // 1e8: at most this is a date only
constexpr double kTimeScale = 1000000.0;   // six time digits

bool hasTime(double value)
{
    return value > kDateLimit;
}

// With a time, the clock stays behind as a fraction: 20240131094500 becomes 20240131.0945. That
// fraction is at most .235959 for a real clock time, so the getters can add up to 0.5 before
// truncating without reaching the next day.
double datePart(double value)
{
    return hasTime(value) ? value / kTimeScale : value;
}

double timePart(double value)
{
    return value - std::trunc(value / kTimeScale) * kTimeScale;
}

int truncated(double value)
{
    return TruncateToInt32(value);
}

int clampedInt(qint64 value)
{
    // Bounds are applied in 64 bits before narrowing, so an oversized result sticks at the int
    // limit instead of wrapping.
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

// The clock digits with the rounding constant of the time fields; 0 for a date.
int timeDigits(double value)
{
    return hasTime(value) ? truncated(timePart(value) + 0.0001) : 0;
}

// The date digits of a value as written with no decimals; false when fewer than eight.
bool readDateText(double value, int& year, int& month, int& day)
{
    const QString text = chart_text::FormatNumber(QStringLiteral("%.0f"), value);
    if (text.size() < 8)
        return false;
    // Picking by position from the left serves both forms, since the time digits simply follow the
    // first eight.
    const QStringView view(text);
    year = chart_text::ReadLeadingInt(view.mid(0, 4));
    month = chart_text::ReadLeadingInt(view.mid(4, 2));
    day = chart_text::ReadLeadingInt(view.mid(6, 2));
    return true;
}

// 1 Sunday to 7 Saturday.
int weekdayOf(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 before the shift. An
    // invalid date has day 0 and would pass for Sunday, which is why callers test validity first.
    return date.dayOfWeek() % 7 + 1;
}

// The value's date and time fields for the stepping functions.
CalendarFields fieldsOf(double value)
{
    return {GetYear(value), GetMonth(value), GetDate(value), GetHour(value), GetMinute(value), GetSecond(value)};
}

QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString dateText(const QDate& date)
{
    return digits(date.year(), 4) + digits(date.month(), 2) + digits(date.day(), 2);
}

} // namespace

int GetYear(double value) { return truncated(datePart(value) + 0.0001) / 10000; }
int GetYear2(double value) { return GetYear(value) % 100; }
int GetMonth(double value) { return (truncated(datePart(value) + 0.0001) % 10000) / 100; }
int GetDate(double value) { return truncated(datePart(value) + 0.5) % 100; }
// Keeps six digits, two of the year plus month and day: 20240131 gives 240131.
int GetDay(double value) { return truncated(datePart(value) + 0.000001) % 1000000; }
int GetYearMonthDay(double value) { return truncated(datePart(value) + 0.000001); }
int GetTime(double value) { return hasTime(value) ? truncated(timePart(value)) : 0; }
int GetHour(double value) { return (timeDigits(value) % 1000000) / 10000; }
int GetMinute(double value) { return (timeDigits(value) % 10000) / 100; }
int GetSecond(double value) { return timeDigits(value) % 100; }

int GetHalfHour(double value)
{
    if (!hasTime(value))
        return 0;
    return GetHour(value) * 100 + (GetMinute(value) < 30 ? 0 : 30);
}

int GetCompYear(double value) { return truncated(datePart(value) + 0.0001) / 10000; }
// Keeps the larger date fields in front, 202401 for January 2024, so results order correctly
// across years.
int GetCompMonth(double value) { return truncated(datePart(value) + 0.0001) / 100; }
int GetCompDate(double value) { return truncated(datePart(value) + 0.5); }
int GetCompHour(double value) { return timeDigits(value) / 10000; }
// Hour and minute together, 945 for 09:45, without the date: equal clock times on different days
// compare equal.
int GetCompMinute(double value) { return timeDigits(value) / 100; }
int GetCompSecond(double value) { return timeDigits(value); }

int GetCompHalfHour(double value)
{
    if (!hasTime(value))
        return 0;
    // The day of the month leads here: 09:45 on the 31st gives 310930.
    return (GetDate(value) * 100 + GetHour(value)) * 100 + (GetMinute(value) < 30 ? 0 : 30);
}

int GetDayOfWeek(double value)
{
    int year = 0, month = 0, day = 0;
    if (!readDateText(value, year, month, day))
        return -1;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month < 3) {
        year -= 1;
        month += 12;
    }
    // For 20240131 the year is 2023 and the month 13: 2023 + 505 - 20 + 5 + 35 + 31 = 2579,
    // remainder 3, so the result is 4, Wednesday.
    const long long sum = (long long)year + year / 4 - year / 100 + year / 400 + (13LL * month + 8) / 5 + day;
    return int(sum % 7) + 1;
}

int GetDayOfYear(double value)
{
    int year = 0, month = 0, day = 0;
    if (!readDateText(value, year, month, day))
        return -1;
    const QDate date(year, month, day);
    return date.isValid() ? date.dayOfYear() : -1;
}

int GetWeekOfMonth(double value)
{
    int year = 0, month = 0, day = 0;
    if (!readDateText(value, year, month, day))
        return -1;
    const QDate first(year, month, 1);
    const int weekdayOfFirst = first.isValid() ? weekdayOf(first) : -1;
    // Offsetting by the first day's weekday makes weeks start on Sunday. January 2024 begins on a
    // Monday (2), so the 6th gives 7 and week 1, the 7th gives 8 and week 2.
    const int n = day - 1 + weekdayOfFirst;
    return n / 7 + (n % 7 != 0 ? 1 : 0);
}

int GetWeekOfYear(double value)
{
    int year = 0, month = 0, day = 0;
    if (!readDateText(value, year, month, day))
        return -1;
    return GetDayOfYear(value) / 7 + 1;
}

int GetWeek(double yyyymmdd)
{
    const int digitsValue = truncated(yyyymmdd);
    const QDate date = chart_calendar::NormalisedDate(digitsValue / 10000, (digitsValue / 100) % 100, digitsValue % 100);
    // 0 lies outside the weekdays 1 to 7, so callers can tell it apart.
    if (!date.isValid() || date < QDate(1970, 1, 1))
        return 0;
    return weekdayOf(date);
}

int GetSecToTime(int seconds)
{
    qint64 rest = seconds;
    qint64 hours = 0;
    if (rest >= 3600) {
        hours = rest / 3600;
        rest -= hours * 3600;
    }
    // 3661 seconds become 10101. Large inputs need the 64-bit sum, because hours times 10000 can
    // exceed an int.
    return clampedInt(hours * 10000 + (rest / 60) * 100 + rest % 60);
}

int GetTimeToSec(int hhmmss)
{
    const int hours = hhmmss >= 10000 ? hhmmss / 10000 : 0;
    return hours * 3600 + ((hhmmss % 10000) / 100) * 60 + hhmmss % 100;
}

double CalcNextDateTime(double value, int seconds, int periodType)
{
    CalendarFields fields = fieldsOf(value);
    // Clearing the smaller fields first aligns the step: an hour period at 09:45:30 with 3600
    // seconds starts from 09:00:00 and lands on 10:00:00.
    if (periodType == PPT_HOUR) {
        fields.minute = 0;
        fields.second = 0;
    } else if (periodType == PPT_MINUTE) {
        fields.second = 0;
    }
    const std::optional<QDateTime> start = ToCalendar(fields);
    if (!start)
        return CHART_EMPTY_VALUE;
    return FromCalendar(start->addSecs(seconds));
}

int GetNextYearMonthDay(double value)
{
    const CalendarFields fields{GetYear(value), GetMonth(value), GetDate(value), 0, 0, 0};
    const std::optional<QDateTime> start = ToCalendar(fields);
    if (!start)
        return 0;
    const QDate next = start->date().addDays(1);
    // Year 10000 would need a ninth digit and break the yyyymmdd layout.
    if (next.year() > 9999)
        return 0;
    return next.year() * 10000 + next.month() * 100 + next.day();
}

double GetNextCycleTime(double value, int cycleKind, int minutes)
{
    qint64 hour = GetHour(value);
    qint64 minute = GetMinute(value);
    qint64 second = GetSecond(value);
    // Kind 1 steps by 30 seconds and ignores the minutes argument. From 20240131235945 the seconds
    // become 15, the minute carries to 60, the hour to 24, and the result is 20240201000015.
    if (cycleKind == 1) {
        second += 30;
        if (second >= 60) {
            second -= 60;
            minute += 1;
        }
    } else {
        minute += minutes;
    }
    if (minute >= 60) {
        hour += minute / 60;
        minute %= 60;
    }
    double date = GetYearMonthDay(value);
    if (hour >= 24) {
        const CalendarFields fields{GetYear(value), GetMonth(value), GetDate(value), 0, 0, 0};
        const std::optional<QDateTime> start = ToCalendar(fields);
        if (!start)
            return CHART_EMPTY_VALUE;
        const QDate next = start->date().addDays(hour / 24);
        if (!next.isValid())
            return CHART_EMPTY_VALUE;
        hour %= 24;
        date = double(next.year()) * 10000 + next.month() * 100 + next.day();
    }
    return date * kTimeScale + double(hour * 10000 + minute * 100 + second);
}

int GetDiffCycleCount(double value, int startTime, int endTime, int dayIndex, int cycleSeconds)
{
    if (cycleSeconds <= 0)
        return 0;
    const qint64 elapsed = qint64(GetTimeToSec(GetTime(value))) - GetTimeToSec(startTime);
    // The extra one counts the cycle that starts at the end time itself: 90000 to 150000 in
    // 3600-second cycles makes 7 a day.
    const qint64 perDay = (qint64(GetTimeToSec(endTime)) - GetTimeToSec(startTime)) / cycleSeconds + 1;
    // Both the day index and the count start at 1. With those 7 a day, 10:30 on day 2 gives 7 + 1
    // + 1 = 9.
    return clampedInt(perDay * (qint64(dayIndex) - 1) + elapsed / cycleSeconds + 1);
}

QString GetToday()
{
    return dateText(QDate::currentDate());
}

QString GetNextDay()
{
    return dateText(QDate::currentDate().addDays(1));
}

QString GetPrevDay()
{
    return dateText(QDate::currentDate().addDays(-1));
}

QString GetCurrentLocalTime()
{
    // One reading of the clock supplies all three fields, so they cannot straddle a second change.
    const QTime now = QTime::currentTime();
    return digits(now.hour(), 2) + digits(now.minute(), 2) + digits(now.second(), 2);
}

QString GetEnglishNameOfMonth(int month)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(names[month - 1]);
}

int GetTRQueryPeriodCode(const QString& list, int index)
{
    const qsizetype first = list.indexOf(u'@');
    // A list without separators is a single code, whatever the index.
    if (first < 0)
        return list.isEmpty() ? -1 : chart_text::ReadLeadingInt(list);
    if (index < 1)
        return -1;
    qsizetype start = first;
    // The test on start stops the search once separators run out; otherwise -1 + 1 would restart
    // it from the beginning.
    for (int k = 1; k < index && start >= 0; ++k)
        start = list.indexOf(u'@', start + 1);
    const qsizetype end = start >= 0 ? list.indexOf(u'@', start + 1) : -1;
    // A field counts only when closed by another separator: in "5@60@120@" index 2 gives 120,
    // while index 3 falls back to the leading 5.
    if (end < 0)
        return chart_text::ReadLeadingInt(list);
    const QStringView field = QStringView(list).mid(start + 1, end - start - 1);
    return field.isEmpty() ? -1 : chart_text::ReadLeadingInt(field);
}
