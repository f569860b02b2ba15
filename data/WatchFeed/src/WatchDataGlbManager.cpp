/*
 * Fetches an overseas item's first values with a single request and routes its real-time records.
 * The pibo7012 response carries price, offer and bid together, so it goes straight to the base
 * class's last-response step, which also registers the real-time key. FA and FB records then
 * update the item through the base class's record path.
 */
#include "WatchFeed/WatchDataGlbManager.h"

namespace {

const QString kGlbTrade = QStringLiteral("FA");
const QString kGlbQuote = QStringLiteral("FB");
// The overseas requests go to the hub's server 1.
constexpr int kGlbServer = 1;

} // namespace

void CWatchDataGlbManager::OnReceiveTr(const char* data, int length)
{
    // A response with another TR code, or one arriving without a link, is ignored.
    if (m_pLink && m_pLink->GetReceiveRQTrCode() == QLatin1String("pibo7012"))
        OnRecvPriceQuote(data, length);
}

void CWatchDataGlbManager::OnReceiveReal(const char* data, int length)
{
    const QString type = m_pLink ? m_pLink->GetReceiveRTTrCode() : QString();
    if (type == kGlbTrade)
        OnRealTrade(data, length);
    else if (type == kGlbQuote)
        OnRealQuote(data, length);
}

void CWatchDataGlbManager::Initialize()
{
    // The data window must exist before its real types can be set, hence the base call first.
    CWatchDataManager::Initialize();
    if (m_pLink) {
        m_pLink->SetRealProcType(kGlbTrade, 1);
        m_pLink->SetRealProcType(kGlbQuote, 1);
    }
}

void CWatchDataGlbManager::RequestPrice(const QString& marketKey, const QString& code, const QString& realCode)
{
    // Unlike the domestic price request, this one also carries the real-time key.
    SendRequest(kGlbServer, QStringLiteral("pibo7012"), CWatchRecords::MakeGlobalRequest(marketKey, code, realCode));
}

void CWatchDataGlbManager::RegisterReal(const QString& realCode)
{
    RegisterTypes(kGlbTrade, kGlbQuote, realCode, true);
}

void CWatchDataGlbManager::UnregisterReal(const QString& realCode)
{
    RegisterTypes(kGlbTrade, kGlbQuote, realCode, false);
}

// The test is case-sensitive: a code beginning with "O" is looked up in opcode, while one
// beginning with "o" goes to fucode like the rest.
bool CWatchDataGlbManager::LookupMaster(const QString& code, QString& realCode, QString& marketKey,
                                        QString& priceDecimals)
{
    // Options (capital O) take their decimals from their underlying item.
    const QString sql = code.startsWith(QLatin1Char('O'))
                            ? QStringLiteral("SELECT opcode.VenderCode, opcode.ExchName, opitem.pind FROM opcode "
                                             "JOIN opitem ON opcode.comd = opitem.comd WHERE opcode.code = ?")
                            : QStringLiteral("SELECT VenderCode, ExchName, pind FROM fucode WHERE code = ?");
    QStringList row;
    if (!QueryMasterRow(sql, {code}, row))
        return false;
    realCode = row[0];
    marketKey = row[1];
    // The decimals are passed on as stored, without the domestic manager's added one: "2" stays
    // "2".
    priceDecimals = row[2];
    return true;
}

void CWatchDataGlbManager::OnRecvPriceQuote(const char* data, int length)
{
    // No quote request follows, so the item is complete after this one response.
    OnRecvLastResponse(CWatchRecords::PriceQuote7012, data, length);
}

void CWatchDataGlbManager::OnRealTrade(const char* data, int length)
{
    OnRealRecord(CWatchRecords::TradeFA, data, length);
}

void CWatchDataGlbManager::OnRealQuote(const char* data, int length)
{
    OnRealRecord(CWatchRecords::QuoteFB, data, length);
}
