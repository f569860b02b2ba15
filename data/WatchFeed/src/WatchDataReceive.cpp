// The receive, request and master paths the two market managers share.
#include "WatchFeed/WatchDataManager.h"

#include "RuntimeInterfaces/IApplication.h"

CWatchData* CWatchDataManager::StoreResponse(CWatchRecords::Layout layout, const char* data, int length)
{
    CWatchData* item = m_listData.Find(CWatchRecords::ReadKey(layout, data, length));
    if (!item)
        return nullptr;
    CWatchData values;
    CWatchRecords::ReadFields(layout, data, length, values);
    CWatchRecords::StoreFields(layout, values, *item);
    return item;
}

void CWatchDataManager::OnRecvLastResponse(CWatchRecords::Layout layout, const char* data, int length)
{
    CWatchData* item = StoreResponse(layout, data, length);
    if (!item)
        return;
    const int index = RealIndex(item->m_strRealCode);
    if (!item->m_strRealCode.isEmpty() && index >= 0)
        NotifyUpdate(index, 1);
    RegisterReal(item->m_strRealCode);
}

void CWatchDataManager::OnRealRecord(CWatchRecords::Layout layout, const char* data, int length)
{
    const QString key = CWatchRecords::ReadKey(layout, data, length);
    const int index = key.isEmpty() ? -1 : RealIndex(key);
    CWatchData* item = m_listData.GetAt(index);
    if (!item)
        return;
    CWatchData values;
    CWatchRecords::ReadFields(layout, data, length, values);
    CWatchRecords::StoreFields(layout, values, *item);
    NotifyUpdate(index, 2);
    CheckAlert(item, index);
}

void CWatchDataManager::SendRequest(int server, const QString& trCode, const QByteArray& record)
{
    if (m_pLink)
        m_pLink->DoRequest(server, trCode, record);
}

void CWatchDataManager::RegisterTypes(const QString& tradeType, const QString& quoteType, const QString& realCode,
                                      bool on)
{
    if (!m_pLink)
        return;
    for (const QString& type : {tradeType, quoteType}) {
        if (on)
            m_pLink->DoRegister(type, realCode);
        else
            m_pLink->DoUnRegister(type, realCode);
    }
}

bool CWatchDataManager::QueryMasterRow(const QString& sql, const QVariantList& values, QStringList& row)
{
    if (!m_pApp)
        return false;
    MASTER_RESULT rows;
    QString error;
    // The code and the period word are bound, never pasted into the statement.
    if (!m_pApp->ExecSqlBound(sql, values, &error, &rows) || rows.isEmpty() || rows.first().size() < 3)
        return false;
    row = rows.first();
    return true;
}
