// Watch answers and real-time records read at their fixed positions: any bytes of any
// length give trimmed texts no longer than the record, read the same way twice.
#include "FuzzSupport.h"

#include "WatchFeed/WatchRecords.h"

#include <QStringList>

namespace {

QStringList fieldsOf(const CWatchData& d)
{
    return {d.m_strPriceFlag, d.m_strPrice, d.m_strPriceAux, d.m_strQty,      d.m_strOfferFlag,
            d.m_strOffer,     d.m_strOfferAux, d.m_strBidFlag, d.m_strBid, d.m_strBidAux};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto layout = CWatchRecords::Layout(input.below(CWatchRecords::QuoteFB + 1));
    const QByteArray record = FuzzBytes(data, size).mid(1);
    const int length = int(record.size());

    const QString key = CWatchRecords::ReadKey(layout, record.constData(), length);
    FUZZ_CHECK(key.size() <= length);
    CWatchData first;
    CWatchRecords::ReadFields(layout, record.constData(), length, first);
    qsizetype total = 0;
    for (const QString& field : fieldsOf(first)) {
        FUZZ_CHECK(field == field.trimmed());
        total += field.size();
    }
    FUZZ_CHECK(total <= length);

    // A record read into an item and stored in another gives the same fields.
    CWatchData second;
    CWatchRecords::StoreFields(layout, first, second);
    CWatchData again;
    CWatchRecords::ReadFields(layout, record.constData(), length, again);
    FUZZ_CHECK(fieldsOf(second) == fieldsOf(again));
    return 0;
}
