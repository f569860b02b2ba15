/*
 * Checks how ParseBoard2 and ParseBoard2Quiet merge a list of rows into an existing vector of
 * items. The helpers write a list in wire order (row count, rows, continuation flag, optional
 * key), and CallerReader hands the bytes to the parser. With the flag argument 0 a row overwrites
 * the item whose index is its code's slot in the code string; with 1 it is appended. The tests
 * preset the outputs to values the parser must change or leave alone, so that untouched items can
 * be told from overwritten ones.
 */
#include "RecordTestSupport.h"

#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <vector>

// Board lists built with the packet writer: rows placed by their code's slot, the marked-row
// change, the continuation key and empty lists.

namespace {

// Writes the length as a word and then the characters, without a terminator.
void AddText(CPacketData& packet, const QString& text)
{
    const QByteArray ansi = text.toLatin1();
    packet.AddWord(WORD(ansi.size()));
    packet.AddBinary(ansi.constData(), long(ansi.size()));
}

void AddSigned(CPacketData& packet, char sign, int32_t value)
{
    packet.AddBinary(&sign, 1);
    packet.AddLong(ULONG(value));
}

// The tests fill this with positional braces, so the member order matters: {code, {}, 0, 0, 7}
// sets value9 to 7 and leaves value2 at 0.
struct Board2Row {
    QString code;
    QString text1;
    char value17Sign = 0;
    int32_t value17 = 0;
    int32_t value9 = 0;
    int32_t value2 = 0;
};

// One row of the second layout; the other items are zero.
void AddBoard2Row(CPacketData& packet, const Board2Row& row)
{
    // The order below is that of the wire, not of the member numbers; value11 comes before value9,
    // for instance. A write left out here would shift the rest of the row.
    AddText(packet, row.code);
    AddSigned(packet, 0, 0); // value11
    AddSigned(packet, 0, 0); // value12
    packet.AddLong(ULONG(row.value9));
    for (int i = 0; i < 5; ++i) // value10, value13, value14, value15, value1
        AddSigned(packet, 0, 0);
    // The sign is fixed at 3, so a value2 taken over as read can be told from a computed one,
    // which takes the sign of value17.
    AddSigned(packet, 3, row.value2);
    packet.AddLong(0); // value3
    for (int i = 0; i < 4; ++i) // value6, value4, value7, value8
        packet.AddLong(0);
    for (int i = 0; i < 6; ++i) { // the quotes
        AddSigned(packet, 0, 0);
        packet.AddLong(0);
    }
    for (int i = 0; i < 4; ++i) // value24, value26, value23, value25
        packet.AddLong(0);
    AddSigned(packet, row.value17Sign, row.value17);
    AddText(packet, row.text1);
    for (int i = 0; i < 3; ++i) // value18, value19, value20
        packet.AddLong(0);
    packet.AddDouble(0);
    packet.AddDouble(0);
    packet.AddLong(0); // value27
}

QByteArray Board2List(const std::vector<Board2Row>& rows, const char* key = nullptr)
{
    CPacketData packet;
    packet.AddWord(WORD(rows.size()));
    for (const Board2Row& row : rows)
        AddBoard2Row(packet, row);
    // The flag is written even without a key; only a flag of 1 is followed by the key text.
    packet.AddLong(key ? 1 : 0);
    if (key)
        AddText(packet, QString::fromLatin1(key));
    return QByteArray(packet.GetData(), int(packet.GetLength()));
}

// Rows built here leave value9 at 0 unless told otherwise, so -1 marks an item that no row has
// touched.
std::vector<BOARD_ITEM> TwoItems()
{
    std::vector<BOARD_ITEM> items(2);
    items[0].value9 = -1;
    items[1].value9 = -1;
    return items;
}

QString Code(const BOARD_ITEM& item)
{
    return QString::fromUtf16(item.code);
}

// Slots are 12 characters wide, so AAA is slot 0 and BBB, at offset 12, is slot 1.
const QString kCodes = QStringLiteral("AAA         BBB         ");

TEST(BoardListTest, RowsReplaceTheItemOfTheirCodeSlot)
{
    // "BB" occurs inside the string but fills no slot, so a plain substring search would fail
    // here. "ZZZ" does have a slot, number 2, but the vector has only items 0 and 1.
    const struct {
        const char* name;
        const char* code;
        int replaced; // -1: nothing changes
    } cases[] = {
        {"second slot, blanks around", "  BBB ", 1},
        {"first slot", "AAA", 0},
        {"code without a slot", "CCC", -1},
        {"part of another slot's code", "BB", -1},
        {"slot past the array", "ZZZ", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BOARD_ITEM> items = TwoItems();
        CallerReader caller(Board2List({{QString::fromLatin1(c.code), {}, 0, 0, 7}}));
        bool whole = false;
        ParseBoard2(&items, caller.reader(), 0, kCodes + QStringLiteral("ZZZ         "), &whole);
        EXPECT_TRUE(whole);
        ASSERT_EQ(items.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(items[i].value9, i == c.replaced ? 7 : -1) << i;
            EXPECT_EQ(Code(items[i]), i == c.replaced ? QString::fromLatin1(c.code).trimmed() : QString());
        }
    }
}

TEST(BoardListTest, AppendFlagAppendsWhateverTheCode)
{
    std::vector<BOARD_ITEM> items = TwoItems();
    // AAA has slot 0, yet it has to land at index 3, behind CCC, and leave item 0 alone.
    CallerReader caller(Board2List({{QStringLiteral("CCC")}, {QStringLiteral("AAA")}}));
    ParseBoard2(&items, caller.reader(), 1, kCodes);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Code(items[2]), QLatin1String("CCC"));
    EXPECT_EQ(Code(items[3]), QLatin1String("AAA"));
    EXPECT_EQ(items[0].value9, -1);
}

TEST(BoardListTest, MarkedRowsShowTheirChange)
{
    // Worked for the first case: value17 is 1500 and value9 is 1450, so value2 becomes 50 and
    // takes the sign 2 of value17. The sign goes out as the byte 2 and is expected back as the
    // character '2'.
    const struct {
        const char* text1;
        int32_t value17;
        char16_t sign;
        int32_t value2;
    } cases[] = {
        {"A1", 1500, u'2', 50},  // marked, positive: value17 - value9 with value17's sign
        {"P1", 1500, u'2', 50},
        {"A1", 0, u'3', 9},      // not positive: the values as read
        {"X1", 1500, u'3', 9},   // not marked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text1);
        std::vector<BOARD_ITEM> items;
        CallerReader caller(
            Board2List({{QStringLiteral("AAA"), QString::fromLatin1(c.text1), 2, c.value17, 1450, 9}}));
        ParseBoard2(&items, caller.reader(), 1, QString());
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].value2Sign, c.sign);
        EXPECT_EQ(items[0].value2, c.value2);
    }
}

TEST(BoardListTest, ContinuationKeyAndEmptyLists)
{
    std::vector<BOARD_ITEM> items = TwoItems();
    CallerReader empty(Board2List({}));
    EXPECT_TRUE(ParseBoard2(&items, empty.reader(), 0, kCodes).isEmpty());
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].value9, -1);

    CallerReader keyed(Board2List({}, "K0042"));
    EXPECT_EQ(ParseBoard2(&items, keyed.reader(), 0, kCodes), QLatin1String("K0042"));
    // The quiet form places the rows and drops the key.
    CallerReader quiet(Board2List({{QStringLiteral("BBB"), {}, 0, 0, 5}}, "K0043"));
    EXPECT_TRUE(ParseBoard2Quiet(&items, quiet.reader(), 0, kCodes).isEmpty());
    EXPECT_EQ(items[1].value9, 5);
}

// A row cut short is not placed; the rows before it are.
TEST(BoardListTest, ShortRowIsDropped)
{
    // The ten bytes cut off below are the four of the continuation flag and the last six of the
    // second row, so that row lacks its value27 and part of the double before it.
    const QByteArray list = Board2List({{QStringLiteral("AAA"), {}, 0, 0, 1}, {QStringLiteral("BBB"), {}, 0, 0, 2}});
    std::vector<BOARD_ITEM> items;
    bool whole = true;
    CallerReader caller(list.left(list.size() - 10));
    EXPECT_TRUE(ParseBoard2(&items, caller.reader(), 1, QString(), &whole).isEmpty());
    EXPECT_FALSE(whole);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Code(items[0]), QLatin1String("AAA"));
}

} // namespace
