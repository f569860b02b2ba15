/*
 * Pads, searches, splits and converts text, partly on QString and partly in place on
 * zero-terminated WCHAR buffers. The in-place edits only shorten a buffer, so it needs no spare
 * room. SplitArrary drives them in a loop: cut off the piece before the separator, remove the
 * separator, repeat. For separated lines, an index found among the labels of a header can be
 * passed to GetKeyStringValue for another line, which works only while splitFields and fieldAt
 * number the fields alike.
 */
#include "ChartKernel/TextUtil.h"

#include "util/NumberText.h"

#include <QAction>
#include <QMenu>

#include <cstring>
#include <string>
#include <string_view>

namespace {

using WideView = std::u16string_view;

std::size_t wideLength(const WCHAR* text)
{
    return std::char_traits<char16_t>::length(text);
}

bool isEmpty(const WCHAR* text)
{
    return !text || !*text;
}

char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}

// Moves the rest of text (from `from`, terminator included) to `to`.
void closeGap(WCHAR* to, const WCHAR* from)
{
    // Both ranges lie in the same buffer and usually overlap, hence memmove; the + 1 carries the
    // terminator along.
    std::memmove(to, from, (wideLength(from) + 1) * sizeof(WCHAR));
}

double readNumber(WideView text)
{
    return chart_text::ReadLeadingDouble(QStringView(text.data(), qsizetype(text.size())));
}

// The fields of a line between separators; the search for the next separator starts one
// character after the previous one. Views into line, none when it holds no separator.
QList<QStringView> splitFields(QStringView line, QStringView separator)
{
    QList<QStringView> fields;
    if (separator.isEmpty())
        return fields;
    qsizetype at = line.indexOf(separator);
    if (at < 0)
        return fields;
    qsizetype start = 0;
    for (; at >= 0; at = line.indexOf(separator, start)) {
        fields << line.mid(start, at - start);
        // One character on, whatever the separator's length: "a||b" split at "||" gives "a" and
        // "|b". fieldAt has to step the same way.
        start = at + 1;
    }
    fields << line.mid(start);
    return fields;
}

// The field at index of those splitFields gives, found without making the others, and
// whether it is the last; false when there is no such field.
bool fieldAt(QStringView line, QStringView separator, qsizetype index, QStringView& field, bool& last)
{
    if (separator.isEmpty() || index < 0)
        return false;
    qsizetype at = line.indexOf(separator);
    if (at < 0)
        return false;
    qsizetype start = 0;
    for (qsizetype i = 0;; ++i) {
        // No further separator: field i runs to the end of the line and is the last, so a higher
        // index does not exist.
        if (at < 0) {
            if (i != index)
                return false;
            field = line.mid(start);
            last = true;
            return true;
        }
        if (i == index) {
            field = line.mid(start, at - start);
            last = false;
            return true;
        }
        start = at + 1;
        at = line.indexOf(separator, start);
    }
}

// The view without a leading run of c.
QStringView withoutLeadingRun(QStringView text, QChar c)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == c)
        ++n;
    return text.mid(n);
}

// The view without every character at its end that is one of chars.
QStringView withoutTrailingSet(QStringView text, QStringView chars)
{
    qsizetype end = text.size();
    while (end > 0 && chars.contains(text[end - 1]))
        --end;
    return text.first(end);
}

// A field of a header line with the brackets of its label taken off: cut as a view, made a
// string once (a header's labels are read for every table imported).
QString normalisedLabel(QStringView field, QStringView separator)
{
    // The separator is used here as a set of characters, not as one string.
    field = withoutTrailingSet(field, separator);
    // Four characters are the label with its brackets, so whatever follows a field that starts
    // with it is dropped.
    if (field.contains(u"[일시]"))
        field = field.left(4);
    field = withoutLeadingRun(field, u'[');
    field = withoutLeadingRun(field, u'<');
    // Line ends go before the closing brackets, which they would otherwise hide. The order also
    // fixes the nesting: "[<ABC>]" followed by a line end gives "ABC", but "<[ABC]>" keeps its
    // inner brackets.
    field = withoutTrailingSet(field, u"\r\n");
    field = withoutTrailingSet(field, u"]");
    field = withoutTrailingSet(field, u">");
    return field.toString();
}

int hexDigit(QChar c)
{
    const char16_t upper = upperAscii(c.unicode());
    if (upper < u'A')
        return (upper >= u'0' && upper <= u'9') ? upper - u'0' : 0;
    // "A" is 65, so taking off 55 gives 10.
    return upper - 55;
}

} // namespace

void AddChar(QString& text, int width, const QString& fill, int atFront)
{
    if (text.isEmpty() || text.size() >= width)
        return;
    // The fill is repeated once for each missing character, so the text ends up exactly width long
    // only with a one-character fill.
    const QString padding = fill.repeated(width - text.size());
    if (atFront != 0)
        text.prepend(padding);
    else
        text.append(padding);
}

void AddSpaceChar(QString& text, int width, int atFront)
{
    AddChar(text, width, QStringLiteral(" "), atFront);
}

void AddZeroChar(QString& text, int width)
{
    // Commas go even when no zero is needed, and before the length is measured: "1,234" at width 6
    // becomes "001234".
    text.remove(u',');
    if (!text.isEmpty() && text.size() < width)
        text.prepend(QString(width - text.size(), u'0'));
}

void RemoveZeroChar(QString& text)
{
    // The round trip through int does more than drop zeros: "0012abc" becomes "12", an empty text
    // becomes "0", and large numbers stop at the int range.
    text = QString::number(chart_text::ReadLeadingInt(text));
}

WCHAR* FindString(WCHAR* text, const WCHAR* key)
{
    if (isEmpty(text) || isEmpty(key))
        return nullptr;
    const std::size_t at = WideView(text).find(WideView(key));
    return at == WideView::npos ? nullptr : text + at;
}

WCHAR* FindStringNoCase(WCHAR* text, const WCHAR* key)
{
    if (isEmpty(text) || isEmpty(key))
        return nullptr;
    for (WCHAR* start = text; *start; ++start) {
        const WCHAR* t = start;
        const WCHAR* k = key;
        while (*t && *k && upperAscii(*t) == upperAscii(*k)) {
            ++t;
            ++k;
        }
        if (!*k)
            return start;
        // The text ran out before the key did; a later start would have even less text left, so
        // the search can stop.
        if (!*t)
            return nullptr;
    }
    return nullptr;
}

WCHAR* DeleteString(WCHAR* text, const WCHAR* key)
{
    WCHAR* at = FindString(text, key);
    // Only the first occurrence goes. The returned pointer is where the key stood and now points
    // at the text that followed it; null means nothing was removed.
    if (at)
        closeGap(at, at + wideLength(key));
    return at;
}

WCHAR* StrDel(WCHAR* text, const WCHAR* key)
{
    return DeleteString(text, key);
}

// Moves the part of text before the key into piece and leaves the key at the front of text:
// "10;20" with ";" gives "10" and ";20". The result points at the terminator of piece, so it is
// not null even for an empty piece. Without a match it is null, text stays whole and piece holds
// as much of it as fits.
WCHAR* CutStringUntilKey(WCHAR* text, WCHAR* piece, std::size_t pieceSize, const WCHAR* key)
{
    if (!text || !piece || pieceSize == 0)
        return nullptr;
    const std::size_t room = pieceSize - 1;
    const std::size_t whole = wideLength(text);
    const std::size_t copied = whole < room ? whole : room;
    std::memcpy(piece, text, copied * sizeof(WCHAR));
    piece[copied] = 0;
    WCHAR* at = FindStringNoCase(text, key);
    if (!at)
        return nullptr;
    const std::size_t front = std::size_t(at - text);
    // A small piece cuts the copy short, but text still loses its whole front part.
    const std::size_t kept = front < room ? front : room;
    piece[kept] = 0;
    if (front > 0)
        closeGap(text, at);
    return piece + kept;
}

WCHAR* DelEscapeCharacter(WCHAR* text)
{
    if (isEmpty(text))
        return text;
    // One pass for each character. out is never ahead of in, so the text can be written over
    // itself.
    for (const WCHAR c : {u'\n', u'\r', u'\t'}) {
        WCHAR* out = text;
        for (const WCHAR* in = text; *in; ++in) {
            if (*in != c)
                *out++ = *in;
        }
        *out = 0;
    }
    return text;
}

// Uses up the caller's buffer: "1;2;3" gives 1, 2 and 3 and leaves "3" in text. Empty pieces count
// as 0, so "1;;3" gives 1, 0 and 3, and an empty text gives a single 0. Only a null text gives no
// values.
std::vector<double> SplitArrary(WCHAR* text, const WCHAR* separator)
{
    std::vector<double> values;
    if (!text)
        return values;
    // A piece longer than this is no number anyway; the work area only bounds the copy.
    constexpr std::size_t kPieceChars = 1024;
    WCHAR piece[kPieceChars];
    while (CutStringUntilKey(text, piece, kPieceChars, separator)) {
        values.push_back(readNumber(WideView(piece)));
        // text now starts with the separator as found without regard to case: StrDel takes
        // off an exact one; one written in other letters is taken off where it stands, not
        // at a later exact copy.
        const std::size_t length = wideLength(separator);
        if (WideView(text, length) == WideView(separator, length))
            StrDel(text, separator);
        else
            closeGap(text, text + length);
    }
    values.push_back(readNumber(WideView(text)));
    return values;
}

int WildCmp(const WCHAR* pattern, const WCHAR* text)
{
    if (!pattern || !text)
        return 0;
    // Up to the first star, pattern and text must agree character by character.
    while (*text && *pattern != u'*') {
        if (*pattern != *text && *pattern != u'?')
            return 0;
        ++pattern;
        ++text;
    }
    // Null until a star is met. If text is left after the loop above, pattern stands on a star, so
    // the first turn below sets both before the mismatch branch can use them.
    const WCHAR* resumePattern = nullptr;
    const WCHAR* resumeText = nullptr;
    while (*text) {
        if (*pattern == u'*') {
            if (!*++pattern)
                return 1;
            resumePattern = pattern;
            resumeText = text + 1;
        } else if (*pattern == *text || *pattern == u'?') {
            ++pattern;
            ++text;
        } else {
            // On a mismatch the last star takes one more character and matching restarts behind
            // it. For "*ab" and "aab", the "b" fails against the second "a", and the retry from
            // there succeeds.
            pattern = resumePattern;
            text = resumeText++;
        }
    }
    // With the text used up, only stars may remain in the pattern, since they also match nothing.
    while (*pattern == u'*')
        ++pattern;
    return *pattern ? 0 : 1;
}

int GetCharCount(const QString& text, const QString& key)
{
    if (text.isEmpty() || key.isEmpty())
        return 0;
    int count = 0;
    // Moving on by one character counts overlapping matches: "aa" occurs twice in "aaa", where
    // GetLeftCharCount finds it once.
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1))
        ++count;
    return count;
}

QString ChangeMultiString(const QString& text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        // A character written as a surrogate pair stays whole.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            result += text[++i];
        result += u'\n';
    }
    return result;
}

int GetKeyStringIndex(const QString& line, const QString& key, const QString& separator, int occurrence)
{
    // Builds all labels of the line on each call. To look up several keys in one line, call
    // GetKeyStringLabels once and FindKeyStringLabel for each key.
    return key.isEmpty() ? -1 : FindKeyStringLabel(GetKeyStringLabels(line, separator), key, occurrence);
}

QStringList GetKeyStringLabels(const QString& line, const QString& separator)
{
    const QList<QStringView> fields = splitFields(line, separator);
    QStringList labels;
    labels.reserve(fields.size());
    for (const QStringView field : fields)
        labels << normalisedLabel(field, separator);
    return labels;
}

int FindKeyStringLabel(const QStringList& labels, QStringView key, int occurrence)
{
    if (key.isEmpty())
        return -1;
    int found = 0;
    // found goes up only on a matching label, so occurrence counts from 0: in A, B, A the key A
    // with occurrence 1 gives index 2.
    for (qsizetype i = 0; i < labels.size(); ++i)
        if (labels[i] == key && found++ == occurrence)
            return int(i);
    return -1;
}

QString GetKeyStringValue(const QString& line, const QString& separator, int index, int removeMinus)
{
    QStringView field;
    bool last = false;
    if (!fieldAt(line, separator, index, field, last))
        return {};
    QString value = field.toString();
    // Must come before the triangles are replaced, or it would take out the minus signs they turn
    // into: "▼-5" becomes "▼5" and then "-5". The last field keeps its minus whatever removeMinus
    // says.
    if (!last && removeMinus == 1)
        value.remove(u'-');
    value.remove(u'/');
    value.remove(u':');
    // The last field is read for the hollow triangles and the others for the filled ones; the
    // other pair stays in the value.
    if (last) {
        value.replace(QStringLiteral("▽"), QStringLiteral("-"));
        value.remove(QStringLiteral("△"));
    } else {
        value.replace(QStringLiteral("▼"), QStringLiteral("-"));
        value.remove(QStringLiteral("▲"));
    }
    return value;
}

double GetLeadingNumber(const QString& text)
{
    return chart_text::ReadLeadingDouble(text);
}

LONG GetColorFromHexString(const QString& text)
{
    QString digits = text;
    digits.remove(u'#');
    if (digits.size() != 6)
        return -1;
    const int red = GetHexToDecimal(digits.mid(0, 2), 2);
    const int green = GetHexToDecimal(digits.mid(2, 2), 2);
    const int blue = GetHexToDecimal(digits.mid(4, 2), 2);
    // RGB puts red in the lowest byte: "#FF8000" has 255, 128 and 0, which gives 128 * 256 + 255 =
    // 33023.
    return LONG(RGB(red, green, blue));
}

int GetHexToDecimal(const QString& text, int count)
{
    // Unsigned, so that more than eight digits wrap round in a defined way. "1F" gives 1 * 16 + 15
    // = 31.
    unsigned int value = 0;
    for (qsizetype i = 0; i < count && i < text.size(); ++i)
        value = value * 16 + unsigned(hexDigit(text[i]));
    return int(value);
}

int HexNumberToInt(const QString& text, int& value)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    constexpr quint64 overflow = 0xFFFFFFFFu;
    quint64 number = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = upperAscii(text[i].unicode());
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            break;
        number = number * 16 + quint64(digit);
        // Once held at this limit, number stays there through all further digits, and 64 bits
        // leave room for the next multiplication.
        if (number > overflow)
            number = overflow;
    }
    value = int(quint32(number));
    // The largest 32-bit value doubles as the overflow mark, so "FFFFFFFF" itself also answers 0,
    // with value set to -1. A text without hex digits answers 1 with value 0.
    return number == overflow ? 0 : 1;
}

int FindMenuItem(const QMenu* menu, const QString& text)
{
    // -2 stands for no menu or an empty one, -1 below for no match; callers must check for both
    // before using the result as a position.
    if (!menu || menu->actions().isEmpty())
        return -2;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // Separators are not compared but still count in the position returned.
        if (!actions[i]->isSeparator() && actions[i]->text().compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int FindMenuItemID(const QMenu* menu, unsigned int id)
{
    if (!menu || menu->actions().isEmpty())
        return -2;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QAction* action = actions[i];
        // A popup item answers -1 as its id and a separator 0, as menus report them.
        const unsigned int itemId = action->menu() ? 0xFFFFFFFFu
            : action->isSeparator()                ? 0u
                                                   : unsigned(action->data().toULongLong());
        // Going by these ids, 0 finds the first separator or plain item without a number as data,
        // and 0xFFFFFFFF finds the first submenu.
        if (itemId == id)
            return int(i);
    }
    return -1;
}
