// The tokenizer: reads one token at the read position into the current token.
#include "FormulaCalc/Calculator.h"

#include "Messages.h"
#include "names/NameTable.h"

#include <QChar>

#include <algorithm>
#include <charconv>

using namespace formula;

namespace {

// Tests a single UTF-16 unit: letters of other scripts count, half of a surrogate pair does not.
bool isLetter(char16_t c)
{
    return QChar::isLetter(c);
}

// Letters, digits and '_' continue a name.
bool isNameChar(char16_t c)
{
    return c == u'_' || QChar::isLetter(c) || QChar::isDigit(c);
}

// ASCII digits only, unlike isNameChar, because GetNumber narrows each character to char.
bool isNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// The length of the run of name characters at text.
int nameRunLength(const char16_t* text)
{
    // The terminating zero is not a name character, so the run ends there at the latest.
    int length = 0;
    while (isNameChar(text[length]))
        ++length;
    return length;
}

} // namespace

// Moves the read position past one token and leaves its kind in m_eToken, which is also the
// result. A number's value goes to m_dNumber and a name's text to m_szCurName. The failing
// branches return whatever m_eToken holds after SetParsingError.
EnTokenTable CCalculator::TokenFormular()
{
    // A reference to the member, so each step here moves the position that GetNumber and
    // GetCurName continue from.
    const char16_t*& p = m_pszFormular;
    if (!p)
        return m_eToken = TOKEN_SEMICOLON;
    for (;;) {
        const char16_t c = *p;
        switch (c) {
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\r':
        case u' ':
            ++p;
            continue;
        case u'!':
            if (p[1] == u'=') {
                p += 2;
                return m_eToken = TOKEN_NOT_EQUAL;
            }
            ++p;
            return m_eToken = TOKEN_NOT;
        case u'%':
        case u'(':
        case u')':
        case u'+':
        case u',':
        case u'-':
        case u'^':
            ++p;
            // The cast relies on these tokens having their character codes as enum values.
            return m_eToken = static_cast<EnTokenTable>(c);
        case u'&':
            if (p[1] != u'&') {
                SetParsingError(QString::fromUtf16(message::kBitAnd));
                return m_eToken;
            }
            p += 2;
            return m_eToken = TOKEN_AND;
        case u'|':
            if (p[1] != u'|') {
                SetParsingError(QString::fromUtf16(message::kBitOr));
                return m_eToken;
            }
            p += 2;
            return m_eToken = TOKEN_OR;
        case u'*':
        case u'/':
            ++p;
            if (c == u'/' && *p == u'/') {
                // The line break itself is left for the blank cases above.
                while (*p && *p != u'\n' && *p != u'\r')
                    ++p;
                continue;
            }
            if (c == u'/' && *p == u'*') {
                // The closing pair may share this '*': "/*/" is a whole comment.
                while (*p && !(p[0] == u'*' && p[1] == u'/'))
                    ++p;
                // An unclosed comment stops at the terminating zero; stepping two further would
                // leave the text.
                if (*p)
                    p += 2;
                continue;
            }
            return m_eToken = static_cast<EnTokenTable>(c);
        case u';':
            ++p;
            return m_eToken = TOKEN_SEMICOLON;
        case u'<':
            if (p[1] == u'=') {
                p += 2;
                return m_eToken = TOKEN_LESS_EQUAL;
            }
            if (p[1] == u'>') {
                p += 2;
                return m_eToken = TOKEN_NOT_EQUAL;
            }
            ++p;
            return m_eToken = TOKEN_LESS;
        case u'=':
            if (p[1] == u'=') {
                p += 2;
                return m_eToken = TOKEN_EQUAL;
            }
            ++p;
            return m_eToken = TOKEN_ASSIGN;
        case u'>':
            if (p[1] == u'=') {
                p += 2;
                return m_eToken = TOKEN_GREATER_EQUAL;
            }
            ++p;
            return m_eToken = TOKEN_GREATER;
        // EvaluatePrimary tells the end of the text by the zero still at the read position and
        // turns this semicolon into TOKEN_END.
        case 0:
            return m_eToken = TOKEN_SEMICOLON; // the end of the text; the position stays
        default:
            break;
        }
        // GetNumber and GetCurName report failure only through the error list, so growth of the
        // list is what marks a failed read.
        const qsizetype errorsBefore = m_strErrorList.size();
        if (c >= u'0' && c <= u'9') {
            m_dNumber = GetNumber();
            return m_strErrorList.size() != errorsBefore ? m_eToken : (m_eToken = TOKEN_NUMBER);
        }
        if (!isNameChar(c)) {
            SetParsingError(QString::fromUtf16(message::kIncorrectChar).arg(QChar(c)));
            return m_eToken;
        }
        // The whole run of name characters is compared, so "android" is a name and not "and" with
        // a rest. Peeking leaves the position alone; it moves only when a keyword is found.
        const QStringView word = GetPeekName(p);
        static const NameTable keywords{{u"and", TOKEN_AND}, {u"그리고", TOKEN_AND}, {u"or", TOKEN_OR},
                                        {u"또는", TOKEN_OR},  {u"not", TOKEN_NOT},   {u"부정", TOKEN_NOT}};
        const int keyword = keywords.find(word);
        if (keyword != -1) {
            p += word.size();
            return m_eToken = static_cast<EnTokenTable>(keyword);
        }
        // Kept before m_eToken changes: a name directly after a name or number lacks an operator.
        // "2a" gives the number 2 first, then the error at "a".
        const EnTokenTable previous = m_eToken;
        const QStringView name = GetCurName();
        if (m_strErrorList.size() != errorsBefore)
            return m_eToken;
        // The view points into m_szPeekName, which the next peek overwrites, so the name is copied
        // to outlive it.
        std::copy_n(name.utf16(), name.size(), m_szCurName);
        m_szCurName[name.size()] = 0;
        if (previous == TOKEN_NAME || previous == TOKEN_NUMBER) {
            SetParsingError(QString::fromUtf16(message::kNeedOperator));
            return m_eToken;
        }
        return m_eToken = TOKEN_NAME;
    }
}

// Consumes the whole run of digits and dots, even where only a prefix converts, so "1.2.3" leaves
// no ".3" behind as a further token.
double CCalculator::GetNumber()
{
    const char16_t*& p = m_pszFormular;
    int length = 0;
    while (isNumberChar(p[length]))
        ++length;
    // Checked before copying, since digits holds kNameBufferSize characters; the overlong run is
    // skipped whole.
    if (length >= kNameBufferSize) {
        p += length;
        SetParsingError(QString::fromUtf16(message::kNumberTooLong).arg(kNameBufferSize - 1));
        return DBL_MAX;
    }
    char digits[kNameBufferSize];
    for (int i = 0; i < length; ++i)
        digits[i] = static_cast<char>(p[i]);
    p += length;
    // Nothing to read: no number.
    if (length == 0)
        return DBL_MAX;
    double value = DBL_MAX;
    // The longest decimal prefix counts: "1.2.3" reads as 1.2, "5." as 5. A run of dots
    // alone holds no number and converts to 0, as the wide-string conversion gives it.
    const auto [end, error] = std::from_chars(digits, digits + length, value, std::chars_format::fixed);
    // A failed conversion leaves value at DBL_MAX, hence the explicit 0.
    if (error != std::errc() || end == digits)
        return 0.0;
    return value;
}

// Reads a name into m_szPeekName and moves past it. The view lasts until the next call of this or
// GetPeekName. It is empty both for a first character that is no letter, which adds no error, and
// for a name too long, which does.
QStringView CCalculator::GetCurName()
{
    const char16_t*& p = m_pszFormular;
    m_szPeekName[0] = 0;
    if (!isLetter(*p))
        return QStringView(m_szPeekName, qsizetype(0));
    const int length = nameRunLength(p);
    if (length >= kNameBufferSize) {
        // The message quotes the start of the name from p, so it must be built before p moves on.
        SetParsingError(QString::fromUtf16(message::kNameTooLong)
                            .arg(kNameBufferSize - 1)
                            .arg(QStringView(p, kNameBufferSize - 1).toString() + QStringLiteral("...")));
        p += length;
        return QStringView(m_szPeekName, qsizetype(0));
    }
    std::copy_n(p, length, m_szPeekName);
    m_szPeekName[length] = 0;
    p += length;
    return QStringView(m_szPeekName, length);
}

// Works like GetCurName on the same buffer, but leaves the read position unchanged and accepts any
// name character first.
QStringView CCalculator::GetPeekName(const char16_t* position)
{
    // A word too long for the buffer is no keyword; the part that fits is enough to tell.
    const int length = std::min(nameRunLength(position), kNameBufferSize - 1);
    std::copy_n(position, length, m_szPeekName);
    m_szPeekName[length] = 0;
    return QStringView(m_szPeekName, length);
}
