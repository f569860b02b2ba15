/*
 * Colours Python text one block at a time. Qt calls highlightBlock for a block that needs it,
 * which splits the text in a single pass into comments, strings, numbers and words; LookUp sorts
 * the words by two fixed lists and the names given to the constructor, and Style sets the format.
 * No state is passed between blocks, so a block's colours depend on its own text alone.
 */
#include "PythonColouring.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCharFormat>
#include <QTextDocument>

namespace {

constexpr QChar kCommentMark = u'#';
constexpr char16_t kQuotes[] = u"\"'";

bool IsLineEnd(QChar c)
{
    // Qt stores a soft line break as a line separator inside the block, so one block can hold
    // several lines.
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool IsDecimal(QChar c)
{
    // ASCII digits only: other Unicode digits start no number, though IsWordPart accepts them
    // inside a word.
    return c >= u'0' && c <= u'9';
}

bool IsHex(QChar c)
{
    return IsDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool IsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The end of the longest number a C library's string-to-double conversion reads at
// `at` (a decimal digit): decimal or "0x" hexadecimal, with fraction and exponent.
int NumberEnd(const QString& text, int at)
{
    const int n = int(text.size());
    auto digitsFrom = [&](int i, bool hex) {
        while (i < n && (hex ? IsHex(text[i]) : IsDecimal(text[i])))
            ++i;
        return i;
    };
    bool hex = false;
    int i = at;
    if (text[i] == u'0' && i + 1 < n && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        const int after = i + 2;
        // The prefix counts only if a hexadecimal digit follows, directly or after a point. "0x1F"
        // and "0x.8" are read whole, while "0xg" gives the number "0" and leaves "xg" as a word.
        if (after < n && (IsHex(text[after]) || (text[after] == u'.' && after + 1 < n && IsHex(text[after + 1])))) {
            hex = true;
            i = after;
        }
    }
    i = digitsFrom(i, hex);
    if (i < n && text[i] == u'.')
        i = digitsFrom(i + 1, hex);
    // "e" is itself a hexadecimal digit, so a hexadecimal number marks its exponent with "p".
    const QChar expMark = hex ? u'p' : u'e';
    if (i < n && text[i].toLower() == expMark) {
        int e = i + 1;
        if (e < n && (text[e] == u'+' || text[e] == u'-'))
            ++e;
        // Without a digit the exponent is not taken: "12e-3" is read whole, "12e-" ends after
        // "12".
        if (e < n && IsDecimal(text[e]))
            i = digitsFrom(e, false);
    }
    return i;
}

} // namespace

CPythonColouring::CPythonColouring(QTextDocument* document, const QString& scriptNames)
    : QSyntaxHighlighter(document), m_strScriptNames(scriptNames)
{
    // A document reports which characters an edit changed only once it has a layout (a
    // text box gives it one); a document on its own gets one here.
    if (document)
        document->documentLayout();
}

CPythonColouring::~CPythonColouring() = default;

const QString& CPythonColouring::Keywords()
{
    // Each word needs a space on both sides, the first and last included, because LookUp searches
    // for the word with its spaces.
    static const QString words = QStringLiteral(
        " and assert break class continue def del elif else except exec finally for from global if import in is "
        "lambda map not None or pass print raise range return try while ");
    return words;
}

const QString& CPythonColouring::BuiltIns()
{
    static const QString words = QStringLiteral(
        " abs apply callable chr cmp coerce compile complex delattr dir divmod eval execfile filter float getattr "
        "globals group hasattr hash hex id input int intern isinstance issubclass joinfields len list local long max "
        "min match oct open ord pow raw_input reduce reload repr round search setattr setdefault slice str "
        "splitfields unichr unicode tuple type vars xrange zip __import__ c h l o v m d t ");
    return words;
}

QColor CPythonColouring::TokenColour(Token token)
{
    switch (token) {
    case Comment:
        return QColor(0, 128, 0);
    case Number:
        return QColor(255, 0, 0);
    case String:
        return QColor(255, 0, 255);
    case Keyword:
        return QColor(0, 0, 255);
    case ScriptName:
        return QColor(128, 0, 128);
    // Built-ins share black with plain text and stand out only by the bold face from TokenBold.
    case BuiltIn:
    case Plain:
        break;
    }
    return QColor(0, 0, 0);
}

bool CPythonColouring::TokenBold(Token token)
{
    return token != Plain;
}

CPythonColouring::Token CPythonColouring::LookUp(QStringView word) const
{
    // The added spaces allow whole words only: "in" is not found inside "print". The constructor's
    // names need the same spacing. A word in several lists takes the first that matches, keywords
    // before built-ins before script names.
    const QString key = QLatin1Char(' ') + word.toString() + QLatin1Char(' ');
    if (Keywords().contains(key))
        return Keyword;
    if (BuiltIns().contains(key))
        return BuiltIn;
    if (m_strScriptNames.contains(key))
        return ScriptName;
    return Plain;
}

void CPythonColouring::Style(int from, int to, Token token)
{
    // Empty runs are normal, for example between two tokens that touch.
    if (from >= to)
        return;
    QTextCharFormat format;
    format.setForeground(TokenColour(token));
    format.setFontWeight(TokenBold(token) ? QFont::Bold : QFont::Normal);
    setFormat(from, to - from, format);
}

void CPythonColouring::highlightBlock(const QString& text)
{
    const int n = int(text.size());
    auto lineEnd = [&](int i) {
        while (i < n && !IsLineEnd(text[i]))
            ++i;
        return i;
    };
    // Everything before styledEnd has its format; from there to at lies plain text still waiting.
    // In "x2 = 10" the word and the signs wait until the number at 5, then 0 to 5 is set plain and
    // 5 to 7 as a number.
    int styledEnd = 0;
    int at = 0;
    while (at < n) {
        const QChar c = text[at];
        int end = at;
        Token token = Plain;
        if (c == kCommentMark) {
            end = lineEnd(at);
            token = Comment;
        } else if (QStringView(kQuotes).contains(c)) {
            end = at + 1;
            // An unclosed string stops at the line end, so it cannot colour the lines after it.
            while (end < n && text[end] != c && !IsLineEnd(text[end]))
                ++end;
            if (end < n && text[end] == c)
                ++end;
            token = String;
        } else if (IsDecimal(c)) {
            end = NumberEnd(text, at);
            token = Number;
        } else if (IsWordStart(c)) {
            end = at + 1;
            while (end < n && IsWordPart(text[end]))
                ++end;
            token = LookUp(QStringView(text).mid(at, end - at));
            if (token == Plain) {
                // Skips the whole word, so that the "2" of "x2" is not taken for a number, and
                // leaves styledEnd behind for the next plain run.
                at = end;
                continue;
            }
        } else {
            ++at;
            continue;
        }
        Style(styledEnd, at, Plain);
        Style(at, end, token);
        styledEnd = end;
        at = end;
    }
    // The plain rest after the last token, or the whole block if it had none.
    Style(styledEnd, n, Plain);
}
