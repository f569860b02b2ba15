/*
 * Decides whether a text can stand as an XML element name or as XML content, and escapes text for
 * writing. Name checks compare ASCII characters directly and look up the others in sorted range
 * tables, one UTF-16 unit at a time.
 */
#include "Memory/XmlNames.h"

#include "XmlNameTable.h"

#include <algorithm>

using namespace kavra::memory;

namespace {

bool inRanges(char16_t c, const XmlCharRange* ranges, int count)
{
    const XmlCharRange* end = ranges + count;
    // Finds the first range that starts after c, so only the range before it can contain c. If
    // there is none before it, c lies below the whole table.
    const XmlCharRange* at =
        std::upper_bound(ranges, end, c, [](char16_t value, const XmlCharRange& range) { return value < range.first; });
    return at != ranges && c <= (at - 1)->last;
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNameStart(char16_t c)
{
    if (c < 0x80)
        return isAsciiLetter(c);
    int count = 0;
    const XmlCharRange* ranges = XmlNameStartRanges(&count);
    return inRanges(c, ranges, count);
}

bool isNameInner(char16_t c)
{
    // Digits, "-" and "." are allowed only after the first character: "T1" is a name, "1001" is
    // not.
    if (c < 0x80)
        return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
    int count = 0;
    const XmlCharRange* ranges = XmlNameInnerRanges(&count);
    return inRanges(c, ranges, count);
}

} // namespace

bool IsXmlName(const QString& name)
{
    if (name.isEmpty() || !isNameStart(name.front().unicode()))
        return false;
    return std::all_of(name.cbegin() + 1, name.cend(), [](QChar c) { return isNameInner(c.unicode()); });
}

bool IsXmlText(const QString& text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20) {
            if (c != u'\t' && c != u'\n' && c != u'\r')
                return false;
        } else if (QChar::isHighSurrogate(c)) {
            // A high surrogate needs its low half right behind it; at the end of the text it
            // stands alone and is refused.
            if (i + 1 == size || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            // Steps over the low half, which would otherwise be taken for a stray one in the next
            // round.
            ++i;
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            return false;
        }
    }
    return true;
}

QString EscapeXmlText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        // An XML parser turns a literal carriage return into a line feed, so only the character
        // reference brings "\r\n" back unchanged.
        case u'\r':
            escaped += QLatin1String("&#13;");
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}
