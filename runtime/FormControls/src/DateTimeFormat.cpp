#include "DateTimeFormat.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace formcontrols {

namespace {

struct DateTimePartRange {
    int low;
    int high;
};

// For each letter: what a typed or stored text may hold, and what a shown part is
// clamped into (a part that could not be taken counts as -1 there).
struct DateTimeLetterRanges {
    char16_t letter;
    DateTimePartRange parse;
    DateTimePartRange show;
};

constexpr DateTimeLetterRanges kDateTimeRanges[] = {
    {u'Y', {1900, 9990}, {1900, 9999}}, {u'M', {1, 12}, {1, 99}}, {u'D', {1, 31}, {0, 99}},
    {u'h', {0, 23}, {0, 23}},           {u'm', {0, 59}, {0, 59}}, {u's', {0, 59}, {0, 59}},
};

const DateTimeLetterRanges& DateTimeRangesOf(QChar letter)
{
    for (const DateTimeLetterRanges& row : kDateTimeRanges) {
        if (row.letter == letter.unicode())
            return row;
    }
    return kDateTimeRanges[std::size(kDateTimeRanges) - 1];
}

// Blanks removed; digits with an optional leading sign; empty fails.
std::optional<int> DateTimeFieldNumber(QString text)
{
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return std::nullopt;
    int start = (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    long long value = 0;
    for (int i = start; i < text.size(); ++i) {
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9')
            return std::nullopt;
        value = std::min<long long>(value * 10 + (text.at(i).unicode() - '0'), 1LL << 40);
    }
    if (start == 1 && text.at(0) == QLatin1Char('-'))
        value = -value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

bool DateTimeParts::IsValid() const
{
    // Years are shown with at most four digits.
    return year >= 1900 && year <= 9999 && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second);
}

DateTimeParts DateTimeParts::From(const QDateTime& value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

int* DateTimeParts::PartOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'Y':
        return &year;
    case 'M':
        return &month;
    case 'D':
        return &day;
    case 'h':
        return &hour;
    case 'm':
        return &minute;
    case 's':
        return &second;
    default:
        return nullptr;
    }
}

bool IsDateTimeLetter(QChar c)
{
    return QStringView(u"YMDhms").contains(c);
}

QString DateTimeDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

QString LayDigitsIntoFormat(const QString& digits, const QString& format)
{
    QString laid;
    int next = 0;
    for (int i = 0; i < format.size() && next < digits.size(); ++i)
        laid.append(IsDateTimeLetter(format.at(i)) ? digits.at(next++) : format.at(i));
    laid.append(QStringView(digits).mid(next));
    return laid;
}

std::optional<DateTimeParts> ParseDateTimeText(const QString& text, const QString& format, bool strict,
                                               const QDate& today)
{
    DateTimeParts parts{today.year(), today.month(), 1, 0, 0, 0};
    QStringView rest(text);
    int i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (!IsDateTimeLetter(c)) {
            if (!rest.isEmpty()) {
                if (rest.front() != c)
                    return std::nullopt;
                rest = rest.mid(1);
            }
            ++i;
            continue;
        }
        int end = i;
        while (end < format.size() && format.at(end) == c)
            ++end;
        const qsizetype taken = std::min<qsizetype>(end - i, rest.size());
        const std::optional<int> number = DateTimeFieldNumber(rest.left(taken).toString());
        rest = rest.mid(taken);
        if (!number)
            return std::nullopt;
        const DateTimePartRange range = DateTimeRangesOf(c).parse;
        if (strict && (*number < range.low || *number > range.high))
            return std::nullopt;
        *parts.PartOf(c) = std::clamp(*number, range.low, range.high);
        // A separator the text leaves out is skipped, so bare digits read as well.
        i = end;
        if (i < format.size() && !IsDateTimeLetter(format.at(i)) && (rest.isEmpty() || rest.front() != format.at(i)))
            ++i;
    }
    if (!parts.IsValid())
        return std::nullopt;
    return parts;
}

QString ShowDateTimeText(const std::optional<DateTimeParts>& value, const QString& format)
{
    DateTimeParts parts = value.value_or(DateTimeParts{-1, -1, -1, -1, -1, -1});
    QString shown;
    int i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        int end = i;
        while (end < format.size() && format.at(end) == c)
            ++end;
        if (int* part = parts.PartOf(c)) {
            const DateTimePartRange range = DateTimeRangesOf(c).show;
            shown.append(QStringLiteral("%1").arg(std::clamp(*part, range.low, range.high), end - i, 10,
                                                  QLatin1Char('0')));
        } else {
            shown.append(QStringView(format).mid(i, end - i));
        }
        i = end;
    }
    return shown;
}

std::optional<QChar> DateTimeFieldAt(const QString& format, int position)
{
    if (position < 0 || position >= format.size())
        return std::nullopt;
    if (IsDateTimeLetter(format.at(position)))
        return format.at(position);
    if (position > 0 && IsDateTimeLetter(format.at(position - 1)))
        return format.at(position - 1);
    return std::nullopt;
}

int NextDateTimeLetter(const QString& format, int position)
{
    while (position < format.size() && !IsDateTimeLetter(format.at(position)))
        ++position;
    return position;
}

} // namespace formcontrols
