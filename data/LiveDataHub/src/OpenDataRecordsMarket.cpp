#include "LiveDataHub/OpenDataRecords.h"

#include "OpenDataRecordsReader.h"

#include <cstring>

namespace {

template <class Price>
void readQuoteLevels(OpenDataRecordsReader& reader, OpenDataQuoteLevel<Price> (&levels)[10])
{
    for (OpenDataQuoteLevel<Price>& level : levels) {
        reader.marked(level.mark1, level.price1);
        reader.marked(level.mark2, level.price2);
        reader.text(level.text2);
        reader.readAll(level.quantity);
    }
}

} // namespace

float COpenDataRecords::ConvertFloat(LONG bits)
{
    float value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE17(SISE_17* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    r.text(out->code);
    r.text(out->time);
    r.text(out->hightime);
    r.text(out->lowtime);
    r.marked(out->ceilingmark, out->ceiling);
    r.marked(out->floormark, out->floor);
    r.text(out->text2a);
    r.read(out->refprice);
    r.marked(out->avgpricemark, out->avgprice);
    r.marked(out->openmark, out->open);
    r.marked(out->highmark, out->high);
    r.marked(out->lowmark, out->low);
    r.marked(out->lastmark, out->last);
    r.marked(out->changemark, out->change);
    r.text(out->text2b);
    r.read(out->rate);
    r.read(out->turnoverrate);
    r.side(out->sidemark);
    r.read(out->matchvol);
    r.text(out->text3);
    r.read(out->volume);
    r.read(out->value);
    r.marked(out->bidmark, out->bid);
    r.marked(out->offermark, out->offer);
    r.text(out->text2c);
    r.read(out->bidvol);
    r.read(out->offervol);
    r.readAll(out->values);
    r.read(out->forbuyvol);
    r.read(out->forsellvol);
    r.read(out->fortotroom);
    r.read(out->forcurroom);
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE40(SISE_40* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    r.text(out->code);
    r.text(out->time);
    r.text(out->hightime);
    r.text(out->lowtime);
    r.marked(out->ceilingmark, out->ceiling);
    r.marked(out->floormark, out->floor);
    r.marked(out->openmark, out->open);
    r.marked(out->highmark, out->high);
    r.marked(out->lowmark, out->low);
    r.marked(out->lastmark, out->last);
    r.text(out->text2a);
    r.read(out->change);
    r.read(out->refprice);
    r.read(out->avgprice);
    r.readAll(out->values);
    r.read(out->rate);
    r.side(out->sidemark);
    r.read(out->matchvol);
    r.text(out->text3);
    r.read(out->volume);
    r.read(out->value);
    r.marked(out->bidmark, out->bid);
    r.marked(out->offermark, out->offer);
    r.text(out->text2b);
    r.read(out->bidvol);
    r.read(out->offervol);
    r.readAll(out->values2);
    r.read(out->forbuyvol);
    r.read(out->forsellvol);
    r.read(out->fortotroom);
    r.read(out->forcurroom);
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE18(SISE_18* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    r.text(out->code);
    r.text(out->time);
    r.marked(out->mark1, out->price1);
    r.marked(out->mark2, out->price2);
    r.text(out->text2);
    r.read(out->quantity1);
    r.read(out->quantity2);
    readQuoteLevels(r, out->levels);
    r.readAll(out->values);
    r.marked(out->lastmark, out->last);
    r.character(out->single);
    r.text(out->text2end);
    return r.result();
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE41(SISE_41* out, const char* record, long length)
{
    if (!out)
        return RecordShort;
    OpenDataRecordsReader r(record, length);
    r.text(out->code);
    r.text(out->time);
    r.marked(out->mark1, out->price1);
    r.marked(out->mark2, out->price2);
    // The second market sends the two quantities before the two-character code.
    r.read(out->quantity1);
    r.read(out->quantity2);
    r.text(out->text2);
    readQuoteLevels(r, out->levels);
    // Nine values only: the first five and the last four; the ten between and the final
    // code have no bytes in this record.
    for (int i = 0; i < 5; ++i)
        r.read(out->values[i]);
    for (int i = 15; i < 19; ++i)
        r.read(out->values[i]);
    r.marked(out->lastmark, out->last);
    r.character(out->single);
    return r.result();
}
