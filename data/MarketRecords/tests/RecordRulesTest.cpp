#include "RecordTestSupport.h"

#include "MarketRecords/RecordDecoders.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

// The item rules on records made byte by byte: sign bytes, side bytes, IEEE singles, and
// the fixed texts of the real-time records.

namespace {

QByteArray Record(int size, int offset, const QByteArray& bytes)
{
    QByteArray record(size, '\0');
    record.replace(offset, bytes.size(), bytes);
    return record;
}

QByteArray FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const char big[4] = {char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
    return QByteArray(big, 4);
}

constexpr int kSise17Size = 160;
constexpr int kSise17Value1Sign = 36;
constexpr int kSise17Text4 = 46;
constexpr int kSise17Side = 92;
constexpr int kSise18Marker = 401;

// What the page makes of a text of those bytes: decoded up to the first zero byte and
// written back, cut to a member of capacity bytes and padded with the member's zeros.
QByteArray ThroughThePage(const QByteArray& bytes, int capacity)
{
    const int length = bytes.indexOf('\0') < 0 ? int(bytes.size()) : int(bytes.indexOf('\0'));
    QByteArray stored = ToAnsi(FromAnsi(bytes.left(length), CP_KOREAN), CP_KOREAN).left(capacity);
    stored.append(QByteArray(capacity - stored.size(), '\0'));
    return stored;
}

// A 602041 response of one row whose first own text is this counted text.
QByteArray OrderListWithText(const QByteArray& text)
{
    CPacketData packet;
    packet.AddWord(0);
    packet.AddWord(0);
    packet.AddLong(0);
    packet.AddWord(1);
    packet.AddWord(WORD(text.size()));
    packet.AddBinary(text.constData(), long(text.size()));
    return QByteArray(packet.GetData(), int(packet.GetLength()));
}

TEST(RecordRulesTest, SignByteKeepsTheFirstHexDigitOfItsValue)
{
    const struct {
        unsigned char byte;
        char16_t sign;
    } cases[] = {
        {5, u'5'}, {11, u'B'}, {0x32, u'3'}, {0, u'0'}, {10, u'A'}, {15, u'F'}, {0x41, u'4'}, {0x7F, u'7'},
    };
    for (const auto& c : cases) {
        SISE_17 record{};
        CallerReader caller(Record(kSise17Size, kSise17Value1Sign, QByteArray(1, char(c.byte))));
        ASSERT_TRUE(ParseSise17(&record, caller.reader()));
        EXPECT_EQ(record.value1Sign, c.sign) << "byte " << int(c.byte);
    }
    EXPECT_EQ(SignCode(0x32), u'3');
}

// Every byte value in the one-byte items (sign, side, the raw marker) reads as the
// character of its one-byte text in the page: ASCII as itself, a zero byte as no
// character, a byte the page does not define alone as the replacement character.
TEST(RecordRulesTest, EveryByteOfAOneByteItemReadsAsItsOneByteText)
{
    for (int b = 0; b < 256; ++b) {
        const QString text = b == 0 ? QString() : FromAnsi(QByteArray(1, char(b)), CP_KOREAN);
        const char16_t c = text.isEmpty() ? 0 : text.at(0).unicode();
        const char16_t sign = QString::number(unsigned(c), 16).toUpper().at(0).unicode();
        const char16_t side = text == QLatin1String("S") ? u'2' : text == QLatin1String("B") ? u'5' : u'3';

        QByteArray bytes = Record(kSise17Size, kSise17Value1Sign, QByteArray(1, char(b)));
        bytes[kSise17Side] = char(b);
        SISE_17 trade{};
        CallerReader trades(bytes);
        ASSERT_TRUE(ParseSise17(&trade, trades.reader()));
        EXPECT_EQ(trade.value1Sign, sign) << "byte " << b;
        EXPECT_EQ(trade.side, side) << "byte " << b;

        SISE_18 quote{};
        CallerReader quotes(Record(404, kSise18Marker, QByteArray(1, char(b))));
        ASSERT_TRUE(ParseSise18(&quote, quotes.reader()));
        EXPECT_EQ(quote.marker, c) << "byte " << b;
    }
    EXPECT_EQ(SignCode(0xFFFD), u'F');
    EXPECT_EQ(SignCode(0x100), u'1');
    EXPECT_EQ(SignCode(0xFFFF), u'F');
    EXPECT_EQ(SignCode(0x10), u'1');
}

// Fixed and counted texts are stored as their text written back in the page: ASCII as it
// came, a pair the page defines as its pair, a byte it does not define as '?', nothing from
// the first zero byte on, and no more than the member holds.
TEST(RecordRulesTest, TextsAreStoredAsTheirTextWrittenBackInThePage)
{
    const struct {
        QByteArray bytes;
        QByteArray stored; // the 12-byte code member, when the case names it
    } cases[] = {
        {QByteArray("ABCDEFGHIJKL"), QByteArray("ABCDEFGHIJKL")},
        {QByteArray("AB\0DEFGH\xB0\xA1KL", 12), QByteArray("AB\0\0\0\0\0\0\0\0\0\0", 12)},
        {QByteArray("\xB0\xA1" "CDEFGHIJKL"), QByteArray("\xB0\xA1" "CDEFGHIJKL")},
        {QByteArray("ABCDEFG\xB0\xA1JKL"), QByteArray("ABCDEFG\xB0\xA1JKL")},
        {QByteArray("\x80" "BCDEFGHIJKL"), QByteArray("?BCDEFGHIJKL")},
        {QByteArray("ABCDEFGHIJK\xB0"), QByteArray("ABCDEFGHIJK?")},
        {QByteArray("\xFF\xFE\xFE\x81\x41\x81\x20\xFE\xFF\x7F\x01\x02"), {}},
        {QByteArray("\xC9\xA1\xA1\xA1\xA2\xA6\xA8\xA1\x8F\x41\xC6\x52"), {}},
        {QByteArray("ABCDEFGH\x81\x40\xA1\x40"), {}},
        {QByteArray("ABCDEFGHIJKL\x80"), QByteArray("ABCDEFGHIJKL")},
    };
    for (const auto& c : cases) {
        const QByteArray code = c.bytes.left(12);
        SISE_17 record{};
        CallerReader caller(Record(kSise17Size, 0, code));
        ASSERT_TRUE(ParseSise17(&record, caller.reader()));
        EXPECT_EQ(QByteArray(record.code, 12), ThroughThePage(code, 12)) << c.bytes.toHex().constData();
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(QByteArray(record.code, 12), c.stored) << c.bytes.toHex().constData();
        }

        // The counted text of a list row: the whole text read, as much of it kept as fits.
        auto list = std::make_unique<dso_602041Output>();
        CallerReader response(OrderListWithText(c.bytes));
        int more = 0;
        CPacketData next;
        bool whole = false;
        Parse602041(list.get(), response.reader(), &more, &next, &whole);
        ASSERT_EQ(list->count, 1);
        EXPECT_EQ(QByteArray(list->row[0].text2, 9), ThroughThePage(c.bytes, 9)) << c.bytes.toHex().constData();
    }

    // Every two-byte text, and texts of random bytes biased to the page's lead and trail
    // bytes, in a fixed member.
    for (int pair = 0; pair < 0x10000; ++pair) {
        const QByteArray bytes = QByteArray(1, char(pair >> 8)) + QByteArray(1, char(pair & 0xFF));
        SISE_17 record{};
        CallerReader caller(Record(kSise17Size, kSise17Text4, bytes));
        ASSERT_TRUE(ParseSise17(&record, caller.reader()));
        ASSERT_EQ(QByteArray(record.text4, 2), ThroughThePage(bytes, 2)) << bytes.toHex().constData();
    }
    std::mt19937 random(7);
    const char edges[] = {'\0', 'A', '\x41', '\x7F', '\x80', '\x81', '\xA1', '\xB0', '\xC8', '\xFE', '\xFF'};
    for (int i = 0; i < 2000; ++i) {
        QByteArray code(12, '\0');
        for (char& byte : code)
            byte = random() % 2 ? char(random()) : edges[random() % std::size(edges)];
        SISE_17 record{};
        CallerReader caller(Record(kSise17Size, 0, code));
        ASSERT_TRUE(ParseSise17(&record, caller.reader()));
        ASSERT_EQ(QByteArray(record.code, 12), ThroughThePage(code, 12)) << code.toHex().constData();
    }
}

TEST(RecordRulesTest, SideByteComparesExactly)
{
    const struct {
        const char* text;
        char16_t side;
    } cases[] = {{"S", u'2'}, {"B", u'5'}, {" ", u'3'}, {"s", u'3'}, {"b", u'3'}};
    for (const auto& c : cases) {
        SISE_17 record{};
        CallerReader caller(Record(kSise17Size, kSise17Side, QByteArray(c.text)));
        ASSERT_TRUE(ParseSise17(&record, caller.reader()));
        EXPECT_EQ(record.side, c.side) << c.text;
    }
}

TEST(RecordRulesTest, FloatMembersTakeTheBitsOfAnIeeeSingle)
{
    EXPECT_EQ(ConvertFloat(0x3F800000), 1.0f);
    EXPECT_EQ(ConvertFloat(0x41200000), 10.0f);

    SISE_40 trade{};
    CallerReader trades(Record(176, 37, FloatBits(10.0f)));
    ASSERT_TRUE(ParseSise40(&trade, trades.reader()));
    EXPECT_EQ(trade.value1, 10.0f);

    // In the "41" book the prices are singles and the counts integers.
    SISE_41F quote{};
    QByteArray record = Record(404, 41, FloatBits(2.5f));
    record.replace(40 + 12, 4, QByteArray("\0\0\0\x07", 4));
    CallerReader quotes(record);
    ASSERT_TRUE(ParseSise41F(&quote, quotes.reader()));
    EXPECT_EQ(quote.level[0].value1, 2.5f);
    EXPECT_EQ(quote.level[0].value3, 7);
}

TEST(RecordRulesTest, FixedTextsFillTheirMemberWithoutTerminator)
{
    SISE_17 record{};
    CallerReader caller(Record(kSise17Size, 0, QByteArray("ABCDEFGHIJKLrest")));
    ASSERT_TRUE(ParseSise17(&record, caller.reader()));
    EXPECT_EQ(QByteArray(record.code, 12), QByteArray("ABCDEFGHIJKL"));
    EXPECT_EQ(QByteArray(record.text1, 4), QByteArray("rest"));
    EXPECT_EQ(record.text1[4], 0);
}

TEST(RecordRulesTest, QuoteRecordKeepsTheTextAfterThePricesInItsLastMember)
{
    SISE_18 record{};
    QByteArray bytes = Record(404, 30, QByteArray("XY"));
    bytes[401] = 'M';
    CallerReader caller(bytes);
    ASSERT_TRUE(ParseSise18(&record, caller.reader()));
    EXPECT_EQ(QByteArray(record.text3, 2), QByteArray("XY"));
    EXPECT_EQ(QByteArray(record.text2, 2), QByteArray(2, '\0'));
    EXPECT_EQ(record.marker, u'M');
    // Sign bytes of 0 in every level read as '0'.
    for (const SISE_18_LEVEL& level : record.level) {
        EXPECT_EQ(level.value1Sign, u'0');
        EXPECT_EQ(level.value2Sign, u'0');
    }
}

// A reader whose end the caller does not know reads the record as laid out, and a reader
// over a packet it wrote itself stops at what it wrote.
TEST(RecordRulesTest, ReadsFromUnboundedAndWrittenReaders)
{
    const QByteArray bytes = Record(kSise17Size, 0, QByteArray("CODE"));
    CPacketData unbounded;
    unbounded.SetReadBuffer(bytes.constData());
    SISE_17 record{};
    EXPECT_TRUE(ParseSise17(&record, unbounded));
    EXPECT_EQ(QByteArray(record.code, 4), QByteArray("CODE"));
    EXPECT_EQ(unbounded.GetCursor(), 0);

    CPacketData written;
    written.AddBinary(bytes.constData(), kSise17Size - 1);
    written.SetReadBuffer(written.GetData());
    SISE_17 cut{};
    EXPECT_FALSE(ParseSise17(&cut, written));
    EXPECT_EQ(QByteArray(cut.code, 4), QByteArray("CODE"));
}

} // namespace
