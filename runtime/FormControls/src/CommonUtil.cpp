// The shared instance and the splitting of texts at delimiter characters.
#include "FormControls/CommonUtil.h"

#include <string_view>

namespace {

// One algorithm for every character type: pieces between delimiters, with the empty items
// that leading, repeated and trailing delimiters stand for.
template <class Char, class Append>
void splitText(std::basic_string_view<Char> text, std::basic_string_view<Char> delimiters, Append append)
{
    using View = std::basic_string_view<Char>;
    // Empty text gives no pieces at all, not one empty piece.
    if (text.empty())
        return;
    const auto isDelimiter = [&](std::size_t i) { return delimiters.find(text[i]) != View::npos; };

    std::size_t e = text.find_first_not_of(delimiters);
    if (e == View::npos) {
        // Text made only of delimiters gives one piece more than it has characters: ",," gives
        // three empty pieces.
        for (std::size_t i = 0; i <= text.size(); ++i)
            append(View());
        return;
    }
    // Exactly one leading delimiter puts an empty piece in front: ",a" gives "" and "a".
    if (e == 1)
        append(View());
    while (e < text.size()) {
        std::size_t p = text.find_first_of(delimiters, e);
        // No delimiter left: the piece runs to the end. With no delimiters given, the whole text
        // is one piece.
        if (p == View::npos)
            p = text.size();
        append(text.substr(e, p - e));
        // The first delimiter of a run only ends the piece; each further one adds an empty piece.
        // "a,,b" gives "a", "" and "b", while "a," gives just "a".
        while (p + 1 < text.size() && isDelimiter(p + 1)) {
            append(View());
            ++p;
        }
        e = p < text.size() ? text.find_first_not_of(delimiters, p) : View::npos;
        if (e == View::npos)
            break;
    }
}

template <class Char>
void splitInto(std::basic_string_view<Char> text, std::basic_string_view<Char> delimiters,
               std::vector<std::basic_string<Char>>& out)
{
    // Cleared before the text is read, so neither view may point into out.
    out.clear();
    splitText<Char>(text, delimiters, [&](std::basic_string_view<Char> piece) { out.emplace_back(piece); });
}

std::wstring_view viewOf(const wchar_t* text)
{
    // A view must not be built from a null pointer. Null text thus gives no pieces, and null
    // delimiters leave the text whole.
    return text ? std::wstring_view(text) : std::wstring_view();
}

std::string_view viewOf(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

} // namespace

CCommonUtil& CCommonUtil::GetInstance()
{
    // Built on the first call; the language makes this initialisation thread-safe.
    static CCommonUtil instance;
    return instance;
}

void CCommonUtil::Split(const QString& text, const QString& delimiters, QStringList& out) const
{
    out.clear();
    // QString holds UTF-16, so the view reads its characters in place, without a copy.
    const std::u16string_view textView(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    const std::u16string_view delimiterView(reinterpret_cast<const char16_t*>(delimiters.utf16()),
                                            delimiters.size());
    splitText<char16_t>(textView, delimiterView, [&](std::u16string_view piece) {
        out.append(QString(reinterpret_cast<const QChar*>(piece.data()), qsizetype(piece.size())));
    });
}

void CCommonUtil::Split(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& out) const
{
    splitInto<wchar_t>(viewOf(text), viewOf(delimiters), out);
}

void CCommonUtil::Split(const char* text, const char* delimiters, std::vector<std::string>& out) const
{
    splitInto<char>(viewOf(text), viewOf(delimiters), out);
}

// The text is taken by value, so an element of out may be passed: the copy outlives the clearing.
// Unlike the pointer forms, it may also contain zero characters.
void CCommonUtil::Split(std::wstring text, const wchar_t* delimiters, std::vector<std::wstring>& out) const
{
    splitInto<wchar_t>(text, viewOf(delimiters), out);
}

void CCommonUtil::Split(std::string text, const char* delimiters, std::vector<std::string>& out) const
{
    splitInto<char>(text, viewOf(delimiters), out);
}

std::vector<std::wstring> CCommonUtil::Split(const std::wstring& text, std::wstring delimiters) const
{
    std::vector<std::wstring> out;
    splitInto<wchar_t>(text, delimiters, out);
    return out;
}

std::vector<std::string> CCommonUtil::Split(const std::string& text, std::string delimiters) const
{
    std::vector<std::string> out;
    splitInto<char>(text, delimiters, out);
    return out;
}
