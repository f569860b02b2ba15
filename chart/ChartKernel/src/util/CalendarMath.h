#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

// Calendar arithmetic on market dates and times. They are wall-clock values without a
// time zone, so they are computed in UTC, where every day has 86400 seconds.
namespace chart_calendar {

struct CalendarFields {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// The date of the fields as a calendar normalises them: month 13 is January of the next
// year, day 0 the last day of the month before. Invalid only for years out of reach.
QDate NormalisedDate(int year, int month, int day);

// The moment of the fields; empty for a year before 1900, a month outside 1-12, a day
// outside 1-31, an hour outside 0-23 or a minute or second outside 0-59. A day past the
// month's end runs on into the next month (30 February is 2 March).
std::optional<QDateTime> ToCalendar(const CalendarFields& fields);

// The moment written YYYYMMDDhhmmss.
double FromCalendar(const QDateTime& moment);

} // namespace chart_calendar
