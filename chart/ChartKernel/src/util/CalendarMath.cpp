/*
 * Converts between separate calendar fields, Qt dates and the YYYYMMDDhhmmss number. ToCalendar
 * checks the range of the fields first and leaves days past a month's end to NormalisedDate, which
 * counts on from the first of the month.
 */
#include "util/CalendarMath.h"


namespace chart_calendar {

QDate NormalisedDate(int year, int month, int day)
{
    // Whole months from year 0, then back to a year and a month of 1-12.
    const long long months = (long long)year * 12 + (month - 1);
    long long normalYear = months / 12;
    long long monthIndex = months % 12;
    // C++ remainders keep the sign of the dividend, so a negative month count is moved back into
    // 0-11.
    if (monthIndex < 0) {
        monthIndex += 12;
        normalYear -= 1;
    }
    if (normalYear < -2000000 || normalYear > 2000000)
        return {};
    const QDate first(int(normalYear), int(monthIndex) + 1, 1);
    return first.isValid() ? first.addDays(day - 1) : QDate();
}

std::optional<QDateTime> ToCalendar(const CalendarFields& fields)
{
    if (fields.year < 1900 || fields.month < 1 || fields.month > 12 || fields.day < 1 || fields.day > 31
        || fields.hour < 0 || fields.hour > 23 || fields.minute < 0 || fields.minute > 59 || fields.second < 0
        || fields.second > 59)
        return std::nullopt;
    const QDate date = NormalisedDate(fields.year, fields.month, fields.day);
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(fields.hour, fields.minute, fields.second), Qt::UTC);
}

double FromCalendar(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Computed in double because fourteen digits exceed a 32-bit int; a double holds them exactly.
    const double day = double(date.year()) * 10000 + date.month() * 100 + date.day();
    return day * 1000000.0 + time.hour() * 10000 + time.minute() * 100 + time.second();
}

} // namespace chart_calendar
