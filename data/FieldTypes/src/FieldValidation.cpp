// Validation of values against a field's regular expression.
#include "FieldTypes/Field.h"

#include "platform/CodePage.h"

// Must stand before the include: it makes the plain pcre2 names mean the 8-bit library, which fits
// the byte texts used below.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace {

// Lets unique_ptr release the compiled expression on every return path.
struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

} // namespace

// Returns 1 for a match and for a field without an expression. An expression that does not compile
// rejects every value.
int CField::IsValidData(const QString& value)
{
    if (m_strValidRE.isEmpty())
        return 1;
    // Expression and value are compared as texts of the ANSI code page, byte by byte.
    const QByteArray pattern = ToAnsi(m_strValidRE, GetACP());
    // Both are required by pcre2_compile, which gives null without them, though their values are
    // not used here.
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, CodeDeleter> code(pcre2_compile(
        reinterpret_cast<PCRE2_SPTR>(pattern.constData()), PCRE2_SIZE(pattern.size()), 0, &error, &errorOffset,
        nullptr));
    if (!code)
        return 0;
    const std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!match)
        return 0;
    const QByteArray subject = ToAnsi(value, GetACP());
    // The search is not anchored: "[0-9]" accepts "a1b", and an expression meant for the whole
    // value needs its own "^" and "$". Negative results cover both no match and errors.
    const int result = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.constData()),
                                   PCRE2_SIZE(subject.size()), 0, 0, match.get(), nullptr);
    return result >= 0 ? 1 : 0;
}
