#pragma once

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// The clock's time: summer time by the fixed table of cities and countries, the time
// text in 12- or 24-hour form, and the snapping of a clock window while it moves.
namespace zoneclock {

// The day of the n-th Sunday of a month (n 1..5), or of the last one for n 0.
int SundayOfMonth(int year, int month, int n);
// Whether the city (blanks around it dropped, upper case) has summer time on this local
// date; a city not in the table never has.
bool IsSummerTime(const QString& city, const QDate& localDate);

struct ClockText {
    QString time; // "hh:mm:ss"
    bool pm = false;
};
// The city's time: UTC plus the offset, plus an hour in summer time; in 12-hour form
// hours 13-23 are 1-11 and hour 0 is 12. "PM" from 12:00 to 23:59.
ClockText TimeOf(const QDateTime& utc, int offsetSeconds, bool summerTime, bool twelveHour);

// Where a clock moved to `moving` lands: within 10 pixels it joins another clock's edge
// with one pixel of overlap (and lines up with its sides), else the work area's edges.
QPoint SnapPosition(const QRect& moving, const std::vector<QRect>& others, const QRect& workArea);

} // namespace zoneclock
