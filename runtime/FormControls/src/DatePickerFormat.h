#pragma once

#include <QDate>
#include <QString>

// Date texts of the date picker against its format ("YYYY-MM-DD" and the like: Y year,
// M month, D day, h m s the time; any other character a separator).
namespace formcontrols {

// Every "0" to "9" of the text, in order.
QString DateDigits(const QString& text);

// Reads a digit-only text against the format: each run of a letter takes as many digits
// as the run is long, separators missing from the text are skipped; values are clamped
// (day 1-31, month 1-12, year 1900-9990), missing parts default to today's year and month
// and day 1. False (and an invalid date) when a field is empty or the calendar would
// change a part (no 31 February).
bool ParseDateDigits(const QString& format, const QString& text, QDate& date);

// The format with each letter run replaced by that part zero-padded to the run's length
// (a longer number whole). An invalid date shows its parts clamped from -1: year 1900,
// month 01, day 00.
QString ShowDateText(const QString& format, const QDate& date);

// The format with "YYYY", "MM", "DD" and "YY" replaced by the date's parts (the calendar's
// printing of a chosen date); other characters as they are.
QString PrintDateFormat(const QString& format, const QDate& date);

// The mask of the format: "YYYY" becomes "####", "MM", "DD" and "YY" "##".
QString MaskOfDateFormat(const QString& format);

} // namespace formcontrols
