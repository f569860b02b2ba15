/*
 * Decodes the four board layouts through one loop, ReadBoard, which is given the row reader of a
 * layout and told whether rows are appended or put in place by code. The row readers are plain
 * sequences of reads in wire order, so adding, dropping or moving one call shifts every item after
 * it, including later rows and the continuation key. They do not check for the end of the record
 * themselves: ReadBoard asks the reader after each row and places only complete ones. Rows placed
 * before a record turns out short stay in the vector.
 */
#include "MarketRecords/RecordDecoders.h"

#include "RecordReader.h"

#include <QStringView>

// The board lists: a uint16 row count, rows of one of four layouts, each into a zero-filled
// item, and the board continuation (an int32 that is 1 when a key text follows).

namespace {

// Characters per code in the code list; shorter codes are padded, so the third code starts at
// character 24.
constexpr int kCodeSlot = 12;

void ReadSigned(RecordReader& in, char16_t* sign, int32_t* value)
{
    in.sign(sign);
    in.getLong(value);
}

void ReadQuote(RecordReader& in, BOARD_QUOTE& quote)
{
    in.sign(&quote.sign);
    in.getLong(&quote.value);
    in.getLong(&quote.amount);
}

// The values that open layouts 1, 2 and 4, up to the first price's sign.
void ReadOpeningValues(RecordReader& in, BOARD_ITEM& row)
{
    ReadSigned(in, &row.value11Sign, &row.value11);
    ReadSigned(in, &row.value12Sign, &row.value12);
    in.getLong(&row.value9);
    ReadSigned(in, &row.value10Sign, &row.value10);
    ReadSigned(in, &row.value13Sign, &row.value13);
    ReadSigned(in, &row.value14Sign, &row.value14);
    ReadSigned(in, &row.value15Sign, &row.value15);
    ReadSigned(in, &row.value1Sign, &row.value1);
    // Stops between the sign and its number because layout 1 has no number here; layouts 2 and 4
    // read value2 right after this call.
    in.sign(&row.value2Sign);
}

void ReadCounts(RecordReader& in, BOARD_ITEM& row)
{
    // The order is that of the wire, not of the member numbers; sorting these calls would swap the
    // values.
    in.getLong(&row.value6);
    in.getLong(&row.value4);
    in.getLong(&row.value7);
    in.getLong(&row.value8);
}

// The six quotes in order, then four totals.
void ReadBook(RecordReader& in, BOARD_ITEM& row)
{
    for (BOARD_QUOTE& quote : row.quote)
        ReadQuote(in, quote);
    // The totals also arrive out of member order: 24, 26, 23, 25.
    in.getLong(&row.value24);
    in.getLong(&row.value26);
    in.getLong(&row.value23);
    in.getLong(&row.value25);
}

void ReadMarkerValues(RecordReader& in, BOARD_ITEM& row)
{
    ReadSigned(in, &row.value17Sign, &row.value17);
    in.varText(row.text1);
    in.getLong(&row.value18);
    in.getLong(&row.value19);
}

void ReadDoubles(RecordReader& in, BOARD_ITEM& row)
{
    in.getDouble(&row.value21);
    in.getDouble(&row.value22);
}

void ReadRow1(RecordReader& in, BOARD_ITEM& row)
{
    ReadOpeningValues(in, row);
    // This layout carries no second price: it is the fixed value 20.
    row.value2 = 20;
    // Layouts 2 to 4 fill value3 with getFloatBits instead; the item has another wire form here,
    // so the two calls cannot be exchanged.
    in.getNarrowed(&row.value3);
    ReadCounts(in, row);
    ReadBook(in, row);
    ReadMarkerValues(in, row);
    in.getLong(&row.value20);
    ReadDoubles(in, row);
    // These four bytes have no member, but the next row's code begins after them.
    in.skip(4);
}

void ReadRow2(RecordReader& in, BOARD_ITEM& row)
{
    ReadOpeningValues(in, row);
    in.getLong(&row.value2);
    in.getFloatBits(&row.value3);
    ReadCounts(in, row);
    ReadBook(in, row);
    ReadMarkerValues(in, row);
    in.getLong(&row.value20);
    ReadDoubles(in, row);
    in.getLong(&row.value27);
    // A row marked 'P' or 'A' with a positive value17 shows its change from value9.
    if ((row.text1[0] == 'P' || row.text1[0] == 'A') && row.value17 > 0) {
        // Replaces the value2 just read: value17 of 10500 and value9 of 10000 give 500, with the
        // sign of value17. Subtracting as unsigned makes an extreme pair wrap instead of
        // overflowing a signed integer. An empty text1 does not get here, since the row was
        // zero-filled.
        row.value2Sign = row.value17Sign;
        row.value2 = int32_t(uint32_t(row.value17) - uint32_t(row.value9));
    }
}

// Layout 3 reads the two sides of the book apart: quotes 0, 2, 4, then 1, 3, 5.
void ReadRow3(RecordReader& in, BOARD_ITEM& row)
{
    in.getLong(&row.value28);
    in.getLong(&row.value9);
    ReadSigned(in, &row.value11Sign, &row.value11);
    ReadSigned(in, &row.value12Sign, &row.value12);
    for (int i = 0; i < 6; i += 2)
        ReadQuote(in, row.quote[i]);
    ReadSigned(in, &row.value1Sign, &row.value1);
    in.getLong(&row.value6);
    in.getLong(&row.value4);
    in.getLong(&row.value5);
    for (int i = 1; i < 6; i += 2)
        ReadQuote(in, row.quote[i]);
    ReadSigned(in, &row.value2Sign, &row.value2);
    in.getFloatBits(&row.value3);
    in.getLong(&row.value8);
    in.getLong(&row.value7);
    in.getLong(&row.value18);
    in.getLong(&row.value19);
    ReadSigned(in, &row.value13Sign, &row.value13);
    ReadSigned(in, &row.value14Sign, &row.value14);
    ReadSigned(in, &row.value15Sign, &row.value15);
    ReadSigned(in, &row.value16Sign, &row.value16);
    in.getLong(&row.value29);
    in.getFloatBits(&row.value30);
    // A text without a member of its own: read and dropped.
    in.skipVarText();
    in.varText(row.text1);
}

// Starts like layout 2 and adds items that no other layout fills, such as value31 to value42 and
// the wide texts. value2 stays as read, whatever text1 and value17 hold.
void ReadRow4(RecordReader& in, BOARD_ITEM& row)
{
    ReadOpeningValues(in, row);
    in.getLong(&row.value2);
    in.getFloatBits(&row.value3);
    ReadCounts(in, row);
    in.getLong(&row.value5);
    in.getLong(&row.value31);
    in.getLong(&row.value32);
    ReadBook(in, row);
    in.getDouble(&row.value33);
    ReadMarkerValues(in, row);
    in.getLong(&row.value34);
    in.getLong(&row.value35);
    ReadDoubles(in, row);
    in.wideText(row.text2);
    in.getLong(&row.value36);
    in.wideText(row.text3);
    in.getFloatBits(&row.value37);
    in.getLong(&row.value38);
    in.getLong(&row.value39);
    in.wideText(row.text4);
    ReadSigned(in, &row.value40Sign, &row.value40);
    ReadSigned(in, &row.value41Sign, &row.value41);
    in.getFloatBits(&row.value42);
}

// The row of the code list's slot that holds exactly this code, -1 when none does. Only whole
// slots count, so that a code never matches inside or across another code's slot.
qsizetype SlotOf(const QString& codes, const QString& code)
{
    // Rounds up so that a last code without padding still counts: 30 characters give 3 slots, the
    // last one 6 characters long. An empty list gives 0 slots and so -1.
    const qsizetype slotCount = (codes.size() + kCodeSlot - 1) / kCodeSlot;
    for (qsizetype slot = 0; slot < slotCount; ++slot) {
        // Trimming removes the padding of the slot; the code comes in already trimmed by
        // ReadBoard. If a code is listed twice, the first slot wins.
        if (QStringView(codes).mid(slot * kCodeSlot, kCodeSlot).trimmed() == code)
            return slot;
    }
    return -1;
}

// The slot number is used directly as the index into items, so by-slot placement needs items sized
// beforehand and in the order of codes: a code in characters 24 to 35 goes to items[2]. The whole
// item is replaced, so members this layout does not carry become zero instead of keeping earlier
// values.
void PlaceRow(std::vector<BOARD_ITEM>* items, const BOARD_ITEM& row, const QString& code, bool bySlot,
              const QString& codes)
{
    if (!bySlot) {
        items->push_back(row);
        return;
    }
    const qsizetype slot = SlotOf(codes, code);
    if (slot >= 0 && size_t(slot) < items->size())
        (*items)[size_t(slot)] = row;
}

QString ReadBoard(std::vector<BOARD_ITEM>* items, const CPacketData& reader, bool bySlot, const QString& codes,
                  void (*readRow)(RecordReader&, BOARD_ITEM&), bool* whole)
{
    RecordReader in(reader);
    const int count = in.readCount();
    // The count comes from the record and may promise more rows than there are bytes; the second
    // condition ends the loop once a read has failed.
    for (int i = 0; i < count && in.whole(); ++i) {
        // Created anew for each row, so that nothing from the previous row remains in members the
        // layout skips.
        BOARD_ITEM row{};
        // Every layout starts with the code, so it is read here and not in the row readers.
        const QString code = in.readVarText().trimmed();
        readRow(in, row);
        if (!in.whole())
            break;
        RecordReader::storeWide(code, row.code, int(std::size(row.code)));
        PlaceRow(items, row, code, bySlot, codes);
    }
    QString key;
    // The key text is read only for a flag of exactly 1. This also runs after a short row, but
    // what it reads then is discarded by the return below.
    if (in.readLong() == 1)
        key = in.readVarText();
    if (whole)
        *whole = in.whole();
    // An empty result can mean no further rows, an empty key or a short record; only *whole tells
    // the last case apart.
    return in.whole() ? key : QString();
}

} // namespace

QString ParseBoard1(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append, const QString& codes,
                    bool* whole)
{
    // Passes false for bySlot whatever append holds, so codes has no effect on this layout.
    return ReadBoard(items, reader, false, codes, ReadRow1, whole);
}

QString ParseBoard2(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append, const QString& codes,
                    bool* whole)
{
    // The flag is inverted: append 0 means placement by slot, any other value means adding at the
    // end.
    return ReadBoard(items, reader, append == 0, codes, ReadRow2, whole);
}

QString ParseBoard3(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append, const QString& codes,
                    bool* whole)
{
    return ReadBoard(items, reader, append == 0, codes, ReadRow3, whole);
}

QString ParseBoard4(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append, const QString& codes,
                    bool* whole)
{
    return ReadBoard(items, reader, false, codes, ReadRow4, whole);
}

QString ParseBoard2Quiet(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append,
                         const QString& codes, bool* whole)
{
    // Rows and *whole are delivered as in ParseBoard2; only the key is lost, so the caller cannot
    // tell that more rows exist.
    ParseBoard2(items, reader, append, codes, whole);
    return {};
}

// Touches neither argument, so out may be null and keeps its content otherwise.
QString ParseNothing(void* out, const CPacketData& reader)
{
    return {};
}
