/*
 * Fetches a domestic item's first values in two steps and routes its real-time records. The
 * pibo1001 response is stored and triggers the pibo1002 request; the response to that one
 * completes the item through the base class, which then registers its real-time key. From then on
 * KA and KB records go to the base class's record path, each with its own layout.
 */
#include "WatchFeed/WatchDataDomManager.h"

#include "Memory/MemoryImpl.h"

namespace {

const QString kDomTrade = QStringLiteral("KA");
const QString kDomQuote = QStringLiteral("KB");
// The domestic requests go to the hub's server 0.
constexpr int kDomServer = 0;

} // namespace

void CWatchDataDomManager::OnReceiveTr(const char* data, int length)
{
    // The bytes are told apart by the TR code, which the link gives only while the response is
    // being delivered. Without a link the code is empty and the data is dropped.
    const QString trCode = m_pLink ? m_pLink->GetReceiveRQTrCode() : QString();
    if (trCode == QLatin1String("pibo1001"))
        OnRecvPrice(data, length);
    else if (trCode == QLatin1String("pibo1002"))
        OnRecvQuote(data, length);
}

void CWatchDataDomManager::OnReceiveReal(const char* data, int length)
{
    const QString type = m_pLink ? m_pLink->GetReceiveRTTrCode() : QString();
    if (type == kDomTrade)
        OnRealTrade(data, length);
    else if (type == kDomQuote)
        OnRealQuote(data, length);
}

void CWatchDataDomManager::Initialize()
{
    // The base call comes first because it makes the data window that the real types are set on.
    CWatchDataManager::Initialize();
    if (m_pLink) {
        m_pLink->SetRealProcType(kDomTrade, 1);
        m_pLink->SetRealProcType(kDomQuote, 1);
    }
}

void CWatchDataDomManager::RequestPrice(const QString& marketKey, const QString& code, const QString&)
{
    SendRequest(kDomServer, QStringLiteral("pibo1001"), CWatchRecords::MakePriceRequest(marketKey, code));
}

void CWatchDataDomManager::RequestQuote(const QString& marketKey, const QString& code, const QString&)
{
    SendRequest(kDomServer, QStringLiteral("pibo1002"), CWatchRecords::MakeQuoteRequest(marketKey, code));
}

void CWatchDataDomManager::RegisterReal(const QString& realCode)
{
    // One key serves both trade and quote records, so the two types are registered and released
    // together.
    RegisterTypes(kDomTrade, kDomQuote, realCode, true);
}

void CWatchDataDomManager::UnregisterReal(const QString& realCode)
{
    RegisterTypes(kDomTrade, kDomQuote, realCode, false);
}

bool CWatchDataDomManager::LookupMaster(const QString& code, QString& realCode, QString& marketKey,
                                        QString& priceDecimals)
{
    const bool night = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("DomeOperTp")) ==
                       QLatin1String("1");
    QStringList row;
    // The outputs are assigned only after a row was found, so a failed lookup leaves the caller's
    // values untouched.
    if (!QueryMasterRow(QStringLiteral("SELECT real_code, kospi_key, p_dec FROM series WHERE series = ? AND cme_tp = ?"),
                        {code, night ? QStringLiteral("night") : QStringLiteral("day")}, row))
        return false;
    realCode = row[0];
    marketKey = row[1];
    // A p_dec of "2" is handed out as "3".
    priceDecimals = QString::number(ToInt(row[2]) + 1);
    return true;
}

void CWatchDataDomManager::OnRecvPrice(const char* data, int length)
{
    // Null means the code is not listed, for instance because the item was deleted while its
    // request was under way; the sequence then ends without a quote request.
    CWatchData* item = StoreResponse(CWatchRecords::Price1001, data, length);
    if (item)
        RequestQuote(item->m_strMarketKey, CWatchRecords::ReadKey(CWatchRecords::Price1001, data, length),
                     item->m_strRealCode);
}

void CWatchDataDomManager::OnRecvQuote(const char* data, int length)
{
    // The insert notice waits for this second response, so windows hear of the row when both price
    // and quote are stored.
    OnRecvLastResponse(CWatchRecords::Quote1002, data, length);
}

void CWatchDataDomManager::OnRealTrade(const char* data, int length)
{
    OnRealRecord(CWatchRecords::TradeKA, data, length);
}

void CWatchDataDomManager::OnRealQuote(const char* data, int length)
{
    OnRealRecord(CWatchRecords::QuoteKB, data, length);
}
