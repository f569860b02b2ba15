// The word functions of the formula editor: the identifier at, before or around a position
// of a line, as completion and the function tip look for them.
#include "ChartKernel/ScriptSyntax.h"

#include "ScriptNameTables.h"

#include <algorithm>
#include <utility>

namespace {

bool isIdentifierChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

bool isExpressionChar(QChar c)
{
    return isIdentifierChar(c) || c == u'.' || c == u'(' || c == u')' || c == u' ';
}

// A line ending in '(' is taken without its trailing '(' and the position one less.
bool trimTrailingParen(QString& line, int& pos)
{
    if (!line.endsWith(u'('))
        return true;
    while (line.endsWith(u'('))
        line.chop(1);
    --pos;
    return pos >= 1;
}

// The run of word characters that ends at pos, after the blanks before pos; pos becomes
// its start. False when nothing but blanks stands before pos or the character before the
// run's end is no single-byte character.
// (A template, not a function pointer: the scan back over the run is the whole cost of a
// call, and the test of a character is inlined into it.)
template <bool (*isWordChar)(QChar)>
bool wordBefore(const QString& line, int& pos, QString* word)
{
    const QChar* text = line.constData();
    int end = std::min<int>(pos, int(line.size()));
    while (end > 0 && text[end - 1].isSpace())
        --end;
    if (end == 0 || text[end - 1].unicode() > 256)
        return false;
    int start = end;
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    *word = line.mid(start, end - start);
    pos = start;
    return true;
}

} // namespace

QString CScriptSyntax::GetNextWord(const QString& line, int& pos)
{
    if (pos < 0 || pos >= line.size() || line[pos].unicode() > 256)
        return QString();
    const QChar* text = line.constData();
    int end = pos;
    while (end < line.size() && isIdentifierChar(text[end]))
        ++end;
    if (end == pos)
        return line;
    const QString word = line.mid(pos, end - pos);
    pos = end;
    return word;
}

QString CScriptSyntax::GetPrevWord(const QString& line, int& pos)
{
    if (pos < 1)
        return QString();
    QString word;
    int at = pos;
    if (!wordBefore<isExpressionChar>(line, at, &word))
        return QString();
    pos = at;
    return word;
}

QString CScriptSyntax::GetPrevWord1(const QString& line, int& pos)
{
    if (pos < 1)
        return QString();
    QString working = line;
    int at = pos;
    if (!trimTrailingParen(working, at))
        return QString();
    QString word;
    if (!wordBefore<isIdentifierChar>(working, at, &word))
        return QString();
    pos = at;
    return word;
}

QString CScriptSyntax::GetPrevWord2(const QString& line, int& pos) const
{
    if (pos < 1)
        return QString();
    QString working = line;
    int at = pos;
    if (!trimTrailingParen(working, at) || at > working.size())
        return QString();
    // Inside a word: from the end of the word under the caret.
    const QChar* text = working.constData();
    if (at < working.size() && text[at] != u'(' && text[at] != u' ') {
        while (at < working.size() && isIdentifierChar(text[at]))
            ++at;
    }
    QString word;
    if (!wordBefore<isIdentifierChar>(working, at, &word))
        return QString();
    pos = at;
    // Lowered in place: the word is a copy of its own (a lowered copy of it was a second
    // allocation at every call).
    const QString lower = std::move(word).toLower();
    if (lower.isEmpty())
        return QString();
    if (m_loweredFunctionNames.contains(lower) || names::CoreFunctions().contains(lower))
        return lower;
    return QString();
}
