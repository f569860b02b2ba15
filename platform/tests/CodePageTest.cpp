#include "TestSupport.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cstring>
#include <string>
#include <vector>

using platform_test::runPython;

namespace {

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// Python's encoding of each text in its code page, unconvertible characters as "?".
QList<QByteArray> pythonEncode(const QList<QPair<QString, QString>>& texts)
{
    QJsonArray request;
    for (const auto& [text, codec] : texts)
        request.append(QJsonArray{text, codec});
    const QByteArray reply = runPython(QStringLiteral(R"(
import sys, json
for text, codec in json.load(sys.stdin):
    print(text.encode(codec, 'replace').hex())
)"), {}, QJsonDocument(request).toJson());
    QList<QByteArray> result;
    for (const QByteArray& line : reply.split('\n'))
        result << QByteArray::fromHex(line);
    return result;
}

QByteArray pythonEncode(const QString& text, const QString& codec)
{
    return pythonEncode({{text, codec}}).value(0);
}

// Python's decoding of each byte string in its code page, invalid bytes as U+FFFD; with
// nfc the result is normalised to precomposed letters.
QStringList pythonDecode(const QList<QPair<QByteArray, QString>>& inputs, bool nfc = false)
{
    QJsonArray request;
    for (const auto& [bytes, codec] : inputs)
        request.append(QJsonArray{QString::fromLatin1(bytes.toHex()), codec});
    const QByteArray reply = runPython(QStringLiteral(R"(
import sys, json, unicodedata
out = []
for data, codec in json.load(sys.stdin):
    text = bytes.fromhex(data).decode(codec, 'replace')
    out.append(unicodedata.normalize('NFC', text) if sys.argv[1] == '1' else text)
sys.stdout.write(json.dumps(out))
)"), {nfc ? QStringLiteral("1") : QStringLiteral("0")}, QJsonDocument(request).toJson());
    QStringList result;
    for (const QJsonValue& v : QJsonDocument::fromJson(reply).array())
        result << v.toString();
    return result;
}

QString pythonDecode(const QByteArray& bytes, const QString& codec)
{
    return pythonDecode({{bytes, codec}}).value(0);
}

TEST(CodePage, AllHangulSyllablesMatchPython)
{
    QString syllables;
    for (char16_t c = 0xAC00; c <= 0xD7A3; ++c)
        syllables.append(QChar(c));
    const QByteArray expected = pythonEncode(syllables, QStringLiteral("cp949"));
    ASSERT_EQ(expected.size(), 2 * syllables.size());
    EXPECT_EQ(ToAnsi(syllables, 949), expected);
    EXPECT_EQ(FromAnsi(expected, 949), syllables);
}

// Every double-byte code Python's cp949 knows decodes and encodes to the same character,
// and every code it rejects is rejected here too.
TEST(CodePage, DoubleByteTableMatchesPython)
{
    const QByteArray table = runPython(QStringLiteral(R"(
import sys
out = bytearray()
for lead in range(0x81, 0xFF):
    for trail in range(0x41, 0xFF):
        code = bytes([lead, trail])
        try:
            ch = code.decode('cp949')
        except UnicodeDecodeError:
            continue
        if len(ch) == 1:
            out += code + ch.encode('utf-16-le')
sys.stdout.buffer.write(out)
)"));
    ASSERT_GT(table.size(), 17000 * 4);
    QSet<int> known;
    std::vector<std::string> mismatches;
    for (qsizetype i = 0; i + 4 <= table.size(); i += 4) {
        const QByteArray code = table.mid(i, 2);
        const char16_t expected = char16_t(uchar(table[i + 2]) | (uchar(table[i + 3]) << 8));
        known.insert((uchar(code[0]) << 8) | uchar(code[1]));
        WCHAR wide[4] = {};
        const int n = MultiByteToWideChar(949, MB_ERR_INVALID_CHARS, code.constData(), 2, wide, 4);
        if (n != 1 || wide[0] != expected || ToAnsi(QString(QChar(expected)), 949) != code)
            mismatches.push_back(hex(code));
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            if (known.contains((lead << 8) | trail))
                continue;
            const char code[2] = {char(lead), char(trail)};
            WCHAR wide[4] = {};
            const int n = MultiByteToWideChar(949, MB_ERR_INVALID_CHARS, code, 2, wide, 4);
            // A lead byte with an invalid trail may still be two valid single bytes.
            if (n == 1)
                mismatches.push_back(hex(QByteArray(code, 2)) + " (accepted)");
        }
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " codes differ from Python, first "
                                    << mismatches.front();
}

struct EncodeCase {
    const char* utf8;
    UINT page;
    const char* codec;
};

TEST(CodePage, TextsMatchPythonBothWays)
{
    const EncodeCase cases[] = {
        {"한글 테스트 123", 949, "cp949"},
        {"가€漢字®", 949, "cp949"},
        {"ASCII only\t~\\", 949, "cp949"},
        // Letters before, on and after eight-byte runs of ASCII.
        {"abcdefg한hijklmnop글qrstuvwxyz01234567,89", 949, "cp949"},
        {"Ω é ñ 𝄞 ☃", 949, "cp949"},        // characters that 949 lacks become "?"
        {"Grüße, Đà Nẵng", 1258, "cp1258"}, // "ẵ" is not in the page as one character
        {"한글😀", CP_UTF8, "utf-8"},
        {"한글😀", CP_UTF16LE, "utf-16-le"},
        {"한글😀", CP_UTF16BE, "utf-16-be"},
    };
    QList<QPair<QString, QString>> toEncode;
    QList<QPair<QByteArray, QString>> toDecode;
    for (const EncodeCase& c : cases) {
        toEncode.append({QString::fromUtf8(c.utf8), QString::fromLatin1(c.codec)});
        toDecode.append({ToAnsi(QString::fromUtf8(c.utf8), c.page), QString::fromLatin1(c.codec)});
    }
    const QList<QByteArray> expectedBytes = pythonEncode(toEncode);
    const QStringList decodedByPython = pythonDecode(toDecode);
    const QStringList normalisedByPython = pythonDecode(toDecode, true);
    ASSERT_GE(expectedBytes.size(), qsizetype(std::size(cases)));
    ASSERT_EQ(decodedByPython.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const EncodeCase& c = cases[i];
        SCOPED_TRACE(c.utf8);
        const QByteArray encoded = toDecode[i].first;
        if (c.page == 1258) {
            // The Vietnamese page writes a precomposed letter as its base letter and a tone
            // mark; Python reads those back to the same text.
            EXPECT_EQ(normalisedByPython[i], QString::fromUtf8(c.utf8));
        } else {
            EXPECT_EQ(hex(encoded), hex(expectedBytes[i]));
        }
        EXPECT_EQ(FromAnsi(encoded, c.page), decodedByPython[i]);
    }
}

TEST(CodePage, VietnameseSingleBytesMatchPython)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    const QString expected = pythonDecode(all, QStringLiteral("cp1258"));
    const QString decoded = FromAnsi(all, 1258);
    ASSERT_EQ(decoded.size(), expected.size());
    for (qsizetype i = 0; i < decoded.size(); ++i)
        EXPECT_EQ(decoded.at(i).unicode(), expected.at(i).unicode()) << "byte " << std::hex << (i + 1);
    // A base letter and a tone mark stay two characters, as the page defines them.
    EXPECT_EQ(FromAnsi(QByteArray("a\xEC"), 1258), QStringLiteral("a\u0301"));
}

TEST(CodePage, InvalidBytesBecomeReplacementLikePython)
{
    const QByteArray inputs[] = {
        QByteArray("\xB0"),          // lead byte at the end
        QByteArray("\xB0\x20x"),     // lead byte before a byte that cannot follow it
        QByteArray("a\xFF b"),
        QByteArray("\xC7\xD1\xB1"),  // a syllable and a truncated one
        QByteArray("\xA2\xE8z"),     // a pair the page leaves undefined
        QByteArray("abcdefgh\xB0"),                 // a lead byte at the end after eight ASCII bytes
        QByteArray("abcdefg\xB0" "12345678\xC7\xD1"), // a lead byte before eight ASCII bytes
    };
    QList<QPair<QByteArray, QString>> request;
    for (const QByteArray& input : inputs)
        request.append({input, QStringLiteral("cp949")});
    const QStringList expected = pythonDecode(request);
    ASSERT_EQ(expected.size(), qsizetype(std::size(inputs)));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QByteArray& input = inputs[i];
        SCOPED_TRACE(hex(input));
        EXPECT_EQ(FromAnsi(input, 949), expected[i]);
        WCHAR wide[32];
        EXPECT_EQ(MultiByteToWideChar(949, MB_ERR_INVALID_CHARS, input.constData(), int(input.size()), wide, 32), 0);
    }
}

TEST(CodePage, WindowsLengthRules)
{
    const char* korean = "\xC7\xD1\xB1\xDB"; // "한글" in 949
    WCHAR wide[8] = {};

    // Asking for the size, with and without the terminator.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, korean, 4, nullptr, 0), 2);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, korean, -1, nullptr, 0), 3);
    // Converting with -1 writes the terminator too.
    std::fill(std::begin(wide), std::end(wide), WCHAR(0xAAAA));
    EXPECT_EQ(MultiByteToWideChar(949, 0, korean, -1, wide, 8), 3);
    EXPECT_EQ(QStringView(wide, 2), QStringLiteral("한글"));
    EXPECT_EQ(wide[2], 0);
    // A buffer one too small, a zero source length and an unknown page fail.
    EXPECT_EQ(MultiByteToWideChar(949, 0, korean, -1, wide, 2), 0);
    EXPECT_EQ(MultiByteToWideChar(949, 0, korean, 0, wide, 8), 0);
    EXPECT_EQ(MultiByteToWideChar(932, 0, korean, 4, wide, 8), 0);

    const WCHAR text[] = u"가A\u20AC\u0101"; // "ā" is not in 949
    char narrow[16] = {};
    EXPECT_EQ(WideCharToMultiByte(949, 0, text, -1, nullptr, 0), 2 + 1 + 2 + 1 + 1);
    EXPECT_EQ(WideCharToMultiByte(949, 0, text, 4, nullptr, 0), 6);
    BOOL usedDefault = FALSE;
    EXPECT_EQ(WideCharToMultiByte(949, 0, text, 4, narrow, 16, nullptr, &usedDefault), 6);
    EXPECT_EQ(QByteArray(narrow, 6), QByteArray("\xB0\xA1" "A" "\xA2\xE6" "?"));
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(WideCharToMultiByte(949, 0, text, 4, narrow, 16, "#", &usedDefault), 6);
    EXPECT_EQ(narrow[5], '#');
    EXPECT_EQ(WideCharToMultiByte(949, 0, text, 2, narrow, 16, nullptr, &usedDefault), 3);
    EXPECT_FALSE(usedDefault);
    // A double-byte default character stands for each character the page lacks, a pair of
    // surrogates one character.
    const WCHAR lacking[] = u"\U0001F600\u0101abcd";
    EXPECT_EQ(WideCharToMultiByte(949, 0, lacking, 7, narrow, 16, "\xA1\xDA", &usedDefault), 8);
    EXPECT_EQ(QByteArray(narrow, 8), QByteArray("\xA1\xDA\xA1\xDA" "abcd"));
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(WideCharToMultiByte(949, 0, text, 4, narrow, 5), 0);
    // The Unicode pages take no default character.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, 4, narrow, 16, "?", nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, 16), 3 + 1 + 3 + 2 + 1);
}

TEST(CodePage, AnsiHelpers)
{
    EXPECT_EQ(GetACP(), 949u);
    EXPECT_EQ(GetOEMCP(), 949u);
    EXPECT_EQ(FromAnsi(static_cast<const char*>(nullptr)), QString());
    EXPECT_EQ(FromAnsi("\xC7\xD1"), QStringLiteral("한"));
    EXPECT_EQ(ToAnsi(QStringLiteral("한"), CP_OEMCP), QByteArray("\xC7\xD1"));
    EXPECT_TRUE(ToAnsi(QString()).isEmpty());
    EXPECT_TRUE(ToAnsi(QStringLiteral("x"), 12345).isEmpty());
}

} // namespace
