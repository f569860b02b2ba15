/*
 * Turns the start of a text into a number and a number into text, without regard to the locale the
 * program runs under. The readers first pick out the characters that form a number, so what
 * follows the number never reaches the conversion. ReadLeadingInt narrows the result of
 * ReadLeadingInt64, and the PrintNumberC overloads share printOne, which switches the calling
 * thread to the "C" locale around snprintf.
 */
#include "CrtNumbers.h"

#include <QByteArray>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace kavra::fieldtypes {

namespace {

locale_t cLocale()
{
    // Created once, on first use, and kept for the life of the process, since the conversions here
    // share it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool isDigit(QChar c)
{
    // ASCII digits only, unlike QChar::isDigit; the narrowing to char and the subtraction of '0'
    // in the readers rely on it.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipSpace(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// Sets the "C" locale for the calling thread while it lives.
class ScopedCLocale {
public:
    // uselocale affects the calling thread alone and returns the locale it replaces, which the
    // destructor puts back.
    ScopedCLocale() : m_previous(uselocale(cLocale())) {}
    ~ScopedCLocale() { uselocale(m_previous); }

private:
    locale_t m_previous;
};

template <typename T>
QString printOne(const char* spec, T value, int maxChars)
{
    QByteArray buffer(maxChars + 1, '\0');
    int written;
    {
        ScopedCLocale c;
        written = std::snprintf(buffer.data(), size_t(buffer.size()), spec, value);
    }
    if (written < 0)
        return QString();
    // snprintf returns the length the full text needs, which can exceed the buffer: 12345 with
    // maxChars 3 gives 5, and "123" is kept.
    buffer.truncate(qMin(written, maxChars));
    return QString::fromLatin1(buffer);
}

} // namespace

double ReadLeadingDouble(QStringView text)
{
    qsizetype i = skipSpace(text);
    QByteArray number;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number += char(text.at(i++).unicode());
    bool digits = false;
    while (i < text.size() && isDigit(text.at(i))) {
        number += char(text.at(i++).unicode());
        digits = true;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        number += '.';
        ++i;
        while (i < text.size() && isDigit(text.at(i))) {
            number += char(text.at(i++).unicode());
            digits = true;
        }
    }
    // Digits on either side of the point are enough: ".5" and "5." are numbers, while "-" and "."
    // read as 0.
    if (!digits)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            exponent += char(text.at(j++).unicode());
        if (j < text.size() && isDigit(text.at(j))) {
            while (j < text.size() && isDigit(text.at(j)))
                exponent += char(text.at(j++).unicode());
            number += exponent;
        }
    }
    return strtod_l(number.constData(), nullptr, cLocale());
}

std::int64_t ReadLeadingInt64(QStringView text)
{
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    // Accumulated as a negative number, whose range is one larger.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool overflow = false;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // Tests before multiplying, so value never overflows. At -922337203685477580 a next digit
        // 8 still fits and gives exactly the lowest value, but 9 does not.
        if (value < (lowest + digit) / 10) {
            // Past the range: the digits after it change nothing.
            overflow = true;
            break;
        }
        value = value * 10 - digit;
    }
    if (overflow)
        return negative ? lowest : std::numeric_limits<std::int64_t>::max();
    if (negative)
        return value;
    // The lowest value has no positive counterpart, so "9223372036854775808" becomes the maximum
    // instead of being negated.
    return value == lowest ? std::numeric_limits<std::int64_t>::max() : -value;
}

int ReadLeadingInt(QStringView text)
{
    const std::int64_t value = ReadLeadingInt64(text);
    // Clamped before the cast, which would otherwise change the number: "3000000000" gives
    // 2147483647.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

QString PrintNumberC(const char* spec, double value, int maxChars)
{
    return printOne(spec, value, maxChars);
}

QString PrintNumberC(const char* spec, long long value, int maxChars)
{
    return printOne(spec, value, maxChars);
}

QString PrintNumberC(const char* spec, unsigned long long value, int maxChars)
{
    return printOne(spec, value, maxChars);
}

} // namespace kavra::fieldtypes
