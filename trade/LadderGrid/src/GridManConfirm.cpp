// The order queue of one user action, its confirmation by the screen and its hand-over to
// the ladder control.
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/LadderControl.h"
#include "LadderGrid/OrderConfirmText.h"
#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/SetOrder.h"

#include <vector>

int CGridManBase::ConfirmOrders(QVector<CSet_Order*>& queue, int noConfirm)
{
    if (m_bConfirming || queue.isEmpty())
        return 0;
    ConfirmItemInfo item;
    item.marketType = m_itemInfo.m_strMarketType;
    item.stockType = m_itemInfo.m_strStockType;
    if (const SHogaRowEntry* current = RowOf(m_itemInfo.m_dCurPrice))
        item.currentRowPrice = current->m_strPlain;
    const std::vector<CSet_Order*> orders(queue.begin(), queue.end());
    CParseMulti set;
    BuildConfirmSet(set, orders, m_nMarketMode, item);
    const CSet_Order* first = SortForConfirm(orders).front();
    const int event = ConfirmEventNumber(first && first->m_bGroupOrder, !noConfirm, m_nMarketMode);

    // The screen may run a modal dialog with its own event loop: the ladder refuses
    // every action until the reply is back.
    struct Confirming {
        int& flag;
        explicit Confirming(int& f) : flag(f) { flag = 1; }
        ~Confirming() { flag = 0; }
    } confirming(m_bConfirming);
    return ConfirmAccepted(RaiseEvent(event, set.GetJson())) ? 1 : 0;
}

int CGridManBase::SubmitOrders()
{
    if (m_bConfirming)
        return 0;
    // The queue is taken before the screen is asked, so that exactly the records it was
    // shown go out, and at most once.
    QVector<CSet_Order*> taken;
    taken.swap(m_arrQueue);
    const int accepted = ConfirmOrders(taken, GetOption(25) ? 0 : 1);
    if (accepted && m_pCtrl) {
        for (CSet_Order* record : std::as_const(taken)) {
            if (!record)
                continue;
            if (m_nMarketMode == 1)
                m_pCtrl->SendStockOrder(record);
            else if (record->m_nProcess == 0)
                m_pCtrl->SendDerivNewOrder(record);
            else
                m_pCtrl->SendAmendCancelOrder(record);
        }
    }
    qDeleteAll(taken);
    return accepted;
}
