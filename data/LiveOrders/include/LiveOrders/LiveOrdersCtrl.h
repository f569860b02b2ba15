#pragma once

#include "LiveOrders/LiveOrdersImpl.h"
#include "LiveOrders/OrderGridViews.h"

#include <QString>

// The order control ("LiveOrders.Update.1"): an order control subscribed with the
// order-notice manager that applies every notice it receives to the grid it is bound to,
// by its view "BindCtrlType" (None, ALL, Matched, UnMatched, OrderList, Sellable).
class CLiveOrdersCtrl : public CLiveOrdersImpl {
public:
    CLiveOrdersCtrl();
    ~CLiveOrdersCtrl() override;

    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;

    // The grid views with the control's current view, order type and filters.
    COrderGridViews& Views();

private:
    COrderGridViews m_views;
};
