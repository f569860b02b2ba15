// The colouring of the formula editor: the word classes of the formula language and the
// scan of one line for comments, strings, directive lines and words.
#include "ChartKernel/ScriptSyntax.h"

#include "editor/ScriptNameTables.h"

namespace names = script_names;

void CScriptSyntax::SetFunctionNames(const QStringList& names)
{
    m_functionNames = names;
    m_loweredFunctionNames.clear();
    for (const QString& name : names)
        m_loweredFunctionNames << name.toLower();
}

bool CScriptSyntax::IsBasicFunction(QStringView word) const
{
    for (const QString& name : m_functionNames) {
        if (name.size() == word.size() && word.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CScriptSyntax::IsNumber(QStringView word)
{
    if (word.isEmpty())
        return false;
    // Hex needs a digit after the prefix: 0x alone falls through and fails at the x. The decimal
    // test is loose, so 1.2.3 passes, while .5 fails for want of a leading digit.
    if (word.size() > 2 && word[0] == u'0' && (word[1] == u'x' || word[1] == u'X')) {
        for (qsizetype i = 2; i < word.size(); ++i) {
            const char16_t c = word[i].unicode();
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
                return false;
        }
        return true;
    }
    if (!(word[0] >= u'0' && word[0] <= u'9'))
        return false;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u'e' || u == u'E'))
            return false;
    }
    return true;
}

bool CScriptSyntax::IsWordChar(QChar c)
{
    // The dot belongs to a word so that 1.5 stays in one piece; plus and minus do not, so 1e-5
    // reaches ClassOf as 1e and 5.
    if (c.isLetterOrNumber() || c == u'_' || c == u'.')
        return true;
    // The lead bytes of code page 949.
    const int low = c.unicode() & 0xFF;
    return low >= 0x81 && low <= 0xFE;
}

bool CScriptSyntax::isExcluded(const QString& lowered) const
{
    return (m_nDataKind == 0 || m_nDataKind == 1)
           && (names::VolumeDataVariables().contains(lowered) || names::VolumeCoreFunctions().contains(lowered));
}

// The order of tests decides when a name stands in several tables. With data kind 0, volume is
// passed over as a data variable and gets -1, no colour of its own, unless the function list holds
// it.
int CScriptSyntax::ClassOf(QStringView word) const
{
    const QString lower = word.toString().toLower();
    if (names::Keywords().contains(lower))
        return COLORINDEX_KEYWORD;
    if (IsNumber(word))
        return COLORINDEX_NUMBER;
    if (names::BaseFunctions().contains(lower))
        return COLORINDEX_BASEFUNCTION;
    if (names::MathFunctions().contains(lower))
        return COLORINDEX_MATHFUNCTION;
    const bool excluded = isExcluded(lower);
    if (!excluded && names::DataVariables().contains(lower))
        return COLORINDEX_DATAVARIABLE;
    if (!excluded && names::CoreFunctions().contains(lower))
        return COLORINDEX_COREFUNCTION;
    if (IsBasicFunction(word))
        return COLORINDEX_LISTFUNCTION;
    return -1;
}

namespace {

// The blocks of one line: positions never go back, and the colour of the state the scan is
// in is due again after a change of state and after a word.
class BlockWriter {
public:
    explicit BlockWriter(QList<TEXTBLOCK>* blocks) : m_blocks(blocks) {}

    void add(qsizetype position, int colour)
    {
        if (!m_blocks)
            return;
        // Equal positions are kept: a known word at the start of a line gives 0 with the normal
        // colour and then 0 with its own. A block that would go back is dropped.
        if (m_blocks->isEmpty() || m_blocks->last().m_nCharPos <= position)
            m_blocks->append({int(position), colour});
    }

private:
    QList<TEXTBLOCK>* m_blocks;
};

int stateColour(DWORD cookie)
{
    // Comment comes before preprocessor because a comment inside a directive line has both bits
    // set.
    if (cookie & (COOKIE_COMMENT | COOKIE_EXT_COMMENT))
        return COLORINDEX_COMMENT;
    if (cookie & (COOKIE_STRING | COOKIE_CHAR))
        return COLORINDEX_STRING;
    if (cookie & COOKIE_PREPROCESSOR)
        return COLORINDEX_PREPROCESSOR;
    return COLORINDEX_NORMALTEXT;
}

} // namespace

// The cookie brings in the state left by the line above and goes out as the state for the line
// below. With null blocks, words are not tracked, since they do not affect the state.
DWORD CScriptSyntax::ParseLine(DWORD cookie, QStringView line, QList<TEXTBLOCK>* blocks) const
{
    const qsizetype length = line.size();
    if (length == 0)
        return cookie & COOKIE_EXT_COMMENT;

    BlockWriter out(blocks);
    // A # opens a directive just on a line that does not continue a string, directive or line
    // comment.
    bool lineStart = (cookie & ~COOKIE_EXT_COMMENT) == 0;
    bool blockDue = true;
    qsizetype duePosition = 0;
    qsizetype wordStart = -1;
    const auto endWord = [&](qsizetype end) {
        if (wordStart < 0)
            return;
        // For "if (x" the blocks are 0 normal, 0 keyword, 2 normal; if x has no class, no block is
        // added for it.
        const int colour = ClassOf(line.mid(wordStart, end - wordStart));
        if (colour >= 0)
            out.add(wordStart, colour);
        // The colour before the word is due again at the character that ended it.
        blockDue = true;
        duePosition = end;
        wordStart = -1;
    };
    const auto changeState = [&](qsizetype next) {
        blockDue = true;
        duePosition = next;
    };

    qsizetype i = 0;
    // Runs one step past the last character so that a colour due at the end, as after a closing
    // quote, is still written.
    for (;; ++i) {
        if (blockDue) {
            out.add(duePosition, stateColour(cookie));
            blockDue = false;
        }
        if (i == length)
            break;
        const QChar c = line[i];
        const QChar previous = i > 0 ? line[i - 1] : QChar();

        if (cookie & COOKIE_COMMENT)
            break;
        if (cookie & COOKIE_STRING) {
            if (c == u'"' && previous != u'\\')
                cookie &= ~COOKIE_STRING, changeState(i + 1);
            continue;
        }
        if (cookie & COOKIE_CHAR) {
            if (c == u'\'' && previous != u'\\')
                cookie &= ~COOKIE_CHAR, changeState(i + 1);
            continue;
        }
        if (cookie & COOKIE_EXT_COMMENT) {
            if (i > 0 && c == u'/' && previous == u'*')
                cookie &= ~COOKIE_EXT_COMMENT, changeState(i + 1);
            continue;
        }
        // The word is closed before the tests below, so its block and the return to the state's
        // colour precede a string that begins at i.
        if (blocks && !IsWordChar(c))
            endWord(i);
        if (blockDue) {
            out.add(duePosition, stateColour(cookie));
            blockDue = false;
        }
        if (i > 0 && c == u'/' && previous == u'/') {
            out.add(i - 1, COLORINDEX_COMMENT);
            cookie |= COOKIE_COMMENT;
            break;
        }
        // In a directive line quotes and words mean nothing; the bit stays set during a block
        // comment, so the directive's colour returns after it.
        if (cookie & COOKIE_PREPROCESSOR) {
            if (i > 0 && c == u'*' && previous == u'/') {
                out.add(i - 1, COLORINDEX_COMMENT);
                cookie |= COOKIE_EXT_COMMENT;
            }
            continue;
        }
        if (c == u'"') {
            out.add(i, COLORINDEX_STRING);
            cookie |= COOKIE_STRING;
            continue;
        }
        if (c == u'\'') {
            out.add(i, COLORINDEX_STRING);
            cookie |= COOKIE_CHAR;
            continue;
        }
        if (i > 0 && c == u'*' && previous == u'/') {
            out.add(i - 1, COLORINDEX_COMMENT);
            cookie |= COOKIE_EXT_COMMENT;
            continue;
        }
        if (lineStart) {
            if (c == u'#') {
                out.add(i, COLORINDEX_PREPROCESSOR);
                cookie |= COOKIE_PREPROCESSOR;
                continue;
            }
            if (!c.isSpace())
                lineStart = false;
        }
        if (blocks && IsWordChar(c) && wordStart < 0)
            wordStart = i;
    }
    // A word at the end of the line meets no character that closes it: in "x = max", max is
    // coloured from here at position 4.
    if (blocks && wordStart >= 0 && !(cookie & (COOKIE_COMMENT | COOKIE_STRING | COOKIE_CHAR | COOKIE_EXT_COMMENT)))
        endWord(length);

    // Without a final backslash just an open block comment passes to the next line; with one, a
    // string, line comment or directive goes on as well.
    if (line[length - 1] != u'\\')
        cookie &= COOKIE_EXT_COMMENT;
    return cookie;
}
