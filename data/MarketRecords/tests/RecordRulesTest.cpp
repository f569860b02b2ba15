#include "RecordTestSupport.h"

#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <cstring>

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
constexpr int kSise17Side = 92;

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
