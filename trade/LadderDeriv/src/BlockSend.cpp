/*
 * Empties a grid's order queue and tells the form why nothing was sent. The account check comes
 * before the look at the queue, so a non-general account gets its refusal even with nothing
 * queued.
 */
#include "BlockSend.h"

#include "DerivLadderBase.h"
#include "LadderDerivLog.h"
#include "LadderGrid/AccountInfo.h"
#include "LadderGrid/GridManBase.h"
#include "LogService/Log.h"
#include "OrderDesk/OmsDataCtrl.h"

namespace LadderDeriv {

int SubmitDerivBlock(CGridManBase* grid, CLadderOrderBase* ladder)
{
    if (!grid || !ladder)
        return 0;
    const QString account = grid->GetAccountInfo()->GetAccount(0);
    if (!ladder->IsGeneralAccount(account)) {
        grid->RaiseEvent(400, kGeneralAccountOnly);
        grid->ClearQueue();
        return 0;
    }
    QVector<CSet_Order*>& queue = grid->GetQueue();
    if (queue.isEmpty())
        return 0;
    // The count is taken now because queue refers to the grid's own list, which ClearQueue empties
    // before the function ends.
    const int count = int(queue.size());
    {
        // The inner scope destroys the block control before the warning is logged.
        COmsDataCtrl block;
        block.SetFunc(QStringLiteral("block_ordcnt"), QString::number(count));
        for (CSet_Order* order : queue)
            ladder->SendOrder(order);
    }
    // Nothing went out: say so rather than let the orders vanish.
    CLog::SetInfo(__LINE__, kLadderDerivLogSource, CLog::LOG_WARNING);
    CLog::Log("%d queued orders were not sent: the futures and options boards place no orders", count);
    grid->RaiseEvent(400, QStringLiteral("주문 %1건이 전송되지 않았습니다. 이 화면에서는 주문할 수 없습니다.").arg(count));
    grid->ClearQueue();
    return 0;
}

} // namespace LadderDeriv
