#pragma once

#include "MarketRecords/RecordDecoders.h"

#include "platform/Export.h"

#include <QString>

#include <memory>
#include <variant>

// The decoder for a record as the ladder would choose it (the fuzz targets and tests drive
// every decoder through it): real-time records by their real type, TR responses by
// their TR code. The record is decoded into a struct allocated for it; a short record, or a
// type or code without a decoder, gives no struct.
using MarketRecordData =
    std::variant<std::monostate, std::unique_ptr<SISE_17>, std::unique_ptr<SISE_18>, std::unique_ptr<SISE_40>,
                 std::unique_ptr<SISE_41F>, std::unique_ptr<dso_301010Output>, std::unique_ptr<dso_360010Output>,
                 std::unique_ptr<dso_602041Output>, std::unique_ptr<dso_660020Output>>;

struct MarketRecord {
    MarketRecordData data;
    bool whole = false;  // the record held every item of its layout
    int more = 0;        // a list response has further rows (the key is in the next request)
    QString result;      // a list decoder's text result ("Next" or empty)
};

// Real types "17", "18", "40" and "41".
KAVRA_EXPORT MarketRecord DecodeRealRecord(const QString& realType, const CPacketData& reader); // test seam
// TR codes "301010", "360010", "602041" and "660020"; next receives the continuation key of
// the list responses.
KAVRA_EXPORT MarketRecord DecodeTrResponse(const QString& trCode, const CPacketData& reader, CPacketData* next); // test seam
