/*
 * Keeps each watch item in two places, a list that gives it its index and a hash that finds it by
 * code; Add and DeleteAt change both together.
 */
#include "WatchFeed/WatchData.h"

// Prices, quotes and master data are left alone, so an item added again keeps its latest values
// under the new thresholds.
void CWatchData::CopySettings(const CWatchData& other)
{
    m_strCheck = other.m_strCheck;
    m_strCode = other.m_strCode;
    m_strPriceCond = other.m_strPriceCond;
    m_strPriceCondName = other.m_strPriceCondName;
    m_strAbovePrice = other.m_strAbovePrice;
    m_strBelowPrice = other.m_strBelowPrice;
    m_strAboveQty = other.m_strAboveQty;
}

CWatchDataList::~CWatchDataList()
{
    RemoveAll();
}

CWatchData* CWatchDataList::GetAt(int index) const
{
    return index >= 0 && index < m_arrData.size() ? m_arrData[index] : nullptr;
}

CWatchData* CWatchDataList::Find(const QString& code) const
{
    return m_mapCode.value(code);
}

int CWatchDataList::Add(const QString& code, CWatchData* item)
{
    if (CWatchData* listed = m_mapCode.value(code)) {
        // The listed object keeps its address and index, so pointers and indexes held elsewhere
        // still fit.
        listed->CopySettings(*item);
        return 0;
    }
    m_arrData.append(item);
    m_mapCode.insert(code, item);
    return 1;
}

int CWatchDataList::DeleteAt(int index)
{
    CWatchData* item = GetAt(index);
    if (!item)
        return 0;
    m_arrData.removeAt(index);
    // The code the list knows the item by, which a later CopySettings may not have changed.
    for (auto it = m_mapCode.begin(); it != m_mapCode.end(); ++it) {
        if (it.value() == item) {
            m_mapCode.erase(it);
            break;
        }
    }
    delete item;
    return 1;
}

void CWatchDataList::RemoveAll()
{
    // Only the list's pointers are deleted, because the hash holds the same ones.
    qDeleteAll(m_arrData);
    m_arrData.clear();
    m_mapCode.clear();
}
