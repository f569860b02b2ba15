#pragma once

#include "LiveOrders/OrderGridViews.h"
#include "LiveUpdates/LiveUpdatesImpl.h"
#include "platform/Export.h"

#include <QString>

// The order control ("LiveOrders.Update.1"): a real-time control subscribed with the
// order-notice manager that applies every notice it receives to the grid it is bound to,
// by its view "BindCtrlType" (None, ALL, Matched, UnMatched, OrderList, Sellable).
class KAVRA_EXPORT CLiveOrdersCtrl : public CLiveUpdatesImpl {
public:
    CLiveOrdersCtrl();
    ~CLiveOrdersCtrl() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // The order-notice manager, not the market one.
    CLiveUpdatesManager* GetManager() override;
    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;

    virtual int getBindCtrlType(QString& out);
    virtual int setBindCtrlType(const QString& text);
    virtual int getOrderType(QString& out);
    virtual int setOrderType(const QString& text);

    int fnSetFilterValue(void* args, const QString& format, void*& result);
    int fnRegAccount(void* args, const QString& format, void*& result);

    COrderGridViews& Views() { return m_views; }
    const QString& AccountKey() const { return m_strAccountKey; }

private:
    COrderGridViews m_views;
    QString m_strAccountKey;
};
