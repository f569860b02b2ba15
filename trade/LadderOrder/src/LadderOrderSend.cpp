// The ladder's order sending: a record of the grid framework becomes the request fields of
// one of the screen's order data sources and is submitted once. Large new stock orders in
// market type "1" go out in parts from the split queue.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ItemInfo.h"
#include "LadderGrid/SetOrder.h"
#include "LadderOrderSender.h"
#include "Memory/MemoryImpl.h"

#include <QDate>
#include <QPointer>

#include <memory>

namespace {

LadderOrderSender& senderOf(std::unique_ptr<LadderOrderSender, LadderOrderSenderDeleter>& sender, QWidget* ladder)
{
    if (!sender)
        sender.reset(new LadderOrderSender(ladder));
    return *sender;
}

QString itemNameOf(const CGridManBase* grid)
{
    return grid->GetItemInfo()->m_strText0;
}

// A conditional record is refused with a box naming it; true then.
bool refuseConditional(LadderOrderSender& sender, const CSet_Order& record, const QString& itemName)
{
    const QString kind = ConditionalOrderKind(record);
    if (kind.isEmpty())
        return false;
    sender.RefuseConditional(DescribeOrder(record, itemName), kind);
    return true;
}

// One request for the record: refused when conditional, else options, fields, submit.
BOOL sendOnce(CLadderOrderBase& ladder, LadderOrderSender& sender, IDataSource* source, CSet_Order* record,
              const OrderFieldList& fields, const QString& itemName)
{
    if (refuseConditional(sender, *record, itemName))
        return FALSE;
    ladder.SetDataSourceOptions(source, record);
    return sender.Submit(source, fields, DescribeOrder(*record, itemName)) ? TRUE : FALSE;
}

} // namespace

void CLadderOrderBase::SetDataSourceOptions(IDataSource* source, CSet_Order* record)
{
    if (!source || !record)
        return;
    ApplyOrderRequestOptions(source, *record);
    senderOf(m_sender, this).Watch(source);
}

BOOL CLadderOrderBase::SendStockOrder(CSet_Order* record)
{
    if (!record || !m_pDsOrder || !m_pGridMan)
        return FALSE;
    LadderOrderSender& sender = senderOf(m_sender, this);
    const SItemInfo* item = m_pGridMan->GetItemInfo();
    const QString itemName = itemNameOf(m_pGridMan);
    const StockOrderContext context{item->m_strStockType, item->m_strMarketType,
                                    CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("Branch"))};
    const QList<int> parts = StockOrderParts(*record, context.marketType);
    if (parts.size() == 1)
        return sendOnce(*this, sender, m_pDsOrder, record, StockOrderFields(*record, context), itemName);
    if (refuseConditional(sender, *record, itemName))
        return FALSE;

    // The parts go out from the queue's timer, each with every field written anew from its
    // own copy of the record (the framework deletes the record when this returns).
    auto order = std::make_shared<const CSet_Order>(*record);
    IDataSource* source = m_pDsOrder;
    IFormCtrl* form = m_pFormCtrl;
    const QString sourceName = source->GetDataSourceName();
    const QString whole = DescribeOrder(*record, itemName);
    QPointer<CLadderOrderBase> ladder(this);
    sender.Splits().Enqueue(
        parts,
        [ladder, source, order, context, itemName](int quantity) {
            if (!ladder || !ladder->m_sender)
                return false;
            CSet_Order part(*order);
            part.m_nQty = quantity;
            ladder->SetDataSourceOptions(source, &part);
            return ladder->m_sender->Submit(source, StockOrderFields(part, context), DescribeOrder(part, itemName));
        },
        [ladder, form, sourceName, source] {
            return ladder && LadderOrderSender::DataSourceAlive(form, sourceName, source);
        },
        [ladder, whole](const QList<int>& quantities) {
            if (ladder && ladder->m_sender)
                ladder->m_sender->ReportDropped(whole, quantities);
        });
    return TRUE;
}

BOOL CLadderOrderBase::SendDerivNewOrder(CSet_Order* record)
{
    if (!record || !m_pDsOrder || !m_pGridMan)
        return FALSE;
    return sendOnce(*this, senderOf(m_sender, this), m_pDsOrder, record, DerivNewOrderFields(*record, QDate::currentDate()),
                    itemNameOf(m_pGridMan));
}

BOOL CLadderOrderBase::SendAmendCancelOrder(CSet_Order* record)
{
    if (!record || !m_pDsAmendCancel || !m_pGridMan)
        return FALSE;
    return sendOnce(*this, senderOf(m_sender, this), m_pDsAmendCancel, record, AmendCancelOrderFields(*record),
                    itemNameOf(m_pGridMan));
}
