#include "MarketRecords/RecordDecoders.h"

#include "RecordReader.h"

// The list responses: an int32 and a uint16 row count (the row count is what `count` keeps),
// up to 50 rows kept, and a continuation part that says whether more rows exist and what the
// follow-up request carries.

namespace {

const QString kNext = QStringLiteral("Next");

// The continuation byte, also kept raw in nextFlag.
char16_t ReadContinuationByte(RecordReader& in, char* nextFlag)
{
    const char16_t flag = in.readChar();
    *nextFlag = char(flag);
    return flag;
}

// The open-order lists' continuation: the byte whose "%X" text is "1" (only the value 1) is
// followed by the key (length, text, number), which goes to the follow-up request unchanged.
QString ReadOrderListContinuation(RecordReader& in, char* nextFlag, int* more, CPacketData* next)
{
    *more = 0;
    if (ReadContinuationByte(in, nextFlag) != 1)
        return {};
    int length = 0;
    const QString key = in.readVarText(&length);
    const int32_t value = in.readLong();
    if (!in.whole())
        return {};
    *more = 1;
    next->AddWord(WORD(length));
    next->AddString(key, -1, 0);
    next->AddLong(ULONG(value));
    return kNext;
}

QString ReportWhole(const RecordReader& in, bool* whole, QString result)
{
    if (whole)
        *whole = in.whole();
    return result;
}

} // namespace

QString Parse602041(dso_602041Output* out, const CPacketData& reader, int* more, CPacketData* next, bool* whole)
{
    RecordReader in(reader);
    // The two head texts, joined, head every row.
    QString head = in.readVarText();
    head += in.readVarText();
    in.skip(4);
    in.readRows(out->row, in.readCount(&out->count, 50), [&in, &head](dso_602041Row& row) {
        RecordReader::copyAnsi(head, row.text1, int(sizeof row.text1));
        in.varText(row.text2);
        in.varText(row.text3);
        in.varText(row.text4);
        in.varText(row.text5);
        in.getLong(&row.value1);
        in.getLong(&row.value2);
        in.getLong(&row.value3);
        in.getLong(&row.value4);
        in.getLong(&row.value7);
        in.varText(row.text6);
        in.varText(row.text7);
        in.varText(row.text8);
        in.getLong(&row.value8);
        in.getLong(&row.value9);
        in.varText(row.text9);
        in.varText(row.text10);
        in.varText(row.text11);
        in.varText(row.text12);
        in.varText(row.text13);
    });
    const QString result = ReadOrderListContinuation(in, &out->nextFlag, more, next);
    return ReportWhole(in, whole, result);
}

QString Parse660020(dso_660020Output* out, const CPacketData& reader, int* more, CPacketData* next, bool* whole)
{
    RecordReader in(reader);
    in.skip(4);
    in.readRows(out->row, in.readCount(&out->count, 50), [&in](dso_660020Row& row) {
        in.varText(row.text1);
        in.skipVarText();
        in.getLong(&row.value6);
        in.varText(row.text6);
        in.skipVarText();
        in.varText(row.text11);
        in.varText(row.text3);
        in.varText(row.text4);
        in.getLong(&row.value1);
        in.getFloatBits(&row.value3);
        in.skip(4);
        in.getLong(&row.value5);
        in.skipVarText();
        in.skipVarText();
        in.skip(4);
        in.skip(4);
        in.skip(4);
    });
    const QString result = ReadOrderListContinuation(in, &out->nextFlag, more, next);
    return ReportWhole(in, whole, result);
}

bool ParseListA(dso_ListAOutput* out, const CPacketData& reader, int* more, CPacketData* next)
{
    RecordReader in(reader);
    in.skip(4);
    in.readRows(out->row, in.readCount(&out->count, 50), [&in](dso_ListARow& row) {
        in.varText(row.text1);
        in.varText(row.text2);
        in.varText(row.text3);
        in.varText(row.text4);
        in.varText(row.text5);
        in.varText(row.text6);
        in.getLong(&row.value1);
        in.getLong(&row.value2);
        in.getLong(&row.value3);
        in.getLong(&row.value4);
        in.varText(row.text7);
        in.varText(row.text8);
        in.varText(row.text9);
        in.varText(row.text10);
        in.varText(row.text11);
        in.varText(row.text12);
        in.varText(row.text13);
        in.varText(row.text14);
        in.getLong(&row.value5);
        in.getLong(&row.value6);
        in.getLong(&row.value7);
        in.getLong(&row.value8);
        in.getLong(&row.value9);
        in.varText(row.text15);
    });
    // Every byte but 0 means more: two texts and a number follow for the next request.
    *more = 0;
    if (ReadContinuationByte(in, &out->nextFlag) == 0)
        return in.whole();
    int length1 = 0;
    int length2 = 0;
    const QString key1 = in.readVarText(&length1);
    const QString key2 = in.readVarText(&length2);
    const int32_t value = in.readLong();
    if (!in.whole())
        return false;
    *more = 1;
    next->AddWord(WORD(length1));
    next->AddString(key1, -1, 0);
    next->AddWord(WORD(length2));
    next->AddString(key2, -1, 0);
    next->AddLong(ULONG(value));
    return true;
}

QString ParseListB(dso_ListBOutput* out, const CPacketData& reader, int* more, bool* whole)
{
    RecordReader in(reader);
    in.skipVarText();
    in.getDouble(&out->value1);
    in.getDouble(&out->value2);
    in.getDouble(&out->value3);
    in.getDouble(&out->value4);
    in.getDouble(&out->value5);
    in.getDouble(&out->value6);
    in.getDouble(&out->value7);
    in.getDouble(&out->value8);
    in.skip(4);
    in.readRows(out->row, in.readCount(&out->count, 50), [&in](dso_ListBRow& row) {
        in.varText(row.text1);
        in.varText(row.text2);
        in.varText(row.text3);
        in.varText(row.text4);
        in.getLong(&row.value1);
        in.getLong(&row.value2);
        in.getLong(&row.value3);
        in.getLong(&row.value4);
        in.getLong(&row.value5);
        in.getLong(&row.value6);
        in.getDouble(&row.value7);
        in.getLong(&row.value8);
        in.varText(row.text5);
        in.varText(row.text6);
        in.getLong(&row.value9);
        in.getLong(&row.value10);
        in.varText(row.text7);
        in.varText(row.text8);
        in.varText(row.text9);
    });
    // Only the character '1' means more; the key is then both texts and the number.
    *more = 0;
    if (ReadContinuationByte(in, &out->nextFlag) != u'1')
        return ReportWhole(in, whole, {});
    in.varText(out->keyText1);
    in.varText(out->keyText2);
    in.getLong(&out->keyValue);
    if (!in.whole())
        return ReportWhole(in, whole, {});
    *more = 1;
    const QString key = RecordReader::ansiMember(out->keyText1) + RecordReader::ansiMember(out->keyText2)
        + QString::number(out->keyValue);
    return ReportWhole(in, whole, key);
}
