#include "CommonKit/UtilFunc.h"

#include <climits>

long CUtilFunc::GetArgs(const QString& text, QStringList* parts, QChar separator)
{
    QStringList pieces;
    if (!text.isEmpty())
        pieces = text.split(separator, Qt::KeepEmptyParts);
    const long count = long(pieces.size());
    if (parts)
        *parts = std::move(pieces);
    return count;
}

int CUtilFunc::ToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}
