/*
 * Turns the raw records of six TRs into their output structures. Each parser puts an
 * OpenDataRecordsReader over the record, calls it once per item in wire order, and returns whether
 * the record held everything. Layouts that two TRs have in common go through one template, with a
 * flag or extra reads for the differences. The order of the read calls is the wire format itself:
 * moving, adding or dropping one shifts every item after it.
 */
#include "LiveDataHub/OpenDataRecords.h"

#include "OpenDataRecordsReader.h"

namespace {

// TR 301011 carries a mark before the ceiling, TR 360012 none.
template <class Number>
void readTradeRow(OpenDataRecordsReader& r, OpenDataTradeRow<Number>& row, bool ceilingMarked)
{
    r.countedText(row.code);
    r.countedText(row.time);
    r.countedText(row.hightime);
    r.countedText(row.lowtime);
    // Without the flag no byte is consumed for this mark, and row.ceilingmark keeps what it held
    // before the call.
    if (ceilingMarked)
        r.mark(row.ceilingmark);
    r.read(row.ceiling);
    // The mark takes one byte and the number follows it. If the record ends between the two, the
    // mark is stored but the number keeps its old value.
    r.marked(row.floormark, row.floor);
    r.read(row.refprice);
    r.marked(row.avgpricemark, row.avgprice);
    r.marked(row.openmark, row.open);
    r.marked(row.highmark, row.high);
    r.marked(row.lowmark, row.low);
    r.marked(row.lastmark, row.last);
    r.marked(row.changemark, row.change);
    r.read(row.rate);
    r.read(row.turnoverrate);
    r.read(row.matchvol);
    r.read(row.volume);
    r.read(row.value);
    r.marked(row.bidmark, row.bid);
    r.marked(row.offermark, row.offer);
    r.read(row.bidvol);
    r.read(row.offervol);
    r.read(row.forbuyvol);
    r.read(row.forsellvol);
    r.read(row.fortotroom);
    r.read(row.forcurroom);
}

// The leading part of a row in TRs 420001 and 420004; a TR with longer rows reads the rest itself,
// straight after this call.
template <class Row>
void readNumericRow(OpenDataRecordsReader& r, Row& row)
{
    r.read(row.value1);
    r.readAll(row.values2to7);
    r.readAll(row.values8to10);
}

// The fields that TRs 301010 and 360010 share; 360010 reads its double value from four
// bytes, 301010 from eight.
template <class Number, class ListValue>
void readSummary(OpenDataRecordsReader& r, OpenDataSummaryRecord<Number, ListValue>& out, bool doubleFromUnsigned)
{
    r.countedText(out.text1);
    r.countedText(out.text2);
    r.countedText(out.text3);
    r.marked(out.mark1, out.number1);
    r.marked(out.mark2, out.number2);
    r.read(out.number3);
    r.marked(out.mark3, out.number4);
    r.marked(out.mark4, out.number5);
    r.marked(out.mark5, out.number6);
    r.countedText(out.text4);
    r.marked(out.mark6, out.number7);
    r.countedText(out.text5);
    r.marked(out.mark7, out.number8);
    r.marked(out.mark8, out.number9);
    r.read(out.float1);
    r.readAll(out.quantity1to4);
    r.read(out.float2);
    r.readAll(out.quantity5to7);
    r.read(out.shortValue);
    // The choice decides how far the cursor moves, four bytes or eight, so a wrong flag would
    // misplace everything from quantity8to11 on.
    if (doubleFromUnsigned)
        r.readUnsignedAsDouble(out.doubleValue);
    else
        r.read(out.doubleValue);
    r.readAll(out.quantity8to11);
    r.marked(out.mark9, out.number10);
    r.countedText(out.text6);
    r.readAll(out.quantity12to13);
    // The list has no fixed size on the wire: its rows hold counted texts, so mark10 can be found
    // only by reading every row that was sent.
    r.list(out.countA, out.listA, [&r](OpenDataSummaryRowA& row) {
        r.read(row.value1);
        r.countedText(row.text1);
        r.read(row.value2);
        r.countedText(row.text2);
    });
    r.marked(out.mark10, out.number11);
    r.marked(out.mark11, out.number12);
    r.list(out.countB, out.listB, [&r](OpenDataSummaryRowB<ListValue>& row) {
        r.marked(row.mark1, row.value1);
        r.read(row.quantity1);
        r.read(row.quantity2);
        r.marked(row.mark2, row.value2);
        r.read(row.quantity3);
        r.read(row.quantity4);
    });
    r.readAll(out.values);
    r.countedText(out.text7);
    r.countedText(out.text8);
    r.countedText(out.text9);
}

} // namespace

COpenDataRecords::RecordResult COpenDataRecords::Parsing301011(dso_301011Output* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    // The count is stored before the rows are read. When the result is RecordShort, out->count may
    // therefore be larger than the number of rows that were filled.
    r.list(out->count, out->rec, [&r](dso_301011OutRec& row) { readTradeRow(r, row, true); });
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::Parsing360012(dso_360012Output* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    r.list(out->count, out->rec, [&r](dso_360012OutRec& row) { readTradeRow(r, row, false); });
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::Parsing420001(dso_420001Output* out, const char* record, long length)
{
    // A null output gives the same result as a record that ends early, and the record is not
    // looked at.
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    r.list(out->count, out->rec, [&r](dso_420001OutRec& row) {
        readNumericRow(r, row);
        r.read(row.value11);
        r.read(row.value12);
    });
    // These two items stand after the last row sent, not after the last row kept; list() has
    // already consumed any rows past the room.
    r.ansiCharacter(out->single);
    r.read(out->last);
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::Parsing420004(dso_420004Output* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    // Here a fixed head comes before the list, so it must be read before the row count.
    r.readAll(out->head);
    r.list(out->count, out->rec, [&r](dso_420004OutRec& row) { readNumericRow(r, row); });
    r.ansiCharacter(out->single);
    r.read(out->last);
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::Parsing301010(dso_301010Output* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    readSummary(r, *out, false);
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::Parsing360010(dso_360010Output* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    readSummary(r, *out, true);
    // The record of 360010 goes on after the shared part with these items, which 301010 does not
    // have.
    r.countedText(out->text10);
    r.readAll(out->values2);
    r.readAll(out->floats);
    r.countedText(out->text11);
    r.countedText(out->text12);
    return r.result();
}
