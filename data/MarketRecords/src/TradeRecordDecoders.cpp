/*
 * Decodes three kinds of real-time trade record from a packet into plain structs. Each function
 * wraps the packet in a RecordReader, pulls the items one after another into the members of the
 * output struct, and ends by returning what whole() says about the read. The reads name no
 * offsets, so the order of the statements is the layout: adding, dropping or swapping one moves
 * the items behind it. A sign is read just before the number it belongs to.
 */
#include "MarketRecords/RecordDecoders.h"

#include "RecordReader.h"

// The real-time trade records, read item by item in wire order.

bool ParseSise17(SISE_17* out, const CPacketData& reader)
{
    // The struct is filled directly, with no rollback, so after a false result it may be partly
    // written and should not be used. RecordDispatchTest expects the dispatcher to hand out no
    // struct for a short record.
    RecordReader in(reader);
    in.text(out->code);
    in.text(out->text1);
    in.text(out->text2);
    in.text(out->text3);
    in.sign(&out->value1Sign);
    in.getLong(&out->value1);
    in.sign(&out->value2Sign);
    in.getLong(&out->value2);
    in.text(out->text4);
    in.getLong(&out->value3);
    in.sign(&out->value4Sign);
    in.getLong(&out->value4);
    in.sign(&out->value5Sign);
    in.getLong(&out->value5);
    in.sign(&out->value6Sign);
    in.getLong(&out->value6);
    in.sign(&out->value7Sign);
    in.getLong(&out->value7);
    in.sign(&out->value8Sign);
    in.getLong(&out->value8);
    in.sign(&out->value9Sign);
    in.getLong(&out->value9);
    in.text(out->text5);
    // These two are read with getFloatBits, while the signed numbers of this record are read with
    // getLong. The accessor has to fit the item on the wire as well as the member.
    in.getFloatBits(&out->value10);
    in.getFloatBits(&out->value11);
    in.side(&out->side);
    in.getLong(&out->value12);
    in.text(out->text6);
    in.getULong(&out->value13);
    in.getULong(&out->value14);
    in.sign(&out->value15Sign);
    in.getLong(&out->value15);
    in.sign(&out->value16Sign);
    in.getLong(&out->value16);
    in.text(out->text7);
    in.getULong(&out->value17);
    in.getULong(&out->value18);
    in.getLong(&out->value19);
    in.getLong(&out->value20);
    in.getLong(&out->value21);
    in.getLong(&out->value22);
    in.getULong(&out->value23);
    in.getULong(&out->value24);
    in.getULong(&out->value25);
    in.getULong(&out->value26);
    // Asked once, after the last item, so a single check covers the whole sequence and the reads
    // above need none of their own.
    return in.whole();
}

bool ParseSise40(SISE_40* out, const CPacketData& reader)
{
    RecordReader in(reader);
    in.text(out->code);
    in.text(out->text1);
    in.text(out->text2);
    in.text(out->text3);
    in.sign(&out->value1Sign);
    in.getFloatBits(&out->value1);
    in.sign(&out->value2Sign);
    in.getFloatBits(&out->value2);
    in.sign(&out->value3Sign);
    in.getFloatBits(&out->value3);
    in.sign(&out->value4Sign);
    in.getFloatBits(&out->value4);
    in.sign(&out->value5Sign);
    in.getFloatBits(&out->value5);
    in.sign(&out->value6Sign);
    in.getFloatBits(&out->value6);
    in.text(out->text4);
    in.getFloatBits(&out->value7);
    in.getFloatBits(&out->value8);
    in.getFloatBits(&out->value9);
    in.getFloatBits(&out->value10);
    in.getFloatBits(&out->value11);
    in.getFloatBits(&out->value12);
    in.getFloatBits(&out->value13);
    in.getFloatBits(&out->value14);
    in.getFloatBits(&out->value15);
    in.getFloatBits(&out->value16);
    // From here to the end the sequence has the same shape as in ParseSise17 from its side item
    // on, with value numbers five higher: value12 there is value17 here. The two signed values
    // differ in kind, being read with getFloatBits here and getLong there.
    in.side(&out->side);
    in.getLong(&out->value17);
    in.text(out->text5);
    in.getULong(&out->value18);
    in.getULong(&out->value19);
    in.sign(&out->value20Sign);
    in.getFloatBits(&out->value20);
    in.sign(&out->value21Sign);
    in.getFloatBits(&out->value21);
    in.text(out->text6);
    in.getULong(&out->value22);
    in.getULong(&out->value23);
    in.getLong(&out->value24);
    in.getLong(&out->value25);
    in.getLong(&out->value26);
    in.getLong(&out->value27);
    in.getULong(&out->value28);
    in.getULong(&out->value29);
    in.getULong(&out->value30);
    in.getULong(&out->value31);
    return in.whole();
}

// The dispatch test expects no struct for type "25", so the ladder does not reach this decoder.
bool ParseSise25(SISE_25* out, const CPacketData& reader)
{
    RecordReader in(reader);
    in.text(out->code);
    in.text(out->text1);
    in.sign(&out->value1Sign);
    in.getFloatBits(&out->value1);
    in.sign(&out->value2Sign);
    in.getFloatBits(&out->value2);
    in.sign(&out->value3Sign);
    in.getFloatBits(&out->value3);
    in.sign(&out->value4Sign);
    in.getFloatBits(&out->value4);
    in.getFloatBits(&out->value5);
    in.getFloatBits(&out->value6);
    in.getULong(&out->value7);
    in.getULong(&out->value8);
    in.side(&out->side);
    in.getLong(&out->value9);
    in.getLong(&out->value10);
    in.getLong(&out->value11);
    in.getLong(&out->value12);
    in.getLong(&out->value13);
    in.getLong(&out->value14);
    // Three groups of the same shape close the record, starting at value15, value20 and value25: a
    // signed number, two more numbers read with getFloatBits, then two with getULong.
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
    return in.whole();
}
