// Modifications, cancellations and position exits of the user's own orders, addressed by
// their markers.
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/OrderEntryRules.h"
#include "LadderGrid/SetOrder.h"
#include "LadderGrid/ShowerBase.h"

#include <algorithm>
#include <memory>

namespace {

int sideOfMarker(const CShowerBase* marker)
{
    return marker && marker->GetCell() ? marker->GetCell()->SideCode() : 0;
}

QString markerRowPrice(const CShowerBase* marker)
{
    QString text;
    if (marker)
        marker->PriceText(text);
    return text;
}

// The markers of one type on a side (0: both), in key order.
QVector<SHWKEYANDTYPE> markersOf(const CInShowerMan* registry, int type, int side)
{
    QVector<SHWKEYANDTYPE> list;
    if (registry)
        registry->ListBySide(type, list, side);
    return list;
}

// The markers an order cell shows; none for another cell.
QVector<SHWKEYANDTYPE> markersIn(CDNCell_Base* cell)
{
    const auto* orderCell = dynamic_cast<const CDNCell_Order*>(cell);
    return orderCell ? orderCell->Markers() : QVector<SHWKEYANDTYPE>();
}

bool hasLegs(const CShowerBase* marker)
{
    return !marker->GetLink(8).m_strKey.isEmpty() || !marker->GetLink(9).m_strKey.isEmpty();
}

// A record for an own order: the marker's display text is the order's account.
CSet_Order* newMarkerRecord(CGridManBase& grid, const CShowerBase* marker, int action)
{
    const ILadderControl* control = grid.GetControl();
    auto* record = new CSet_Order(grid.GetMarketMode(), control ? control->GetNightMode() : 0);
    const CAccountInfo* accounts = grid.GetAccountInfo();
    const QString& account = marker->GetDisplayText();
    record->m_strAccount = account;
    record->m_strAcctName = accounts->GetName(account);
    record->m_strPassword = accounts->GetPassword(account);
    record->m_strBankCode = accounts->GetBankCode(account);
    record->m_strBankAccount = accounts->GetBankAccount(account);
    record->m_strCode = grid.GetItemInfo()->m_strCode;
    record->m_nProcess = action;
    record->m_bGroupOrder = grid.IsGroupOrder();
    record->m_nSide = sideOfMarker(marker);
    record->m_strRefOrderNo = marker->GetKey();
    return record;
}

} // namespace

void CGridManBase::ModifyOrdersInCell(CCellXY* from, CCellXY* to)
{
    if (!from || !to || from->m_nPanel != 2 || to->m_nPanel != 2 || !m_mapRow.FindByRow(to->m_nRow))
        return;
    for (const SHWKEYANDTYPE& marker : markersIn(GetCell(from)))
        ModifyOrder(marker.m_strKey, marker.m_nType, to);
}

void CGridManBase::ModifyOrder(QString key, int type, CCellXY* to)
{
    if (m_bConfirming || !m_pShowerMan || !to)
        return;
    CShowerBase* moved = m_pShowerMan->FindMarker(key, type);
    const SHogaRowEntry* target = to->m_nPanel == 2 ? m_mapRow.FindByRow(to->m_nRow) : nullptr;
    if (!moved || !moved->GetCell() || !target)
        return;
    CShowerBase* marker = moved;
    int leg = 0;
    if (type == 8 || type == 9) {
        SHWKEYANDTYPE parent = moved->GetLink(1);
        if (parent.m_strKey.isEmpty())
            parent = moved->GetLink(2);
        marker = m_pShowerMan->FindMarker(parent.m_strKey, parent.m_nType);
        if (!marker || !marker->GetCell())
            return;
        leg = 1;
    }
    std::unique_ptr<CSet_Order> record(newMarkerRecord(*this, marker, 1));
    record->m_nAux2 = leg;
    record->m_nPriceType = 1;
    record->m_nOmsKind = marker->GetConditionKind();
    record->m_nTrailTick = marker->GetCounter(6);
    record->m_bIfd = hasLegs(marker) ? 1 : 0;
    const int markerPriceType = marker->GetRecordValueA();
    const QString& price = target->m_strPlain;
    switch (record->m_nOmsKind) {
    case 0:
        if (!leg) {
            (markerPriceType == 5 || markerPriceType == 6 ? record->m_strStopPrice : record->m_strPrice) = price;
        } else {
            (markerPriceType == 5 || markerPriceType == 6 ? record->m_strStopPrice : record->m_strPrice)
                = markerRowPrice(marker);
            // The moved leg takes the target price, the other leg keeps its own.
            const CShowerBase* profit = type == 8 ? nullptr : marker->FindLinked(8);
            const CShowerBase* loss = type == 9 ? nullptr : marker->FindLinked(9);
            record->m_strIfdPrice1 = type == 8 ? price : markerRowPrice(profit);
            record->m_strIfdPrice2 = type == 9 ? price : markerRowPrice(loss);
        }
        break;
    case 2:
        record->m_strPrice = price;
        record->m_nPriceType = 2;
        break;
    case 3:
    case 4:
        record->m_strStopPrice = price;
        record->m_nPriceType = 2;
        break;
    case 5:
    case 6: {
        const auto* order = dynamic_cast<const CShowerOrder*>(moved);
        const CShowerBase* other = order && order->HasParent()
            ? m_pShowerMan->FindMarker(order->GetParent().m_strKey, order->GetParent().m_nType) : nullptr;
        const bool profitLeg = order ? order->GetProfit() != 0 : moved->GetType() != 5;
        (profitLeg ? record->m_strPrice : record->m_strStopPrice) = price;
        (profitLeg ? record->m_strStopPrice : record->m_strPrice) = markerRowPrice(other);
        record->m_nPriceType = markerPriceType;
        break;
    }
    case 1: {
        const auto* mit = dynamic_cast<const CShowerMIT*>(marker);
        record->m_nPriceType = markerPriceType;
        record->m_strPrice = price;
        record->m_strStopPrice = PriceTextOffset(price, mit ? mit->GetRowDistance() : 0, record->m_nSide);
        record->m_nEqualComp = MitDirection(price, m_itemInfo.m_dCurPrice);
        break;
    }
    default:
        break;
    }
    record->m_nQty = marker->GetCounter(0);
    record->m_nRefQty = marker->GetCounter(1);
    record->m_strRefOrderNo = marker->GetKey();
    QueueOrder(record.release());
}

void CGridManBase::ModifyOrdersToPrice(int type, int side, double price)
{
    if (!m_pShowerMan)
        return;
    const SHogaRowEntry* entry = RowOf(price);
    const int column = GetColIndex(type == 2 ? 5 : 6);
    if (!entry || column < 0)
        return;
    CCellXY to;
    to.m_nPanel = 2;
    to.m_nRow = entry->m_nRow;
    to.m_nCol = column;
    for (const SHWKEYANDTYPE& marker : markersOf(m_pShowerMan, type, side))
        ModifyOrder(marker.m_strKey, marker.m_nType, &to);
}

void CGridManBase::CancelOrder(QString key, int type)
{
    if (m_bConfirming || !m_pShowerMan)
        return;
    const CShowerBase* marker = m_pShowerMan->FindMarker(key, type);
    if (!marker || !marker->GetCell())
        return;
    CSet_Order* record = newMarkerRecord(*this, marker, 2);
    record->m_nOmsKind = marker->GetConditionKind();
    record->m_nPriceType = 1;
    record->m_nQty = marker->GetCounter(0);
    record->m_nRefQty = marker->GetCounter(1);
    QueueOrder(record);
}

void CGridManBase::CancelOrderAt(QString key, int type, CCellXY* cell)
{
    const int before = int(m_arrQueue.size());
    CancelOrder(key, type);
    if (int(m_arrQueue.size()) > before && cell)
        if (const SHogaRowEntry* entry = m_mapRow.FindByRow(cell->m_nRow))
            m_arrQueue.back()->m_strPrice = entry->m_strPlain;
}

void CGridManBase::CancelOrdersInCell(CCellXY* cell)
{
    if (!cell || cell->m_nPanel != 2)
        return;
    for (const SHWKEYANDTYPE& marker : markersIn(GetCell(cell)))
        CancelOrderAt(marker.m_strKey, marker.m_nType, cell);
}

void CGridManBase::CancelOrdersInCellSorted(CCellXY* cell)
{
    if (!cell || cell->m_nPanel != 2)
        return;
    QVector<SHWKEYANDTYPE> markers = markersIn(GetCell(cell));
    std::stable_sort(markers.begin(), markers.end(),
                     [](const SHWKEYANDTYPE& a, const SHWKEYANDTYPE& b) { return a.m_strKey < b.m_strKey; });
    for (const SHWKEYANDTYPE& marker : markers)
        CancelOrderAt(marker.m_strKey, marker.m_nType, cell);
}

void CGridManBase::CancelOrders(int type, int side)
{
    for (const SHWKEYANDTYPE& marker : markersOf(m_pShowerMan, type, side))
        CancelOrder(marker.m_strKey, marker.m_nType);
}

void CGridManBase::CancelOrdersOfSide(int type, int side)
{
    CancelOrders(type, side);
}

void CGridManBase::CancelOrdersInColumn(int type, int side, int kind)
{
    const int column = GetColIndex(kind);
    if (!m_pShowerMan || column < 0)
        return;
    for (const SHWKEYANDTYPE& marker : markersOf(m_pShowerMan, type, side)) {
        const CShowerBase* shower = m_pShowerMan->FindMarker(marker.m_strKey, marker.m_nType);
        if (!shower || !shower->GetCell() || shower->GetCell()->GetAddress().m_nCol != column)
            continue;
        CCellXY address = shower->GetCell()->GetAddress();
        CancelOrderAt(marker.m_strKey, marker.m_nType, &address);
    }
}

void CGridManBase::ExitPosition(QString key, int type)
{
    if (m_bConfirming || !m_pShowerMan)
        return;
    const CShowerBase* marker = m_pShowerMan->FindMarker(key, type);
    if (!marker || !marker->GetCell())
        return;
    CSet_Order* record = newMarkerRecord(*this, marker, 0);
    record->m_strPrice.clear();
    record->m_nPriceType = 2;
    record->m_nQty = marker->GetCounter(5);
    QueueOrder(record);
}

void CGridManBase::ExitPositionsInCell(CCellXY* cell)
{
    for (const SHWKEYANDTYPE& marker : markersIn(GetCell(cell)))
        ExitPosition(marker.m_strKey, marker.m_nType);
}

void CGridManBase::ExitPositions(int type, int side)
{
    for (const SHWKEYANDTYPE& marker : markersOf(m_pShowerMan, type, side))
        ExitPosition(marker.m_strKey, marker.m_nType);
}

void CGridManBase::ExitPositionsOfSide(int type, int side)
{
    ExitPositions(type, side);
}
