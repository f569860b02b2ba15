/*
 * Turns the raw numbers, signs and session codes of board records into cell texts and colour ids.
 * The functions keep no state, and an empty text stands for a blank cell.
 */
#include "QuoteBoard/BoardCellText.h"

QString BoardPriceText(double value, const BoardRowFormat& format)
{
    const QString text = QString::asprintf(format.format, value / format.priceDivisor);
    // Tests the rounded text, not the value: a stock price of 4 prints as "0.00" and so gives an
    // empty cell.
    return text.toDouble() == 0 ? QString() : text;
}

QString BoardVolumeText(qint64 value, int divisor)
{
    if (divisor > 1)
        value /= divisor;
    if (value == 0)
        return {};
    QString digits = QString::number(value < 0 ? -value : value);
    // Works from the right, 1234567 becoming 1234,567 and then 1,234,567; the sign is added
    // afterwards so that -123 gets no comma.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString BoardFixedText(double value, const char* format)
{
    return QString::asprintf(format, value);
}

int BoardSignColorId(char16_t sign)
{
    switch (sign) {
    case u'1':
        return 440;
    case u'2':
        return 442;
    case u'3':
        return 444;
    case u'4':
        return 441;
    case u'5':
        return 443;
    default:
        return 0;
    }
}

QString BoardSignText(char16_t sign)
{
    switch (sign) {
    case u'1':
        return QStringLiteral("CE");
    case u'2':
        return QStringLiteral("▲");
    case u'3':
        return QStringLiteral("■");
    case u'4':
        return QStringLiteral("FL");
    case u'5':
        return QStringLiteral("▼");
    default:
        return {};
    }
}

QString BoardCallLabel(char sessionCode)
{
    if (sessionCode == 'P')
        return QStringLiteral("ATO");
    if (sessionCode == 'A')
        return QStringLiteral("ATC");
    return {};
}

QString BoardBestPriceText(char sessionCode, int price, int volume)
{
    const QString label = BoardCallLabel(sessionCode);
    // Without a volume a zero price stays "0"; prices come back undivided, 25500 as "25500".
    if (!label.isEmpty() && price == 0 && volume != 0)
        return label;
    return QString::number(price);
}
