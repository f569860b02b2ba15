/*
 * Reads numbers out of loosely formatted text and writes text with its thousands grouped. Both
 * conversions to a number drop commas, skip leading blanks, measure the number at the front and
 * parse just that span, so trailing text is ignored and text without a number gives 0. Grouping
 * works on the characters and uses the parsed value only to spot zero, so decimals stay as
 * written. Nothing is kept between calls.
 */
#include "WatchFeed/WatchText.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// The length of the number at the start of text (after the blanks at `start`): a sign,
// digits, and for a floating-point number a fraction and an exponent.
qsizetype leadingNumberEnd(const QString& text, qsizetype start, bool floating)
{
    qsizetype i = start;
    const qsizetype n = text.size();
    auto digitAt = [&](qsizetype at) { return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype digitsStart = i;
    while (digitAt(i))
        ++i;
    bool anyDigit = i > digitsStart;
    // Digits on either side of the point are enough: "5." and ".5" are numbers, while "." alone
    // returns `start`, which callers read as no number.
    if (floating && i < n && text[i] == QLatin1Char('.')) {
        const qsizetype fractionStart = ++i;
        while (digitAt(i))
            ++i;
        anyDigit = anyDigit || i > fractionStart;
        if (!anyDigit)
            return start;
    }
    if (!anyDigit)
        return start;
    if (floating && i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // The exponent is tried on a separate index and taken only if a digit follows: "12e+3" is
        // used whole, "12e" ends after "12".
        qsizetype e = i + 1;
        if (e < n && (text[e] == QLatin1Char('+') || text[e] == QLatin1Char('-')))
            ++e;
        if (digitAt(e)) {
            while (digitAt(e))
                ++e;
            i = e;
        }
    }
    return i;
}

qsizetype skipBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

double leadingDouble(const QString& text)
{
    const qsizetype start = skipBlanks(text);
    const qsizetype end = leadingNumberEnd(text, start, true);
    if (end == start)
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(QStringView(text).mid(start, end - start), &ok);
    return ok ? value : 0;
}

} // namespace

int CWatchText::SplitText(const QString& text, QStringList& pieces)
{
    // Empty pieces are kept, so positions stay fixed: "A||" gives three pieces and an empty text
    // gives one.
    pieces = text.split(QLatin1Char('|'));
    return 1;
}

QString CWatchText::FormatThousands(const QString& input)
{
    QString text = input;
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    text.remove(QLatin1Char(','));
    // Zero and text without a leading number go back ungrouped: "0.00" stays "0.00".
    if (leadingDouble(text) == 0)
        return text;

    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString integer = dot < 0 ? text : text.left(dot);
    const QString fraction = dot < 0 ? QString() : text.mid(dot + 1);

    QString sign;
    qsizetype first = 0;
    while (first < integer.size()) {
        const QChar c = integer[first];
        // A leading zero is dropped only while another character follows, so the last one
        // survives.
        if (c == QLatin1Char('0') && first + 1 < integer.size()) {
            ++first;
            continue;
        }
        // The sign is set aside so that it is not counted as a digit; otherwise "-123" would be
        // grouped as "-,123".
        if (c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QLatin1Char('-')) {
            if (c != QLatin1Char(' '))
                sign = c;
            ++first;
        }
        break;
    }
    const QString digits = integer.mid(first);

    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in "12500" at index 2,
        // giving "12,500".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    // A sign with no digit after it still stands before a whole number: "-.5" is "-0.5".
    if (grouped.isEmpty() && dot >= 0)
        grouped = QStringLiteral("0");
    QString result = sign + grouped;
    if (dot >= 0)
        result += QLatin1Char('.') + fraction;
    return result.isEmpty() ? QStringLiteral("0") : result;
}

int CWatchText::ToInt(const QString& input)
{
    QString text = input;
    text.remove(QLatin1Char(','));
    const qsizetype start = skipBlanks(text);
    // Without the floating-point forms the number ends at the point, so "12.9" gives 12.
    const qsizetype end = leadingNumberEnd(text, start, false);
    if (end == start)
        return 0;
    bool ok = false;
    const qlonglong value = QStringView(text).mid(start, end - start).toLongLong(&ok);
    // The span is a sign and digits, so parsing fails only beyond 64 bits; the sign then picks the
    // limit.
    if (!ok)
        return text[start] == QLatin1Char('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // Values that fit 64 bits but not int are limited too: "3000000000" gives 2147483647.
    return int(std::clamp<qlonglong>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double CWatchText::ToDouble(const QString& input)
{
    QString text = input;
    text.remove(QLatin1Char(','));
    return leadingDouble(text);
}
