#include "LocaleFormat.h"

#include "CrtNumbers.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace kavra::fieldtypes {

namespace {

constexpr int kMaxDateTimeChars = 63;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Walks a Windows picture: runs of a pattern letter go to `token` (letter, run length),
// quoted and other text is copied.
template <typename TokenFn>
QString renderPicture(const QString& picture, const QString& letters, TokenFn token)
{
    QString out;
    qsizetype i = 0;
    while (i < picture.size()) {
        const QChar c = picture.at(i);
        if (c == QLatin1Char('\'') && i + 1 < picture.size() && picture.at(i + 1) == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            ++i;
            while (i < picture.size()) {
                if (picture.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < picture.size() && picture.at(i + 1) == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += picture.at(i++);
            }
            continue;
        }
        if (!letters.contains(c)) {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < picture.size() && picture.at(i + run) == c)
            ++run;
        out += token(c.toLatin1(), int(run));
        i += run;
    }
    return out;
}

QString renderDate(const QDate& date, const QString& picture, const QLocale& locale)
{
    return renderPicture(picture, QStringLiteral("dMyg"), [&](char letter, int run) -> QString {
        switch (letter) {
        case 'd':
            if (run == 1)
                return QString::number(date.day());
            if (run == 2)
                return twoDigits(date.day());
            return locale.dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        case 'M':
            if (run == 1)
                return QString::number(date.month());
            if (run == 2)
                return twoDigits(date.month());
            return locale.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        case 'y':
            if (run == 1)
                return QString::number(date.year() % 100);
            if (run == 2)
                return twoDigits(date.year() % 100);
            return QString::number(date.year());
        default: // the era: the Gregorian calendar needs none
            return QString();
        }
    });
}

QString renderTime(const QTime& time, const QString& picture, const QLocale& locale)
{
    return renderPicture(picture, QStringLiteral("hHmst"), [&](char letter, int run) -> QString {
        switch (letter) {
        case 'h': {
            const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
            return run == 1 ? QString::number(hour12) : twoDigits(hour12);
        }
        case 'H':
            return run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
        case 'm':
            return run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
        case 's':
            return run == 1 ? QString::number(time.second()) : twoDigits(time.second());
        default: {
            const QString marker = time.hour() < 12 ? locale.amText() : locale.pmText();
            return run == 1 ? marker.left(1) : marker;
        }
        }
    });
}

// The locale's own time format (a Qt format) without the time zone, and without the
// AM/PM marker when asked; without a marker, Qt's "h" counts 24 hours.
QString localeTimeFormat(const QLocale& locale, bool noMarker)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        if (!quoted && noMarker && (c == QLatin1Char('A') || c == QLatin1Char('a'))) {
            if (i + 1 < format.size() && (format.at(i + 1) == QLatin1Char('P') || format.at(i + 1) == QLatin1Char('p')))
                ++i;
            continue;
        }
        out += c;
    }
    return out.simplified();
}

// "-", digits, ".", digits, with at least one digit; sign, whole and fraction digits.
bool splitNumber(const QString& value, bool* negative, QString* whole, QString* fraction)
{
    qsizetype i = 0;
    *negative = value.startsWith(QLatin1Char('-'));
    if (*negative)
        ++i;
    whole->clear();
    fraction->clear();
    bool point = false;
    for (; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (point ? *fraction : *whole) += c;
        } else {
            return false;
        }
    }
    return !whole->isEmpty() || !fraction->isEmpty();
}

// Rounds the decimal digits half up to `decimals` places, exactly as written.
void roundDigits(QString& whole, QString& fraction, int decimals)
{
    const bool up = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    if (!up)
        return;
    QString digits = whole + fraction;
    qsizetype i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits.at(i) == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            break;
        }
    }
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    whole = digits.left(digits.size() - decimals);
    fraction = digits.right(decimals);
}

} // namespace

QString DoubleToVariantText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text = PrintNumberC("%.15G", value, 64);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString FloatToVariantText(float value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text = PrintNumberC("%.7G", double(value), 64);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

bool FormatLocaleDate(int year, int month, int day, const QString& picture, bool longDate, QString* out)
{
    if (year < 1601 || year > 30827)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    const QLocale locale;
    const QString text = picture.isEmpty()
        ? locale.toString(date, longDate ? QLocale::LongFormat : QLocale::ShortFormat)
        : renderDate(date, picture, locale);
    if (text.size() > kMaxDateTimeChars)
        return false;
    *out = text;
    return true;
}

bool FormatLocaleTime(int hour, int minute, int second, const QString& picture, bool noMarker, QString* out)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    const QTime time(hour, minute, second);
    const QLocale locale;
    const QString text = picture.isEmpty() ? locale.toString(time, localeTimeFormat(locale, noMarker))
                                           : renderTime(time, picture, locale);
    if (text.size() > kMaxDateTimeChars)
        return false;
    *out = text;
    return true;
}

bool FormatLocaleNumber(const QString& value, QString* out)
{
    bool negative;
    QString whole, fraction;
    if (!splitNumber(value, &negative, &whole, &fraction))
        return false;
    constexpr int decimals = 2;
    roundDigits(whole, fraction, decimals);
    const QLocale locale;
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += locale.groupSeparator();
        grouped += whole.at(i);
    }
    QString text = negative ? locale.negativeSign() : QString();
    text += grouped;
    if (decimals > 0)
        text += locale.decimalPoint() + fraction;
    *out = text;
    return true;
}

bool FormatLocaleCurrency(const QString& value, QString* out)
{
    bool negative;
    QString whole, fraction;
    if (!splitNumber(value, &negative, &whole, &fraction))
        return false;
    const double number = ReadLeadingDouble(value);
    *out = QLocale().toCurrencyString(number);
    return true;
}

} // namespace kavra::fieldtypes
