#pragma once

#include "platform/Export.h"

#include <QString>

// Chart time values: a date or a date and time held in one whole-numbered double.
// A value of 1e8 or less is a date YYYYMMDD (20180227); a larger one is YYYYMMDDhhmmss
// (20180227093000). Every function decides the form by that one test.
//
// Dates and times are calendar values as the market writes them, not moments in the
// machine's time zone: stepping goes by calendar days and plain seconds, so a day is never
// repeated or skipped where the machine's clock changes for daylight saving. Only today's
// date and the current time read the machine's local clock.

// Fields. The date part of a date-time is the value / 1e6, the time part its last six
// digits; functions that read the time part give 0 for a date.
KAVRA_EXPORT int GetYear(double value);
KAVRA_EXPORT int GetYear2(double value);
KAVRA_EXPORT int GetMonth(double value);
KAVRA_EXPORT int GetDate(double value);
KAVRA_EXPORT int GetDay(double value);          // YYMMDD
KAVRA_EXPORT int GetYearMonthDay(double value); // YYYYMMDD
KAVRA_EXPORT int GetTime(double value);         // hhmmss
KAVRA_EXPORT int GetHour(double value);
KAVRA_EXPORT int GetMinute(double value);
KAVRA_EXPORT int GetSecond(double value);
KAVRA_EXPORT int GetHalfHour(double value);     // hhmm floored to the half hour

// Keys that grow with time at one granularity, for grouping bars.
KAVRA_EXPORT int GetCompYear(double value);
KAVRA_EXPORT int GetCompMonth(double value);
KAVRA_EXPORT int GetCompDate(double value);
KAVRA_EXPORT int GetCompHour(double value);
KAVRA_EXPORT int GetCompMinute(double value);
KAVRA_EXPORT int GetCompSecond(double value);
KAVRA_EXPORT int GetCompHalfHour(double value); // DDhhmm, mm 00 or 30

// Calendar numbers read from the first eight digits; -1 when the value has fewer digits.
// Weekdays are 1 Sunday to 7 Saturday.
KAVRA_EXPORT int GetDayOfWeek(double value);
KAVRA_EXPORT int GetDayOfYear(double value);  // -1 for digits that are not a date
KAVRA_EXPORT int GetWeekOfMonth(double value);
KAVRA_EXPORT int GetWeekOfYear(double value); // day of year / 7 + 1, not an ISO week
// Weekday of a date YYYYMMDD whose fields are normalised as a calendar does (month 13 is
// January of the next year); 0 before 1970.
KAVRA_EXPORT int GetWeek(double yyyymmdd);

// Clock times hhmmss and seconds; hours are not wrapped at 24.
KAVRA_EXPORT int GetSecToTime(int seconds);
KAVRA_EXPORT int GetTimeToSec(int hhmmss);

// Stepping. A field outside the calendar (year before 1900, month 1-12, day 1-31, hour
// 0-23, minute and second 0-59) is refused: the functions then give the empty value
// (CHART_EMPTY_VALUE) or, for GetNextYearMonthDay, 0.
//
// The value plus seconds, as YYYYMMDDhhmmss; period type 3 (hour) first sets minute and
// second to 0, type 2 (minute) the second.
KAVRA_EXPORT double CalcNextDateTime(double value, int seconds, int periodType);
// The following calendar day of the value's date, YYYYMMDD.
KAVRA_EXPORT int GetNextYearMonthDay(double value);
// The next cycle after the value's time: 30 seconds for cycleKind 1, else the given
// minutes; past midnight the date moves on to the next day.
KAVRA_EXPORT double GetNextCycleTime(double value, int cycleKind, int minutes);
// The 1-based cycle that holds the value, counted over trading days from startTime to
// endTime (hhmmss) of cycleSeconds each; dayIndex 1 is the first day. 0 when cycleSeconds
// is not positive.
KAVRA_EXPORT int GetDiffCycleCount(double value, int startTime, int endTime, int dayIndex, int cycleSeconds);

// Today (YYYYMMDD), the next and previous calendar day, and the clock time now (hhmmss),
// by the machine's local clock.
KAVRA_EXPORT QString GetToday();
KAVRA_EXPORT QString GetNextDay();
KAVRA_EXPORT QString GetPrevDay();
KAVRA_EXPORT QString GetCurrentLocalTime();

// "Jan" to "Dec" for 1 to 12; empty for any other number.
KAVRA_EXPORT QString GetEnglishNameOfMonth(int month);

// A field of a period-code list written "@c1@c2@...@cn@": index k gives ck as a number
// (-1 when empty, 0 when there is no such field, -1 for index 0); a text without "@" is one
// number for every index (-1 when empty).
KAVRA_EXPORT int GetTRQueryPeriodCode(const QString& list, int index);
