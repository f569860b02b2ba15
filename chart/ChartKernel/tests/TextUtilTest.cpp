/*
 * Checks the text helpers on literal inputs: padding and stripping of strings, searching and
 * cutting inside zero-terminated buffers, wildcard matching, fields of separated lines,
 * hexadecimal numbers and positions in a menu. The buffer helpers change the caller's memory and
 * return pointers into it, so the tests build their input with buffer() and read it back with
 * textOf(). Several steps go on with the text the step before left behind, so their order within a
 * test matters.
 */
#include "ChartKernel/TextUtil.h"

#include "TestText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <string>
#include <vector>

namespace {

// A writable zero-terminated buffer holding a text, with room to spare.
std::vector<WCHAR> buffer(const QString& text, std::size_t room = 0)
{
    // The zero fill supplies the terminator. Results of the tested functions point into this
    // memory, so the vector has to outlive them.
    std::vector<WCHAR> result(std::size_t(text.size()) + 1 + room, 0);
    std::copy(text.utf16(), text.utf16() + text.size(), result.begin());
    return result;
}

// Null becomes a visible text, so that a failed search shows up as a mismatch instead of a crash.
QString textOf(const WCHAR* text)
{
    return text ? QString::fromUtf16(text) : QStringLiteral("<null>");
}

} // namespace

TEST(TextUtil, FillingAndStripping)
{
    QString text = QStringLiteral("1,234");
    AddZeroChar(text, 6);
    // The comma is dropped before padding: "1,234" has four digits, so two zeros make six.
    EXPECT_EQ(s(text), "001234");
    text.clear();
    AddSpaceChar(text, 5, 1);
    EXPECT_TRUE(text.isEmpty());
    text = QStringLiteral("ab");
    AddSpaceChar(text, 5, 0);
    EXPECT_EQ(s(text), "ab   ");
    text = QStringLiteral("ab");
    AddChar(text, 4, QStringLiteral("xy"), 1);
    // The filler is repeated once for each missing character, whatever its own length: 4 - 2 = 2
    // copies of "xy", which makes the result longer than 4. A last argument of 1 puts the filler
    // in front, 0 behind.
    EXPECT_EQ(s(text), "xyxyab");
    text = QStringLiteral("abcdef");
    AddChar(text, 4, QStringLiteral("x"), 1);
    EXPECT_EQ(s(text), "abcdef");

    // The result is that of reading a leading integer and writing it again: blanks and a plus sign
    // go, reading stops at the first other character, and no digits at all give "0".
    const struct {
        const char* before;
        const char* after;
    } zeros[] = {{"000120", "120"}, {"-007", "-7"}, {"12ab", "12"}, {"abc", "0"}, {"", "0"}, {" +5", "5"}};
    for (const auto& z : zeros) {
        text = QString::fromLatin1(z.before);
        RemoveZeroChar(text);
        EXPECT_EQ(s(text), z.after) << z.before;
    }
}

TEST(TextUtil, SearchingAndDeletingInBuffers)
{
    auto text = buffer(QStringLiteral("Price,Volume,price"));
    EXPECT_EQ(textOf(FindString(text.data(), u"price")), QStringLiteral("price"));
    EXPECT_EQ(textOf(FindStringNoCase(text.data(), u"PRICE")), QStringLiteral("Price,Volume,price"));
    EXPECT_EQ(textOf(FindStringNoCase(text.data(), u"volume")), QStringLiteral("Volume,price"));
    EXPECT_EQ(FindString(text.data(), u"absent"), nullptr);
    // An empty key finds nothing, rather than matching at the start.
    EXPECT_EQ(FindString(text.data(), u""), nullptr);
    // The key equals the whole text plus one more letter, so the comparison must stop at the
    // terminator.
    EXPECT_EQ(FindStringNoCase(text.data(), u"price,volume,prices"), nullptr);

    WCHAR* at = DeleteString(text.data(), u"Volume,");
    // The return value is the place where the deleted part began, just after the six characters of
    // "Price,".
    EXPECT_EQ(at, text.data() + 6);
    EXPECT_EQ(textOf(text.data()), QStringLiteral("Price,price"));
    EXPECT_EQ(StrDel(text.data(), u"absent"), nullptr);
    EXPECT_EQ(textOf(text.data()), QStringLiteral("Price,price"));

    auto escaped = buffer(QStringLiteral("a\r\nb\tc\n"));
    EXPECT_EQ(textOf(DelEscapeCharacter(escaped.data())), QStringLiteral("abc"));
}

TEST(TextUtil, CuttingAndSplitting)
{
    auto text = buffer(QStringLiteral("12.5;7"));
    std::vector<WCHAR> piece(16, u'#');
    // The part before the key goes into the piece, the return value points at the piece's
    // terminator, and the rest of the text moves to the front of its buffer. The key stays there,
    // so a caller has to take it off before cutting again or it gets empty pieces, as the next
    // step shows.
    WCHAR* end = CutStringUntilKey(text.data(), piece.data(), piece.size(), u";");
    EXPECT_EQ(textOf(piece.data()), QStringLiteral("12.5"));
    EXPECT_EQ(end, piece.data() + 4);
    EXPECT_EQ(textOf(text.data()), QStringLiteral(";7"));

    // Key at the start: an empty piece, the text unchanged.
    end = CutStringUntilKey(text.data(), piece.data(), piece.size(), u";");
    EXPECT_EQ(end, piece.data());
    EXPECT_EQ(textOf(text.data()), QStringLiteral(";7"));

    // No key: the whole text in the piece and null.
    auto plain = buffer(QStringLiteral("abc"));
    EXPECT_EQ(CutStringUntilKey(plain.data(), piece.data(), piece.size(), u";"), nullptr);
    EXPECT_EQ(textOf(piece.data()), QStringLiteral("abc"));

    // A piece that cannot hold the part is cut to its size, never written past.
    auto longText = buffer(QStringLiteral("abcdefgh;x"));
    std::vector<WCHAR> small(5, u'#');
    // A guard unit behind the five that the call is told about. Four characters and the terminator
    // fit; "efgh" is lost, as the text is still cut at its key.
    small.push_back(u'!');
    end = CutStringUntilKey(longText.data(), small.data(), 5, u";");
    EXPECT_EQ(textOf(small.data()), QStringLiteral("abcd"));
    EXPECT_EQ(small[5], u'!');
    EXPECT_EQ(textOf(longText.data()), QStringLiteral(";x"));

    auto list = buffer(QStringLiteral("1.5,2,-3"));
    EXPECT_EQ(SplitArrary(list.data(), u","), (std::vector<double>{1.5, 2, -3}));
    // Splitting consumes the buffer: the last field is all that remains.
    EXPECT_EQ(textOf(list.data()), QStringLiteral("-3"));

    // Longer than any fixed work area.
    QString many;
    // 600 fields from 0.25 to 599.25 and a final 7 without a separator behind it.
    std::vector<double> expected;
    for (int i = 0; i < 600; ++i) {
        many += QString::number(i) + QStringLiteral(".25|");
        expected.push_back(i + 0.25);
    }
    many += QStringLiteral("7");
    expected.push_back(7);
    auto manyBuffer = buffer(many);
    EXPECT_EQ(SplitArrary(manyBuffer.data(), u"|"), expected);

    auto single = buffer(QStringLiteral("42"));
    // With an empty separator the whole text is one number.
    EXPECT_EQ(SplitArrary(single.data(), u""), std::vector<double>{42});

    // The separator is found without regard to case and taken off where it was found, not
    // at a later copy written in the separator's own letters.
    auto lettered = buffer(QStringLiteral("1X2x3"));
    EXPECT_EQ(SplitArrary(lettered.data(), u"x"), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(textOf(lettered.data()), QStringLiteral("3"));
}

TEST(TextUtil, WildcardMatching)
{
    // The pattern has to cover the whole text, so "*.ind" refuses "x.ind.bak". A star may stand
    // for nothing, a question mark needs one character. In "a*b*c" against "aXbYbZc" the second
    // star has to run over another b to reach the final c.
    const struct {
        const char16_t* pattern;
        const char16_t* text;
        int matches;
    } cases[] = {
        {u"a*c?e", u"abXcde", 1}, {u"a*c?e", u"abcd", 0}, {u"*", u"", 1},     {u"", u"", 1},
        {u"", u"a", 0},           {u"?", u"", 0},         {u"*.ind", u"x.ind", 1}, {u"*.ind", u"x.ind.bak", 0},
        {u"a*b*c", u"aXbYbZc", 1}, {u"a*b", u"aXbYc", 0}, {u"**a", u"bba", 1}, {u"지표*", u"지표설명", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildCmp(c.pattern, c.text), c.matches)
            << s(QString::fromUtf16(c.pattern)) << " / " << s(QString::fromUtf16(c.text));
    EXPECT_EQ(WildCmp(nullptr, u"a"), 0);
}

TEST(TextUtil, CountingAndFields)
{
    // Overlapping occurrences count: "aa" starts at positions 0 and 1 of "aaa".
    EXPECT_EQ(GetCharCount(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(GetCharCount(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(GetCharCount(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(s(ChangeMultiString(QStringLiteral("ABC"))), "A\nB\nC\n");
    // The emoji is two UTF-16 units, which must stay together; a break between them would leave
    // two broken halves.
    EXPECT_EQ(ChangeMultiString(QStringLiteral("시가😀")), QStringLiteral("시\n가\n😀\n"));

    const QString header = QStringLiteral("[일시] 2018/02/27,<시가>,거래량");
    const QString comma = QStringLiteral(",");
    // The last argument is the zero-based occurrence. A label in square or angle brackets is
    // compared without them, and text after the closing bracket, like the date here, does not
    // count.
    EXPECT_EQ(GetKeyStringIndex(header, QStringLiteral("거래량"), comma, 0), 2);
    EXPECT_EQ(GetKeyStringIndex(header, QStringLiteral("일시"), comma, 0), 0);
    EXPECT_EQ(GetKeyStringIndex(header, QStringLiteral("시가"), comma, 0), 1);
    EXPECT_EQ(GetKeyStringIndex(header, QStringLiteral("거래량"), comma, 1), -1);
    // The key stands in fields 0 and 2; occurrence 1 is the second of them, found despite the line
    // end behind it.
    EXPECT_EQ(GetKeyStringIndex(QStringLiteral("종가,거래량,종가\r\n"), QStringLiteral("종가"), comma, 1), 2);
    EXPECT_EQ(GetKeyStringIndex(QStringLiteral("[[종가]]"), QStringLiteral("종가"), comma, 0), -1);
    EXPECT_EQ(GetKeyStringIndex(header, QString(), comma, 0), -1);
    EXPECT_EQ(GetKeyStringIndex(header, QStringLiteral("시가"), QString(), 0), -1);
    // The header split once answers as the line does for every key.
    const QStringList labels = GetKeyStringLabels(header, comma);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("일시"), QStringLiteral("시가"), QStringLiteral("거래량")}));
    // The null key is included so that both ways must also agree on a key that is not found.
    for (const QString& key : {QStringLiteral("일시"), QStringLiteral("시가"), QStringLiteral("거래량"), QString()})
        for (int occurrence = 0; occurrence < 2; ++occurrence)
            EXPECT_EQ(FindKeyStringLabel(labels, key, occurrence), GetKeyStringIndex(header, key, comma, occurrence));

    const QString row = QStringLiteral("2018/02/27,▼1234,▲50");
    // Date slashes are taken out, as are the colons of a time further down. A down triangle,
    // filled or hollow, becomes a minus sign.
    EXPECT_EQ(s(GetKeyStringValue(row, comma, 0, 0)), "20180227");
    EXPECT_EQ(s(GetKeyStringValue(row, comma, 1, 0)), "-1234");
    EXPECT_EQ(GetKeyStringValue(row, comma, 2, 0), QStringLiteral("▲50"));
    EXPECT_EQ(s(GetKeyStringValue(QStringLiteral("-5,▽7"), comma, 1, 1)), "-7");
    EXPECT_EQ(s(GetKeyStringValue(QStringLiteral("-5,△7"), comma, 1, 1)), "7");
    // With the last argument 1 a written minus is dropped, while the minus made from a triangle,
    // in "-7" above, stays.
    EXPECT_EQ(s(GetKeyStringValue(QStringLiteral("-5,7"), comma, 0, 1)), "5");
    EXPECT_EQ(s(GetKeyStringValue(QStringLiteral("-5,7"), comma, 0, 0)), "-5");
    EXPECT_EQ(s(GetKeyStringValue(QStringLiteral("09:30:00,7"), comma, 0, 0)), "093000");
    EXPECT_TRUE(GetKeyStringValue(row, comma, 3, 0).isEmpty());
    EXPECT_TRUE(GetKeyStringValue(row, comma, -1, 0).isEmpty());
    // A line without the separator has no fields, not even field 0.
    EXPECT_TRUE(GetKeyStringValue(QStringLiteral("12345"), comma, 0, 0).isEmpty());
    EXPECT_TRUE(GetKeyStringValue(QString(), comma, 0, 0).isEmpty());
}

TEST(TextUtil, Hexadecimal)
{
    EXPECT_EQ(GetColorFromHexString(QStringLiteral("#00ff00")), 65280);
    EXPECT_EQ(GetColorFromHexString(QStringLiteral("ff8000")), LONG(RGB(255, 128, 0)));
    // The text is in RRGGBB order, but the result holds red in its low byte, so pure blue lands in
    // the high one. The hash is optional; a digit count other than six gives -1.
    EXPECT_EQ(GetColorFromHexString(QStringLiteral("0000FF")), 0x00FF0000);
    EXPECT_EQ(GetColorFromHexString(QStringLiteral("12345")), -1);
    EXPECT_EQ(GetColorFromHexString(QStringLiteral("#1234567")), -1);

    EXPECT_EQ(GetHexToDecimal(QStringLiteral("ff"), 2), 255);
    EXPECT_EQ(GetHexToDecimal(QStringLiteral("1A"), 2), 26);
    // Digits are not checked: G counts as 16, so 16 * 16 + 0 = 256. The minus sign in the next
    // case counts as 0.
    EXPECT_EQ(GetHexToDecimal(QStringLiteral("G0"), 2), 256);
    EXPECT_EQ(GetHexToDecimal(QStringLiteral("-1"), 2), 1);
    EXPECT_EQ(GetHexToDecimal(QStringLiteral("abcd"), 4), 0xABCD);

    // Starts at a value that no case expects, so that a result left unwritten would show.
    int value = -5;
    EXPECT_EQ(HexNumberToInt(QStringLiteral("0x1F"), value), 1);
    EXPECT_EQ(value, 31);
    // Reading stops at the first character that is not a hexadecimal digit.
    EXPECT_EQ(HexNumberToInt(QStringLiteral("ff80zz"), value), 1);
    EXPECT_EQ(value, 0xFF80);
    EXPECT_EQ(HexNumberToInt(QStringLiteral("80000000"), value), 1);
    EXPECT_EQ(value, int(0x80000000u));
    EXPECT_EQ(HexNumberToInt(QStringLiteral("123456789"), value), 0);
    // A return of 1 does not prove that a number was there: no digits give 1 with the value 0.
    // Failure is reported for nine digits, which an int cannot hold.
    EXPECT_EQ(HexNumberToInt(QStringLiteral("xyz"), value), 1);
    EXPECT_EQ(value, 0);
}

TEST(TextUtil, MenuItems)
{
    QMenu empty;
    // -2 means that there is no menu or that it is empty, -1 that the menu has items but none
    // fits.
    EXPECT_EQ(FindMenuItem(&empty, QStringLiteral("x")), -2);
    EXPECT_EQ(FindMenuItemID(&empty, 1), -2);
    EXPECT_EQ(FindMenuItem(nullptr, QStringLiteral("x")), -2);

    QMenu menu;
    menu.addAction(QStringLiteral("Open"))->setData(101u);
    menu.addSeparator();
    // addMenu does not take ownership, so the submenu is a local of its own.
    QMenu sub(QStringLiteral("More"));
    menu.addMenu(&sub);
    menu.addAction(QStringLiteral("차트 저장"))->setData(102u);
    EXPECT_EQ(FindMenuItem(&menu, QStringLiteral("OPEN")), 0);
    // Separators take a position too: Open is 0, the separator 1, More 2.
    EXPECT_EQ(FindMenuItem(&menu, QStringLiteral("more")), 2);
    EXPECT_EQ(FindMenuItem(&menu, QStringLiteral("차트 저장")), 3);
    EXPECT_EQ(FindMenuItem(&menu, QString()), -1);
    EXPECT_EQ(FindMenuItemID(&menu, 102), 3);
    EXPECT_EQ(FindMenuItemID(&menu, 101), 0);
    // An item without data reads as id 0, and the separator is the first such item.
    EXPECT_EQ(FindMenuItemID(&menu, 0), 1);
    EXPECT_EQ(FindMenuItemID(&menu, 999), -1);
}
