#include "LiveDataHub/OpenDataRecords.h"

#include "OpenDataRecordsReader.h"

#include <cstring>

namespace livedatahub {
namespace {

// The times, ceiling and floor that open both trade records.
template <class Trade>
void readTradeHead(OpenDataRecordsReader& r, Trade& s)
{
    r.text(s.code);
    r.text(s.time);
    r.text(s.hightime);
    r.text(s.lowtime);
    r.marked(s.ceilingmark, s.ceiling);
    r.marked(s.floormark, s.floor);
}

// From the side mark to the end, both trade records read alike.
template <class Trade>
void readTradeTail(OpenDataRecordsReader& r, Trade& s)
{
    r.side(s.sidemark);
    r.read(s.matchvol);
    r.text(s.text3);
    r.read(s.volume);
    r.read(s.value);
    r.marked(s.bidmark, s.bid);
    r.marked(s.offermark, s.offer);
    r.text(s.quotetext);
    r.read(s.bidvol);
    r.read(s.offervol);
    r.readAll(s.values4);
    r.read(s.forbuyvol);
    r.read(s.forsellvol);
    r.read(s.fortotroom);
    r.read(s.forcurroom);
}

template <class Price>
void readQuoteLevels(OpenDataRecordsReader& r, OpenDataQuoteLevel<Price> (&levels)[10])
{
    for (OpenDataQuoteLevel<Price>& level : levels) {
        r.marked(level.mark1, level.price1);
        r.marked(level.mark2, level.price2);
        r.text(level.text2);
        r.readAll(level.quantity);
    }
}

} // namespace
} // namespace livedatahub

float COpenDataRecords::ConvertFloat(LONG bits)
{
    float value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE17(SISE_17* out, const char* record, long length)
{
    return decodeRecord(out, record, length, [](OpenDataRecordsReader& r, SISE_17& s) {
        livedatahub::readTradeHead(r, s);
        r.text(s.text2a);
        r.read(s.refprice);
        r.marked(s.avgpricemark, s.avgprice);
        r.marked(s.openmark, s.open);
        r.marked(s.highmark, s.high);
        r.marked(s.lowmark, s.low);
        r.marked(s.lastmark, s.last);
        r.marked(s.changemark, s.change);
        r.text(s.text2b);
        r.read(s.rate);
        r.read(s.turnoverrate);
        livedatahub::readTradeTail(r, s);
    });
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE40(SISE_40* out, const char* record, long length)
{
    return decodeRecord(out, record, length, [](OpenDataRecordsReader& r, SISE_40& s) {
        livedatahub::readTradeHead(r, s);
        r.marked(s.openmark, s.open);
        r.marked(s.highmark, s.high);
        r.marked(s.lowmark, s.low);
        r.marked(s.lastmark, s.last);
        r.text(s.text2a);
        r.read(s.change);
        r.read(s.refprice);
        r.read(s.avgprice);
        r.readAll(s.values6);
        r.read(s.rate);
        livedatahub::readTradeTail(r, s);
    });
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE18(SISE_18* out, const char* record, long length)
{
    return decodeRecord(out, record, length, [](OpenDataRecordsReader& r, SISE_18& s) {
        r.text(s.code);
        r.text(s.time);
        r.marked(s.mark1, s.price1);
        r.marked(s.mark2, s.price2);
        r.text(s.text2);
        r.read(s.quantity1);
        r.read(s.quantity2);
        livedatahub::readQuoteLevels(r, s.levels);
        r.readAll(s.values);
        r.marked(s.lastmark, s.last);
        r.character(s.single);
        r.text(s.text2end);
    });
}

COpenDataRecords::RecordResult COpenDataRecords::ParsingSISE41(SISE_41* out, const char* record, long length)
{
    return decodeRecord(out, record, length, [](OpenDataRecordsReader& r, SISE_41& s) {
        r.text(s.code);
        r.text(s.time);
        r.marked(s.mark1, s.price1);
        r.marked(s.mark2, s.price2);
        // The second market sends the two quantities before the two-character code.
        r.read(s.quantity1);
        r.read(s.quantity2);
        r.text(s.text2);
        livedatahub::readQuoteLevels(r, s.levels);
        // Nine values only: the first five and the last four; the ten between and the final
        // code have no bytes in this record.
        for (int i = 0; i < 5; ++i)
            r.read(s.values[i]);
        for (int i = 15; i < 19; ++i)
            r.read(s.values[i]);
        r.marked(s.lastmark, s.last);
        r.character(s.single);
    });
}
