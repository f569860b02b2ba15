// Copies between code page 949 text and UTF-16.
#include "ChartKernel/TextCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "한글 가나" in code page 949, as Python's cp949 codec writes it.
const char kKorean[] = "\xC7\xD1\xB1\xDB\x20\xB0\xA1\xB3\xAA";

} // namespace

TEST(TextCopy, NarrowToWide)
{
    std::u16string wide(12, u'#');
    memcpy_MToW(wide.data(), kKorean, 9);
    EXPECT_EQ(wide, std::u16string(u"한글 가나#######"));

    std::u16string part(4, u'#');
    memcpy_MToW(part.data(), kKorean, 2); // one double-byte character
    EXPECT_EQ(part, std::u16string(u"한###"));
}

TEST(TextCopy, WideToNarrow)
{
    // A blank-padded field of nine units: the count is also the capacity, so the nine
    // bytes of the Korean text fill it and the padding is cut at a character boundary.
    const std::u16string padded = u"한글 가나    ";
    std::string narrow(12, '#');
    memcpy_WToM(narrow.data(), padded.data(), static_cast<int>(padded.size()));
    EXPECT_EQ(narrow, std::string(kKorean) + "###");

    const std::u16string text = u"한글 가나";

    // The count is also the capacity: five units need nine bytes, so only whole characters
    // within five bytes are written.
    std::string shortBuffer(8, '#');
    memcpy_WToM(shortBuffer.data(), text.data(), 5);
    EXPECT_EQ(shortBuffer, std::string("\xC7\xD1\xB1\xDB\x20###", 8));

    std::string ascii(4, '#');
    memcpy_WToM(ascii.data(), u"AB", 2);
    EXPECT_EQ(ascii, "AB##");
}

TEST(TextCopy, NothingToCopy)
{
    std::u16string wide(2, u'#');
    memcpy_MToW(wide.data(), kKorean, 0);
    memcpy_MToW(wide.data(), nullptr, 2);
    memcpy_MToW(nullptr, kKorean, 2);
    EXPECT_EQ(wide, u"##");
    std::string narrow(2, '#');
    memcpy_WToM(narrow.data(), u"가", -1);
    memcpy_WToM(narrow.data(), nullptr, 1);
    EXPECT_EQ(narrow, "##");
}
