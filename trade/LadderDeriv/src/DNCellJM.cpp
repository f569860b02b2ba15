/*
 * Keeps a cell's orders by order number and shows the sum of their quantities as its text.
 * AddOrder, RemoveOrder and SetOrderQty each recompute the cached total, so GetText only formats
 * it, while GetQtySum walks the entries for one account.
 */
#include "LadderDeriv/DNCellJM.h"

const CDNCellClass* CDNCell_JM::Class()
{
    static const CDNCellClass cls("CDNCell_JM", []() -> CDNCell_Base* { return new CDNCell_JM; });
    return &cls;
}

const CDNCellClass* CDNCell_JM::GetClass() const
{
    return Class();
}

CDNCell_JM::CDNCell_JM()
{
    SetBackColor(0xFFFFFF);
}

CDNCell_JM::~CDNCell_JM()
{
    RemoveAllOrders();
}

void CDNCell_JM::AddOrder(const QString& orderNo, const QString& account, const QString& code, int qty, int kind)
{
    // The first entry for a number wins: adding it with 5 and again with 3 leaves 5. SetOrderQty
    // changes a held quantity.
    if (!m_mapOrders.contains(orderNo))
        m_mapOrders.insert(orderNo, OrderEntry{account, code, qty, kind});
    RecalcTotal();
}

void CDNCell_JM::RemoveOrder(const QString& orderNo)
{
    m_mapOrders.remove(orderNo);
    RecalcTotal();
}

const OrderEntry* CDNCell_JM::FindOrder(const QString& orderNo) const
{
    const auto found = m_mapOrders.constFind(orderNo);
    return found == m_mapOrders.cend() ? nullptr : &*found;
}

void CDNCell_JM::SetOrderQty(const QString& orderNo, int qty)
{
    const auto found = m_mapOrders.find(orderNo);
    if (found == m_mapOrders.end())
        return;
    found->qty = qty;
    RecalcTotal();
}

void CDNCell_JM::RemoveAllOrders()
{
    m_mapOrders.clear();
    m_nTotalQty = 0;
}

QString CDNCell_JM::GetQtySum(const QString& account, const QString& code) const
{
    int sum = 0;
    for (const OrderEntry& entry : m_mapOrders)
        if (entry.account == account && (code.isEmpty() || entry.code == code))
            sum += entry.qty;
    // Sums below 1 come back empty, so 3 and -3 give no text, nor does -2, though GetText would
    // show a total of -2.
    return sum < 1 ? QString() : QString::number(sum);
}

QString CDNCell_JM::GetText() const
{
    return m_nTotalQty == 0 ? QString() : QString::number(m_nTotalQty);
}

void CDNCell_JM::RecalcTotal()
{
    int total = 0;
    for (const OrderEntry& entry : m_mapOrders)
        total += entry.qty;
    m_nTotalQty = total;
}
