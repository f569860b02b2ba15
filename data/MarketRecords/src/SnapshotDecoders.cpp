#include "MarketRecords/RecordDecoders.h"

#include "RecordReader.h"

// The quote snapshot responses: texts, signed prices, counts and two counted lists.

namespace {

// What the two snapshot responses share: the 360010 response carries single-precision prices
// where the 301010 response carries integers, each read by its member's type.
template <class Output>
void ReadSnapshot(Output* out, RecordReader& in)
{
    in.varText(out->text1);
    in.varText(out->text2);
    in.varText(out->text3);
    in.sign(&out->value1Sign);
    in.number(&out->value1);
    in.sign(&out->value2Sign);
    in.number(&out->value2);
    in.number(&out->value3);
    in.sign(&out->value4Sign);
    in.number(&out->value4);
    in.sign(&out->value5Sign);
    in.number(&out->value5);
    in.sign(&out->value6Sign);
    in.number(&out->value6);
    in.varText(out->text4);
    in.sign(&out->value7Sign);
    in.number(&out->value7);
    in.varText(out->text5);
    in.sign(&out->value8Sign);
    in.number(&out->value8);
    in.sign(&out->value9Sign);
    in.number(&out->value9);
    in.number(&out->value10);
    in.getULong(&out->value11);
    in.getULong(&out->value12);
    in.getULong(&out->value13);
    in.getULong(&out->value14);
    in.number(&out->value15);
    in.getULong(&out->value16);
    in.getULong(&out->value17);
    in.getULong(&out->value18);
    in.getShort(&out->value19);
    in.getDouble(&out->value20);
    in.getULong(&out->value21);
    in.getULong(&out->value22);
    in.getULong(&out->value23);
    in.getULong(&out->value24);
    in.sign(&out->value25Sign);
    in.number(&out->value25);
    in.varText(out->text6);
    in.getULong(&out->value26);
    in.getULong(&out->value27);
    in.readRows(out->list1, in.readCount(&out->count1, 3), [&in](auto& row) {
        in.getULong(&row.value1);
        in.varText(row.text1);
        in.getULong(&row.value2);
        in.varText(row.text2);
    });
    in.sign(&out->value28Sign);
    in.number(&out->value28);
    in.sign(&out->value29Sign);
    in.number(&out->value29);
    in.readRows(out->list2, in.readCount(&out->count2, 10), [&in](auto& row) {
        in.sign(&row.value1Sign);
        in.number(&row.value1);
        in.getULong(&row.value2);
        in.getULong(&row.value3);
        in.sign(&row.value4Sign);
        in.number(&row.value4);
        in.getULong(&row.value5);
        in.getULong(&row.value6);
    });
    in.number(&out->value30);
    in.number(&out->value31);
    in.number(&out->value32);
    in.number(&out->value33);
    in.number(&out->value34);
    in.number(&out->value35);
    in.number(&out->value36);
    in.number(&out->value37);
    in.number(&out->value38);
    in.varText(out->text7);
    in.varText(out->text8);
    in.varText(out->text9);
}

} // namespace

bool Parse301010(dso_301010Output* out, const CPacketData& reader)
{
    RecordReader in(reader);
    ReadSnapshot(out, in);
    return in.whole();
}

bool Parse360010(dso_360010Output* out, const CPacketData& reader)
{
    RecordReader in(reader);
    ReadSnapshot(out, in);
    in.varText(out->text10);
    in.number(&out->value39);
    in.number(&out->value40);
    in.number(&out->value41);
    in.number(&out->value42);
    in.number(&out->value43);
    in.number(&out->value44);
    in.number(&out->value45);
    in.number(&out->value46);
    in.number(&out->value47);
    in.number(&out->value48);
    in.number(&out->value49);
    in.number(&out->value50);
    in.number(&out->value51);
    in.number(&out->value52);
    in.number(&out->value53);
    in.number(&out->value54);
    in.number(&out->value55);
    in.number(&out->value56);
    in.number(&out->value57);
    in.varText(out->text11);
    in.varText(out->text12);
    return in.whole();
}
