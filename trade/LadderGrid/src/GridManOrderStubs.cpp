// Order entry, confirmation, own-order notices, overlays and alerts of the grid manager.
// These do nothing until the order-entry files define them; each is removed from here
// when its real definition is added.
#include "LadderGrid/GridManBase.h"

void CGridManBase::TrackDrag(int, CCellXY*, int, int) {}
int CGridManBase::OnCellAction(int, CCellXY*, int, int, int, int)
{
    return 0;
}
void CGridManBase::TrackHover(int, int, int) {}
void CGridManBase::ClearHover() {}
void CGridManBase::OnInputCellChanged(CDNCell_Base*) {}
void CGridManBase::PlaceOrder(CCellXY*, int, int) {}
void CGridManBase::ModifyOrdersInCell(CCellXY*, CCellXY*) {}
void CGridManBase::ModifyOrder(QString, int, CCellXY*) {}
void CGridManBase::ModifyOrdersToPrice(int, int, double) {}
void CGridManBase::CancelOrdersInCell(CCellXY*) {}
void CGridManBase::CancelOrderAt(QString, int, CCellXY*) {}
void CGridManBase::CancelOrder(QString, int) {}
void CGridManBase::ExitPositionsInCell(CCellXY*) {}
void CGridManBase::ExitPosition(QString, int) {}
void CGridManBase::ExitPositions(int, int) {}
void CGridManBase::CancelOrdersInColumn(int, int, int) {}
void CGridManBase::CancelOrders(int, int) {}
void CGridManBase::CancelOrdersInCellSorted(CCellXY*) {}
void CGridManBase::OnOrderAdded(CSet_Order*) {}
void CGridManBase::OnOrderChanged(CSet_Order*) {}
void CGridManBase::OnOrderRemoved(CSet_Order*) {}
void CGridManBase::UpdateOrderTotals() {}
void CGridManBase::DrawOverlay(CDC*) {}
void CGridManBase::DrawOrderPreview(CDC*) {}
int CGridManBase::SubmitOrders()
{
    ClearQueue();
    return 0;
}
void CGridManBase::PlaceOrderAtPrice(double, int, int) {}
void CGridManBase::CancelOrdersOfSide(int, int) {}
void CGridManBase::ExitPositionsOfSide(int, int) {}
void CGridManBase::ChooseOrders(CCellXY*, int, int, int, int) {}
void CGridManBase::SetOrderKind(int kind)
{
    m_nOrderKind = kind;
}
void CGridManBase::SetTicks(int index, int value)
{
    if (index >= 0 && index < 3)
        m_nTicks[index] = value;
}
int CGridManBase::ConfirmOrders(QVector<CSet_Order*>&, int)
{
    return 0;
}
void CGridManBase::SetAlertPrice(const QString&, const QString&) {}
int CGridManBase::CheckAlert(int)
{
    return 0;
}
