#include "DatePickerFormat.h"

#include <algorithm>

namespace formcontrols {

namespace {

bool isDateLetter(QChar c)
{
    return c == u'Y' || c == u'M' || c == u'D' || c == u'h' || c == u'm' || c == u's';
}

// The number of a field's characters: blanks removed, an optional sign, digits only.
bool fieldNumber(QString chars, int& value)
{
    chars.remove(QLatin1Char(' '));
    if (chars.isEmpty())
        return false;
    bool ok = false;
    value = chars.toInt(&ok, 10);
    return ok;
}

} // namespace

QString DateDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

bool ParseDateDigits(const QString& format, const QString& text, QDate& date)
{
    const QDate today = QDate::currentDate();
    int year = today.year();
    int month = today.month();
    int day = 1;
    QString rest = text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar letter = format.at(i);
        if (!isDateLetter(letter)) {
            if (!rest.isEmpty()) {
                if (rest.at(0) != letter) {
                    date = QDate();
                    return false;
                }
                rest.remove(0, 1);
            }
            ++i;
            continue;
        }
        QString taken;
        while (i < format.size() && format.at(i) == letter && !rest.isEmpty()) {
            taken.append(rest.at(0));
            rest.remove(0, 1);
            ++i;
        }
        // The rest of a run the text ran short of.
        while (i < format.size() && format.at(i) == letter)
            ++i;
        // A separator the text does not carry is skipped.
        if (i < format.size() && !isDateLetter(format.at(i)) && (rest.isEmpty() || rest.at(0) != format.at(i)))
            ++i;
        int value = 0;
        if (!fieldNumber(taken, value)) {
            date = QDate();
            return false;
        }
        if (letter == u'Y')
            year = std::clamp(value, 1900, 9990);
        else if (letter == u'M')
            month = std::clamp(value, 1, 12);
        else if (letter == u'D')
            day = std::clamp(value, 1, 31);
    }
    date = QDate(year, month, day);
    return date.isValid();
}

QString ShowDateText(const QString& format, const QDate& date)
{
    const bool valid = date.isValid();
    QString shown;
    for (qsizetype i = 0; i < format.size();) {
        const QChar letter = format.at(i);
        if (!isDateLetter(letter)) {
            shown.append(letter);
            ++i;
            continue;
        }
        int run = 0;
        while (i < format.size() && format.at(i) == letter) {
            ++run;
            ++i;
        }
        int value = 0;
        if (letter == u'Y')
            value = std::clamp(valid ? date.year() : -1, 1900, 9999);
        else if (letter == u'M')
            value = std::clamp(valid ? date.month() : -1, 1, 99);
        else if (letter == u'D')
            value = std::clamp(valid ? date.day() : -1, 0, 99);
        shown.append(QStringLiteral("%1").arg(value, run, 10, QLatin1Char('0')));
    }
    return shown;
}

QString PrintDateFormat(const QString& format, const QDate& date)
{
    QString printed = format;
    printed.replace(QStringLiteral("YYYY"), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
    printed.replace(QStringLiteral("MM"), QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
    printed.replace(QStringLiteral("DD"), QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
    printed.replace(QStringLiteral("YY"), QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0')));
    return printed;
}

QString MaskOfDateFormat(const QString& format)
{
    QString mask = format;
    mask.replace(QStringLiteral("YYYY"), QStringLiteral("####"));
    mask.replace(QStringLiteral("MM"), QStringLiteral("##"));
    mask.replace(QStringLiteral("DD"), QStringLiteral("##"));
    mask.replace(QStringLiteral("YY"), QStringLiteral("##"));
    return mask;
}

} // namespace formcontrols
