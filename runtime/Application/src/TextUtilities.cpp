// Number, date and line-break utilities that screen scripts reach through the application
// object.
#include "AppImpl.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <limits>

void CAppImpl::FormatThousands(QString& text, int groupSize)
{
    if (text.isEmpty())
        return;
    const qsizetype dot = text.indexOf(u'.');
    // The fractional part, the "." included, keeps at most 31 characters.
    const QString fraction = dot < 0 ? QString() : text.mid(dot, 31);
    const QString whole = dot < 0 ? text : text.left(dot);

    // Leading zeros go while more than one character remains; a blank or sign there ends
    // the skipping, so zeros after a sign stay digits.
    QString sign;
    qsizetype start = 0;
    while (whole.size() - start > 1) {
        const QChar c = whole.at(start);
        if (c == u'0') {
            ++start;
            continue;
        }
        if (c == u' ' || c == u'+' || c == u'-') {
            if (c != u' ')
                sign = c;
            ++start;
        }
        break;
    }
    QString digits = whole.mid(start);
    // A sign alone before the "." is still the sign ("-.5").
    if (sign.isEmpty() && (digits == u"-" || digits == u"+")) {
        sign = digits;
        digits.clear();
    }
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / qMax(groupSize, 1));
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype fromRight = digits.size() - i;
        if (i > 0 && groupSize > 0 && fromRight % groupSize == 0)
            grouped += u',';
        grouped += digits.at(i);
    }
    QString body = grouped + fraction;
    // A number without integer digits reads "0.5"; with a sign, "-0.5".
    if (body.isEmpty() || body.startsWith(u'.'))
        body.prepend(u'0');
    text = sign + body;
}

double CAppImpl::TruncateDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    // A product that misses a whole number only by the binary representation (0.29 * 100 is
    // 28.999999999999996) is that whole number, not the one below it.
    const double nearest = std::round(scaled);
    const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fabs(scaled);
    const double cut = std::fabs(scaled - nearest) <= slack ? nearest : std::trunc(scaled);
    return cut / scale;
}

double CAppImpl::Truncate(double value, int decimals)
{
    return TruncateDecimals(value, decimals);
}

QString CAppImpl::DateInPattern(const QString& format, const QDate& date)
{
    QString text = format.toUpper();
    text.replace(QStringLiteral("YYYY"), QString::asprintf("%04d", date.year()));
    text.replace(QStringLiteral("YY"), QString::asprintf("%02d", date.year() % 100));
    text.replace(QStringLiteral("MM"), QString::asprintf("%02d", date.month()));
    text.replace(QStringLiteral("DD"), QString::asprintf("%02d", date.day()));
    text.replace(QStringLiteral("M"), QString::number(date.month()));
    text.replace(QStringLiteral("D"), QString::number(date.day()));
    return text;
}

QString CAppImpl::GetTodayDate(const QString& format)
{
    return DateInPattern(format, QDate::currentDate());
}

QString CAppImpl::MakeLineFeed(const QString& text, int width, const QString& lineFeed, const QFontMetrics& metrics)
{
    QString source = text;
    source.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    source.remove(u'\r');
    const QStringList lines = source.split(u'\n');

    // A prefix is too wide when its width less a twelfth reaches the limit.
    const auto tooWide = [&](const QString& line, qsizetype length) {
        const int w = metrics.horizontalAdvance(line.left(length));
        return w - w / 12 >= width;
    };
    QString result;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString rest = lines.at(n);
        for (;;) {
            qsizetype cut = 0;
            for (qsizetype j = 1; j <= rest.size(); ++j) {
                if (tooWide(rest, j)) {
                    cut = j;
                    break;
                }
            }
            // Only a break that leaves more than one character behind is made.
            if (cut == 0 || cut >= rest.size() - 1) {
                result += rest;
                break;
            }
            result += rest.left(cut) + lineFeed;
            rest = rest.mid(cut);
        }
        if (n + 1 < lines.size())
            result += lineFeed;
    }
    return result;
}

QString CAppImpl::GetMakeLineFeed(const QString& text, int width, const QString& lineFeed)
{
    // Measured in the main window's font, or the application's while there is none.
    const QFont font = m_pMainWnd ? m_pMainWnd->font() : QApplication::font();
    return MakeLineFeed(text, width, lineFeed, QFontMetrics(font));
}

QString CAppImpl::SetAccntToShow(const QString& account, const QString& widths, const QString& separator)
{
    QString number = account;
    if (!separator.isEmpty())
        number.remove(separator.at(0));
    QStringList pieces;
    qsizetype at = 0;
    for (const QString& width : widths.split(u',', Qt::SkipEmptyParts)) {
        const int n = width.trimmed().toInt();
        if (n <= 0 || at >= number.size())
            continue;
        pieces << number.mid(at, n);
        at += n;
    }
    if (pieces.isEmpty())
        return number;
    return pieces.join(separator);
}

DWORD CAppImpl::HexTextToNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && (text.at(at) == u'0' || text.at(at) == u'x'))
        ++at;
    DWORD value = 0;
    for (int digits = 0; digits < 8 && at < text.size(); ++digits, ++at) {
        const char16_t c = text.at(at).toLower().unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        if (digit < 0)
            break;
        value = value * 16 + DWORD(digit);
    }
    return value;
}
