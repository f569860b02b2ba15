#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QList>
#include <QString>

// One watch item: the script's settings (check, code, price condition, thresholds), the
// master data found for the code and the latest prices from responses and real-time
// records, all as texts.
class KAVRA_EXPORT CWatchData {
public:
    // Takes the check, the code, the condition with its name and the three thresholds.
    void CopySettings(const CWatchData& other);

    QString m_strCheck;
    QString m_strCode;
    QString m_strPriceFlag;
    QString m_strPrice;
    QString m_strPriceAux;
    QString m_strQty;
    QString m_strBidFlag;
    QString m_strBid;
    QString m_strBidAux;
    QString m_strOfferFlag;
    QString m_strOffer;
    QString m_strOfferAux;
    QString m_strPriceCond;
    QString m_strPriceCondName;
    QString m_strAbovePrice;
    QString m_strBelowPrice;
    QString m_strAboveQty;
    QString m_strRealCode;
    QString m_strMarketKey;
    QString m_strPriceDecimals;
};

// The items of one market in the order they were added (an item's index is its place),
// found by code too. The list owns its items.
class KAVRA_EXPORT CWatchDataList {
public:
    CWatchDataList() = default;
    ~CWatchDataList();
    CWatchDataList(const CWatchDataList&) = delete;
    CWatchDataList& operator=(const CWatchDataList&) = delete;

    int GetCount() const { return int(m_arrData.size()); }
    // Null when the index is out of range.
    CWatchData* GetAt(int index) const;
    CWatchData* Find(const QString& code) const;
    // 1: the item is appended and owned by the list. 0: the code is listed; the listed
    // item takes the new item's settings and the caller keeps (and deletes) its item.
    int Add(const QString& code, CWatchData* item);
    // Deletes the item at the index; later items move down one place. 0 for an index out
    // of range or an empty slot.
    int DeleteAt(int index);
    void RemoveAll();

private:
    QList<CWatchData*> m_arrData;
    QHash<QString, CWatchData*> m_mapCode;
};
