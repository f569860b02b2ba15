/*
 * Turns axis values, whose decimal digits spell a time (hhmmss), a date (YYYYMMDD) or both
 * (YYYYMMDDhhmmss, possibly with milliseconds), into label text. GetXPacketStringOfFormat splits
 * the number into fields by integer division and then lets sect choose the layout. The other two
 * functions work on the digit string itself, cutting it and inserting separators. An empty value
 * gives the not-available text in all three.
 */
#include "ChartKernel/TimeValues.h"
#include "ChartKernel/ValueFormat.h"

#include "ChartKernel/ChartTypes.h"
#include "util/NumberText.h"

#include <cmath>

namespace {

using chart_text::kNotAvailable;

// -1 marks a field the value doesn't hold. It is still printed if the layout asks for it: a pure
// time shown with sect 0 gives "-001/-1/-1".
struct AxisFields {
    qint64 year = -1;
    qint64 month = -1;
    qint64 day = -1;
    qint64 hour = -1;
    qint64 minute = -1;
    qint64 second = -1;
};

enum class AxisForm { ClockTime, Date, DateTime };

// A field zero-padded to width digits, as "%02I64d" and "%04I64d" write it.
QString padded(qint64 value, int width)
{
    // The zeros must follow the minus sign; prepending them to the digits would turn -1 into
    // "00-1".
    if (value < 0)
        return QString::asprintf("%0*lld", width, static_cast<long long>(value));
    QString digits = QString::number(value);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

QString two(qint64 value)
{
    return padded(value, 2);
}

QString four(qint64 value)
{
    return padded(value, 4);
}

QString dateOf(const AxisFields& f)
{
    return four(f.year) + u'/' + two(f.month) + u'/' + two(f.day);
}

QString clockOf(const AxisFields& f)
{
    return two(f.hour) + u':' + two(f.minute) + u':' + two(f.second);
}

// 1 and 2 select the alternatives, and other numbers fall back to the standard character.
QString separatorOf(int separator, QChar standard, QChar forOne, QChar forTwo)
{
    return QString(separator == 1 ? forOne : separator == 2 ? forTwo : standard);
}

// The whole digits of a value, cut to its first 14 from 1e14 on (milliseconds dropped).
QString axisDigits(double value)
{
    const QString digits = chart_text::FormatNumber(QStringLiteral("%.0f"), value);
    return value >= 1e14 ? digits.left(14) : digits;
}

// The second position counts the separator already inserted, so the order matters: with 4 and 7,
// 20240315 becomes 2024/0315 and then 2024/03/15.
void insertSeparators(QString& digits, const QString& separator, qsizetype first, qsizetype second)
{
    if (first <= digits.size())
        digits.insert(first, separator);
    if (second <= digits.size())
        digits.insert(second, separator);
}

} // namespace

QString GetXPacketStringOfFormat(double value, int sect, int noSeconds, int hourOnly)
{
    if (value == CHART_EMPTY_VALUE)
        return kNotAvailable;
    if (value == 0)
        return QStringLiteral("0");
    const double original = value;
    // Drops three millisecond digits: 20240315093000123 becomes 20240315093000.
    if (value > 1e14)
        value = std::trunc(value / 1000);
    // Beyond 64-bit integers no layout has a meaning.
    if (!(std::fabs(value) < 9.2e18))
        return kNotAvailable;
    const auto v = static_cast<qint64>(value);

    AxisFields f;
    AxisForm form;
    // The size of the number decides what it holds. Here 93015 gives hour 9, minute 930 - 900 = 30
    // and second 93015 - 93000 = 15.
    if (original < 1e6) {
        form = AxisForm::ClockTime;
        f.hour = v / 10000;
        f.minute = v / 100 - f.hour * 100;
        f.second = v - (f.hour * 10000 + f.minute * 100);
    } else if (original > 1e7 && original < 1e8) {
        form = AxisForm::Date;
        f.year = v / 10000;
        f.month = v / 100 - f.year * 100;
        f.day = v - (f.year * 10000 + f.month * 100);
    } else {
        // Each field is a longer prefix of the digits minus the fields before it, so they must be
        // computed from the year down. For 20240315093000 the hour is 2024031509 - 2024031500 = 9.
        form = AxisForm::DateTime;
        f.year = v / 10000000000LL;
        f.month = v / 100000000LL - f.year * 100;
        f.day = v / 1000000LL - (f.year * 10000 + f.month * 100);
        f.hour = v / 10000LL - (f.year * 1000000 + f.month * 10000 + f.day * 100);
        f.minute = v / 100LL - (f.year * 100000000LL + f.month * 1000000 + f.day * 10000 + f.hour * 100);
        f.second = v - (f.year * 10000000000LL + f.month * 100000000LL + f.day * 1000000 + f.hour * 10000 + f.minute * 100);
    }

    switch (sect) {
    case 0: return dateOf(f);
    case 2: return four(f.year);
    case 3: return four(f.year) + u'/' + two(f.month);
    case 4: return two(f.month);
    case 5: return GetEnglishNameOfMonth(int(f.month)) + u'-' + four(f.year);
    case 6: return two(f.month) + u'/' + two(f.day);
    case 7: return GetEnglishNameOfMonth(int(f.month)) + u'/' + two(f.day);
    case 9: return two(f.day) + u'-' + two(f.hour) + u':' + two(f.minute);
    case 10:
    case 11: return two(f.day);
    case 13: return two(f.day) + u'-' + two(f.hour);
    case 14: return two(f.hour);
    case 15: return two(f.hour) + u':' + two(f.minute);
    case 16: return clockOf(f);
    case 18:
        if (form == AxisForm::ClockTime)
            return clockOf(f);
        if (form == AxisForm::Date)
            return dateOf(f);
        if (hourOnly == 1)
            return dateOf(f) + u'-' + two(f.hour);
        if (noSeconds == 1)
            return dateOf(f) + u'-' + two(f.hour) + u':' + two(f.minute);
        return dateOf(f) + u'-' + clockOf(f);
    default: return kNotAvailable;
    }
}

QString GetXPacketDateString(double value, int separator)
{
    if (value == CHART_EMPTY_VALUE)
        return kNotAvailable;
    QString digits = axisDigits(value);
    if (value < 1e7)
        return digits;
    insertSeparators(digits, separatorOf(separator, u'/', u'-', u':'), 4, 7);
    return digits;
}

QString GetXPacketTimeString(double value, int separator)
{
    if (value == CHART_EMPTY_VALUE || value == -1e37 || value < -1e20)
        return kNotAvailable;
    QString digits = axisDigits(value);
    if (value < 10000)
        return digits;
    // From 1e8 on the first eight digits are the date and are removed. A five-digit time lacks its
    // leading zero, so 93000 becomes 093000 and then 09:30:00.
    if (value >= 1e8)
        digits.remove(0, 8);
    else if (value < 100000)
        digits.prepend(u'0');
    insertSeparators(digits, separatorOf(separator, u':', u'-', u'/'), 2, 5);
    return digits;
}
