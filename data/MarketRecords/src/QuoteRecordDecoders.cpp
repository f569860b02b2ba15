#include "MarketRecords/RecordDecoders.h"

#include "RecordReader.h"

// The real-time quote records: ten levels of the book framed by the item's summary values.

namespace {

// The ten-level book of real types "18" (integer prices) and "41" (single-precision prices):
// the same items, each stored by its member's type. The two bytes after the second price go
// into afterPrices, which differs between the two records.
template <class Record>
bool ReadTenLevelBook(Record* out, RecordReader& in, char (&afterPrices)[2])
{
    in.text(out->code);
    in.text(out->text1);
    in.sign(&out->value1Sign);
    in.number(&out->value1);
    in.sign(&out->value2Sign);
    in.number(&out->value2);
    in.text(afterPrices);
    in.number(&out->value3);
    in.number(&out->value4);
    for (auto& level : out->level) {
        in.sign(&level.value1Sign);
        in.number(&level.value1);
        in.sign(&level.value2Sign);
        in.number(&level.value2);
        in.text(level.text);
        in.number(&level.value3);
        in.number(&level.value4);
        in.number(&level.value5);
        in.number(&level.value6);
    }
    in.number(&out->value5);
    in.number(&out->value6);
    in.number(&out->value7);
    in.number(&out->value8);
    in.number(&out->value9);
    in.number(&out->value10);
    in.number(&out->value11);
    in.number(&out->value12);
    in.number(&out->value13);
    in.number(&out->value14);
    in.number(&out->value15);
    in.number(&out->value16);
    in.number(&out->value17);
    in.number(&out->value18);
    in.number(&out->value19);
    in.number(&out->value20);
    in.number(&out->value21);
    in.number(&out->value22);
    in.number(&out->value23);
    in.sign(&out->value24Sign);
    in.number(&out->value24);
    in.raw(&out->marker);
    in.skip(2);
    return in.whole();
}

} // namespace

bool ParseSise18(SISE_18* out, const CPacketData& reader)
{
    RecordReader in(reader);
    // The text after the second price goes into the last member; text2 stays zero.
    return ReadTenLevelBook(out, in, out->text3);
}

bool ParseSise18Short(SISE_18* out, const CPacketData& reader)
{
    RecordReader in(reader);
    in.text(out->code);
    in.text(out->text1);
    in.sign(&out->value1Sign);
    in.getLong(&out->value1);
    in.sign(&out->value2Sign);
    in.getLong(&out->value2);
    in.text(out->text2);
    in.getULong(&out->value3);
    in.getULong(&out->value4);
    in.skip(6 * 5); // six sign and price pairs that the three levels do not keep
    // The first price of each of the three levels, then the second.
    for (int i = 0; i < 3; ++i) {
        auto& level = out->level[i];
        in.sign(&level.value1Sign);
        in.getLong(&level.value1);
        in.getULong(&level.value3);
    }
    for (int i = 0; i < 3; ++i) {
        auto& level = out->level[i];
        in.sign(&level.value2Sign);
        in.getLong(&level.value2);
        in.getULong(&level.value4);
    }
    in.getLong(&out->value5);
    in.getLong(&out->value6);
    in.getLong(&out->value7);
    in.getLong(&out->value8);
    in.getLong(&out->value9);
    in.getLong(&out->value20);
    in.getLong(&out->value21);
    in.getLong(&out->value22);
    in.getLong(&out->value23);
    in.sign(&out->value24Sign);
    in.getLong(&out->value24);
    in.raw(&out->marker);
    in.text(out->text3);
    return in.whole();
}

bool ParseSise41F(SISE_41F* out, const CPacketData& reader)
{
    RecordReader in(reader);
    return ReadTenLevelBook(out, in, out->text2);
}

bool ParseSnap(SISE_SNAP* out, const CPacketData& reader)
{
    RecordReader in(reader);
    in.varText(out->code);
    in.sign(&out->value1Sign);
    in.getFloatBits(&out->value1);
    in.getFloatBits(&out->value2);
    in.getFloatBits(&out->value3);
    in.getULong(&out->value4);
    in.getULong(&out->value5);
    in.getULong(&out->value6);
    in.sign(&out->value7Sign);
    in.getFloatBits(&out->value7);
    in.sign(&out->value8Sign);
    in.getFloatBits(&out->value8);
    in.sign(&out->value9Sign);
    in.getFloatBits(&out->value9);
    in.getULong(&out->value10);
    in.getULong(&out->value11);
    in.getULong(&out->value12);
    in.getULong(&out->value13);
    in.getULong(&out->value14);
    in.sign(&out->value15Sign);
    in.getFloatBits(&out->value15);
    in.getFloatBits(&out->value16);
    in.getFloatBits(&out->value17);
    in.getULong(&out->value18);
    in.getULong(&out->value19);
    in.sign(&out->value20Sign);
    in.getFloatBits(&out->value20);
    in.getFloatBits(&out->value21);
    in.getFloatBits(&out->value22);
    in.getULong(&out->value23);
    in.getULong(&out->value24);
    in.sign(&out->value25Sign);
    in.getFloatBits(&out->value25);
    in.getFloatBits(&out->value26);
    in.getFloatBits(&out->value27);
    in.getULong(&out->value28);
    in.getULong(&out->value29);
    in.varText(out->text1);
    in.varText(out->text2);
    return in.whole();
}
