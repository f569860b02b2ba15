#include "MarketRecords/RecordDispatch.h"

namespace {

// A zero-filled struct handed to the decoder; kept only when the record was whole.
template <class Record, class Decode>
MarketRecord Decoded(Decode decode)
{
    MarketRecord record;
    auto out = std::make_unique<Record>();
    record.whole = decode(out.get(), record);
    if (record.whole)
        record.data = std::move(out);
    return record;
}

template <class Record>
MarketRecord DecodedSingle(bool (*parse)(Record*, const CPacketData&), const CPacketData& reader)
{
    return Decoded<Record>([&](Record* out, MarketRecord&) { return parse(out, reader); });
}

template <class Record>
MarketRecord DecodedList(QString (*parse)(Record*, const CPacketData&, int*, CPacketData*, bool*),
                         const CPacketData& reader, CPacketData* next)
{
    return Decoded<Record>([&](Record* out, MarketRecord& record) {
        bool whole = false;
        record.result = parse(out, reader, &record.more, next, &whole);
        return whole;
    });
}

} // namespace

MarketRecord DecodeRealRecord(const QString& realType, const CPacketData& reader)
{
    if (realType == QLatin1String("17"))
        return DecodedSingle(ParseSise17, reader);
    if (realType == QLatin1String("18"))
        return DecodedSingle(ParseSise18, reader);
    if (realType == QLatin1String("40"))
        return DecodedSingle(ParseSise40, reader);
    if (realType == QLatin1String("41"))
        return DecodedSingle(ParseSise41F, reader);
    return {};
}

MarketRecord DecodeTrResponse(const QString& trCode, const CPacketData& reader, CPacketData* next)
{
    if (trCode == QLatin1String("301010"))
        return DecodedSingle(Parse301010, reader);
    if (trCode == QLatin1String("360010"))
        return DecodedSingle(Parse360010, reader);
    if (trCode == QLatin1String("602041"))
        return DecodedList(Parse602041, reader, next);
    if (trCode == QLatin1String("660020"))
        return DecodedList(Parse660020, reader, next);
    return {};
}
