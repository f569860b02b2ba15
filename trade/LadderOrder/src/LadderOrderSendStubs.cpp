// Placeholders of the order-sending operations until their own files replace this one:
// nothing is sent and every send reports failure.
#include "LadderOrder/LadderOrderBase.h"

class LadderOrderSender {};

void LadderOrderSenderDeleter::operator()(LadderOrderSender* sender) const
{
    delete sender;
}

BOOL CLadderOrderBase::SendStockOrder(CSet_Order*)
{
    return FALSE;
}

BOOL CLadderOrderBase::SendDerivNewOrder(CSet_Order*)
{
    return FALSE;
}

BOOL CLadderOrderBase::SendAmendCancelOrder(CSet_Order*)
{
    return FALSE;
}

void CLadderOrderBase::SetDataSourceOptions(IDataSource*, CSet_Order*) {}
