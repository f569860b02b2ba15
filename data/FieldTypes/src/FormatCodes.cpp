// What each code of the format language does to a value.
#include "CrtNumbers.h"
#include "DecodeTable.h"
#include "FieldFormatItem.h"
#include "LocaleFormat.h"

namespace kavra::fieldtypes {

namespace {

// Limits the padding codes, and the length of value that SCALE still handles.
constexpr int kMaxPadded = 255;
const QChar kSpace = QLatin1Char(' ');

// Groups the whole part from the right and keeps the fraction as written: "-1234567.50" with 3
// gives "-1,234,567.50". The group size must be at least 1, which the parser makes sure of.
void applyComma(QString& value, int groupSize)
{
    if (value.isEmpty())
        return;
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    // This view and the digits below point into value, so value may be assigned only at the very
    // end.
    QStringView whole = point < 0 ? QStringView(value) : QStringView(value).left(point);
    const QString fraction = point < 0 ? QString() : value.mid(point + 1);

    QString sign;
    qsizetype start = 0;
    while (start < whole.size()) {
        const QChar c = whole.at(start);
        // Drops leading zeros but keeps the last character: "007" gives "7" and "000" gives "0".
        // The first other character ends the loop, with one space or sign taken off before that,
        // so zeros after a sign stay.
        if (c == QLatin1Char('0') && whole.size() - start > 1) {
            ++start;
            continue;
        }
        if (c == kSpace) {
            ++start;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            sign = c;
            ++start;
        }
        break;
    }
    const QStringView digits = whole.mid(start);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a whole number of groups is left. For "1234567" and 3 that is
        // at i = 1 (6 left) and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % groupSize == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }

    QString result = sign + grouped;
    if (!fraction.isEmpty())
        result += QLatin1Char('.') + fraction;
    // Makes up for an empty whole part: nothing at all becomes "0", ".5" becomes "0.5" and "-.5"
    // becomes "-0.5". A point with no digits after it was already dropped.
    if (result.isEmpty())
        result = QStringLiteral("0");
    else if (result.startsWith(QLatin1Char('.')))
        result.prepend(QLatin1Char('0'));
    else if (!sign.isEmpty() && result.size() > 1 && result.at(1) == QLatin1Char('.'))
        result.insert(1, QLatin1Char('0'));
    value = result;
}

// Moves the decimal point left by text alone, so no digits are lost to rounding: "12345" with 2
// places gives "123.45", and "-5" with 3 gives "-0.005". A value that has a point already is left
// alone.
void applyScale(QString& value, int places)
{
    if (value.size() > kMaxPadded || value.contains(QLatin1Char('.')))
        return;
    const bool negative = value.startsWith(QLatin1Char('-'));
    QString digits = negative ? value.mid(1) : value;
    // With exactly as many digits as places the other branch runs, to put "0." in front: "45" with
    // 2 gives "0.45".
    if (digits.size() > places) {
        if (places > 0)
            digits.insert(digits.size() - places, QLatin1Char('.'));
    } else {
        // Zeros beyond the work area are cut off with the value (ApplyFormatItem): making
        // them would only take time and memory, gigabytes for a large scale.
        const qsizetype zeros = qMin<qsizetype>(places - digits.size(), kMaxValueChars);
        digits = QStringLiteral("0.") + QString(zeros, QLatin1Char('0')) + digits;
    }
    value = negative ? QLatin1Char('-') + digits : digits;
}

// Numbers in the pattern say how many characters to copy from the value, and other characters are
// copied from the pattern. "4-2-2" turns "20240131" into "2024-01-31". What the pattern does not
// reach is dropped.
void applyLego(QString& value, const QString& pattern)
{
    const QString source = value;
    QString result;
    qsizetype used = 0;
    qsizetype count = 0;
    bool pending = false;
    for (const QChar c : pattern) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // Digits build up one number, so "12" copies twelve. The cap lies just above the
            // longest possible value and keeps a long run of digits from overflowing.
            count = qMin<qsizetype>(count * 10 + (c.unicode() - '0'), kMaxValueChars + 1);
            pending = true;
            continue;
        }
        // Once the value is used up no further pattern characters are added, so a short value does
        // not bring the rest of the pattern with it.
        if (used >= source.size()) {
            value = result;
            return;
        }
        if (pending) {
            const qsizetype remaining = source.size() - used;
            result += source.mid(used, count);
            // The value ended inside this group: "20240" with "4-2-2" stops at "2024-0".
            if (remaining < count) {
                value = result;
                return;
            }
            used += count;
            count = 0;
            pending = false;
        }
        result += c;
    }
    // A number at the end of the pattern has no character after it to trigger the copy, so it is
    // done here.
    if (used < source.size() && pending)
        result += source.mid(used, count);
    value = result;
}

void applyTrim(QString& value, int option)
{
    // Each end is skipped only for the option that names the other end, so TRIM_BOTH runs both
    // parts. Only spaces count, not tabs.
    if (option != TRIM_END) {
        qsizetype start = 0;
        while (start < value.size() && value.at(start) == kSpace)
            ++start;
        value.remove(0, start);
    }
    if (option != TRIM_START) {
        qsizetype end = value.size();
        while (end > 0 && value.at(end - 1) == kSpace)
            --end;
        value.truncate(end);
    }
}

// The value cut or padded with "0" on the left to the width a date or time code reads.
QString fixedWidth(const QString& value, int width)
{
    if (value.size() >= width)
        return value.right(width);
    return QString(width - value.size(), QLatin1Char('0')) + value;
}

int field(const QString& text, int from, int length)
{
    return ReadLeadingInt(QStringView(text).mid(from, length));
}

void applyDate(QString& value, const QString& picture, bool longDate)
{
    const int width = longDate ? 8 : 6;
    // Stored before the date is tried, so a date that cannot be formatted leaves the padded or cut
    // text, not the value that came in.
    value = fixedWidth(value, width);
    // Long dates are read as four digits of year, then month and day; short ones have two, taken
    // as 2000 and later. "240131" is thus 31 January 2024, and "50307" is padded to "050307", 7
    // March 2005.
    const int year = longDate ? field(value, 0, 4) : 2000 + field(value, 0, 2);
    const int month = field(value, width - 4, 2);
    const int day = field(value, width - 2, 2);
    QString text;
    if (FormatLocaleDate(year, month, day, picture, longDate, &text))
        value = text;
}

void applyTime(QString& value, const QString& picture, bool longTime)
{
    // More than six characters are not cut, unlike a date, but left as they are.
    if (value.size() > 6)
        return;
    value = fixedWidth(value, 6);
    QString text;
    // "93005" is padded to "093005" and read as 9, 30 and 5. If formatting fails, the long code
    // still gives "09:30:05", while the short one leaves the six digits.
    if (FormatLocaleTime(field(value, 0, 2), field(value, 2, 2), field(value, 4, 2), picture, !longTime, &text))
        value = text;
    else if (longTime)
        value = value.mid(0, 2) + QLatin1Char(':') + value.mid(2, 2) + QLatin1Char(':') + value.mid(4, 2);
}

} // namespace

void ApplyFormatItem(const CFieldFormatItem& item, QString& value)
{
    switch (item.m_nCode) {
    case FMT_COMMA:
        applyComma(value, item.m_nArg);
        break;
    case FMT_DATELONG:
    case FMT_DATESHORT:
        applyDate(value, item.m_strArg, item.m_nCode == FMT_DATELONG);
        break;
    case FMT_TIMELONG:
    case FMT_TIMESHORT:
        applyTime(value, item.m_strArg, item.m_nCode == FMT_TIMELONG);
        break;
    case FMT_MUL:
        value = DoubleToVariantText(ReadLeadingDouble(value) * item.m_nArg);
        break;
    case FMT_DIV:
        // A zero divisor gives this text instead of an infinite number; later codes in the format
        // still run on it.
        value = item.m_nArg == 0 ? QStringLiteral("#DIV0") : DoubleToVariantText(ReadLeadingDouble(value) / item.m_nArg);
        break;
    case FMT_ABS:
        // Works on the text and removes every minus sign, not only a leading one.
        value.remove(QLatin1Char('-'));
        break;
    case FMT_DFMT:
        value = item.m_picture.PrintDouble(ReadLeadingDouble(value), kMaxValueChars);
        // Turns a decimal comma near the start into a point, as in "12,50" to "12.50", because
        // COMMA and SCALE look for a point.
        for (qsizetype i = 0; i < qMin<qsizetype>(4, value.size()); ++i) {
            if (value.at(i) == QLatin1Char(','))
                value[i] = QLatin1Char('.');
        }
        break;
    case FMT_LFMT:
        value = item.m_picture.PrintInteger(ReadLeadingInt64(value), kMaxValueChars);
        break;
    case FMT_TRIM:
        applyTrim(value, item.m_nArg);
        break;
    case FMT_LEGO:
        applyLego(value, item.m_strArg);
        break;
    case FMT_CURRENCY:
    case FMT_NUMBER: {
        QString text;
        // When the formatter refuses the value, it stays as it was.
        if (item.m_nCode == FMT_NUMBER ? FormatLocaleNumber(value, &text) : FormatLocaleCurrency(value, &text))
            value = text;
        break;
    }
    case FMT_ZERO:
        // Compares as a number, so "0.00" is replaced as well; an empty argument blanks out zeros.
        if (ReadLeadingDouble(value) == 0)
            value = item.m_strArg;
        break;
    case FMT_SCALE:
        applyScale(value, item.m_nArg);
        break;
    case FMT_RPAD:
    case FMT_LPAD:
        // The argument is added once, not repeated up to a width: "12.50" with RPAD( %) gives
        // "12.50 %". If the result would reach 255 characters, nothing is added.
        if (value.size() + item.m_strArg.size() < kMaxPadded) {
            if (item.m_nCode == FMT_RPAD)
                value += item.m_strArg;
            else
                value.prepend(item.m_strArg);
        }
        break;
    case FMT_DECODE:
        // The argument is both the table's key and its source: a file path when m_nArg is set,
        // otherwise the list itself.
        ApplyDecode(item.m_strArg, item.m_nArg != 0, value);
        break;
    default:
        break;
    }
    // Restores the length limit after each code, so the next one again starts with at most
    // kMaxValueChars characters.
    value.truncate(kMaxValueChars);
}

} // namespace kavra::fieldtypes
