/*
 * Cuts the texts of the spreadsheet and the link into keys and value texts, and turns a value text
 * into a typed QVariant. One splitter that respects quotes serves both the topics, cut at ".", and
 * the value lists, cut at ";". No function reports an error: a part that does not fit is left out,
 * and a number that cannot be read becomes 0.
 */
#include "RtdText.h"

#include <QRegularExpression>

#include <limits>

namespace rtd {

QStringList SplitQuoted(const QString& text, QChar separator)
{
    QStringList tokens;
    QString token;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'\'') {
            // An unclosed quote holds to the end, so "'unclosed.rest" stays one token.
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            tokens << token;
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.isEmpty())
        tokens << token;
    return tokens;
}

QString ThreePartTopic(const QString& topic)
{
    const QStringList parts = SplitQuoted(topic, u'.');
    if (parts.size() < 3)
        return {};
    // The quotes are gone from the result: "17.'A.B'.price" becomes "17.A.B.price", which would
    // split differently a second time.
    return parts[0] + u'.' + parts[1] + u'.' + parts[2];
}

QList<QPair<QString, QString>> ParseValueList(const QString& text)
{
    QList<QPair<QString, QString>> pairs;
    for (const QString& token : SplitQuoted(text, u';')) {
        const qsizetype equals = token.indexOf(u'=');
        if (equals >= 0)
            pairs.append({token.left(equals), token.mid(equals + 1)});
    }
    return pairs;
}

namespace {

// Leading blanks, then a sign and digits: the int they make, held to 32 bits.
qint32 LeadingInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    // Capped after each digit, so that long input cannot overflow 64 bits. 99999999999 stops at
    // 4294967296, which lies beyond both 32-bit limits and is then clamped to 2147483647.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - u'0'), qint64(1) << 32);
    value = negative ? -value : value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Leading blanks, then the longest number in C notation (the locale's decimal sign plays no
// part).
double LeadingDouble(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace

QVariant ValueOfText(const QString& text)
{
    // Must come before the type letter is read, as an empty text has no first character.
    if (text.isEmpty())
        return {};
    const QString rest = text.mid(1);
    switch (text[0].unicode()) {
    case u's':
        return rest;
    case u'd':
        return LeadingInt(rest);
    case u'f':
        return LeadingDouble(rest);
    }
    return text;
}

} // namespace rtd
