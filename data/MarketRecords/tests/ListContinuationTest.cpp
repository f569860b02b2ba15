/*
 * Pins down when a list response counts as having more to fetch, and what is handed back to ask
 * for it. The tests build responses by hand: head, a number, row count, rows, continuation byte
 * and key. They then check the more flag, the returned text and the key packet. The formats
 * disagree on the byte: 602041 and 660020 accept only the value 1, list A accepts whatever is not
 * zero, and list B wants the character '1'.
 */
#include "RecordTestSupport.h"

#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <memory>

// The continuation forms of the list responses, on responses built with the packet writer.

namespace {

// The length goes out as a word first; AddString then adds the bare characters, so "K1" takes four
// bytes.
void AddText(CPacketData& packet, const char* text)
{
    packet.AddWord(WORD(qstrlen(text)));
    packet.AddString(QString::fromLatin1(text));
}

QByteArray Bytes(const CPacketData& packet)
{
    return QByteArray(packet.GetData(), int(packet.GetLength()));
}

// A 602041 row whose texts are empty and numbers zero.
void AddEmptyOrderRow(CPacketData& packet)
{
    // Twelve empty texts and seven zero numbers, 52 bytes in all. The row has no bytes for text1,
    // which the decoder fills from the head texts.
    for (int i = 0; i < 4; ++i)
        packet.AddWord(0);
    for (int i = 0; i < 5; ++i)
        packet.AddLong(0);
    for (int i = 0; i < 3; ++i)
        packet.AddWord(0);
    for (int i = 0; i < 2; ++i)
        packet.AddLong(0);
    for (int i = 0; i < 5; ++i)
        packet.AddWord(0);
}

// The continuation holds the bytes put after the rows; more, result and next are what the decoder
// should then report.
struct OrderListCase {
    const char* name;
    QByteArray continuation;
    int more;
    const char* result;
    QByteArray next;
};

TEST(ListContinuationTest, OrderListsAskForMoreOnlyOnByteOne)
{
    // A text of length 3 and the number 7. The size 9 is given because the bytes contain zeros,
    // and the literal is split because "\x03ABC" would be read as one long hex escape.
    const QByteArray key("\x00\x03" "ABC" "\x00\x00\x00\x07", 9);
    const OrderListCase cases[] = {
        {"byte 1", QByteArray(1, '\x01') + key, 1, "Next", key},
        {"byte 0", QByteArray(1, '\0'), 0, "", {}},
        {"character '1'", QByteArray("1"), 0, "", {}},
    };
    for (const OrderListCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPacketData response;
        AddText(response, "AB");
        AddText(response, "CD");
        // The 99 stands before the row count word; out->count has to end as 0, the count, and not
        // as 99 or the preset -1.
        response.AddLong(99); // overwritten by the row count
        response.AddWord(0);
        const QByteArray bytes = Bytes(response) + c.continuation;

        auto out = std::make_unique<dso_602041Output>();
        out->count = -1;
        int more = -1;
        CPacketData next;
        bool whole = false;
        CallerReader caller(bytes);
        EXPECT_EQ(Parse602041(out.get(), caller.reader(), &more, &next, &whole), QLatin1String(c.result));
        EXPECT_TRUE(whole);
        EXPECT_EQ(out->count, 0);
        EXPECT_EQ(more, c.more);
        EXPECT_EQ(Bytes(next), c.next);

        // 660020 has no head texts and the same continuation.
        auto other = std::make_unique<dso_660020Output>();
        // A packet of its own, since next may already hold the key from the first decoder and
        // would hide a missing one here.
        CPacketData otherNext;
        CallerReader otherCaller(QByteArray("\0\0\0\x09\0\0", 6) + c.continuation);
        EXPECT_EQ(Parse660020(other.get(), otherCaller.reader(), &more, &otherNext), QLatin1String(c.result));
        EXPECT_EQ(more, c.more);
        EXPECT_EQ(Bytes(otherNext), c.next);
    }
}

TEST(ListContinuationTest, OrderListHeadTextsHeadEveryRow)
{
    CPacketData response;
    AddText(response, "AB");
    AddText(response, "CD");
    response.AddLong(0);
    response.AddWord(2);
    AddEmptyOrderRow(response);
    AddEmptyOrderRow(response);
    response.AddBinary("\0", 1);

    auto out = std::make_unique<dso_602041Output>();
    int more = -1;
    CPacketData next;
    CallerReader caller(Bytes(response));
    Parse602041(out.get(), caller.reader(), &more, &next);
    ASSERT_EQ(out->count, 2);
    // The two head texts are joined, so both rows must start with "ABCD" and be zero up to 16
    // bytes. Row 2 lies past the count and must stay empty.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(QByteArray(out->row[row].text1, 16), QByteArray("ABCD").leftJustified(16, '\0')) << row;
    EXPECT_EQ(out->row[2].text1[0], 0);
}

TEST(ListContinuationTest, ListAAsksForMoreOnAnyByteButZero)
{
    for (const char byte : {'\x01', '\x02', '\0'}) {
        SCOPED_TRACE(int(byte));
        CPacketData response;
        response.AddLong(0);
        response.AddWord(0);
        response.AddBinary(&byte, 1);
        // The key is written for the zero byte too, which shows that it is then ignored and next
        // stays empty.
        AddText(response, "K1");
        AddText(response, "K22");
        response.AddLong(5);

        auto out = std::make_unique<dso_ListAOutput>();
        int more = -1;
        CPacketData next;
        CallerReader caller(Bytes(response));
        EXPECT_TRUE(ParseListA(out.get(), caller.reader(), &more, &next) || byte == 0);
        EXPECT_EQ(more, byte ? 1 : 0);
        // The struct keeps the byte as it came, so 2 stays 2 while more becomes 1.
        EXPECT_EQ(out->nextFlag, byte);
        EXPECT_EQ(Bytes(next), byte ? QByteArray("\0\x02K1\0\x03K22\0\0\0\x05", 13) : QByteArray());
    }
}

TEST(ListContinuationTest, ListBKeyOnlyAfterTheCharacterOne)
{
    // The key comes back as one string: "AB", "CD" and the number 15 in decimal give "ABCD15". The
    // byte value 1, which the order lists accept, does not count here.
    const struct {
        char byte;
        const char* result;
    } cases[] = {{'1', "ABCD15"}, {'0', ""}, {'\x01', ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        CPacketData response;
        AddText(response, "head");
        for (int i = 0; i < 8; ++i)
            response.AddDouble(i);
        response.AddLong(3);
        response.AddWord(0);
        response.AddBinary(&c.byte, 1);
        AddText(response, "AB");
        AddText(response, "CD");
        response.AddLong(15);

        auto out = std::make_unique<dso_ListBOutput>();
        int more = -1;
        CallerReader caller(Bytes(response));
        EXPECT_EQ(ParseListB(out.get(), caller.reader(), &more), QLatin1String(c.result));
        EXPECT_EQ(more, c.byte == '1' ? 1 : 0);
        EXPECT_EQ(out->count, 0);
        EXPECT_EQ(out->value8, 7.0);
    }
}

// A row count past the bytes: the rows that are there are read, the record is short and
// no continuation is reported.
TEST(ListContinuationTest, CountPastTheBytesIsShort)
{
    CPacketData response;
    AddText(response, "AB");
    AddText(response, "CD");
    response.AddLong(0);
    // As a signed 16-bit number 40000 would be -25536 and read no rows. The expected count is 50,
    // the size of the row array, although only one row follows.
    response.AddWord(40000);
    AddEmptyOrderRow(response);

    auto out = std::make_unique<dso_602041Output>();
    int more = -1;
    CPacketData next;
    bool whole = true;
    CallerReader caller(Bytes(response));
    EXPECT_TRUE(Parse602041(out.get(), caller.reader(), &more, &next, &whole).isEmpty());
    EXPECT_FALSE(whole);
    EXPECT_EQ(more, 0);
    EXPECT_EQ(out->count, 50);
    EXPECT_EQ(QByteArray(out->row[0].text1, 4), QByteArray("ABCD"));
    EXPECT_EQ(out->row[2].text1[0], 0);
}

} // namespace
