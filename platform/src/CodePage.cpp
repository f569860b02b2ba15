#include "platform/CodePage.h"

#include "AsciiWidening.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QHash>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// iconv's name of the wide side in host byte order, so that its output is a QChar array.
constexpr const char* kHostUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kReplacement = 0xFFFD;

UINT realPage(UINT codePage)
{
    switch (codePage) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
        return CP_KOREAN;
    default:
        return codePage;
    }
}

bool isUnicodePage(UINT page)
{
    return page == CP_UTF8 || page == CP_UTF16LE || page == CP_UTF16BE;
}

// One iconv descriptor per direction and thread: a descriptor holds conversion state and
// must not be shared between threads.
class IconvCache {
public:
    ~IconvCache()
    {
        for (auto& [name, cd] : m_open) {
            if (cd != iconv_t(-1))
                iconv_close(cd);
        }
    }
    iconv_t get(const char* to, const char* from)
    {
        const std::string key = std::string(to) + '<' + from;
        auto it = m_open.find(key);
        if (it == m_open.end())
            it = m_open.emplace(key, iconv_open(to, from)).first;
        if (it->second != iconv_t(-1))
            iconv(it->second, nullptr, nullptr, nullptr, nullptr);
        return it->second;
    }

private:
    std::map<std::string, iconv_t> m_open;
};

iconv_t descriptor(const char* to, const char* from)
{
    thread_local IconvCache cache;
    return cache.get(to, from);
}

struct Decoded {
    QString text;
    bool invalid = false;
};

struct Encoded {
    QByteArray bytes;
    bool usedDefault = false;
};

// Converts one complete narrow sequence on its own; the one UTF-16 unit it stands for, or
// 0 when the page does not define it. A stateful converter is flushed, so that a letter is
// never folded together with what follows it.
char16_t convertOne(iconv_t cd, const char* bytes, size_t length)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t out[4] = {};
    char* in = const_cast<char*>(bytes);
    size_t inLeft = length;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof(out);
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
        return 0;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == size_t(-1))
        return 0;
    return outLeft == sizeof(out) - sizeof(char16_t) ? out[0] : 0;
}

// Code page 949 as tables read once from iconv: bytes below 0x80 are ASCII, a lead byte
// 0x81..0xFE with a trail byte 0x41..0xFE forms one character where the page defines one.
// Converting through the tables keeps every invalid byte's place exact, which iconv's
// error reporting for this page does not.
struct KoreanTables {
    static constexpr int kFirstLead = 0x81;
    static constexpr int kFirstTrail = 0x41;
    std::vector<char16_t> doubleBytes; // [lead - 0x81][trail], 0 where undefined
    QHash<char16_t, quint16> codes;

    KoreanTables() : doubleBytes((0xFF - kFirstLead) * 256, 0)
    {
        iconv_t cd = iconv_open(kHostUtf16, "CP949");
        if (cd == iconv_t(-1))
            return;
        for (int lead = kFirstLead; lead <= 0xFE; ++lead) {
            for (int trail = kFirstTrail; trail <= 0xFE; ++trail) {
                const char pair[2] = {char(lead), char(trail)};
                const char16_t c = convertOne(cd, pair, 2);
                if (c == 0)
                    continue;
                doubleBytes[(lead - kFirstLead) * 256 + trail] = c;
                if (!codes.contains(c))
                    codes.insert(c, quint16((lead << 8) | trail));
            }
        }
        iconv_close(cd);
    }
    char16_t lookup(uchar lead, uchar trail) const
    {
        if (lead < kFirstLead || lead == 0xFF || trail < kFirstTrail || trail == 0xFF)
            return 0;
        return doubleBytes[(lead - kFirstLead) * 256 + trail];
    }
};

const KoreanTables& koreanTables()
{
    static const KoreanTables tables;
    return tables;
}

Decoded decodeKorean(const char* src, qsizetype len)
{
    const KoreanTables& tables = koreanTables();
    Decoded out;
    // Never more characters than bytes: written through a pointer into the text made at its
    // longest, then cut (an append a character checked the text's room and sharing each time).
    out.text.resize(len);
    char16_t* text = reinterpret_cast<char16_t*>(out.text.data());
    qsizetype n = 0;
    qsizetype i = 0;
    while (i < len) {
        // Eight ASCII bytes are taken at once, one test for the eight and each half widened
        // to four UTF-16 units in a register (tables and texts are mostly ASCII).
        if (std::endian::native == std::endian::little && len - i >= 8) {
            quint64 word;
            std::memcpy(&word, src + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                const quint64 units[2] = {WidenFour(word & 0xFFFFFFFFULL), WidenFour(word >> 32)};
                std::memcpy(text + n, units, sizeof units);
                n += 8;
                i += 8;
                continue;
            }
        }
        const uchar b = uchar(src[i]);
        if (b < 0x80) {
            text[n++] = char16_t(b);
            ++i;
            continue;
        }
        const char16_t c = i + 1 < len ? tables.lookup(b, uchar(src[i + 1])) : 0;
        if (c) {
            text[n++] = c;
            i += 2;
        } else {
            // The bad byte alone is replaced; the next one starts afresh.
            text[n++] = kReplacement;
            out.invalid = true;
            ++i;
        }
    }
    out.text.truncate(n);
    return out;
}

// Whether the four UTF-16 units at src are ASCII, and then their four bytes (a little-endian
// word's units narrowed in a register).
bool narrowAsciiFour(const char16_t* src, quint32* four)
{
    quint64 units;
    std::memcpy(&units, src, sizeof units);
    if ((units & 0xFF80FF80FF80FF80ULL) != 0)
        return false;
    units = (units | (units >> 8)) & 0x0000FFFF0000FFFFULL;
    *four = quint32((units | (units >> 16)) & 0xFFFFFFFFULL);
    return true;
}

Encoded encodeKorean(const char16_t* src, qsizetype len, const QByteArray& defaultChar)
{
    const KoreanTables& tables = koreanTables();
    Encoded out;
    // Never more than two bytes a unit or the default character's length a unit: written
    // through a pointer into the bytes made at their longest, then cut (an append a byte
    // checked the array's room and sharing each time).
    const qsizetype most = len * std::max<qsizetype>(2, defaultChar.size());
    out.bytes.resize(most);
    char* bytes = out.bytes.data();
    qsizetype n = 0;
    qsizetype i = 0;
    while (i < len) {
        // Four ASCII units are taken at once, one test for the four (texts are mostly ASCII).
        quint32 four;
        if (std::endian::native == std::endian::little && len - i >= 4 && narrowAsciiFour(src + i, &four)) {
            std::memcpy(bytes + n, &four, sizeof four);
            n += 4;
            i += 4;
            continue;
        }
        const char16_t c = src[i++];
        if (c < 0x80) {
            bytes[n++] = char(c);
            continue;
        }
        const auto it = tables.codes.constFind(c);
        if (it != tables.codes.cend()) {
            bytes[n++] = char(*it >> 8);
            bytes[n++] = char(*it & 0xFF);
            continue;
        }
        // A surrogate pair is one character and gets one default character.
        if (QChar::isHighSurrogate(c) && i < len && QChar::isLowSurrogate(src[i]))
            ++i;
        std::memcpy(bytes + n, defaultChar.constData(), size_t(defaultChar.size()));
        n += defaultChar.size();
        out.usedDefault = true;
    }
    out.bytes.truncate(n);
    return out;
}

// Wide to narrow page through iconv; a character the page cannot hold becomes the default
// character.
Encoded encodeIconv(const char* page, const char16_t* src, qsizetype len, const QByteArray& defaultChar)
{
    Encoded out;
    iconv_t cd = descriptor(page, kHostUtf16);
    if (cd == iconv_t(-1))
        return out;
    out.bytes.reserve(len * 2);
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(src));
    size_t inLeft = size_t(len) * sizeof(char16_t);
    std::array<char, 1024> buffer;
    for (;;) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t result = inLeft ? iconv(cd, &in, &inLeft, &outPtr, &outLeft)
                                     : iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        const int error = errno;
        out.bytes.append(buffer.data(), qsizetype(buffer.size() - outLeft));
        if (result != size_t(-1)) {
            if (inLeft == 0)
                break;
            continue;
        }
        if (error == E2BIG)
            continue;
        out.usedDefault = true;
        out.bytes.append(defaultChar);
        if (inLeft < sizeof(char16_t))
            break;
        // Skip one character: a surrogate pair counts as one.
        size_t skip = sizeof(char16_t);
        const char16_t unit = *reinterpret_cast<const char16_t*>(in);
        if (QChar::isHighSurrogate(unit) && inLeft >= 2 * sizeof(char16_t)
            && QChar::isLowSurrogate(*reinterpret_cast<const char16_t*>(in + sizeof(char16_t))))
            skip = 2 * sizeof(char16_t);
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

// The Vietnamese page decoded byte by byte from a table: iconv would fold a base letter
// and a following tone mark into one precomposed character, which the page's own
// definition does not do.
const std::array<char16_t, 256>& vietnameseTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        iconv_t cd = iconv_open(kHostUtf16, "CP1258");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const char16_t c = cd == iconv_t(-1) ? 0 : convertOne(cd, &byte, 1);
            t[b] = (c || b == 0) ? c : kReplacement;
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
        return t;
    }();
    return table;
}

Decoded decodeVietnamese(const char* src, qsizetype len)
{
    Decoded out;
    const auto& table = vietnameseTable();
    out.text.resize(len);
    QChar* dst = out.text.data();
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t c = table[static_cast<unsigned char>(src[i])];
        out.invalid |= c == kReplacement;
        dst[i] = QChar(c);
    }
    return out;
}

Decoded decodeQt(QStringConverter::Encoding encoding, const char* src, qsizetype len)
{
    // The input is complete: a sequence cut off at its end is an invalid one (U+FFFD and an
    // error), not a part the decoder keeps back for more input that never comes.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    // Half a UTF-16 unit at the end is such a sequence too, but Qt's decoder drops it or
    // replaces it (by the length of the input) without reporting it: it is replaced here.
    const bool halfUnit = encoding != QStringConverter::Utf8 && len % 2 != 0;
    Decoded out;
    out.text = decoder.decode(QByteArrayView(src, halfUnit ? len - 1 : len));
    out.invalid = decoder.hasError() || halfUnit;
    if (halfUnit)
        out.text.append(QChar(kReplacement));
    return out;
}

Decoded decode(UINT page, const char* src, qsizetype len)
{
    switch (page) {
    case CP_UTF8:
        return decodeQt(QStringConverter::Utf8, src, len);
    case CP_UTF16LE:
        return decodeQt(QStringConverter::Utf16LE, src, len);
    case CP_UTF16BE:
        return decodeQt(QStringConverter::Utf16BE, src, len);
    case CP_VIETNAMESE:
        return decodeVietnamese(src, len);
    default:
        return decodeKorean(src, len);
    }
}

Encoded encodeQt(QStringConverter::Encoding encoding, const char16_t* src, qsizetype len)
{
    // As in decoding, the text is complete: a lone surrogate at its end is written as an
    // unpaired one elsewhere is (U+FFFD in UTF-8), not kept back for a partner.
    QStringEncoder encoder(encoding, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    Encoded out;
    out.bytes = encoder.encode(QStringView(src, len));
    return out;
}

Encoded encode(UINT page, const char16_t* src, qsizetype len, const QByteArray& defaultChar)
{
    switch (page) {
    case CP_UTF8:
        return encodeQt(QStringConverter::Utf8, src, len);
    case CP_UTF16LE:
        return encodeQt(QStringConverter::Utf16LE, src, len);
    case CP_UTF16BE:
        return encodeQt(QStringConverter::Utf16BE, src, len);
    case CP_VIETNAMESE:
        // iconv writes a precomposed letter as base letter and tone mark, both in the page.
        return encodeIconv("CP1258", src, len, defaultChar);
    default:
        return encodeKorean(src, len, defaultChar);
    }
}

qsizetype wideLength(const WCHAR* text)
{
    qsizetype n = 0;
    while (text[n])
        ++n;
    return n;
}

} // namespace

UINT GetACP()
{
    return CP_KOREAN;
}

UINT GetOEMCP()
{
    return CP_KOREAN;
}

BOOL IsValidCodePage(UINT codePage)
{
    const UINT page = realPage(codePage);
    return page == CP_KOREAN || page == CP_VIETNAMESE || isUnicodePage(page);
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* src, int srcLen, WCHAR* dst, int dstLen)
{
    if (!src || srcLen == 0 || srcLen < -1 || dstLen < 0 || (dstLen > 0 && !dst) || !IsValidCodePage(codePage))
        return 0;
    const qsizetype length = srcLen == -1 ? qsizetype(std::strlen(src)) + 1 : srcLen;
    const Decoded decoded = decode(realPage(codePage), src, length);
    if ((flags & MB_ERR_INVALID_CHARS) && decoded.invalid)
        return 0;
    const qsizetype size = decoded.text.size();
    if (dstLen == 0)
        return int(size);
    if (size > dstLen)
        return 0;
    std::memcpy(dst, decoded.text.utf16(), size_t(size) * sizeof(WCHAR));
    return int(size);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* src, int srcLen, char* dst, int dstLen,
                        const char* defaultChar, BOOL* usedDefaultChar)
{
    if (!src || srcLen == 0 || srcLen < -1 || dstLen < 0 || (dstLen > 0 && !dst) || !IsValidCodePage(codePage))
        return 0;
    const UINT page = realPage(codePage);
    // The Unicode pages have no default character: asking for one is an error, as on Windows.
    if (isUnicodePage(page) && (defaultChar || usedDefaultChar))
        return 0;
    const qsizetype length = srcLen == -1 ? wideLength(src) + 1 : srcLen;
    QByteArray fallback("?");
    if (defaultChar && *defaultChar)
        fallback = QByteArray(defaultChar, qMin<qsizetype>(qsizetype(std::strlen(defaultChar)), 2));
    const Encoded encoded = encode(page, src, length, fallback);
    if (usedDefaultChar)
        *usedDefaultChar = encoded.usedDefault ? TRUE : FALSE;
    const qsizetype size = encoded.bytes.size();
    if (dstLen == 0)
        return int(size);
    if (size > dstLen)
        return 0;
    std::memcpy(dst, encoded.bytes.constData(), size_t(size));
    return int(size);
}

QByteArray ToAnsi(const QString& text, UINT codePage)
{
    if (!IsValidCodePage(codePage))
        return {};
    static const QByteArray question("?");
    return encode(realPage(codePage), reinterpret_cast<const char16_t*>(text.utf16()), text.size(), question).bytes;
}

QString FromAnsi(const QByteArray& bytes, UINT codePage)
{
    return FromAnsi(bytes.constData(), bytes.size(), codePage);
}

QString FromAnsi(const char* text, UINT codePage)
{
    if (!text)
        return {};
    return FromAnsi(text, qsizetype(std::strlen(text)), codePage);
}

QString FromAnsi(const char* text, qsizetype length, UINT codePage)
{
    if (!IsValidCodePage(codePage))
        return {};
    return decode(realPage(codePage), text, length).text;
}
