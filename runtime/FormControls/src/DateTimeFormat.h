#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The date-time edit's formats: "Y" year, "M" month, "D" day, "h" hour, "m" minute and
// "s" second; a run of one letter is one field shown with as many digits as the run is
// long, every other character is a literal separator.
namespace formcontrols {

// The six parts of a date-time as the edit steps and shows them.
struct DateTimeParts {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // True when the calendar keeps every part (no 31 April, no hour 24).
    bool IsValid() const;
    static DateTimeParts From(const QDateTime& value);
    // The part a format letter names; null for a separator.
    int* PartOf(QChar letter);
};

bool IsDateTimeLetter(QChar c);

// Every "0" to "9" of the text in order.
QString DateTimeDigits(const QString& text);

// The digits laid into the format: a letter takes the next digit, a separator is copied;
// digits past the format follow as they are; it stops when the digits run out
// ("202401" in "YYYY-MM-DD" gives "2024-01").
QString LayDigitsIntoFormat(const QString& digits, const QString& format);

// Reads a text written in the format, or its bare digits. Parts the format lacks are the
// month and year of `today`, day 1 and midnight. Strict: a part out of its range (year
// 1900-9990, month 1-12, day 1-31, hour 0-23, minute and second 0-59) fails; lenient: it
// is clamped into it. A date the calendar does not have fails either way.
std::optional<DateTimeParts> ParseDateTimeText(const QString& text, const QString& format, bool strict,
                                               const QDate& today);

// The value written in the format, each field zero-padded to its run's length (a longer
// number is written whole). No value shows its parts as -1 clamped into their shown
// ranges: 1900-01-00 in "YYYY-MM-DD".
QString ShowDateTimeText(const std::optional<DateTimeParts>& value, const QString& format);

// The field of the format at the caret: the letter at `position`, or the one just before
// a separator there. Null past the format.
std::optional<QChar> DateTimeFieldAt(const QString& format, int position);

// The position of the first letter at or after `position` (the format's length when none).
int NextDateTimeLetter(const QString& format, int position);

} // namespace formcontrols
