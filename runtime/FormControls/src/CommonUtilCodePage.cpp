// Code-page conversions of the shared helpers, all through the platform's code pages.
#include "FormControls/CommonUtil.h"

#include "platform/CodePage.h"

#include <QChar>

#include <climits>
#include <locale>

namespace {

// Narrow to UTF-16 with the page. length -1: up to and with the terminating zero. Empty
// when the text does not convert.
std::u16string toUtf16(UINT page, const char* text, int length)
{
    const int needed = MultiByteToWideChar(page, 0, text, length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::u16string wide(std::size_t(needed), u'\0');
    if (MultiByteToWideChar(page, 0, text, length, wide.data(), needed) != needed)
        return {};
    return wide;
}

// UTF-16 to narrow with the page, with the same length rules.
std::string fromUtf16(UINT page, const char16_t* text, int length)
{
    const int needed = WideCharToMultiByte(page, 0, text, length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::string narrow(std::size_t(needed), '\0');
    if (WideCharToMultiByte(page, 0, text, length, narrow.data(), needed) != needed)
        return {};
    return narrow;
}

// UTF-16 and the wide strings of this system (UTF-32) are converted here rather than by
// QString's helpers, which would take a leading byte-order mark for a marker and drop it.
std::wstring toWide(const std::u16string& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1])) {
            out.push_back(wchar_t(QChar::surrogateToUcs4(char16_t(c), text[i + 1])));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            // Half a pair is no character.
            out.push_back(wchar_t(0xFFFD));
        } else {
            out.push_back(wchar_t(c));
        }
    }
    return out;
}

std::u16string toUtf16(const std::wstring& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        const char32_t code = char32_t(c);
        if (QChar::requiresSurrogates(code)) {
            out.push_back(QChar::highSurrogate(code));
            out.push_back(QChar::lowSurrogate(code));
        } else {
            out.push_back(char16_t(code));
        }
    }
    return out;
}

int lengthOf(std::size_t size)
{
    return size > std::size_t(INT_MAX) ? INT_MAX : int(size);
}

} // namespace

std::string CCommonUtil::AnsiToUtf8(const char* text) const
{
    if (!text)
        return {};
    const std::u16string wide = toUtf16(CP_ACP, text, -1);
    return wide.empty() ? std::string() : fromUtf16(CP_UTF8, wide.data(), -1);
}

std::string CCommonUtil::Utf8ToAnsi(const char* text) const
{
    if (!text)
        return {};
    const std::u16string wide = toUtf16(CP_UTF8, text, -1);
    return wide.empty() ? std::string() : fromUtf16(CP_ACP, wide.data(), -1);
}

std::wstring CCommonUtil::Utf8ToWide(const std::string& text) const
{
    return toWide(toUtf16(CP_UTF8, text.c_str(), -1));
}

std::wstring CCommonUtil::AnsiToWide(const std::string& text) const
{
    return toWide(toUtf16(CP_THREAD_ACP, text.data(), lengthOf(text.size())));
}

std::wstring CCommonUtil::Utf16BytesToWide(const std::string& bytes) const
{
    return toWide(toUtf16(CP_UTF16BE, bytes.data(), lengthOf(bytes.size())));
}

std::string CCommonUtil::WideToUtf16Bytes(const std::wstring& text) const
{
    const std::u16string wide = toUtf16(text);
    return fromUtf16(CP_UTF16BE, wide.data(), lengthOf(wide.size()));
}

std::string CCommonUtil::WideToNarrow(const std::wstring& text) const
{
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    std::string narrow(text.size(), '\0');
    ctype.narrow(text.data(), text.data() + text.size(), '?', narrow.data());
    return narrow;
}

char* CCommonUtil::WideToOem(const wchar_t* text, int length, char* buffer, int* size) const
{
    if (!text || !buffer || !size || *size <= 0)
        return nullptr;
    const std::u16string wide = toUtf16(length < 0 ? std::wstring(text) : std::wstring(text, std::size_t(length)));
    if (wide.empty()) {
        buffer[0] = '\0';
        *size = 0;
        return buffer;
    }
    const int needed = WideCharToMultiByte(CP_OEMCP, 0, wide.data(), lengthOf(wide.size()), nullptr, 0);
    // The zero that ends the text needs a byte of its own.
    if (needed <= 0 || needed >= *size)
        return nullptr;
    if (WideCharToMultiByte(CP_OEMCP, 0, wide.data(), lengthOf(wide.size()), buffer, needed) != needed)
        return nullptr;
    buffer[needed] = '\0';
    *size = needed;
    return buffer;
}
