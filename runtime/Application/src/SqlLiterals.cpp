// A small scanner for the literal lists of master files and the INSERT lines of history
// files. It accepts only what those files hold and answers false for anything else.
#include "SqlLiterals.h"

#include <QByteArray>

namespace {

bool isIdentifierStart(QChar c)
{
    // The limit of 128 matters because isLetter() is also true for letters such as "é", which must
    // not pass in a name.
    return c == u'_' || (c.unicode() < 128 && c.isLetter());
}

bool isIdentifierChar(QChar c)
{
    return isIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of a hexadecimal digit in either case, or -1 for any other character: "F" is lowered
// to "f" and gives 15.
int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// A cursor over the text: a successful read leaves m_pos just behind what it took. After a failed
// read the position may be in the middle of a literal, so callers give up then; keyword() alone
// goes back to where it started. The text is only viewed, not owned, and must outlive the scanner.
class SqlScanner {
public:
    explicit SqlScanner(QStringView text) : m_text(text) {}

    bool atEnd()
    {
        skipBlanks();
        return m_pos >= m_text.size();
    }
    void skipBlanks()
    {
        // Line breaks are not blanks here, so a text that holds one outside quotes is refused.
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t'))
            ++m_pos;
    }
    bool take(QChar c)
    {
        skipBlanks();
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    // A name of letters, digits and "_".
    bool identifier(QString& name)
    {
        skipBlanks();
        const qsizetype start = m_pos;
        if (m_pos >= m_text.size() || !isIdentifierStart(m_text[m_pos]))
            return false;
        while (m_pos < m_text.size() && isIdentifierChar(m_text[m_pos]))
            ++m_pos;
        name = m_text.mid(start, m_pos - start).toString();
        return true;
    }
    // Reads a whole name before comparing, so "INTOX" does not pass as INTO. Going back on a
    // mismatch lets a caller try one word after another at the same place, as with IGNORE and
    // REPLACE.
    bool keyword(QStringView word)
    {
        const qsizetype start = m_pos;
        QString name;
        if (identifier(name) && name.compare(word, Qt::CaseInsensitive) == 0)
            return true;
        m_pos = start;
        return false;
    }
    // 'text' with '' standing for one quote.
    bool quoted(QString& text)
    {
        if (!take(u'\''))
            return false;
        text = QStringLiteral("");
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c != u'\'') {
                text += c;
                continue;
            }
            // A second quote right behind the first is text, a lone one ends the literal: 'a''b'
            // gives a'b.
            if (m_pos < m_text.size() && m_text[m_pos] == u'\'') {
                text += c;
                ++m_pos;
                continue;
            }
            return true;
        }
        // The text ran out before the closing quote.
        return false;
    }
    bool literal(QVariant& value)
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        if (c == u'\'') {
            QString text;
            if (!quoted(text))
                return false;
            value = text;
            return true;
        }
        // The quote must follow the X directly. This test and the one for NULL come before
        // number(), which takes whatever is left and refuses it if it is no number.
        if ((c == u'x' || c == u'X') && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\'')
            return blob(value);
        if (keyword(u"NULL")) {
            value = QVariant();
            return true;
        }
        return number(value);
    }

private:
    // Expects the position on an X with a quote behind it, as literal() has checked. Digits go in
    // pairs, so an odd count is refused; X'4A' gives one byte, 4 * 16 + 10 = 74.
    bool blob(QVariant& value)
    {
        ++m_pos; // the X
        QString digits;
        if (!quoted(digits) || digits.size() % 2)
            return false;
        QByteArray bytes(digits.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const int high = hexValue(digits[2 * i]);
            const int low = hexValue(digits[2 * i + 1]);
            if (high < 0 || low < 0)
                return false;
            bytes[i] = char(high * 16 + low);
        }
        value = bytes.isEmpty() ? QByteArray("") : bytes;
        return true;
    }
    // [+-] digits [. digits] [e [+-] digits], or the same with the digits only after the
    // point. Whole numbers that fit 64 bits are integers, the rest reals, as in SQLite.
    bool number(QVariant& value)
    {
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
            ++m_pos;
        const qsizetype whole = digitsFrom();
        qsizetype fraction = 0;
        bool real = false;
        if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
            ++m_pos;
            fraction = digitsFrom();
            real = true;
        }
        // One digit on either side of the point is enough: "5." and ".5" pass, while "." and "-"
        // alone do not.
        if (whole + fraction == 0)
            return false;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
                ++m_pos;
            if (digitsFrom() == 0)
                return false;
            real = true;
        }
        if (m_pos < m_text.size() && isIdentifierChar(m_text[m_pos]))
            return false; // "12abc" is no number
        const QString text = m_text.mid(start, m_pos - start).toString();
        bool ok = false;
        if (!real) {
            const qlonglong integer = text.toLongLong(&ok);
            if (ok) {
                value = integer;
                return true;
            }
        }
        // Reached by reals and by whole numbers too large for 64 bits: 9223372036854775808 is one
        // above the largest and becomes a real. A number beyond the range of a double, such as
        // 1e999, makes the literal fail.
        const double number = text.toDouble(&ok);
        value = number;
        return ok;
    }
    // Moves past a run of digits and returns its length; 0 means there was none, which number()
    // uses to tell a missing part.
    qsizetype digitsFrom()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
        return m_pos - start;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

// The loop reads a literal before it looks for a comma, so an empty text and a trailing comma both
// fail. After a failure `values` still holds what was read so far: "1,,2" returns false with the 1
// in the list.
bool ParseSqlLiteralList(QStringView text, QVariantList& values)
{
    values.clear();
    SqlScanner scanner(text);
    do {
        QVariant value;
        if (!scanner.literal(value))
            return false;
        values << value;
    } while (scanner.take(u','));
    return scanner.atEnd();
}

// Walks the statement from left to right and stops at the first part that does not fit. `insert`
// is reset first but may be partly filled when the result is false, so callers should use it only
// after true.
bool ParseSqlHistoryInsert(QStringView text, SqlHistoryInsert& insert)
{
    insert = {};
    SqlScanner scanner(text);
    if (!scanner.keyword(u"INSERT"))
        return false;
    if (scanner.keyword(u"OR")) {
        if (scanner.keyword(u"IGNORE"))
            insert.conflict = QStringLiteral("IGNORE");
        else if (scanner.keyword(u"REPLACE"))
            insert.conflict = QStringLiteral("REPLACE");
        else
            return false;
    }
    if (!scanner.keyword(u"INTO") || !scanner.identifier(insert.table))
        return false;
    if (scanner.take(u'(')) {
        do {
            QString column;
            if (!scanner.identifier(column))
                return false;
            insert.columns << column;
        } while (scanner.take(u','));
        if (!scanner.take(u')'))
            return false;
    }
    if (!scanner.keyword(u"VALUES") || !scanner.take(u'('))
        return false;
    // Only quoted texts are taken here, at least one of them; a bare number or NULL refuses the
    // statement.
    do {
        QString value;
        if (!scanner.quoted(value))
            return false;
        insert.values << value;
    } while (scanner.take(u','));
    if (!scanner.take(u')'))
        return false;
    // The result is ignored because the semicolon is optional; atEnd() then refuses anything
    // behind it.
    scanner.take(u';');
    return scanner.atEnd();
}

QString QuoteSqlText(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

bool IsPlainSqlIdentifier(QStringView name)
{
    // The test for an empty name must come first, since front() needs at least one character.
    if (name.isEmpty() || !isIdentifierStart(name.front()))
        return false;
    for (QChar c : name) {
        if (!isIdentifierChar(c))
            return false;
    }
    return true;
}
