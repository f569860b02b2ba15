#pragma once

#include "LadderGrid/DNCellBase.h"

#include <QMap>
#include <QString>

// One open order or position that a quantity cell keeps.
struct OrderEntry {
    QString account;
    QString code;
    int qty = 0;
    int kind = 0; // 1 open order, 2 position
};

// A body cell of the futures and options boards that keeps the open orders or positions
// of one series in one column (buy or sell side) and shows their total quantity.
class KAVRA_EXPORT CDNCell_JM : public CDNCell_Base {
public:
    CDNCell_JM();
    ~CDNCell_JM() override;
    DECLARE_DNCELL_CLASS()

    // A new order number is entered; an order number already kept keeps its entry.
    void AddOrder(const QString& orderNo, const QString& account, const QString& code, int qty, int kind);
    void RemoveOrder(const QString& orderNo);
    const OrderEntry* FindOrder(const QString& orderNo) const;
    void SetOrderQty(const QString& orderNo, int qty);
    void RemoveAllOrders();
    // The quantity of the account's entries of the code (an empty code matches every
    // code) as "%d", or "" when it is below 1.
    QString GetQtySum(const QString& account, const QString& code) const;
    int GetTotalQty() const { return m_nTotalQty; }
    int GetOrderCount() const { return int(m_mapOrders.size()); }

    // The total as "%d", empty while it is 0.
    QString GetText() const override;

private:
    void RecalcTotal();

    QMap<QString, OrderEntry> m_mapOrders;
    int m_nTotalQty = 0;
};
