#pragma once

#include "platform/Export.h"

#include <QString>

// The store's link to the trading server, installed by the program part that owns a data
// hub: it registers for the derivative order notices "A" and "M" and hands them to
// COmsStore::OnNotice, and on request asks for the open-order list (TR 660020) of an
// account and hands its pages to COmsStore::OnOpenOrderList.
class KAVRA_EXPORT IOmsFeed {
public:
    virtual ~IOmsFeed();
    virtual void RequestOpenOrders(const QString& account) = 0;
};
