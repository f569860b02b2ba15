#include "WatchFeed/WatchRecords.h"

#include "platform/CodePage.h"

#include <QList>

#include <algorithm>

namespace {

struct WatchField {
    int offset;
    int width;
    QString CWatchData::*member;
};

struct WatchLayout {
    WatchField key;
    QList<WatchField> fields;
};

const WatchLayout& layoutOf(CWatchRecords::Layout layout)
{
    using D = CWatchData;
    static const WatchLayout layouts[] = {
        // Price1001
        {{7, 12, nullptr},
         {{63, 1, &D::m_strPriceFlag}, {64, 8, &D::m_strPrice}, {73, 8, &D::m_strPriceAux}, {90, 9, &D::m_strQty}}},
        // Quote1002
        {{3, 12, nullptr},
         {{109, 1, &D::m_strOfferFlag},
          {110, 8, &D::m_strOffer},
          {127, 9, &D::m_strOfferAux},
          {144, 1, &D::m_strBidFlag},
          {145, 8, &D::m_strBid},
          {162, 9, &D::m_strBidAux}}},
        // PriceQuote7012
        {{8, 20, nullptr},
         {{49, 1, &D::m_strPriceFlag},
          {50, 12, &D::m_strPrice},
          {63, 12, &D::m_strPriceAux},
          {139, 12, &D::m_strQty},
          {169, 1, &D::m_strOfferFlag},
          {170, 12, &D::m_strOffer},
          {182, 12, &D::m_strOfferAux},
          {216, 1, &D::m_strBidFlag},
          {217, 12, &D::m_strBid},
          {229, 12, &D::m_strBidAux}}},
        // TradeKA
        {{2, 12, nullptr},
         {{51, 1, &D::m_strPriceFlag}, {52, 9, &D::m_strPrice}, {63, 9, &D::m_strPriceAux}, {87, 12, &D::m_strQty}}},
        // QuoteKB
        {{2, 12, nullptr},
         {{76, 1, &D::m_strOfferFlag},
          {77, 9, &D::m_strOffer},
          {86, 9, &D::m_strOfferAux},
          {121, 1, &D::m_strBidFlag},
          {122, 9, &D::m_strBid},
          {131, 9, &D::m_strBidAux}}},
        // TradeFA
        {{2, 20, nullptr},
         {{101, 1, &D::m_strPriceFlag},
          {102, 12, &D::m_strPrice},
          {116, 12, &D::m_strPriceAux},
          {143, 12, &D::m_strQty}}},
        // QuoteFB
        {{2, 20, nullptr},
         {{97, 1, &D::m_strOfferFlag},
          {98, 12, &D::m_strOffer},
          {110, 9, &D::m_strOfferAux},
          {136, 1, &D::m_strBidFlag},
          {137, 12, &D::m_strBid},
          {149, 9, &D::m_strBidAux}}},
    };
    return layouts[layout];
}

} // namespace

QByteArray CWatchRecords::MakeRecord(std::initializer_list<std::pair<QString, int>> fields)
{
    QByteArray record;
    for (const auto& [value, width] : fields) {
        QByteArray bytes = ToAnsi(value).left(width);
        bytes.append(QByteArray(width - bytes.size(), ' '));
        record += bytes;
    }
    return record;
}

QByteArray CWatchRecords::MakePriceRequest(const QString& marketKey, const QString& code)
{
    return MakeRecord({{QStringLiteral("0001"), 4}, {marketKey, 3}, {code, 12}});
}

QByteArray CWatchRecords::MakeQuoteRequest(const QString& marketKey, const QString& code)
{
    return MakeRecord({{marketKey, 3}, {code, 12}});
}

QByteArray CWatchRecords::MakeGlobalRequest(const QString& marketKey, const QString& code, const QString& realCode)
{
    return MakeRecord({{marketKey, 8}, {code, 20}, {realCode, 20}});
}

QString CWatchRecords::ReadField(const char* data, int length, int offset, int width)
{
    if (!data || offset < 0 || width <= 0 || offset >= length)
        return {};
    const int available = std::min(width, length - offset);
    return FromAnsi(QByteArray(data + offset, available)).trimmed();
}

QString CWatchRecords::ReadKey(Layout layout, const char* data, int length)
{
    const WatchField& key = layoutOf(layout).key;
    return ReadField(data, length, key.offset, key.width);
}

void CWatchRecords::ReadFields(Layout layout, const char* data, int length, CWatchData& values)
{
    for (const WatchField& field : layoutOf(layout).fields)
        values.*field.member = ReadField(data, length, field.offset, field.width);
}

void CWatchRecords::StoreFields(Layout layout, const CWatchData& from, CWatchData& to)
{
    for (const WatchField& field : layoutOf(layout).fields)
        to.*field.member = from.*field.member;
}
