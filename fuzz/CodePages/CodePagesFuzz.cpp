// The code pages with arbitrary bytes: the input is decoded in 949, 1258, UTF-8, UTF-16LE
// and UTF-16BE, and read as UTF-16 units it is encoded into each of them. Checked: the size
// a conversion asks for is the size it writes, a buffer one too small is refused and left
// as it was, sources and buffers of exactly the right size are never read or written
// past, the zero-terminated forms agree with the counted ones, the ANSI and OEM pages are
// 949, and bytes a page accepts as valid decode and encode back to the same bytes (text
// that encodes without a default character decodes to text that encodes the same again).
// Seeds: texts encoded by Python's codecs (cp949, cp1258, utf-8, utf-16-le, utf-16-be)
// and a few bytes that 949 and UTF-8 refuse.
#include "FuzzSupport.h"

#include "platform/CodePage.h"

#include <QString>

#include <cstring>
#include <memory>

namespace {

constexpr WCHAR kUntouchedWide = 0xA5A5;
constexpr char kUntouchedNarrow = char(0xA5);

bool isUnicodePage(UINT page)
{
    return page == CP_UTF8 || page == CP_UTF16LE || page == CP_UTF16BE;
}

// A copy in a block of exactly its size, so that reading past it is caught.
template <class Char> std::unique_ptr<Char[]> exactCopy(const Char* source, qsizetype count)
{
    std::unique_ptr<Char[]> copy(new Char[size_t(count)]);
    if (count > 0)
        std::memcpy(copy.get(), source, size_t(count) * sizeof(Char));
    return copy;
}

// The input as narrow text in the page.
void checkDecoding(UINT page, const QByteArray& bytes)
{
    const int size = int(bytes.size());
    const std::unique_ptr<char[]> source = exactCopy(bytes.constData(), size);
    const QString text = FromAnsi(bytes, page);

    const int needed = MultiByteToWideChar(page, 0, source.get(), size, nullptr, 0);
    if (size == 0) {
        FUZZ_CHECK(needed == 0);
        FUZZ_CHECK(text.isEmpty());
        return;
    }
    // Every byte gives a character or U+FFFD: something comes out.
    FUZZ_CHECK(needed > 0);
    FUZZ_CHECK(needed == text.size());

    const std::unique_ptr<WCHAR[]> exact(new WCHAR[size_t(needed)]);
    FUZZ_CHECK(MultiByteToWideChar(page, 0, source.get(), size, exact.get(), needed) == needed);
    FUZZ_CHECK(QStringView(exact.get(), needed) == text);

    // A buffer one too small (a size of 0 asks for the size instead).
    if (needed > 1) {
        const std::unique_ptr<WCHAR[]> small(new WCHAR[size_t(needed)]);
        std::fill_n(small.get(), needed, kUntouchedWide);
        FUZZ_CHECK(MultiByteToWideChar(page, 0, source.get(), size, small.get(), needed - 1) == 0);
        for (int i = 0; i < needed; ++i)
            FUZZ_CHECK(small[i] == kUntouchedWide);
    }

    // The zero-terminated form converts up to and with the first zero byte.
    {
        const std::unique_ptr<char[]> terminated(new char[size_t(size) + 1]);
        std::memcpy(terminated.get(), bytes.constData(), size_t(size));
        terminated[size] = '\0';
        const int through = int(std::strlen(terminated.get())) + 1;
        FUZZ_CHECK(MultiByteToWideChar(page, 0, terminated.get(), -1, nullptr, 0)
                   == MultiByteToWideChar(page, 0, terminated.get(), through, nullptr, 0));
    }

    const int strict = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, source.get(), size, nullptr, 0);
    if (strict == 0) {
        // Refused bytes show as U+FFFD in the lenient result.
        FUZZ_CHECK(text.contains(QChar(0xFFFD)));
        return;
    }
    FUZZ_CHECK(strict == needed);

    // Valid bytes encode back to themselves.
    FUZZ_CHECK(ToAnsi(text, page) == bytes);
    BOOL usedDefault = TRUE;
    BOOL* usedDefaultOut = isUnicodePage(page) ? nullptr : &usedDefault;
    const int back = WideCharToMultiByte(page, 0, exact.get(), needed, nullptr, 0, nullptr, usedDefaultOut);
    FUZZ_CHECK(back == size);
    const std::unique_ptr<char[]> narrow(new char[size_t(back)]);
    FUZZ_CHECK(WideCharToMultiByte(page, 0, exact.get(), needed, narrow.get(), back, nullptr, usedDefaultOut) == back);
    FUZZ_CHECK(std::memcmp(narrow.get(), bytes.constData(), size_t(size)) == 0);
    if (usedDefaultOut)
        FUZZ_CHECK(!usedDefault);
}

// The input's UTF-16 units as wide text, encoded in the page.
void checkEncoding(UINT page, const WCHAR* units, int count)
{
    const bool unicode = isUnicodePage(page);
    // The units as they are (QString::fromUtf16 would take a leading U+FEFF or U+FFFE as a mark).
    const QString text(reinterpret_cast<const QChar*>(units), count);
    const QByteArray encoded = ToAnsi(text, page);
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = unicode ? nullptr : &usedDefault;

    const int needed = WideCharToMultiByte(page, 0, units, count, nullptr, 0, nullptr, usedDefaultOut);
    FUZZ_CHECK(needed > 0);
    FUZZ_CHECK(needed == encoded.size());

    const std::unique_ptr<char[]> exact(new char[size_t(needed)]);
    FUZZ_CHECK(WideCharToMultiByte(page, 0, units, count, exact.get(), needed, nullptr, usedDefaultOut) == needed);
    FUZZ_CHECK(QByteArrayView(exact.get(), needed) == encoded);

    if (needed > 1) {
        const std::unique_ptr<char[]> small(new char[size_t(needed)]);
        std::fill_n(small.get(), needed, kUntouchedNarrow);
        FUZZ_CHECK(WideCharToMultiByte(page, 0, units, count, small.get(), needed - 1) == 0);
        for (int i = 0; i < needed; ++i)
            FUZZ_CHECK(small[i] == kUntouchedNarrow);
    }

    {
        const std::unique_ptr<WCHAR[]> terminated(new WCHAR[size_t(count) + 1]);
        std::memcpy(terminated.get(), units, size_t(count) * sizeof(WCHAR));
        terminated[count] = 0;
        int through = 0;
        while (terminated[through])
            ++through;
        FUZZ_CHECK(WideCharToMultiByte(page, 0, terminated.get(), -1, nullptr, 0)
                   == WideCharToMultiByte(page, 0, terminated.get(), through + 1, nullptr, 0));
    }

    if (unicode) {
        // The Unicode pages have no default character to offer.
        FUZZ_CHECK(WideCharToMultiByte(page, 0, units, count, nullptr, 0, "?", nullptr) == 0);
        FUZZ_CHECK(WideCharToMultiByte(page, 0, units, count, nullptr, 0, nullptr, &usedDefault) == 0);
        // Well-formed UTF-16 comes back unchanged.
        if (QStringView(units, count).isValidUtf16())
            FUZZ_CHECK(FromAnsi(encoded, page) == text);
        return;
    }
    if (usedDefault)
        return;
    // Everything had its place in the page: the bytes are valid there and make the round trip.
    FUZZ_CHECK(MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, encoded.constData(), int(encoded.size()), nullptr, 0)
               > 0);
    const QString decoded = FromAnsi(encoded, page);
    FUZZ_CHECK(ToAnsi(decoded, page) == encoded);
    // 949 holds one code per character; 1258 writes some letters as base letter and tone mark.
    if (page == CP_KOREAN)
        FUZZ_CHECK(decoded == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    for (const UINT page : {CP_KOREAN, CP_VIETNAMESE, CP_UTF8, CP_UTF16LE, CP_UTF16BE})
        checkDecoding(page, bytes);

    const QString korean = FromAnsi(bytes, CP_KOREAN);
    for (const UINT alias : {CP_ACP, CP_OEMCP, CP_THREAD_ACP})
        FUZZ_CHECK(FromAnsi(bytes, alias) == korean);
    FUZZ_CHECK(FromAnsi(bytes, 932).isEmpty());

    const int count = int(size / 2);
    if (count > 0) {
        const std::unique_ptr<WCHAR[]> units = exactCopy(reinterpret_cast<const WCHAR*>(bytes.constData()), count);
        for (const UINT page : {CP_KOREAN, CP_VIETNAMESE, CP_UTF8, CP_UTF16LE, CP_UTF16BE})
            checkEncoding(page, units.get(), count);
        const QString text(reinterpret_cast<const QChar*>(units.get()), count);
        FUZZ_CHECK(ToAnsi(text, CP_OEMCP) == ToAnsi(text, CP_KOREAN));
    }
    return 0;
}
